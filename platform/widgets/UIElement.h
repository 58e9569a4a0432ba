// Shows and hides a piece of interface with an animation. The element fades as a whole, while each Entrance below it
// moves its own node. A hidden element stays active. Animations run on real time and always reach their end.
#pragma once

#include "platform/animation/Tween.h"
#include "platform/base/Signal.h"
#include "platform/scene/Node.h"

namespace Tovane {

// How a node arrives when its element is shown: from this scale and this far from its place.
class Entrance : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Scale, m_Offset, m_Delay, m_Seconds, m_Ease); }

  // The way in, on the element's time line, and the way out.
  Tween Arrive();
  Tween Leave(float seconds);

  // Puts the node where its template has it.
  void Settle();

 private:
  Tween Travel(float to, float seconds);
  void Pose(float arrived);

  float m_Scale = 1;
  Vec2 m_Offset;
  float m_Delay = 0, m_Seconds = 0.32f;
  Ease m_Ease = Ease::OutBack;

  float m_Arrived = 1;
  Vec2 m_RestPosition;
  Vec3 m_RestScale;
};

class UIElement : public Behaviour {
 public:
  static constexpr char kUncategorized[] = "Uncategorized";

  // Every active element of that name.
  static void ShowAll(std::string_view name, std::string_view category = kUncategorized, bool instantly = false);
  static void HideAll(std::string_view name, std::string_view category = kUncategorized, bool instantly = false);

  Signal<> onInAnimationsStart, onInAnimationsFinish, onOutAnimationsStart, onOutAnimationsFinish;

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnFirstFrame() override;

  // The node's name, unless it was given another.
  const std::string& ElementName() const { return m_ElementName.empty() ? GetNode().Name() : m_ElementName; }
  void SetElementName(std::string name) { m_ElementName = std::move(name); }

  // From the start of showing to the start of hiding.
  bool IsVisible() const { return m_IsVisible; }
  bool IsHiding() const { return !m_IsVisible && m_Animation.IsActive(); }

  // Hides it at once and without a notice, whatever its template says about the start.
  void StartHidden();

  // Each does nothing when the element is that way already, or on its way there. While it hides, its controls take no
  // input and still cover what lies behind them.
  void Show(bool instantly = false);
  void Hide(bool instantly = false);
  void FinishAnimation() { m_Animation.Complete(); }

 private:
  std::vector<Entrance*> Entrances() const;
  void Conceal();

  std::string m_ElementName, m_Category = kUncategorized;
  bool m_StartHidden = false, m_AnimateAtStart = false;
  float m_FadeInSeconds = 0.14f, m_HideSeconds = 0.16f;

  bool m_IsVisible = true;
  Tween m_Animation;
};

}  // namespace Tovane
