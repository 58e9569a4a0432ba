/*
 * Runs skills through release, update and removal, with a pooled record tying each released skill
 * to its system. ReleaseSkill asks the filters, then links skill and record both ways; Remove cuts
 * those links at once but only marks the record, and Update later drops it from the list and
 * recycles it. Hooks and releasers may call back into the system at any of these points, so the
 * loops that run them walk copies.
 */
#include "core/kits/skills/Skill.h"

#include <algorithm>
#include <ranges>

#include "core/log/Log.h"
#include "platform/base/Global.h"
#include "platform/base/Reversed.h"

namespace Tovane {
namespace {

struct SkillNumbers {
  int next = 0;
};

}  // namespace

std::shared_ptr<SkillInfo> SkillInfo::Allocate() {
  std::shared_ptr<SkillInfo> info = ObjectPool<SkillInfo>::S().Allocate();
  info->m_SkillID = ++Global<SkillNumbers>().next;
  return info;
}

void SkillInfo::ResetSkillID() { Global<SkillNumbers>().next = 0; }

// Needs a shared_ptr that already owns the record, as shared_from_this throws without one.
void SkillInfo::Recycle2Cache() { ObjectPool<SkillInfo>::S().Recycle(shared_from_this()); }

void SkillInfo::OnCacheReset() {
  m_SkillID = -1;
  m_SkillState = SkillState::kUnInit;
  m_Skill = nullptr;
}

void AbstractSkill::DoSkillRelease(AbstractSkillSystem& system, ISkillReleaser* releaser) {
  m_RunTime = 0;
  m_SkillSystem = &system;
  m_SkillReleaser = releaser;
  // The skill's own hook runs before the releaser hears of it. If the hook stops the skill,
  // m_SkillReleaser is null by the next line and the release callback is skipped.
  OnSkillRelease();
  if (m_SkillReleaser) m_SkillReleaser->OnSkillRelease(*this);
}

void AbstractSkill::DoSkillRemove() {
  OnSkillRemove();
  // The releaser is cleared before it is called, so a removal nested in its callback cannot notify
  // it twice. The system and record stay reachable until both callbacks are over.
  if (ISkillReleaser* releaser = std::exchange(m_SkillReleaser, nullptr)) releaser->OnSkillRemove(*this);
  m_SkillInfo = nullptr;
  m_SkillSystem = nullptr;
}

void AbstractSkill::DoSkillUpdate(float deltaTime) {
  m_RunTime += deltaTime;
  OnSkillUpdate(deltaTime);
}

void AbstractSkill::StopSelf() {
  if (m_SkillSystem) m_SkillSystem->RemoveSkill(this);
}

AbstractSkillSystem::~AbstractSkillSystem() { RemoveAllSkill(); }

void AbstractSkillSystem::RegisterSkillFilter(ISkillReleaseFilter& filter) {
  // The set rejects a filter registered twice, and the vector keeps the order in which they are
  // asked.
  if (m_skillFilterMap.insert(&filter).second) m_SkillFilterList.push_back(&filter);
}

void AbstractSkillSystem::UnRegisterSkillFilter(ISkillReleaseFilter& filter) {
  if (m_skillFilterMap.erase(&filter)) std::erase(m_SkillFilterList, &filter);
}

bool AbstractSkillSystem::ReleaseSkill(std::shared_ptr<ISkill> skill, ISkillReleaser* releaser) {
  if (!skill) return false;
  // A skill carries a record from release to removal, so one object cannot run twice at once but
  // can be released again later.
  if (skill->skillInfo()) {
    Log::w("Skill Already Release.");
    return false;
  }
  const std::vector<ISkillReleaseFilter*> filters = m_SkillFilterList;  // A filter may unregister itself.
  for (ISkillReleaseFilter* filter : Reversed(filters)) {
    if (!filter->CheckSkillReleaseAble(*skill, releaser)) return false;
  }
  const std::shared_ptr<SkillInfo> info = SkillInfo::Allocate();
  info->SetSkill(skill);
  skill->SetSkillInfo(info.get());
  // The record is linked and listed before DoSkillRelease, so a skill that calls StopSelf in its
  // release hook is found and marked. ReleaseSkill still returns true then.
  m_SkillInfoList.push_back(info);
  skill->DoSkillRelease(*this, releaser);
  return true;
}

// The record stays in the list, marked, until the next Update.
void AbstractSkillSystem::Remove(SkillInfo* info) {
  if (!info) return;
  info->SetSkillState(SkillState::kRemove);
  if (const std::shared_ptr<ISkill> skill = info->skill()) {  // Kept alive until its removal is over.
    skill->DoSkillRemove();
    skill->SetSkillInfo(nullptr);
    info->SetSkill(nullptr);
  }
}

void AbstractSkillSystem::RemoveSkill(ISkill* skill) {
  if (skill) Remove(skill->skillInfo());
}

void AbstractSkillSystem::RemoveAllSkill() {
  const std::vector<std::shared_ptr<SkillInfo>> records = m_SkillInfoList;
  for (const std::shared_ptr<SkillInfo>& info : Reversed(records)) {
    // An earlier removal in this loop may have taken this skill out already, which leaves its
    // record without one.
    if (info->skill()) Remove(info.get());
  }
}

void AbstractSkillSystem::RemoveSkillByReleaser(ISkillReleaser* releaser) {
  if (!releaser) return;
  const std::vector<std::shared_ptr<SkillInfo>> records = m_SkillInfoList;
  for (const std::shared_ptr<SkillInfo>& info : Reversed(records)) {
    if (info->skill() && info->skill()->skillReleaser() == releaser) Remove(info.get());
  }
}

// The sweep walks a copy of the list, so that skills may release, stop or remove others from their updates; the
// skills it met stay alive until it ends.
void AbstractSkillSystem::Update(float time) {
  // A pause also holds back the dropping of removed records, which wait in the list until an
  // unpaused Update.
  if (m_IsPause) return;
  const std::vector<std::shared_ptr<SkillInfo>> records = m_SkillInfoList;
  std::vector<std::shared_ptr<ISkill>> met;
  // With skills 1 to 3 released in order, 3 updates first. If 3 removes 1, record 1 is dropped in
  // this same sweep; if 1 removes 3, record 3 waits for the next. A skill released during the
  // sweep is first updated in the next one.
  for (const std::shared_ptr<SkillInfo>& info : Reversed(records)) {
    if (info->skillState() != SkillState::kRemove && info->skill()) {
      met.push_back(info->skill());
      met.back()->DoSkillUpdate(time);
      continue;
    }
    // Does the whole removal for a record that was only marked through SetSkillState; for one
    // already removed it changes nothing.
    Remove(info.get());
    std::erase(m_SkillInfoList, info);
    info->Recycle2Cache();
  }
}

}  // namespace Tovane
