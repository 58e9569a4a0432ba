// The steps of the guides, in the order in which each guide runs them. A guide's progress is stored as the highest
// step id it finished, so the ids of one guide rise down the file.
#pragma once

#include "res/tables/KeyedTable.h"

namespace Tovane {

struct TDGuideStep {
  static constexpr char kTableName[] = "guide_step";

  int id = 0;
  int guideID = 0;
  std::optional<std::string> trigger, command, commonParam;
  int requireStepId = 0;  // A step of the same guide; 0 or less: none.
  bool keyFrame = false;  // A restarted guide resumes after the latest one it finished.

  Columns GetColumns() {
    return {{"Id", &id},
            {"GuideID", &guideID},
            {"Trigger", &trigger},
            {"Command", &command},
            {"CommonParam", &commonParam},
            {"RequireStepId", &requireStepId},
            {"KeyFrame", &keyFrame}};
  }
  int Key() const { return id; }
};

class TDGuideStepTable : public KeyedTable<TDGuideStep> {
 public:
  static const TDGuideStep* GetData(int key);

  // By position in the file, not by id.
  static std::vector<const TDGuideStep*> GetDataAsGuideID(int guideID);
  static const TDGuideStep* GetGuideFirstStep(int guideID);
  static const TDGuideStep* GetGuideLastStep(int guideID);
};

}  // namespace Tovane
