// Ciphers and digests over texts. Digests are upper-case hexadecimal; what cannot be decoded throws DataError.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/Crypto.h"

namespace Tovane::EncryptUtil {

using Text = std::string_view;

// The fewest bytes that FormatByte can make a key or an IV from.
inline constexpr size_t kShortestSecret = 10;

// The save file's cipher: AES-128-CBC as Base64, under the FormatByte of the two strings.
std::string AesStr(Text value, Text keyVal, Text ivVal);
std::string UnAesStr(Text value, Text keyVal, Text ivVal);

// The first 16 characters of the string's Base64, in upper case.
std::string FormatByte(Text strVal);

// AES-256-CBC over bytes; the key and the IV are padded with blanks or cut.
std::string AesByte(Text data, Text keyVal, Text ivVal);
std::string UnAesByte(Text data, Text keyVal, Text ivVal);

// AES-128-ECB as hexadecimal. That mode has no use for an IV.
std::string AesStr_EPHU(Text text, Text key, Text iv = "");
std::string UnAesStr_EPHU(Text text, Text key, Text iv = "");

// DES as hexadecimal bytes joined by "-".
std::string Des(Text value, Text keyVal, Text ivVal);
std::string UnDes(Text value, Text keyVal, Text ivVal);

std::string HashAlgorithmBase(Crypto::Hash hash, Text source);
std::string Md532(Text value, Text salt = "");
inline std::string Sha1(Text value) { return HashAlgorithmBase(Crypto::Hash::Sha1, value); }
inline std::string Sha256(Text value) { return HashAlgorithmBase(Crypto::Hash::Sha256, value); }
inline std::string Sha512(Text value) { return HashAlgorithmBase(Crypto::Hash::Sha512, value); }

std::string HmacHex(Crypto::Hash hash, Text value, Text keyVal);
inline std::string HmacMd5(Text value, Text keyVal) { return HmacHex(Crypto::Hash::Md5, value, keyVal); }
inline std::string HmacSha1(Text value, Text keyVal) { return HmacHex(Crypto::Hash::Sha1, value, keyVal); }
inline std::string HmacSha256(Text value, Text keyVal) { return HmacHex(Crypto::Hash::Sha256, value, keyVal); }
inline std::string HmacSha384(Text value, Text keyVal) { return HmacHex(Crypto::Hash::Sha384, value, keyVal); }
inline std::string HmacSha512(Text value, Text keyVal) { return HmacHex(Crypto::Hash::Sha512, value, keyVal); }

// All text is UTF-8, so the two pairs agree.
inline std::string Base64(Text value) { return Crypto::ToBase64(value); }
inline std::string UnBase64(Text value) { return Crypto::FromBase64(value); }
inline std::string Base64Encrypt(Text value) { return Base64(value); }
inline std::string Base64Decrypt(Text value) { return UnBase64(value); }

inline std::string ToHexString(Text bytes) { return Crypto::ToHex(bytes); }
std::string StrToHexByte(Text hexString);
inline std::string Str2Bytes(Text source) { return StrToHexByte(source); }

// Every byte through the pattern: "{0:X2}".
std::string Bytes2Str(Text bytes, Text formatStr);

}  // namespace Tovane::EncryptUtil
