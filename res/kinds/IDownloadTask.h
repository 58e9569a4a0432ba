// What a resource offers to a download queue.
#pragma once

#include <string>
#include <string_view>

namespace Tovane {

class IDownloadTask {
 public:
  // Where the download goes; also the task's key in the queue.
  virtual std::string localResPath() const = 0;
  virtual bool needDownload() const = 0;
  virtual std::string url() const = 0;
  virtual int fileSize() const { return 1; }
  virtual bool logError() const { return true; }

  virtual void SetDownloadProgress(int /*totalSize*/, int /*download*/) {}
  virtual void DeleteOldResFile() {}
  virtual void OnDownLoadResult(bool result) = 0;
  virtual bool OnValidCheck(std::string_view /*raw*/) const { return true; }

 protected:
  virtual ~IDownloadTask() = default;
};

}  // namespace Tovane
