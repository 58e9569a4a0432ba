/*
 * Answers the game's questions about the machine, from the settings where they have a say, else
 * from the environment and the system. Id looks in the settings, then the key-value store, then a
 * file, and draws a random id when none of them has one; what it finds outside the settings is
 * written back to the places that lack it. The id last kept and the reachability switch are state
 * shared by the whole process.
 */
#include "platform/device/Device.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "platform/base/Format.h"
#include "platform/base/Global.h"
#include "platform/base/PlatformLog.h"
#include "platform/base/Strings.h"
#include "platform/data/Crypto.h"
#include "platform/data/Settings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/KeyValueStore.h"

namespace Tovane::Device {
namespace {

constexpr std::string_view kIdKey = "platform.device_id";
constexpr size_t kIdBytes = 16;

constexpr size_t kLongestId = 64;

// Drawn ids are hexadecimal; older forms are taken as long as they are plain.
bool IsSoundId(std::string_view id) {
  constexpr std::string_view kAllowed = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_-";
  return !id.empty() && id.size() <= kLongestId && id.find_first_not_of(kAllowed) == id.npos;
}

// The id that this run last found in the file or wrote there; empty until then.
struct KeptIdFile {
  std::string id;
};

std::string IdFile() { return Folders::Persistent() + "/device-id"; }

std::string ReadIdFile() {
  try {
    // Trim takes off the newline that KeepIdFile appends, which IsSoundId would refuse.
    return std::string(Trim(Files::Read(IdFile(), 2 * kLongestId).value_or("")));
  } catch (const FileError& error) {
    PlatformLog::Warning(error.what());
    return "";
  }
}

// Written once a run, or when it differs.
void KeepIdFile(const std::string& id) {
  std::string& kept = Global<KeptIdFile>().id;
  if (kept == id) return;
  try {
    if (ReadIdFile() != id) Files::Replace(IdFile(), id + "\n");
    // Reached only when the file holds the id, so a failed write is tried again at the next call.
    kept = id;
  } catch (const FileError& error) {
    PlatformLog::Warning(error.what());
  }
}

// In the order of SystemLanguage.
constexpr std::string_view kLanguageCodes[] = {"af", "ar",       "eu", "be", "bg", "ca", "zh",       "cs", "da", "nl",
                                               "en", "et",       "fo", "fi", "fr", "de", "el",       "he", "hu", "is",
                                               "id", "it",       "ja", "ko", "lv", "lt", "no nb nn", "pl", "pt", "ro",
                                               "ru", "sr hr bs", "sk", "sl", "es", "sv", "th",       "tr", "uk", "vi"};
// An entry's position is cast straight to SystemLanguage, so this catches a missing or extra
// entry, though not two that are swapped. The two Chinese variants and Unknown have no entry.
static_assert(std::size(kLanguageCodes) == static_cast<size_t>(SystemLanguage::ChineseSimplified));

struct Network {
  Reachability reachability = Reachability::ViaLocalAreaNetwork;
};

utsname System() {
  // Zeroed, so that the strings are empty should uname fail.
  utsname system{};
  uname(&system);
  return system;
}

// The first variable that is set and not empty wins, so LC_ALL=de_DE outranks LANG=en_US. The view
// points into the environment and holds only until that variable is changed.
std::string_view Locale() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return locale;
  }
  return "";
}

bool WritesTraditionalChinese(std::string_view locale) {
  return std::ranges::any_of(std::array{"TW", "HK", "MO", "Hant"},
                             [&](const char* mark) { return locale.find(mark) != locale.npos; });
}

}  // namespace

// The id names the player's published levels, so it is also kept in a file of its own: whichever of the two survives
// a damaged disk restores the other.
std::string Id() {
  // A configured id is returned as it stands, and neither the store nor the file is touched.
  if (std::string id = Settings::Read<DeviceSettings>("device").id; !id.empty()) return id;
  std::string id = KeyValueStore::GetString(kIdKey);
  if (!IsSoundId(id)) {
    id = ReadIdFile();
    if (!IsSoundId(id)) id = ToLower(Crypto::ToHex(Crypto::RandomBytes(kIdBytes)));
    KeyValueStore::SetString(kIdKey, id);
  }
  // Runs for an id from the store too, which is how a lost file comes back.
  KeepIdFile(id);
  return id;
}

std::string Name() { return System().nodename; }

std::string OperatingSystem() {
  const utsname system = System();
  return Format("{0} {1} {2}", system.sysname, system.release, system.machine);
}

SystemLanguage Language() {
  return Settings::Read<DeviceSettings>("device").language.value_or(LanguageOfLocale(Locale()));
}

// Only the part before the first separator is looked up: "pt_BR.UTF-8" gives "pt", entry 28, which
// is Portuguese. "C" matches nothing and ends as Unknown.
SystemLanguage LanguageOfLocale(std::string_view locale) {
  const std::string_view code = locale.substr(0, locale.find_first_of("_-.@"));
  // Decided ahead of the table, whose "zh" entry would give plain Chinese: "zh_TW" is traditional,
  // "zh_CN" simplified.
  if (code == "zh") {
    return WritesTraditionalChinese(locale) ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  for (int number = 0; number < std::ssize(kLanguageCodes); ++number) {
    // An entry may list several codes, compared whole: "nb" is found in "no nb nn".
    if (std::ranges::count(Split(kLanguageCodes[number], ' '), code) > 0) return SystemLanguage{number};
  }
  return SystemLanguage::Unknown;
}

std::string LocalIPv4() {
  char text[INET_ADDRSTRLEN] = "127.0.0.1";
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return text;
  for (const ifaddrs* each = interfaces; each; each = each->ifa_next) {
    // An interface may come without an address, so the null check has to stand before the family
    // is read.
    if (!each->ifa_addr || each->ifa_addr->sa_family != AF_INET || (each->ifa_flags & IFF_LOOPBACK)) continue;
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(each->ifa_addr)->sin_addr, text, sizeof text);
    break;
  }
  freeifaddrs(interfaces);
  return text;
}

Reachability GetReachability() { return Global<Network>().reachability; }
void SetReachability(Reachability reachability) { Global<Network>().reachability = reachability; }

}  // namespace Tovane::Device
