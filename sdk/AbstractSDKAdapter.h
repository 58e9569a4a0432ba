// An adapter stands between a manager and one outside SDK.
#pragma once

#include <stdexcept>

#include "platform/base/Object.h"
#include "sdk/SDKAdapterConfig.h"

namespace Tovane {

struct SDKConfig;

struct NotImplementedError : std::logic_error {
  explicit NotImplementedError(const std::string& operation) : logic_error(operation + " is not implemented") {}
};

// The managers offer their adapters' interfaces too, but take no settings: for them these two fail.
class ISDKAdapter {
 public:
  virtual ~ISDKAdapter() = default;

  virtual int GetPriorityScore() const { throw NotImplementedError(__func__); }

  // Tells whether the adapter is ready for use. The settings, which may be null, must outlast it.
  virtual bool InitWithConfig(const SDKConfig&, const SDKAdapterConfig*) { throw NotImplementedError(__func__); }
};

class AbstractSDKAdapter : public Object, public virtual ISDKAdapter {
 public:
  int GetPriorityScore() const override { return m_AdapterConfig ? m_AdapterConfig->priority : 0; }

  bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override {
    m_AdapterConfig = adapterConfig;
    return DoAdapterInit(config, adapterConfig);
  }

 protected:
  virtual bool DoAdapterInit(const SDKConfig&, const SDKAdapterConfig*) { return true; }

 private:
  const SDKAdapterConfig* m_AdapterConfig = nullptr;
};

// An adapter's settings as the kind that it needs. Throws when they are missing or of another kind.
template <class Config>
const Config& SettingsAs(const SDKAdapterConfig* adapterConfig) {
  const auto* settings = dynamic_cast<const Config*>(adapterConfig);
  if (!settings) ThrowNullRef(typeid(Config*));
  return *settings;
}

}  // namespace Tovane
