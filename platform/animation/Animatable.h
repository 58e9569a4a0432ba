// What tweens and the animator can change on a node besides its placement. The behaviours that draw implement these.
#pragma once

#include "platform/assets/Asset.h"

namespace Tovane {

class Node;

class Fadable {
 public:
  virtual float Alpha() const = 0;
  virtual void SetAlpha(float alpha) = 0;

 protected:
  ~Fadable() = default;
};

class ShowsSprite {
 public:
  virtual void ShowSprite(const AssetPtr<>& sprite) = 0;

 protected:
  ~ShowsSprite() = default;
};

// These two reach the node's own Fadable or, if it has none, those of its descendants.
float AlphaOf(const Node& node);
void SetAlphaOf(const Node& node, float alpha);

}  // namespace Tovane
