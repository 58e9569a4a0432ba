/*
 * Finds shaders by name, and stores vectors of four as plain lists that are read back leniently.
 */
#include "platform/render/Material.h"

#include <array>

namespace Tovane {

std::optional<Shader> FindShader(std::string_view name) {
  if (name == "UI/UIClipImage") return Shader::Spotlight;
  if (name == "UIBlinkImage") return Shader::Sweep;
  return ParseEnum<Shader>(name);
}

void Material::SetVector(std::string_view property, Vec4 vector) {
  Set(property, ValueList{vector.x, vector.y, vector.z, vector.w});
}

Vec4 Material::GetVector(std::string_view property) const {
  const Value& value = Get(property);
  if (const std::optional<Vec3> three = value.TryAs<Vec3>()) return {three->x, three->y, three->z, 0};
  if (value.GetKind() != Value::Kind::List) return {};
  std::array<float, 4> numbers{};
  const ValueList& list = value.AsList();
  // Extra entries are ignored and absent ones stay 0: a list of 1, 2 reads as 1, 2, 0, 0.
  for (size_t i = 0; i < std::min(list.size(), numbers.size()); ++i) numbers[i] = list[i].Or(0.0f);
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

}  // namespace Tovane
