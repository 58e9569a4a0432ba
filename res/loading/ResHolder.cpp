#include "res/loading/ResHolder.h"

#include "core/log/Log.h"

namespace Tovane {

void ResHolder::LoadAllShader(const std::vector<std::string>& names) {
  for (const std::string& name : names) m_Loader->Add2Load(name, {this, &ResHolder::OnShaderLoadFinish});
  m_Loader->LoadAsync();
}

void ResHolder::OnShaderLoadFinish(bool success, IRes& res) {
  if (const AssetPtr<Material> shader = AssetCast<Material>(res.asset()); success && shader) AddShader(*shader);
}

void ResHolder::AddShader(const Material& shader) {
  if (!m_ShaderMap.try_emplace(shader.Name(), shader.GetShader()).second)
    Log::w("Already all Shader:{0}", shader.Name());
}

std::optional<Shader> ResHolder::FindShader(const std::string& name) const {
  const auto loaded = m_ShaderMap.find(name);
  return loaded == m_ShaderMap.end() ? Tovane::FindShader(name) : loaded->second;
}

}  // namespace Tovane
