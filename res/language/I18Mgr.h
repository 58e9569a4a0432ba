// Which language the game shows: the player's stored choice, else the device's.
#pragma once

#include <string>

#include "core/singleton/TSingleton.h"
#include "platform/device/Device.h"

namespace Tovane {

class I18Mgr : public TSingleton<I18Mgr> {
 public:
  static constexpr char LAN_KEY[] = "lan_key";

  void Init();
  void CheckLanguageEnvironment();

  // Stores a different choice and sends OnLanguageChange, on which the tables reload.
  void SwitchLanguage(SystemLanguage language);

  SystemLanguage language() const { return m_Language; }

  // Names the language's files: "de", "zh", "tw". Empty until a known language was chosen.
  const std::string& langugePrefix() const { return m_LanguagePrefix; }

  // Takes the prefix from a long form such as "zh_Hans".
  void SetLang(std::string_view lang);

  // The current language's long form. An unknown language becomes English.
  std::string GetLangShortString();

 private:
  SystemLanguage m_Language = SystemLanguage::Unknown;
  std::string m_LanguagePrefix;
};

}  // namespace Tovane
