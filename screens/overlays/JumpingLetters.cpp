/*
 * Builds one node per letter and makes them jump in turn, with a repeating timer that starts the
 * next wave when the last letter has landed. Start ends an earlier run before it spells the text,
 * and the letters are rebuilt only if the word has changed.
 */
#include "screens/overlays/JumpingLetters.h"

#include "core/numbers/RandomHelper.h"
#include "core/time/Timer.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Text.h"
#include "res/language/TDLanguageTable.h"

namespace Brindlecote::Game {
namespace {

constexpr float kJumpSeconds = 0.4f, kSecondsBetweenLetters = 0.1f;
constexpr float kLowestJump = 0.3f, kHighestJump = 0.5f;  // World units.
constexpr float kSpaceWidth = 16;

// UTF-8's first bytes from the Hebrew block to the Thai one: scripts that run leftwards, join or stack their letters.
bool StartsInseparableLetter(unsigned char byte) { return byte >= 0xd6 && byte <= 0xe0; }
bool ContinuesLetter(unsigned char byte) { return (byte & 0xc0) == 0x80; }

// A word that cannot be taken apart jumps as one.
std::vector<std::string> LettersOf(const std::string& word) {
  if (std::ranges::any_of(word, StartsInseparableLetter)) return {word};
  std::vector<std::string> letters;
  for (const char byte : word) {
    // A new letter begins at each byte that does not continue the one before, so the two bytes of
    // an accented é stay together.
    if (letters.empty() || !ContinuesLetter(byte)) letters.emplace_back();
    letters.back() += byte;
  }
  return letters;
}

}  // namespace

void JumpingLetters::Start() {
  Stop();
  Spell(TDLanguageTable::Get(m_Key));
  DOTextJump();
  // The last letter sets off after all the others: seven letters take 6 * 0.1 + 0.4 = 1 second.
  const float waveSeconds = (std::ssize(m_LoadingTexts) - 1) * kSecondsBetweenLetters + kJumpSeconds;
  m_TimerId = Timer::S().Post2Scale({this, &JumpingLetters::DOTextJump}, waveSeconds, Timer::kForever);
}

void JumpingLetters::Stop() {
  for (const Ref<Node>& letter : m_LoadingTexts) Tweens::Complete(*letter);
  if (Timer* timer = Timer::Existing()) timer->Cancel(std::exchange(m_TimerId, -1));
}

void JumpingLetters::Spell(const std::string& word) {
  if (std::exchange(m_Word, word) == word) return;
  GetNode().DestroyChildren();
  m_LoadingTexts.clear();
  for (const std::string& letter : LettersOf(word)) {
    Node& node = m_LetterPrefab->Instantiate(&GetNode());
    Text& text = node.Require<Text>();
    text.SetText(letter);
    // A space may measure next to nothing, so each letter gets a minimum width.
    node.SetSize({std::max(text.PreferredSize().x, kSpaceWidth), node.Size().y});
    m_LoadingTexts.push_back(&node);
  }
  LayoutRule::ApplyAll();  // A jump ends where it starts.
}

void JumpingLetters::DOTextJump() {
  float delay = 0;
  for (const Ref<Node>& letter : m_LoadingTexts) {
    // The jump ends at the position read below, so a letter still in the air must land first, or
    // it would come to rest too high.
    Tweens::Complete(*letter);
    const float height = RandomHelper::Range(kLowestJump, kHighestJump);
    Tweens::Jump(*letter, letter->Position(), height, 1, kJumpSeconds).SetDelay(delay);
    delay += kSecondsBetweenLetters;
  }
}

}  // namespace Brindlecote::Game
