// Reports the revenue of each ad to Adjust, and Adjust's attribution to the hub. Its white list starts empty, so no
// event goes through.
#pragma once

#include "core/singleton/TSingleton.h"
#include "platform/services/analytics/Adjust.h"
#include "sdk/adapters/AbstractDataAdapter.h"

namespace Tovane {

// Whether the install is organic, by the networks that Adjust has named. Once it is not, it never is again.
class AdjustOrganicState {
 public:
  bool IsOrganic() const { return m_IsOrganic; }
  const std::string& adjustNetwork() const { return m_Network; }

  // Reports the state as "adjustContent".
  virtual void SetABState();

 protected:
  ~AdjustOrganicState() = default;
  void UpdateNetwork(std::string_view network);

 private:
  std::string m_Network = "UnKnow";
  bool m_IsOrganic = true;
};

class AdjustDataAdapter : public AbstractDataAdapter<AdjustConfig>, public EventWhiteList, public AdjustOrganicState {
 public:
  std::string_view Platform() const override { return "adjust"; }

  void CustomEvent(std::string_view eventID, const Value& label) override;
  void CustomEventDic(std::string_view eventID, const ValueMap& dic) override;
  void AdRevenue(const AdRevenueData& data) override;

  void AttributionChangedCallback(const Adjust::Attribution& attribution);
  void SetAdjustNetwork(std::string_view network);

  // Also sends OnAdjustStatusFetched.
  void SetABState() override;

 private:
  bool Start(const AdjustConfig& settings) override;
};

// The same state, for a game that starts Adjust by itself.
class AdjustDataTools : public TSingleton<AdjustDataTools>, public AdjustOrganicState {
 public:
  // By event name.
  std::map<std::string, std::string>& GetEventToken() { return m_EventTokenDic; }
  void SetAdjustNetwork(std::string_view network);

 private:
  std::map<std::string, std::string> m_EventTokenDic;
};

}  // namespace Tovane
