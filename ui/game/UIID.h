// The game's screens.
#pragma once

#include "platform/base/Enum.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

// The order matters: UIDataModule registers LoadingPanel and whatever stands from LobbyPanel
// onwards, so an id put between those two is not registered. GetGuidePanel has a fixed value,
// which leaves a gap after FrogWinPanel.
NAMED_ENUM(UIID, LogoPanel, LoadingPanel, GuideWordsPanel, HighlightMaskPanel, GuideHandPanel, LobbyPanel,
           GameAdventurePanel, WinPanel, LevelPanel, SettingPanel, ShopPanel, LanPanel, ReviewPanel, OfflinePanel,
           TopBasePanel, LosePanel, EditorLobbyPanel, EditorDesignPanel, EditorTipPanel, EditorTestSuccessPanel,
           WebLoadingPanel, SelfMadePanel, EditorGuidePanel, ChallengeWinPanel, RestartPanel, CoinTipPanel,
           CoinRewardPanel, SharePanel, FrogLoadingPanel, FrogGameLevelPanel, FrogLevelPanel, FrogWinPanel,
           GetGuidePanel = 33);

}  // namespace Brindlecote::Game
