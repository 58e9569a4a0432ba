/*
 * Spreads one progress value over fill images, or along a line for a marker. Setters keep the
 * value and apply it at once.
 */
#include "ui/bound/MultiStepProgressBar.h"

namespace Tovane {

void MultiStepProgressBar::OnWake() {
  if (m_AutoBiild) {
    const float whole = GetNode().Size().x;
    m_Precents.clear();
    for (const Ref<Image>& image : m_TargetImages) {
      // A missing image or a bar without width gets no share.
      m_Precents.push_back(image && whole > 0 ? image->GetNode().Size().x / whole : 0);
    }
  }
  Refresh();
}

void MultiStepProgressBar::SetProgress(float progress) {
  m_Progress = Clamp01(progress);
  Refresh();
}

// An image of no share fills at once when the progress reaches its place, rather than dividing by nothing.
void MultiStepProgressBar::Refresh() {
  float before = 0;
  for (size_t i = 0; i < std::min(m_TargetImages.size(), m_Precents.size()); ++i) {
    const float share = m_Precents[i];
    if (Image* image = m_TargetImages[i].Get()) {
      // Shares of 0.5 and 0.5 at progress 0.75 give 1.5 and 0.5: the quotient is passed on even
      // when it lies outside 0 to 1.
      image->SetFillAmount(share > 0 ? (m_Progress - before) / share : m_Progress >= before ? 1.0f : 0.0f);
    }
    before += share;
  }
}

void StepProgressBar::SetProgress(float progress) {
  m_Progress = Clamp01(progress);
  const float count = static_cast<float>(m_TargetImages.size());
  for (size_t i = 0; i < m_TargetImages.size(); ++i) {
    // Four images at 0.6 get 2.4, 1.4, 0.4 and -0.6. With no images the loop doesn't run, so
    // nothing is divided by the zero count.
    if (Image* image = m_TargetImages[i].Get()) image->SetFillAmount((m_Progress - i / count) * count);
  }
}

void ProgressPositionSetter::SetProgress(float progress) {
  m_Progress = progress;
  if (m_Target) m_Target->SetLocalPosition(Lerp(m_StartLocalPosition, m_EndLocalPosition, progress));
}

}  // namespace Tovane
