#include "res/game/LoadTableNode.h"

#include "core/log/Log.h"
#include "puzzle/GameMgr.h"

namespace Brindlecote::Game {

void LoadTableNode::OnBegin() {
  Log::i("ExecuteNode:LoadTableNode");
  m_TableModule = &GameMgr::S().AddCom<TableModule>();
}

}  // namespace Brindlecote::Game
