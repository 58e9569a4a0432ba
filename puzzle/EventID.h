// What the game's folders tell each other through the event system. An event has no arguments unless they are listed.
#pragma once

#include "platform/base/Enum.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

// clang-format off
NAMED_ENUM(EventID,
  OnLanguageTableSwitchFinish,
  PasueGame,
  ResumeGame,
  OnSceneLoaded,
  OnGameStart,
  OnClickGuideMask,
  OnUpdateLoadProgress,               // float, from 0 to 1
  OnCloseLoadingPanel,
  OnCleanWordLevel,
  OnStartNextWordLevel,
  OnUpdateWordLineShow,
  OnGameDirBtnClick,                  // CommonDirEnum
  OnGame1BtnReplay,                   // optional bool: go on to the hint
  OnGame1BtnTip,
  OnReplayBtnAnim,                    // bool: shake the restart button
  OnUpdateGame1PanelShow,
  OnUpdateSkinItemShow,
  OnUpdateBgItemShow,
  OnUpdateLevelItemShow,
  OnSelectLevel,
  OnUpdateLanItemShow,
  OnNoticeTipShow,                    // bool: show the restart notice
  OnPropNumUpdate,
  OnUpdateSkinBgSprite,
  OnUpdateRedDotShow,
  OnGetEditorLevelListSuccess,        // the list; nothing when the request failed
  OnDelLevelSuccess,                  // int: the level's id
  OnSearchLevelSuccess,               // EditorLevelData
  OnHttpResult,
  OnSafeAreaJudge,                    // int: the safe area's width in whole cells
  OnUpdateStepShow,
  OnNoticeObjShow,                    // text, world position, facing (1 or -1); nothing hides the bubble
  OnUpdateEditorLobbyItemSelectShow,  // int: the level's id
  OnGetCoinReward,                    // int: how many coins fly
  OnPreLoadLevelDataFinish,
  OnLevelPathGetSuccess,
  OnGetPropWithShare,                 // text: the scene that was shared
  OnFrogGameLevelBtnReplay,
  OnUpdateGameFrogLevelPanelShow,
  OnFrogAttack,                       // bool: pressed
  OnFrogGameBtnTip,
  OnFrogMapRejudgeSizeComplete = 42,
  OnPlayWinEff,
  OnStartGuideTips                    // Node: the snake's head
);
// clang-format on

}  // namespace Brindlecote::Game
