#include "tools/art/Skins.h"

#include <fmt/format.h>

#include <numbers>

#include "tools/art/Pattern.h"

namespace Art {
namespace {

constexpr double kBodySize = 52;
constexpr double kTailSize = 72;
constexpr double kHeadSize = 108;
constexpr double kIconSize = 150;
constexpr double kHalfCell = kCell / 2;
constexpr double kQuarterCircle = kHalfCell * std::numbers::pi / 2;

const Spine kTail{.start = -kHalfCell, .bends = {{kCell}}, .tail = kCell};
const Spine kNeck{.start = -kHalfCell, .bends = {{kHalfCell}}};
// Tail in the air, belly on the ground, neck raised.
const Spine kPortrait{
    .start = {-80, 12}, .degrees = 80, .bends = {{50, -80}, {44}, {62, -130}, {26, 50}}, .cells = 4, .tail = 80};

// A turn that enters through a side of the cell, counted clockwise from the top.
Spine Turn(int side, double degrees) {
  return {.start = std::polar(kHalfCell, (side - 1) * std::numbers::pi / 2),
          .degrees = (side + 1) * 90.0,
          .bends = {{kQuarterCircle, degrees}}};
}

std::string FaceNode(const std::string& name, const std::string& sprite, bool shown) {
  return fmt::format("    {}{}\n      +SpriteRenderer sprite={} order=21\n      +KeepUpright\n", name,
                     shown ? "" : " active=false", sprite);
}

}  // namespace

std::map<std::string, Spine> BodySpines() {
  std::map<std::string, Spine> spines{{"body", {.start = -kHalfCell, .bends = {{kCell}}}}};
  // Corner n joins sides n - 1 and n. The plain picture runs from the first to the second, the "2" picture back.
  for (int corner = 1; corner <= 4; ++corner) {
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
  files["Sprites/shop/" + skin.name + ".svg"] = posed(kPortrait).Picture("portrait", kIconSize, kIconSize);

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
