// Unpacks zip archives: files on a thread of their own, with their callbacks on the main thread in the frames that
// follow, and archives held in memory at once. An archive that would write outside its folder is refused whole.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/singleton/TTetherSingleton.h"
#include "platform/assets/Unzip.h"
#include "platform/scene/Worker.h"

namespace Tovane {

using OnZipFinished = Callback<void(const std::string& zipFilePath, const std::string& outDirPath)>;
using OnZipError =
    Callback<void(const std::string& zipFilePath, const std::string& outDirPath, const std::string& errorMsg)>;
using OnZipProgress = Callback<void(const std::string& zipFilePath, const std::string& outDirPath, float percent)>;

class ZipMgr : public TTetherSingleton<ZipMgr> {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[Tools]/ZipMgr"};

  // One archive file being unpacked.
  class ZipWorker {
   public:
    ZipWorker(std::string zipFilePath, std::string outDirPath, OnZipFinished finished, OnZipError error,
              OnZipProgress progress);

    bool isFinish() const { return m_IsFinish; }

    // Main thread: reports, and answers whether the worker has ended.
    bool Update();

   private:
    void Work();
    float Percent() const;

    std::string m_ZipFilePath;
    std::string m_OutDirPath;
    OnZipFinished m_OnZipFinished;
    OnZipError m_OnZipError;
    OnZipProgress m_OnZipProgress;
    Unzip::Progress m_Progress;
    std::atomic<bool> m_IsFinish = false;
    std::atomic<bool> m_IsError = false;
    std::string m_ErrorMsg;  // Written before m_IsFinish.
    std::unique_ptr<Worker> m_Thread;
  };

  // Each callback may be missing.
  void UnZip(std::string zipFilePath, std::string outDirPath, OnZipFinished finished = nullptr,
             OnZipError error = nullptr, OnZipProgress progress = nullptr);

  // False, with the reason logged, for an archive that is damaged or refused.
  bool UnZipData(const std::string& data, const std::string& outDirPath);

  // The first entry's content; nothing for a damaged archive, one without entries, or a first entry above 256 MiB.
  std::optional<std::string> UnZipData(const std::string& data);

  // Drops every running unpacking: the threads go on to their end, unheard.
  void Clean();

  void OnFrame() override;

 private:
  static constexpr size_t kLargestFirstEntry = 256 << 20;

  std::vector<std::unique_ptr<ZipWorker>> m_ZipWorkerList;
  std::vector<std::unique_ptr<ZipWorker>> m_Abandoned;  // Cleaned away, and kept until their threads end.
};

}  // namespace Tovane
