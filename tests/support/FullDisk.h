// While one lives, no file of this process takes another byte: writes fail as on a full disk.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Tovane {

class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &m_Usual);
    const rlimit nothing{0, m_Usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &nothing);
  }
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_Usual);
    std::signal(SIGXFSZ, m_UsualHandler);
  }

 private:
  rlimit m_Usual;
  void (*m_UsualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace Tovane
