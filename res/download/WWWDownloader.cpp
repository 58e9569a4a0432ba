/*
 * Fetches one file whole into memory, then writes it to its path. AddDownloadTask sends the
 * request and starts the Download routine, which waits for the answer and raises an event for
 * OnFrame to handle. Success takes two events: Downloaded checks and saves the bytes, and the
 * Finish raised by that reaches the callback on a later frame. Clear drops the request, the events
 * and the callbacks once no download is marked as running.
 */
#include "res/download/WWWDownloader.h"

#include <cmath>

#include "core/log/Log.h"
#include "platform/storage/Files.h"
#include "platform/time/Clock.h"

namespace Tovane {

int64_t WWWDownloader::currentTimeTick() { return static_cast<int64_t>(std::floor(Clock::RealTime())); }

// Shared by both downloaders, each of which passes its own idea of busy. The first reason that
// holds is logged, and true means refused.
bool RefuseDownloadTask(bool busy, const std::string& uri, const std::string& localPath, const OnDownloadError& onError,
                        const OnDownloadFinished& onFinished) {
  const char* refusal = busy                      ? "HttpDownloaderMgr is busy!"
                        : uri.empty()             ? "uri is empty"
                        : localPath.empty()       ? "LocalPath is empty"
                        : !onError || !onFinished ? "onError & onFinshed should not be null!"
                                                  : nullptr;
  if (refusal) Log::e("{0}", refusal);
  return refusal != nullptr;
}

bool WWWDownloader::AddDownloadTask(std::string uri, std::string localPath, int fileSize, OnDownloadProgress onProgress,
                                    OnDownloadError onError, OnDownloadFinished onFinshed, OnDownloadBegin onBegin,
                                    OnDownloadValidCheck validChecker, bool logError) {
  if (RefuseDownloadTask(m_IsDownloading, uri, localPath, onError, onFinshed)) return false;
  // Comes after the refusal, so a refused call changes nothing, and before the fields are filled,
  // since it would empty the new callbacks.
  Clear();
  m_Uri = std::move(uri);
  m_SaveFile = std::move(localPath);
  m_FileSize = fileSize;
  m_OnProgress = std::move(onProgress);
  m_OnError = std::move(onError);
  m_OnFinished = std::move(onFinshed);
  m_OnDownloadBegin = std::move(onBegin);
  m_OnValidCheck = std::move(validChecker);
  m_LogError = logError;
  m_IsDownloading = true;
  m_PreSize = 0;
  m_LastChangeTime = currentTimeTick();
  // The downloader's own time-out decides when a silent server has failed.
  m_WWW = Http::Send({.url = m_Uri, .stallTimeout = 0});
  // The routine holds its own shared pointer, so the request stays valid for it after m_WWW has
  // moved on.
  StartRoutine(Download(m_WWW));
  return true;
}

void WWWDownloader::Clear() {
  // A running download keeps its request and callbacks; to drop them, m_IsDownloading must be
  // lowered first, as ProcessEvent does for an error.
  if (m_IsDownloading) return;
  // m_WWW is emptied before the abort, so the waiting routine finds that its request is no longer
  // the current one and ends.
  if (m_WWW) std::exchange(m_WWW, nullptr)->Abort();
  m_PreSize = 0;
  m_LastChangeTime = currentTimeTick();
  m_Event = {};
  m_OnFinished = nullptr;
  m_OnError = nullptr;
  m_OnProgress = nullptr;
  m_OnDownloadBegin = nullptr;
  m_OnValidCheck = nullptr;
}

// The routine serves only its own request: once that was dropped or replaced, whatever it hears belongs to nobody.
Routine WWWDownloader::Download(std::shared_ptr<HttpTransfer> request) {
  while (!request->Done()) co_await NextFrame();
  if (m_WWW != request) co_return;

  const HttpResponse& response = request->Response();
  if (response.Failed()) {
    std::string message;
    // Without m_LogError the error is still raised, but with an empty message and no log.
    if (m_LogError) {
      message = Format("WWWDownload :{0}, WWW Errors:{1}", m_Uri, response.error);
      Log::e("{0}", message);
    }
    RaiseEvent(DownloadEvent::Error, std::move(message));
    m_IsDownloading = false;
  } else {
    RaiseEvent(DownloadEvent::Downloaded);
  }
}

void WWWDownloader::RaiseEvent(DownloadEvent event, std::string message) {
  m_EventMsg = std::move(message);
  m_Event.push(event);
}

void WWWDownloader::OnFrame() {
  ProcessEvent();
  if (m_IsDownloading) CheckTimeOut();
}

void WWWDownloader::ProcessEvent() {
  if (m_Event.empty()) return;
  const DownloadEvent event = m_Event.top();
  // One event is handled a frame, and others raised beside it are dropped.
  m_Event = {};
  switch (event) {
    case DownloadEvent::Error: {
      // Copied because Clear empties the member. The downloader is already free when the callback
      // runs, so the callback may start the next download.
      const OnDownloadError onError = m_OnError;
      m_IsDownloading = false;
      Clear();
      onError(m_EventMsg);
      break;
    }
    case DownloadEvent::Downloaded: SaveFileFromMemory(); break;
    case DownloadEvent::Finish: {
      const OnDownloadFinished onFinished = m_OnFinished;
      // Takes effect because SaveFileFromMemory has already lowered m_IsDownloading.
      Clear();
      onFinished(m_SaveFile, 0, 0);
      break;
    }
    default: break;
  }
}

// The new bytes take the old file's place in one step, so a failure on the way leaves the old one whole.
void WWWDownloader::SaveFileFromMemory() {
  if (!m_WWW) return RaiseEvent(DownloadEvent::Error, "SavaFileFromMemory Error");
  // The transfer itself is over, so the time-out must not go on counting while Finish or Error
  // waits for the next frame.
  m_IsDownloading = false;
  const std::string& bytes = m_WWW->Response().body;
  if (m_OnValidCheck && !m_OnValidCheck(bytes)) return RaiseEvent(DownloadEvent::Error, "Raw Data Invalid.");
  try {
    const size_t slash = m_SaveFile.rfind('/');
    // For "a/b.bin" this makes the folder "a"; a bare file name needs none.
    if (slash != std::string::npos) Files::MakeFolder(m_SaveFile.substr(0, slash));
    Files::Replace(m_SaveFile, bytes);
    RaiseEvent(DownloadEvent::Finish);
  } catch (const std::exception& error) {
    Log::e(error);
    RaiseEvent(DownloadEvent::Error, "## Write WWW Download Data in File Error:" + m_SaveFile);
  }
}

void WWWDownloader::CheckTimeOut() {
  const float progress = alreadyDownloadProgress();
  if (progress != m_PreSize) {
    m_PreSize = progress;
    m_LastChangeTime = currentTimeTick();
  } else if (currentTimeTick() - m_LastChangeTime > TIME_OUT) {
    // m_IsDownloading stays set here; the Error case of ProcessEvent lowers it and aborts the
    // request through Clear.
    RaiseEvent(DownloadEvent::Error, "TimeOut");
  }
}

}  // namespace Tovane
