/*
 * Draws a skin's pictures by bending one pattern along several spines. Each bent body becomes the
 * "body" setting of a copied painter, which then draws the part for that picture. Results are
 * collected in `files` by path, and the head template refers to its sprites by the same paths
 * without ".svg".
 */
#include "tools/art/Skins.h"

#include <fmt/format.h>

#include <numbers>

#include "tools/art/Pattern.h"

namespace Art {
namespace {

// The cell of 46 leaves 3 on each side, room for the pattern's overlap past the open ends.
constexpr double kBodySize = 52;
constexpr double kTailSize = 80;
constexpr double kHeadSize = 120;
constexpr double kIconSize = 150;
constexpr double kHalfCell = kCell / 2;
constexpr double kQuarterCircle = kHalfCell * std::numbers::pi / 2;

const Spine kTail{.start = -kHalfCell, .bends = {{kCell}}, .tail = kCell};
// Ends at the cell's centre, so a whole cell of pattern is pressed into half its length.
const Spine kNeck{.start = -kHalfCell, .bends = {{kHalfCell}}};
// Sitting up in an S, with the tail in the air.
const Spine kPortrait{
    .start = {-87, 48}, .degrees = 65, .bends = {{56, -65}, {80}, {69, -180}, {30}, {46, 110}}, .cells = 6, .tail = 90};

// A turn that enters through a side of the cell, counted clockwise from the top.
Spine Turn(int side, double degrees) {
  // Starts in the middle of a side and heads inwards: side 0 gives (0, -23) and 90 degrees, which
  // is down. Side 4 is the top again, as BodySpines needs for its last corner.
  return {.start = std::polar(kHalfCell, (side - 1) * std::numbers::pi / 2),
          .degrees = (side + 1) * 90.0,
          .bends = {{kQuarterCircle, degrees}}};
}

std::string FaceNode(const std::string& name, const std::string& sprite, bool shown) {
  return fmt::format("    {}{}\n      +SpriteRenderer sprite={} order=21 masking=Outside\n      +KeepUpright\n", name,
                     shown ? "" : " active=false", sprite);
}

}  // namespace

std::map<std::string, Spine> BodySpines() {
  std::map<std::string, Spine> spines{{"body", {.start = -kHalfCell, .bends = {{kCell}}}}};
  // Corner n joins sides n - 1 and n. The plain picture runs from the first to the second, the "2" picture back.
  for (int corner = 1; corner <= 4; ++corner) {
    // For corner 1 this enters at the top and leaves on the right; the next line enters on the
    // right and leaves at the top.
    spines[fmt::format("body_{}", corner)] = Turn(corner - 1, -90);
    spines[fmt::format("body_2{}", corner)] = Turn(corner, 90);
  }
  return spines;
}

void DrawSkin(const Sketchbook& book, const Section& skin, Files& files) {
  const Painter painter(book, "skin", skin);
  const Pattern pattern(book, painter);
  const auto posed = [&](const Spine& spine) { return painter.With("body", pattern.Draw(spine)); };
  const std::string atlas = "SkinAtlas/" + skin.name + "/";

  for (const auto& [name, spine] : BodySpines()) {
    files[atlas + name + ".svg"] = posed(spine).Picture("body", kBodySize, kBodySize);
  }
  files[atlas + "tail.svg"] = posed(kTail).Picture("tail", kTailSize, kTailSize);

  // A Pattern reads its pen when it is made, so a different line needs a second one.
  const Pattern bold(book, painter.With("line", "$portrait_line"));
  files["Sprites/shop/" + skin.name + ".svg"] =
      painter.With("body", bold.Draw(kPortrait)).Picture("portrait", kIconSize, kIconSize);

  const Painter neck = posed(kNeck);
  std::string head = "Head\n  +SnakeBody\n  Picture at=0.23,0.23\n";
  for (const auto& [node, face] :
       {std::pair<std::string, std::string>{"Idle", "idle"}, {"Apple", "apple"}, {"Trap", "trap"}}) {
    const std::string sprite = atlas + "head_" + face;
    files[sprite + ".svg"] = neck.With("face", face).Picture("head_and_neck", kHeadSize, kHeadSize);
    head += FaceNode(node, sprite, face == "idle");
  }
  files["Prefabs/Snake/Skin/Head/" + skin.name + ".tpl"] = head;
}

}  // namespace Art
