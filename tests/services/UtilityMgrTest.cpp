/*
 * Tests that the device language in the settings decides the ratio and the line logged with it,
 * and that calls made through the two SDK singletons end up in the journal or the log.
 */
#include "platform/base/Format.h"
#include "platform/data/Settings.h"
#include "platform/device/Device.h"
#include "platform/storage/Journal.h"
#include "sdk/device/AndroidMgr.h"
#include "sdk/device/UtilityMgr.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

using UtilityMgrTest = EngineTest;

// Spanish is listed under two ratios, and keeps the first.
TEST_F(UtilityMgrTest, TheRatioFollowsTheDevicesLanguage) {
  for (auto [language, ratio] :
       {std::pair{SystemLanguage::Dutch, 1.0f}, {SystemLanguage::Spanish, 0.6f}, {SystemLanguage::Thai, 0.1f}}) {
    // Format turns each doubled brace into a single one, so only {0} is filled in. The instance is
    // reset after each parse, so no ratio is left from the round before.
    Settings::Parse(Format(R"({{"device": {{"language": {0}}}}})", static_cast<int>(language)));
    EXPECT_FLOAT_EQ(UtilityMgr::ResetInstance().getRatio(), ratio) << EnumName(language);
  }
  EXPECT_TRUE(Logged("nodic lang ==>Thairatio ==>0.1"));
  EXPECT_TRUE(Logged("lang ==>Dutchratio ==>1"));
}

TEST_F(UtilityMgrTest, TheJavaCallsReachTheJournal) {
  EXPECT_EQ(AndroidMgr::S().GetAndroidID(), Device::Id());
  AndroidMgr::S().ShowOppoExit();
  EXPECT_EQ(Journal::Calls("AndroidJava", "ShowExit").size(), 1u);
  UtilityMgr::S().Vibrate();
  EXPECT_EQ(Journal::Calls("Vibrator", "vibrate").size(), 1u);
  AndroidMgr::S().test();
  EXPECT_TRUE(Logged("clas.test01  =  test01111"));
}

}  // namespace
}  // namespace Tovane
