/*
 * Starts input, hooks the delivery of waiting log messages into the frame, and then ties file
 * endings and class names to the code that makes the objects. The loaders run later, when a file
 * of their kind is wanted.
 */
#include "platform/Platform.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/PlatformLog.h"
#include "platform/data/Classes.h"
#include "platform/input/Input.h"
#include "platform/render/RenderClasses.h"
#include "platform/scene/Physics.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/services/ads/AdCard.h"
#include "platform/widgets/Widgets.h"

namespace Tovane {

void RegisterPlatformClasses() {
  Input::Start();  // First, so that all the rest of a frame sees its events.
  Scene::Current().frameBegins.Add(&PlatformLog::DeliverWaiting);
  RegisterRenderClasses();
  RegisterWidgetClasses();
  Classes::Register<AdCard>();
  RegisterAssetKind(".wav", [](AssetFile file) { return std::make_shared<AudioClip>(file.bytes); });
  Classes::Register<AudioSource>();
  Classes::Register<BoxCollider>();
  // Animation sets and templates get file.file besides the bytes; a sound needs only the bytes.
  RegisterAssetKind(".anim", [](AssetFile file) { return std::make_shared<AnimationSet>(file.bytes, file.file); });
  Classes::Register<Animator>();
  RegisterAssetKind(".tpl", [](AssetFile file) { return std::make_shared<Template>(file.bytes, file.file); });
}

}  // namespace Tovane
