// Frame-by-frame pictures: sprites loaded by name and shown in turn on a game-time timer, and an image's frames at a
// frame rate, forwards or backwards, once or looping. Without frames neither plays.
#pragma once

#include "platform/render/SpriteRenderer.h"
#include "platform/widgets/Image.h"
#include "res/loading/ResLoader.h"

namespace Tovane {

class SpriteAnim : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_TargetImage, m_SpritesNames, m_Duration); }
  void OnWake() override { Restart(); }
  void OnDestroy() override;

  const std::vector<std::string>& spriteNames() const { return m_SpritesNames; }
  void SetSpriteNames(std::vector<std::string> names);

  int CurrentIndex() const { return m_CurrentIndex; }

 private:
  void Restart();
  void Stop();
  void ShowNext();

  Ref<SpriteRenderer> m_TargetImage;
  std::vector<std::string> m_SpritesNames;
  float m_Duration = 1;  // A frame.
  std::vector<SpritePtr> m_SpritesArray;
  int m_TimerID = 0;
  int m_CurrentIndex = 0;
  Ref<ResLoader> m_ResLoader;
};

class UGUISpriteAnimation : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(ImageSource, FPS, SpriteFrames, Foward, AutoPlay, Loop); }
  void OnWake() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  int FrameCount() const { return static_cast<int>(SpriteFrames.size()); }
  int CurrentFrame() const { return mCurFrame; }
  bool IsPlaying() const { return m_IsPlaying; }

  void Play();
  void PlayReverse();
  void Pause() { m_IsPlaying = false; }
  void Resume();
  void Stop();
  void Rewind();

  Ref<Image> ImageSource;
  float FPS = 10;
  std::vector<SpritePtr> SpriteFrames;
  bool Foward = true;
  bool AutoPlay = false;
  bool Loop = false;

 private:
  void ShowFrame(int frame);

  int mCurFrame = 0;
  float mDelta = 0;
  bool m_IsPlaying = false;
};

}  // namespace Tovane
