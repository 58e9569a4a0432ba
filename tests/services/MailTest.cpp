/*
 * Sends feedback mails to a scripted SMTP server on this machine and checks both what arrives and
 * what must not leave. A test starts the server with Start, points the settings at its port with
 * Configure, and then calls Send, which runs frames until sentCallback has counted a mail or an
 * error was logged. The server reports its login and each mail as lines of text, which the tests
 * read back.
 */
#include "social/mail/MailMgr.h"

#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/data/Json.h"
#include "platform/data/Settings.h"
#include "social/mail/MailConfig.h"
#include "tests/support/Certificates.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/PackageTest.h"

namespace Tovane {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kSender[] = "feedback@brindlecote.test", kPassword[] = "s3cret horse battery";

class MailTest : public PackageTest {
 protected:
  MailTest() {
    MailMgr::S().sentCallback = {kNoOwner, [this] {
                                   // The thread is noted as well, since the callback has to arrive
                                   // on the thread that runs the frames.
                                   ++m_Sent;
                                   m_SentOn = std::this_thread::get_id();
                                 }};
  }

  // A server that wants that login, with STARTTLS when it has a certificate.
  std::unique_ptr<LoopbackPeer> Start(const std::string& who = "") {
    std::vector<std::string> arguments{kSender, kPassword};
    // The certificate and key are passed only when a name is given, and without them the server
    // offers no STARTTLS.
    if (!who.empty()) arguments.insert(arguments.end(), {m_Certificates.Certificate(who), m_Certificates.Key(who)});
    auto peer = std::make_unique<LoopbackPeer>(LoopbackPeer::Script("smtp-peer.py", arguments));
    // Frames go on while the test waits for a line from the server, so a mail under way is not
    // held up by the wait.
    peer->WhileWaiting([this] { Step(); });
    return peer;
  }

  static void Configure(const LoopbackPeer& peer, const std::string& receiver = "studio@brindlecote.test") {
    // Doubled braces give single ones in the result, and the port stands without quotes because it
    // is a JSON number.
    Settings::Parse(Format(R"({{"MailConfig": {{"m_MailSender": "{0}", "m_MailPWD": "{1}", "m_MailReceiver": "{2}",
                               "m_MailClient": "CUSTOM", "m_CustomSmtp": "localhost", "m_SmtpPort": {3}}}}})",
                           kSender, kPassword, receiver, peer.Port()));
    // The reset makes MailConfig take up the settings just parsed.
    MailConfig::Reset();
  }

  // Until the mail went or failed.
  void Send(const std::string& attachment = "") {
    // The literal is split before the "e" because a hex escape would take that letter as another
    // digit. The line with a lone dot matters too: SMTP ends a message at such a line, so it
    // arrives whole only if the dot is escaped on the way.
    MailMgr::S().SendFeedbackMail("Ana", "ana@example.org",
                                  "Gr\xC3\xBC\xC3\x9F"
                                  "e \xE2\x98\x83\n.\nEnde",
                                  attachment);
    EXPECT_EQ(m_Sent, 0) << "called back inside the call";
    EXPECT_TRUE(StepUntil([this] { return m_Sent > 0 || !LoggedErrors().empty(); }));
  }

  const TestCertificates m_Certificates;
  int m_Sent = 0;
  std::thread::id m_SentOn;
};

TEST_F(MailTest, AFeedbackArrivesUnderStartTlsWithItsAttachment) {
  const auto peer = Start("server");
  Configure(*peer);
  // The length is given because the text starts with a zero byte, which would otherwise end it at
  // once.
  const std::string attachment = WriteScratchFile("notes.bin", std::string("\x00\xFFsave\n", 7));
  Send(attachment);
  EXPECT_EQ(m_Sent, 1);
  EXPECT_EQ(m_SentOn, std::this_thread::get_id());
  EXPECT_EQ(peer->NextLine(), std::string("auth ") + kSender);

  const std::string line = peer->LineStartingWith("mail ");
  ASSERT_FALSE(line.empty());
  const Value mail = ParseJson(line.substr(5));
  EXPECT_EQ(mail["from"], kSender);
  EXPECT_EQ(mail["to"], Value(ValueList{"studio@brindlecote.test"}));
  EXPECT_EQ(mail["header from"], std::string("Feedback from Brindlecote <") + kSender + ">");
  EXPECT_EQ(mail["subject"], "Feedback from Brindlecote");
  EXPECT_EQ(mail["text"].ToString(),
            "Name: Ana\nEmail: ana@example.org\n\nFeedback\n\nGr\xC3\xBC\xC3\x9F"
            "e \xE2\x98\x83\n.\nEnde");
  EXPECT_EQ(mail["attachments"], Value(ValueList{ValueMap{{"name", "notes.bin"}, {"hex", "00ff736176650a"}}}));
  EXPECT_EQ(mail["secure"], true);
}

// None of these reaches the server's login, let alone its inbox, and each says why in the log.
TEST_F(MailTest, NothingGoesThatCannotGoSafely) {
  const struct {
    const char* name;
    std::string certificate, receiver, attachment, logged;
  } cases[] = {
      {"an untrusted certificate", "stranger", "studio@brindlecote.test", "", "certificate"},
      {"a server without STARTTLS", "", "studio@brindlecote.test", "", "STARTTLS"},
      {"a receiver of blanks", "server", " \\t ", "", "MailConfig info missing."},  // A tab, written for JSON.
      {"a missing attachment", "server", "studio@brindlecote.test", "absent.bin", "absent.bin cannot be read"},
  };
  for (const auto& test : cases) {
    // Send stops waiting at the first logged error, so one left from the case before would end its
    // wait too early.
    ClearLog();
    const auto peer = Start(test.certificate);
    Configure(*peer, test.receiver);
    Send(test.attachment.empty() ? "" : (Scratch() / test.attachment).string());
    EXPECT_EQ(m_Sent, 0) << test.name;
    EXPECT_THAT(LoggedErrors(), testing::ElementsAre(HasSubstr(test.logged))) << test.name;
    // Incomplete settings are reported without the "Mail Error: " prefix that the other three
    // cases carry.
    if (std::string(test.logged).find("MailConfig") == std::string::npos) {
      EXPECT_THAT(LoggedErrors(), testing::ElementsAre(testing::StartsWith("Mail Error: "))) << test.name;
    }
    // The server reports a login as an "auth" line, so an empty output shows that none took place.
    EXPECT_THAT(peer->Available(), IsEmpty()) << test.name;
  }

  // The password was never written down.
  for (const std::string& line : LogLines(PlatformLog::Severity::Info)) EXPECT_THAT(line, Not(HasSubstr(kPassword)));
  // The search covers the files below the scratch folder, byte by byte, since the password could
  // also stand in a binary file.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Scratch())) {
    if (!entry.is_regular_file()) continue;
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    EXPECT_THAT(bytes, Not(HasSubstr(kPassword))) << entry.path();
  }
}

TEST_F(MailTest, TheShippedConfigurationNamesNoAccount) {
  const MailConfig& config = MailConfig::S();
  EXPECT_EQ(std::tuple(config.mailSender(), config.mailPWD(), config.smtpPort(), config.enableSSL()),
            std::tuple("", "", 587, true));
  EXPECT_EQ(MailMgr::S().GetSmtpClient()->host, "smtp-mail.outlook.com");
  EXPECT_FALSE(MailMgr::S().IsMailConfValid());
  MailMgr::S().SendFeedbackMail("a", "b", "c", "");
  // The frames leave time for a callback that must not come.
  Step(3);
  EXPECT_EQ(m_Sent, 0);
  EXPECT_THAT(LoggedErrors(), testing::Each("MailConfig info missing."));
}

}  // namespace
}  // namespace Tovane
