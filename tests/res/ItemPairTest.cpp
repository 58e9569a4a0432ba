#include "res/saving/ItemPair.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Json.h"

namespace Tovane {
namespace {

class ItemPairTest : public testing::Test {
 protected:
  ItemPairHandler Read(std::string_view json) {
    auto handler = FromJson<ItemPairHandler>(json);
    handler.SetDirtyRecorder(&m_Recorder);
    return handler;
  }

  DataDirtyRecorder m_Recorder;
};

TEST_F(ItemPairTest, AddingToAnItemNotHeldMakesItsPairAndMarksTheRecord) {
  ItemPairHandler items = Read("{}");
  EXPECT_EQ(items.GetItemPair(5), nullptr);
  EXPECT_FALSE(m_Recorder.GetIsDirty());
  items.AddItemCount(5, 3);
  EXPECT_TRUE(m_Recorder.GetIsDirty());
  ASSERT_NE(items.GetItemPair(5), nullptr);
  EXPECT_EQ(items.GetItemCount(5), 3);
  EXPECT_EQ(ToJson(items), R"({"a":[{"a":5,"b":3}]})");

  m_Recorder.SetIsDirty(false);
  items.AddItemCount(5, -3);
  EXPECT_TRUE(items.GetItemPair(5)->GetIsEmpty());
  EXPECT_TRUE(m_Recorder.GetIsDirty());  // The pair shares the handler's recorder.
  EXPECT_EQ(&items.AddItemPair(5), items.GetItemPair(5));
  EXPECT_EQ(items.a.size(), 1u);
}

TEST_F(ItemPairTest, ASavedListComesBackAsTheMapAndRefusesAnItemTwice) {
  ItemPairHandler items = Read(R"({"a": [{"a": 1, "b": 4}, {"a": 2, "b": 0}]})");
  EXPECT_EQ(items.GetItemMap().size(), 2u);
  EXPECT_EQ(items.GetItemCount(1), 4);
  EXPECT_EQ(items.GetItemCount(3), 0);
  items.GetItemPair(2)->SetItemCount(7);
  EXPECT_TRUE(m_Recorder.GetIsDirty());

  ItemPairHandler twice = Read(R"({"a": [{"a": 1, "b": 4}, {"a": 1, "b": 5}]})");
  EXPECT_THROW(twice.GetItemMap(), DataError);
}

}  // namespace
}  // namespace Tovane
