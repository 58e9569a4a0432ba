/*
 * Starts the jumping letters and sets the backdrop on opening, then leaves the rest to two events:
 * one brings the progress, the other closes the panel with its animation.
 */
#include "screens/overlays/LoadingPanel.h"

#include "platform/base/Format.h"
#include "puzzle/EventID.h"
#include "puzzle/flow/GameplayMgr.h"

namespace Brindlecote::Game {

void LoadingPanel::Describe(Fields& fields) {
  SelfClosingPanel::Describe(fields);
  FIELDS(m_TrsRootTexts);
  OPTIONAL_FIELDS(m_TextProgressValue, m_Bg);
}

void LoadingPanel::OnOpen() {
  SelfClosingPanel::OnOpen();
  GetNode().Require<UIElement>().FinishAnimation();  // What it is there to hide may change in this very frame.
  RegisterEvent(EventID::OnUpdateLoadProgress, {this, &LoadingPanel::OnUpdateLoadProgress});
  RegisterEvent(EventID::OnCloseLoadingPanel, {this, &LoadingPanel::HideSelfWithAnim});
}

void LoadingPanel::OnPanelOpen(const Args&) {
  m_TrsRootTexts->Start();
  if (m_Bg) m_Bg->SetSprite(GameplayMgr::S().curBgSkinSpriteSmall);
}

void LoadingPanel::OnUpdateLoadProgress(int, const Args& args) {
  const std::optional<float> progress = ArgAt(args, 0).TryAs<float>();
  // Progress comes as a fraction and is cut, not rounded: 0.456 shows 45%. Other arguments, or a
  // template without the text, change nothing.
  if (progress && m_TextProgressValue) m_TextProgressValue->SetText(Format("{0}%", static_cast<int>(*progress * 100)));
}

}  // namespace Brindlecote::Game
