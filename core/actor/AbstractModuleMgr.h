// An actor that also files its modules under the names of their classes.
#pragma once

#include <map>
#include <string>

#include "core/actor/AbstractActor.h"

namespace Tovane {

class AbstractModuleMgr : public AbstractActor {
 public:
  // A module that was removed keeps its name taken, and reads as null.
  IModule* GetModule(const std::string& name) const;

 protected:
  void OnAddCom(ICom& com) override;
  virtual void OnModuleRegister(IModule&) {}

 private:
  std::map<std::string, Ref<Object>> m_ModuleMgrMap;
};

}  // namespace Tovane
