/*
 * Shows the tutorial's texts, its skip label and the dim with a hole. The tips panel fades in,
 * types a text, waits a moment and then accepts a tap, which types the next text or, after the
 * last, closes the panel and calls the end callback; two flags keep taps out until both typing and
 * pause are over. The word panels show one text from the language table. The hole panel turns its
 * argument into shader fractions and its taps into an event for the guide commands.
 */
#include "guide/screens/GuideGamePanels.h"

#include "core/helpers/Parsers.h"
#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "puzzle/EventID.h"
#include "res/language/TDLanguageTable.h"
#include "ui/dialogs/MaskPanel.h"
#include "ui/motion/TweenHelper.h"

namespace Brindlecote::Game {
namespace {

constexpr Color kClearWhite{1, 1, 1, 0}, kWhite{1, 1, 1, 1};
constexpr float kEntranceFade = 0.2f, kEntrancePause = 0.3f;
constexpr float kArrowNudgeSeconds = 0.5f;
constexpr Vec3 kArrowNudge{0.1f, 0, 0};  // In world units.

}  // namespace

// --- MyGuideTipsPanel ---

void MyGuideTipsPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_GuideTips, m_Root, m_ContinueBtn, m_GuideManImg, m_GuideTextBgImg, m_NextImg);
}

void MyGuideTipsPanel::OnUIInit() { Bind(m_ContinueBtn, &MyGuideTipsPanel::TapContinue); }

void MyGuideTipsPanel::BeforDestroy() {
  if (m_ContinueBtn) m_ContinueBtn->onClick.Clear();
  AbstractPanel::BeforDestroy();
}

void MyGuideTipsPanel::OnPanelOpen(const Args& args) {
  if (!args.empty()) {
    if (args[0].GetKind() != Value::Kind::List) {
      Log::e("MyGuideTipsPanel: the texts must be a list, not {0}", args[0].ToString());
      return;
    }
    // Emptied first, so that texts from an earlier opening are not shown again.
    m_StringArray.clear();
    for (const Value& text : args[0].AsList()) m_StringArray.push_back(text.ToString());
  }
  if (args.size() > 1) m_EndCallBack = args[1].Or(Action());
  if (args.size() > 2) {
    m_Offset = args[2].Or(m_Offset);
    m_Root->SetLocalPosition(m_Offset);
  }
  m_TextIndex = 0;
  m_NextImg->GetNode().SetActive(false);
  ShowAnime();
}

void MyGuideTipsPanel::ShowAnime() {
  // Both images start transparent because the fades below bring their alpha up to 1.
  m_GuideManImg->SetColor(kClearWhite);
  m_GuideTextBgImg->SetColor(kClearWhite);
  m_GuideTips->SetText("");
  // A sequence left from an earlier opening would otherwise start the typing a second time.
  m_ShowAnimeSequence.Kill();
  // Typing begins after 0.2 + 0.3 + 0.2 = 0.7 seconds.
  m_ShowAnimeSequence = Tweens::Sequence(GetNode())
                            .Append(Tweens::Fade(m_GuideManImg->GetNode(), 1, kEntranceFade))
                            .AppendInterval(kEntrancePause)
                            .Append(Tweens::Fade(m_GuideTextBgImg->GetNode(), 1, kEntranceFade))
                            .AppendCallback({this, [this] { TypeText(0); }});
}

void MyGuideTipsPanel::TypeText(int index) {
  m_GuideTips->SetText("");
  m_IsTypewriting = true;
  m_IsEndTypeWriting = false;
  m_TextTween.Kill();
  m_NextImg->GetNode().SetActive(false);
  // With an empty list even index 0 is out of range, and an empty text is typed instead. The
  // reference keeps the temporary string alive to the end of the method.
  const std::string& text = index < static_cast<int>(m_StringArray.size()) ? m_StringArray[index] : std::string();
  m_TextTween = TweenHelper::DoText(m_GuideTips.Get(), text, kSecondsPerLetter);
  // Nothing to type ends at once.
  if (!m_TextTween.IsActive()) return OnTypingEnd();
  m_TextTween.SetEase(Ease::Linear).OnComplete({this, &MyGuideTipsPanel::OnTypingEnd});
}

void MyGuideTipsPanel::OnTypingEnd() {
  m_IsTypewriting = false;
  m_IsEndTypeWriting = true;
  // Typing is over, but a tap counts only once AllowNext has run after this pause.
  Timer::S().Post2Really({this, &MyGuideTipsPanel::AllowNext}, kPauseBeforeTap);
}

// The arrow's nudge, once started, runs for the panel's life.
void MyGuideTipsPanel::AllowNext(int) {
  m_IsCanContinueNext = true;
  Node& arrow = m_NextImg->GetNode();
  arrow.SetActive(true);
  // A second tween would start from wherever the first had moved the arrow, and the arrow would
  // drift.
  if (m_NextTween.IsActive()) return;
  m_NextTween = Tweens::Move(arrow, arrow.Position() + kArrowNudge, kArrowNudgeSeconds).Forever(LoopType::Yoyo);
}

void MyGuideTipsPanel::TapContinue() {
  if (!m_IsEndTypeWriting || !m_IsCanContinueNext) return;
  // Cleared before moving on, so a quick second tap does not skip a text; AllowNext sets it again.
  m_IsCanContinueNext = false;
  NextText();
}

void MyGuideTipsPanel::NextText() {
  // With three texts, index 2 is the last. The cast comes before the subtraction because an
  // unsigned size of 0 would wrap; as an int it gives -1, and an empty list closes at the first
  // tap.
  if (m_TextIndex >= static_cast<int>(m_StringArray.size()) - 1) {
    CloseSelfPanel();
    if (m_EndCallBack) m_EndCallBack();
    return;
  }
  TypeText(++m_TextIndex);
}

void MyGuideTipsPanel::CompleteTextImmediately() {
  // Acts only while a text is being typed, so a call after the typing has ended changes nothing.
  if (!m_IsTypewriting) return;
  m_TextTween.Complete();
  m_GuideManImg->SetColor(kWhite);
  m_GuideTextBgImg->SetColor(kWhite);
  m_IsTypewriting = false;
}

// --- GuideWordsPanel ---

void GuideWordsPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_TxtTips, m_Root);
}

void GuideWordsPanel::OnPanelOpen(const Args& args) {
  if (args.empty()) return;
  // The height is the second argument and the key the third; the first is not read. Exactly three
  // arguments also open the dim, while a fourth, whatever its value, leaves it out.
  constexpr size_t kRead = 3, kWithDim = 3;
  if (args.size() < kRead) return Log::e("GuideWordsPanel: wants a height and a language key, got {0}", args.size());
  m_Root->SetLocalPosition({0, static_cast<float>(Helper::String2Int(args[1].ToString())), 0});
  m_TxtTips->SetText("");
  m_TxtTips->SetText(TDLanguageTable::Get(args[2].ToString()));
  if (args.size() <= kWithDim) OpenDependPanel(EngineUI::HighlightMaskPanel, MaskPanel::kJustBelow, {});
}

Tween GuideWordsPanel::ShowText(const std::vector<std::string>& chars) {
  m_CurCoruntine.Kill();
  if (chars.empty()) return {};
  m_TxtTips->SetText("");
  // The whole text takes one second however long it is: 20 letters come 0.05 s apart.
  const float step = 1.0f / static_cast<float>(chars.size());
  m_CurCoruntine = Tweens::Sequence(GetNode());
  for (const std::string& letter : chars) {
    // The letter is captured by value, since the caller's list may be gone by the time the
    // callback runs.
    m_CurCoruntine.AppendInterval(step).AppendCallback(
        {this, [this, letter] { m_TxtTips->SetText(m_TxtTips->GetText() + letter); }});
  }
  return m_CurCoruntine;
}

// --- SkipGuidePanel ---

void SkipGuidePanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_SkipButton, m_Text0);
}

void SkipGuidePanel::OnPanelOpen(const Args&) {
  Log::w("=====skip guide=====");
  Node& text = m_Text0->GetNode();
  // Ends the loop of an earlier opening, so that two do not fade the same text.
  Tweens::Kill(text);
  Tweens::Sequence(text)
      .Append(Tweens::Fade(text, kFaintAlpha, kFadeOutSeconds))
      .Append(Tweens::Fade(text, 1, kFadeInSeconds))
      .Forever();
}

// --- GuideHoleMaskPanel ---

void GuideHoleMaskPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_Dim);
}

void GuideHoleMaskPanel::OnUIInit() { Bind(m_Dim, &GuideHoleMaskPanel::OnTap); }

void GuideHoleMaskPanel::OnPanelOpen(const Args& args) {
  std::optional<Vec4> spot = args.empty() ? std::nullopt : args[0].TryAs<Vec4>();
  // The four numbers may also come as a plain list; an entry that is not a number counts as 0.
  if (!args.empty() && !spot && args[0].GetKind() == Value::Kind::List && args[0].AsList().size() == 4) {
    const ValueList& list = args[0].AsList();
    spot = Vec4{list[0].Or(0.0f), list[1].Or(0.0f), list[2].Or(0.0f), list[3].Or(0.0f)};
  }
  Material& material = m_Dim->GetNode().Require<Image>().GetMaterial();
  material.SetShader(Shader::Hole);
  if (!spot) {
    Log::e("GuideHoleMaskPanel: wants the vector (x, y, u, v), got {0}", args.empty() ? "nothing" : args[0].ToString());
    material.Set("_Shape", 0);
    return;
  }
  const Vec2 canvas = GetNode().LocalRect().Size();
  // A canvas without a size would make the divisions below divide by zero.
  if (canvas.x <= 0 || canvas.y <= 0) return;
  // Units from the centre become fractions of the canvas, with half the width and half the height.
  // On 1000 by 2000, a spot of (100, -500, 200, 400) gives the centre (0.6, 0.25) and halves of
  // 0.1 and 0.1.
  m_Hole = {0.5f + spot->x / canvas.x, 0.5f + spot->y / canvas.y, spot->z / 2 / canvas.x, spot->w / 2 / canvas.y};
  material.Set("_Shape", 3);
  material.Set("_CenterX", m_Hole.x);
  material.Set("_CenterY", m_Hole.y);
  material.Set("_Width", m_Hole.width);
  material.Set("_Height", m_Hole.height);
  // The height is first turned into a fraction of the canvas's width, so that the two can be
  // compared: 0.1 * 2000 / 1000 = 0.2, and the smaller half, 0.1, sets the corner.
  material.Set("_Radium", std::min(m_Hole.width, m_Hole.height * canvas.y / canvas.x) * kCornerShare);
  material.Set("_CheckEdge", -1);
}

// HighlightSceneObjectCommand listens for this event and ends its step on it.
void GuideHoleMaskPanel::OnTap() { SendEvent(EventID::OnClickGuideMask); }

}  // namespace Brindlecote::Game

namespace Tovane {

void GuideWordsPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_DisText, m_Body);
}

void GuideWordsPanel::OnPanelOpen(const Args& args) {
  if (args.empty()) return;
  // The key is at index 1 here, not at 2 as in the other panel of this name, and no dim is opened.
  if (args.size() < 2) return Log::e("GuideWordsPanel: wants a language key as its second argument");
  m_DisText->SetText(TDLanguageTable::Get(args[1].ToString()));
}

}  // namespace Tovane
