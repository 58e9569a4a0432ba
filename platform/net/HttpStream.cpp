/*
 * Drives one libcurl transfer on its own thread and cuts the response into a head and chunks for
 * the sink. The constructor starts Run, which turns the multi handle until the transfer is over;
 * libcurl calls back into OnHeaderLine and OnBody on that same thread. A false from either makes
 * libcurl fail the transfer, and m_Aborted and m_StoppedBySink keep Run from passing that failure
 * on. Abort and Settle serve other threads, through the atomics, the wakeup and the time of last
 * activity that m_Lock guards.
 */
#include "platform/net/HttpStream.h"

#include <curl/curl.h>

#include <charconv>

#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "platform/scene/Scene.h"

namespace Tovane {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr long kMostRedirects = 8;
constexpr const char* kWebProtocols = "http,https";
constexpr int kPollMilliseconds = 1000;

// Reads the number at the start and ignores what follows it, so "12 x" gives 12. No digits, or a
// number too large for 64 bits, gives nothing.
std::optional<int64_t> NumberAt(std::string_view text) {
  text = Trim(text);
  int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return number;
}

}  // namespace

struct HttpStream::Handles {
  Handles() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
    easy = curl_easy_init();
  }
  ~Handles() {
    // libcurl wants the easy handle out of the multi handle before either is cleaned up. The
    // thread must have ended by then, since Run uses both.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
  }

  CURLM* multi;
  CURL* easy;
};

HttpStream::HttpStream(const std::string& url, int64_t offset, Sink sink, size_t chunkSize)
    : m_Sink(std::move(sink)),
      m_Handles(std::make_unique<Handles>()),
      m_Reachable(Device::IsReachable()),
      m_LastActivity(WallClock::now()) {
  Scene::Current().settle.Add({this, &HttpStream::Settle});
  Scene::Current().stopping.Add({this, &HttpStream::Join});
  // Started last, once the members that Run reads are set. std::thread copies the url, so the
  // caller's string may go.
  m_Thread = std::thread(&HttpStream::Run, this, url, offset, chunkSize);
}

HttpStream::~HttpStream() { Join(); }

void HttpStream::Abort() {
  m_Aborted = true;
  // This call is allowed from any thread. It cuts short the poll in Run, whose loop then sees
  // m_Aborted.
  curl_multi_wakeup(m_Handles->multi);
}

void HttpStream::Join() {
  Abort();
  if (m_Thread.joinable()) m_Thread.join();
}

// Waits while bytes keep coming, so that a stepped run sees the same transfer each time.
void HttpStream::Settle() {
  const auto patience = std::chrono::duration<double>(Http::Patience());
  std::unique_lock lock(m_Lock);
  // The deadline moves with m_LastActivity: with a patience of 2 seconds, bytes that come after
  // 1.5 seconds stretch the wait to 3.5.
  while (!m_Ended && WallClock::now() - m_LastActivity < patience) {
    m_Changed.wait_until(lock, m_LastActivity + std::chrono::duration_cast<WallClock::duration>(patience));
  }
}

void HttpStream::NoteActivity() {
  const std::lock_guard lock(m_Lock);
  m_LastActivity = WallClock::now();
  m_Changed.notify_all();
}

void HttpStream::Run(const std::string& url, int64_t offset, size_t chunkSize) {
  CURL* easy = m_Handles->easy;
  const auto set = [easy](CURLoption option, auto value) { curl_easy_setopt(easy, option, value); };
  const std::string range = std::to_string(offset) + "-";
  std::string error;
  if (!m_Reachable) error = "The network is unreachable";

  if (error.empty()) {
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, kWebProtocols);
    set(CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_FORBID_REUSE, 1L);
    set(CURLOPT_BUFFERSIZE, static_cast<long>(chunkSize));
    if (offset > 0) set(CURLOPT_RANGE, range.c_str());
    set(
        CURLOPT_HEADERFUNCTION, +[](char* bytes, size_t, size_t count, void* self) -> size_t {
          // Returning 0 for a line that has bytes makes libcurl fail the transfer, which is how a
          // callback stops it.
          return static_cast<HttpStream*>(self)->OnHeaderLine({bytes, count}) ? count : 0;
        });
    set(CURLOPT_HEADERDATA, this);
    set(
        CURLOPT_WRITEFUNCTION, +[](char* bytes, size_t, size_t count, void* self) -> size_t {
          return static_cast<HttpStream*>(self)->OnBody({bytes, count}) ? count : 0;
        });
    set(CURLOPT_WRITEDATA, this);

    curl_multi_add_handle(m_Handles->multi, easy);
    int running = 1;
    CURLcode result = CURLE_OK;
    while (running && !m_Aborted) {
      curl_multi_perform(m_Handles->multi, &running);
      int left = 0;
      while (const CURLMsg* message = curl_multi_info_read(m_Handles->multi, &left)) {
        if (message->msg == CURLMSG_DONE) result = message->data.result;
      }
      // Sleeps until a socket is ready, Abort wakes it or the poll time is up.
      if (running) curl_multi_poll(m_Handles->multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    if (result != CURLE_OK) error = curl_easy_strerror(result);
  }
  if (!m_Aborted && !m_StoppedBySink) m_Sink.onEnd(error);
  // Set before NoteActivity takes the lock and notifies, so that a waiting Settle wakes to find it
  // true.
  m_Ended = true;
  NoteActivity();
}

// A head that only leads on, to a redirect or past a "100 Continue", is not the caller's.
bool HttpStream::OnHeaderLine(std::string_view line) {
  if (m_Aborted) return false;
  NoteActivity();
  if (line.starts_with("HTTP/")) {
    // "HTTP/1.1 404 Not Found"
    m_Head = {};
    m_LeadsOn = false;
    const size_t code = line.find(' ');
    // In the example the spaces are at 8 and 12, so the code is the 3 characters from 9 on. With
    // no second space the rest of the line is read as the code, and an unreadable one becomes 0.
    const size_t reason = code == line.npos ? line.npos : line.find(' ', code + 1);
    m_Head.status = static_cast<int>(NumberAt(line.substr(code + 1, reason - code - 1)).value_or(0));
    if (reason != line.npos) m_Head.reason = Trim(line.substr(reason + 1));
    return true;
  }
  const size_t colon = line.find(':');
  if (colon != line.npos) {
    const std::string name = ToLower(Trim(line.substr(0, colon)));
    const std::string_view value = Trim(line.substr(colon + 1));
    if (name == "content-length") m_Head.contentLength = NumberAt(value).value_or(-1);
    if (name == "content-range" && value.starts_with("bytes "))
      m_Head.rangeStart = NumberAt(value.substr(6, value.find('-') - 6));
    if (name == "location") m_LeadsOn = true;
    return true;
  }
  if (!Trim(line).empty()) return true;

  // A blank line ends a head. After one of these another head follows, and its status line resets
  // m_Head.
  if (m_Head.status < 200 || (m_LeadsOn && m_Head.status >= 300 && m_Head.status < 400)) return true;
  m_HeadSent = true;
  if (m_Sink.onHead(m_Head)) return true;
  m_StoppedBySink = true;
  return false;
}

bool HttpStream::OnBody(std::string_view bytes) {
  // The sink gets no chunk before it has had a head.
  if (m_Aborted || !m_HeadSent) return false;
  NoteActivity();
  if (m_Sink.onChunk(bytes)) return true;
  m_StoppedBySink = true;
  return false;
}

}  // namespace Tovane
