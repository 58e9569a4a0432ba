/*
 * Forms and recognises the addresses of stored objects, signs their uploads and checks the two
 * settings sections. AddressOf is the one place that lays out an address, and IsObjectAddress
 * compares against its result, so a change of layout reaches both. Authorization spells out its
 * own path, which has to be kept in step by hand.
 */
#include "platform/services/levels/ServiceSettings.h"

#include "platform/base/Format.h"
#include "platform/data/Crypto.h"
#include "platform/data/Settings.h"
#include "platform/device/Device.h"
#include "platform/net/HttpServer.h"

namespace Tovane {

// Nothing is put between the address and the application's id, so the setting must bring its own
// final "/", as the default does.
std::string StorageSettings::AddressOf(std::string_view objectName) const {
  return Format("{0}{1}/{2}", address, Device::kApplicationId, objectName);
}

bool StorageSettings::IsObjectAddress(std::string_view url) const {
  const std::string folder = AddressOf("");
  return url.starts_with(folder) && IsPlainName(url.substr(folder.size()));
}

bool StorageSettings::IsPlainName(std::string_view name) {
  constexpr size_t kLongestName = 200;
  constexpr std::string_view kAllowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-";
  // The test for an empty name has to come first, because front() of an empty view is undefined.
  return !name.empty() && name.size() <= kLongestName && name.front() != '.' &&
         name.find_first_not_of(kAllowed) == name.npos;
}

// The two empty lines stand for a content digest and a date, neither of which is sent.
std::string StorageSettings::Authorization(std::string_view objectName) const {
  // The signed path starts with the bucket, which AddressOf leaves out.
  const std::string request =
      Format("PUT\n\n{0}\n\n/{1}/{2}/{3}", kContentType, bucket, Device::kApplicationId, objectName);
  return Format("Tovane {0}:{1}", publicKey, Crypto::ToBase64(Crypto::Hmac(Crypto::Hash::Sha1, privateKey, request)));
}

void CheckServiceSettings() {
  Settings::Check<ServicesSettings>("services");
  Settings::Check<StorageSettings>("storage");

  const auto storage = Settings::Read<StorageSettings>("storage");
  // Both empty or both filled passes; one without the other throws.
  if (storage.publicKey.empty() != storage.privateKey.empty()) {
    throw DataError("storage: publicKey and privateKey go together");
  }
  const std::string address = Settings::Read<ServicesSettings>("services").address;
  try {
    if (!address.empty()) HostAndPort::Parse(address);
  } catch (const DataError& error) {
    throw DataError(std::string("services: address: ") + error.what());
  }
}

}  // namespace Tovane
