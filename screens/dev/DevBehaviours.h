// Behaviours for developers, which a test scene holds to try other parts out: the nearest-vector engine, a camera
// capture, the counts of object pools, and an empty one for timing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/kits/vectors/VectorEngine.h"
#include "core/pool/ObjectPool.h"
#include "platform/widgets/Image.h"

namespace Brindlecote::Game {

using namespace Tovane;

class VectorDataTester : public VectorData {
 public:
  VectorDataTester(std::string name, float a, float b, float c);

  std::string name;
};

// Holds fifteen points on the x axis, the y axis and the diagonal; with m_Debug on, OnValidate logs the three nearest
// to m_TargetValue.
class VectorEngineTester : public Behaviour {
 public:
  static constexpr int kResults = 3;

  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_Debug, m_TargetValue); }
  void OnWake() override;
  // When its settings were edited.
  void OnValidate();

  bool m_Debug = false;
  Vec3 m_TargetValue;

 private:
  std::unique_ptr<VectorEngine> m_Engine;
};

// Shows what the interface's camera sees in its image.
class CaptureHelperTester : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_Image); }
  void OnWake() override;
  void OnDestroy() override { m_Tex.reset(); }

 private:
  void OnCaptured(const SpritePtr& texture, const std::string& path);

  Ref<RawImage> m_Image;
  SpritePtr m_Tex;
};

// The counts of some pools, as they stood at the last UpdateState.
class ObjectPoolObserver : public Behaviour {
 public:
  void AddObserverObject(const std::string& name, const CountObserverAble& obj);
  void UpdateState();

  std::vector<std::string> m_PoolTypeArray;
  std::vector<int> m_PoolCount;

 private:
  std::vector<const CountObserverAble*> m_ObserverObjectList;
};

// For measuring what an empty behaviour costs.
class TestCompression : public Behaviour {
 public:
  void OnFirstFrame() override {}
  void OnFrame() override {}
};

}  // namespace Brindlecote::Game
