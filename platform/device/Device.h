// What the game may know about the machine that it runs on. Nothing here waits for the network.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/data/Fields.h"

namespace Tovane {

// The numbers are stored in the player's preferences.
NAMED_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
           English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian,
           Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian,
           SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
           ChineseTraditional, Unknown);

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

// The settings file's "device".
struct DeviceSettings {
  std::string id;
  std::optional<SystemLanguage> language;

  void Describe(Fields& fields) { FIELDS(id, language); }
};

namespace Device {

inline constexpr char kApplicationId[] = "com.brindlecote.game";
inline constexpr char kApplicationVersion[] = "1.0.0";
inline constexpr char kProductName[] = "Brindlecote";

// The setting; else 32 hexadecimal digits, drawn once for each persistent folder, that say nothing about the machine.
std::string Id();

std::string Name();
std::string OperatingSystem();

// The setting; else the language of the locale.
SystemLanguage Language();

// "pt_BR.UTF-8" is Portuguese.
SystemLanguage LanguageOfLocale(std::string_view locale);

// Of the first network interface that has one; else the loopback address.
std::string LocalIPv4();

// Reachable until it is switched off, because the game's services are local. While it is off, web requests fail.
Reachability GetReachability();
void SetReachability(Reachability reachability);
inline bool IsReachable() { return GetReachability() != Reachability::NotReachable; }

}  // namespace Device
}  // namespace Tovane
