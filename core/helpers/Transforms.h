// Helpers that place nodes, and the arithmetic of distances and angles (in degrees).
#pragma once

#include "platform/scene/Node.h"

namespace Tovane {

class Camera;

namespace CustomExtensions {

// Each sets one coordinate and keeps the others.
void SetLocalX(Node& node, float x);
void SetLocalY(Node& node, float y);
void SetLocalZ(Node& node, float z);
void SetX(Node& node, float x);
void SetY(Node& node, float y);
void SetZ(Node& node, float z);

inline void SetLocalPos(Node& node, Vec3 position) { node.SetLocalPosition(position); }
inline void SetPos(Node& node, Vec3 position) { node.SetPosition(position); }
inline void SetAngle(Node& node, Vec3 degrees) { node.SetLocalAngles(degrees); }

inline void ResetLocalPos(Node& node) { node.SetLocalPosition({}); }
inline void ResetLocalAngle(Node& node) { node.SetLocalAngles({}); }
void ResetTrans(Node& node, float scale = 1);
inline void ResetTrs(Node& node) { ResetTrans(node); }

// Turns the node about the vertical axis only.
void LookAtXZ(Node& node, Vec3 target);

// These two move an interface node over a point of the scene or of the screen.
void ScenePosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec3 position, Node& target);
void ScreenPosition2UIPosition(const Camera& sceneCamera, const Camera& uiCamera, Vec2 pixels, Node& target);
Vec3 UIPosToScenePos(const Camera& sceneCamera, const Camera& uiCamera, Vec3 position);

}  // namespace CustomExtensions

namespace GameExtensions {

using CustomExtensions::LookAtXZ, CustomExtensions::ResetLocalAngle, CustomExtensions::ResetLocalPos,
    CustomExtensions::ScenePosition2UIPosition, CustomExtensions::ScreenPosition2UIPosition, CustomExtensions::SetAngle,
    CustomExtensions::SetLocalPos, CustomExtensions::SetLocalX, CustomExtensions::SetLocalY,
    CustomExtensions::SetLocalZ, CustomExtensions::SetPos, CustomExtensions::SetX, CustomExtensions::SetY,
    CustomExtensions::SetZ;

inline void Reset(Node& node) { CustomExtensions::ResetTrs(node); }

}  // namespace GameExtensions

namespace Helper {

inline void SetLocalPosition(Node& node, Vec3 position) { node.SetLocalPosition(position); }
inline void SetLocalPosition(Node& node, float x, float y, float z) { node.SetLocalPosition({x, y, z}); }
inline void ResetTransform(Node& node) { CustomExtensions::ResetTrs(node); }

// Without `reset` the node stays where it is in the world.
void SetParent(Node* node, Node* parent, bool reset = true);

constexpr Vec3 IgnoreHeight(Vec3 point) { return {point.x, 0, point.z}; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
inline float Distance2D(Vec3 a, Vec3 b) { return IgnoreHeight(a - b).Length(); }
inline bool IsDistanceLonger(Vec3 a, Vec3 b, float distance) { return Distance(a, b) > std::abs(distance); }

constexpr float Angle2Radian(float degrees) { return degrees * kRadiansPerDegree; }
constexpr float Radian2Angle(float radians) { return radians / kRadiansPerDegree; }

// From 0 up to 360, and from -180 up to 180.
float AngleFit2(float degrees);
inline float AngleFit(float degrees) { return AngleFit2(degrees + 180) - 180; }
inline Vec3 EulerFit(Vec3 angles) { return {AngleFit(angles.x), AngleFit(angles.y), AngleFit(angles.z)}; }

// The angles equal to `dest` that the shortest turns reach.
inline Vec3 GetSmoothEulerDest(Vec3 begin, Vec3 dest) { return begin + EulerFit(dest - begin); }

}  // namespace Helper
}  // namespace Tovane
