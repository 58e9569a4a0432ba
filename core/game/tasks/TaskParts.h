// The pluggable parts of a task: the checkers of its conditions and the handlers of its rewards, found by name as
// "Brindlecote.Game." + the table's word + "Checker" or "RewardHandler". The ones here are placeholders: their
// conditions hold always or never, and their rewards give nothing.
#pragma once

#include <string>

#include "platform/base/Object.h"
#include "platform/base/Value.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

class TaskItem;

class IConditionChecker : public Object {
 public:
  virtual bool IsFinished() = 0;
  virtual float GetProgressPercent() = 0;
  virtual std::string GetTargetValue() = 0;
  virtual std::string GetCurrentValue() = 0;

  // Hands the table's value to Init. Throws DataError when the value does not fit the parameter (a fraction is no
  // int).
  virtual void InitWith(const Value& targetValue) = 0;
};

template <class T>
class ConditionCheckerBase : public IConditionChecker {
 public:
  virtual void Init(T targetValue) { m_TargetValue = std::move(targetValue); }
  std::string GetCurrentValue() override { return ""; }
  std::string GetTargetValue() override { return Value(m_TargetValue).ToString(); }
  bool IsFinished() override { return false; }
  // The current value over the target. Nothing done yet, an empty current value, is 0.
  float GetProgressPercent() override;

  void InitWith(const Value& targetValue) final { Init(targetValue.As<T>()); }

 protected:
  T m_TargetValue{};
};

class IRewardHandler : public Object {
 public:
  virtual void OnRewardClaimed() = 0;
  virtual void InitWith(const Value& value) = 0;
};

template <class T>
class RewardHandlerBase : public IRewardHandler {
 public:
  virtual void Init(T value) { m_Value = std::move(value); }
  void OnRewardClaimed() override {}

  void InitWith(const Value& value) final { Init(value.As<T>()); }

 protected:
  T m_Value{};
};

class IMainTaskObserver {
 public:
  virtual ~IMainTaskObserver() = default;
  virtual void OnTaskStateChanged(TaskItem& task) = 0;
};

float ProgressOf(const std::string& current, const std::string& target);

template <class T>
float ConditionCheckerBase<T>::GetProgressPercent() {
  return ProgressOf(GetCurrentValue(), GetTargetValue());
}

class DefaultConditionChecker : public ConditionCheckerBase<int> {
 public:
  bool IsFinished() override { return true; }
};

// "3_12": facility 3 at level 12.
class FacilityLevelChecker : public ConditionCheckerBase<std::string> {
 public:
  void Init(std::string targetValue) override;
  bool IsFinished() override { return false; }
  std::string GetCurrentValue() override { return "0"; }
  std::string GetTargetValue() override { return std::to_string(m_Level); }

  int facilityId() const { return m_FacilityId; }
  int level() const { return m_Level; }

 private:
  int m_FacilityId = -1;
  int m_Level = -1;
};

class FacilityUnlockChecker : public ConditionCheckerBase<int> {
 public:
  bool IsFinished() override { return false; }
  std::string GetCurrentValue() override { return IsFinished() ? "1" : "0"; }
  std::string GetTargetValue() override { return "1"; }
};

class GoldRewardHandler : public RewardHandlerBase<int> {};
class DefaultRewardHandler : public RewardHandlerBase<int> {};

void RegisterTaskClasses();

}  // namespace Brindlecote::Game
