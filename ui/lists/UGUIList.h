// A plain list that keeps one item object for each element of its data, below its own node; a layout group there
// places them. Items are never removed: a shorter update hides the rest.
#pragma once

#include "platform/scene/Template.h"

namespace Tovane {

// On the item template. Subclasses draw their element in UpdateUI.
class UGUIListItem : public Behaviour {
 public:
  void OnWake() override { rectTransform = &GetNode(); }
  virtual void UpdateUI(const Value& data) { _data = data; }

  const Value& Data() const { return _data; }

 protected:
  Value _data;
  Ref<Node> rectTransform;
};

class UGUIList : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(Prefab, _dataType); }

  const ValueList& Data() const { return _data; }
  // A null list is ignored.
  void SetData(const ValueList* data);
  int DataCount() const { return static_cast<int>(_data.size()); }

  // Throw std::logic_error on a missing template or one without a UGUIListItem; the items made before stay.
  void UpdateView(const ValueList& data) { UpdateView(Prefab, data); }
  void UpdateView(const TemplatePtr& prefab, const ValueList& data);

  const std::vector<Ref<UGUIListItem>>& Items() const { return items; }

 private:
  TemplatePtr Prefab;
  std::string _dataType;  // What the elements are; for the reader of the template.
  ValueList _data;
  std::vector<Ref<UGUIListItem>> items;
};

}  // namespace Tovane
