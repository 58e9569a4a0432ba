/*
 * Puts up a card from its template, counts down on it and then takes it away. Show starts Play as
 * a routine on the card and returns the node with the countdown still to run.
 */
#include "platform/services/ads/AdCard.h"

#include "platform/input/Input.h"
#include "platform/scene/Template.h"
#include "platform/time/Clock.h"

namespace Tovane {
namespace {

constexpr char kTemplate[] = "UI/AdCard";

}  // namespace

Node& AdCard::Show(Showing showing, Action onClosed) {
  Node& node = Resources().Require<Template>(kTemplate)->Instantiate();
  AdCard& card = node.Require<AdCard>();
  card.StartRoutine(card.Play(showing, std::move(onClosed)));
  return node;
}

// The parameters are copies because the routine outlives the call to Show.
Routine AdCard::Play(Showing showing, Action onClosed) {
  Input::WithholdKeys(this);
  m_Rewarded->SetActive(showing.isRewarded);
  m_Interstitial->SetActive(!showing.isRewarded);

  const double start = Clock::RealTime();
  for (double shown = 0; shown < showing.closesAfter; shown = Clock::RealTime() - start) {
    // Rounded up: 0.4 seconds into a 3-second ad it reads 3, while the bar stands at about 0.13.
    m_Countdown->SetText(std::to_string(std::lround(std::ceil(showing.seconds - shown))));
    m_Progress->SetFillAmount(static_cast<float>(shown / showing.seconds));
    co_await NextFrame();
  }
  onClosed();
  GetNode().Destroy();
}

}  // namespace Tovane
