// The placeholder that covers the screen in place of an ad. It counts down, keeps the pointer and the keys from the
// game, and closes by itself. Its look and its words are the template's.
#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Tovane {

class AdCard : public Behaviour {
 public:
  struct Showing {
    bool isRewarded;
    float seconds;      // What the countdown starts from.
    float closesAfter;  // Less, for an ad that is skipped.
  };

  static Node& Show(Showing showing, Action onClosed);

  void Describe(Fields& fields) override { FIELDS(m_Rewarded, m_Interstitial, m_Countdown, m_Progress); }

 private:
  Routine Play(Showing showing, Action onClosed);

  Ref<Node> m_Rewarded, m_Interstitial;
  Ref<Text> m_Countdown;
  Ref<Image> m_Progress;
};

}  // namespace Tovane
