/*
 * Gives each kind of outside input that the game reads one function taking raw bytes, and lists
 * these functions by name for the fuzzing and for the test that replays kept inputs. Most hand the
 * bytes straight to a parser; the manifest goes through a file and a request through a socket to a
 * level service running in this process. Files go under the persistent folder, so that must be set
 * before a reader runs, which Prepare does for the fuzzing program. Results are thrown away: what
 * counts is that reading ends without a crash or an escaping exception.
 */
#include "tests/fuzz/Readers.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "editor/service/LevelEditorHTTPMgr.h"
#include "frog/level/FrogMapSaveData.h"
#include "platform/Platform.h"
#include "platform/assets/AssetStore.h"
#include "platform/base/Global.h"
#include "platform/base/PlatformLog.h"
#include "platform/data/Json.h"
#include "platform/services/levels/LevelService.h"
#include "platform/storage/Folders.h"
#include "platform/storage/TemporaryFolder.h"
#include "puzzle/level/TDLevelPathTable.h"
#include "puzzle/level/TileMapSaveData.h"
#include "puzzle/record/GameData.h"
#include "res/language/TDLanguageTable.h"
#include "res/manifest/AssetDataPackage.h"
#include "res/saving/SerializeHelper.h"
#include "res/tables/TDConstTable.h"
#include "screens/skins/TDLevelSkinTable.h"
#include "screens/skins/TDSkinInfoTable.h"

namespace Brindlecote::Fuzz {
namespace {

using namespace Tovane;
using namespace Brindlecote::Game;

namespace fs = std::filesystem;

fs::path Scratch() { return Folders::Persistent(); }

// The Game:: is needed: inside this function the bare name finds the function itself, which takes
// one argument.
void ReadLevel(std::string_view bytes) { Game::ReadLevel(bytes, "fuzz"); }
void ReadFrogLevel(std::string_view bytes) { Game::ReadFrogLevel(bytes, "fuzz"); }

// Each shipped table reads the same bytes.
void ReadTables(std::string_view bytes) {
  const std::optional<std::string> text{std::string(bytes)};
  TDLanguageTable::Parse(text);
  TDConstTable::Parse(text);
  TDSkinInfoTable::Parse(text);
  TDLevelSkinTable::Parse(text);
  TDLevelPathTable::Parse(text);
}

void ReadSave(std::string_view bytes) {
  const std::optional<ReadStream> stream = ReadStream{std::string(bytes)};
  // The two calls differ only in the flag, so both ways of reading a save see the same bytes.
  SerializeHelper::DeserializeJson<GameData>(stream, true);
  SerializeHelper::DeserializeJson<GameData>(stream, false);
}

void ReadManifest(std::string_view bytes) {
  const fs::path file = Scratch() / "manifest";
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the file is loaded.
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  AssetDataPackage().LoadFromFile(file);
}

// The level service's client reads these from the service.
void ReadReplies(std::string_view bytes) {
  // Each reply type has its own try, so bytes refused by one still reach the next. A refusal
  // thrown as a std::exception is a proper answer to bad bytes; anything else escapes and counts
  // as a finding.
  try {
    FromJson<LevelEditorHTTPMgr::EditorLevelListResponse>(bytes);
  } catch (const std::exception&) {
  }
  try {
    FromJson<LevelEditorHTTPMgr::SearchLevelResponse>(bytes);
  } catch (const std::exception&) {
  }
  try {
    FromJson<LevelEditorHTTPMgr::CreateLevelResponse>(bytes);
  } catch (const std::exception&) {
  }
}

// The bytes go to the running service as one request, by a plain socket, and its answer is read to the end.
void SendRequest(std::string_view bytes) {
  std::optional<LevelService>& running = Global<std::optional<LevelService>>();
  // Started by the first request and kept for later ones, so state that one request leaves in the
  // service can affect the next.
  if (!running) running.emplace(LevelService::Options{.folder = Scratch() / "service"}, Resources());
  const LevelService& service = *running;
  const int connection = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(service.Address().port)};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    // Without MSG_NOSIGNAL, sending to a connection the service has closed would end the whole
    // program with SIGPIPE. Shutting down the writing side marks the end of the request; otherwise
    // the service could wait for more bytes while this side waits for the answer.
    if (send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0) shutdown(connection, SHUT_WR);
    char answer[4096];
    // Ends at 0, when the service closes its side, or at -1 on an error.
    while (recv(connection, answer, sizeof answer, 0) > 0) {
    }
  }
  close(connection);
}

}  // namespace

// The names are also the folder names under tests/fuzz/findings and tests/fuzz/seeds. The
// replaying test skips a folder that isn't there, so renaming a reader without its folders drops
// its inputs without a word.
const std::map<std::string, Reader>& Readers() {
  static const std::map<std::string, Reader> readers{
      {"level", ReadLevel},       {"frog", ReadFrogLevel},  {"tables", ReadTables},   {"save", ReadSave},
      {"manifest", ReadManifest}, {"replies", ReadReplies}, {"requests", SendRequest}};
  return readers;
}

// Call this once before the first reader. The folder is static because the readers use it long
// after this function returns, and the log is silenced because bad input would otherwise fill it.
void Prepare() {
  static const TemporaryFolder scratch("brindlecote-fuzz-");  // Removed as the fuzzing program ends.
  PlatformLog::Redirect([](PlatformLog::Severity, std::string_view) {});
  Folders::SetPersistent(scratch.Path());
  RegisterPlatformClasses();
}

}  // namespace Brindlecote::Fuzz
