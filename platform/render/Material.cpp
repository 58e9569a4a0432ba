#include "platform/render/Material.h"

namespace Tovane {

std::optional<Shader> FindShader(std::string_view name) {
  if (name == "UI/UIClipImage") return Shader::Spotlight;
  if (name == "UIBlinkImage") return Shader::Sweep;
  return ParseEnum<Shader>(name);
}

}  // namespace Tovane
