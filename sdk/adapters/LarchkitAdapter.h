// Starts the publisher's embedded SDK along with the analytics. It forwards no event.
#pragma once

#include "sdk/adapters/AbstractDataAdapter.h"
#include "sdk/adapters/LarchkitMgr.h"
#include "sdk/analytics/DataAnalysisDefine.h"

namespace Tovane {

class LarchkitAdapter : public AbstractDataAdapter<LarchkitConfig> {
 public:
  std::string_view Platform() const override { return "embed"; }
  bool IsIgnoreEvt(std::string_view eventID) const { return std::ranges::count(m_LstEmbedIgnore, eventID) > 0; }

 private:
  bool Start(const LarchkitConfig& settings) override {
    m_LstEmbedIgnore = {DataAnalysisDefine::W_AD_IMP};
    LarchkitMgr::S().Init(settings);
    return true;
  }

  EventNames m_LstEmbedIgnore;
};

}  // namespace Tovane
