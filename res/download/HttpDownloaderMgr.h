// Downloads one large file at a time into a local path, streaming it to "<path>.temp" and resuming from what an earlier
// try left there. The temporary file takes the path's place in one rename once every byte has come. Its events arrive
// on the main thread, one a frame. On a carrier data network it stops before the body of a file above 1 MiB.
#pragma once

#include <deque>
#include <fstream>
#include <memory>
#include <mutex>

#include "core/singleton/TTetherSingleton.h"
#include "platform/net/HttpStream.h"
#include "res/download/WWWDownloader.h"

namespace Tovane {

class HttpDownloaderMgr : public TTetherSingleton<HttpDownloaderMgr> {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[Tools]/HttpDownloader"};

  static constexpr char TimeOutError[] = "Time-Out";
  static constexpr int BUFFER_SIZE = 204800;
  // Seconds without progress that a transfer survives.
  static constexpr int TIME_OUT = 10;
  // The largest file that is read on a carrier data network.
  static constexpr int64_t kLargestOnCarrier = 1 << 20;

  enum class DownloadEvent { Begin, Error, Progress, Finish, DownloadOrExit };

  // False, with a logged error, while a task runs or waits to start, or without an address, a path, or the error and
  // finish callbacks. So each true is answered. onProgress and onBegin may be missing.
  bool AddDownloadTask(std::string uri, std::string localPath, OnDownloadProgress onProgress, OnDownloadError onError,
                       OnDownloadFinished onFinshed, OnDownloadBegin onBegin = nullptr);

  int alreadyDownloadByte() const { return static_cast<int>(m_CurrentDownloadByte); }
  const std::string& targetFile() const { return m_SaveFile; }

  void OnFrame() override;
  void OnDestroy() override;

 private:
  static int64_t Now();

  void InitDownloadInfo();
  void AsyncDownfile();
  void CheckLocalFile();
  void EndTransfer();

  // On the stream's thread. Each drops what belongs to a transfer that is no longer the current one.
  bool OnResponse(int transfer, const HttpHead& head);
  bool OnRead(int transfer, std::string_view bytes);
  void OnEnd(int transfer, const std::string& error);
  bool Stale(int transfer) const { return transfer != m_Transfer; }  // Under the queue lock.
  int CurrentTransfer() const {
    const std::lock_guard lock(m_QueueLock);
    return m_Transfer;
  }

  // From any thread, for the current transfer: empties the queue, and ends that transfer's right to raise anything.
  void HandleError(int transfer, std::string message);
  void Queue(DownloadEvent event);  // Under the queue lock.
  void ProcessEvent();

  std::deque<DownloadEvent> m_Event;
  std::string m_ErrorMsg;
  int m_Transfer = 0;
  mutable std::mutex m_QueueLock;  // Guards the three above.

  std::string m_Uri;
  std::string m_SaveFile;
  std::string m_TmpFile;
  OnDownloadFinished m_OnFinished;
  OnDownloadError m_OnError;
  OnDownloadProgress m_OnProgress;
  OnDownloadBegin m_OnDownloadBegin;

  // The stream's thread writes the file while the transfer runs; the main thread only once it has ended.
  std::unique_ptr<HttpStream> m_Request;
  std::fstream m_FileStream;
  std::atomic<int64_t> m_FileLength = 0;
  std::atomic<int64_t> m_CurrentDownloadByte = 0;
  std::atomic<int> m_Signs = 0;  // Raised by every sign of progress.
  int64_t m_StartPosition = 0;
  bool m_Responded = false;
  bool m_UseWifi = true;

  bool m_IsDownloading = false;
  int m_TaskCount = 0;
  int m_SignsSeen = 0;
  int64_t m_LastResponseTime = 0;
};

}  // namespace Tovane
