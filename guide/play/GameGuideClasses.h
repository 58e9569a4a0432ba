// The game's own guide parts, which work on the puzzle scene rather than on panels: finders of scene objects, triggers
// that wait for one, a highlight and a hand over scene objects, and simple wait, tap and drag commands.
#pragma once

#include "guide/commands/FrameworkCommands.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

// Marks the finders of scene objects.
class ISceneObjectFinder : public IRuntimeParam {};

// An active scene object by its path ("[Game]/Board"), or its direct child at an index above 0.
class SceneObjectFinder : public ISceneObjectFinder {
 public:
  void SetParam(const GuideArgs& param) override;
  Node* Find() const;

 private:
  std::string m_Path;
  int m_ChildIndex = -1;
};

// The rectangle of the active scene object at that path.
class CustomUINodeFinder : public IUINodeFinder {
 public:
  void SetParam(const GuideArgs& param) override;
  Node* FindNode(bool search) override;

 private:
  std::string m_TargetUINode;
  Ref<Node> m_Result;
};

// As UINodeFinder, but only while that panel is the top one of all, the guide's own included.
class TopUINodeFinder : public IUINodeFinder {
 public:
  void SetParam(const GuideArgs& param) override;
  Node* FindNode(bool search) override;

 private:
  std::string m_TargetPanel;
  std::optional<std::string> m_TargetUINode;
  Ref<Node> m_Result;
};

// Ready while its finder finds its object; each kind decides when to look again.
class SceneObjectWatch : public Object, public ITrigger {
 public:
  bool isReady() const override { return m_Finder && m_Finder->Find(); }
  void SetParam(const GuideArgs& param) override { m_Finder = param.Param<SceneObjectFinder>(0); }

 protected:
  void Report();

  std::shared_ptr<SceneObjectFinder> m_Finder;
  TriggerListener m_Listener;
};

// Looks at its start and at each game start.
class PlayGameTrigger : public SceneObjectWatch {
 public:
  void Start(TriggerListener listener) override;
  void Stop() override;
};

// Looks every frame while it is started.
class SceneObjectTrigger : public SceneObjectWatch {
 public:
  void Start(TriggerListener listener) override;
  void Stop() override;

 private:
  bool m_IsPolling = false;
};

// Dims the screen with a u × v hole over the middle of its objects, until the dim is tapped.
class HighlightSceneObjectCommand : public AbstractGuideCommand {
 public:
  void SetParam(const GuideArgs& pv) override;

 protected:
  void OnStart() override;
  void OnFinish(bool forceClean) override;

 private:
  void OnMaskClick();

  std::vector<std::shared_ptr<SceneObjectFinder>> m_Finders;
  float m_HighlightU = 0, m_HighlightV = 0;
};

// The game's hand over a scene object.
class CustomGuideHandCommand : public AbstractGuideCommand {
 public:
  void SetParam(const GuideArgs& pv) override;

 protected:
  void OnStart() override;
  void OnFinish(bool forceClean) override;

 private:
  std::shared_ptr<SceneObjectFinder> m_Finder;
};

// After half a second of game time, the next press anywhere ends the step. The wait is spent once, not at each start.
class ClickPassCommand : public AbstractGuideCommand {
 public:
  void SetParam(const GuideArgs& pv) override;

 protected:
  void OnStart() override;
  void OnFinish(bool forceClean) override;

 private:
  void OnFrame();

  float m_DelayTime = 0.5f;
};

// The framework's delay, under the game's name; it asks for its seconds.
class WaitCommand : public DelayCommand {
 public:
  void SetParam(const GuideArgs& pv) override;
};

// Ends its step once its node is switched on, or never when there is no node at its start.
class FinishStepCommand : public AbstractGuideCommand {
 public:
  void SetParam(const GuideArgs& pv) override { m_Finder = pv.Param<IUINodeFinder>(0); }

 protected:
  void OnStart() override;
  void OnFinish(bool forceClean) override;

 private:
  void OnFrame();

  std::shared_ptr<IUINodeFinder> m_Finder;
  Ref<Node> m_TargetNode;
  bool m_Finish = false;
  bool m_IsWatching = false;
};

// Scrolls its node's scroll view to a vertical position.
class ScrollMoveCommand : public AbstractGuideCommand {
 public:
  void SetParam(const GuideArgs& pv) override;

 protected:
  void OnStart() override;

 private:
  static constexpr float kScrollSeconds = 0.5f;

  std::shared_ptr<IUINodeFinder> m_Finder;
  float m_Val = 0;
};

// With input blocked, replays every drag of the pointer, wherever it starts, on its node.
class ButtonDragCommand : public ButtonHackCommand {
 protected:
  void OnFrame() override;
  void OnFinish(bool forceClean) override;
};

class MyButtonHackCommand : public ButtonHackCommand {};

// As the hack of a button, but a release on the node is all that counts.
class MyButtonClickHackCommand : public ButtonHackCommand {
 protected:
  void OnFrame() override;
};

// Lifts several nodes above the mask at once.
class HighlightUIsCommand : public AbstractGuideCommand {
 public:
  void SetParam(const GuideArgs& pv) override;

 protected:
  void OnStart() override;
  void OnFinish(bool forceClean) override;

 private:
  struct Lifted {
    Ref<Canvas> canvas;
    int previousOrder = -1;  // -1: the command added the canvas.
    Ref<Raycaster> raycaster;
    bool addedRaycaster = false;
  };

  void OnSortingOrder(int order);
  void Reapply();

  std::vector<std::shared_ptr<IUINodeFinder>> m_Finders;
  bool m_NeedClose = true;
  std::vector<Lifted> m_Lifted;
  int m_PanelOrder = 0;
};

// Ends its step when a touch starts.
class ScreenTouchCommand : public AbstractGuideCommand {
 protected:
  void OnStart() override;
  void OnFinish(bool forceClean) override;

 private:
  void OnTouch();
};

// Commands that do nothing; their cells name them.
class CreateRandomPopCommand : public AbstractGuideCommand {
 public:
  void SetParam(const GuideArgs& pv) override;
};
class FasterBoxCommand : public AbstractGuideCommand {};
class FinishGuideStageCommand : public AbstractGuideCommand {};
class ShowMonsterCommand : public AbstractGuideCommand {};

}  // namespace Brindlecote::Game
