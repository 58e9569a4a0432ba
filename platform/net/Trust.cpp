/*
 * Reads the variable anew on each call; unset and empty both mean null.
 */
#include "platform/net/Trust.h"

#include <cstdlib>

namespace Tovane {

const char* TrustedCertificateFile() {
  const char* file = std::getenv("SSL_CERT_FILE");
  return file && *file ? file : nullptr;
}

}  // namespace Tovane
