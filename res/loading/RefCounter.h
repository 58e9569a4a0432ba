// Counts an object's owners, and tells it when the last one lets go.
#pragma once

namespace Tovane {

class RefCounter {
 public:
  int refCount() const { return m_RefCount; }
  void AddRef() { ++m_RefCount; }
  void SubRef() {
    if (--m_RefCount == 0) OnZeroRef();
  }

 protected:
  virtual ~RefCounter() = default;
  virtual void OnZeroRef() {}
  void ResetRefCount() { m_RefCount = 0; }

 private:
  int m_RefCount = 0;
};

}  // namespace Tovane
