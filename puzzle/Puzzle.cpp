#include "puzzle/Puzzle.h"

#include "platform/data/Classes.h"
#include "puzzle/flow/GameplayRoot.h"
#include "puzzle/panel/GameAdventurePanel.h"
#include "puzzle/panel/GetGuidePanel.h"
#include "puzzle/snake/Snake.h"

namespace Brindlecote::Game {

void RegisterPuzzleClasses() {
  Classes::Register<GameplayRoot, Board, Snake, SnakeBody, KeepUpright>();
  Classes::Register<GameAdventurePanel, GetGuidePanel, NoticeTip>();
}

}  // namespace Brindlecote::Game
