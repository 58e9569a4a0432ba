// Fills "<name>" placeholders in a text with what a registered process answers, for texts whose parts are only known
// when they are shown.
//
//   helper.RegisterKeyProcess("<coins>", {this, &ShopPanel::CoinText});
//   helper.ProcessString("You have <coins> coins");
#pragma once

#include <map>
#include <optional>
#include <regex>
#include <string>

#include "platform/base/Callback.h"

namespace Tovane {

class RegexHelper {
 public:
  using KeyProcess = Callback<std::string()>;

  // Keys are registered with their angle brackets. A key keeps its first process.
  void RegisterKeyProcess(const std::string& key, KeyProcess process);
  void UnRegisterKeyProcess(const std::string& key);
  void RemoveAllKeyProcess();

  // Every placeholder that has a process is replaced wherever it occurs; the others stay as they are.
  std::optional<std::string> ProcessString(const std::optional<std::string>& rawValue);
  std::string Key2Value(const std::string& key);

 private:
  std::regex m_Regex{"<([^<]*)>"};
  std::string m_Builder;
  std::optional<std::map<std::string, KeyProcess>> m_KeyProcess;
};

}  // namespace Tovane
