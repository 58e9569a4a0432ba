#include "core/game/server/NewsHandle.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/time/Clock.h"

namespace Brindlecote::Game {
namespace {

constexpr int kFramesApart = 5;

}  // namespace

void NewsHandle::AddAction(Action ac, int actionId) {
  if (std::ranges::any_of(m_DicAction, [&](const auto& entry) { return entry.first == actionId; })) {
    throw std::invalid_argument("An action with the id " + std::to_string(actionId) + " is there already");
  }
  m_DicAction.emplace_back(actionId, std::move(ac));
}

void NewsHandle::Update() {
  if (Clock::FrameCount() % kFramesApart != 0 || m_DicAction.empty() || m_Started) return;
  m_Started = true;
  m_Action = m_DicAction.front().second;
  m_Action();
}

}  // namespace Brindlecote::Game
