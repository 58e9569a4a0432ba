// The base of the guide's tests: the whole game, with guide tables written as rows, a guide run started by hand, and
// what the analytics heard of its steps.
#pragma once

#include "guide/flow/GuideMgr.h"
#include "guide/tables/TDGuideStepTable.h"
#include "guide/tables/TDGuideTable.h"
#include "res/saving/DataRecord.h"
#include "tests/support/GameTest.h"

namespace Brindlecote::Game {

// A table file: a line of descriptions, the types, the names, then the rows; cells are separated by "^".
inline std::string TableText(std::string_view types, std::string_view names, std::initializer_list<std::string> rows) {
  std::string text = std::string(names) + "\n" + std::string(types) + "\n" + std::string(names) + "\n";
  for (const std::string& row : rows) text += row + "\n";
  std::ranges::replace(text, '^', '\t');
  return text;
}

// Id, Trigger, CommonParam, RequireGuideId, JumpTrigger.
inline std::string GuideRows(std::initializer_list<std::string> rows) {
  return TableText("int^string^string^int^string", "Id^Trigger^CommonParam^RequireGuideId^JumpTrigger", rows);
}

// Id, GuideID, Trigger, Command, CommonParam, RequireStepId, KeyFrame.
inline std::string StepRows(std::initializer_list<std::string> rows) {
  return TableText("int^int^string^string^string^int^bool",
                   "Id^GuideID^Trigger^Command^CommonParam^RequireStepId^KeyFrame", rows);
}

class GuideTest : public GameTest {
 protected:
  // The game at its level select, with these tables in place of the shipped ones and, unless kept, no progress of
  // their guides stored.
  void LaunchWith(const std::string& guides, const std::string& steps, bool keepProgress = false) {
    Launch();
    Wait(1);
    m_EarlierReports = Reports("Guide").size();
    Tovane::TDGuideTable::Parse(guides);
    Tovane::TDGuideStepTable::Parse(steps);
    if (keepProgress) return;
    for (const Tovane::TDGuide& row : Tovane::TDGuideTable::dataList()) {
      Tovane::DataRecord::S().SetBool(Tovane::GuideMgr::GetGuideKey(row.id), false);
      Tovane::DataRecord::S().SetInt(Tovane::GuideMgr::GetLastKeyStepKey(row.id), 0);
    }
  }

  static Tovane::GuideMgr& Guides() { return Tovane::GuideMgr::S(); }

  // "Start_101", "Finish_101", ... in the order they were sent since the last launch.
  std::vector<std::string> StepReports() const {
    std::vector<std::string> labels;
    const std::vector<Value> reports = Reports("Guide");
    for (size_t at = m_EarlierReports; at < reports.size(); ++at) labels.push_back(reports[at]["label"].ToString());
    return labels;
  }

  static bool Finished(int guide) { return Tovane::GuideMgr::IsGuideFinish(guide); }
  static int KeyFrame(int guide) {
    return Tovane::DataRecord::S().GetInt(Tovane::GuideMgr::GetLastKeyStepKey(guide), 0);
  }

 private:
  size_t m_EarlierReports = 0;
};

}  // namespace Brindlecote::Game
