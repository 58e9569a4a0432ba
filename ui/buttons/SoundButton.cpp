/*
 * Plays a sound on click, either from a button subclass or from a component that listens to a
 * plain button. The switch and the default sound name are global and shared by all sound buttons.
 * Both routes end in the same helper, but only the subclass consults the switch.
 */
#include "ui/buttons/SoundButton.h"

#include "platform/base/Global.h"
#include "res/audio/AudioMgr.h"

namespace Tovane {
namespace {

struct ClickSounds {
  bool enabled = true;
  std::string defaultName;
};

void PlayOwnOrDefault(const std::string& own) {
  // A button's own name wins even when it may use the default; if both are empty, nothing plays.
  const std::string& name = own.empty() ? SoundButton::defaultClickSound() : own;
  if (!name.empty()) AudioMgr::S().PlaySound(name);
}

}  // namespace

bool SoundButton::enableSoundButton() { return Global<ClickSounds>().enabled; }

void SoundButton::SetEnableSoundButton(bool enabled) { Global<ClickSounds>().enabled = enabled; }

const std::string& SoundButton::defaultClickSound() { return Global<ClickSounds>().defaultName; }

void SoundButton::SetDefaultClickSound(std::string name) { Global<ClickSounds>().defaultName = std::move(name); }

void SoundButton::Describe(Fields& fields) {
  Button::Describe(fields);
  FIELDS(m_IsSoundEnable, m_ClickSound, m_UseDefaultSound);
}

void SoundButton::OnPointerClick(const PointerEvent& event) {
  // Checked before the sound, which would otherwise play for a disabled button.
  if (!TakesTaps()) return;
  Button::OnPointerClick(event);
  if (m_IsSoundEnable && enableSoundButton() && (m_UseDefaultSound || !m_ClickSound.empty())) {
    PlayOwnOrDefault(m_ClickSound);
  }
}

void ButtonSoundCompo::OnEnable() {
  if (Button* button = GetNode().Get<Button>()) button->onClick.Add({this, &ButtonSoundCompo::Play});
}

void ButtonSoundCompo::OnDisable() {
  if (Button* button = GetNode().Get<Button>()) button->onClick.Remove({this, &ButtonSoundCompo::Play});
}

void ButtonSoundCompo::Play() { PlayOwnOrDefault(soundName); }

}  // namespace Tovane
