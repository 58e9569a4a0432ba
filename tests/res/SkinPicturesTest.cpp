#include "platform/render/Sprite.h"
#include "tests/support/PackageTest.h"

namespace Tovane {
namespace {

using SkinPicturesTest = PackageTest;

// A snake cell is 46 units, and a picture of the atlas is 120 units a side around its cell's centre. An outline may
// stand on the cell's edge.
constexpr int kPicture = 120, kHalfCell = 23, kOutline = 3;
constexpr int kSeen = 32;  // Of 255.

// How far the faces of every skin reach before their cell's centre, in units.
int FurthestReach() {
  int furthest = 0, skins = 0;
  for (int skin = 1;; ++skin, ++skins) {
    const std::string number = std::to_string(skin);
    const std::string atlas = "SkinAtlas/" + std::string(6 - number.size(), '0') + number + "/";
    if (!Resources().Load<Sprite>(atlas + "head_idle")) break;
    for (const char* face : {"head_idle", "head_apple", "head_trap"}) {
      const Bitmap pixels = Resources().Require<Sprite>(atlas + face)->Rasterize(kPicture, kPicture);
      for (int y = 0; y < kPicture; ++y) {
        for (int x = kPicture - 1; x > furthest + kPicture / 2; --x) {
          if (pixels.At(x, y).a > kSeen) furthest = x - kPicture / 2;
        }
      }
    }
  }
  EXPECT_GE(skins, 32);
  return furthest;
}

// A head one cell short of the exit or a wall must not look as if it were already in it.
TEST_F(SkinPicturesTest, EveryHeadKeepsToItsOwnCell) { EXPECT_LE(FurthestReach(), kHalfCell + kOutline); }

}  // namespace
}  // namespace Tovane
