#include "platform/base/PlatformLog.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/CallStack.h"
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

// A listener that never gets a frame should not hold on to more than this.
constexpr size_t kMostWaiting = 10000;

std::vector<Listener> s_Listeners;
std::thread::id s_MainThread;
std::vector<Message> s_Undelivered;
bool s_Delivering = false;  // Only the main thread delivers, and only it reads this.

// Enough to see where a line came from.
constexpr int kTraceCalls = 8;

bool IsOwnCall(const std::string& call) {
  return call.starts_with("Tovane::PlatformLog::") || call.starts_with("Tovane::CallStack") ||
         call.starts_with("Tovane::Log::");
}

std::string StackTrace() {
  const std::vector<std::string> calls = CallStack();
  std::string trace;
  int kept = 0;
  for (auto call = calls.rbegin(); call != calls.rend() && kept < kTraceCalls; ++call) {
    if (kept == 0 && IsOwnCall(*call)) continue;
    trace += *call + "\n";
    ++kept;
  }
  return trace;
}

void Deliver(const Message& message) {
  std::vector<Listener> listeners;
  {
    const std::lock_guard lock(s_Lock);
    listeners = s_Listeners;
  }
  s_Delivering = true;
  for (const Listener& listener : listeners) Guarded([&] { listener(message); });
  s_Delivering = false;
}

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

void Output(Severity severity, std::string_view line) {
  if (s_Sink) return s_Sink(severity, line);
  if (!s_Quiet) return Print(stderr, line);

  const std::string flat = OnOneLine(line);
  if (severity >= *s_Quiet) Print(stderr, flat);
  s_Waiting ? s_Waiting->push_back(flat) : Keep(flat);
}

}  // namespace

// On the main thread the lines that wait go first, so that listeners hear every line in the order it was written.
void Write(Severity severity, std::string_view line) {
  bool deliverNow = false;
  {
    const std::lock_guard lock(s_Lock);
    Output(severity, line);
    std::erase_if(s_Listeners, [](const Listener& listener) { return !listener; });
    if (s_Listeners.empty()) return;
    if (s_Undelivered.size() >= kMostWaiting) s_Undelivered.erase(s_Undelivered.begin());
    s_Undelivered.push_back({severity, std::string(line), severity == Severity::Info ? std::string() : StackTrace()});
    deliverNow = std::this_thread::get_id() == s_MainThread && !s_Delivering;
  }
  if (deliverNow) DeliverWaiting();
}

void Listen(Listener listener) {
  const std::lock_guard lock(s_Lock);
  s_MainThread = std::this_thread::get_id();
  if (std::ranges::count(s_Listeners, listener) == 0) s_Listeners.push_back(std::move(listener));
}

void StopListening(const Listener& listener) {
  const std::lock_guard lock(s_Lock);
  std::erase(s_Listeners, listener);
}

void DeliverWaiting() {
  if (s_Delivering) return;
  std::vector<Message> waiting;
  {
    const std::lock_guard lock(s_Lock);
    s_MainThread = std::this_thread::get_id();
    waiting.swap(s_Undelivered);
  }
  for (const Message& message : waiting) Deliver(message);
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
