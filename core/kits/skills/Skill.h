// Timed abilities. A skill system releases skills for their releasers, lets filters veto a release, updates the
// running skills once a frame and drops them once they were removed. Each release is tracked by a pooled SkillInfo.
//
// The system keeps a released skill alive until its record is dropped, in the Update after its removal, so a skill
// may stop itself, or its releaser, from inside its own update.
#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "core/pool/ObjectPool.h"

namespace Tovane {

class AbstractSkillSystem;
class ISkill;

// The kit sets only kUnInit and kRemove; what kReleased and kRunning mean is the subclasses' to say.
enum class SkillState { kUnInit = 0, kReleased = 1, kRunning = 2, kRemove = 4 };

class ISkillReleaser {
 public:
  virtual ~ISkillReleaser() = default;
  virtual void OnSkillRelease(ISkill& skill) = 0;
  virtual void OnSkillRemove(ISkill& skill) = 0;
};

class ISkillReleaseFilter {
 public:
  virtual ~ISkillReleaseFilter() = default;
  virtual int filterSort() const { return 0; }
  virtual bool CheckSkillReleaseAble(ISkill& skill, ISkillReleaser* releaser) = 0;
};

// One release of a skill. Numbers run on across all systems, from 1.
class SkillInfo : public ICacheAble, public std::enable_shared_from_this<SkillInfo> {
 public:
  static std::shared_ptr<SkillInfo> Allocate();
  static void ResetSkillID();
  // Back to the pool, which resets it.
  void Recycle2Cache();

  int skillID() const { return m_SkillID; }
  SkillState skillState() const { return m_SkillState; }
  void SetSkillState(SkillState state) { m_SkillState = state; }
  const std::shared_ptr<ISkill>& skill() const { return m_Skill; }
  void SetSkill(std::shared_ptr<ISkill> skill) { m_Skill = std::move(skill); }

  void OnCacheReset() override;

 private:
  int m_SkillID = -1;
  SkillState m_SkillState = SkillState::kUnInit;
  std::shared_ptr<ISkill> m_Skill;
};

class ISkill {
 public:
  virtual ~ISkill() = default;
  virtual SkillInfo* skillInfo() const = 0;
  virtual void SetSkillInfo(SkillInfo* info) = 0;
  virtual AbstractSkillSystem* skillSystem() const = 0;
  virtual ISkillReleaser* skillReleaser() const = 0;
  virtual void DoSkillRelease(AbstractSkillSystem& system, ISkillReleaser* releaser) = 0;
  virtual void DoSkillRemove() = 0;
  virtual void DoSkillUpdate(float deltaTime) = 0;
};

// The base of concrete skills: it counts the run time and forwards the three moments to hooks.
class AbstractSkill : public ISkill {
 public:
  SkillInfo* skillInfo() const override { return m_SkillInfo; }
  void SetSkillInfo(SkillInfo* info) override { m_SkillInfo = info; }
  AbstractSkillSystem* skillSystem() const override { return m_SkillSystem; }
  ISkillReleaser* skillReleaser() const override { return m_SkillReleaser; }
  float runTime() const { return m_RunTime; }

  void DoSkillRelease(AbstractSkillSystem& system, ISkillReleaser* releaser) override;
  void DoSkillRemove() override;
  void DoSkillUpdate(float deltaTime) override;

  // Asks the system, when there is one, to remove this skill.
  void StopSelf();

 protected:
  virtual void OnSkillUpdate(float /*deltaTime*/) {}
  virtual void OnSkillRelease() {}
  virtual void OnSkillRemove() {}

 private:
  float m_RunTime = 0;
  SkillInfo* m_SkillInfo = nullptr;
  AbstractSkillSystem* m_SkillSystem = nullptr;
  ISkillReleaser* m_SkillReleaser = nullptr;
};

class AbstractSkillSystem {
 public:
  AbstractSkillSystem() = default;
  AbstractSkillSystem(const AbstractSkillSystem&) = delete;
  AbstractSkillSystem& operator=(const AbstractSkillSystem&) = delete;
  // Removes what still runs, so that no skill is left pointing at a system that is gone.
  virtual ~AbstractSkillSystem();

  // The filters outlast their registration; they are asked from the last registered to the first.
  void RegisterSkillFilter(ISkillReleaseFilter& filter);
  void UnRegisterSkillFilter(ISkillReleaseFilter& filter);

  // False for no skill, one released already (with a warning), or one that a filter refuses.
  bool ReleaseSkill(std::shared_ptr<ISkill> skill, ISkillReleaser* releaser);
  void RemoveSkill(ISkill* skill);
  void RemoveAllSkill();
  void RemoveSkillByReleaser(ISkillReleaser* releaser);

  // Newest release first. Removed records leave the list here, and their skills are let go after the sweep.
  void Update(float time);

  bool isPause() const { return m_IsPause; }
  void SetIsPause(bool pause) { m_IsPause = pause; }

  // Records in release order, removed ones included until the next Update.
  const std::vector<std::shared_ptr<SkillInfo>>& skillInfos() const { return m_SkillInfoList; }

 private:
  void Remove(SkillInfo* info);

  std::vector<ISkillReleaseFilter*> m_SkillFilterList;
  std::unordered_set<ISkillReleaseFilter*> m_skillFilterMap;
  std::vector<std::shared_ptr<SkillInfo>> m_SkillInfoList;
  bool m_IsPause = false;
};

}  // namespace Tovane
