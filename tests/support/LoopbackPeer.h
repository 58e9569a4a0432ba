// A real server of another make, run as a child process for the length of a test: a script under tests/peers/ that
// speaks its protocol on the loopback interface, says what it hears one line at a time on its standard output, and
// takes orders one line at a time on its standard input. It is stopped when this goes.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace Tovane {

class LoopbackPeer {
 public:
  // Runs the command and waits for its first line, "listening PORT" or "listening ADDRESS".
  explicit LoopbackPeer(std::vector<std::string> command) {
    int in[2], out[2];
    if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC)) throw std::runtime_error("No pipe for the peer");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    std::vector<char*> argv;
    for (std::string& word : command) argv.push_back(word.data());
    argv.push_back(nullptr);
    const int failed = posix_spawnp(&m_Child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in[0]);
    close(out[1]);
    m_In = in[1];
    m_Out = out[0];
    if (failed) throw std::runtime_error("Cannot start " + command[0]);
    const std::string first = NextLine();
    if (!first.starts_with("listening ")) throw std::runtime_error(command[0] + " did not start: " + first);
    m_Address = first.substr(10);
    m_Port = std::atoi(m_Address.c_str());
  }

  LoopbackPeer(const LoopbackPeer&) = delete;
  ~LoopbackPeer() {
    close(m_In);
    kill(m_Child, SIGTERM);
    waitpid(m_Child, nullptr, 0);
    close(m_Out);
  }

  int Port() const { return m_Port; }
  const std::string& Address() const { return m_Address; }

  // What to do while waiting for a line: step the game, whose frames may be what the peer waits for.
  void WhileWaiting(std::function<void()> meanwhile) { m_Meanwhile = std::move(meanwhile); }

  void Tell(const std::string& line) {
    const std::string text = line + "\n";
    if (write(m_In, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
      throw std::runtime_error("The peer does not listen");
    }
  }

  // The next line it said; "" once it said nothing for so many seconds of the wall clock, which fails a test.
  std::string NextLine(double patience = 20) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(patience);
    while (true) {
      if (const size_t end = m_Pending.find('\n'); end != m_Pending.npos) {
        std::string line = m_Pending.substr(0, end);
        m_Pending.erase(0, end + 1);
        m_Heard.push_back(line);
        return line;
      }
      if (std::chrono::steady_clock::now() >= deadline) return "";
      pollfd ready{.fd = m_Out, .events = POLLIN};
      constexpr int kGlanceMilliseconds = 5;
      if (poll(&ready, 1, m_Meanwhile ? kGlanceMilliseconds : 1000) <= 0) {
        if (m_Meanwhile) m_Meanwhile();
        continue;
      }
      char bytes[4096];
      const ssize_t count = read(m_Out, bytes, sizeof bytes);
      if (count <= 0) return "";
      m_Pending.append(bytes, count);
    }
  }

  // Lines until one that begins so, which it gives; "" when none came in time.
  std::string LineStartingWith(const std::string& start, double patience = 20) {
    for (std::string line = NextLine(patience); !line.empty(); line = NextLine(patience)) {
      if (line.starts_with(start)) return line;
    }
    return "";
  }

  // What it has said by now and was not yet read, without waiting for more.
  std::vector<std::string> Available() {
    for (pollfd ready{.fd = m_Out, .events = POLLIN}; poll(&ready, 1, 0) > 0;) {
      char bytes[4096];
      const ssize_t count = read(m_Out, bytes, sizeof bytes);
      if (count <= 0) break;
      m_Pending.append(bytes, count);
    }
    std::vector<std::string> lines;
    for (size_t end; (end = m_Pending.find('\n')) != m_Pending.npos; m_Pending.erase(0, end + 1)) {
      lines.push_back(m_Pending.substr(0, end));
      m_Heard.push_back(lines.back());
    }
    return lines;
  }

  // Everything it said so far.
  const std::vector<std::string>& Heard() const { return m_Heard; }

  // The script of that name under tests/peers/, run by the system's Python, whose packages the tests install.
  static std::vector<std::string> Script(const std::string& name, std::vector<std::string> arguments = {}) {
    std::vector<std::string> command{"/usr/bin/python3", "-u",
                                     (std::filesystem::current_path() / "tests/peers" / name)};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
  }

 private:
  pid_t m_Child = 0;
  int m_In = -1, m_Out = -1, m_Port = 0;
  std::string m_Address;
  std::function<void()> m_Meanwhile;
  std::string m_Pending;
  std::vector<std::string> m_Heard;
};

}  // namespace Tovane
