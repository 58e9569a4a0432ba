// A sprite renderer that loads its own sprite by name, at once or over the next frames.
#pragma once

#include "platform/render/SpriteRenderer.h"
#include "res/loading/ResLoader.h"

namespace Tovane {

class AsyncSpriteRenderer : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_SpriteRenderer, m_SpriteName, m_IsAsync); }
  void OnWake() override;
  void OnDestroy() override;

  // Lets go of the sprite before. Nothing without a renderer or a name.
  void Load(const std::string& spriteName);

 private:
  void OnLoaded(bool success, IRes& res);

  Ref<SpriteRenderer> m_SpriteRenderer;
  std::string m_SpriteName;
  bool m_IsAsync = false;
  Ref<ResLoader> m_Loader;
};

// Shows its sprite renderer's frames at a rate, forwards or backwards, and tells when a run that does not loop ends.
class SpriteRenderFrameAnim : public Behaviour {
 public:
  // True when a backward run has ended, false for a forward one.
  Callback<void(bool)> cbOnSinglePlayFinished;

  void Describe(Fields& fields) override { OPTIONAL_FIELDS(mSprites, mFrameRate, mAutoPlay, mLoop, mReverse); }
  void OnWake() override { _mImg = GetNode().Get<SpriteRenderer>(); }
  void OnFirstFrame() override;
  void OnFrame() override;

  // From the frame shown, in that direction.
  void Play(bool reverse);
  void ResetAndStop();

  bool IsPlaying() const { return _mStartPlay; }
  int FrameIndex() const { return _mFrameIndex; }

  std::vector<SpritePtr> mSprites;
  float mFrameRate = 30;
  bool mAutoPlay = true;
  bool mLoop = false;
  bool mReverse = false;

 private:
  void Show(int frame);

  bool _mStartPlay = false;
  int _mFrameIndex = 0;
  float _mTimer = 0;
  Ref<SpriteRenderer> _mImg;
};

}  // namespace Tovane
