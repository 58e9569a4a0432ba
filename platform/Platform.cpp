#include "platform/Platform.h"

#include "platform/input/Input.h"
#include "platform/scene/Template.h"

namespace Tovane {

void RegisterPlatformClasses() {
  Input::Start();
  RegisterAssetKind(".tpl", [](AssetFile file) { return std::make_shared<Template>(file.bytes, file.file); });
}

}  // namespace Tovane
