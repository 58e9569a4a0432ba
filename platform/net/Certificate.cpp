/*
 * Reads the server's certificate and whatever chain came with it, then has OpenSSL build a path to
 * one of the default roots and check the purpose and the host. Input that can't be read, a store
 * that can't be set up and a failed check all give false.
 */
#include "platform/net/Certificate.h"

#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509_vfy.h>
#include <openssl/x509v3.h>

#include <memory>

namespace Tovane {
namespace {

template <auto Free>
struct Freer {
  template <class T>
  void operator()(T* object) const {
    Free(object);
  }
};

using Bio = std::unique_ptr<BIO, Freer<BIO_free>>;
using Certificate = std::unique_ptr<X509, Freer<X509_free>>;
using Store = std::unique_ptr<X509_STORE, Freer<X509_STORE_free>>;
using StoreContext = std::unique_ptr<X509_STORE_CTX, Freer<X509_STORE_CTX_free>>;

// The stack owns its certificates, so each is freed along with it.
struct ChainDeleter {
  void operator()(STACK_OF(X509) * chain) const { sk_X509_pop_free(chain, X509_free); }
};
using Chain = std::unique_ptr<STACK_OF(X509), ChainDeleter>;

// "1.2.3" counts as an address too; OpenSSL then fails to parse it and the certificate is refused.
bool IsAddress(const std::string& host) {
  return !host.empty() && (host.find(':') != host.npos || host.find_first_not_of("0123456789.") == host.npos);
}

}  // namespace

bool BypassCertificate::ValidateCertificate(std::string_view certificateData, const std::string& host) const {
  if (certificateData.empty() || host.empty()) return false;
  const Bio bytes(BIO_new_mem_buf(certificateData.data(), static_cast<int>(certificateData.size())));
  Certificate leaf(PEM_read_bio_X509(bytes.get(), nullptr, nullptr, nullptr));
  const Chain intermediates(sk_X509_new_null());
  if (leaf) {
    // What follows the first certificate can link it to a root, but never counts as a root itself.
    while (X509* next = PEM_read_bio_X509(bytes.get(), nullptr, nullptr, nullptr))
      sk_X509_push(intermediates.get(), next);
  } else {
    // d2i_X509 moves the pointer it is given, hence a separate variable.
    const auto* der = reinterpret_cast<const unsigned char*>(certificateData.data());
    leaf.reset(d2i_X509(nullptr, &der, static_cast<long>(certificateData.size())));
  }
  if (!leaf) return false;

  const Store store(X509_STORE_new());
  const StoreContext context(X509_STORE_CTX_new());
  if (!store || !context || X509_STORE_set_default_paths(store.get()) != 1 ||
      X509_STORE_CTX_init(context.get(), store.get(), leaf.get(), intermediates.get()) != 1) {
    return false;
  }
  X509_STORE_CTX_set_purpose(context.get(), X509_PURPOSE_SSL_SERVER);
  X509_VERIFY_PARAM* parameters = X509_STORE_CTX_get0_param(context.get());
  // An IPv6 host may come bracketed as in a URL: "[::1]" becomes "::1", the form that the address
  // parser reads.
  const std::string name = host.starts_with('[') && host.ends_with(']') ? host.substr(1, host.size() - 2) : host;
  const int named = IsAddress(name) ? X509_VERIFY_PARAM_set1_ip_asc(parameters, name.c_str())
                                    : X509_VERIFY_PARAM_set1_host(parameters, name.c_str(), name.size());
  return named == 1 && X509_verify_cert(context.get()) == 1;
}

}  // namespace Tovane
