/*
 * Holds one logic object per scene and points m_CurScene at the one in charge. ChangeScene opens
 * the loading panel, whose callback starts LoadScene; that cleans the old logic, loads the scene
 * and ends in DoSceneLogic, which tells the new logic that it is loaded. A controller that wakes
 * reaches its logic through RegisterSceneCtrller. m_Loading is set for the whole change.
 */
#include "core/game/scenes/SceneLogicMgr.h"

#include "core/game/scenes/SceneBoots.h"
#include "core/game/scenes/SceneHome.h"
#include "core/log/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/time/Clock.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {

void SceneLogicMgr::Init() {
  // Dropped before the map is cleared, as it points at an object that the map owns.
  m_CurScene = nullptr;
  m_DicScenes.clear();
  m_DicScenes[static_cast<int>(SceneEnum::Boots)] = std::make_unique<SceneBoots>();
  m_DicScenes[static_cast<int>(SceneEnum::Home)] = std::make_unique<SceneHome>();
  m_GameStarted = false;
  m_CurSceneEnum = SceneEnum::Boots;
  // Comes last because SceneBoots calls ChangeScene from inside this call, so the fields above
  // must already be set.
  DoSceneLogic(SceneEnum::Boots, {});
}

void SceneLogicMgr::ChangeScene(SceneEnum type, bool additive, Args args) {
  if (m_Loading) return;
  m_Loading = true;
  UIMgr::S().OpenTopPanel(UIID::LoadingPanel, {this, [this, type, additive, args](AbstractPanel&) {
                                                 // The callback and the routine hold their own copies
                                                 // of the arguments, as the loading runs on over
                                                 // later frames.
                                                 StartRoutine(LoadScene(type, additive, args));
                                               }});
}

void SceneLogicMgr::RegisterSceneCtrller(ISceneCtrller& ctrller, SceneEnum type) {
  const auto logic = m_DicScenes.find(static_cast<int>(type));
  if (logic != m_DicScenes.end()) logic->second->OnSceneCtrllerInited(ctrller);
}

void SceneLogicMgr::DoSceneLogic(SceneEnum type, const Args& args) {
  m_LastSceneEnum = m_CurSceneEnum;
  m_CurSceneEnum = type;
  const auto logic = m_DicScenes.find(static_cast<int>(type));
  if (logic == m_DicScenes.end()) return;
  m_CurScene = logic->second.get();
  m_CurScene->OnSceneLoaded(args);
}

void SceneLogicMgr::TickSceneLogic(float deltaTime) {
  if (m_CurScene) m_CurScene->OnSceneTick(deltaTime);
}

void SceneLogicMgr::CleanCurrentScene() {
  if (m_CurScene) m_CurScene->OnSceneClean();
}

void SceneLogicMgr::OnFrame() { TickSceneLogic(Clock::GameDelta()); }

Routine SceneLogicMgr::LoadScene(SceneEnum type, bool additive, Args args) {
  co_await WaitGameSeconds(kPanelSeconds);
  CleanCurrentScene();
  m_Counter = 0;
  const std::string name = EnumName(type);
  const std::shared_ptr<SceneOperation> load =
      Scenes::LoadAsync(name, additive ? LoadSceneMode::Additive : LoadSceneMode::Single);
  // A scene that the game lacks ends the change, so that a later one may go ahead.
  if (!load) {
    m_Loading = false;
    UIMgr::S().ClosePanelAsUIID(UIID::LoadingPanel);
    co_return;
  }

  load->allowSceneActivation = false;
  while (true) {
    co_await NextFrame();
    if (load->isDone()) break;
    const int target = load->progress() >= kNearlyLoaded ? kFullCounter : static_cast<int>(load->progress() * 100);
    // The counter may overshoot its target by one step: at a progress of 0.5 the target is 50, and
    // the counter stops at 52 until the progress grows. With a target of 100 it reaches 102, and
    // the next frame allows the activation.
    if (m_Counter <= target) {
      m_Counter += kCounterStep;
    } else if (target == kFullCounter) {
      load->allowSceneActivation = true;
    }
  }
  Scenes::SetActive(name);
  // Cleared before the logic is told, so that an OnSceneLoaded that asks for another scene, as
  // SceneBoots does, is not dropped.
  m_Loading = false;
  DoSceneLogic(type, args);
}

Routine SceneLogicMgr::UnloadAdditiveLevelScene(SceneEnum nextType, Args args) {
  CleanCurrentScene();
  const std::shared_ptr<SceneOperation> unload = Scenes::UnloadAsync(EnumName(m_LastSceneEnum));
  if (!unload) {
    Log::e("No scene {0} to unload", EnumName(m_LastSceneEnum));
    co_return;
  }
  while (!unload->isDone()) co_await NextFrame();
  DoSceneLogic(nextType, args);
}

}  // namespace Brindlecote::Game
