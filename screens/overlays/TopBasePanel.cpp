/*
 * Shows the record's coin count, either at once or by counting towards it. Both ways end in Show,
 * which remembers the number on display as the start of the next count.
 */
#include "screens/overlays/TopBasePanel.h"

#include "platform/animation/Tween.h"
#include "puzzle/EventID.h"
#include "puzzle/record/PlayerInfoMgr.h"

namespace Brindlecote::Game {

void TopBasePanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_TxtCoin, m_TransCoin);
}

void TopBasePanel::OnPanelOpen(const Args&) {
  UnRegisterAllEvent();  // Each of its owners opens it again.
  RegisterEvent(EventID::OnPropNumUpdate, {this, &TopBasePanel::OnPropNumUpdate});
  OnPropNumUpdate();
}

void TopBasePanel::OnPropNumUpdate() { Show(Player().coinNum); }

void TopBasePanel::TweenCoinNum(float seconds) {
  const auto show = [this, from = m_CurCoinValue, to = Player().coinNum](float progress) {
    Show(static_cast<int>(std::lerp(from, to, progress)));
  };
  // The target is fixed when the count starts, so the record is read again at the end.
  Tweens::Number(*this, 0, 1, seconds, show).OnComplete({this, &TopBasePanel::OnPropNumUpdate});
}

void TopBasePanel::Show(int coins) {
  m_CurCoinValue = coins;
  m_TxtCoin->SetText(std::to_string(coins));
}

}  // namespace Brindlecote::Game
