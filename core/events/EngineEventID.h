// The framework's events. The game's ids lie below this range and the SDK layer's above it.
#pragma once

#include "platform/base/Enum.h"

namespace Tovane {

// The four focus and pause events carry the new state as their one argument.
NAMED_ENUM(EngineEventID, EngineEventIDMin = 1000000, OnPanelUpdate, OnGuideIdChange, OnApplicationFocusChange,
           OnApplicationPauseChange, OnAfterApplicationPauseChange, OnAfterApplicationFocusChange, OnApplicationQuit,
           BackKeyDown, OnShare2Social, OnAchievementComplate, OnAchievementFinish, OnDateUpdate, OnSignStateChange,
           OnShareCaptureBegin, OnShareCaptureEnd, OnLanguageChange, OnLanguageTableSwitchFinish, OnNeedShowBanner,
           OnNeedHideBanner, OnWorldHandBeClick, OnWebSocketClose, OnWebSocketOpen, OnWebSocketHeart,
           OnWebSocketReConnect, OnWebsocketBinaryRecv, OnWebsocketStringMsg, OnWebsocketError, OnRewardAdsSuccess);

}  // namespace Tovane
