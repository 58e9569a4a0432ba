// Brings Firebase up, fetches the remote values once a run and hands them to those they tune. OnFirebaseRemoteFinish
// follows the fetch, whatever came of it.
#pragma once

#include "core/singleton/TTetherSingleton.h"
#include "platform/services/analytics/Firebase.h"
#include "sdk/remote/FirebaseAdapters.h"

namespace Tovane {

class FirebaseMgr : public TTetherSingleton<FirebaseMgr>, public IFirebaseAdapter {
 public:
  void Init();

  bool isRemoteFinish() const { return m_RemoteFinish; }

  // Whether the player is in segment "b". False until the fetch has ended.
  bool GetABTest() const;

  // Empty for a key that has neither a value nor a default.
  std::string GetRemoteValue(std::string_view key) const { return Firebase::RemoteConfig::GetValue(key); }

  // Events for Firebase Analytics alone. They are dropped while Firebase is not up.
  void CustomEvent(std::string_view event) { LogEvent(event, {}); }
  void CustomEvent(std::string_view event, const std::string& key, const Value& value) {
    LogEvent(event, {{key, value}});
  }
  void CustomEventWithStruct(std::string_view event, const ValueMap& parameters);
  void CustomEventWithVaraza25(std::string_view event, double ecpm);
  void CustomEventWithVaraza30(double ecpm);
  void CustomEventWithVaraza30Revenue(double rev, std::string_view adnetwork, std::string_view adformat);

  // Lets Firebase's records be joined with those of the attribution service in use.
  void AfInitSuccessEvent() override;

  int GetPriorityScore() const override { return 0; }

 private:
  void OnDependenciesChecked(Firebase::DependencyStatus status);
  void StartRemoteConfig();
  void OnFetchEnd(Firebase::LastFetchStatus status);
  void OnAttributionReady();
  void SendUserSegment();
  void LogEvent(std::string_view event, const ValueMap& parameters) const;

  AndroidFirebaseAdapter m_Adapter;
  bool m_Init = false;
  bool m_RemoteFinish = false;
  bool m_RemoteSuccess = false;
};

}  // namespace Tovane
