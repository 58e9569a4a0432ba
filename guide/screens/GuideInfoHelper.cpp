/*
 * Keeps a guide's positions as JSON in two places and reads back the game's copy. A save writes
 * the same content to the working folder and to the game's resource folder, while a read asks the
 * resource manager for the relative path. An export empties the game's folder and refills it from
 * the working files. A FileError ends in the log and does not reach the caller.
 */
#include "guide/screens/GuideInfoHelper.h"

#include <filesystem>

#include "core/log/Log.h"
#include "platform/base/PlatformLog.h"
#include "platform/data/Json.h"
#include "platform/storage/Files.h"
#include "res/files/FileMgr.h"
#include "res/files/FilePath.h"

namespace Brindlecote::Game::GuideInfoHelper {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolder = "GuideInfo";

// The name "intro" gives "guide_intro.bin"; the content is JSON text despite the ending.
std::string FileName(std::string_view name) { return Format("guide_{0}.bin", name); }

std::string EditorFolder() { return FilePath::persistentDataPath() + std::string(kFolder); }

// The game's copies lie in the persistent resources, which are read before the package.
std::string RuntimeFolder() { return FilePath::persistentDataPath4Res() + std::string(kFolder); }

// Makes the parent folder first, so a first save works. A FileError passes on to the caller, which
// decides how much of its work that ends.
void Write(const std::string& path, const GuideInfo& info) {
  Files::MakeFolder(fs::path(path).parent_path().string());
  Files::Replace(path, ToJson(info), Files::Readers::Anyone);
}

}  // namespace

std::string GetEditorSavePath(std::string_view name) {
  const std::string folder = EditorFolder();
  try {
    Files::MakeFolder(folder);
  } catch (const FileError& error) {
    // The path is returned all the same, so a caller can't tell from it that the folder is there.
    Log::e(error);
  }
  return Format("{0}/{1}", folder, FileName(name));
}

std::string GetRuntimeSavePath(std::string_view name) { return Format("{0}/{1}", kFolder, FileName(name)); }

void SaveGuideInfo(std::string_view name, const GuideInfo& info) {
  try {
    Write(GetEditorSavePath(name), info);
    // The runtime path is relative, so the resource root goes in front for writing. If the first
    // write throws, this one is skipped.
    Write(FilePath::persistentDataPath4Res() + GetRuntimeSavePath(name), info);
  } catch (const FileError& error) {
    Log::e(error);
  }
}

std::optional<GuideInfo> GetGuideInfo(std::string_view name) {
  try {
    const std::optional<std::string> text = FileMgr::S().ReadSync(GetRuntimeSavePath(name));
    // A missing file is an ordinary answer and is not logged, unlike text that does not parse.
    if (!text) return std::nullopt;
    return FromJson<GuideInfo>(*text);
  } catch (const std::exception& error) {
    Log::e("GuideInfoHelper: {0} is no guide's positions: {1}", GetRuntimeSavePath(name), error.what());
    return std::nullopt;
  }
}

// Only what the working folder holds survives an export.
void ExportAllGuideInfos() {
  const std::string runtime = RuntimeFolder();
  std::error_code ignored;
  fs::remove_all(runtime, ignored);
  try {
    Files::MakeFolder(runtime);
    // With the error code, a working folder that can't be opened gives an empty range instead of
    // an exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(EditorFolder(), ignored)) {
      if (!entry.is_regular_file()) continue;
      const std::optional<std::string> text = Files::Read(entry.path().string());
      if (!text) continue;
      try {
        // Parsing before writing keeps out files that hold no GuideInfo. Such a file is logged and
        // the loop goes on, while a FileError ends the export.
        Write(runtime + "/" + entry.path().filename().string(), FromJson<GuideInfo>(*text));
      } catch (const DataError& error) {
        Log::e("GuideInfoHelper: {0} is no guide's positions: {1}", entry.path().filename().string(), error.what());
      }
    }
  } catch (const FileError& error) {
    Log::e(error);
    return;
  }
  PlatformLog::Info("Export Success");
}

}  // namespace Brindlecote::Game::GuideInfoHelper
