// Stars that twinkle each on its own rhythm, or all at once when told.
#pragma once

#include "platform/widgets/Image.h"

namespace Tovane {

class StarAnim : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_Stars, m_IsAutoPlay); }
  // Without stars of its own it takes every image below its node.
  void OnWake() override;

  // Each star lights up once.
  void ShowOnce();
  // All stars light up together every 1.8 s, for as long as the node lives.
  void ShowLoop();

  const std::vector<Ref<Image>>& Stars() const { return m_Stars; }

 private:
  Routine Flash();

  std::vector<Ref<Image>> m_Stars;
  bool m_IsAutoPlay = true;
};

}  // namespace Tovane
