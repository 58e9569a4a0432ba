/*
 * Lets the player light a row of stars and confirm. The toggles keep the lit stars an unbroken run
 * from the first, and ClickOk relies on that to read the rating as a position.
 */
#include "social/rating/ReviewPanel.h"

#include "platform/storage/KeyValueStore.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "social/SocialMgr.h"
#include "ui/dialogs/MaskPanel.h"

namespace Tovane {
namespace {

constexpr int kStarsForTheStore = 3;

}  // namespace

void ReviewPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_StarToggles, m_BtnClose, m_BtnSure);
}

void ReviewPanel::OnUIInit() {
  Bind(m_BtnClose, &ReviewPanel::CloseSelfPanel);
  Bind(m_BtnSure, &ReviewPanel::ClickOk);
  for (size_t i = 0; i < m_StarToggles.size(); ++i) {
    // Lighting the fourth star lights the three before it. Putting out the third also puts out
    // those after it, which leaves two.
    m_StarToggles[i]->onValueChanged.Add({this, [this, i](bool on) { on ? ShowStar(i) : HideStarsAfter(i); }});
  }
}

void ReviewPanel::OnOpen() {
  OpenDependPanel(EngineUI::MaskPanel, MaskPanel::kJustBelow, {});
  DataAnalysisMgr::S().CustomEvent("OpenRatePanel");
}

// The mark is set on closing, so leaving by the close button sets it as confirming does.
void ReviewPanel::OnClose() { KeyValueStore::SetInt("HasRate", 1); }

void ReviewPanel::ShowStar(size_t last) {
  for (size_t i = 0; i <= last; ++i) m_StarToggles[i]->SetIsOn(true);
}

void ReviewPanel::HideStarsAfter(size_t last) {
  for (size_t i = last + 1; i < m_StarToggles.size(); ++i) m_StarToggles[i]->SetIsOn(false);
}

void ReviewPanel::ClickOk() {
  // The index of the first unlit star equals the number lit. With none unlit the search ends at
  // the end, which gives the full count.
  const auto firstOff = std::ranges::find_if(m_StarToggles, [](const Ref<Toggle>& star) { return !star->IsOn(); });
  const auto stars = firstOff - m_StarToggles.begin();
  const bool pleased = stars >= kStarsForTheStore;
  DataAnalysisMgr::S().CustomEvent("RateStar", std::to_string(stars));
  DataAnalysisMgr::S().CustomEvent(pleased ? "RateStarWin" : "RateStarFail", std::to_string(stars));
  if (pleased) SocialMgr::S().OpenMarketRatePage();
  CloseSelfPanel();
}

}  // namespace Tovane
