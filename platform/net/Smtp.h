// Sends a mail by SMTP. It blocks until the server has taken the mail or refused it, so callers run it on a thread
// of their own. With TLS it insists on STARTTLS before anything else is said, so the password never crosses in the
// clear, and it checks the server's certificate and host name.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tovane {

struct SmtpServer {
  std::string host;
  int port = 587;
  bool tls = true;
  std::string user, password;
};

// Plain UTF-8 text, with "\n" for a line break; each attachment is the path of a file.
struct MailMessage {
  std::string fromAddress, fromName;
  std::vector<std::string> to;
  std::string subject, body;
  std::vector<std::string> attachments;
};

struct SmtpOutcome {
  enum Kind { Sent, Failed, Cancelled };

  Kind kind = Sent;
  std::string error;  // Why it failed. It never holds the password.
};

namespace Smtp {

// Nothing is sent when an attachment cannot be read or an address holds a line break. `cancelled` is asked now and
// then while it waits for the server; once it answers true, the send ends as cancelled.
SmtpOutcome Send(const SmtpServer& server, const MailMessage& message, std::function<bool()> cancelled = {});

}  // namespace Smtp
}  // namespace Tovane
