/*
 * Finds bracketed placeholders in a text and swaps each for the answer of the process registered
 * under it. The map of processes is created by the first registration, so the other methods check
 * that it exists.
 */
#include "core/helpers/utility/RegexHelper.h"

#include "core/log/Log.h"
#include "platform/base/Strings.h"

namespace Tovane {

void RegexHelper::RegisterKeyProcess(const std::string& key, KeyProcess process) {
  if (!m_KeyProcess) m_KeyProcess.emplace();
  // try_emplace leaves an existing entry alone, so a second registration only logs a warning.
  if (!m_KeyProcess->try_emplace(key, std::move(process)).second) Log::w("Already Register Key Process:{0}", key);
}

void RegexHelper::UnRegisterKeyProcess(const std::string& key) {
  if (m_KeyProcess) m_KeyProcess->erase(key);
}

void RegexHelper::RemoveAllKeyProcess() {
  if (m_KeyProcess) m_KeyProcess->clear();
}

std::optional<std::string> RegexHelper::ProcessString(const std::optional<std::string>& rawValue) {
  if (!rawValue) return std::nullopt;
  m_Builder = *rawValue;
  // The search runs over the raw text while the replacements go into m_Builder, which keeps the
  // iterators valid as the result changes length.
  for (auto match = std::sregex_iterator(rawValue->begin(), rawValue->end(), m_Regex); match != std::sregex_iterator();
       ++match) {
    const std::string placeholder = match->str();
    m_Builder = Replace(m_Builder, placeholder, Key2Value(placeholder));
  }
  return m_Builder;
}

std::string RegexHelper::Key2Value(const std::string& key) {
  if (!m_KeyProcess) return key;
  const auto found = m_KeyProcess->find(key);
  // An unknown key answers itself, so replacing it changes nothing.
  return found == m_KeyProcess->end() ? key : found->second();
}

}  // namespace Tovane
