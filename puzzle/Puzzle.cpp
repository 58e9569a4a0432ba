/*
 * Puts the puzzle's two enums and its behaviours and panels into the platform's registries, all in
 * one call that has to come before templates that use them are read.
 */
#include "puzzle/Puzzle.h"

#include "platform/data/Classes.h"
#include "platform/data/NamedEnums.h"
#include "puzzle/EventID.h"
#include "puzzle/flow/GameplayRoot.h"
#include "puzzle/panel/GameAdventurePanel.h"
#include "puzzle/panel/GetGuidePanel.h"
#include "puzzle/snake/Snake.h"
#include "ui/game/UIID.h"

namespace Brindlecote::Game {

void RegisterPuzzleClasses() {
  NamedEnums::Register<EventID, UIID>();
  Classes::Register<GameplayRoot, Board, Snake, SnakeBody, KeepUpright>();
  Classes::Register<GameAdventurePanel, GetGuidePanel, NoticeTip>();
}

}  // namespace Brindlecote::Game
