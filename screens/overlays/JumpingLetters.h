// Spells a text of the language table in a row of letters that jump one after another, wave upon wave.
#pragma once

#include "platform/scene/Template.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

class JumpingLetters : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Key, m_LetterPrefab); }

  // Starting again begins a new wave, in the current language.
  void Start();
  void Stop();

 private:
  void Spell(const std::string& word);
  void DOTextJump();

  std::string m_Key;
  TemplatePtr m_LetterPrefab;

  std::string m_Word;
  std::vector<Ref<Node>> m_LoadingTexts;
  int m_TimerId = -1;
};

}  // namespace Brindlecote::Game
