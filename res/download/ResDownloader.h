// The queue of downloads: one runs at a time through WWWDownloader, and the newest arrival goes next.
#pragma once

#include <map>
#include <vector>

#include "core/singleton/TSingleton.h"
#include "res/kinds/IDownloadTask.h"

namespace Tovane {

class ResDownloader : public TSingleton<ResDownloader> {
 public:
  // Whether a task for that local path is queued or running.
  bool HasDownloadTask(const IDownloadTask& task) const;
  bool IsDownloading(const IDownloadTask& task) const { return m_DownloadingTask == &task; }

  // A local path may be queued once at a time. The task must outlive its turn, or be removed first.
  void AddDownloadTask(IDownloadTask* task);

  // Drops a queued task without a result; a running one ends as usual. Always true.
  bool RemoveDownloadTask(const IDownloadTask& task);

 private:
  void TryStartNextTask();
  IDownloadTask* TakeNextWantedTask();
  void OnProgress(int download, int total);
  void OnError(const std::string& message);
  void OnFinished(const std::string& fileName, int download, int total);
  void EndRunningTask(bool result);

  std::map<std::string, IDownloadTask*> m_AllDownloadTaskMap;
  std::vector<IDownloadTask*> m_WaitDownloadList;  // In order of arrival.
  IDownloadTask* m_DownloadingTask = nullptr;
};

}  // namespace Tovane
