// A frame hook for those who are no behaviours.
#pragma once

#include "core/log/ERunner.h"
#include "core/singleton/TTetherSingleton.h"

namespace Tovane {

class AppLoopMgr : public TTetherSingleton<AppLoopMgr> {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[App]/AppLoopMgr"};

  // Any thread may subscribe; a change counts from the next frame.
  class Subscribers {
   public:
    void Add(Action subscriber) {
      const std::lock_guard lock(m_Lock);
      m_List.push_back(std::move(subscriber));
    }

    void Remove(const Action& subscriber) {
      const std::lock_guard lock(m_Lock);
      std::erase(m_List, subscriber);
    }

    void operator()() {
      for (const Action& subscriber : Living()) subscriber();
    }

   private:
    std::vector<Action> Living() {
      const std::lock_guard lock(m_Lock);
      std::erase_if(m_List, [](const Action& subscriber) { return !subscriber; });
      return m_List;
    }

    std::mutex m_Lock;
    std::vector<Action> m_List;
  };

  // A subscriber that fails is logged, and those after it miss that frame.
  void OnFrame() override { ERunner::Run(onUpdate); }

  Subscribers onUpdate;
};

}  // namespace Tovane
