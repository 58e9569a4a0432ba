// Runs the tutorial guides of the tables "guide" and "guide_step": it tracks the guides that are not finished and whose
// required guide is, lets them run, stores what finished, and starts the guides that waited for a finished one.
//
// Stored: "guide_{id}" once a guide finished or was skipped; "guidekey_{id}", the latest key-frame step finished.
#pragma once

#include "core/singleton/TTetherSingleton.h"
#include "guide/config/GuideFactories.h"
#include "guide/flow/Guide.h"
#include "guide/tables/TDGuideTable.h"
#include "platform/base/TypeName.h"

namespace Tovane {

class GuideMgr : public TTetherSingleton<GuideMgr> {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[Game]/GuideMgr"};

  // Registers the framework's commands, triggers and finders.
  void OnSingletonInit() override;

  void StartGuideTrack();
  static bool IsGuideFinish(int guideID);
  static int GetGuideLastStep(int guideID);
  void FinishStep(const GuideStep& step);
  void FinishGuide(Guide& guide);

  static std::string GetGuideKey(int guideID);
  static std::string GetLastKeyStepKey(int guideID);

  template <class T>
  static void RegisterGuideCommand() {
    GuideCommandFactory::S().RegisterCreator(ShortTypeName(typeid(T)), [] { return std::make_unique<T>(); });
  }
  template <class T>
  static void RegisterGuideTrigger() {
    GuideTriggerFactory::S().RegisterCreator(ShortTypeName(typeid(T)), [] { return std::make_unique<T>(); });
  }
  template <class T>
  static void RegisterRuntimeParam() {
    RuntimeParamFactory::S().RegisterCreator(ShortTypeName(typeid(T)), [] { return std::make_shared<T>(); });
  }

  const std::vector<std::shared_ptr<Guide>>& trackingGuides() const { return m_TrackingGuideList; }
  const std::vector<TDGuide>& waitingGuides() const { return m_UnTrackingGuide; }

 private:
  void ReCheckUnTrackGuide();
  // Tracks a guide that may now run; false when it was stored as finished instead.
  bool Track(const std::shared_ptr<Guide>& guide);
  void StoreFinished(Guide& guide);
  void Untrack(const Guide& guide);
  // Takes the row out of the waiting list; false when a nested call took it already.
  bool TakeWaiting(int guideID);

  std::vector<std::shared_ptr<Guide>> m_TrackingGuideList;
  std::vector<TDGuide> m_UnTrackingGuide;  // Copies, which a reload of the table leaves whole.
};

}  // namespace Tovane
