// The application manager: it runs the launch in its first frame, and turns the application's notices into events.
#pragma once

#include "core/events/EventSystem.h"
#include "core/threads/MainThreadHandler.h"

namespace Tovane {

template <class T>
class AbstractApplicationMgr : public TTetherSingleton<T> {
 public:
  void OnFirstFrame() override { StartApp(); }
  void OnFrame() override { onApplicationUpdate(); }

  void OnAppPause(bool paused) override {
    EventSystem::S().Send(EngineEventID::OnApplicationPauseChange, {paused});
    EventSystem::S().Send(EngineEventID::OnAfterApplicationPauseChange, {paused});
  }

  void OnAppFocus(bool focused) override {
    EventSystem::S().Send(EngineEventID::OnApplicationFocusChange, {focused});
    EventSystem::S().Send(EngineEventID::OnAfterApplicationFocusChange, {focused});
  }

  void OnAppQuit() override {
    TetherSingleton::SetIsApplicationQuit(true);
    EventSystem::S().Send(EngineEventID::OnApplicationQuit);
  }

  Action onApplicationUpdate;

 protected:
  virtual void InitLanguage() {}
  virtual void InitThirdLibConfig() {}
  virtual void InitAppEnvironment() {}
  virtual void StartGame() {}

 private:
  void StartApp() {
    MainThreadHandler::S();  // Only the main thread can make it, and the steps below start others.
    InitLanguage();
    InitThirdLibConfig();
    InitAppEnvironment();
    StartGame();
  }
};

}  // namespace Tovane
