// A queue of actions by id, of which the first is started on a frame whose number is a multiple of 5. It starts one
// action in its whole life: none is ever taken out, and the one started is kept.
#pragma once

#include <utility>
#include <vector>

#include "core/singleton/TSingleton.h"
#include "platform/base/Callback.h"
#include "platform/base/Value.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

class NewsHandle : public TSingleton<NewsHandle> {
 public:
  // From 1.
  int GetActionId() { return ++m_ActionId; }

  // Throws std::invalid_argument for an id that is there already.
  void AddAction(Action ac, int actionId);

  // Its owner calls it once a frame.
  void Update();

  void HandleEvent(int, const Args&) {}

  bool started() const { return m_Started; }

 private:
  std::vector<std::pair<int, Action>> m_DicAction;  // In the order added.
  int m_ActionId = 0;
  Action m_Action;
  bool m_Started = false;
};

}  // namespace Brindlecote::Game
