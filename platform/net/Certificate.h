// Checks a server's certificate the standard way: a chain to a root that the system trusts, within the dates of every
// certificate on it, and made out to the host that was asked for. Whatever its name says, it lets nothing by.
#pragma once

#include <string>
#include <string_view>

namespace Tovane {

// What a request may ask of the certificate of an https server, on top of the client's own check.
class CertificateHandler {
 public:
  virtual ~CertificateHandler() = default;

  // `certificateData` is the server's certificate, as DER or PEM, and in PEM after it whatever chain the server sent.
  virtual bool ValidateCertificate(std::string_view certificateData, const std::string& host) const = 0;
};

class BypassCertificate : public CertificateHandler {
 public:
  // The roots are the system's, or those of the file that SSL_CERT_FILE names.
  bool ValidateCertificate(std::string_view certificateData, const std::string& host) const override;
};

}  // namespace Tovane
