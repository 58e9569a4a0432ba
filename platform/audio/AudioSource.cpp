/*
 * Keeps a source's clip and controls and passes them to the shared mixer, which knows the source's
 * voices by its address.
 */
#include "platform/audio/AudioSource.h"

namespace Tovane {

void AudioSource::Describe(Fields& fields) {
  FIELDS(m_Clip);
  fields.Add("loop", m_Controls.loop);
  fields.Add("volume", m_Controls.volume);
  fields.Add("pitch", m_Controls.pitch);
}

void AudioSource::SetClip(AudioClipPtr clip) {
  if (clip != m_Clip) Mixer::S().Stop(this, false);
  m_Clip = std::move(clip);
}

void AudioSource::Play() {
  Mixer::S().Stop(this, false);
  Start(m_Clip, false);
}

void AudioSource::Start(AudioClipPtr clip, bool oneShot) {
  if (!clip || !IsActiveAndEnabled()) return;
  // Pausing covers all voices of the source, so a one-shot also resumes a paused clip.
  UnPause();
  Mixer::S().Start({this, std::move(clip), PlayableControls(), oneShot});
}

// The mixer plays forwards only.
Mixer::Controls AudioSource::PlayableControls() const {
  constexpr float kHighestPitch = 3;
  Mixer::Controls controls = m_Controls;
  // -1 becomes 0, which holds the position still, and 5 becomes 3. Pitch() still returns the value
  // that was set.
  controls.pitch = controls.pitch > 0 ? std::min(controls.pitch, kHighestPitch) : 0;
  return controls;
}

}  // namespace Tovane
