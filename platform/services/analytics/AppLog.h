// Stands in for the Java classes of the AppLog SDK. The calls only reach the journal, without the app id, and no
// experiment is running.
#pragma once

#include "platform/storage/Journal.h"

namespace Tovane::AppLog {

inline constexpr char kName[] = "com.bytedance.applog.AppLog";

// Declared ahead because the two types refer to each other: Picker's constructor takes an
// InitConfig, and setPicker takes a Picker.
class InitConfig;

struct Picker {
  explicit Picker(const InitConfig&) { Journal::Record("com.bytedance.applog.picker.Picker", "new"); }
};

class InitConfig {
 public:
  InitConfig(std::string_view /*appId*/, std::string_view channel) { Note("new", {channel}); }

  InitConfig& setUriConfig(int region) { return Note(__func__, {region}); }
  InitConfig& setPicker(const Picker&) { return Note(__func__, {}); }
  InitConfig& setAbEnable(bool enabled) { return Note(__func__, {enabled}); }
  InitConfig& setEnablePlay(bool enabled) { return Note(__func__, {enabled}); }
  InitConfig& setAutoStart(bool enabled) { return Note(__func__, {enabled}); }

 private:
  // Setters pass their own __func__, since taken here it would read "Note" for all of them.
  // Returning the object lets calls be chained.
  InitConfig& Note(std::string_view method, Args args) {
    Journal::Record("com.bytedance.applog.InitConfig", method, std::move(args));
    return *this;
  }
};

// Records no settings, as each setter has already written its own line.
inline void init(const InitConfig&) { Journal::Record(kName, __func__); }
inline void setUserUniqueID(std::string_view id) { Journal::Record(kName, __func__, {id}); }

inline void onEventV3(std::string_view event) { Journal::Record(kName, __func__, {event}); }
inline void onEventV3(std::string_view event, const ValueMap& json) { Journal::Record(kName, __func__, {event, json}); }

// The fallback is both recorded and returned, so T must be a type that a journal argument can
// hold. The key has no effect on the result.
template <class T>
T getAbConfig(std::string_view key, T fallback) {
  Journal::Record(kName, __func__, {key, fallback});
  return fallback;
}

inline std::string getAbSdkVersion() {
  Journal::Record(kName, __func__);
  return "";
}

}  // namespace Tovane::AppLog
