// Interface that stays over a point or an object of the game world: the point goes through the scene's main camera
// into the view and back out through the UI camera, so the element lands over it whatever the two cameras are.
#pragma once

#include <memory>

#include "core/singleton/TTetherSingleton.h"
#include "platform/render/Camera.h"

namespace Tovane {

// Names the world's camera and the root of its surroundings; set in the scene.
class WorldRoot : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_WorldCamera, m_EnvironmentRoot); }

  Camera* worldCamera() const { return m_WorldCamera.Get(); }
  Node* environmentRoot() const { return m_EnvironmentRoot.Get(); }

 private:
  Ref<Camera> m_WorldCamera;
  Ref<Node> m_EnvironmentRoot;
};

// Finds the scene's WorldRoot when it is first asked for.
class WorldMgr : public TTetherSingleton<WorldMgr> {
 public:
  void OnSingletonInit() override;

  WorldRoot* worldRoot() const { return m_WorldRoot.Get(); }

 private:
  Ref<WorldRoot> m_WorldRoot;
};

NAMED_ENUM(WorldBindMode, None, Position, Transform);

// Where one element of the interface is to stand over the world, and where it was last put.
class WorldUIBinding {
 public:
  using BindMode = WorldBindMode;

  // Follows a transform; or a fixed point. Either way the element is placed at the next Update. A null element, or a
  // null transform to follow, leaves the binding unbound.
  void Set(Node* targetUI, Node* targetObject, Vec3 uiOffset, Vec3 worldOffset);
  void Set(Node* targetUI, Vec3 targetPosition, Vec3 uiOffset, Vec3 worldOffset);
  void SetDirty() { m_IsDirty = true; }

  // Puts the element over its point. A failure, such as a followed object that has gone, is logged and the element
  // stays where it is.
  void Update();

  // Places `ui` over the scene point, unless it is there already. The offset is in the element's parent's units.
  void ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 scenePosition, Node& ui);
  void ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 scenePosition, Node& ui,
                                Vec3 uiOffset);

  BindMode bindMode() const { return m_BindMode; }
  Vec3 worldOffset() const { return m_WorldOffset; }
  void SetWorldOffset(Vec3 offset) { m_WorldOffset = offset; }
  Vec3 uiOffset() const { return m_UIOffset; }
  void SetUIOffset(Vec3 offset) { m_UIOffset = offset; }

 private:
  Ref<Node> m_TargetUI;
  Ref<Node> m_TargetObject;
  Vec3 m_TargetPosition;
  Vec3 m_WorldOffset;
  Vec3 m_UIOffset;
  std::optional<Vec3> m_OldPos;
  bool m_IsDirty = false;
  BindMode m_BindMode = BindMode::None;
};

// The base of the elements that follow the world. It re-places its element late in every frame in which its point is
// in view (a fifth of the view beyond each edge counts), and otherwise only after it was marked.
class WorldUI : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void OnWake() override { UpdateBinding(); }
  void OnLateFrame() override;

  Node* targetUI() const { return m_TargetUI.Get(); }
  void SetTargetUI(Node* target);
  Vec3 worldOffset() const { return m_WorldOffset; }
  void SetWorldOffset(Vec3 offset);
  Vec3 uiOffset() const { return m_UIOffset; }
  void SetUIOffset(Vec3 offset);

  void SetDirty();
  bool IsWorldPositionInView(Vec3 position);

  // Where the followed point last was in the main camera's view; z is its depth.
  Vec3 viewPos() const { return m_ViewPos; }
  float zPos() const { return m_ViewPos.z; }

 protected:
  void UpdateBinding();
  virtual void OnWorldUIBinding() {}
  virtual bool IsNeedUpdate() { return false; }
  WorldUIBinding& Binding();

  Ref<Node> m_TargetUI;
  Vec3 m_WorldOffset, m_UIOffset;

 private:
  Vec3 m_ViewPos;
  bool m_IsDirty = false;
  std::unique_ptr<WorldUIBinding> m_Binding;
};

// Stays over a fixed point of the world.
class WorldUIBindPos : public WorldUI {
 public:
  void Describe(Fields& fields) override;

  Vec3 followPosition() const { return m_FollowPosition; }
  void SetFollowPosition(Vec3 position);

 protected:
  void OnWorldUIBinding() override;
  bool IsNeedUpdate() override { return IsWorldPositionInView(m_FollowPosition); }

 private:
  Vec3 m_FollowPosition;
};

// Stays over an object of the world.
class WorldUIBindTransform : public WorldUI {
 public:
  void Describe(Fields& fields) override;

  Node* followTransform() const { return m_FollowObject.Get(); }
  void SetFollowTransform(Node* object) { m_FollowObject = object; }

 protected:
  void OnWorldUIBinding() override;
  bool IsNeedUpdate() override;

 private:
  Ref<Node> m_FollowObject;
};

// Keeps its node at an offset from a target, late in each frame. A 0 in `m_Axis` pins that coordinate to the offset;
// with `m_LookAtTarget` the node turns its x axis along the way back from the offset to the target.
class FollowTarget : public Behaviour {
 public:
  void Describe(Fields& fields) override;
  void OnLateFrame() override { Follow(); }

  Node* target() const { return m_Target.Get(); }
  void SetTarget(Node* target);

 private:
  void Follow();

  Ref<Node> m_Target;
  Vec3 m_Offset;
  Vec3 m_Axis{1, 1, 1};
  bool m_LookAtTarget = false;
};

}  // namespace Tovane
