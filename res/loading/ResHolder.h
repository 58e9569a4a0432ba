// Holds resources for the whole run, and knows the shaders that were loaded as resources.
#pragma once

#include <map>

#include "platform/render/Material.h"
#include "res/loading/ResLoader.h"

namespace Tovane {

class ResHolder : public TSingleton<ResHolder> {
 public:
  ResLoader& loader() { return *m_Loader; }
  void AddRes(const std::string& name) { m_Loader->Add2Load(name); }

  // A shader resource is a material; it is filed under its bare name.
  void LoadAllShader(const std::vector<std::string>& names);
  void AddShader(const Material& shader);

  // A loaded one, else one of the platform's.
  std::optional<Shader> FindShader(const std::string& name) const;

 private:
  void OnShaderLoadFinish(bool success, IRes& res);

  Ref<ResLoader> m_Loader = ResLoader::Allocate("ResHolder");
  std::map<std::string, Shader> m_ShaderMap;
};

}  // namespace Tovane
