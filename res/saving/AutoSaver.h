// Saves every three minutes, when the application is paused and when it quits.
#pragma once

#include "platform/base/Value.h"

namespace Tovane {

class AutoSaver : public Object {
 public:
  static constexpr float kIntervalSeconds = 180;

  explicit AutoSaver(Action save) : m_Save(std::move(save)) {}

  bool IsOn() const { return m_AutoSaveTimer > 0; }
  void SetOn(bool on);

 private:
  void OnAutoSaveChecker(int key, const Args& args);
  void Save() { m_Save(); }

  Action m_Save;
  int m_AutoSaveTimer = 0;
};

}  // namespace Tovane
