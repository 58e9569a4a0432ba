// Whom the TLS clients of the platform trust: the certificates in the file that SSL_CERT_FILE names, as the usual
// command-line tools do, or else the system's own.
#pragma once

namespace Tovane {

// Null when the system's certificates are to be trusted.
const char* TrustedCertificateFile();

}  // namespace Tovane
