/*
 * Answers calls to the app's activity and system services with fixed or local values, and leaves a
 * journal line for each. For payloads it offers compression, encryption and one way back:
 * HttpDecrypt expects text that went through HttpCompress and then HttpEncrypt. Both cipher calls
 * share one random key, so a payload opens only in the run that made it.
 */
#include "platform/services/MainActivity.h"

#include <zlib.h>

#include "platform/base/Format.h"
#include "platform/base/Global.h"
#include "platform/data/Crypto.h"
#include "platform/device/Device.h"
#include "platform/storage/Journal.h"

namespace Tovane {
namespace {

constexpr int kAndroidVersion = 30;
constexpr Crypto::Cipher kCipher = Crypto::Cipher::Aes128Cbc;
// AES-128 takes a key of 16 bytes and CBC an IV of one 16-byte block, so one size serves both.
constexpr size_t kBlockBytes = 16;

struct PayloadKey {
  std::string bytes = Crypto::RandomBytes(kBlockBytes);
};

void Note(std::string_view method, Args args = {}) {
  Journal::Record(Format("{0}.PlinthPlayerActivity", Device::kApplicationId), method, std::move(args));
}

// Runs one of zlib's whole-buffer functions, with more room each time until the result fits.
template <class Transform>
std::string RunZlib(Transform transform, std::string_view input) {
  // Compressing fits in the first pass, as compressBound is its worst case; unpacking may not.
  // From a room of 1,013 bytes, a result of 3,000 takes passes at 1,013, 2,026 and 4,052.
  for (uLongf room = compressBound(input.size());; room *= 2) {
    std::string output(room, '\0');
    uLongf length = room;
    const int status = transform(reinterpret_cast<Bytef*>(output.data()), &length,
                                 reinterpret_cast<const Bytef*>(input.data()), input.size());
    if (status == Z_OK) return output.substr(0, length);
    if (status != Z_BUF_ERROR) throw DataError("the payload is damaged");
  }
}

}  // namespace

bool MainActivity::ApplovinMaxAdsLog() {
  Note(__func__);
  return true;
}

bool MainActivity::AfInitSuccess() {
  Note(__func__);
  return true;
}

std::string MainActivity::GetOpenUdid() {
  Note(__func__);
  return Device::Id();
}

int MainActivity::GetAndroidVersion() {
  Note(__func__);
  return kAndroidVersion;
}

// A payload may hold secrets, so the journal gets only its length.
std::string MainActivity::HttpCompress(std::string_view text) {
  Note(__func__, {text.size()});
  return RunZlib(compress, text);
}

std::string MainActivity::HttpEncrypt(std::string_view bytes) {
  Note(__func__, {bytes.size()});
  const std::string iv = Crypto::RandomBytes(kBlockBytes);
  // The IV travels in front of the ciphertext, where HttpDecrypt looks for it.
  return iv + Crypto::Encrypt(kCipher, Global<PayloadKey>().bytes, iv, bytes);
}

std::string MainActivity::HttpDecrypt(std::string_view bytes) {
  Note(__func__, {bytes.size()});
  // Input under 16 bytes gives a shorter IV, and cutting by its real size keeps the second substr
  // in range.
  const std::string_view iv = bytes.substr(0, kBlockBytes);
  return RunZlib(uncompress, Crypto::Decrypt(kCipher, Global<PayloadKey>().bytes, iv, bytes.substr(iv.size())));
}

std::string SystemServices::GetSecureSetting(std::string_view name) {
  Journal::Record("android.provider.Settings.Secure", "getString", {name});
  return "";
}

bool SystemServices::HasDefaultSensor(int type) {
  Journal::Record("android.hardware.SensorManager", "getDefaultSensor", {type});
  return false;
}

}  // namespace Tovane
