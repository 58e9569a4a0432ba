/*
 * Keeps a log of service calls as one JSON object per line, and reads it back. Record forms the
 * line, lets MakeRoom move a full file aside, and only then appends. Read parses the current file
 * alone, so calls in the previous one are no longer found, and Calls filters what Read gives.
 */
#include "platform/storage/Journal.h"

#include <filesystem>

#include "platform/base/Global.h"
#include "platform/base/PlatformLog.h"
#include "platform/base/Strings.h"
#include "platform/data/Json.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/time/Clock.h"

namespace Tovane::Journal {
namespace {

namespace fs = std::filesystem;

// Set by the first failure and not cleared afterwards, so a disk that keeps refusing is reported
// once.
struct Health {
  bool failing = false;
};

std::string Path() { return Folders::Persistent() + "/journal.jsonl"; }

// A file of 2,097,100 bytes and a line of 60 make 2,097,160, over the limit of 2,097,152, so the
// file is moved first. The move replaces an earlier previous file, which keeps the journal to two
// files.
void MakeRoom(size_t bytes) {
  std::error_code missing;
  const uintmax_t size = fs::file_size(Path(), missing);
  if (missing || size + bytes <= kLargestFile) return;
  fs::rename(Path(), Folders::Persistent() + "/journal.previous.jsonl", missing);
}

}  // namespace

void Record(std::string_view service, std::string_view call, Args args) {
  // Rounded to milliseconds: 12.34567 becomes 12.346.
  const double time = std::round(Clock::RealTime() * 1000) / 1000;
  const std::string line =
      WriteJson(ValueMap{{"time", time}, {"service", service}, {"call", call}, {"args", std::move(args)}}) + '\n';
  try {
    MakeRoom(line.size());
    Files::Append(Path(), line);
  } catch (const FileError& error) {
    if (!std::exchange(Global<Health>().failing, true)) PlatformLog::Warning(error.what());
  }
}

ValueList Read(std::string_view service) {
  const std::string text = Files::Read(Path()).value_or("");
  ValueList entries;
  for (const std::string_view line : Split(text, '\n')) {
    if (!IsValidJson(line)) continue;  // A full disk may have cut one short.
    Value entry = ParseJson(line);
    if (service.empty() || entry["service"] == service) entries.push_back(std::move(entry));
  }
  return entries;
}

std::vector<Args> Calls(std::string_view service, std::string_view call) {
  std::vector<Args> calls;
  for (const Value& entry : Read(service)) {
    if (entry["call"] == call) calls.push_back(entry["args"].AsList());
  }
  return calls;
}

}  // namespace Tovane::Journal
