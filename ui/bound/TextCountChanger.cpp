#include "ui/bound/TextCountChanger.h"

namespace Tovane {

void TextCountChanger::OnWake() {
  if (!m_Label) m_Label = GetNode().Get<Text>();
}

void TextCountChanger::SetCount(int count, bool anim) {
  if (anim && m_Count > 0) Pop();
  m_Count = count;
  if (m_Label) m_Label->SetText(std::to_string(count));
}

// A pop that is running is stopped where it stands, so a quick second change starts from the scale it had reached.
void TextCountChanger::Pop() {
  constexpr float kLargest = 1.2f, kGrow = 0.3f, kShrink = 0.2f;
  m_Tweener.Kill();
  m_Tweener = Tweens::Sequence(GetNode())
                  .Append(Tweens::Scale(GetNode(), kLargest, kGrow))
                  .Append(Tweens::Scale(GetNode(), 1, kShrink))
                  .OnComplete({this, [this] { m_Tweener = {}; }});
}

}  // namespace Tovane
