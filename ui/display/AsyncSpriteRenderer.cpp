/*
 * Puts sprites on a sprite renderer, either one loaded by name or a list of them played in turn.
 * The loading behaviour keeps one loader for its lifetime, and the loader's answer sets the sprite
 * in OnLoaded. In the animation, Play only sets direction and state; OnFrame gathers game time and
 * moves the index through Show, which also restarts the timer.
 */
#include "ui/display/AsyncSpriteRenderer.h"

#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Tovane {

void AsyncSpriteRenderer::OnWake() {
  if (!m_SpriteRenderer) m_SpriteRenderer = GetNode().Get<SpriteRenderer>();
  if (m_SpriteRenderer) Load(m_SpriteName);
}

void AsyncSpriteRenderer::OnDestroy() {
  if (m_Loader) std::exchange(m_Loader, nullptr)->Recycle2Cache();
}

void AsyncSpriteRenderer::Load(const std::string& spriteName) {
  if (!m_SpriteRenderer || spriteName.empty()) return;
  if (m_Loader) {
    m_Loader->ReleaseAllRes();
  } else {
    m_Loader = ResLoader::Allocate("AsyncSpriteRenderer");
  }
  // OnWake passes m_SpriteName itself, so this can be a self-assignment, which a string allows.
  m_SpriteName = spriteName;
  m_Loader->Add2Load(spriteName, {this, &AsyncSpriteRenderer::OnLoaded});
  if (m_IsAsync) {
    m_Loader->LoadAsync();
  } else {
    m_Loader->LoadSync();
  }
}

void AsyncSpriteRenderer::OnLoaded(bool success, IRes& res) {
  if (success && m_SpriteRenderer) m_SpriteRenderer->SetSprite(AssetCast<Sprite>(res.asset()));
}

void SpriteRenderFrameAnim::OnFirstFrame() {
  if (mAutoPlay) Play(mReverse);
}

// A run that does not loop stops on its last frame, so that a replay starts from a frame that exists.
void SpriteRenderFrameAnim::OnFrame() {
  const int count = static_cast<int>(mSprites.size());
  if (!_mStartPlay || count == 0) return;
  // At a rate of 10 a frame lasts 0.1 seconds. With steps of 0.04 the timer reads 0.04, 0.08 and
  // 0.12, and the fourth call moves on; Show then drops the surplus.
  if (_mTimer <= 1 / mFrameRate) {
    _mTimer += Clock::GameDelta();
    return Scene::Current().WantFrameAfter(1 / mFrameRate - _mTimer, false);
  }
  const int next = _mFrameIndex + (mReverse ? -1 : 1);
  if (mLoop) {
    // The remainder of a negative number is negative in C++, hence the second one: with 4 frames,
    // going back from 0 gives -1, then 3.
    Show((next % count + count) % count);
  } else if (next < 0 || next >= count) {
    _mTimer = 0;
    _mStartPlay = false;
    // Called last, with the run already stopped, so that the callback can start a new one.
    cbOnSinglePlayFinished(next < 0);
  } else {
    Show(next);
  }
}

void SpriteRenderFrameAnim::Play(bool reverse) {
  mReverse = reverse;
  // The public list may have shrunk since the last run; an empty one gives index 0.
  _mFrameIndex = std::clamp(_mFrameIndex, 0, std::max(static_cast<int>(mSprites.size()) - 1, 0));
  _mStartPlay = !mSprites.empty();
}

void SpriteRenderFrameAnim::ResetAndStop() {
  _mStartPlay = false;
  Show(0);
}

void SpriteRenderFrameAnim::Show(int frame) {
  _mFrameIndex = frame;
  _mTimer = 0;
  // An index past the end, such as 0 in an empty list, leaves the sprite as it was.
  if (_mImg && frame < static_cast<int>(mSprites.size())) _mImg->SetSprite(mSprites[frame]);
}

}  // namespace Tovane
