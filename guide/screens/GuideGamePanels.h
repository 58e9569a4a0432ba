// The game's guide screens: a guide character who types a few texts, two word panels, a blinking "skip", an empty mask
// and a dim with a hole over a spot of the board. Only the dim and the game's word panel have panel ids.
#pragma once

#include "platform/animation/Tween.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "puzzle/Game.h"
#include "ui/panels/AbstractPanel.h"

namespace Brindlecote::Game {

// The character comes in, then its bubble, and the texts are typed one by one; once a text stands for a moment, a tap
// goes on to the next, and after the last one the panel closes and its callback runs.
class MyGuideTipsPanel : public AbstractPanel {
 public:
  static constexpr float kSecondsPerLetter = 0.03f, kPauseBeforeTap = 0.5f;

  void Describe(Fields& fields) override;

  // args[0] the texts, args[1] the callback after closing, args[2] where the content stands; each may be left out
  // from the end.
  void TapContinue();
  // Ends the typing at once.
  void CompleteTextImmediately();

  bool isTypewriting() const { return m_IsTypewriting; }
  bool isCanContinueNext() const { return m_IsCanContinueNext; }
  int textIndex() const { return m_TextIndex; }

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;
  void BeforDestroy() override;

 private:
  void ShowAnime();
  void TypeText(int index);
  void OnTypingEnd();
  void AllowNext(int);
  void NextText();

  Ref<Text> m_GuideTips;
  Ref<Node> m_Root;
  Ref<Button> m_ContinueBtn;
  Ref<Image> m_GuideManImg, m_GuideTextBgImg, m_NextImg;
  Vec3 m_Offset;
  std::vector<std::string> m_StringArray;
  int m_TextIndex = 0;
  Action m_EndCallBack;
  Tween m_TextTween, m_NextTween, m_ShowAnimeSequence;
  Tween m_FirstImgTween, m_SecondImgTween;
  bool m_IsTypewriting = false, m_IsEndTypeWriting = false, m_IsCanContinueNext = false;
};

// A line of guide text at a height of its own, with the framework's dim below it unless a fourth argument says not.
class GuideWordsPanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;

  // Types the characters in one second in all. Nothing starts it.
  Tween ShowText(const std::vector<std::string>& chars);

 protected:
  // args[1] the height (integer text), args[2] a language key, args[3] when present keeps the dim away.
  void OnPanelOpen(const Args& args) override;

 private:
  Ref<Text> m_TxtTips;
  Ref<Node> m_Root;
  Tween m_CurCoruntine;
};

// Blinks its "skip" for as long as it is open.
class SkipGuidePanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnPanelOpen(const Args& args) override;

 private:
  static constexpr float kFaintAlpha = 0.1f, kFadeOutSeconds = 1, kFadeInSeconds = 1.5f;

  Ref<Node> m_SkipButton;
  Ref<Text> m_Text0;
};

class GuideMaskPanel : public AbstractPanel {};

// The dim of a step over the board: a hole u by v interface units at (x, y) from the screen's centre, and a tap
// anywhere sends OnClickGuideMask. Its argument is the vector (x, y, u, v), boxed or as a list of four numbers.
class GuideHoleMaskPanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;

  // The hole in the dim's viewport: centre, half sides.
  Rect hole() const { return m_Hole; }

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;

 private:
  static constexpr float kCornerShare = 0.35f;  // Of the shorter half side.

  void OnTap();

  Ref<Button> m_Dim;
  Rect m_Hole;
};

}  // namespace Brindlecote::Game

namespace Tovane {

// The framework's word panel: one language text.
class GuideWordsPanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;

 protected:
  // args[1] a language key.
  void OnPanelOpen(const Args& args) override;

 private:
  Ref<Text> m_DisText;
  Ref<Node> m_Body;
};

}  // namespace Tovane
