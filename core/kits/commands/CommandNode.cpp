/*
 * Drives nodes by completion callbacks: FinishCommand calls a node's one listener, which for a
 * held node is its group or sequence. A group counts completions down to zero, while a sequence
 * follows the next-command links that Append and Join laid. Both then call their own
 * FinishCommand, and so nested nodes report upward.
 */
#include "core/kits/commands/CommandNode.h"

#include <typeinfo>
#include <utility>

namespace Tovane {

void CommandNode::FinishCommand() {
  const CommandNodeEvent listener = m_OnCommandComplate;  // The listener may replace itself.
  listener(*this);
}

void CommandGroup::Start() {
  if (m_GuideCommandList.empty()) return FinishCommand();
  // The full count stands before any command starts, since one that finishes inside Start counts
  // down at once; counted up during the loop, it could reach zero after the first of three.
  m_ComplateCommandCount = static_cast<int>(m_GuideCommandList.size());
  // A copy, since a command that finishes at once may end the group, whose owner may then change it.
  const std::vector<std::shared_ptr<CommandNode>> commands = m_GuideCommandList;
  for (const std::shared_ptr<CommandNode>& command : commands) {
    command->SetCommandNodeEventListener({this, &CommandGroup::OnCommandComplete});
    command->Start();
  }
}

void CommandGroup::OnCommandComplete(CommandNode&) {
  if (--m_ComplateCommandCount == 0) FinishCommand();
}

CommandSequence& CommandSequence::Append(std::shared_ptr<CommandNode> command) {
  command->SetCommandNodeEventListener({this, &CommandSequence::OnStepComplete});
  if (m_CurrentCommand) {
    m_CurrentCommand->SetNextCommand(command);
    // Stays one step behind the current one, so that Join can relink the step before when it puts
    // a group in place.
    m_PreCommand = std::exchange(m_CurrentCommand, std::move(command));
  } else {
    m_FirstCommand = m_CurrentCommand = std::move(command);
  }
  return *this;
}

CommandSequence& CommandSequence::Join(std::shared_ptr<CommandNode> command) {
  std::shared_ptr<CommandGroup> group;
  if (!m_CurrentCommand) {
    group = NewGroup();
    m_FirstCommand = m_CurrentCommand = group;
  } else if (const CommandNode& current = *m_CurrentCommand; typeid(current) == typeid(CommandGroup)) {
    // Only an exact CommandGroup takes the command directly; an instance of a subclass is wrapped
    // like any other step.
    group = std::static_pointer_cast<CommandGroup>(m_CurrentCommand);
  } else {
    group = NewGroup();
    if (m_PreCommand) m_PreCommand->SetNextCommand(group);
    if (m_FirstCommand == m_CurrentCommand) m_FirstCommand = group;
    // Until the group starts and sets its own listener, the wrapped step reports to nobody; left
    // as it was, it would still point at the sequence.
    m_CurrentCommand->SetCommandNodeEventListener(nullptr);
    group->Add(std::exchange(m_CurrentCommand, group));
  }
  group->Add(std::move(command));
  return *this;
}

std::shared_ptr<CommandGroup> CommandSequence::NewGroup() {
  auto group = std::make_shared<CommandGroup>();
  group->SetCommandNodeEventListener({this, &CommandSequence::OnStepComplete});
  return group;
}

void CommandSequence::Start() {
  if (!m_FirstCommand) return FinishCommand();
  m_RuntimeCurrentNode = m_FirstCommand;
  m_RuntimeCurrentNode->Start();
}

void CommandSequence::OnStepComplete(CommandNode&) {
  // Only the runtime pointer runs out at the end; the links stay, so Start can walk them again.
  m_RuntimeCurrentNode = m_RuntimeCurrentNode ? m_RuntimeCurrentNode->nextCommand() : nullptr;
  if (!m_RuntimeCurrentNode) return FinishCommand();
  const std::shared_ptr<CommandNode> step = m_RuntimeCurrentNode;  // Kept alive while it starts.
  step->Start();
}

}  // namespace Tovane
