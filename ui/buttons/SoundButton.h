// Click sounds.
#pragma once

#include "platform/widgets/Button.h"

namespace Tovane {

class SoundButton : public Button {
 public:
  // One switch for all sound buttons, and the sound of those that name none.
  static bool enableSoundButton();
  static void SetEnableSoundButton(bool enabled);
  static const std::string& defaultClickSound();
  static void SetDefaultClickSound(std::string name);

  void Describe(Fields& fields) override;

  bool isSoundEnable() const { return m_IsSoundEnable; }
  void SetIsSoundEnable(bool enabled) { m_IsSoundEnable = enabled; }

  void OnPointerClick(const PointerEvent& event) override;

 private:
  bool m_IsSoundEnable = true;
  std::string m_ClickSound;
  bool m_UseDefaultSound = true;
};

// Gives the plain button on its node a sound, whatever SoundButton's switch says.
class ButtonSoundCompo : public Behaviour {
 public:
  std::string soundName;

  void Describe(Fields& fields) override { FIELDS(soundName); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Play();
};

}  // namespace Tovane
