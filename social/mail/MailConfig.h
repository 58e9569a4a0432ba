// Where feedback goes and how: data/resources/Config/MailConfig.json, with the settings file's "MailConfig" section
// laid over it. The shipped file names no account and no password; a player's or a studio's settings supply them.
#pragma once

#include "res/config/ConfigAsset.h"

namespace Tovane {

NAMED_ENUM(MailClientType, HOTMAIL, GMAIL, CUSTOM);

struct MailConfig : ConfigAsset<MailConfig> {
  static constexpr char kSection[] = "MailConfig";
  static constexpr char MAIL_CONFIG_PATH[] = "Resources/Config/MailConfig";

  using MailClientType = Tovane::MailClientType;

  std::string m_MailSender;  // Also the user name on the server.
  std::string m_MailPWD;
  std::string m_MailReceiver;
  bool m_EnableSSL = true;
  int m_SmtpPort = 587;
  MailClientType m_MailClient = MailClientType::HOTMAIL;
  std::string m_CustomSmtp;
  std::string m_HotmailSmtp, m_GmailSmtp;  // The servers of the two known clients.

  void Describe(Fields& fields) {
    FIELDS(m_MailSender, m_MailPWD, m_MailReceiver, m_EnableSSL, m_SmtpPort, m_MailClient, m_CustomSmtp, m_HotmailSmtp,
           m_GmailSmtp);
  }

  // Logs "Not Find Mail Config File." when the asset is missing.
  static std::optional<MailConfig> LoadInstance();

  const std::string& mailSender() const { return m_MailSender; }
  const std::string& mailPWD() const { return m_MailPWD; }
  const std::string& mailReceiver() const { return m_MailReceiver; }
  int smtpPort() const { return m_SmtpPort; }
  bool enableSSL() const { return m_EnableSSL; }
  MailClientType mailClient() const { return m_MailClient; }
  const std::string& customSmtp() const { return m_CustomSmtp; }
};

}  // namespace Tovane
