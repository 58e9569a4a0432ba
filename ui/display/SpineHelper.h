// Shaders found by name, and the glue to the keyframe animator: play an animation and hear when it ends, and look the
// animated parts' shaders up again.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/render/Material.h"

namespace Tovane {

namespace ShaderFinder {

std::optional<Shader> FindShader(const std::string& name);

// Of a loaded resource only; logs "Not Find Shader:" and the name when there is none.
std::optional<Shader> FindShaderByFileName(const std::string& name);

}  // namespace ShaderFinder

// Marks a node whose shaders are found by their own names. It does nothing itself.
class CustomShaderFinder : public Behaviour {};

namespace SpineHelper {

// Plays it on track 0; the callback runs at its end, and at the end of each loop.
void PlayAnim(Animator& animator, const std::string& name, bool loop, Action callback);
void PlayUIAnim(Animator& animator, const std::string& name, bool loop, Action callback);

}  // namespace SpineHelper

// Looks up the shaders of every animated part again, one frame after it starts, two seconds later if asked, and
// whenever O is pressed.
class SpineShaderRebind : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_NeedBindAgain); }
  void OnFirstFrame() override;
  void OnFrame() override;

  void RebindShader();
  bool IsBound() const { return m_IsBind; }

 private:
  Routine Bind();

  bool m_NeedBindAgain = false;
  bool m_IsBind = false;
};

// Plays a UI animator's animations with a callback for each.
class PlaySkeletonAnim : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(Animation1Name, Animation2Name); }
  void OnWake() override;

  void PlayAnim(const std::string& name, bool loop, Action onEnd);
  // After the animation playing, and `delay` seconds.
  void AddAnim(const std::string& name, bool loop, float delay, Action onEnd);

  std::string Animation1Name, Animation2Name;

 private:
  Ref<Animator> skeletonGraphic;
};

}  // namespace Tovane
