/*
 * Registers the editor's panels and items with Classes, in three calls that make up one set;
 * nothing is registered until RegisterEditorClasses is called, and a new class has to be added to
 * one of its lists.
 */
#include "editor/Editor.h"

#include "editor/design/EditorDesignPanel.h"
#include "editor/design/EditorTipPanel.h"
#include "editor/intro/EditorIntro.h"
#include "editor/lobby/CoinTipPanel.h"
#include "editor/lobby/EditorLobbyPanel.h"
#include "editor/publish/EditorTestSuccessPanel.h"
#include "editor/service/WebLoadingPanel.h"
#include "platform/data/Classes.h"

namespace Brindlecote::Game {

void RegisterEditorClasses() {
  Classes::Register<CellGrid, EditorPropMenuItem, EditorPropUseItem, EditorDesignPanel, EditorTipPanel>();
  Classes::Register<EditorTestSuccessPanel, WebLoadingPanel, SelfMadePanel, EditorGuidePanel, CoinRewardPanel>();
  Classes::Register<EditorLobbyPanel, EditorLevelItem, CoinTipPanel>();
}

}  // namespace Brindlecote::Game
