// A plain web server of files on a free loopback port: Python's own, started for the test and stopped with it. What is
// not in its folder gets 404.
#pragma once

#include <arpa/inet.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace Tovane {

// Runs the server as a child process whose lifetime is that of the object. The constructor picks a
// port, forks, and blocks until the child prints its first line through a pipe, so a constructed
// object can be asked for files at once. The destructor ends the child and waits for it.
class FileServer {
 public:
  explicit FileServer(const std::filesystem::path& folder) {
    const int port = FreePort();
    // With exec the shell becomes Python, so m_Pid is the server itself and SIGTERM reaches it.
    // The -u flag keeps its first line from waiting in a buffer.
    const std::string command = "exec python3 -u -m http.server --bind 127.0.0.1 --directory '" + folder.string() +
                                "' " + std::to_string(port) + " 2>/dev/null";
    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("No pipe for the file server");
    m_Pid = fork();
    if (m_Pid == 0) {
      dup2(output[1], STDOUT_FILENO);
      close(output[0]);
      close(output[1]);
      execl("/bin/sh", "sh", "-c", command.c_str(), nullptr);
      _exit(127);
    }
    // While the parent held this end open, a child that died early would never bring fgets to end
    // of file.
    close(output[1]);
    // It says so once it listens.
    FILE* said = fdopen(output[0], "r");
    char line[256];
    const bool listening = fgets(line, sizeof line, said) != nullptr;
    fclose(said);
    if (!listening) throw std::runtime_error("The file server did not start: " + command);
    m_Root = "http://127.0.0.1:" + std::to_string(port);
  }
  FileServer(const FileServer&) = delete;
  ~FileServer() {
    kill(m_Pid, SIGTERM);
    waitpid(m_Pid, nullptr, 0);
  }

  std::string Url(const std::string& file) const { return m_Root + "/" + file; }

 private:
  static int FreePort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays 0, which lets the system choose one for getsockname to read back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    const bool found = bind(probe, generic, size) == 0 && getsockname(probe, generic, &size) == 0;
    close(probe);
    if (!found) throw std::runtime_error("No free port on the loopback interface");
    return ntohs(address.sin_port);
  }

  pid_t m_Pid = -1;
  std::string m_Root;
};

}  // namespace Tovane
