// The framework's stock commands for guide steps: pass a tap through, wait for a click, wait a time, lift a node
// above a dimming mask, point a hand at a node, play a sound, block input, open a panel, and call a method that finds
// a node. A command that starts without its node does nothing more and never finishes its step by itself.
#pragma once

#include "guide/config/GuideContracts.h"
#include "platform/base/Value.h"

namespace Tovane {

class Button;
class Canvas;
class Raycaster;
class UINodeFinder;

// While it runs every panel is shown but takes no input; it replays the tap on its node itself.
class ButtonHackCommand : public AbstractGuideCommand {
 public:
  void SetParam(const GuideArgs& pv) override;

 protected:
  void OnStart() override;
  void OnFinish(bool forceClean) override;

  // What the frame handler does with the pointer; the variants of the game change it.
  virtual void OnFrame();
  bool IsPointerInside() const;
  void StopWatching();

  std::shared_ptr<IUINodeFinder> m_Finder;
  Ref<Node> m_TargetButton;
  bool m_HasDown = false;

 private:
  bool m_IsWatching = false;
};

// Waits for a real click of the node's button.
class ButtonCommand : public AbstractGuideCommand {
 public:
  void SetParam(const GuideArgs& pv) override { m_Finder = pv.Param<IUINodeFinder>(0); }

 protected:
  void OnStart() override;
  void OnFinish(bool forceClean) override;

 private:
  void OnClick();

  std::shared_ptr<IUINodeFinder> m_Finder;
  Ref<Button> m_TargetButton;
};

class DelayCommand : public AbstractGuideCommand {
 public:
  void SetParam(const GuideArgs& pv) override;

 protected:
  void OnStart() override;
  void OnFinish(bool forceClean) override;

 private:
  int m_Timer = -1;
  float m_Delay = 0;
};

// Puts the node's canvas one above the highlight mask, and keeps it there.
class HighlightUICommand : public AbstractGuideCommand {
 public:
  void SetParam(const GuideArgs& pv) override;

 protected:
  void OnStart() override;
  void OnFinish(bool forceClean) override;

 private:
  void OnSortingOrder(int order);
  void Reapply();

  std::shared_ptr<IUINodeFinder> m_Finder;
  bool m_NeedClose = true;
  Ref<Canvas> m_Canvas;
  int m_CanvasPreSortingOrder = -1;
  Ref<Raycaster> m_GraphicRaycaster;
  bool m_IsCreateGraphicRaycaster = false;
  int m_PanelOrder = 0;
};

class GuideHandCommand : public AbstractGuideCommand {
 public:
  void SetParam(const GuideArgs& pv) override;

 protected:
  void OnStart() override;
  void OnFinish(bool forceClean) override;

 private:
  void OnHandClick();

  std::shared_ptr<IUINodeFinder> m_Finder;
  bool m_NeedClose = true;
  Vec3 m_Offset;
};

class PlayAudioCommand : public AbstractGuideCommand {
 public:
  void SetParam(const GuideArgs& pv) override;

 protected:
  void OnStart() override;
  void OnFinish(bool forceClean) override;

 private:
  void OnSoundEnd();

  std::string m_AudioName;
  bool m_FinishStep = false;
  int m_AudioID = 0;
};

// Leaves every panel shown and takes their input away.
class EventPauseCommand : public AbstractGuideCommand {
 protected:
  void OnStart() override;
  void OnFinish(bool forceClean) override;
};

// Opens the panel that an enumeration member names, and finishes its step at once.
class OpenPanelCommand : public AbstractGuideCommand {
 public:
  void SetParam(const GuideArgs& pv) override;

 protected:
  void OnStart() override;
  virtual void Open();

  std::string m_TypeName, m_EnumName;
  int m_UIID = -1;
};

class OpenTopPanelCommand : public OpenPanelCommand {
 protected:
  void Open() override;
};

// Finds a node by calling a registered method of a component on another node; also serves as a finder.
class TetherFuncCall : public AbstractGuideCommand, public IUINodeFinder {
 public:
  void SetParam(const GuideArgs& pv) override;
  Node* FindNode(bool search) override;
  std::string ToString() const;

 protected:
  void OnStart() override;

 private:
  Node* Call() const;

  std::shared_ptr<UINodeFinder> m_Finder;
  std::string m_TypeName, m_FuncName;
  std::optional<std::vector<std::string>> m_FuncParam;
  Ref<Node> m_Result;
};

// Finishes its step when any of its events arrives.
class EventCommand : public AbstractGuideCommand {
 public:
  void SetParam(const GuideArgs& pv) override;
  virtual void HandleEvent(int key, const Args& param);

 protected:
  void OnStart() override;
  void OnFinish(bool forceClean) override;

 private:
  std::string m_TypeName, m_EnumName;
  std::vector<int> m_EventList;
};

// Reads a hand's description and looks its node up; it shows nothing.
class SpineHandCommand : public AbstractGuideCommand {
 public:
  void SetParam(const GuideArgs& pv) override;

 protected:
  void OnStart() override;

 private:
  std::shared_ptr<IUINodeFinder> m_Finder;
  bool m_NeedClose = true;
  Vec3 m_Offset, m_MoveToPos;
  std::string m_SpineAnimName;
  bool m_ShowGuideBtn = false;
};

}  // namespace Tovane
