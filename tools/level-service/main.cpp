// level-service --listen HOST:PORT --data-dir DIR [--settings FILE]: the level service on its own, for several players.

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "platform/data/Settings.h"
#include "platform/services/levels/LevelService.h"
#include "platform/storage/Folders.h"

namespace {

using namespace Tovane;

// Runs the level service as a process of its own until SIGINT or SIGTERM arrives. The command line
// is turned into options first, and only then does Serve take the data folder and start the
// service. Bad arguments or settings end with status 2 and a failure while serving with
// EXIT_FAILURE, so a calling script can tell the two apart.
constexpr int kBadUsage = 2;

// The players' settings file serves here too: the sections that only the game knows are skipped.
LevelService::Options Configure(const std::string& listen, const std::string& folder, const std::string& settings) {
  // Loading comes first because the check and both reads below work on the loaded settings.
  if (!settings.empty()) Settings::Load(settings);
  CheckServiceSettings();
  return {folder,
          {.listen = HostAndPort::Parse(listen)},
          Settings::Read<ServicesSettings>("services").accessParameter,
          Settings::Read<StorageSettings>("storage")};
}

// Blocked before any thread starts, the signals can only arrive where they are waited for.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // A new thread inherits the mask of the thread that starts it, so this one call covers the
  // service's threads too.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void Serve(const LevelService::Options& options) {
  const sigset_t stopSignals = BlockStopSignals();
  Files::MakeFolder(options.folder);
  // Declared before the store and the service, the lock is destroyed after both, so the folder
  // stays locked until the service is gone.
  const FolderLock lock(options.folder);

  AssetStore resources;
  if (Files::Exists(Folders::Package())) resources.Mount(Archive::OpenZip(Folders::Package()), "resources/");
  const LevelService service(options, resources);
  if (!options.storage.HasKeys()) std::cerr << "Players need the storage keys in " << service.KeyFile() << '\n';
  // The address comes from the service, not the options, because port 0 becomes a real port only
  // once it listens. `endl` flushes, so a program reading through a pipe sees the line at once.
  std::cout << "Listening on " << service.Address().ToString() << std::endl;

  int signal = 0;
  sigwait(&stopSignals, &signal);
}

int Complain(const std::exception& error, int status) {
  std::cerr << "level-service: " << error.what() << '\n';
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  std::string listen, folder, settings;
  CLI::App app("Serves Brindlecote's shared levels and cloud texts.");
  app.add_option("--listen", listen, "Where to listen; port 0 takes any free one")->type_name("HOST:PORT")->required();
  app.add_option("--data-dir", folder, "The folder of the service's data")->type_name("DIR")->required();
  app.add_option("--settings", settings, "A settings file with the storage's keys")->type_name("FILE");

  LevelService::Options options;
  try {
    app.parse(argc, argv);
    options = Configure(listen, folder, settings);
  } catch (const CLI::Success& help) {
    // CLI::Success is a std::exception as well, so this handler must stand first, or `--help`
    // would end as bad usage.
    return app.exit(help);
  } catch (const std::exception& error) {
    return Complain(error, kBadUsage);
  }

  try {
    Serve(options);
  } catch (const std::exception& error) {
    return Complain(error, EXIT_FAILURE);
  }
}
