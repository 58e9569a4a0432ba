// The analytics section of SDKConfig: one record for each adapter.
#pragma once

#include "sdk/SDKAdapterConfig.h"

namespace Tovane {

struct ThinkingDataConfig : SDKAdapterConfig {
  std::string appId, serverUrl;

  std::string adapterClassName() const override { return "Tovane.ThinkingDataAdapter"; }
  void Describe(Fields& fields) {
    SDKAdapterConfig::Describe(fields);
    FIELDS(appId, serverUrl);
  }
};

struct AdjustConfig : SDKAdapterConfig {
  std::string appToken;
  bool isSandbox = false;

  std::string adapterClassName() const override { return "Tovane.AdjustDataAdapter"; }
  void Describe(Fields& fields) {
    SDKAdapterConfig::Describe(fields);
    FIELDS(appToken, isSandbox);
  }
};

struct AppsflyerConfig : SDKAdapterConfig {
  std::string appKey;

  std::string adapterClassName() const override { return "Tovane.AppsflyerDataAdapter"; }
  void Describe(Fields& fields) {
    SDKAdapterConfig::Describe(fields);
    FIELDS(appKey);
  }
};

struct FacebookDataConfig : SDKAdapterConfig {
  std::string adapterClassName() const override { return "Tovane.FacebookDataAdapter"; }
};

struct TalkingDataConfig : SDKAdapterConfig {
  std::string appId;

  std::string adapterClassName() const override { return "Tovane.TalkingDataAdapter"; }
  void Describe(Fields& fields) {
    SDKAdapterConfig::Describe(fields);
    FIELDS(appId);
  }
};

struct RangersConfig : SDKAdapterConfig {
  std::string appId, channel;

  std::string adapterClassName() const override { return "Tovane.RangersAdapter"; }
  void Describe(Fields& fields) {
    SDKAdapterConfig::Describe(fields);
    FIELDS(appId, channel);
  }
};

struct LarchkitConfig : SDKAdapterConfig {
  bool enableAF = true;
  std::string afAppKey;

  std::string adapterClassName() const override { return "Tovane.LarchkitAdapter"; }
  void Describe(Fields& fields) {
    SDKAdapterConfig::Describe(fields);
    FIELDS(enableAF, afAppKey);
  }
};

// There is no adapter for these two.
struct FirebaseDataConfig : SDKAdapterConfig {
  std::string adapterClassName() const override { return "Tovane.FirebaseDataAdapter"; }
};

struct TTEvtConfig : SDKAdapterConfig {
  std::string adapterClassName() const override { return "Tovane.TTEvtAdapter"; }
};

struct DataAnalysisConfig {
  bool isEnable = true;
  AppsflyerConfig appsflyerConfig;
  AdjustConfig adjustConfig;
  FacebookDataConfig facebookConfig;
  TalkingDataConfig talkingDataConfig;
  RangersConfig rangersConfig;
  LarchkitConfig larchkitConfig;
  ThinkingDataConfig thinkingDataConfig;

  void Describe(Fields& fields) {
    FIELDS(isEnable, appsflyerConfig, adjustConfig, facebookConfig, talkingDataConfig, rangersConfig, larchkitConfig,
           thinkingDataConfig);
  }
};

}  // namespace Tovane
