/*
 * Checks digests, keyed digests, ciphers and the hex and Base64 text forms against known results.
 * Binary data travels in std::string, and the tests turn it into upper-case hex to compare it.
 * Each cipher is run forwards and back, and wrong keys, damaged data and malformed text must end
 * in a DataError.
 */
#include "platform/data/Crypto.h"

#include <gtest/gtest.h>

#include "platform/base/Value.h"

namespace Tovane::Crypto {
namespace {

TEST(CryptoTest, DigestsMatchThePublishedVectors) {
  EXPECT_EQ(ToHex(Digest(Hash::Md5, "abc")), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(ToHex(Digest(Hash::Sha1, "abc")), "A9993E364706816ABA3E25717850C26C9CD0D89D");
  // The longer digests are compared by their first eight bytes only.
  EXPECT_TRUE(ToHex(Digest(Hash::Sha256, "abc")).starts_with("BA7816BF8F01CFEA"));
  EXPECT_TRUE(ToHex(Digest(Hash::Sha384, "abc")).starts_with("CB00753F45A35E8B"));
  EXPECT_TRUE(ToHex(Digest(Hash::Sha512, "abc")).starts_with("DDAF35A193617ABA"));
  EXPECT_EQ(ToHex(Hmac(Hash::Sha1, "Jefe", "what do ya want for nothing?")),
            "EFFCDF6AE5EB2FA2D27416D5F184DF9C259A7C79");
  EXPECT_EQ(ToHex(Hmac(Hash::Md5, "", "")), "74E6F7298A9C2D168935F58C001BAD88");
}

// The first block of each is a published vector; the padding adds a second.
TEST(CryptoTest, CiphersMatchThePublishedVectorsAndRefuseDamage) {
  struct Case {
    Cipher cipher;
    const char *key, *iv, *plain, *firstBlock;
  };
  constexpr const char *kIv = "000102030405060708090a0b0c0d0e0f", *kPlain = "6bc1bee22e409f96e93d7e117393172a";
  for (const Case& each : std::vector<Case>{
           {Cipher::Aes128Cbc, "2b7e151628aed2a6abf7158809cf4f3c", kIv, kPlain, "7649ABAC8119B246CEE98E9B12E9197D"},
           {Cipher::Aes128Ecb, "2b7e151628aed2a6abf7158809cf4f3c", "", kPlain, "3AD77BB40D7A3660A89ECAF32466EF97"},
           {Cipher::Aes256Cbc, "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4", kIv, kPlain,
            "F58C4C04D6E5F1BA779EABFB5F7BFBD6"},
           {Cipher::DesCbc, "0123456789abcdef", "1234567890abcdef", "4e6f772069732074", "E5C7CDDE872BF27C"}}) {
    const std::string key = FromHex(each.key), iv = FromHex(each.iv), plain = FromHex(each.plain);
    const std::string secret = Encrypt(each.cipher, key, iv, plain);
    // The plain text fills exactly one block, so padding adds a whole second one, and cutting the
    // result to the plain length leaves the first.
    EXPECT_EQ(ToHex(secret.substr(0, plain.size())), each.firstBlock);
    EXPECT_EQ(Decrypt(each.cipher, key, iv, secret), plain);
    // Without its last block the text has no valid padding. One extra byte breaks the block
    // length, and a five-byte key fits none of these ciphers.
    EXPECT_THROW(Decrypt(each.cipher, key, iv, secret.substr(0, plain.size())), DataError);
    EXPECT_THROW(Decrypt(each.cipher, key, iv, secret + "x"), DataError);
    EXPECT_THROW(Encrypt(each.cipher, "short", iv, plain), DataError);
  }
}

TEST(CryptoTest, TextFormsGoBothWaysAndRefuseGarbage) {
  // One, two and six bytes cover two, one and no padding signs, and the last also yields "+" and
  // "/". Surrounding white space is accepted.
  for (const auto& [bytes, text] :
       std::map<std::string, std::string>{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xfb\xff\xfe", "Zm9v+//+"}}) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(" " + text + "\r\n"), bytes);
  }
  // Refused are missing padding, too much of it, data after it and a foreign character; for hex,
  // an odd length and a letter beyond F.
  for (const char* garbage : {"Zg", "Z===", "Zg==Zg==", "Zm9*"})
    EXPECT_THROW(FromBase64(garbage), DataError) << garbage;
  for (const char* garbage : {"A", "0G"}) EXPECT_THROW(FromHex(garbage), DataError) << garbage;
}

}  // namespace
}  // namespace Tovane::Crypto
