// A label that counts a big number towards a target over a given time, on game time, after a unit text.
#pragma once

#include "core/numbers/BigInteger.h"
#include "platform/widgets/Text.h"

namespace Tovane {

class NumberUpdateAnim : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_ShowNumberLabel); }
  void OnWake() override;
  void OnFrame() override;

  // Shows the number at once; a count in progress goes on from it.
  void InitLabel(const BigInteger& number, const std::string& unit);

  // A count already running keeps its pace and only lands on the new target at its end.
  void SetTargetValue(const BigInteger& num, float dur);

  const BigInteger& Shown() const { return m_Number; }
  bool IsCounting() const { return m_IsChange; }

 private:
  void Show();

  Ref<Text> m_ShowNumberLabel;
  BigInteger m_Number, m_TargetNumber, m_StepValue;
  bool m_IsChange = false;
  float m_Duration = 0, m_Passtime = 0;
  int m_StepCount = 0;
  std::string m_Unit;
};

}  // namespace Tovane
