// A bag of named properties, and one of the built-in ways to draw that reads them (docs/drawing.md).
#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/assets/AssetStore.h"
#include "platform/scene/Changes.h"

namespace Tovane {

NAMED_ENUM(Shader, Default, Additive, Grey, Spotlight, Sweep, Wipe, Hole, Circles);

// By the member's name, or by "UI/UIClipImage" (the spotlight) and "UIBlinkImage" (the sweep).
std::optional<Shader> FindShader(std::string_view name);

// A value: whoever holds one has a copy of its own. As an asset it is a .mat file of JSON.
class Material : public Asset {
 public:
  Material(Shader shader = Shader::Default) : m_Shader(shader) {}

  void Describe(Fields& fields) { FIELDS(m_Shader, m_Properties); }

  Shader GetShader() const { return m_Shader; }
  void SetShader(Shader shader) { Changes::Set(m_Shader, shader); }

  // A number, a vector or a SpritePtr. Null when it was never set.
  const Value& Get(std::string_view property) const { return m_Properties[property]; }
  void Set(std::string_view property, Value value) {
    if (m_Properties[property] == value) return;
    m_Properties.Set(property, std::move(value));
    Changes::Note();
  }

  // Four numbers, kept as a list as a .mat file writes them. Reading also takes a 3D vector or a shorter list, and
  // gives zeros for what is missing.
  void SetVector(std::string_view property, Vec4 vector);
  Vec4 GetVector(std::string_view property) const;

  // Switches of the way it draws, which a file does not hold.
  void EnableKeyword(std::string_view keyword) { m_Keywords.emplace(keyword); }
  void DisableKeyword(std::string_view keyword) { m_Keywords.erase(std::string(keyword)); }
  bool IsKeywordEnabled(std::string_view keyword) const { return m_Keywords.contains(std::string(keyword)); }

  // When it draws among the others; -1 leaves that to the shader.
  int renderQueue = -1;

 private:
  Shader m_Shader;
  ValueMap m_Properties;
  std::set<std::string> m_Keywords;
};

}  // namespace Tovane
