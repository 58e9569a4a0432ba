// The small types that the panel manager, its panels and their callers share.
#pragma once

#include <string>

#include "core/events/IntKey.h"
#include "platform/base/Callback.h"
#include "platform/base/Enum.h"

namespace Tovane {

class AbstractPage;
class AbstractPanel;

using PanelCallback = Callback<void(AbstractPanel&)>;
using PageCallback = Callback<void(AbstractPage&)>;

// The framework's own screens. They share one range of ids with the game's.
NAMED_ENUM(EngineUI, Engine = 100000, FloatMessagePanel, LightMessagePanel, MsgBoxPanel, TransitionPanel,
           HighlightMaskPanel, GuideHandPanel, GuidePanel, MaskPanel, ColorFadeTransition, ExitPanel, RatePanel);

// Which screen: a member of any enumeration of ids, or a plain number. An open screen also has a panel id of its own.
using UIKey = const IntKey&;

// The band that a panel opens in.
NAMED_ENUM(PanelType, Bottom, Auto, Top);

// What a panel does to all panels below it.
NAMED_ENUM(PanelHideMask, None, UnInteractive, Hide);

NAMED_ENUM(ViewEvent, MIN, Action_ClosePanel, Action_HidePanel, Action_ShowPanel, OnPanelOpen, OnPanelClose,
           OnParamUpdate, OnSortingLayerUpdate, DumpTest);

// BLOCK keeps the key from the panels below; PROCESS marks it as handled.
NAMED_ENUM(BackKeyCodeResult, NONE, BLOCK, PROCESS, PROCESS_AND_BLOCK);

NAMED_ENUM(PanelEventLogType, None, Single, LifeCircleSingle, Repeat, Mix);

template <class Flags>
constexpr bool HasFlags(Flags value, Flags wanted) {
  return (static_cast<int>(value) & static_cast<int>(wanted)) == static_cast<int>(wanted);
}

class IPanelEventLogger {
 public:
  virtual void LogPanelOpen(const std::string& name, PanelEventLogType eventType) = 0;
  virtual void LogPanelClose(const std::string& name, PanelEventLogType eventType) = 0;

 protected:
  ~IPanelEventLogger() = default;
};

namespace LayerDefine {
inline constexpr int LAYER_UI = 5;
inline constexpr int LAYER_FLOOR = 8;
inline constexpr int LAYER_AVATAR_SHOW = 9;
inline constexpr int LAYER_HIDE_UI = 10;  // No camera draws it.
inline constexpr int LAYER_NPC = 11;
inline constexpr int LAYER_PLAYER = 12;
inline constexpr int LAYER_AR = 20;
}  // namespace LayerDefine

}  // namespace Tovane
