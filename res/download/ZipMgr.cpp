#include "res/download/ZipMgr.h"

#include "core/log/Log.h"
#include "platform/base/Reversed.h"

namespace Tovane {

ZipMgr::ZipWorker::ZipWorker(std::string zipFilePath, std::string outDirPath, OnZipFinished finished, OnZipError error,
                             OnZipProgress progress)
    : m_ZipFilePath(std::move(zipFilePath)),
      m_OutDirPath(std::move(outDirPath)),
      m_OnZipFinished(std::move(finished)),
      m_OnZipError(std::move(error)),
      m_OnZipProgress(std::move(progress)),
      m_Thread(std::make_unique<Worker>([this] { Work(); })) {}

void ZipMgr::ZipWorker::Work() {
  try {
    Unzip::File(m_ZipFilePath, m_OutDirPath, &m_Progress);
  } catch (const std::exception& error) {
    Log::e("{0}", error.what());
    m_ErrorMsg = error.what();
    m_IsError = true;
  }
  m_IsFinish = true;
}

// One entry is measured by its bytes, several by the files done. An archive without entries stays at 0.
float ZipMgr::ZipWorker::Percent() const {
  if (m_Progress.entries == 1) {
    const int64_t done = m_Progress.currentBytes, size = m_Progress.currentSize;
    if (m_Progress.filesDone == 1 && size == 0) return 1;
    return done == 0 ? 0 : static_cast<float>(done) / static_cast<float>(size);
  }
  const int64_t files = m_Progress.filesDone, entries = m_Progress.entries;
  return files == 0 ? 0 : static_cast<float>(files) / static_cast<float>(entries);
}

bool ZipMgr::ZipWorker::Update() {
  const bool finished = m_IsFinish;
  if (finished && m_IsError) {
    const OnZipError onError = m_OnZipError;
    m_OnZipFinished = nullptr, m_OnZipError = nullptr, m_OnZipProgress = nullptr;
    onError(m_ZipFilePath, m_OutDirPath, m_ErrorMsg);
    return true;
  }
  m_OnZipProgress(m_ZipFilePath, m_OutDirPath, Percent());
  if (!finished) return false;
  const OnZipFinished onFinished = m_OnZipFinished;
  m_OnZipFinished = nullptr, m_OnZipError = nullptr, m_OnZipProgress = nullptr;
  onFinished(m_ZipFilePath, m_OutDirPath);
  return true;
}

void ZipMgr::UnZip(std::string zipFilePath, std::string outDirPath, OnZipFinished finished, OnZipError error,
                   OnZipProgress progress) {
  m_ZipWorkerList.push_back(std::make_unique<ZipWorker>(std::move(zipFilePath), std::move(outDirPath),
                                                        std::move(finished), std::move(error), std::move(progress)));
}

bool ZipMgr::UnZipData(const std::string& data, const std::string& outDirPath) {
  try {
    Unzip::Bytes(data, outDirPath);
    return true;
  } catch (const std::exception& error) {
    Log::e("Unzip Data error: {0}", error.what());
    return false;
  }
}

std::optional<std::string> ZipMgr::UnZipData(const std::string& data) {
  try {
    return Unzip::FirstEntry(data, kLargestFirstEntry);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void ZipMgr::Clean() {
  for (std::unique_ptr<ZipWorker>& worker : m_ZipWorkerList) m_Abandoned.push_back(std::move(worker));
  m_ZipWorkerList.clear();
}

void ZipMgr::OnFrame() {
  for (size_t i = m_ZipWorkerList.size(); i-- > 0;) {
    if (m_ZipWorkerList[i]->Update()) m_ZipWorkerList.erase(m_ZipWorkerList.begin() + static_cast<std::ptrdiff_t>(i));
  }
  std::erase_if(m_Abandoned, [](const auto& worker) { return worker->isFinish(); });
}

}  // namespace Tovane
