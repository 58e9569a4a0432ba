// Steps that run one after another or side by side. A node does its work in Start and calls FinishCommand when it is
// done, at once or later; a group runs all its commands at once, and a sequence runs its steps in order. Groups and
// sequences are nodes, so they nest.
//
//   auto sequence = std::make_shared<CommandSequence>();
//   sequence->Append(fadeOut).Join(playSound).Append(openPanel);  // fadeOut and playSound together, then openPanel
//   sequence->Start();
#pragma once

#include <memory>
#include <vector>

#include "platform/base/Callback.h"

namespace Tovane {

class CommandNode : public Object {
 public:
  using CommandNodeEvent = Callback<void(CommandNode&)>;

  virtual ~CommandNode() = default;

  virtual void Start() {}

  // Tells the one listener, when there is one.
  virtual void FinishCommand();

  // Replaces the listener.
  void SetCommandNodeEventListener(CommandNodeEvent listener) { m_OnCommandComplate = std::move(listener); }

  const std::shared_ptr<CommandNode>& nextCommand() const { return m_NextCommand; }
  void SetNextCommand(std::shared_ptr<CommandNode> next) { m_NextCommand = std::move(next); }

 private:
  CommandNodeEvent m_OnCommandComplate;
  std::shared_ptr<CommandNode> m_NextCommand;
};

// Completes when the last of its commands has. Starting it takes over the listeners of its commands.
class CommandGroup : public CommandNode {
 public:
  void Add(std::shared_ptr<CommandNode> command) { m_GuideCommandList.push_back(std::move(command)); }
  void Start() override;

  const std::vector<std::shared_ptr<CommandNode>>& commands() const { return m_GuideCommandList; }

 private:
  void OnCommandComplete(CommandNode&);

  std::vector<std::shared_ptr<CommandNode>> m_GuideCommandList;
  int m_ComplateCommandCount = 0;
};

// Keeps its structure after it ran, and can be started again.
class CommandSequence : public CommandNode {
 public:
  // The command runs after the current step.
  CommandSequence& Append(std::shared_ptr<CommandNode> command);
  // The command runs beside the current step; a step that is not itself a plain group is wrapped in one.
  CommandSequence& Join(std::shared_ptr<CommandNode> command);

  void Start() override;

  const std::shared_ptr<CommandNode>& firstCommand() const { return m_FirstCommand; }

 private:
  void OnStepComplete(CommandNode&);
  std::shared_ptr<CommandGroup> NewGroup();

  std::shared_ptr<CommandNode> m_FirstCommand;
  std::shared_ptr<CommandNode> m_CurrentCommand;
  std::shared_ptr<CommandNode> m_PreCommand;
  std::shared_ptr<CommandNode> m_RuntimeCurrentNode;
};

}  // namespace Tovane
