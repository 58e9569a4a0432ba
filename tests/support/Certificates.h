// Certificates for servers on the loopback interface, made with openssl: an authority of the test's own, a certificate
// for the name localhost (not for 127.0.0.1) that it signed, and one for localhost that nobody vouches for. While it
// lives, the platform's TLS clients trust the authority and nothing else.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/storage/TemporaryFolder.h"

namespace Tovane {

class TestCertificates {
 public:
  TestCertificates() {
    const std::string in = "'" + m_Folder.Path().string() + "/";
    const std::string key = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2";
    const std::string localhost = " -subj /CN=localhost -addext subjectAltName=DNS:localhost";
    Run("openssl req -x509" + key + " -subj /CN=Brindlecote-Test-Authority -keyout " + in + "ca.key' -out " + in +
        "ca.pem'");
    Run("openssl req" + key + localhost + " -keyout " + in + "server.key' -out " + in + "server.csr'");
    Run("openssl x509 -req -in " + in + "server.csr' -CA " + in + "ca.pem' -CAkey " + in +
        "ca.key' -days 2 -copy_extensions copy -out " + in + "server.pem'");
    Run("openssl req -x509" + key + localhost + " -keyout " + in + "stranger.key' -out " + in + "stranger.pem'");
    setenv("SSL_CERT_FILE", Path("ca.pem").c_str(), 1);
  }
  TestCertificates(const TestCertificates&) = delete;
  ~TestCertificates() { unsetenv("SSL_CERT_FILE"); }

  // "server" or "stranger", each with its key.
  std::string Certificate(const std::string& who) const { return Path(who + ".pem"); }
  std::string Key(const std::string& who) const { return Path(who + ".key"); }

 private:
  std::string Path(const std::string& file) const { return (m_Folder.Path() / file).string(); }

  static void Run(const std::string& command) {
    if (std::system((command + " 2>/dev/null").c_str()) != 0) throw std::runtime_error("Failed: " + command);
  }

  TemporaryFolder m_Folder{"brindlecote-certificates-"};
};

}  // namespace Tovane
