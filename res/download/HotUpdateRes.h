// A file fetched from an address into a local path: "HotUpdateRes:" and a name. The caller gives the address, the path
// and an optional check of the bytes with SetUpdateInfo before the load starts. Its downloads wait their turn in
// ResDownloader. The file that the path held stays until new bytes have passed their check and taken its place.
#pragma once

#include <functional>

#include "res/kinds/IDownloadTask.h"
#include "res/loading/PooledRes.h"

namespace Tovane {

// True when the downloaded bytes are acceptable.
using OnDownloadValidCheck = std::function<bool(std::string_view rawData)>;

class HotUpdateRes : public PooledRes<HotUpdateRes>, public IDownloadTask {
 public:
  static constexpr char PREFIX_KEY[] = "HotUpdateRes:";

  void SetUpdateInfo(std::string localPath, std::string url, int fileSize, OnDownloadValidCheck checker = nullptr);

  void LoadAsync() override;

  std::string localResPath() const override { return m_LocalPath; }
  bool needDownload() const override { return IsWanted(); }
  std::string url() const override { return m_Url; }
  int fileSize() const override { return m_FileSize; }
  bool logError() const override { return false; }

  void SetDownloadProgress(int totalSize, int download) override;
  void OnDownLoadResult(bool result) override;
  bool OnValidCheck(std::string_view raw) const override { return !m_Checker || m_Checker(raw); }

  void OnCacheReset() override;

 private:
  float CalculateProgress() const override { return static_cast<float>(m_DownloadSize) / m_TotalSize; }
  void OnZeroRef() override;

  std::string m_Url;
  int m_TotalSize = 1;
  int m_DownloadSize = 0;
  std::string m_LocalPath;
  int m_FileSize = 0;
  OnDownloadValidCheck m_Checker;
};

}  // namespace Tovane
