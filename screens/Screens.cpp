/*
 * Hands the behaviour classes of the screens to Classes in a single call, grouped by the part of
 * the interface they belong to. A new screen class that a template is to hold needs its place in
 * one of these lists.
 */
#include "screens/Screens.h"
#include "screens/dev/DevBehaviours.h"
#include "screens/dev/FBTestPanel.h"
#include "screens/dev/KitsScene.h"

#include "platform/data/Classes.h"
#include "screens/levels/LevelPanel.h"
#include "screens/lobby/LobbyPanel.h"
#include "screens/map/MapItem.h"
#include "screens/map/MapView.h"
#include "screens/map/Scenery.h"
#include "screens/overlays/LoadingPanel.h"
#include "screens/overlays/LogoPanel.h"
#include "screens/overlays/OfflinePanel.h"
#include "screens/overlays/TopBasePanel.h"
#include "screens/results/ChallengeWinPanel.h"
#include "screens/results/LosePanel.h"
#include "screens/results/RestartPanel.h"
#include "screens/results/WinPanel.h"
#include "screens/settings/Lanpanel.h"
#include "screens/settings/SettingPanel.h"
#include "screens/shop/ShopItem.h"
#include "screens/shop/ShopPanel.h"
#include "screens/skins/SkinPortrait.h"

namespace Brindlecote::Game {

void RegisterScreenClasses() {
  Classes::Register<LogoPanel, LoadingPanel, JumpingLetters, OfflinePanel, TopBasePanel>();
  // LevelItem stands here without its base AbstractLevelItem, which has pure virtual methods and
  // so can have no instance of its own.
  Classes::Register<LevelPanel, LevelItem, MapView, MapItem, TipUnlockSnake, TipUnlockAd, Scenery>();
  Classes::Register<WinPanel, MultiplierBar, ChallengeWinPanel, LosePanel, RestartPanel>();
  Classes::Register<ShopPanel, ShopSkinItem, ShopSpecialItem, ShopBgItem, LobbyPanel, SkinPortrait>();
  Classes::Register<SettingPanel, Lanpanel, LanItem>();
  // The developers' behaviours are registered without any condition. VectorDataTester is left out
  // because it is plain vector data, not a Behaviour.
  Classes::Register<VectorEngineTester, CaptureHelperTester, ObjectPoolObserver, TestCompression, FBTestPanel>();
  Classes::Register<KitsScene>();
}

}  // namespace Brindlecote::Game
