// Stands in for the AppsFlyer SDK. The calls only reach the journal, without the dev key; the install is organic.
#pragma once

#include "platform/data/Json.h"
#include "platform/services/Inbox.h"
#include "platform/storage/Journal.h"

namespace Tovane::AppsFlyer {

inline constexpr char kName[] = "AppsFlyer";
inline constexpr double kConversionSeconds = 1;

inline void SetIsDebug(bool debug) { Journal::Record(kName, __func__, {debug}); }
inline void SetCollectIMEI(bool collect) { Journal::Record(kName, __func__, {collect}); }
inline void SetCollectOaid(bool collect) { Journal::Record(kName, __func__, {collect}); }
inline void SetCollectAndroidID(bool collect) { Journal::Record(kName, __func__, {collect}); }
inline void SetMinTimeBetweenSessions(int seconds) { Journal::Record(kName, __func__, {seconds}); }
inline void SetCustomerUserId(std::string_view userId) { Journal::Record(kName, __func__, {userId}); }
inline void SetAdditionalData(const ValueMap& data) { Journal::Record(kName, __func__, {data}); }

inline void InitSDK(std::string_view /*devKey*/, std::string_view appId, const MessageReceiver& /*receiver*/) {
  Journal::Record(kName, __func__, {appId});
}
inline void StartSDK() { Journal::Record(kName, __func__); }

// The answer is a message to the node of that name.
inline void GetConversionData(const std::string& nodeName) {
  Journal::Record(kName, __func__, {nodeName});
  Inbox::Send(nodeName, "onConversionDataSuccess", R"({"af_status": "Organic"})", kConversionSeconds);
}

inline void SendEvent(std::string_view event, const ValueMap& values) {
  Journal::Record(kName, __func__, {event, values});
}

inline void AFLog(std::string_view callback, std::string_view text) {
  Journal::Record(kName, __func__, {callback, text});
}

// Null for a text that is not JSON.
inline Value ParseCallback(std::string_view text) { return IsValidJson(text) ? ParseJson(text) : Value(); }

}  // namespace Tovane::AppsFlyer
