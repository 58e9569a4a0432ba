#include "platform/Platform.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/data/Classes.h"
#include "platform/input/Input.h"
#include "platform/scene/Template.h"

namespace Tovane {

void RegisterPlatformClasses() {
  RegisterAssetKind(".wav", [](AssetFile file) { return std::make_shared<AudioClip>(file.bytes); });
  Classes::Register<AudioSource>();
  RegisterAssetKind(".anim", [](AssetFile file) { return std::make_shared<AnimationSet>(file.bytes, file.file); });
  Classes::Register<Animator>();
  Input::Start();
  RegisterAssetKind(".tpl", [](AssetFile file) { return std::make_shared<Template>(file.bytes, file.file); });
}

}  // namespace Tovane
