// A helper program of the tests (a Python peer, say) that prints its port on its first line once it listens, and is
// killed when this goes. Tests run from the source folder, where the scripts are found.
#pragma once

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace Tovane {

class Script {
 public:
  explicit Script(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int output[2];
    if (pipe(output) != 0) throw std::runtime_error("no pipe for " + arguments.at(0));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    const int failed = posix_spawnp(&m_Process, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    char c;
    while (!failed && read(output[0], &c, 1) == 1 && c != '\n') m_Port += c;
    close(output[0]);
    if (failed || m_Port.empty()) throw std::runtime_error(arguments.back() + " did not start");
  }
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;
  ~Script() {
    kill(m_Process, SIGKILL);
    waitpid(m_Process, nullptr, 0);
  }

  const std::string& Port() const { return m_Port; }

 private:
  pid_t m_Process = 0;
  std::string m_Port;
};

}  // namespace Tovane
