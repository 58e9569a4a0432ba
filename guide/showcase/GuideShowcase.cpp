/*
 * Waits until the named targets are found on visible panels, then opens one guide panel or starts
 * the spotlight, as m_Show says. Enabling sets the pending flag, OnFrame polls and clears it
 * before the single call of Show, and disabling clears it and closes whatever a page can have
 * opened. The panel rows are registered just before showing, because panels are opened by id.
 */
#include "guide/showcase/GuideShowcase.h"

#include "guide/GuidePanelRows.h"
#include "guide/screens/CircleShaderControl.h"
#include "guide/screens/GuideGamePanels.h"
#include "res/language/TDLanguageTable.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIDataTable.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {

void GuideShowcasePage::Describe(Fields& fields) {
  FIELDS(m_Show);
  OPTIONAL_FIELDS(m_Target, m_Second);
}

// The guide's rows come with its switch; the scene works without it.
void GuideShowcasePage::RegisterRows() {
  if (!UIDataTable::Get(EngineUI::GuideHandPanel)) RegisterGuidePanels();
  // Pages share the table, so a later call must not add the rows again. The tips row answers for
  // the skip row too, as both are added together.
  if (UIDataTable::Get(kTipsPanel)) return;
  UIDataTable::AddPanelData(kTipsPanel, PanelClass::Of<MyGuideTipsPanel>(), "Guide/MyGuideTipsPanel");
  UIDataTable::AddPanelData(kSkipPanel, PanelClass::Of<SkipGuidePanel>(), "Guide/SkipGuidePanel");
}

// The topmost that a visible panel holds.
Node* GuideShowcasePage::GameNode(const std::string& name) {
  const std::vector<AbstractPanel*> shown = UIMgr::S().VisiblePanels();
  // Walks the list from its back, where the topmost panel stands. An empty name skips the loop and
  // gives null.
  for (auto panel = shown.rbegin(); panel != shown.rend() && !name.empty(); ++panel) {
    if (Node* node = (*panel)->GetNode().FindBelow(name)) return node;
  }
  return nullptr;
}

void GuideShowcasePage::OnFrame() {
  // An empty name is not waited for, so a page without targets shows on its first frame.
  if (!m_Pending || (!m_Target.empty() && !GameNode(m_Target)) || (!m_Second.empty() && !GameNode(m_Second))) return;
  m_Pending = false;
  Show();
}

void GuideShowcasePage::Show() {
  RegisterRows();
  UIMgr& panels = UIMgr::S();
  CircleShaderControl* spotlight = GetNode().GetInChildren<CircleShaderControl>();
  switch (m_Show) {
    case GuideShowcaseShow::Hand: return panels.OpenTopPanel(EngineUI::GuideHandPanel, {}, {GameNode(m_Target)});
    case GuideShowcaseShow::Holes: return;
    case GuideShowcaseShow::Spotlight:
      if (spotlight) spotlight->Init(GameNode(m_Target));
      return;
    case GuideShowcaseShow::TwoSpotlights:
      // The first target goes in as a node, the second only as the canvas point where it stands
      // now.
      if (spotlight)
        spotlight->InitTwoTarget(GameNode(m_Target), spotlight->WorldToCanvasPos(GameNode(m_Second)->Position()));
      return;
    case GuideShowcaseShow::BoardDim:
      // A hole 220 by 160 units, centred at (300, -120) from the middle of the screen.
      return panels.OpenTopPanel(UIID::HighlightMaskPanel, {}, {Value::Box(Vec4{300, -120, 220, 160})});
    case GuideShowcaseShow::Tips: {
      const ValueList texts{TDLanguageTable::Get("Guide_tips_1"), TDLanguageTable::Get("Guide_tips_2"),
                            TDLanguageTable::Get("Guide_tips_3")};
      // The callback and the position are left out, which the panel allows from the end.
      return panels.OpenTopPanel(kTipsPanel, {}, {texts});
    }
    case GuideShowcaseShow::Words:
      // The empty text fills place 0, so that the height -220 and the language key land at 1 and
      // 2. With no fourth argument the dim stays.
      return panels.OpenTopPanel(UIID::GuideWordsPanel, {}, {"", "-220", "Guide_words_spot"});
    case GuideShowcaseShow::Skip: return panels.OpenTopPanel(kSkipPanel);
  }
}

void GuideShowcasePage::OnDisable() {
  m_Pending = false;
  UIMgr* panels = UIMgr::Existing();
  // Without a manager there is no panel to close, and the spotlight is not ended either.
  if (!panels) return;
  // Goes through every id that Show can open, whatever m_Show says.
  for (const IntKey& id : std::initializer_list<IntKey>{EngineUI::GuideHandPanel, UIID::HighlightMaskPanel, kTipsPanel,
                                                        UIID::GuideWordsPanel, kSkipPanel}) {
    panels->ClosePanelAsUIID(id);
  }
  if (CircleShaderControl* spotlight = GetNode().GetInChildren<CircleShaderControl>()) spotlight->EndGuide();
}

}  // namespace Brindlecote::Game
