/*
 * Runs the start steps in a container and waits for its end event, which triggers the finish
 * action and then the module's removal from its actor.
 */
#include "core/start/AbstractStartProcess.h"

#include "core/actor/AbstractActor.h"
#include "core/log/Log.h"

namespace Tovane {

void AbstractStartProcess::Append(std::unique_ptr<ExecuteNode> step) {
  if (step) m_ExecuteContainer.Append(std::move(step));
}

void AbstractStartProcess::OnComStart() {
  // Subscribed before Start, so that an end reached during Start is heard as well.
  m_ExecuteContainer.On_ExecuteContainerEndEvent.Add({this, &AbstractStartProcess::OnAllExecuteNodeEnd});
  m_ExecuteContainer.Start();
}

void AbstractStartProcess::OnAllExecuteNodeEnd() {
  Log::i("#BaseStartProcess: OnAllExecuteNodeEnd");
  m_OnProcessFinish();
  // Comes last, after the finish action stored in this module has run.
  if (m_Actor) m_Actor->RemoveCom(this);
}

}  // namespace Tovane
