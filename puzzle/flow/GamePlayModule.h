// The base of the game's components on the root actor: the game flow, and the level manager of each mode.
#pragma once

#include "core/actor/AbstractCom.h"
#include "core/events/EventRegisterHelper.h"
#include "puzzle/EventID.h"

namespace Brindlecote::Game {

class GamePlayModule : public AbstractCom {
 protected:
  // A module calls these itself, when it is ready to listen and when it is removed.
  virtual void RegisterEvts() {}
  virtual void UnRegisterEvts() { m_Listeners.UnRegisterAll(); }

  // On the global bus, until UnRegisterEvts.
  void Listen(const IntKey& event, const OnEvent& listener) { m_Listeners.Register(event, listener); }

 private:
  EventRegisterHelper m_Listeners{&EventSystem::S()};
};

}  // namespace Brindlecote::Game
