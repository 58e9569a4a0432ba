// A label of a count that pops when the count changes from one above zero.
#pragma once

#include "platform/animation/Tween.h"
#include "platform/widgets/Text.h"

namespace Tovane {

class TextCountChanger : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_Label); }
  void OnWake() override;

  void SetCount(int count, bool anim);
  int Count() const { return m_Count; }

 private:
  void Pop();

  Ref<Text> m_Label;
  int m_Count = -1;
  Tween m_Tweener;
};

}  // namespace Tovane
