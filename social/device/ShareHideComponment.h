// Hides scene objects while a share capture reads the screen: its targets, or else its own object.
#pragma once

#include "platform/scene/Behaviour.h"
#include "platform/scene/Node.h"

namespace Tovane {

class ShareHideComponment : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Target); }
  void OnWake() override;
  void OnDestroy() override;

 private:
  void OnCaptureBegin() { Show(false); }
  void OnCaptureEnd() { Show(true); }
  // From the last to the first.
  void Show(bool shown);

  std::vector<Ref<Node>> m_Target;
};

}  // namespace Tovane
