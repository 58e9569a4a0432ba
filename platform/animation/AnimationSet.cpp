/*
 * Parses the text of an animation file and answers lookups by name and by time. The constructor
 * hands ReadLine one line after another: an unindented line opens an animation, and an indented
 * one adds keys to the animation opened last. The helpers throw DataError without a position, and
 * the constructor adds file and line. The lookups on Timeline rely on what ReadKeys enforces,
 * which is at least one key and times that never fall.
 */
#include "platform/animation/AnimationSet.h"

#include <span>

#include "platform/assets/AssetStore.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace Tovane {
namespace {

using Words = std::span<const std::string_view>;

float ReadNumber(std::string_view word) {
  const std::optional<float> number = ParseNumber<float>(word);
  if (!number || !std::isfinite(*number)) throw DataError(Format("expected a number, found \"{0}\"", word));
  return *number;
}

template <class E>
E ReadName(std::string_view word, std::string_view what) {
  const std::optional<E> member = ParseEnum<E>(word);
  if (!member) throw DataError(Format("no {0} \"{1}\"", what, word));
  return *member;
}

void ReadKeyValue(Keyframe& key, BoneProperty property, std::string_view text) {
  if (property == BoneProperty::sprite) {
    key.sprite = Resources().Require(text);
  } else if (property == BoneProperty::active) {
    if (text != "true" && text != "false") throw DataError("expected true or false");
    key.value.x = text == "true";
  } else {
    // Without a comma, find gives npos: the first substr takes the whole text, and npos + 1 wraps
    // to 0, so the second does too. Thus "2" becomes {2, 2} and "1,3" becomes {1, 3}.
    const size_t comma = text.find(',');
    key.value = {ReadNumber(text.substr(0, comma)), ReadNumber(text.substr(comma + 1))};
  }
}

// Keys are TIME=VALUE. The name of an ease holds for the keys after it.
void ReadKeys(Timeline& timeline, Words words) {
  // On a continuation line the ease of the last key still holds.
  Ease ease = timeline.keys.empty() ? Ease::Linear : timeline.keys.back().ease;
  for (const std::string_view word : words) {
    const size_t equals = word.find('=');
    if (equals == word.npos) {
      ease = ReadName<Ease>(word, "ease");
      continue;
    }
    Keyframe key{ReadNumber(word.substr(0, equals)), ease};
    // Equal times are allowed and make a jump: with 0=1 1=2 1=5 the value nears 2, then is 5 at
    // time 1. The first key may not lie before 0.
    if (key.time < (timeline.keys.empty() ? 0 : timeline.keys.back().time)) throw DataError("keys are out of order");
    ReadKeyValue(key, timeline.property, word.substr(equals + 1));
    timeline.keys.push_back(std::move(key));
  }
  if (timeline.keys.empty()) throw DataError("expected keys");
}

}  // namespace

// The search skips the first key, so there is always one to step back to, and a time before the
// first key yields that key. Needs at least one key.
const Keyframe& Timeline::KeyAt(float time) const {
  return *std::prev(std::ranges::upper_bound(keys.begin() + 1, keys.end(), time, {}, &Keyframe::time));
}

Vec2 Timeline::ValueAt(float time) const {
  const Keyframe& from = KeyAt(time);
  // Past this check the time lies strictly between two keys, so the division below cannot be by
  // zero.
  if (&from == &keys.back() || time <= from.time) return from.value;
  const Keyframe& to = *std::next(&from);
  return Lerp(from.value, to.value, Easing{to.ease}((time - from.time) / (to.time - from.time)));
}

AnimationSet::AnimationSet(std::string_view text, const std::string& file) {
  int number = 0;
  try {
    for (const std::string_view line : Split(text, '\n')) {
      ++number;
      ReadLine(line.substr(0, line.find("//")));
    }
  } catch (const DataError& error) {
    throw DataError(Format("{0}:{1}: {2}", file, number, error.what()));
  }
}

void AnimationSet::ReadLine(std::string_view line) {
  std::vector<std::string_view> words = Split(Trim(line), ' ');
  std::erase(words, "");
  if (words.empty()) return;

  if (!line.starts_with(' ')) {
    if (words.size() > 2) throw DataError("expected a name and at most a length");
    if (Find(words[0])) throw DataError(Format("\"{0}\" is there twice", words[0]));
    // The length given is a minimum, which later keys can raise: "idle 2" stays 2 with a last key
    // at 1.5, and becomes 3 with one at 3.
    m_Animations.push_back({std::string(words[0]), words.size() == 2 ? ReadNumber(words[1]) : 0});
    return;
  }

  if (m_Animations.empty()) throw DataError("expected the name of an animation");
  Animation& animation = m_Animations.back();
  // A line that begins with a key or an ease goes on with the timeline above it, so a bone named
  // like an ease cannot open a second timeline.
  const bool continues = !animation.timelines.empty() && (words[0].find('=') != line.npos || ParseEnum<Ease>(words[0]));
  if (!continues) {
    if (words.size() < 2) throw DataError("expected a bone and a property");
    animation.timelines.push_back({std::string(words[0]), ReadName<BoneProperty>(words[1], "property")});
  }
  ReadKeys(animation.timelines.back(), Words(words).subspan(continues ? 0 : 2));
  animation.length = std::max(animation.length, animation.timelines.back().keys.back().time);
}

// The pointer leads into the vector, which does not grow after construction, so it holds as long
// as the set does.
const Animation* AnimationSet::Find(std::string_view name) const {
  const auto found = std::ranges::find(m_Animations, name, &Animation::name);
  return found == m_Animations.end() ? nullptr : &*found;
}

}  // namespace Tovane
