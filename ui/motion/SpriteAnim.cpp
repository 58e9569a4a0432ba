/*
 * Plays picture sequences in two ways. SpriteAnim loads its sprites by name through a loader of
 * its own and lets a repeating timer call ShowNext; each restart first drops the old loader and
 * timer. UGUISpriteAnimation adds up game time in OnFrame and steps either way through sprites it
 * already holds. Both keep their index when started again; in the second, Stop and Rewind go back
 * to frame 0.
 */
#include "ui/motion/SpriteAnim.h"

#include "core/singleton/TTetherSingleton.h"
#include "core/time/Timer.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Tovane {

void SpriteAnim::SetSpriteNames(std::vector<std::string> names) {
  m_SpritesNames = std::move(names);
  Restart();
}

void SpriteAnim::OnDestroy() {
  if (!TetherSingleton::isApplicationQuit()) Stop();
}

void SpriteAnim::Stop() {
  // The field is cleared as the loader is recycled, so a second Stop does not recycle it again.
  if (m_ResLoader) std::exchange(m_ResLoader, nullptr)->Recycle2Cache();
  if (Timer* timer = Timer::Existing(); timer && m_TimerID) timer->Cancel(m_TimerID);
  m_TimerID = 0;
}

void SpriteAnim::Restart() {
  Stop();
  if (!m_TargetImage) m_TargetImage = GetNode().Get<SpriteRenderer>();
  if (!m_TargetImage) return;
  m_ResLoader = ResLoader::Allocate("SpriteAnim");
  m_SpritesArray.clear();
  for (const std::string& name : m_SpritesNames) m_SpritesArray.push_back(m_ResLoader->LoadSync<Sprite>(name));
  if (m_SpritesArray.empty()) return;
  ShowNext();
  m_TimerID = Timer::S().Post2Scale({this, [this] { ShowNext(); }}, m_Duration, Timer::kForever);
}

void SpriteAnim::ShowNext() {
  if (m_SpritesArray.empty() || !m_TargetImage) return;
  // The index outlives a change of names, and the remainder brings it back into range: from 4, a
  // new list of three goes on at (4 + 1) % 3 = 2.
  m_CurrentIndex = (m_CurrentIndex + 1) % static_cast<int>(m_SpritesArray.size());
  m_TargetImage->SetSprite(m_SpritesArray[m_CurrentIndex]);
}

void UGUISpriteAnimation::OnWake() {
  if (!ImageSource) ImageSource = GetNode().Get<Image>();
}

void UGUISpriteAnimation::OnFirstFrame() {
  if (AutoPlay) Play();
}

// While it plays, the frame at which the next picture is due is asked for.
void UGUISpriteAnimation::OnFrame() {
  if (!m_IsPlaying || FrameCount() == 0 || FPS <= 0) return;
  mDelta += Clock::GameDelta();
  if (mDelta > 1 / FPS) {
    // Time past the due moment is dropped: at 10 FPS a frame of 0.25 s moves on by one picture,
    // not two.
    mDelta = 0;
    int next = mCurFrame + (Foward ? 1 : -1);
    if (next >= FrameCount() || next < 0) {
      // Without Loop the picture at the end stays, and mCurFrame with it.
      if (!Loop) {
        m_IsPlaying = false;
        return;
      }
      next = next < 0 ? FrameCount() - 1 : 0;
    }
    ShowFrame(next);
  }
  Scene::Current().WantFrameAfter(1 / FPS - mDelta, false);
}

void UGUISpriteAnimation::Play() {
  m_IsPlaying = true;
  Foward = true;
}

void UGUISpriteAnimation::PlayReverse() {
  m_IsPlaying = true;
  Foward = false;
}

void UGUISpriteAnimation::Resume() {
  if (FrameCount() > 0) m_IsPlaying = true;
}

void UGUISpriteAnimation::Stop() {
  ShowFrame(0);
  m_IsPlaying = false;
}

void UGUISpriteAnimation::Rewind() {
  ShowFrame(0);
  Play();
}

void UGUISpriteAnimation::ShowFrame(int frame) {
  if (frame < 0 || frame >= FrameCount()) return;
  mCurFrame = frame;
  if (!ImageSource) return;
  ImageSource->SetSprite(SpriteFrames[frame]);
  ImageSource->SetNativeSize();
}

}  // namespace Tovane
