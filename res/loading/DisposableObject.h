// Clean-up that runs once, ahead of the destructor.
#pragma once

#include <utility>

namespace Tovane {

class DisposableObject {
 public:
  virtual ~DisposableObject() = default;

  virtual void Dispose() { Dispose(true); }

 protected:
  void Dispose(bool disposing) {
    if (std::exchange(m_Disposed, true)) return;
    if (disposing) DisposeGC();
    DisposeNGC();
  }

  virtual void DisposeGC() {}   // Lets go of other objects.
  virtual void DisposeNGC() {}  // Lets go of what lies outside the process.

 private:
  bool m_Disposed = false;
};

}  // namespace Tovane
