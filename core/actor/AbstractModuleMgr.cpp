/*
 * Files a module under its short class name on attachment, before its awake hook runs, so that
 * hook can already find it by name.
 */
#include "core/actor/AbstractModuleMgr.h"

#include "core/log/Log.h"
#include "platform/base/TypeName.h"

namespace Tovane {

IModule* AbstractModuleMgr::GetModule(const std::string& name) const {
  const auto entry = m_ModuleMgrMap.find(name);
  return entry == m_ModuleMgrMap.end() ? nullptr : dynamic_cast<IModule*>(entry->second.Get());
}

void AbstractModuleMgr::OnAddCom(ICom& com) {
  auto* module = dynamic_cast<IModule*>(&com);
  if (!module) return;
  const std::string name = ShortTypeName(typeid(com));
  // The first holder keeps the name; a later one stays attached but is not registered.
  const bool isNew = m_ModuleMgrMap.emplace(name, dynamic_cast<Object*>(&com)).second;
  isNew ? OnModuleRegister(*module) : Log::e("ModuleMgr Already Add Module:{0}", name);
}

}  // namespace Tovane
