/*
 * Settles the language from the stored choice or the device and derives the file prefix and the
 * font language from it. A switch stores the choice first, because CheckLanguageEnvironment reads
 * it back, and sends the event last, when the prefix already fits.
 */
#include "res/language/I18Mgr.h"

#include "core/events/EventSystem.h"
#include "core/log/Log.h"
#include "platform/base/Strings.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/text/TextLayout.h"

namespace Tovane {
namespace {

// In the order of SystemLanguage. Files are named after these, so Finnish stays "fu".
constexpr std::string_view kLongForms[] = {"af", "ar", "eu", "be", "bg", "ca", "zh", "cs",      "da",     "nl", "en",
                                           "et", "fo", "fu", "fr", "de", "el", "he", "hu",      "is",     "id", "it",
                                           "ja", "ko", "lv", "lt", "nn", "pl", "pt", "ro",      "ru",     "sr", "sk",
                                           "sl", "es", "sv", "th", "tr", "uk", "vi", "zh_Hans", "tw_Hant"};
// The enum value is the index into the list. This catches a missing or surplus entry, but not two
// in the wrong order.
static_assert(std::size(kLongForms) == static_cast<size_t>(SystemLanguage::Unknown));

std::string FontLanguageOf(const std::string& prefix) {
  if (prefix == "zh") return "zh-CN";
  return prefix == "tw" ? "zh-TW" : prefix;
}

}  // namespace

void I18Mgr::Init() {
  CheckLanguageEnvironment();
  Log::i("Init[I18Mgr]");
}

void I18Mgr::CheckLanguageEnvironment() {
  const int stored = KeyValueStore::GetInt(LAN_KEY, -1);
  m_Language = stored < 0 ? Device::Language() : static_cast<SystemLanguage>(stored);
  // A stored number outside the enum leaves the prefix and the text language as they were.
  if (!IsEnumMember(m_Language)) return;
  SetLang(GetLangShortString());
  SetTextLanguage(FontLanguageOf(m_LanguagePrefix));
}

void I18Mgr::SwitchLanguage(SystemLanguage language) {
  if (language == m_Language) return;
  KeyValueStore::SetInt(LAN_KEY, static_cast<int>(language));
  CheckLanguageEnvironment();
  EventSystem::S().Send(EngineEventID::OnLanguageChange);
}

void I18Mgr::SetLang(std::string_view lang) {
  const size_t underscore = lang.find('_');
  // "zh_Hans" gives "zh". Without an underscore, find returns npos and substr keeps the whole
  // text, as for "de".
  m_LanguagePrefix = ToLower(underscore == 0 ? lang : lang.substr(0, underscore));
}

std::string I18Mgr::GetLangShortString() {
  if (!IsEnumMember(m_Language)) return "Unknown";
  // Unknown has no long form, so it must be replaced before the lookup.
  if (m_Language == SystemLanguage::Unknown) m_Language = SystemLanguage::English;
  return std::string(kLongForms[static_cast<size_t>(m_Language)]);
}

}  // namespace Tovane
