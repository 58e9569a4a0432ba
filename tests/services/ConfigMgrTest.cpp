/*
 * Checks that ConfigMgr keeps the time of the first open in the key-value store, and that its
 * switches follow the stored attribution and the parsed remote table. ResetInstance stands for a
 * new start of the game, since the new instance has only the store to go by.
 */
#include "sdk/remote/ConfigMgr.h"

#include "core/helpers/Dates.h"
#include "platform/base/Format.h"
#include "platform/storage/KeyValueStore.h"
#include "sdk/remote/TDRemoteConfigTable.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

// The table's three heading lines, and then its rows.
std::string Table(std::string_view rows) { return Format("Id\tValue\nstring\tstring\nId\tValue\n{0}", rows); }

using ConfigMgrTest = EngineTest;

TEST_F(ConfigMgrTest, StoresTheFirstOpenOnceAndReadsItBack) {
  Clock::SetDate(DateTime::From(2026, 5, 1, 8));
  const int64_t first = Helper::GetCurrentTimeSecond();
  EXPECT_EQ(ConfigMgr::S().firstOpenTimeTicks(), first);
  EXPECT_EQ(KeyValueStore::GetString("key_firstopen_second"), std::to_string(first));

  Clock::SetDate(DateTime::From(2026, 6, 1));
  // The clock is now a month on, so the old value can only come from the store.
  EXPECT_EQ(ConfigMgr::ResetInstance().firstOpenTimeTicks(), first);

  KeyValueStore::SetString("key_firstopen_second", "soon");
  EXPECT_THROW(ConfigMgr::ResetInstance(), DataError);
}

TEST_F(ConfigMgrTest, SwitchesFollowTheAttributionAndTheRemoteTable) {
  EXPECT_FALSE(ConfigMgr::S().isBigBoomOpen());
  KeyValueStore::SetString("AppsFlyerAttr", " Non-Organic ");
  EXPECT_TRUE(ConfigMgr::S().isBigBoomOpen());
  EXPECT_TRUE(ConfigMgr::S().GetBigBoomStateByTime(0));

  TDRemoteConfigTable::Parse(Table(""));
  // A table without the row counts as online; blanks and letter case in the value do not matter.
  EXPECT_TRUE(ConfigMgr::S().isAppOnline());
  TDRemoteConfigTable::Parse(Table("key_app_state\t Offline\n"));
  EXPECT_FALSE(ConfigMgr::S().isAppOnline());
  TDRemoteConfigTable::Parse(Table("key_app_state\tONLINE \n"));
  EXPECT_TRUE(ConfigMgr::S().isAppOnline());
}

}  // namespace
}  // namespace Tovane
