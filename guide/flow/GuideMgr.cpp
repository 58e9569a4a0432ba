/*
 * Decides which guides run and keeps their progress in DataRecord. Unfinished guides go either to
 * the tracking list or, while their required guide is unfinished, to the waiting list. A guide
 * that finishes, or that cannot be tracked, is stored as finished and may release waiting ones,
 * which can in turn finish at once. Because such calls nest, the lists are walked as copies and a
 * waiting row is claimed by removing it.
 */
#include "guide/flow/GuideMgr.h"

#include "core/log/Log.h"
#include "guide/tables/TDGuideStepTable.h"
#include "platform/base/Reversed.h"
#include "res/saving/DataRecord.h"

namespace Tovane {

void RegisterFrameworkGuideClasses();

void GuideMgr::OnSingletonInit() { RegisterFrameworkGuideClasses(); }

// Guide 7 uses "guide_7" here and "guidekey_7" below. Changing either form loses the progress
// already saved.
std::string GuideMgr::GetGuideKey(int guideID) { return Format("guide_{0}", guideID); }
std::string GuideMgr::GetLastKeyStepKey(int guideID) { return Format("guidekey_{0}", guideID); }

bool GuideMgr::IsGuideFinish(int guideID) { return DataRecord::S().GetBool(GetGuideKey(guideID), false); }

int GuideMgr::GetGuideLastStep(int guideID) {
  const int keyFrame = DataRecord::S().GetInt(GetLastKeyStepKey(guideID), 0);
  if (keyFrame > 0) return keyFrame;
  const TDGuideStep* first = TDGuideStepTable::GetGuideFirstStep(guideID);
  // One below the first step, so that the test "id > last" takes it in: a first step 101 gives
  // 100. A guide without steps gives -1.
  return first ? first->id - 1 : -1;
}

void GuideMgr::StartGuideTrack() {
  // All guides are sorted into the two lists before one is started, so a guide that finishes
  // inside its StartTrack finds its dependants waiting.
  for (const TDGuide& row : TDGuideTable::dataList()) {
    if (IsGuideFinish(row.id)) continue;
    if (row.requireGuideId <= 0 || IsGuideFinish(row.requireGuideId)) {
      m_TrackingGuideList.push_back(std::make_shared<Guide>(row.id));
    } else {
      m_UnTrackingGuide.push_back(row);
    }
  }
  // A guide may finish, and others start, inside a StartTrack: walk a copy and pass over what finished.
  bool removed = false;
  for (const std::shared_ptr<Guide>& guide : Reversed(std::vector(m_TrackingGuideList))) {
    if (guide->isFinished()) continue;
    if (!guide->StartTrack()) {
      StoreFinished(*guide);
      Untrack(*guide);
      removed = true;
    }
  }
  if (removed) ReCheckUnTrackGuide();
}

void GuideMgr::ReCheckUnTrackGuide() {
  // A pass that stored a skipped guide may have freed another. If 3 requires 2, 2 requires 1 and 1
  // is finished, the backward walk over rows 2 and 3 passes over 3, then skips 2; the second pass
  // takes 3.
  for (bool stored = true; stored && !m_UnTrackingGuide.empty();) {
    stored = false;
    for (const TDGuide& row : Reversed(std::vector(m_UnTrackingGuide))) {
      if (row.requireGuideId <= 0 || !IsGuideFinish(row.requireGuideId) || !TakeWaiting(row.id)) continue;
      const auto guide = std::make_shared<Guide>(row.id);
      // Listed before it is tracked, so that a finish inside StartTrack can take it out again.
      m_TrackingGuideList.push_back(guide);
      if (!Track(guide)) stored = true;
    }
  }
}

bool GuideMgr::Track(const std::shared_ptr<Guide>& guide) {
  if (guide->StartTrack()) return true;
  StoreFinished(*guide);
  Untrack(*guide);
  return false;
}

void GuideMgr::StoreFinished(Guide& guide) {
  // The flag in memory makes the guide ignore later step reports; the record keeps it from being
  // started in a later session.
  guide.MarkFinished();
  DataRecord::S().SetBool(GetGuideKey(guide.guideID()), true);
  DataRecord::S().Save();
}

void GuideMgr::Untrack(const Guide& guide) {
  std::erase_if(m_TrackingGuideList, [&](const auto& tracked) { return tracked.get() == &guide; });
}

bool GuideMgr::TakeWaiting(int guideID) {
  // The erase doubles as the claim: of two nested walks that hold the same row, just one gets
  // true.
  return std::erase_if(m_UnTrackingGuide, [&](const TDGuide& row) { return row.id == guideID; }) > 0;
}

void GuideMgr::FinishStep(const GuideStep& step) {
  const Guide* guide = step.guide();
  if (!guide) return;
  const std::string key = GetLastKeyStepKey(guide->guideID());
  const int stored = DataRecord::S().GetInt(key, 0);
  // Stored progress never moves back.
  if (stored >= step.stepID()) return;
  const TDGuideStep* row = TDGuideStepTable::GetData(step.stepID());
  if (!row) return;
  std::optional<int> keyFrame;
  if (row->keyFrame) {
    keyFrame = step.stepID();
  } else {
    // The latest key frame at or before this step, unless the stored one is as late.
    for (const TDGuideStep* earlier : Reversed(TDGuideStepTable::GetDataAsGuideID(guide->guideID()))) {
      if (!earlier->keyFrame) continue;
      if (stored >= earlier->id) break;
      // With key frames 102 and 105, finishing 104 stores 102, and a restart runs again from 103.
      // The backward walk needs the rows in ascending order of id.
      if (earlier->id <= step.stepID()) {
        keyFrame = earlier->id;
        break;
      }
    }
  }
  if (!keyFrame) return;
  DataRecord::S().SetInt(key, *keyFrame);
  DataRecord::S().Save();
}

// The dependants that cannot be tracked are stored as finished, and may free further ones.
void GuideMgr::FinishGuide(Guide& guide) {
  // The tracking list may hold the last reference, and the guide is still used after Untrack.
  const auto keepAlive = guide.weak_from_this().lock();
  Untrack(guide);
  StoreFinished(guide);
  bool stored = false;
  for (const TDGuide& row : Reversed(std::vector(m_UnTrackingGuide))) {
    if (row.requireGuideId != guide.guideID() || !TakeWaiting(row.id)) continue;
    const auto next = std::make_shared<Guide>(row.id);
    if (!next->StartTrack()) {
      StoreFinished(*next);
      stored = true;
    } else if (!next->isFinished()) {
      // Listed after tracking, so a guide that finished inside StartTrack must be left out: its
      // own Untrack has already run.
      m_TrackingGuideList.push_back(next);
    }
  }
  if (stored) ReCheckUnTrackGuide();
}

}  // namespace Tovane
