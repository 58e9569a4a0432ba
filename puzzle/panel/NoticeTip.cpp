/*
 * Shows a bubble that shakes while it is open and closes by its button or after four seconds. The
 * shake loop doubles as the open state: OnFrame counts time only while it runs.
 */
#include "puzzle/panel/NoticeTip.h"

#include "core/helpers/Transforms.h"
#include "platform/time/Clock.h"

namespace Brindlecote::Game {
namespace {

constexpr float kMaxSeconds = 4;
constexpr float kOffScreenX = -1800;

}  // namespace

void NoticeTip::OnWake() { m_BtnClose->onClick.Add({this, &NoticeTip::CloseThis}); }

void NoticeTip::OnFrame() {
  if (m_Shake.IsRunning() && (m_Timer += Clock::GameDelta()) > kMaxSeconds) CloseThis();
}

void NoticeTip::ShowText(std::string text) {
  m_TxtInfo->SetText(std::move(text));
  GetNode().SetActive(true);
  Anim(true);
}

void NoticeTip::CloseThis() {
  Anim(false);
  CustomExtensions::SetLocalX(GetNode(), kOffScreenX);
  GetNode().SetActive(false);  // A window can be wider than any place off the screen.
  m_Timer = 0;
}

void NoticeTip::Anim(bool on) {
  if (!on) return ShakeLoop::Stop(GetNode());
  // A second ShowText without CloseThis keeps both the loop and the elapsed time, so the new text
  // gets only the rest of the four seconds.
  if (!m_Shake.IsRunning()) m_Shake.Start(GetNode());
}

}  // namespace Brindlecote::Game
