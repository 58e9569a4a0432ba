// The speech bubble that introduces an object of the level. It goes by itself after a few seconds.
#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "puzzle/panel/ShakeLoop.h"

namespace Brindlecote::Game {

class NoticeTip : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_TxtInfo, m_BtnClose); }
  void OnWake() override;
  void OnFrame() override;

  // Its owner places it.
  void ShowText(std::string text);
  void CloseThis();
  void Anim(bool on);

  Node& textTrans() const { return m_TxtInfo->GetNode(); }

 private:
  Ref<Text> m_TxtInfo;
  Ref<Button> m_BtnClose;
  ShakeLoop m_Shake{.seconds = 0.5f, .strength = 0.5f, .vibrato = 5, .pause = 1};
  float m_Timer = 0;
};

}  // namespace Brindlecote::Game
