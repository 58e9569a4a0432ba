// The ads section of SDKConfig.
#pragma once

#include "sdk/SDKAdapterConfig.h"

namespace Tovane {

// The settings of a mediation SDK.
struct MediationConfig : SDKAdapterConfig {
  std::string sdk_key;

  void Describe(Fields& fields) {
    SDKAdapterConfig::Describe(fields);
    FIELDS(sdk_key);
  }
};

struct ApplovinMaxConfig : MediationConfig {
  std::string adapterClassName() const override { return "Tovane.ApplovinMaxAdsAdapter"; }
};

struct TradPlusConfig : MediationConfig {
  std::string adapterClassName() const override { return "Tovane.TradPlusAdsAdapter"; }
};

struct AdsConfig {
  bool isEnable = true;   // Whether the two adapters are registered at all.
  bool isRemote = false;  // The ad table is also fetched from the cloud text store.
  ApplovinMaxConfig applovinMaxConfig;
  TradPlusConfig tradPlusConfig;

  void Describe(Fields& fields) { FIELDS(isEnable, isRemote, applovinMaxConfig, tradPlusConfig); }
};

}  // namespace Tovane
