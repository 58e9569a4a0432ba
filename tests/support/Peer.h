// The misbehaving web peer of peer.py, on a free loopback port for as long as this lives; tests run from the source
// folder, where it is found. It serves the files of its
// folder; the first part of an address says how (see peer.py).
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "platform/storage/Files.h"

extern char** environ;

namespace Tovane {

class Peer {
 public:
  struct Seen {
    std::string method, path, query, range, body;
  };

  // With a certificate and its key, it speaks https.
  explicit Peer(std::filesystem::path folder, const std::string& certificate = "", const std::string& key = "")
      : m_Folder(std::move(folder)) {
    std::filesystem::create_directories(m_Folder / ".release");
    std::vector<std::string> arguments = {"python3", "tests/support/peer.py", m_Folder};
    if (!certificate.empty()) arguments.insert(arguments.end(), {"--cert", certificate, "--key", key});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe for the peer");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const int failed = posix_spawnp(&m_Process, "python3", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string port;
    char c;
    while (!failed && read(output[0], &c, 1) == 1 && c != '\n') port += c;
    close(output[0]);
    if (failed || port.empty()) throw std::runtime_error("the peer did not start");
    m_Base = (certificate.empty() ? "http://127.0.0.1:" : "https://localhost:") + port;
  }
  Peer(const Peer&) = delete;
  ~Peer() {
    kill(m_Process, SIGKILL);
    waitpid(m_Process, nullptr, 0);
  }

  const std::filesystem::path& Folder() const { return m_Folder; }
  std::string Url(const std::string& path) const { return m_Base + path; }

  // Gives its full path.
  std::string Serve(const std::string& name, std::string_view bytes) const {
    const std::filesystem::path path = m_Folder / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // Lets a /held/ answer go.
  void Release(const std::string& name) const { std::ofstream(m_Folder / ".release" / name) << ""; }

  std::vector<Seen> Requests() const {
    std::vector<Seen> seen;
    std::ifstream log(m_Folder / ".requests");
    for (std::string line; std::getline(log, line);) {
      const Value request = ParseJson(line);
      seen.push_back({request["method"].ToString(), request["path"].ToString(), request["query"].ToString(),
                      request["range"].ToString(), request["body"].ToString()});
    }
    return seen;
  }

 private:
  std::filesystem::path m_Folder;
  pid_t m_Process = 0;
  std::string m_Base;
};

}  // namespace Tovane
