// Start steps, and the runner that takes them in order: at most one step begins in a pass.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Signal.h"

namespace Tovane {

class ExecuteNode : public Object {
 public:
  virtual void OnBegin() {}
  // Once in every pass, up to and including the one in which the step is finished.
  virtual void OnExecute() {}
  virtual void OnEnd() {}

  // From 0 to 1.
  virtual float progress() const { return m_Progress; }
  void SetProgress(float progress) { m_Progress = progress; }
  virtual std::string tips() const { return m_Tips; }
  void SetTips(std::string tips) { m_Tips = std::move(tips); }
  bool isFinish() const { return m_IsFinish; }
  void SetIsFinish(bool finished) { m_IsFinish = finished; }

 private:
  std::string m_Tips = "Default";
  float m_Progress = 0;
  bool m_IsFinish = false;
};

class ExecuteNodeContainer : public Object {
 public:
  void Append(std::unique_ptr<ExecuteNode> step) { m_NodeList.push_back(std::move(step)); }
  void Start();
  void Update();

  // Null before the start and after the end.
  ExecuteNode* currentNode() const { return m_CurrentNode; }
  float totalSchedule() const { return m_TotalSchedule; }

  Signal<float> On_ExecuteScheduleEvent;
  Signal<const std::string&> On_ExecuteTipsEvent;
  Signal<> On_ExecuteContainerBeginEvent;
  Signal<> On_ExecuteContainerEndEvent;  // Cleared once it has been told.

 private:
  void MoveToNextNode();

  std::vector<std::unique_ptr<ExecuteNode>> m_NodeList;
  int m_CurrentIndex = -1;
  ExecuteNode* m_CurrentNode = nullptr;
  float m_TotalSchedule = 0;
};

}  // namespace Tovane
