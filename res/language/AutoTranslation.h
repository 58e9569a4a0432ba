// Shows a key's text in the text widget of its node, and again after each change of language:
//
//   Title
//     +Text size=40
//     +AutoTranslation key=Setting_Title
#pragma once

#include "platform/scene/Node.h"

namespace Tovane {

NAMED_ENUM(TransTxtPostType, None, ToUpper, ToLower, Capital1st, Capital1stAny);

class AutoTranslation : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Key, m_Type, m_Value); }
  void OnWake() override { Translate(); }

  virtual void Translate();

  const std::string& sKey() const { return m_Key; }
  void SetKey(std::string key);
  void SetKeyValue(std::string key, Args value);

  // Hidden ones too.
  static void ReTranslationAll();

 private:
  std::string m_Key;
  TransTxtPostType m_Type = TransTxtPostType::None;
  Args m_Value;
};

}  // namespace Tovane
