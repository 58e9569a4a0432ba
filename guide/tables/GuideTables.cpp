/*
 * Finds guides and steps by key, and the steps of one guide by scanning the rows in file order.
 * The results point into the tables' own rows, so they are good only while that data stays loaded.
 */
#include "guide/tables/TDGuideStepTable.h"
#include "guide/tables/TDGuideTable.h"
#include "platform/base/Reversed.h"

namespace Tovane {

const TDGuide* TDGuideTable::GetData(int key) {
  const TDGuide* row = Find(key);
  // The caller still gets the null and has to handle it.
  if (!row) Log::e("Can't find key {0} in TDGuide", key);
  return row;
}

const TDGuideStep* TDGuideStepTable::GetData(int key) {
  const TDGuideStep* row = Find(key);
  if (!row) Log::e("Can't find key {0} in TDGuideStep", key);
  return row;
}

std::vector<const TDGuideStep*> TDGuideStepTable::GetDataAsGuideID(int guideID) {
  std::vector<const TDGuideStep*> steps;
  for (const TDGuideStep& row : dataList()) {
    // A guide's rows need not be adjacent; an unknown guide gives an empty list.
    if (row.guideID == guideID) steps.push_back(&row);
  }
  return steps;
}

const TDGuideStep* TDGuideStepTable::GetGuideFirstStep(int guideID) {
  const auto& rows = dataList();
  const auto first = std::ranges::find(rows, guideID, &TDGuideStep::guideID);
  return first == rows.end() ? nullptr : &*first;
}

const TDGuideStep* TDGuideStepTable::GetGuideLastStep(int guideID) {
  // From the end, the first match is the last step: for guide ids 1, 1, 2, asking for 1 gives the
  // second row.
  for (const TDGuideStep& row : Reversed(dataList())) {
    if (row.guideID == guideID) return &row;
  }
  return nullptr;
}

}  // namespace Tovane
