/*
 * Encrypts, decrypts and hashes texts, leaving the algorithms themselves to Crypto. The functions
 * differ in how they shape a key and an IV to the cipher's sizes, and in how they write bytes as
 * text: Base64, hexadecimal or dash-joined pairs. The two directions of a cipher shape the key
 * alike, so a text is read back only with the strings it was written with. No state is kept
 * between calls.
 */
#include "res/saving/EncryptUtil.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace Tovane::EncryptUtil {
namespace {

using enum Crypto::Cipher;

constexpr size_t kAesBlock = 16;
constexpr size_t kAes256Key = 32;
constexpr size_t kDesBlock = 8;

// Cuts as well as pads: at size 16, a 20-byte key loses its last 4 bytes and a 10-byte one gains 6
// padding bytes.
std::string Fit(Text text, size_t size, char padding) {
  std::string bytes(text);
  bytes.resize(size, padding);
  return bytes;
}

}  // namespace

std::string AesStr(Text value, Text keyVal, Text ivVal) {
  return Base64(Crypto::Encrypt(Aes128Cbc, FormatByte(keyVal), FormatByte(ivVal), value));
}

std::string UnAesStr(Text value, Text keyVal, Text ivVal) {
  return Crypto::Decrypt(Aes128Cbc, FormatByte(keyVal), FormatByte(ivVal), UnBase64(value));
}

std::string FormatByte(Text strVal) {
  // Base64 makes 4 characters of every 3 bytes, a short last group included, so 10 bytes give
  // exactly 16 characters and 9 would give only 12.
  if (strVal.size() < kShortestSecret) throw DataError("a key string or an IV string is too short");
  return ToUpper(Base64(strVal).substr(0, kAesBlock));
}

std::string AesByte(Text data, Text keyVal, Text ivVal) {
  return Crypto::Encrypt(Aes256Cbc, Fit(keyVal, kAes256Key, ' '), Fit(ivVal, kAesBlock, ' '), data);
}

std::string UnAesByte(Text data, Text keyVal, Text ivVal) {
  return Crypto::Decrypt(Aes256Cbc, Fit(keyVal, kAes256Key, ' '), Fit(ivVal, kAesBlock, ' '), data);
}

std::string AesStr_EPHU(Text text, Text key, Text) {
  return ToHexString(Crypto::Encrypt(Aes128Ecb, Fit(key, kAesBlock, '\0'), "", text));
}

std::string UnAesStr_EPHU(Text text, Text key, Text) {
  return Crypto::Decrypt(Aes128Ecb, Fit(key, kAesBlock, '\0'), "", StrToHexByte(text));
}

std::string Des(Text value, Text keyVal, Text ivVal) {
  const std::string bytes = Crypto::Encrypt(DesCbc, keyVal.substr(0, kDesBlock), ivVal.substr(0, kDesBlock), value);
  // Bytes 0A and FF come out as "-0A-FF", and substr(1) drops the leading dash.
  return Bytes2Str(bytes, "-{0:X2}").substr(1);
}

std::string UnDes(Text value, Text keyVal, Text ivVal) {
  const std::string bytes = Crypto::FromHex(Replace(value, "-", ""));
  return Crypto::Decrypt(DesCbc, keyVal.substr(0, kDesBlock), ivVal.substr(0, kDesBlock), bytes);
}

std::string HashAlgorithmBase(Crypto::Hash hash, Text source) { return ToHexString(Crypto::Digest(hash, source)); }

std::string Md532(Text value, Text salt) {
  // With the salt "c", the value "ab" is hashed as "ab『c』".
  return HashAlgorithmBase(Crypto::Hash::Md5, salt.empty() ? std::string(value) : Format("{0}『{1}』", value, salt));
}

std::string HmacHex(Crypto::Hash hash, Text value, Text keyVal) {
  return ToHexString(Crypto::Hmac(hash, keyVal, value));
}

std::string StrToHexByte(Text hexString) { return Crypto::FromHex(Replace(hexString, " ", "")); }

std::string Bytes2Str(Text bytes, Text formatStr) {
  std::string text;
  // Being unsigned keeps a byte such as 0xFF at 255; as a signed char it would reach the pattern
  // as -1.
  for (const unsigned char byte : bytes) text += Format(formatStr, int{byte});
  return text;
}

}  // namespace Tovane::EncryptUtil
