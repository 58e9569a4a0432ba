/*
 * Runs named demonstrations on a target node. A static table maps each name to a function; the
 * button's behaviour checks its name against the table when it wakes and looks it up again on a
 * click. Tween recipes such as "Pop" first bring the node to rest, while actions such as "Flip"
 * fetch a behaviour from the target and call it. Two smaller behaviours pass a typed address to an
 * image view and colour a row of child images.
 */
#include "ui/showcase/MotionShowcase.h"

#include <functional>
#include <map>

#include "core/numbers/BigInteger.h"
#include "platform/base/Format.h"
#include "ui/bound/MultiStepProgressBar.h"
#include "ui/bound/NetImageView.h"
#include "ui/bound/TextCountChanger.h"
#include "ui/bound/TimeLabel.h"
#include "ui/colors/ColorModule.h"
#include "ui/display/MeshHolder.h"
#include "ui/display/SpineHelper.h"
#include "ui/effects/ParticleCtrller.h"
#include "ui/effects/UIBlinkImage.h"
#include "ui/effects/UIClipImage.h"
#include "ui/motion/Anim.h"
#include "ui/motion/BubbleAnim.h"
#include "ui/motion/CircleRotateAnim.h"
#include "ui/motion/FlipAnim.h"
#include "ui/motion/NumberUpdateAnim.h"
#include "ui/motion/StarAnim.h"
#include "ui/motion/TweenHelper.h"

namespace Tovane {
namespace {

using Action = std::function<void(Node& target)>;

// Each starts from rest, so that a second click does not pile a tween onto the last.
void AtRest(Node& target) {
  // Completing comes first, because a finished tween leaves its end values on the node and the two
  // resets must overwrite them.
  Tweens::Complete(target);
  target.SetLocalScale(1);
  target.SetLocalAngles({});
}

const std::map<std::string, Action, std::less<>>& AllActions() {
  // Built on the first call and kept, so the references handed out stay valid. The map is ordered,
  // which is why Actions lists the names sorted.
  static const std::map<std::string, Action, std::less<>> actions{
      {"DoText",
       [](Node& target) {
         TweenHelper::DoText(target.Get<Text>(), "The snake is hungry, and the apples are high up.", 0.03f);
       }},
      {"DoScale", [](Node& target) { AtRest(target), TweenHelper::DoScale(target, 1.3f, 0.4f, 3); }},
      {"Pop", [](Node& target) { AtRest(target), BubbleAnim::PlayPopAction(target, 0.5f); }},
      {"Bubble", [](Node& target) { AtRest(target), BubbleAnim::PlayBubbleAction(target, 1, 6, 1); }},
      {"Bubble2", [](Node& target) { AtRest(target), BubbleAnim::PlayBubbleAction2(target, 0.4f, 0, 1); }},
      {"Breathe", [](Node& target) { AtRest(target), Anim::PlayBreathEffect(target, 0.6f, 0, 3); }},
      {"Jelly", [](Node& target) { AtRest(target), Anim::PlayJellyEffect(target, 1.2f, 0, 3); }},
      {"Shake", [](Node& target) { AtRest(target), Anim::PlayShakeEffect(target, 0.2f); }},
      {"Swing", [](Node& target) { AtRest(target), Anim::PlayRotateEffect(target, 20, 0.15f, 2); }},
      {"Largen", [](Node& target) { AtRest(target), Anim::PlayLargenEffect(target, 0.5f); }},
      {"Sequence",
       [](Node& target) {
         AtRest(target), DoTweenAnimExtern::PlayScaleAnimQuence(target, 0, 0.2f, {1.4f, 0.7f, 1.2f, 1});
       }},
      {"Count",
       [](Node& target) {
         auto& count = target.Require<NumberUpdateAnim>();
         // Adds to the number that is shown at the click, so a click during a running count goes
         // on from there and not from the earlier target.
         count.SetTargetValue(count.Shown() + BigInteger("1000000000000"), 1.5f);
       }},
      {"Flip", [](Node& target) { target.Require<FlipAnim>().FlipPage(); }},
      {"Swing bell", [](Node& target) { target.Require<CircleRotateAnim>().StartAction(); }},
      {"Stars", [](Node& target) { target.Require<StarAnim>().ShowOnce(); }},
      {"Play pop", [](Node& target) { SpineHelper::PlayAnim(target.Require<Animator>(), "pop", false, nullptr); }},
      {"Star mesh", [](Node& target) { target.Require<MeshUpdater>().SetMesh("Resources/Meshes/Shapes", "Star"); }},
      {"Gem mesh", [](Node& target) { target.Require<MeshUpdater>().SetMesh("Resources/Meshes/Shapes", "Gem"); }},
      {"Spot",
       [](Node& target) {
         // The dimming node is looked for below the target's parent, so a target without a parent,
         // or without a "Dim" there, does nothing. "Spot off" switches off its own target instead,
         // and so must be given the dimming node itself.
         Node* dim = target.Parent() ? target.Parent()->FindBelow("Dim") : nullptr;
         if (dim) dim->SetActive(true), dim->Require<UIClipImage>().ShowClip(target, 60, {});
       }},
      {"Spot off", [](Node& target) { target.SetActive(false); }},
      {"Sweep", [](Node& target) { target.Require<UIBlinkImage>().StartBlink(); }},
      {"Wipe",
       [](Node& target) {
         auto& wipe = target.Require<SwitchAnimShaderEffect>();
         // The last wipe ended by switching the node off, so it has to be active again before it
         // can fade.
         target.SetActive(true);
         // The steps are chained through their callbacks: the fade out starts when the fade in has
         // ended, and the node is hidden after that.
         wipe.FadeIn({&wipe, [&wipe] { wipe.FadeOut({&wipe, [&wipe] { wipe.GetNode().SetActive(false); }}); }});
       }},
      {"Sparks",
       [](Node& target) {
         // A copy of the hidden effect below the target, which ends and goes by itself.
         if (Node* effect = target.Find("Effect")) effect->Clone(&target).SetActive(true);
       }},
      {"Count+",
       [](Node& target) {
         auto& count = target.Require<TextCountChanger>();
         // Counts below 0 are raised to 0 first, so -1 goes to 1 and not to 0.
         count.SetCount(std::max(count.Count(), 0) + 1, true);
       }},
      {"Count-",
       [](Node& target) {
         auto& count = target.Require<TextCountChanger>();
         count.SetCount(count.Count() - 1, true);
       }},
      {"Countdown", [](Node& target) { target.Require<TimeLabel>().SetTime(10); }},
      {"Progress+",
       [](Node& target) {
         // Every bar below the target, a tenth further, and round to empty again after full.
         constexpr float kStep = 0.1f;
         // The first multi-step bar leads and the others are set to its value, which brings bars
         // that differ back in line. Without such a bar the progress is 0.1 on each click.
         auto* first = target.GetInChildren<MultiStepProgressBar>();
         const float next = (first ? first->progress() : 0) + kStep;
         // The half step of slack absorbs the rounding of repeated tenths: a sum just over 1 still
         // counts as full, while the next one, about 1.1, exceeds 1.05 and goes back to 0.
         const float progress = next > 1 + kStep / 2 ? 0 : next;
         for (auto* bar : target.GetAllInChildren<MultiStepProgressBar>()) bar->SetProgress(progress);
         for (auto* bar : target.GetAllInChildren<StepProgressBar>()) bar->SetProgress(progress);
         for (auto* marker : target.GetAllInChildren<ProgressPositionSetter>()) marker->SetProgress(progress);
       }},
  };
  return actions;
}

}  // namespace

std::vector<std::string> ShowcaseAction::Actions() {
  std::vector<std::string> names;
  for (const auto& [name, action] : AllActions()) names.push_back(name);
  return names;
}

void ShowcaseAction::OnWake() {
  // A misspelt name fails here, as the scene wakes, and not at the first click. Run relies on this
  // check.
  if (!AllActions().contains(m_Action)) throw DataError(Format("{0}: no action {1}", GetNode().Path(), m_Action));
  // The button is optional; without one the action can still be started through Run.
  if (Button* button = GetNode().Get<Button>()) button->onClick.Add({this, &ShowcaseAction::Run});
}

void ShowcaseAction::Run() {
  // The result of find is used unchecked because OnWake has already refused unknown names. An
  // unset target makes the click do nothing.
  if (m_Target) AllActions().find(m_Action)->second(*m_Target);
}

void ShowcaseAddress::OnWake() {
  m_Button->onClick.Add({this, &ShowcaseAddress::ShowTyped});
  // The submitted text is ignored, as ShowTyped reads the field itself and so serves the button as
  // well.
  m_Field->onSubmit.Add({this, [this](const std::string&) { ShowTyped(); }});
}

void ShowcaseAddress::ShowTyped() { m_Target->Require<NetImageView>().SetImageUrl(m_Field->GetText()); }

void ShowcaseSwatches::OnFirstFrame() {
  const std::vector<Node*> swatches = GetNode().Children();
  for (size_t i = 0; i < swatches.size(); ++i) {
    Image* image = swatches[i]->Get<Image>();
    if (!image) continue;
    // Five children get 0, 0.25, 0.5, 0.75 and 1. A single child gets 0, which avoids dividing by
    // zero. Children without an image are skipped but still take up a place, here and in the
    // index.
    const float place = swatches.size() > 1 ? static_cast<float>(i) / (swatches.size() - 1) : 0;
    image->SetColor(m_AlongGradient ? ColorModule::S().GetColor(place)
                                    : ColorModule::S().GetColorByIndex(static_cast<int>(i)));
  }
}

}  // namespace Tovane
