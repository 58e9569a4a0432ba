// The HTTP client. Requests run in the background and are answered on the main thread, at the start of a later frame.
// It speaks http and https only, also after a redirect, and checks certificates.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/net/Certificate.h"

namespace Tovane {

struct HttpRequest {
  std::string url;
  std::string method = "GET";
  std::string body;
  std::string contentType;
  std::vector<std::pair<std::string, std::string>> headers;

  // In seconds of the engine's real time; 0 waits for ever. `stallTimeout` starts again whenever a byte moves.
  double timeout = 0;
  double stallTimeout = 30;

  // Further attempts after a failed one, `retryDelay` seconds apart.
  int retries = 0;
  double retryDelay = 0;

  size_t largestReply = 16 << 20;

  // Off for an address that must not lead elsewhere: a redirect then ends the request with its status.
  bool followRedirects = true;

  // Lets `url` be a file:// address. Never set it for an address that came from outside.
  bool allowFile = false;

  // Asked about the certificate of an https server once the client's own check has passed it.
  std::shared_ptr<const CertificateHandler> certificateHandler;
};

// A request has succeeded (200), has failed (no answer, or a status of 400 and above), or was answered otherwise.
struct HttpResponse {
  int status = 0;  // 0 when no whole answer came.
  std::string body;
  std::string error;  // Why it failed; else empty.

  bool Succeeded() const { return status == 200; }
  bool Failed() const { return IsNetworkError() || IsHttpError(); }
  bool IsNetworkError() const { return status == 0; }
  bool IsHttpError() const { return status >= 400; }

  // "204 >>> "
  std::string StatusAndError() const { return std::to_string(status) + " >>> " + error; }
};

// A request under way, for those who poll. Letting go of it does not end the request.
class HttpTransfer {
 public:
  virtual ~HttpTransfer() = default;

  virtual bool Done() const = 0;
  virtual float Progress() const = 0;
  virtual const HttpResponse& Response() const = 0;

  // Ends it as failed, without calling back.
  virtual void Abort() = 0;
};

namespace Http {

// Percent-encodes all but letters, digits and "-._~", for a part of an address or a form: a space is "%20".
std::string Escape(std::string_view text);

// The address in its absolute, normal form: "HTTP://Host" is "http://host/". One that cannot be read stays as it is.
std::string Normalised(const std::string& address);

using Reply = Callback<void(const HttpResponse&)>;

// `reply` runs once, never inside this call, and not at all when the run ends first.
std::shared_ptr<HttpTransfer> Send(HttpRequest request, Reply reply = nullptr);

// Says where connections to a host name really go ("127.0.0.1:8080"), whatever port the address names; nothing for a
// host that is reached as usual. The address and the Host header stay as they are. An exception fails the request.
using Router = Callback<std::optional<std::string>(const std::string& host)>;
void SetRouter(Router router);

// A stepped backend waits for each request before the next frame, but for no longer than this many seconds of the wall
// clock. After that the request is merely polled and runs into its time-out on the stepped clock. So a test of a
// stalled server sets this to 0 and steps 15 seconds in no time.
void SetPatience(double seconds);
double Patience();
inline constexpr double kUsualPatience = 5;

}  // namespace Http
}  // namespace Tovane
