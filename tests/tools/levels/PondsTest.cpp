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

}  // namespace
}  // namespace Brindlecote::Levels::Frog
