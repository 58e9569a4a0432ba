// Stands in for three outside services over real HTTP: level sharing, the object storage and the cloud text store. It
// runs inside the game or on its own; docs/level-service.md describes the requests.
#pragma once

#include "platform/assets/AssetStore.h"
#include "platform/net/HttpServer.h"
#include "platform/services/levels/LevelStore.h"
#include "platform/services/levels/ServiceSettings.h"

namespace Tovane {

class LevelService {
 public:
  static constexpr size_t kLargestBody = 256 << 10;

  struct Options {
    std::string folder;          // Made when it is missing.
    HttpServer::Options server;  // Its largest body is kLargestBody, whatever it says.
    std::string accessParameter = ServicesSettings().accessParameter;
    StorageSettings storage;  // Without keys the service uses its own pair, which it keeps in KeyFile().
  };

  // A new service begins with the levels in the folder "SharedLevels" of `resources`. Throws when it cannot start.
  LevelService(Options options, AssetStore& resources);

  const HostAndPort& Address() const { return m_Server->Address(); }
  const StorageSettings& Storage() const { return m_Options.storage; }
  std::string KeyFile() const { return m_Options.folder + "/storage-keys.json"; }

 private:
  using Request = HttpServer::Request;
  using Reply = HttpServer::Reply;

  void UseOwnKeys();
  void AddFirstLevels(AssetStore& resources);

  Reply Answer(const Request& request);
  Reply Call(const Request& request);
  Reply Put(const Request& request);
  Reply Get(const Request& request);

  Options m_Options;
  LevelStore m_Store;
  std::optional<HttpServer> m_Server;  // Last, so that its thread ends first.
};

}  // namespace Tovane
