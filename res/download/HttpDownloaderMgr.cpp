/*
 * Runs one transfer at a time across two threads. AddDownloadTask stores the task, OnFrame starts
 * it and watches for silence, and the stream's thread writes the temporary file through
 * OnResponse, OnRead and OnEnd. These report back through an event queue, from which ProcessEvent
 * takes one event a frame on the main thread. A transfer number, raised under the queue lock at
 * each start and each error, tells late callbacks that their transfer is over.
 */
#include "res/download/HttpDownloaderMgr.h"

#include <cmath>
#include <filesystem>

#include "core/log/Log.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "platform/time/Clock.h"

namespace Tovane {

namespace fs = std::filesystem;

// Whole seconds of the engine's real-time clock, which a change of the date cannot move.
int64_t HttpDownloaderMgr::Now() { return static_cast<int64_t>(std::floor(Clock::RealTime())); }

bool HttpDownloaderMgr::AddDownloadTask(std::string uri, std::string localPath, OnDownloadProgress onProgress,
                                        OnDownloadError onError, OnDownloadFinished onFinshed,
                                        OnDownloadBegin onBegin) {
  // The task count covers the time between acceptance and the next OnFrame, when m_IsDownloading
  // is still false but the fields below are already taken.
  if (RefuseDownloadTask(m_IsDownloading || m_TaskCount > 0, uri, localPath, onError, onFinshed)) return false;
  m_Uri = std::move(uri);
  m_SaveFile = std::move(localPath);
  m_OnProgress = std::move(onProgress);
  m_OnError = std::move(onError);
  m_OnFinished = std::move(onFinshed);
  m_OnDownloadBegin = std::move(onBegin);
  ++m_TaskCount;
  return true;
}

void HttpDownloaderMgr::OnFrame() {
  // Events are handled before the state is looked at, so a transfer that has just finished or
  // failed is not tested for a time-out as well.
  ProcessEvent();
  if (m_IsDownloading) {
    // The counter is read once into a local, so a sign raised between the comparison and the store
    // is noticed on the next frame instead of being lost.
    if (const int signs = m_Signs; signs != m_SignsSeen) {
      m_SignsSeen = signs;
      m_LastResponseTime = Now();
    } else if (Now() - m_LastResponseTime > TIME_OUT) {
      // With the last sign noticed at second 20, the error comes at second 31, since 30 - 20 is
      // not above 10.
      HandleError(CurrentTransfer(), TimeOutError);
    }
  } else if (m_TaskCount > 0) {
    --m_TaskCount;
    m_IsDownloading = true;
    InitDownloadInfo();
    AsyncDownfile();
  }
}

void HttpDownloaderMgr::OnDestroy() {
  m_IsDownloading = false;
  EndTransfer();
  HandleError(CurrentTransfer(), "App Quit");
}

void HttpDownloaderMgr::InitDownloadInfo() {
  // The old stream must be gone before the fields are reset, since its thread uses them without
  // the lock.
  EndTransfer();
  m_FileLength = 0;
  m_CurrentDownloadByte = 0;
  m_StartPosition = 0;
  m_Responded = false;
  m_TmpFile.clear();
  m_LastResponseTime = 0;
  const std::lock_guard lock(m_QueueLock);
  ++m_Transfer;
  m_ErrorMsg.clear();
  m_Event.clear();
}

void HttpDownloaderMgr::AsyncDownfile() {
  m_UseWifi = Device::GetReachability() != Reachability::ViaCarrierDataNetwork;
  m_TmpFile = m_SaveFile + ".temp";
  CheckLocalFile();
  // CheckLocalFile reports failure by a negative start. No stream exists then, and the error
  // callback is reached on the next frame.
  if (m_StartPosition < 0) return HandleError(CurrentTransfer(), "CheckLocalFile fail");

  m_LastResponseTime = Now();
  // Taken before the stream is made, so that its very first sign counts as a change.
  m_SignsSeen = m_Signs;
  // The callbacks hold this number by value and compare it with the current one when they run.
  const int transfer = CurrentTransfer();
  HttpStream::Sink sink{
      .onHead = [this, transfer](const HttpHead& head) { return OnResponse(transfer, head); },
      .onChunk = [this, transfer](std::string_view bytes) { return OnRead(transfer, bytes); },
      .onEnd = [this, transfer](const std::string& error) { OnEnd(transfer, error); },
  };
  try {
    m_Request = std::make_unique<HttpStream>(m_Uri, m_StartPosition, std::move(sink), BUFFER_SIZE);
  } catch (const std::exception& error) {
    HandleError(transfer, std::string("#StartHttpWebRequest:") + error.what());
  }
}

// The last byte present is fetched again, so that a range that starts there proves the server's file is the same.
void HttpDownloaderMgr::CheckLocalFile() {
  // Stays -1 until a file is open and in position, so an exception on the way leaves the mark of
  // failure.
  m_StartPosition = -1;
  try {
    if (Files::Exists(m_TmpFile)) {
      const auto length = static_cast<int64_t>(fs::file_size(m_TmpFile));
      // Opening with in as well as out keeps the bytes already there; out alone would empty the
      // file.
      m_FileStream.open(m_TmpFile, std::ios::in | std::ios::out | std::ios::binary);
      // With 1000 bytes present the offset is 999, and the first byte received overwrites the last
      // one held. An empty file starts at 0.
      const int64_t offset = length > 0 ? length - 1 : 0;
      m_FileStream.seekp(offset);
      if (!m_FileStream) throw FileError(m_TmpFile + ": cannot be opened");
      m_StartPosition = offset;
    } else {
      Files::MakeFolder(fs::path(m_TmpFile).parent_path());
      m_FileStream.open(m_TmpFile, std::ios::out | std::ios::trunc | std::ios::binary);
      if (!m_FileStream) throw FileError(m_TmpFile + ": cannot be created");
      m_StartPosition = 0;
    }
  } catch (const std::exception& error) {
    if (m_FileStream.is_open()) m_FileStream.close();
    Log::e("CheckLocalFile error:{0}", error.what());
  }
}

// Waits for the stream's thread, which then touches the file no more.
void HttpDownloaderMgr::EndTransfer() {
  m_Request.reset();
  if (m_FileStream.is_open()) m_FileStream.close();
  // Closing does not reset the error bits, and later checks of the stream must not see those of
  // this transfer.
  m_FileStream.clear();
}

// The range counts only when the server says it begins where it was asked to; a whole file starts the file afresh.
bool HttpDownloaderMgr::OnResponse(int transfer, const HttpHead& head) {
  {
    const std::lock_guard lock(m_QueueLock);
    if (Stale(transfer)) return false;
  }
  // The server cannot serve the range asked for, so the partial file is discarded to let the next
  // try begin at byte 0. A failed removal is ignored, and the error is raised either way.
  if (head.status == 416) {
    std::error_code ignored;
    fs::remove(m_TmpFile, ignored);
    HandleError(transfer, head.reason);
    return false;
  }
  if (head.status >= 300) {
    Log::e("StatusCode={0}, desc={1}", head.status, head.reason);
    HandleError(transfer, head.reason);
    return false;
  }
  int64_t start = m_StartPosition;
  if (head.status != 206) {
    start = 0;
    m_FileStream.close();
    m_FileStream.open(m_TmpFile, std::ios::out | std::ios::trunc | std::ios::binary);
  } else if (head.rangeStart != m_StartPosition) {
    HandleError(transfer, Format("#OnResponeCallbackThe range begins at byte {0}, not at {1}",
                                 head.rangeStart.value_or(-1), m_StartPosition));
    return false;
  }
  if (!m_FileStream) {
    HandleError(transfer, "#OnResponeCallback" + m_TmpFile + ": cannot be written");
    return false;
  }
  m_Responded = true;
  // The content length counts only the bytes still to come: a start of 999 and a length of 501
  // make a file of 1500. An unknown length stays -1, which makes OnEnd skip its comparison.
  m_FileLength = head.contentLength < 0 ? -1 : start + head.contentLength;
  m_CurrentDownloadByte = start;
  ++m_Signs;

  const std::lock_guard lock(m_QueueLock);
  if (Stale(transfer)) return false;
  Queue(DownloadEvent::Begin);
  // Begin is already queued here, so its callback gets the length before DownloadOrExit ends the
  // transfer. A file of exactly 1048576 bytes still passes.
  if (m_UseWifi || m_FileLength <= kLargestOnCarrier) return true;
  Queue(DownloadEvent::DownloadOrExit);
  return false;
}

bool HttpDownloaderMgr::OnRead(int transfer, std::string_view bytes) {
  if (!m_FileStream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    HandleError(transfer, "#OnReadCallback:" + m_TmpFile + ": cannot be written");
    return false;
  }
  m_CurrentDownloadByte += static_cast<int64_t>(bytes.size());
  ++m_Signs;
  const std::lock_guard lock(m_QueueLock);
  if (Stale(transfer)) return false;
  // A Progress event carries no numbers, as ProcessEvent reads the counters when it handles it.
  // One waiting event is therefore enough, however many chunks arrive in a frame.
  std::erase(m_Event, DownloadEvent::Progress);
  Queue(DownloadEvent::Progress);
  return true;
}

// A body that ends short keeps its temporary file, for the next try to resume from.
void HttpDownloaderMgr::OnEnd(int transfer, const std::string& error) {
  const int64_t present = m_CurrentDownloadByte;
  // Tested before the stream's own error, so a body cut off at 1200 of 1500 bytes is reported with
  // both numbers.
  if (m_Responded && m_FileLength >= 0 && present != m_FileLength) {
    return HandleError(transfer,
                       Format("#OnReadCallback:The body ended after {0} of {1} bytes", present, m_FileLength));
  }
  if (!error.empty()) return HandleError(transfer, (m_Responded ? "#OnReadCallback:" : "#OnResponeCallback") + error);
  m_FileStream.flush();
  if (!m_FileStream) return HandleError(transfer, "#OnReadCallback:" + m_TmpFile + ": cannot be written");
  // Gives a file of unknown length its real size before the finish callback reads it.
  m_FileLength = present;

  const std::lock_guard lock(m_QueueLock);
  if (Stale(transfer)) return;
  try {
    // The move is made under the lock, so no time-out can declare the transfer failed between the
    // check above and the rename.
    Files::Move(m_TmpFile, m_SaveFile);
  } catch (const FileError& failure) {
    // HandleError would lock the mutex a second time, which std::mutex does not allow, so its
    // steps are written out here.
    m_Event.clear();
    m_ErrorMsg = std::string("#OnReadCallback:") + failure.what();
    ++m_Transfer;
    return Queue(DownloadEvent::Error);
  }
  m_Event.clear();
  Queue(DownloadEvent::Finish);
}

void HttpDownloaderMgr::HandleError(int transfer, std::string message) {
  const std::lock_guard lock(m_QueueLock);
  if (Stale(transfer)) return;
  m_Event.clear();
  Queue(DownloadEvent::Error);
  m_ErrorMsg = std::move(message);
  // From here the transfer is stale, so the first error wins: if the stream ends after a time-out,
  // its own message is dropped by the check above.
  ++m_Transfer;
}

void HttpDownloaderMgr::Queue(DownloadEvent event) { m_Event.push_back(event); }

void HttpDownloaderMgr::ProcessEvent() {
  DownloadEvent event;
  std::string message;
  {
    // The lock covers only the copying. EndTransfer below waits for the stream's thread, which may
    // itself be waiting for this lock, so holding it through the switch could block both for good.
    const std::lock_guard lock(m_QueueLock);
    if (m_Event.empty()) return;
    event = m_Event.front();
    m_Event.pop_front();
    message = Format("{0},{1}", m_ErrorMsg, m_Uri);
  }
  switch (event) {
    // The exchange empties the member, so the begin callback is used once per task.
    case DownloadEvent::Begin: std::exchange(m_OnDownloadBegin, nullptr)(static_cast<int>(m_FileLength)); break;
    case DownloadEvent::Progress:
      m_OnProgress(static_cast<int>(m_CurrentDownloadByte), static_cast<int>(m_FileLength));
      break;
    case DownloadEvent::Finish:
      m_IsDownloading = false;
      // The thread has ended and the file is closed before the callback hears of the result.
      EndTransfer();
      m_OnFinished(m_SaveFile, static_cast<int>(m_CurrentDownloadByte), static_cast<int>(m_FileLength));
      break;
    case DownloadEvent::Error:
      Log::e("{0}", message);
      m_IsDownloading = false;
      EndTransfer();
      m_OnError(message);
      break;
    case DownloadEvent::DownloadOrExit:
      m_IsDownloading = false;
      EndTransfer();
      break;
  }
}

}  // namespace Tovane
