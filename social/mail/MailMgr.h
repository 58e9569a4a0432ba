// Sends a player's feedback by mail from the game's own account to a fixed receiver, with the account and server of
// MailConfig. The send runs on a thread of its own; its outcome is logged, and sentCallback run, on the main thread.
#pragma once

#include <atomic>
#include <optional>

#include "core/singleton/TSingleton.h"
#include "platform/base/Callback.h"
#include "platform/net/Smtp.h"
#include "platform/scene/Worker.h"

namespace Tovane {

class MailMgr : public TSingleton<MailMgr> {
 public:
  MailMgr();

  // Runs after each send that the server took, never inside the call that asked for it.
  Action sentCallback;

  // Returns at once. An empty attachment path attaches nothing.
  void SendFeedbackMail(const std::string& name, const std::string& addr, const std::string& content,
                        const std::string& attachmentPath);

  // Sender, password and receiver are all there; else says so in the log.
  bool IsMailConfValid() const;

  // Nothing but white space.
  static bool IsInputInvalid(std::string_view text);

  // The server of the configured client; nothing for a client of no known type.
  std::optional<SmtpServer> GetSmtpClient() const;

 private:
  void OnSendComplete(const SmtpOutcome& outcome);

  std::atomic<bool> m_Stopping = false;  // The run ends, and with it every send under way.
  std::vector<std::unique_ptr<Worker>> m_Sends;
};

}  // namespace Tovane
