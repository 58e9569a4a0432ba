/*
 * Hands waiting tasks one at a time to WWWDownloader. Adding a task and the end of a download both
 * lead to TryStartNextTask, which fills the free slot with the newest task still wanted. The map,
 * keyed by local path, covers waiting and running tasks, while the list holds only those that
 * wait.
 */
#include "res/download/ResDownloader.h"

#include "core/log/Log.h"
#include "res/download/WWWDownloader.h"

namespace Tovane {

bool ResDownloader::HasDownloadTask(const IDownloadTask& task) const {
  return m_AllDownloadTaskMap.contains(task.localResPath());
}

void ResDownloader::AddDownloadTask(IDownloadTask* task) {
  if (!task) return;
  m_AllDownloadTaskMap[task->localResPath()] = task;
  m_WaitDownloadList.push_back(task);
  TryStartNextTask();
}

bool ResDownloader::RemoveDownloadTask(const IDownloadTask& task) {
  // A running task has left the list, so nothing is erased for it and its map entry stays.
  if (std::erase(m_WaitDownloadList, &task) > 0) m_AllDownloadTaskMap.erase(task.localResPath());
  return true;
}

void ResDownloader::TryStartNextTask() {
  WWWDownloader& downloader = WWWDownloader::S();
  IDownloadTask* next = m_DownloadingTask ? nullptr : TakeNextWantedTask();
  if (!next) return downloader.Clear();

  // The downloader's callbacks find the task through this slot, and the check below holds the bare
  // pointer, so the task must live until its result.
  m_DownloadingTask = next;
  downloader.AddDownloadTask(
      next->url(), next->localResPath(), next->fileSize(), {this, &ResDownloader::OnProgress},
      {this, &ResDownloader::OnError}, {this, &ResDownloader::OnFinished}, nullptr,
      [next](std::string_view raw) { return next->OnValidCheck(raw); }, next->logError());
  next->DeleteOldResFile();
}

// From the newest arrival back; those that nobody wants any more fail on the way.
IDownloadTask* ResDownloader::TakeNextWantedTask() {
  while (!m_WaitDownloadList.empty()) {
    // If A, B and C arrived in that order and C is no longer wanted, C hears false, B is returned
    // and A goes on waiting.
    IDownloadTask* task = m_WaitDownloadList.back();
    m_WaitDownloadList.pop_back();
    if (task->needDownload()) return task;
    m_AllDownloadTaskMap.erase(task->localResPath());
    task->OnDownLoadResult(false);
  }
  return nullptr;
}

void ResDownloader::OnProgress(int download, int total) {
  // The downloader gives the bytes done first, the task takes the total first.
  if (m_DownloadingTask) m_DownloadingTask->SetDownloadProgress(total, download);
}

void ResDownloader::OnError(const std::string& message) {
  if (m_DownloadingTask) {
    Log::i("ResDownloader: Downloading Error:{0}", message);
    EndRunningTask(false);
  }
  // A task queued while the result was being told may already hold the slot; then this call starts
  // nothing.
  TryStartNextTask();
}

void ResDownloader::OnFinished(const std::string& fileName, int, int) {
  if (!m_DownloadingTask) {
    Log::e("ResDownloader: Error, Current Res Begin Download Is Null...");
  } else if (fileName != m_DownloadingTask->localResPath()) {
    Log::e("ResDownloader: Error, Not Current Res Begin Download...");
    m_DownloadingTask = nullptr;
  } else {
    EndRunningTask(true);
  }
  TryStartNextTask();
}

// The slot is free before the task hears, since it may queue another.
void ResDownloader::EndRunningTask(bool result) {
  IDownloadTask* task = std::exchange(m_DownloadingTask, nullptr);
  m_AllDownloadTaskMap.erase(task->localResPath());
  // The task is not touched after this call, so it may let itself be released in it.
  task->OnDownLoadResult(result);
}

}  // namespace Tovane
