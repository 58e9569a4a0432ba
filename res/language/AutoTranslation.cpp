/*
 * Writes the language table's text for a key into the Text widget of the same node, after the
 * chosen change of letter case. Setting a key translates at once, and ReTranslationAll does so for
 * the current scene.
 */
#include "res/language/AutoTranslation.h"

#include "platform/scene/Scene.h"
#include "platform/text/LetterCase.h"
#include "platform/widgets/Text.h"
#include "res/language/TDLanguageTable.h"

namespace Tovane {
namespace {

std::string PostProcess(const std::string& text, TransTxtPostType type) {
  using enum TransTxtPostType;
  switch (type) {
    case ToUpper: return LetterCase::Upper(text);
    case ToLower: return LetterCase::Lower(text);
    case Capital1st: return LetterCase::Capitalized(text);
    // For an empty text, text[0] is the null character, which fails the range test, so the text
    // comes back unchanged.
    case Capital1stAny: return text[0] >= 'a' && text[0] <= 'z' ? LetterCase::Capitalized(text) : text;
    default: return text;
  }
}

}  // namespace

void AutoTranslation::Translate() {
  Text* widget = GetNode().Get<Text>();
  if (!widget) return Log::e("Not Find Text Componment On:{0}", GetNode().Name());
  const std::string text = m_Value.empty() ? TDLanguageTable::Get(m_Key) : TDLanguageTable::GetFormat(m_Key, m_Value);
  widget->SetText(PostProcess(text, m_Type));
}

void AutoTranslation::SetKey(std::string key) {
  m_Key = std::move(key);
  Translate();
}

void AutoTranslation::SetKeyValue(std::string key, Args value) {
  // Stored before SetKey, which translates at once and already needs the new arguments.
  m_Value = std::move(value);
  SetKey(std::move(key));
}

void AutoTranslation::ReTranslationAll() {
  for (AutoTranslation* each : Scene::Current().Root().GetAllInChildren<AutoTranslation>(true)) each->Translate();
}

}  // namespace Tovane
