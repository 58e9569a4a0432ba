// The settings that every adapter has. Each kind of adapter adds its own and names its class.
#pragma once

#include "platform/data/Fields.h"

namespace Tovane {

struct SDKAdapterConfig {
  bool isEnable = true;
  bool isDebugMode = false;
  int priority = 1;

  virtual ~SDKAdapterConfig() = default;
  virtual std::string adapterClassName() const { return ""; }

  void Describe(Fields& fields) { FIELDS(isEnable, isDebugMode, priority); }
};

}  // namespace Tovane
