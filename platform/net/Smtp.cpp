/*
 * Builds a mail as a libcurl SMTP transfer and runs it on the calling thread. The constructor of
 * Transfer checks the addresses and header texts, sets the options and loads the attachments, all
 * before anything is sent; Perform then connects and turns libcurl's result into an outcome.
 * Problems found while building are thrown as Failure, which Send turns into a Failed outcome. The
 * Transfer owns the handle, the MIME tree and the lists, which must last until Perform has
 * returned.
 */
#include "platform/net/Smtp.h"

#include <curl/curl.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/data/Crypto.h"
#include "platform/net/Trust.h"

namespace Tovane::Smtp {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kLongestSeconds = 120;

struct Failure : std::runtime_error {
  using runtime_error::runtime_error;
};

// One deleter for the three kinds of libcurl object, picked by overload, so that Owned can hold
// each of them.
struct CurlDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
  void operator()(curl_mime* mime) const { curl_mime_free(mime); }
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
template <class T>
using Owned = std::unique_ptr<T, CurlDeleter>;

void Append(Owned<curl_slist>& list, const std::string& line) {
  // The append returns the head of the longer list, or starts one from null. The old head is
  // released first, since reset would otherwise free the list just extended.
  list.reset(curl_slist_append(list.release(), line.c_str()));
}

// What comes from settings must not end a header line early.
const std::string& Checked(const std::string& text, std::string_view what) {
  // The NUL needs a search of its own because it ends the literal "\r\n". It matters because
  // c_str() would cut the text there.
  if (text.find_first_of("\r\n") != text.npos || text.find('\0') != text.npos) {
    throw Failure(Format("A line break in the {0}", what));
  }
  return text;
}

bool IsPlainAscii(std::string_view text) {
  // Tabs, control characters and bytes above 126 do not pass; an empty text does.
  return std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
}

// A header's words, as an encoded word once they are more than printable ASCII.
std::string HeaderText(const std::string& text) {
  // "é" is the bytes C3 A9 in UTF-8 and becomes "=?UTF-8?B?w6k=?=".
  return IsPlainAscii(text) ? text : "=?UTF-8?B?" + Crypto::ToBase64(text) + "?=";
}

std::string Mailbox(const std::string& name, const std::string& address) {
  // Backslashes are doubled first; the other way round, those put before the quotes would be
  // doubled too. An encoded word stays outside quotes, where it would be read as plain text.
  const std::string quoted =
      IsPlainAscii(name) ? "\"" + Replace(Replace(name, "\\", "\\\\"), "\"", "\\\"") + "\"" : HeaderText(name);
  return name.empty() ? "<" + address + ">" : quoted + " <" + address + ">";
}

std::string ReadAttachment(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  if (!file || !(bytes << file.rdbuf()) || !std::filesystem::is_regular_file(path)) {
    throw Failure("The attachment " + path + " cannot be read");
  }
  return std::move(bytes).str();
}

// SMTP wants CRLF; the encoder keeps a line of only "." safe.
std::string WithCrLf(std::string_view text) {
  // Existing CRLFs are folded to LF first, or they would end up as CR CR LF: "a\r\nb\nc" becomes
  // "a\nb\nc" and then "a\r\nb\r\nc".
  std::string lines = Replace(text, "\r\n", "\n");
  return Replace(lines, "\n", "\r\n");
}

// As mail writes it, in UTC.
std::string Now() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // gmtime_r fills a local struct, so sends on several threads do not share the static one of
  // gmtime.
  gmtime_r(&now, &utc);
  char text[64];
  std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S +0000", &utc);
  return text;
}

class Transfer {
 public:
  Transfer(const SmtpServer& server, const MailMessage& message) {
    Checked(server.host, "server's name");
    Checked(message.fromAddress, "sender");
    Checked(message.fromName, "sender's name");
    Checked(message.subject, "subject");
    if (message.to.empty()) throw Failure("No receiver");

    // libcurl copies string options, so this temporary may go at once. Lists and the MIME tree are
    // not copied.
    Set(CURLOPT_URL, Format("smtp://{0}:{1}", server.host, server.port).c_str());
    Set(CURLOPT_PROTOCOLS_STR, "smtp");
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    Set(CURLOPT_TIMEOUT, kLongestSeconds);
    Set(CURLOPT_ERRORBUFFER, m_Error);
    // CURLUSESSL_ALL fails the transfer when the server offers no STARTTLS, rather than going on
    // without it. The casts matter, as curl_easy_setopt is variadic and reads a long here.
    Set(CURLOPT_USE_SSL, server.tls ? static_cast<long>(CURLUSESSL_ALL) : static_cast<long>(CURLUSESSL_NONE));
    if (const char* trusted = TrustedCertificateFile()) Set(CURLOPT_CAINFO, trusted);
    Set(CURLOPT_USERNAME, server.user.c_str());
    Set(CURLOPT_PASSWORD, server.password.c_str());
    // Keeps a proxy named in the environment from being used for a server on this machine.
    if (server.host == "localhost" || server.host.starts_with("127.")) Set(CURLOPT_NOPROXY, server.host.c_str());

    m_From = "<" + message.fromAddress + ">";
    Set(CURLOPT_MAIL_FROM, m_From.c_str());
    std::string toHeader;
    for (const std::string& receiver : message.to) {
      // Checked throws here, before the next line puts the same receiver into the To header.
      Append(m_Receivers, "<" + Checked(receiver, "receiver") + ">");
      toHeader += (toHeader.empty() ? "" : ", ") + ("<" + receiver + ">");
    }
    Set(CURLOPT_MAIL_RCPT, m_Receivers.get());

    Append(m_Headers, "From: " + Mailbox(message.fromName, message.fromAddress));
    Append(m_Headers, "To: " + toHeader);
    Append(m_Headers, "Subject: " + HeaderText(message.subject));
    Append(m_Headers, "Date: " + Now());
    Set(CURLOPT_HTTPHEADER, m_Headers.get());

    curl_mimepart* text = curl_mime_addpart(m_Mime.get());
    const std::string body = WithCrLf(message.body);
    // curl_mime_data copies the bytes, so the local strings need not outlive this constructor.
    curl_mime_data(text, body.data(), body.size());
    curl_mime_type(text, "text/plain; charset=UTF-8");
    curl_mime_encoder(text, "quoted-printable");
    for (const std::string& path : message.attachments) {
      const std::string bytes = ReadAttachment(path);
      curl_mimepart* file = curl_mime_addpart(m_Mime.get());
      curl_mime_data(file, bytes.data(), bytes.size());
      // Just the last part of the path goes into the mail, not the folders above it.
      curl_mime_filename(file, std::filesystem::path(path).filename().c_str());
      curl_mime_type(file, "application/octet-stream");
      curl_mime_encoder(file, "base64");
    }
    Set(CURLOPT_MIMEPOST, m_Mime.get());
  }

  SmtpOutcome Perform(std::function<bool()> cancelled) {
    m_Cancelled = std::move(cancelled);
    if (m_Cancelled) {
      Set(CURLOPT_XFERINFOFUNCTION, &Transfer::Progress);
      Set(CURLOPT_XFERINFODATA, this);
      // libcurl calls the progress function only once this is 0. Without a `cancelled` it stays
      // off.
      Set(CURLOPT_NOPROGRESS, 0L);
    }
    const CURLcode result = curl_easy_perform(m_Handle.get());
    if (result == CURLE_OK) return {};
    // This is the result libcurl gives when Progress returns 1.
    if (result == CURLE_ABORTED_BY_CALLBACK) return {SmtpOutcome::Cancelled};
    // m_Error holds the details of the failure if libcurl wrote some; otherwise the general text
    // has to do.
    return {SmtpOutcome::Failed,
            *m_Error ? Format("{0}: {1}", curl_easy_strerror(result), m_Error) : curl_easy_strerror(result)};
  }

 private:
  template <class T>
  void Set(CURLoption option, T value) {
    curl_easy_setopt(m_Handle.get(), option, value);
  }

  static int Progress(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(self)->m_Cancelled() ? 1 : 0;
  }

  std::function<bool()> m_Cancelled;
  // The handle is declared before the MIME tree because the tree is made from it; destruction goes
  // the other way round.
  Owned<CURL> m_Handle{curl_easy_init()};
  Owned<curl_mime> m_Mime{curl_mime_init(m_Handle.get())};
  Owned<curl_slist> m_Receivers, m_Headers;
  std::string m_From;
  char m_Error[CURL_ERROR_SIZE] = "";
};

}  // namespace

SmtpOutcome Send(const SmtpServer& server, const MailMessage& message, std::function<bool()> cancelled) {
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  try {
    // The temporary Transfer lives until Perform has returned.
    return Transfer(server, message).Perform(std::move(cancelled));
  } catch (const Failure& failure) {
    return {SmtpOutcome::Failed, failure.what()};
  }
}

}  // namespace Tovane::Smtp
