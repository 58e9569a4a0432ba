/*
 * Wraps OpenSSL for ciphers, digests and random bytes, and converts bytes to Base64 and
 * hexadecimal by hand. Encrypt and Decrypt share Transform and differ in one flag, while both text
 * forms share ToDigits and FromDigits and differ in alphabet and bits per digit. What Require
 * refuses comes out as a DataError.
 */
#include "platform/data/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "platform/base/Strings.h"
#include "platform/base/Value.h"

namespace Tovane::Crypto {
namespace {

constexpr std::string_view kBase64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";
constexpr size_t kDesKeyBytes = 8;

// Never null, which the library would take for "no key".
const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

void Require(bool ok, const char* complaint) {
  if (!ok) throw DataError(complaint);
}

const EVP_MD* Algorithm(Hash hash) {
  // Stands in the order of the enum Hash, whose number is the index; a new hash takes the same
  // place in both.
  constexpr std::array kByHash = {EVP_md5, EVP_sha1, EVP_sha256, EVP_sha384, EVP_sha512};
  return kByHash.at(static_cast<size_t>(hash))();
}

const EVP_CIPHER* Algorithm(Cipher cipher) {
  constexpr std::array kByCipher = {EVP_aes_128_cbc, EVP_aes_256_cbc, EVP_aes_128_ecb, EVP_des_ede3_cbc};
  return kByCipher.at(static_cast<size_t>(cipher))();
}

// A DES key that is not 8 bytes long is emptied, so that the length check refuses it; one of 8
// grows to the 24 that triple DES needs.
std::string Transform(Cipher cipher, std::string key, std::string_view iv, std::string_view bytes, bool encrypt) {
  // The library no longer offers single DES by default, but triple DES under one key three times over is the same.
  if (cipher == Cipher::DesCbc) key = key.size() == kDesKeyBytes ? key + key + key : "";
  const EVP_CIPHER* algorithm = Algorithm(cipher);
  const int ivLength = EVP_CIPHER_get_iv_length(algorithm);
  Require(std::ssize(key) == EVP_CIPHER_get_key_length(algorithm), "the cipher's key has the wrong length");
  Require(ivLength == 0 || std::ssize(iv) == ivLength, "the cipher's IV has the wrong length");

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
  // Leaves room for the padding: 16 bytes under AES grow to 32, as a full last block is followed
  // by a block of padding.
  std::string result(bytes.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0, tail = 0;
  // The && stops at the first step that fails. Final writes behind what Update wrote, so body must
  // be known by then.
  Require(EVP_CipherInit(context.get(), algorithm, In(key), In(iv), encrypt) &&
              EVP_CipherUpdate(context.get(), Out(result), &body, In(bytes), static_cast<int>(bytes.size())) &&
              EVP_CipherFinal(context.get(), Out(result) + body, &tail),
          "the cipher text is damaged or was made with another key");
  result.resize(body + tail);
  return result;
}

// Each digit carries `width` bits, the highest first.
std::string ToDigits(std::string_view bytes, std::string_view digits, int width) {
  std::string text;
  unsigned bits = 0;
  int count = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    // With 6 bits to a digit, the byte 0x4D gives 77 >> 2 = 19, "T", and leaves 2 bits. These are
    // filled up with zeros after the loop: the low 6 bits of 77 << 4 are 16, "Q". The remainder
    // works as a mask because the alphabet has 2^width digits.
    for (count += 8; count >= width; count -= width) text += digits[(bits >> (count - width)) % digits.size()];
  }
  if (count > 0) text += digits[(bits << (width - count)) % digits.size()];
  return text;
}

std::string FromDigits(std::string_view text, std::string_view digits, int width, const char* complaint) {
  std::string bytes;
  unsigned bits = 0;
  int count = 0;
  for (const char digit : text) {
    const size_t value = digits.find(digit);
    Require(value != digits.npos, complaint);
    bits = bits << width | static_cast<unsigned>(value);
    // A digit completes at most one byte. "TQ" gives 19 << 6 | 16 = 1232, and 1232 >> 4 = 77, the
    // byte 0x4D; the 4 bits left over are dropped.
    if ((count += width) >= 8) bytes += static_cast<char>(bits >> (count -= 8));
  }
  return bytes;
}

}  // namespace

std::string Digest(Hash hash, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(Algorithm(hash)), '\0');
  Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, Algorithm(hash), nullptr), "no such digest");
  return digest;
}

std::string Hmac(Hash hash, std::string_view key, std::string_view bytes) {
  std::string digest(EVP_MD_get_size(Algorithm(hash)), '\0');
  Require(HMAC(Algorithm(hash), In(key), static_cast<int>(key.size()), In(bytes), bytes.size(), Out(digest), nullptr),
          "no such digest");
  return digest;
}

std::string Encrypt(Cipher cipher, std::string_view key, std::string_view iv, std::string_view bytes) {
  return Transform(cipher, std::string(key), iv, bytes, true);
}

std::string Decrypt(Cipher cipher, std::string_view key, std::string_view iv, std::string_view bytes) {
  return Transform(cipher, std::string(key), iv, bytes, false);
}

std::string ToBase64(std::string_view bytes) {
  std::string text = ToDigits(bytes, kBase64Digits, 6);
  // Two digits get two signs and three get one; the outer remainder turns 4 into none.
  return text.append((4 - text.size() % 4) % 4, '=');
}

std::string FromBase64(std::string_view text) {
  constexpr const char* kComplaint = "not a Base64 text";
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  Require(digits.size() % 4 == 0, kComplaint);
  // Comes after the check of the length, so the padding must be there. A third sign stays and
  // fails as no digit.
  for (int i = 0; i < 2 && digits.ends_with('='); ++i) digits.pop_back();
  return FromDigits(digits, kBase64Digits, 6, kComplaint);
}

std::string ToHex(std::string_view bytes) { return ToDigits(bytes, kHexDigits, 4); }

std::string FromHex(std::string_view text) {
  constexpr const char* kComplaint = "not a hexadecimal text";
  Require(text.size() % 2 == 0, kComplaint);
  return FromDigits(ToUpper(text), kHexDigits, 4, kComplaint);
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  // Failure may be 0 or -1, so the result is compared with 1 and not merely tested.
  Require(RAND_bytes(Out(bytes), static_cast<int>(count)) == 1, "the system has no randomness to give");
  return bytes;
}

std::string RandomUuid() {
  std::string text = ToLower(ToHex(RandomBytes(16)));
  // From the back, so that an insertion does not shift the places still to come.
  for (const size_t place : {20, 16, 12, 8}) text.insert(place, 1, '-');
  return text;
}

bool SecretsMatch(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads the same count from both, so the lengths must agree first.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace Tovane::Crypto
