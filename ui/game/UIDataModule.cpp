/*
 * Fills the panel table with ids, paths and flags. The path prefix is set first, then the loading
 * mode is switched before each group of panels is added, since that mode is shared state. The logo
 * has its own entry point; the module's awake registers the framework's panels and then the
 * game's.
 */
#include "ui/game/UIDataModule.h"

#include "platform/base/Format.h"
#include "ui/panels/UIDataTable.h"

namespace Brindlecote::Game {
namespace {

constexpr EngineUI kFrameworkPanels[] = {EngineUI::MaskPanel, EngineUI::FloatMessagePanel, EngineUI::MsgBoxPanel,
                                         EngineUI::TransitionPanel, EngineUI::ColorFadeTransition};

// These come and go so often that their closed copy is kept.
constexpr UIID kCachedPanels[] = {UIID::LoadingPanel, UIID::LobbyPanel, UIID::OfflinePanel, UIID::TopBasePanel,
                                  UIID::FrogLoadingPanel};

// Leaves out LogoPanel, which is registered on its own, and the three guide and highlight ids
// between LoadingPanel and LobbyPanel.
bool IsGamePanel(UIID id) { return id == UIID::LoadingPanel || id >= UIID::LobbyPanel; }

void AddGamePanel(UIID id) {
  // The name serves as both folder and file, as in GamePanel/LobbyPanel/LobbyPanel; LanPanel's
  // path is spelt with a small p.
  const std::string name = id == UIID::LanPanel ? "Lanpanel" : EnumName(id);
  UIDataTable::AddPanelData(id, {}, Format("GamePanel/{0}/{0}", name), true, std::ranges::count(kCachedPanels, id));
}

}  // namespace

void UIDataModule::InitUIPath() { PanelData::PREFIX_PATH() = PageData::PREFIX_PATH() = "Resources/UI/Panels/{0}"; }

void UIDataModule::RegisterStaticPanel() {
  InitUIPath();
  UIDataTable::SetABMode(false);
  UIDataTable::AddPanelData(UIID::LogoPanel, {}, "LogoPanel/LogoPanel");
}

void UIDataModule::RegisterAllPanel() {
  UIDataTable::SetABMode(true);
  for (const EngineUI id : kFrameworkPanels) UIDataTable::AddPanelData(id, {}, "Common/" + EnumName(id), true, 1);

  UIDataTable::SetABMode(isABMode);
  for (const auto& [name, id] : NamesOfEnum(UIID()).Members()) {
    if (IsGamePanel(UIID(id))) AddGamePanel(UIID(id));
  }
}

void UIDataModule::OnComAwake() {
  InitUIPath();
  RegisterAllPanel();
}

}  // namespace Brindlecote::Game
