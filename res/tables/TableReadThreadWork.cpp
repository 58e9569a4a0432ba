/*
 * Reads and parses the added tables on one worker thread, in the order of the jobs, while the rows
 * stay aside in m_Results. Jobs are added first, then comes Start, then Publish, which waits for
 * the worker and fills the tables on the caller's thread.
 */
#include "res/tables/TableReadThreadWork.h"

#include "core/log/Log.h"
#include "res/files/FileMgr.h"

namespace Tovane {
namespace {

ParsedTable ReadTable(const TDTableMetaData& table) {
  return table.Parse(FileMgr::S().ReadSync(TableHelper::GetTableFilePath(table.tableName)));
}

}  // namespace

void TableReadThreadWork::AddJob(std::string tableName, DTableOnParse onParse) {
  if (onParse) m_Jobs.push_back({std::move(onParse), std::move(tableName)});
}

void TableReadThreadWork::Start() {
  FileMgr::S().InitStreamingAssetPath();
  m_Thread = std::make_unique<Worker>([this] { Work(); });
}

void TableReadThreadWork::Work() {
  for (const TDTableMetaData& table : m_Jobs) {
    try {
      m_Results.push_back(ReadTable(table));
      // Relaxed is enough for a progress figure; the results themselves are read only after Wait.
      m_FinishedCount.fetch_add(1, std::memory_order_relaxed);
    } catch (const std::exception& error) {
      Log::e("{0}", error.what());
    }
  }
}

void TableReadThreadWork::Publish() {
  m_Thread->Wait();
  for (const ParsedTable& table : std::exchange(m_Results, {})) table.publish();
}

void TableReadThreadWork::ReadSync(DTableOnParse onParse, std::string fileName) {
  ReadTable({std::move(onParse), std::move(fileName)}).publish();
}

}  // namespace Tovane
