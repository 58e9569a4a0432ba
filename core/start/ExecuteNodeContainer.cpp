/*
 * Walks a list of steps one at a time: Start enters the first, Update runs and reports the current
 * one, and MoveToNextNode closes it and opens the next.
 */
#include "core/start/ExecuteNodeContainer.h"

#include <utility>

namespace Tovane {

void ExecuteNodeContainer::Start() {
  m_CurrentIndex = -1;
  MoveToNextNode();
}

void ExecuteNodeContainer::Update() {
  if (!m_CurrentNode) return;
  m_CurrentNode->OnExecute();
  // The second of four steps at half progress gives (1 + 0.5) / 4 = 0.375.
  m_TotalSchedule = (m_CurrentIndex + m_CurrentNode->progress()) / m_NodeList.size();
  On_ExecuteScheduleEvent(m_TotalSchedule);
  if (m_CurrentNode->isFinish()) MoveToNextNode();
}

void ExecuteNodeContainer::MoveToNextNode() {
  if (m_CurrentNode) m_CurrentNode->OnEnd();
  if (++m_CurrentIndex >= std::ssize(m_NodeList)) {
    m_TotalSchedule = 1;
    m_CurrentNode = nullptr;
    return std::exchange(On_ExecuteContainerEndEvent, {})();
  }
  m_CurrentNode = m_NodeList[m_CurrentIndex].get();
  m_CurrentNode->OnBegin();
  if (m_CurrentIndex == 0) On_ExecuteContainerBeginEvent();
  On_ExecuteTipsEvent(m_CurrentNode->tips());
}

}  // namespace Tovane
