// Stands in for the Java class of the publisher's embedded SDK. The calls only reach the journal.
#pragma once

#include "platform/storage/Journal.h"

namespace Tovane::Larchkit {

// Turns each call into a journal entry under this name, made of the called function's own name and
// its arguments. Nothing is kept between calls: an Instance has no fields, and its switches only
// hand it back so that the start can be written as one chain ending in init.
inline constexpr char kName[] = "corvel.embed.Larchkit";

// The SDK is started by a chain of calls on its instance.
class Instance {
 public:
  // __func__ has to be taken here, since inside Switch it would read "Switch".
  // enableDebugMode(true) is thus recorded as "enableDebugMode" with true.
  Instance& enableDebugMode(bool on) { return Switch(__func__, on); }
  Instance& enableAppsFlyer(bool on) { return Switch(__func__, on); }
  Instance& enableUmeng(bool on) { return Switch(__func__, on); }
  Instance& enableFacebook(bool on) { return Switch(__func__, on); }
  Instance& enableFireBase(bool on) { return Switch(__func__, on); }
  void init() { Journal::Record(kName, __func__); }

 private:
  // The reference returned is to the object the chain began with. When that is the temporary from
  // getInstance, it lives only to the end of the full expression, so chain the calls in one
  // statement or keep the Instance in a variable first.
  Instance& Switch(std::string_view method, bool on) {
    Journal::Record(kName, method, {on});
    return *this;
  }
};

// Makes a new Instance each time, which costs nothing as there is no state to share.
inline Instance getInstance() {
  Journal::Record(kName, __func__);
  return {};
}

using Text = std::string_view;

// Event names, joined with commas.
inline void setWhitelist(Text names) { Journal::Record(kName, __func__, {names}); }
inline void setBlacklist(Text names) { Journal::Record(kName, __func__, {names}); }

inline void setUserProperty(Text key, Text value) { Journal::Record(kName, __func__, {key, value}); }
inline void setUserAppId(Text id) { Journal::Record(kName, __func__, {id}); }
inline void setEventProperty(Text key, Text value) { Journal::Record(kName, __func__, {key, value}); }
inline void removeEventProperty(Text key) { Journal::Record(kName, __func__, {key}); }

inline void reportSignUpSuccess(Text type) { Journal::Record(kName, __func__, {type}); }
inline void reportSignUpFailed(Text type, Text description) { Journal::Record(kName, __func__, {type, description}); }
inline void reportLogInSuccess(Text type) { Journal::Record(kName, __func__, {type}); }
inline void reportLogInFailed(Text type, Text description) { Journal::Record(kName, __func__, {type, description}); }
inline void reportLogOutSuccess() { Journal::Record(kName, __func__); }
inline void reportLogOutFailed(Text description) { Journal::Record(kName, __func__, {description}); }
inline void reportCustomEvent(Text name, const ValueMap& values) { Journal::Record(kName, __func__, {name, values}); }
inline void reportUserADReward(Text itemId, Text itemType, Text description, Text value) {
  Journal::Record(kName, __func__, {itemId, itemType, description, value});
}

}  // namespace Tovane::Larchkit
