/*
 * Runs HTTP requests through one curl multi handle, driven by the frames of the scene. The first
 * Send makes the Client, which keeps a Transfer for each request; a Transfer has at most one
 * Attempt at a time and starts another to retry. As a frame begins, Deliver lets the library work,
 * notes which attempts have ended and advances every transfer, which calls its Reply once it
 * succeeds or runs out of retries. When the scene settles, Wait blocks for attempts still within
 * the patience. Stopping the scene aborts what is left, without a Reply.
 */
#include "platform/net/Http.h"

#include <curl/curl.h>

#include <chrono>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/net/Trust.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Tovane::Http {
namespace {

using WallClock = std::chrono::steady_clock;

constexpr long kMostRedirects = 8;
constexpr const char* kWebProtocols = "http,https";

struct Options {
  Router router;
  std::chrono::duration<double> patience{kUsualPatience};
};

// The type of the pointer picks the function that frees it, so one deleter serves them all.
struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
  void operator()(char* text) const { curl_free(text); }
};
template <class T>
using Owned = std::unique_ptr<T, CurlDeleter>;

void Append(Owned<curl_slist>& list, const std::string& line) {
  // The library returns the head of the same list. Without release(), reset() would free the very
  // list that was just extended.
  list.reset(curl_slist_append(list.release(), line.c_str()));
}

// Empty for a file. Throws on an address without a scheme, for which the library would guess one.
std::string HostOf(const std::string& address) {
  const Owned<CURLU> url(curl_url());
  // c_str() ends at the first zero byte, so an address with one inside would be judged by its
  // front part alone.
  if (address.find('\0') != address.npos || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK) {
    throw DataError("Malformed address");
  }
  char* host = nullptr;
  curl_url_get(url.get(), CURLUPART_HOST, &host, 0);
  return host ? ToLower(Owned<char>(host).get()) : "";
}

// Expects the form that HostOf gives: lower case, with an IPv6 address in its brackets.
bool IsLoopback(const std::string& host) {
  return host == "localhost" || host.ends_with(".localhost") || host.starts_with("127.") || host == "[::1]";
}

// One try at a request: the library's handle, and all that it points to.
class Attempt {
 public:
  // Joins the multi handle last, so when Address or Compose throws, nothing is left attached to
  // it. The library is given `this`, so an Attempt must stay where it was made.
  Attempt(CURLM* multi, const HttpRequest& request) : m_Multi(multi), m_Request(request) {
    Address();
    Compose();
    Set(CURLOPT_PRIVATE, this);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Attempt::Receive);
    Set(CURLOPT_WRITEDATA, this);
    // An idle connection would hold one of a small server's few threads.
    Set(CURLOPT_FORBID_REUSE, 1L);
    curl_multi_add_handle(m_Multi, m_Handle.get());
  }
  // Runs before the members go, so the handle leaves the multi handle before it is cleaned up.
  ~Attempt() { curl_multi_remove_handle(m_Multi, m_Handle.get()); }

  static void NoteEnd(const CURLMsg& message) {
    // Finds the way back from the library's handle to the Attempt that the constructor stored in
    // it.
    Attempt* attempt = nullptr;
    curl_easy_getinfo(message.easy_handle, CURLINFO_PRIVATE, &attempt);
    attempt->m_Result = message.data.result;
  }

  bool WorthWaitingFor() const { return !m_Result && WallClock::now() - m_WallStart < Global<Options>().patience; }

  float Progress() const {
    // The length is -1 when the server gave none, and the progress then stays 0. With 250 of 1000
    // bytes it is 0.25.
    const auto length = Info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    return length > 0 ? Clamp01(static_cast<float>(m_Body.size()) / static_cast<float>(length)) : 0;
  }

  // Nothing while it goes on.
  std::optional<HttpResponse> Outcome() {
    if (!m_Result) return TimedOut() ? std::optional(HttpResponse{.error = "Request timeout"}) : std::nullopt;
    // Receive refuses bytes beyond the limit, which the library reports as this error.
    if (m_Result == CURLE_WRITE_ERROR) return HttpResponse{.error = "The reply is too large"};
    if (m_Result != CURLE_OK) return HttpResponse{.error = curl_easy_strerror(*m_Result)};
    // Asked after the transfer has succeeded but before the body is handed out, and on top of the
    // library's own check.
    if (const auto& handler = m_Request.certificateHandler; handler && !m_IsFile) {
      const std::string certificates = ServerCertificates();
      if (!certificates.empty() && !handler->ValidateCertificate(certificates, m_Host)) {
        return HttpResponse{.error = "The server's certificate was refused"};
      }
    }

    // A file has no status code, so 200 stands for success.
    HttpResponse response{m_IsFile ? 200 : static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE)), std::move(m_Body)};
    if (response.Failed()) response.error = Format("HTTP status {0}", response.status);
    return response;
  }

 private:
  void Address() {
    const std::string host = HostOf(m_Request.url);
    m_IsFile = m_Request.allowFile && ToLower(m_Request.url).starts_with("file:");
    if (!m_IsFile && !Device::IsReachable()) throw std::runtime_error("The network is unreachable");

    const std::optional<std::string> route = Global<Options>().router(host);
    if (route) Append(m_Route, host + "::" + *route);
    // A proxy would look up the name from its own side, past the route, or take localhost for
    // itself.
    if (route || IsLoopback(host)) Set(CURLOPT_NOPROXY, host.c_str());
    Set(CURLOPT_CONNECT_TO, m_Route.get());
    Set(CURLOPT_URL, m_Request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, m_IsFile ? "file" : kWebProtocols);
    // A redirect can't lead to a file, even when the request itself may read one.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    Set(CURLOPT_FOLLOWLOCATION, m_Request.followRedirects ? 1L : 0L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    if (const char* trusted = TrustedCertificateFile()) Set(CURLOPT_CAINFO, trusted);
    // Without this the library keeps no certificates for ServerCertificates to return.
    if (m_Request.certificateHandler) Set(CURLOPT_CERTINFO, 1L);
    m_Host = host;
  }

  // The certificates that the server sent, in PEM, its own first. Empty without TLS.
  std::string ServerCertificates() const {
    curl_certinfo* chain = nullptr;
    curl_easy_getinfo(m_Handle.get(), CURLINFO_CERTINFO, &chain);
    std::string pem;
    for (int i = 0; chain && i < chain->num_of_certs; ++i) {
      for (const curl_slist* field = chain->certinfo[i]; field; field = field->next) {
        if (std::string_view(field->data).starts_with("Cert:")) pem += std::string(field->data + 5) + "\n";
      }
    }
    return pem;
  }

  void Compose() {
    const std::string& method = m_Request.method;
    // A POST or PUT with an empty body comes here too, to send a length of 0. The size is given
    // because the body may contain zero bytes, and the library reads it in place, so the request
    // must stay unchanged meanwhile.
    if (method == "POST" || method == "PUT" || !m_Request.body.empty()) {
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Request.body.size()));
      Set(CURLOPT_POSTFIELDS, m_Request.body.data());
    }
    // POSTFIELDS alone means POST, so any other method has to be named. POST itself isn't, since a
    // named method would be kept through redirects that normally turn it into GET.
    if (method != "POST") Set(CURLOPT_CUSTOMREQUEST, method.c_str());
    // Otherwise the library would wait for a body that a reply to HEAD never has.
    if (method == "HEAD") Set(CURLOPT_NOBODY, 1L);

    // A header without a value keeps the library from sending its own.
    AddHeader("Expect", "");
    AddHeader("Content-Type", m_Request.contentType);
    for (const auto& [name, value] : m_Request.headers) AddHeader(name, value);
    Set(CURLOPT_HTTPHEADER, m_Headers.get());
  }

  void AddHeader(const std::string& name, const std::string& value) {
    const std::string line = name + ": " + value;
    // A line break would end this header and begin another.
    if (line.find_first_of("\r\n") != line.npos) throw DataError("A line break in the header " + name);
    Append(m_Headers, line);
  }

  // Bytes count as moved when a call notices them, so a stall is measured to the nearest call.
  // With a stallTimeout of 5 and the last movement noted at 12, time is up at 17. A limit of 0
  // means none.
  bool TimedOut() {
    const double now = Clock::RealTime();
    const curl_off_t moved = Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T) + std::ssize(m_Body);
    if (std::exchange(m_BytesMoved, moved) != moved) m_LastMove = now;
    const auto over = [now](double since, double limit) { return limit > 0 && now - since >= limit; };
    return over(m_Start, m_Request.timeout) || over(m_LastMove, m_Request.stallTimeout);
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    Attempt& attempt = *static_cast<Attempt*>(self);
    // Taking fewer bytes than were offered makes the library end the transfer. With a limit of 100
    // and 90 bytes held, a piece of 16 is refused whole.
    if (attempt.m_Body.size() + count > attempt.m_Request.largestReply) return 0;
    attempt.m_Body.append(bytes, count);
    return count;
  }

  // The value passes through a variable argument list, so T must be exactly what the option
  // expects.
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(m_Handle.get(), option, value);
  }

  template <class T>
  T Info(CURLINFO what) const {
    T value{};
    curl_easy_getinfo(m_Handle.get(), what, &value);
    return value;
  }

  CURLM* m_Multi;
  const HttpRequest& m_Request;
  // The library doesn't copy these lists. They are declared before the handle so that they are
  // destroyed after it.
  Owned<curl_slist> m_Headers, m_Route;
  Owned<CURL> m_Handle{curl_easy_init()};
  bool m_IsFile = false;
  std::string m_Host;

  std::string m_Body;
  std::optional<CURLcode> m_Result;
  WallClock::time_point m_WallStart = WallClock::now();
  double m_Start = Clock::RealTime(), m_LastMove = m_Start;
  curl_off_t m_BytesMoved = 0;
};

class Transfer final : public HttpTransfer {
 public:
  Transfer(CURLM* multi, HttpRequest request, Reply reply)
      : m_Multi(multi), m_Request(std::move(request)), m_Reply(std::move(reply)) {
    Begin();
  }

  bool Done() const override { return m_Done; }
  float Progress() const override { return m_Done ? 1 : m_Attempt ? m_Attempt->Progress() : 0; }
  const HttpResponse& Response() const override { return m_Response; }

  void Abort() override {
    // After the reply, or on a second call, this changes nothing, and the earlier response stands.
    if (std::exchange(m_Done, true)) return;
    m_Attempt.reset();
    m_Response = {.error = "Request aborted"};
  }

  bool WorthWaitingFor() const { return m_Attempt && m_Attempt->WorthWaitingFor(); }

  void Advance() {
    if (m_Done) return;
    if (m_RetryAt) return Clock::RealTime() >= *m_RetryAt ? Begin() : void();
    // Without an attempt here, Begin has failed and m_Response already holds its error.
    if (m_Attempt) {
      std::optional<HttpResponse> outcome = m_Attempt->Outcome();
      if (!outcome) return;
      m_Response = *std::move(outcome);
      m_Attempt.reset();
    }
    // Counts down only on a failure: with 2 retries there are at most 3 attempts, and one that
    // couldn't begin counts as well.
    if (m_Response.Failed() && m_Request.retries-- > 0) {
      m_RetryAt = Clock::RealTime() + m_Request.retryDelay;
    } else {
      // Set before the reply, so that an Abort from inside it can't replace the response.
      m_Done = true;
      Guarded([this] { m_Reply(m_Response); });
    }
  }

 private:
  // A request that cannot even begin is answered like any other: in the next frame.
  void Begin() {
    // Otherwise Advance would go on watching the old time instead of the new attempt.
    m_RetryAt.reset();
    try {
      m_Attempt.emplace(m_Multi, m_Request);
    } catch (const std::exception& error) {
      m_Response = {.error = error.what()};
    }
  }

  CURLM* m_Multi;
  HttpRequest m_Request;
  Reply m_Reply;
  std::optional<Attempt> m_Attempt;
  std::optional<double> m_RetryAt;
  HttpResponse m_Response;
  bool m_Done = false;
};

// How often a window that has nothing else to show looks for replies.
constexpr double kPollSeconds = 0.05;

// Made by the first request, so that a game that stays offline never pays for the library's start.
class Client : public Object {
 public:
  Client() {
    Scene::Current().frameBegins.Add({this, &Client::Deliver});
    Scene::Current().settle.Add({this, &Client::Wait});
    Scene::Current().stopping.Add({this, &Client::AbortAll});
  }

  ~Client() override {
    // Callers may still hold transfers. Aborting them destroys their attempts while the multi
    // handle they are attached to still exists.
    AbortAll();
    curl_multi_cleanup(m_Multi);
  }

  std::shared_ptr<HttpTransfer> Send(HttpRequest request, Reply reply) {
    // The list shares ownership, so a request goes on even when the caller drops what it was
    // given.
    return m_Transfers.emplace_back(std::make_shared<Transfer>(m_Multi, std::move(request), std::move(reply)));
  }

 private:
  static CURLM* StartLibrary() {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
  }

  void Pump() {
    int count = 0;
    curl_multi_perform(m_Multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(m_Multi, &count)) Attempt::NoteEnd(*message);
  }

  // Over a copy, since a reply may send another request.
  void Deliver() {
    if (m_Transfers.empty()) return;
    Pump();
    for (const std::shared_ptr<Transfer>& transfer : std::vector(m_Transfers)) transfer->Advance();
    std::erase_if(m_Transfers, std::mem_fn(&Transfer::Done));
    // Transfers sent by a reply are still in the list at this point and get their next frame too.
    if (!m_Transfers.empty()) Scene::Current().WantFrameAfter(kPollSeconds, true);
  }

  void Wait() {
    constexpr int kPollMilliseconds = 50;
    // A transfer waiting to retry has no attempt and holds nothing up. Replies aren't given here
    // but in the next Deliver.
    while (std::ranges::any_of(m_Transfers, &Transfer::WorthWaitingFor)) {
      curl_multi_poll(m_Multi, nullptr, 0, kPollMilliseconds, nullptr);
      Pump();
    }
  }

  void AbortAll() {
    // The list is emptied before the first Abort.
    for (const std::shared_ptr<Transfer>& transfer : std::exchange(m_Transfers, {})) transfer->Abort();
  }

  CURLM* m_Multi = StartLibrary();
  std::vector<std::shared_ptr<Transfer>> m_Transfers;
};

}  // namespace

std::string Escape(std::string_view text) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    // A char may be negative, which would spoil the index into kDigits. A space, 0x20, becomes
    // "%20", and the two bytes of "é" become "%C3%A9".
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (plain || c == '-' || c == '.' || c == '_' || c == '~') {
      escaped += c;
    } else {
      escaped += {'%', kDigits[byte >> 4], kDigits[byte & 15]};
    }
  }
  return escaped;
}

std::string Normalised(const std::string& address) {
  const Owned<CURLU> url(curl_url());
  char* normal = nullptr;
  if (address.find('\0') != address.npos || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK ||
      curl_url_get(url.get(), CURLUPART_URL, &normal, 0) != CURLUE_OK) {
    // An address that the library can't parse comes back as it was, with no error.
    return address;
  }
  return Owned<char>(normal).get();
}

std::shared_ptr<HttpTransfer> Send(HttpRequest request, Reply reply) {
  return Global<Client>().Send(std::move(request), std::move(reply));
}

// Asked at the start of every attempt, so a new router also applies to the retries of requests
// already sent.
void SetRouter(Router router) { Global<Options>().router = std::move(router); }
void SetPatience(double seconds) { Global<Options>().patience = std::chrono::duration<double>(seconds); }
double Patience() { return Global<Options>().patience.count(); }

}  // namespace Tovane::Http
