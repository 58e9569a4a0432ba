// One batch of tables, read and parsed on a thread of its own.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Worker.h"
#include "res/tables/TDTableMetaData.h"

namespace Tovane {

class TableReadThreadWork : public Object {
 public:
  // Ignored without a parse function.
  void AddJob(std::string tableName, DTableOnParse onParse);

  void Start();
  bool IsDone() const { return m_Thread && m_Thread->Done(); }

  // Waits for the thread, and puts the rows it read into their tables.
  void Publish();

  int finishedCount() const { return m_FinishedCount.load(std::memory_order_relaxed); }
  int readMaxCount() const { return static_cast<int>(m_Jobs.size()); }

  // Reads, parses and publishes one table on the main thread.
  static void ReadSync(DTableOnParse onParse, std::string fileName);

 private:
  void Work();

  std::vector<TDTableMetaData> m_Jobs;
  std::vector<ParsedTable> m_Results;
  std::atomic<int> m_FinishedCount = 0;
  std::unique_ptr<Worker> m_Thread;  // Last, so that it ends before the rest goes.
};

}  // namespace Tovane
