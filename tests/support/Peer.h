// The misbehaving web peer of tests/peers/web-peer.py, on a free loopback port for as long as this lives. It serves the
// files of its folder; the first part of an address says how (see there).
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data/Json.h"
#include "tests/support/LoopbackPeer.h"

namespace Tovane {

class Peer {
 public:
  struct Seen {
    std::string method, path, query, range, body;
  };

  // With a certificate and its key, it speaks https, as localhost.
  explicit Peer(std::filesystem::path folder, const std::string& certificate = "", const std::string& key = "")
      : m_Folder(std::move(folder)),
        m_Process(Command(m_Folder, certificate, key)),
        m_Base((certificate.empty() ? "http://127.0.0.1:" : "https://localhost:") + std::to_string(m_Process.Port())) {}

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
  static std::vector<std::string> Command(const std::filesystem::path& folder, const std::string& certificate,
                                          const std::string& key) {
    std::filesystem::create_directories(folder / ".release");
    std::vector<std::string> arguments{folder};
    if (!certificate.empty()) arguments.insert(arguments.end(), {"--cert", certificate, "--key", key});
    return LoopbackPeer::Script("web-peer.py", std::move(arguments));
  }

  std::filesystem::path m_Folder;
  LoopbackPeer m_Process;
  std::string m_Base;
};

}  // namespace Tovane
