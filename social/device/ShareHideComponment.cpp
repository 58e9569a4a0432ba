/*
 * Switches nodes off when a share capture begins and on again when it ends. The node stays
 * registered from OnWake to OnDestroy, whatever its active state, so hiding its own node does not
 * unregister it before the end event.
 */
#include "social/device/ShareHideComponment.h"

#include "core/events/EventSystem.h"
#include "platform/base/Reversed.h"

namespace Tovane {

void ShareHideComponment::OnWake() {
  EventSystem::S().Register(EngineEventID::OnShareCaptureBegin, {this, &ShareHideComponment::OnCaptureBegin});
  EventSystem::S().Register(EngineEventID::OnShareCaptureEnd, {this, &ShareHideComponment::OnCaptureEnd});
}

void ShareHideComponment::OnDestroy() {
  EventSystem::S().UnRegister(EngineEventID::OnShareCaptureBegin, {this, &ShareHideComponment::OnCaptureBegin});
  EventSystem::S().UnRegister(EngineEventID::OnShareCaptureEnd, {this, &ShareHideComponment::OnCaptureEnd});
}

void ShareHideComponment::Show(bool shown) {
  if (m_Target.empty()) return GetNode().SetActive(shown);
  // Null references in the list are skipped.
  for (const Ref<Node>& target : Reversed(m_Target)) {
    if (target) target->SetActive(shown);
  }
}

}  // namespace Tovane
