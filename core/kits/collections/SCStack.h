// A stack on a linked list, which it makes at the first push.
#pragma once

#include <memory>

#include "core/kits/collections/SCLinkedList.h"

namespace Tovane {

template <class T>
class SCStack {
 public:
  void Push(T data) {
    if (!m_List) m_List = std::make_unique<SCLinkedList<T>>();
    m_List->InsertHead(std::move(data));
  }

  // The default value, and nothing removed, when the stack is empty.
  T Pop() {
    if (IsEmpty()) return T{};
    T top = m_List->HeadData();
    m_List->RemoveHead();
    return top;
  }
  T Top() const { return IsEmpty() ? T{} : m_List->HeadData(); }

  bool IsEmpty() const { return !m_List || m_List->IsEmpty(); }

 private:
  std::unique_ptr<SCLinkedList<T>> m_List;
};

}  // namespace Tovane
