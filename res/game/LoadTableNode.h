// The launch step that adds the table module and waits for its tables.
#pragma once

#include "core/start/ExecuteNodeContainer.h"
#include "res/game/TableModule.h"

namespace Brindlecote::Game {

class LoadTableNode : public ExecuteNode {
 public:
  void OnBegin() override;
  void OnExecute() override { SetIsFinish(m_TableModule->isTableLoadFinish()); }

 private:
  Ref<TableModule> m_TableModule;
};

}  // namespace Brindlecote::Game
