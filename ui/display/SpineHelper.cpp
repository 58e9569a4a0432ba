/*
 * Looks shaders up by name and passes animations on to the animator with their callbacks. The
 * rebinding behaviour runs a routine from its first frame, and RebindShader, which the routine and
 * the key share, walks from animators to renderers to materials. The skeleton behaviour wraps the
 * animator on its own node.
 */
#include "ui/display/SpineHelper.h"

#include "core/log/Log.h"
#include "platform/base/PlatformLog.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "res/loading/ResHolder.h"
#include "res/loading/ResMgr.h"

namespace Tovane {
namespace ShaderFinder {

std::optional<Shader> FindShader(const std::string& name) { return ResHolder::S().FindShader(name); }

std::optional<Shader> FindShaderByFileName(const std::string& name) {
  const IRes* res = ResMgr::S().GetRes(name);
  const auto material = res ? AssetCast<Material>(res->asset()) : nullptr;
  // A resource that is not loaded and one that holds no material end alike, in a log entry and no
  // shader.
  if (!material) {
    Log::e("Not Find Shader:{0}", name);
    return std::nullopt;
  }
  return material->GetShader();
}

}  // namespace ShaderFinder

namespace SpineHelper {

void PlayAnim(Animator& animator, const std::string& name, bool loop, Action callback) {
  animator.Play(name, {.loop = loop, .onComplete = std::move(callback)});
}

void PlayUIAnim(Animator& animator, const std::string& name, bool loop, Action callback) {
  PlayAnim(animator, name, loop, std::move(callback));
}

}  // namespace SpineHelper

void SpineShaderRebind::OnFirstFrame() { StartRoutine(Bind()); }

Routine SpineShaderRebind::Bind() {
  constexpr float kAgain = 2;
  co_await NextFrame();
  // The flag changes only here, so a rebind by key or by direct call leaves IsBound as it was, and
  // does not stop this first one.
  if (!std::exchange(m_IsBind, true)) RebindShader();
  if (!m_NeedBindAgain) co_return;
  // Counted in game time from the first rebind, not from the start of the behaviour.
  co_await WaitGameSeconds(kAgain);
  RebindShader();
}

void SpineShaderRebind::OnFrame() {
  if (Input::KeyDown(Key::O)) RebindShader();
}

void SpineShaderRebind::RebindShader() {
  for (Animator* animator : GetNode().GetAllInChildren<Animator>()) {
    for (Renderer* renderer : animator->GetNode().GetAllInChildren<Renderer>()) {
      Material& material = renderer->GetMaterial();
      // The name of the material's present shader is the key for the lookup. If nothing is found
      // the material keeps that shader, and the loop goes on to the next renderer.
      const std::string name = EnumName(material.GetShader());
      if (const auto shader = FindShader(name)) {
        material.SetShader(*shader);
      } else {
        PlatformLog::Warning(Format("unable to refresh shader: {0} in material {1}", name, renderer->GetNode().Name()));
      }
    }
  }
}

void PlaySkeletonAnim::OnWake() {
  // Without an animator on this very node, PlayAnim and AddAnim do nothing, and their callbacks
  // are never run.
  skeletonGraphic = GetNode().Get<Animator>();
  PlatformLog::Error("Animation1Name  = " + Animation1Name);
}

// Each callback goes with its own animation, so it hears only that one's end.
void PlaySkeletonAnim::PlayAnim(const std::string& name, bool loop, Action onEnd) {
  if (skeletonGraphic) skeletonGraphic->Play(name, {.loop = loop, .onComplete = std::move(onEnd)});
}

void PlaySkeletonAnim::AddAnim(const std::string& name, bool loop, float delay, Action onEnd) {
  // Queued where PlayAnim plays at once, so the order of calls decides the order of the
  // animations.
  if (skeletonGraphic) skeletonGraphic->Queue(name, {.loop = loop, .delay = delay, .onComplete = std::move(onEnd)});
}

}  // namespace Tovane
