#include "platform/base/PlatformLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/TypeName.h"

namespace Tovane::PlatformLog {
namespace {

// A session that logs more than this has something wrong with it, and the rest of its lines tell nothing new.
constexpr long kLongestFile = 16 << 20;

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

// The log outlasts a reset of the globals, so that it hears what their destructors have to say.
std::recursive_mutex s_Lock;
Sink s_Sink;
std::optional<Severity> s_Quiet;                    // The least that the terminal shows, once quietened.
std::optional<std::vector<std::string>> s_Waiting;  // For the file that is to come, from Quieten to KeepInFile.
File s_File{nullptr, &std::fclose};

void Print(std::FILE* to, std::string_view line) {
  std::fprintf(to, "%.*s\n", static_cast<int>(line.size()), line.empty() ? "" : line.data());
}

void Keep(std::string_view line) {
  if (!s_File) return;
  if (std::ftell(s_File.get()) < kLongestFile) {
    Print(s_File.get(), line);
  } else {
    Print(s_File.get(), "The log stops here.");
    s_File.reset();
  }
  if (s_File) std::fflush(s_File.get());
}

std::string OnOneLine(std::string_view line) {
  std::string flat(line);
  std::ranges::replace(flat, '\n', ' ');
  return flat;
}

}  // namespace

void Write(Severity severity, std::string_view line) {
  const std::lock_guard lock(s_Lock);
  if (s_Sink) return s_Sink(severity, line);
  if (!s_Quiet) return Print(stderr, line);

  const std::string flat = OnOneLine(line);
  if (severity >= *s_Quiet) Print(stderr, flat);
  s_Waiting ? s_Waiting->push_back(flat) : Keep(flat);
}

void Exception(const std::exception& exception) {
  Write(Severity::Exception, "Exception (" + ShortTypeName(typeid(exception)) + "): " + exception.what());
}

void Redirect(Sink sink) {
  const std::lock_guard lock(s_Lock);
  s_Sink = std::move(sink);
}

void Quieten(Severity least) {
  const std::lock_guard lock(s_Lock);
  s_Quiet = least;
  if (!s_File) s_Waiting.emplace();
}

void KeepInFile(const std::string& path) {
  const std::lock_guard lock(s_Lock);
  std::filesystem::path previous(path);
  previous.replace_extension(".1" + previous.extension().string());
  std::error_code ignored;
  std::filesystem::rename(path, previous, ignored);
  s_File = File(std::fopen(path.c_str(), "w"), &std::fclose);
  const std::vector<std::string> waiting = std::exchange(s_Waiting, std::nullopt).value_or(std::vector<std::string>{});
  if (!s_File) return Write(Severity::Warning, "The log is not kept in " + path + ": " + std::strerror(errno));
  for (const std::string& line : waiting) Keep(line);
}

}  // namespace Tovane::PlatformLog
