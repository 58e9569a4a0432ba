// Fetches one whole file at a time into memory and writes it to its local path once its bytes pass their check. Its
// events are handled in its own frame step, the latest of each frame only. Main thread only.
#pragma once

#include <stack>

#include "core/singleton/TTetherSingleton.h"
#include "platform/net/Http.h"
#include "res/download/HotUpdateRes.h"

namespace Tovane {

using OnDownloadFinished = Callback<void(const std::string& fileName, int download, int totalFileLenght)>;
using OnDownloadError = Callback<void(const std::string& errorMsg)>;
using OnDownloadProgress = Callback<void(int download, int totalFileLenght)>;
using OnDownloadBegin = Callback<void(int totalLength)>;

// Why a downloader refuses a task, logged, or false when it takes it. Both downloaders ask the same of a task.
bool RefuseDownloadTask(bool busy, const std::string& uri, const std::string& localPath, const OnDownloadError& onError,
                        const OnDownloadFinished& onFinished);

class WWWDownloader : public TTetherSingleton<WWWDownloader> {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[Tools]/HttpDownloader"};

  // Seconds without progress that a download survives.
  static constexpr int TIME_OUT = 10;

  enum class DownloadEvent { Begin, Error, Progress, Downloaded, Finish, DownloadOrExit };

  // False, with a logged error, while a download runs or when an address, the path or a needed callback is missing.
  bool AddDownloadTask(std::string uri, std::string localPath, int fileSize, OnDownloadProgress onProgress,
                       OnDownloadError onError, OnDownloadFinished onFinshed, OnDownloadBegin onBegin,
                       OnDownloadValidCheck validChecker, bool logError);

  // Does nothing while a download runs.
  void Clear();

  bool isDownloading() const { return m_IsDownloading; }
  const std::string& targetFile() const { return m_SaveFile; }
  float alreadyDownloadProgress() const { return m_WWW ? m_WWW->Progress() : 0; }
  int alreadyDownloadSize() const { return static_cast<int>(alreadyDownloadProgress() * m_FileSize); }

  void OnFrame() override;

 private:
  // The whole seconds of the engine's real-time clock, which a change of the date cannot move.
  static int64_t currentTimeTick();

  Routine Download(std::shared_ptr<HttpTransfer> request);
  void RaiseEvent(DownloadEvent event, std::string message = "");
  void ProcessEvent();
  void SaveFileFromMemory();
  void CheckTimeOut();

  std::string m_Uri;
  std::string m_SaveFile;
  bool m_IsDownloading = false;
  std::string m_EventMsg;
  std::stack<DownloadEvent> m_Event;
  OnDownloadFinished m_OnFinished;
  OnDownloadError m_OnError;
  OnDownloadProgress m_OnProgress;
  OnDownloadBegin m_OnDownloadBegin;
  OnDownloadValidCheck m_OnValidCheck;
  std::shared_ptr<HttpTransfer> m_WWW;
  float m_PreSize = 0;
  int64_t m_LastChangeTime = 0;
  int m_FileSize = 0;
  bool m_LogError = false;
};

}  // namespace Tovane
