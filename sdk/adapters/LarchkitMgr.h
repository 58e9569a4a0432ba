// The client of the publisher's embedded SDK: user properties, event filters and reports.
#pragma once

#include "core/singleton/TSingleton.h"
#include "sdk/analytics/DataAnalysisConfig.h"

namespace Tovane {

// As it stands it does nothing.
class ILarchkitClient {
 public:
  using Text = std::string_view;
  using Names = std::vector<std::string>;

  virtual ~ILarchkitClient() = default;

  virtual void Init(const LarchkitConfig& /*config*/) {}
  virtual void SetWhitelist(const Names& /*evtNames*/) {}
  virtual void SetBlacklist(const Names& /*evtNames*/) {}
  virtual void SetUserProperty(Text /*key*/, Text /*value*/) {}
  virtual void SetUserAppId(Text /*userAppId*/) {}
  virtual void ReportSignUpSuccess(Text /*type*/) {}
  virtual void ReportSignUpFailed(Text /*type*/, Text /*description*/) {}
  virtual void ReportLogInSuccess(Text /*type*/) {}
  virtual void ReportLogInFailed(Text /*type*/, Text /*description*/) {}
  virtual void ReportLogOutSuccess(Text /*context*/) {}
  virtual void ReportLogOutFailed(Text /*description*/) {}
  virtual void ReportUserADReward(Text /*itemId*/, Text /*itemType*/, Text /*description*/, Text /*value*/) {}
  virtual void ReportCustomEvent(Text /*eventName*/, const ValueMap& /*eventValues*/) {}
  virtual void SetEventProperty(Text /*key*/, Text /*value*/) {}
  virtual void RemoveEventProperty(Text /*key*/) {}
};

class LarchkitDummyClient : public ILarchkitClient {};

namespace ClientFactory {

// A new client for this platform.
std::unique_ptr<ILarchkitClient> GetLarchkitClient();

}  // namespace ClientFactory

// Each Init starts a new client of the platform's. Before the first, nothing reaches the SDK.
class LarchkitClient : public ILarchkitClient {
 public:
  void Init(const LarchkitConfig& config) override {
    m_Client = ClientFactory::GetLarchkitClient();
    m_Client->Init(config);
  }

  void SetWhitelist(const Names& evtNames) override { m_Client->SetWhitelist(evtNames); }
  void SetBlacklist(const Names& evtNames) override { m_Client->SetBlacklist(evtNames); }
  void SetUserProperty(Text key, Text value) override { m_Client->SetUserProperty(key, value); }
  void SetUserAppId(Text userAppId) override { m_Client->SetUserAppId(userAppId); }
  void ReportSignUpSuccess(Text type) override { m_Client->ReportSignUpSuccess(type); }
  void ReportSignUpFailed(Text type, Text description) override { m_Client->ReportSignUpFailed(type, description); }
  void ReportLogInSuccess(Text type) override { m_Client->ReportLogInSuccess(type); }
  void ReportLogInFailed(Text type, Text description) override { m_Client->ReportLogInFailed(type, description); }
  void ReportLogOutSuccess(Text context) override { m_Client->ReportLogOutSuccess(context); }
  void ReportLogOutFailed(Text description) override { m_Client->ReportLogOutFailed(description); }
  void ReportUserADReward(Text itemId, Text itemType, Text description, Text value) override {
    m_Client->ReportUserADReward(itemId, itemType, description, value);
  }
  void ReportCustomEvent(Text eventName, const ValueMap& eventValues) override {
    m_Client->ReportCustomEvent(eventName, eventValues);
  }
  void SetEventProperty(Text key, Text value) override { m_Client->SetEventProperty(key, value); }
  void RemoveEventProperty(Text key) override { m_Client->RemoveEventProperty(key); }

 private:
  std::unique_ptr<ILarchkitClient> m_Client = std::make_unique<LarchkitDummyClient>();
};

class LarchkitMgr : public TSingleton<LarchkitMgr>, public LarchkitClient {};

}  // namespace Tovane
