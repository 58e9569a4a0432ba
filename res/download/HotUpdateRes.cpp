#include "res/download/HotUpdateRes.h"

#include "res/download/ResDownloader.h"

namespace Tovane {

void HotUpdateRes::SetUpdateInfo(std::string localPath, std::string url, int fileSize, OnDownloadValidCheck checker) {
  m_LocalPath = std::move(localPath);
  m_Url = std::move(url);
  m_FileSize = fileSize;
  m_Checker = std::move(checker);
}

// The file at the local path is left alone: it is replaced only once the new bytes have passed their check.
void HotUpdateRes::LoadAsync() {
  if (!CheckLoadAble() || m_Url.empty() || m_LocalPath.empty()) return;
  SetResState(eResState::kLoading);
  m_TotalSize = 1;
  m_DownloadSize = 0;
  ResDownloader::S().AddDownloadTask(this);
}

void HotUpdateRes::SetDownloadProgress(int totalSize, int download) {
  m_TotalSize = totalSize + 1;
  m_DownloadSize = download;
}

void HotUpdateRes::OnDownLoadResult(bool result) {
  if (!result) return OnResLoadFaild();
  SetResState(IsWanted() ? eResState::kReady : eResState::kWaiting);
}

// A download that has not begun is dropped with its holders, and tells nobody; one under way ends as usual.
void HotUpdateRes::OnZeroRef() {
  ResDownloader& queue = ResDownloader::S();
  if (resState() == eResState::kLoading && queue.HasDownloadTask(*this) && !queue.IsDownloading(*this)) {
    queue.RemoveDownloadTask(*this);
    SetResState(eResState::kWaiting);
  }
  if (resState() != eResState::kLoading) ReleaseRes();
}

void HotUpdateRes::OnCacheReset() {
  AbstractRes::OnCacheReset();
  m_LocalPath.clear();
  m_Url.clear();
  m_Checker = nullptr;
}

}  // namespace Tovane
