// What the game and the level service must agree on: two sections of the settings file, and how an upload is signed.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/Fields.h"

namespace Tovane {

// The settings file's "services".
struct ServicesSettings {
  // HOST:PORT of a level service that runs on its own. Empty for the one inside the game.
  std::string address;

  // Every level-sharing request carries this query parameter, with the value 1.
  std::string accessParameter = "KeWb938Pu";

  // The account and rewards service: where it is, and the text that begins what its requests are signed over, which
  // the service shares. Never log the salt.
  std::string accountAddress = "http://account.localhost";
  std::string signSalt = "Tq7Rw2Lp9Xc4Vb8N";

  // Profile pictures are at this address + "/<user id>/picture?type=large".
  std::string profilePictureAddress = "http://graph.localhost";

  // HOST[:PORT] of a daytime server (port 13 when none is given), for the network clock. Empty for none.
  std::string daytime;

  void Describe(Fields& fields) {
    FIELDS(address, accessParameter, accountAddress, signSalt, profilePictureAddress, daytime);
  }
};

// The settings file's "storage". Never log it.
struct StorageSettings {
  std::string address = "http://storage.localhost/";
  std::string bucket = "levels";
  std::string publicKey, privateKey;

  void Describe(Fields& fields) { FIELDS(address, bucket, publicKey, privateKey); }

  bool HasKeys() const { return !publicKey.empty() && !privateKey.empty(); }

  // Objects lie in the application's folder.
  std::string AddressOf(std::string_view objectName) const;

  // True only for AddressOf a plain name: a level's address is one of these, or it is not fetched.
  bool IsObjectAddress(std::string_view url) const;

  // Letters, digits, '.', '_' and '-', not first a '.', and not too long: such a name can neither leave a folder nor
  // hide in one, nor change what an address points at.
  static bool IsPlainName(std::string_view name);

  // The "Authorization" header for a PUT of that object.
  std::string Authorization(std::string_view objectName) const;

  static constexpr char kContentType[] = "application/json";
};

// Checks both sections; see Settings::Check.
void CheckServiceSettings();

}  // namespace Tovane
