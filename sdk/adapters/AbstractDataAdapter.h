// What the seven analytics adapters share: settings of their own kind, and for two of them a white list.
#pragma once

#include <set>

#include "sdk/analytics/DataAnalysisConfig.h"
#include "sdk/analytics/IDataAnalysisAdapter.h"

namespace Tovane {

template <class Config>
class AbstractDataAdapter : public AbstractSDKAdapter, public IDataAnalysisAdapter {
 protected:
  // Starts the service. False refuses the registration.
  virtual bool Start(const Config& settings) = 0;

 private:
  bool DoAdapterInit(const SDKConfig&, const SDKAdapterConfig* adapterConfig) final {
    return Start(SettingsAs<Config>(adapterConfig));
  }
};

// For a service that is sent only the events that are named here.
class EventWhiteList {
 public:
  void AddAfWhiteListEvent(const std::vector<std::string>& names) { m_Names.insert(names.begin(), names.end()); }

 protected:
  bool IsWhiteListed(std::string_view eventID) const { return m_Names.contains(eventID); }

 private:
  std::set<std::string, std::less<>> m_Names;
};

}  // namespace Tovane
