// Loads tables in batches while the frames go on. Batches take turns, and each one's tables change together, on the
// main thread, just before its completion runs.
#pragma once

#include <vector>

#include "core/singleton/TSingleton.h"
#include "platform/base/Signal.h"
#include "platform/scene/Routine.h"
#include "res/tables/TableReadThreadWork.h"

namespace Tovane {

using TableList = std::vector<TDTableMetaData>;

struct TableConfig {
  static TableConfig& S() { return Global<TableConfig>(); }

  TableList preLoadTableArray;
  TableList delayLoadTableArray;
};

class TableMgr : public TSingleton<TableMgr> {
 public:
  // Routines for a behaviour to run. Only ReadAll reports through isLoading and tableReadProgress.
  Routine PreReadAll(Action onLoadFinish);
  Routine ReadAll(TableList dataArray, Action onLoadFinish);

  // Reads both lists of TableConfig before it returns.
  void ReloadAll();

  // Runs the action at once, or else when no batch is left to overwrite what it does to a table.
  void AfterBatches(Action action);

  static std::unique_ptr<TableReadThreadWork> CreateTableReadJobs(const TableList& a, const TableList& b = {});

  bool isLoading() const { return m_IsLoading; }
  float tableReadProgress() const { return m_TableReadProgress; }

 private:
  Routine RunBatch(TableList tables, bool reports, Action onLoadFinish);
  const TableReadThreadWork* CurrentBatch();

  std::vector<Ref<TableReadThreadWork>> m_Batches;  // Each is owned by its routine.
  Signal<> m_AfterBatches;
  float m_TableReadProgress = 0;
  bool m_IsLoading = false;
};

}  // namespace Tovane
