// The named keyframe animations of one .anim file (docs/animation.md).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Ease.h"
#include "platform/assets/Asset.h"
#include "platform/base/Math.h"

namespace Tovane {

NAMED_ENUM(BoneProperty, at, rotation, scale, alpha, active, sprite);

struct Keyframe {
  float time = 0;
  Ease ease = Ease::Linear;  // On the way here.
  Vec2 value;                // A single number is in both.
  AssetPtr<> sprite;
};

// One property of one bone over time.
struct Timeline {
  std::string bone;
  BoneProperty property;
  std::vector<Keyframe> keys;

  const Keyframe& KeyAt(float time) const;  // The last one that was passed, or else the first.
  Vec2 ValueAt(float time) const;
};

struct Animation {
  std::string name;
  float length = 0;
  std::vector<Timeline> timelines;
};

class AnimationSet : public Asset {
 public:
  // Throws DataError with the file and the line.
  AnimationSet(std::string_view text, const std::string& file);

  const Animation* Find(std::string_view name) const;
  const std::vector<Animation>& All() const { return m_Animations; }

 private:
  void ReadLine(std::string_view line);

  std::vector<Animation> m_Animations;
};

}  // namespace Tovane
