/*
 * Builds a feedback mail from the configured account and hands it to a worker thread.
 * SendFeedbackMail checks the settings and picks the server first, so a bad configuration ends in
 * a log line and no thread. The worker posts its outcome to the main thread, where OnSendComplete
 * logs it and runs the callback. A stop flag, set when the scene stops, is polled by sends under
 * way.
 */
#include "social/mail/MailMgr.h"

#include "core/log/Log.h"
#include "core/threads/MainThreadHandler.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "social/mail/MailConfig.h"

namespace Tovane {

MailMgr::MailMgr() {
  Scene::Current().stopping.Add({this, [this] { m_Stopping = true; }});
}

void MailMgr::SendFeedbackMail(const std::string& name, const std::string& addr, const std::string& content,
                               const std::string& attachmentPath) {
  if (!IsMailConfValid()) return;
  const std::optional<SmtpServer> server = GetSmtpClient();
  if (!server) return Log::e("Mail Error: no mail server for the client {0}", MailConfig::S().mailClient());

  const MailConfig& config = MailConfig::S();
  const std::string display = std::string("Feedback from ") + Device::kProductName;
  MailMessage message{.fromAddress = config.mailSender(),
                      .fromName = display,
                      .to = {config.mailReceiver()},
                      .subject = display,
                      .body = "Name: " + name + "\nEmail: " + addr + "\n\nFeedback\n\n" + content};
  if (!attachmentPath.empty()) message.attachments.push_back(attachmentPath);

  // Finished workers are dropped only here, when the next mail is sent; those still running stay
  // owned by the list.
  std::erase_if(m_Sends, [](const std::unique_ptr<Worker>& send) { return send->Done(); });
  IThreadHandler& mainThread = MainThreadHandler::S();
  // Server and message are captured by value, since the locals are gone once this call returns
  // while the worker still needs them. The main thread's handler is looked up beforehand, outside
  // the worker.
  m_Sends.push_back(std::make_unique<Worker>([this, &mainThread, server = *server, message = std::move(message)] {
    const SmtpOutcome outcome = Smtp::Send(server, message, [this] { return m_Stopping.load(); });
    // Nobody is left on the main thread to hear of it.
    if (outcome.kind == SmtpOutcome::Cancelled) return Log::i("Mail sending was cancelled");
    mainThread.PostAction({this, [this, outcome] { OnSendComplete(outcome); }});
  }));
}

void MailMgr::OnSendComplete(const SmtpOutcome& outcome) {
  // A failure ends here, so the callback runs for successful sends only.
  if (outcome.kind == SmtpOutcome::Failed) return Log::e("Mail Error: {0}", outcome.error);
  Log::i("Mail sent!");
  sentCallback();
}

bool MailMgr::IsMailConfValid() const {
  const MailConfig& config = MailConfig::S();
  // A value of blanks alone counts as missing, because the text is trimmed before the test.
  if (IsInputInvalid(config.mailSender()) || IsInputInvalid(config.mailPWD()) ||
      IsInputInvalid(config.mailReceiver())) {
    Log::e("MailConfig info missing.");
    return false;
  }
  return true;
}

bool MailMgr::IsInputInvalid(std::string_view text) { return Trim(text).empty(); }

std::optional<SmtpServer> MailMgr::GetSmtpClient() const {
  const MailConfig& config = MailConfig::S();
  // The clients differ in host only; port, encryption and account are the same for each.
  const auto server = [&](const std::string& host) {
    return SmtpServer{.host = host,
                      .port = config.smtpPort(),
                      .tls = config.enableSSL(),
                      .user = config.mailSender(),
                      .password = config.mailPWD()};
  };
  switch (config.mailClient()) {
    case MailClientType::HOTMAIL: return server(config.m_HotmailSmtp);
    case MailClientType::GMAIL: return server(config.m_GmailSmtp);
    case MailClientType::CUSTOM: return server(config.m_CustomSmtp);
  }
  // Reached only by a value outside the three enumerators, which SendFeedbackMail then reports as
  // having no server.
  return std::nullopt;
}

}  // namespace Tovane
