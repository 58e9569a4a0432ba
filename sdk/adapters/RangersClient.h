// The client of the AppLog SDK: events, and the values of its A/B experiments.
#pragma once

#include "core/singleton/TSingleton.h"
#include "platform/base/Value.h"

namespace Tovane {

// As it stands it does nothing, and knows no experiment.
class IRangersClient {
 public:
  virtual ~IRangersClient() = default;

  virtual void InitConf(std::string_view /*appId*/, std::string_view /*channel*/) {}
  virtual void SetUserId(std::string_view /*uuid*/) {}

  // The parameters may be null.
  virtual void SendEvent(std::string_view /*label*/, const ValueMap* /*dictParams*/) {}

  virtual int GetABIntValue(std::string_view /*key*/, int defaultVal) { return defaultVal; }
  virtual std::string GetABStringValue(std::string_view /*key*/, std::string defaultVal) { return defaultVal; }
  virtual bool GetABBoolValue(std::string_view /*key*/, bool defaultVal) { return defaultVal; }
  virtual std::optional<std::string> GetABVersion() { return std::nullopt; }
};

// For platforms without AppLog.
class RangersDummyClient : public IRangersClient {};

// Until InitConf it is as idle as the dummy.
class RangersAndroidClient : public IRangersClient {
 public:
  void InitConf(std::string_view appId, std::string_view channel) override;
  void SetUserId(std::string_view uuid) override;
  void SendEvent(std::string_view label, const ValueMap* dictParams) override;

  int GetABIntValue(std::string_view key, int defaultVal) override;
  std::string GetABStringValue(std::string_view key, std::string defaultVal) override;
  bool GetABBoolValue(std::string_view key, bool defaultVal) override;
  std::optional<std::string> GetABVersion() override;

 private:
  bool m_Inited = false;
};

class RangersClientMgr : public TSingleton<RangersClientMgr> {
 public:
  IRangersClient& GetInstance() { return m_RangersInstance; }

 private:
  RangersAndroidClient m_RangersInstance;
};

}  // namespace Tovane
