#include "platform/services/analytics/Larchkit.h"
#include "sdk/adapters/LarchkitMgr.h"
#include "sdk/analytics/EventParameters.h"

namespace Tovane {
namespace {

// What the calls to the SDK's Java class (Larchkit::kName) share.
namespace Utils {

// The Java side takes a map of texts.
ValueMap DictToMap(const ValueMap& dic) { return EventParameters::AsTexts(dic); }

}  // namespace Utils

class LarchkitAndroidClient : public ILarchkitClient {
 public:
  // The other services have adapters of their own, so the SDK is told to leave them alone.
  void Init(const LarchkitConfig& config) override {
    InitWithPlatforms(config.isDebugMode, false, false, false, false);
  }

  void SetWhitelist(const Names& evtNames) override { Larchkit::setWhitelist(Joined(evtNames)); }
  void SetBlacklist(const Names& evtNames) override { Larchkit::setBlacklist(Joined(evtNames)); }
  void SetUserProperty(Text key, Text value) override { Larchkit::setUserProperty(key, value); }
  void SetUserAppId(Text userAppId) override { Larchkit::setUserAppId(userAppId); }
  void ReportSignUpSuccess(Text type) override { Larchkit::reportSignUpSuccess(type); }
  void ReportSignUpFailed(Text type, Text description) override { Larchkit::reportSignUpFailed(type, description); }
  void ReportLogInSuccess(Text type) override { Larchkit::reportLogInSuccess(type); }
  void ReportLogInFailed(Text type, Text description) override { Larchkit::reportLogInFailed(type, description); }
  void ReportLogOutSuccess(Text) override { Larchkit::reportLogOutSuccess(); }
  void ReportLogOutFailed(Text description) override { Larchkit::reportLogOutFailed(description); }
  void ReportUserADReward(Text itemId, Text itemType, Text description, Text value) override {
    Larchkit::reportUserADReward(itemId, itemType, description, value);
  }
  void ReportCustomEvent(Text eventName, const ValueMap& eventValues) override {
    Larchkit::reportCustomEvent(eventName, Utils::DictToMap(eventValues));
  }
  void SetEventProperty(Text key, Text value) override { Larchkit::setEventProperty(key, value); }
  void RemoveEventProperty(Text key) override { Larchkit::removeEventProperty(key); }

 private:
  static std::string Joined(const Names& names) {
    std::string joined;
    for (const std::string& name : names) joined += name + ',';
    if (!joined.empty()) joined.pop_back();
    return joined;
  }

  void InitWithPlatforms(bool debug, bool appsflyer, bool umeng, bool facebook, bool firebase) {
    m_Instance.enableDebugMode(debug)
        .enableAppsFlyer(appsflyer)
        .enableUmeng(umeng)
        .enableFacebook(facebook)
        .enableFireBase(firebase)
        .init();
  }

  Larchkit::Instance m_Instance = Larchkit::getInstance();
};

}  // namespace

std::unique_ptr<ILarchkitClient> ClientFactory::GetLarchkitClient() {
  return std::make_unique<LarchkitAndroidClient>();
}

}  // namespace Tovane
