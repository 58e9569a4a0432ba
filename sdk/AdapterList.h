// The adapters of one area, in the order they were registered. Each is made from the class that its settings name.
#pragma once

#include <vector>

#include "core/log/Log.h"
#include "platform/data/Classes.h"
#include "sdk/SDKAdapterConfig.h"

namespace Tovane {

struct SDKConfig;

template <class Adapter>
using AdapterList = std::vector<std::unique_ptr<Adapter>>;

// One that is disabled is passed over in silence, and one that fails with a line that names `area`.
template <class Adapter>
void RegisterAdapterIn(AdapterList<Adapter>& adapters, std::string_view area, const SDKConfig& config,
                       const SDKAdapterConfig& adapterConfig) {
  if (!adapterConfig.isEnable) return;
  const std::string name = adapterConfig.adapterClassName();
  if (!Classes::Find(name)) return Log::w("Not Support {0}:{1}", area, name);

  std::unique_ptr<Adapter> adapter;
  Guarded([&] { adapter = Classes::Create<Adapter>(name); });
  if (!adapter) return Log::e("{0} Adapter Create Failed:{1}", area, name);

  bool started = false;
  Guarded([&] { started = adapter->InitWithConfig(config, &adapterConfig); });
  if (!started) return Log::w("Failed Register {0}Adapter:{1}", area, name);

  adapters.push_back(std::move(adapter));
  Log::i("Success Register {0}Adapter:{1}", area, name);
}

}  // namespace Tovane
