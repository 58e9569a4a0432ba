// Ciphers, digests and their text forms, over bytes. Any thread may call these.
#pragma once

#include <string>
#include <string_view>

namespace Tovane::Crypto {

enum class Hash { Md5, Sha1, Sha256, Sha384, Sha512 };

std::string Digest(Hash hash, std::string_view bytes);
std::string Hmac(Hash hash, std::string_view key, std::string_view bytes);

// All pad by PKCS#7. The ECB mode ignores the IV.
enum class Cipher { Aes128Cbc, Aes256Cbc, Aes128Ecb, DesCbc };

// Both throw DataError on a key or an IV of the wrong length; Decrypt also on bytes that the key did not make.
std::string Encrypt(Cipher cipher, std::string_view key, std::string_view iv, std::string_view bytes);
std::string Decrypt(Cipher cipher, std::string_view key, std::string_view iv, std::string_view bytes);

// The standard alphabet, with padding. Reading skips white space and throws DataError on anything else that is amiss.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

// Written in upper case and read in either. Throws DataError.
std::string ToHex(std::string_view bytes);
std::string FromHex(std::string_view text);

// From the system, whatever the run's seed: for keys and identities.
std::string RandomBytes(size_t count);
std::string RandomUuid();

// Takes as long wherever the two differ.
bool SecretsMatch(std::string_view a, std::string_view b);

}  // namespace Tovane::Crypto
