/*
 * Puts the levels under data/levels through Check and expects no problems, then looks for the
 * picture of each lesson they name.
 */
#include <gmock/gmock.h>

#include "tools/levels/frog/Check.h"
#include "tools/levels/frog/Export.h"

namespace Brindlecote::Levels::Frog {
namespace {

using testing::IsEmpty;

TEST(ShippedPondsTest, PassTheCheck) {
  Review review;
  Check(ReadLevels("data/levels"), review);
  EXPECT_THAT(review.problems, IsEmpty());
}

TEST(ShippedPondsTest, EveryLessonHasItsHintPicture) {
  for (const Entry& level : ReadLevels("data/levels")) {
    const std::string lesson = level.Field("lesson");
    // A level without a lesson needs no picture, so an empty name passes.
    EXPECT_TRUE(lesson.empty() || std::filesystem::exists("data/resources/Sprites/tip/Frog/" + lesson + ".svg"))
        << level.place;
  }
}

}  // namespace
}  // namespace Brindlecote::Levels::Frog
