/*
 * Grows a pool of template instances to fit the data, hides the surplus, then shows and fills one
 * item for each element. SetData stores a copy of the list before drawing it, while a direct
 * UpdateView only draws and leaves Data() as it was.
 */
#include "ui/lists/UGUIList.h"

#include "platform/widgets/LayoutGroup.h"

namespace Tovane {

void UGUIList::SetData(const ValueList* data) {
  if (!data) return;
  _data = *data;
  UpdateView(Prefab, _data);
}

void UGUIList::UpdateView(const TemplatePtr& prefab, const ValueList& data) {
  if (!prefab) throw std::logic_error("prefab is null");
  // Items made earlier are reused even when `prefab` is a different template; 3 items and 5
  // elements make 2 more.
  while (items.size() < data.size()) {
    Node& made = prefab->Instantiate(&GetNode());
    UGUIListItem* item = made.Get<UGUIListItem>();
    if (!item) {
      made.Destroy();
      throw std::logic_error("UGUIListItem not be found in prefab");
    }
    items.emplace_back(item);
  }
  for (size_t index = data.size(); index < items.size(); ++index) {
    if (items[index] && items[index]->GetNode().ActiveSelf()) items[index]->GetNode().SetActive(false);
  }
  // An item that a shorter update hid shows again.
  for (size_t index = 0; index < data.size(); ++index) {
    UGUIListItem& item = *items[index];
    if (!item.GetNode().ActiveSelf()) item.GetNode().SetActive(true);
    item.UpdateUI(data[index]);
  }
  if (LayoutGroup* group = GetNode().Get<LayoutGroup>()) group->Apply();
}

}  // namespace Tovane
