/*
 * Runs table loads as routines that queue in m_Batches, where only the front one starts its
 * thread. When that thread is done, the batch publishes on the main thread and the next takes its
 * turn. Actions from AfterBatches wait until the queue is empty. ReloadAll stays outside the queue
 * and blocks until its tables are published.
 */
#include "res/tables/TableMgr.h"

namespace Tovane {

Routine TableMgr::PreReadAll(Action onLoadFinish) {
  return RunBatch(TableConfig::S().preLoadTableArray, false, std::move(onLoadFinish));
}

Routine TableMgr::ReadAll(TableList dataArray, Action onLoadFinish) {
  return RunBatch(std::move(dataArray), true, std::move(onLoadFinish));
}

void TableMgr::ReloadAll() {
  const auto batch = CreateTableReadJobs(TableConfig::S().preLoadTableArray, TableConfig::S().delayLoadTableArray);
  batch->Start();
  batch->Publish();
}

void TableMgr::AfterBatches(Action action) {
  if (CurrentBatch()) {
    m_AfterBatches.Add(std::move(action));
  } else {
    action();
  }
}

std::unique_ptr<TableReadThreadWork> TableMgr::CreateTableReadJobs(const TableList& a, const TableList& b) {
  auto batch = std::make_unique<TableReadThreadWork>();
  for (const TableList* list : {&a, &b}) {
    for (const TDTableMetaData& table : *list) batch->AddJob(table.tableName, table.onParse);
  }
  return batch;
}

Routine TableMgr::RunBatch(TableList tables, bool reports, Action onLoadFinish) {
  auto batch = CreateTableReadJobs(tables);
  m_Batches.emplace_back(batch.get());
  while (CurrentBatch() != batch.get()) co_await NextFrame();

  m_IsLoading = reports;
  if (reports) m_TableReadProgress = 0;
  batch->Start();
  // Even the quickest batch takes a frame, so that a stepped run does not depend on which thread was faster.
  do {
    co_await NextFrame();
    // An empty list would divide by zero; 3 of 12 tables read gives 0.25.
    if (reports && !tables.empty()) m_TableReadProgress = float(batch->finishedCount()) / float(tables.size());
  } while (!batch->IsDone());

  batch->Publish();
  // The batch has to go before CurrentBatch is asked, which would otherwise still find it and hold
  // the waiting actions back.
  batch.reset();
  m_IsLoading = false;
  if (!CurrentBatch()) std::exchange(m_AfterBatches, {}).CallGuarded();
  onLoadFinish();
}

const TableReadThreadWork* TableMgr::CurrentBatch() {
  std::erase(m_Batches, nullptr);
  return m_Batches.empty() ? nullptr : m_Batches.front().Get();
}

}  // namespace Tovane
