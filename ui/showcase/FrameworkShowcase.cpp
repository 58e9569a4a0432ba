/*
 * Wires the showcase pages to the framework parts they demonstrate. The lists page passes its
 * three lists through one template that installs the renderer and the log hooks, and the layout
 * page builds its layouts once and rewrites its screen line when the width changes. The world page
 * makes its scene on enable and destroys it on disable. The transitions page registers its panels
 * before it binds the buttons that open them, and the chain's own count decides which panel comes
 * next.
 */
#include "ui/showcase/FrameworkShowcase.h"

#include "platform/animation/Tween.h"
#include "platform/base/Format.h"
#include "platform/render/Screen.h"
#include "ui/layout/ScreenMetrics.h"
#include "ui/layout/UICenterHelper.h"
#include "ui/panels/UIDataTable.h"
#include "ui/panels/UIMgr.h"
#include "ui/transitions/SmallPanels.h"
#include "ui/transitions/TransitionPanel.h"

namespace Tovane {
namespace {

void SetLabel(Node& cell, const std::string& text) {
  if (Text* label = cell.GetInChildren<Text>(true)) label->SetText(text);
}

}  // namespace

float ShowcaseVaryingCell::WidthOf(int index) {
  constexpr float kWidths[] = {120, 180, 240};
  // The index is raised to 0 before the remainder is taken, because std::size is unsigned and
  // would turn a negative index into a huge one. Index 4 leaves 1, which gives 180.
  return kWidths[std::max(index, 0) % std::size(kWidths)];
}

// --- Lists ---

void ShowcaseLists::OnWake() {
  Fill(*m_Column, "Row", "Column", kColumnRows);
  Fill(*m_Grid, "Tile", "Grid", kGridTiles);
  Fill(*m_Strip, "Strip", "Strip", kStripCells);
  m_Pager->OnPageChanged.Add(
      {this, [this](bool, bool) { PlatformLog::Info(Format("Showcase: page {0}", m_Pager->GetCurPageIndex() + 1)); }});
}

template <class List>
void ShowcaseLists::Fill(List& list, const std::string& prefix, const std::string& what, int count) {
  // Tells the strip from the other lists by its address. The cast to the shared base lets the
  // comparison compile for each list type.
  const bool varies = &list == static_cast<IUListView*>(m_Strip.Get());
  // The renderer outlives this call, so it holds its own copies of the prefix and the flag.
  list.SetCellRenderer({this, [prefix, varies](Node& cell, int row) {
                          cell.SetName(prefix + std::to_string(row));
                          SetLabel(cell, std::to_string(row));
                          if (varies) cell.SetSizeDelta({ShowcaseVaryingCell::WidthOf(row), cell.SizeDelta().y});
                        }});
  list.onTapped.Add({this, [this, what](int row) {
                       m_Tapped->SetText(Format("{0}: row {1}", what, row));
                       PlatformLog::Info("Showcase: " + m_Tapped->GetText());
                     }});
  list.SetDataCount(count);
  // Bound after the count is set, so progress reported while the list first fills is not logged. A
  // progress of 0.254 is logged as 25.
  list.onProgress.Add({this, [what](float progress) {
                         PlatformLog::Info(Format("Showcase: {0} scrolled to {1}", what, std::round(progress * 100)));
                       }});
}

// --- Layout ---

void ShowcaseLayout::OnWake() {
  m_Grid->BuildChild();
  m_Stack->BuildChild();
  if (auto* fitter = m_Stack->GetNode().Get<ContentSizeFitter>()) fitter->BuildRect();
  UICenterHelper::CenterImageWithText(*m_Coin, *m_Count, 12);
  m_PopArea->onClick.Add({this, [this] { m_PopUp->AdjustPosition(); }});
}

void ShowcaseLayout::OnFrame() {
  // The exchange stores the new width and returns the old one, so the text is only rebuilt after a
  // change. The stored width starts at 0, which makes the first frame write it.
  if (std::exchange(m_ShownWidth, Screen::Current().width) == Screen::Current().width) return;
  m_Screen->SetText(Format("{0} x {1} pixels at {2} dpi: scale {3}, {4}, {5}, {6} screen", Screen::Current().width,
                           Screen::Current().height, DisplayMetricsUtil::GetDPI(), DisplayMetricsUtil::GetScale(),
                           DisplayMetricsUtil::GetResolutionType(), DisplayMetricsUtil::GetScreenSize(),
                           ScreenAdjustMgr::S().GetScreenType()));
}

// --- World ---

void ShowcaseWorld::OnEnable() {
  constexpr float kCrossing = 3, kSeconds = 2;
  // A copy that is still held keeps a second enable from adding another beacon.
  if (m_Shown || !m_World) return;
  Node& world = m_World->Instantiate();
  m_Shown = &world;
  Node& beacon = *Ref(world.Find("Beacon"));
  // Two seconds out and two seconds back, without end, until OnDisable destroys the copy.
  Tweens::MoveLocalX(beacon, kCrossing, kSeconds).Forever(LoopType::Yoyo);
  m_Label->SetFollowTransform(&beacon);
  m_Label->SetTargetUI(m_Label->targetUI());
}

void ShowcaseWorld::OnDisable() {
  if (m_Shown) m_Shown->Destroy();
  // Cleared so that the next OnEnable passes its guard and makes a fresh copy.
  m_Shown = nullptr;
}

// --- Transitions ---

void ShowcaseTransitions::OnWake() {
  // The mode belongs to the table and not to one entry, so it is switched back once these panels
  // are registered.
  UIDataTable::SetABMode(true);
  for (int link = 0; link < kChainLength; ++link) {
    // The links take the ids 300001 to 300003 and share one class and one prefab.
    UIDataTable::AddPanelData(kChainPanel + link, PanelClass::Of<UIParticalPanel>(), "Common/UIParticalPanel", true);
  }
  UIDataTable::AddPanelData(kClipPanel, PanelClass::Of<UIClipPanel>(), "Common/UIClipPanel", true);
  UIDataTable::SetABMode(false);

  m_BtnChain->onClick.Add({this, &ShowcaseTransitions::OpenChain});
  m_BtnCloseTop->onClick.Add({this, [this] { m_Chain.CloseTopPanel(); }});
  m_BtnFade->onClick.Add({this, &ShowcaseTransitions::Fade});
  m_BtnTransition->onClick.Add({this, &ShowcaseTransitions::Transit});
  m_BtnClip->onClick.Add({this, &ShowcaseTransitions::Clip});
}

void ShowcaseTransitions::OpenChain() {
  // The count doubles as the offset of the next id: with one panel open this opens 300002, and
  // with three it does nothing.
  if (m_Chain.panelCount() < kChainLength) m_Chain.Open(kChainPanel + m_Chain.panelCount());
}

// Fades to the first panel of the chain, outside the chain.
void ShowcaseTransitions::Fade() {
  auto param = TransitionHelper::CreateBuilder();
  param->SetNextPanelUIID(kChainPanel);
  // The builder travels as the argument of the fade panel, whereas Transit opens its builder
  // directly.
  UIMgr::S().OpenTopPanel(EngineUI::ColorFadeTransition, {}, {Value(param)});
}

// Leaves the top panel of the chain for nothing, or opens the chain's first panel when none is open.
void ShowcaseTransitions::Transit() {
  auto param = TransitionHelper::CreateBuilder();
  if (AbstractPanel* top = UIMgr::S().FindPanel(kChainPanel)) {
    param->SetPrePanel(top).SetNeedClosePrePanel(true);
  } else {
    param->SetNextPanelUIID(kChainPanel);
  }
  param->Open();
}

void ShowcaseTransitions::Clip() {
  constexpr float kRadius = 80;
  // The order of target, radius and offset is the one UIClipPanel::OnPanelOpen reads.
  UIMgr::S().OpenTopPanel(kClipPanel, {}, {Value(m_Spotlit.Get()), kRadius, Vec3()});
}

void ShowcaseTransitions::OnFrame() {
  std::string open;
  for (const AbstractPanel* panel : UIMgr::S().VisiblePanels()) open += (open.empty() ? "" : ", ") + panel->uiName();
  m_State->SetText(Format("Chain: {0} of {1}. Shown: {2}", m_Chain.panelCount(), kChainLength, open));
}

// --- Menus ---

void ShowcaseMenus::OnWake() {
  m_Menu->SetControllerButtonText("Menu");
  for (const char* choice : {"Undo", "Hint", "Shop", "Settings"}) {
    // Capturing the bare pointer is enough, since string literals live as long as the program.
    m_Menu->AddSubButton(choice, {this, [this, choice] {
                                    m_Chosen->SetText(Format("Chose {0}", choice));
                                    m_Menu->Pull();
                                  }});
  }
}

}  // namespace Tovane
