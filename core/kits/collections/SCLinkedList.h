// A singly linked list with no tail pointer and no count: cheap to grow at the head, walked for everything else.
#pragma once

#include <memory>
#include <utility>

#include "core/kits/collections/Iterator.h"

namespace Tovane {

template <class T>
struct ListNode {
  T m_Data{};
  std::shared_ptr<ListNode> m_Next;

  const T& Data() const { return m_Data; }
  const std::shared_ptr<ListNode>& Next() const { return m_Next; }
};

template <class T>
class SCLinkedList : public ISCList<T>, public Iteratable<T> {
 public:
  using Node = ListNode<T>;
  using NodePtr = std::shared_ptr<Node>;

  SCLinkedList() = default;
  SCLinkedList(const SCLinkedList&) = delete;
  SCLinkedList& operator=(const SCLinkedList&) = delete;
  // Unlinks node by node, so that a long list does not free itself by recursion.
  ~SCLinkedList() override {
    while (m_HeadNode && m_HeadNode.use_count() == 1) m_HeadNode = std::exchange(m_HeadNode->m_Next, nullptr);
  }

  const NodePtr& HeadNode() const { return m_HeadNode; }
  bool IsEmpty() const { return !m_HeadNode; }

  void InsertHead(T data) { m_HeadNode = std::make_shared<Node>(Node{std::move(data), m_HeadNode}); }

  void InsertTail(T data) {
    NodePtr node = std::make_shared<Node>(Node{std::move(data), nullptr});
    if (const NodePtr tail = TailNode()) {
      tail->m_Next = std::move(node);
    } else {
      m_HeadNode = std::move(node);
    }
  }

  void RemoveHead() {
    if (m_HeadNode) m_HeadNode = m_HeadNode->m_Next;
  }

  // An index of 0 or less removes the head. False when the list has no such position.
  bool RemoveAt(int index) {
    if (!m_HeadNode) return false;
    if (index <= 0) {
      RemoveHead();
      return true;
    }
    Node* before = m_HeadNode.get();
    for (int i = 1; i < index && before; ++i) before = before->m_Next.get();
    if (!before || !before->m_Next) return false;
    before->m_Next = before->m_Next->m_Next;
    return true;
  }

  // The first equal element only.
  bool Remove(const T& data) {
    for (NodePtr* link = &m_HeadNode; *link; link = &(*link)->m_Next) {
      if ((*link)->m_Data == data) {
        *link = (*link)->m_Next;
        return true;
      }
    }
    return false;
  }

  // The position of the first equal element, -1 when there is none.
  int Query(const T& data) const {
    int index = 0;
    for (Node* node = m_HeadNode.get(); node; node = node->m_Next.get(), ++index) {
      if (node->m_Data == data) return index;
    }
    return -1;
  }

  T HeadData() const { return m_HeadNode ? m_HeadNode->m_Data : T{}; }
  T TailData() const {
    const NodePtr tail = TailNode();
    return tail ? tail->m_Data : T{};
  }

  NodePtr TailNode() const {
    NodePtr node = m_HeadNode;
    while (node && node->m_Next) node = node->m_Next;
    return node;
  }

  void Accept(IListVisitor<T>& visitor) const override {
    for (NodePtr node = m_HeadNode; node; node = node->m_Next) visitor.Visit(node->m_Data);
  }
  void Accept(const ListVisitorDelegate<T>& visitor) const override {
    for (NodePtr node = m_HeadNode; node; node = node->m_Next) visitor(node->m_Data);
  }

  // Follows the links as they stand at each step; a node it stands on stays alive while it does.
  class LinkedListIterator : public Tovane::Iterator<T> {
   public:
    explicit LinkedListIterator(NodePtr head) : m_HeadNode(std::move(head)) {
      if (m_HeadNode) m_CurrentNode = std::make_shared<Node>(Node{T{}, m_HeadNode});
    }
    bool HasNext() override { return m_CurrentNode && m_CurrentNode->m_Next; }
    T Next() override {
      if (!HasNext()) return T{};
      m_CurrentNode = m_CurrentNode->m_Next;
      return m_CurrentNode->m_Data;
    }

   private:
    NodePtr m_HeadNode;
    NodePtr m_CurrentNode;
  };

  std::unique_ptr<Tovane::Iterator<T>> Iterator() const override {
    return std::make_unique<LinkedListIterator>(m_HeadNode);
  }

 private:
  NodePtr m_HeadNode;
};

}  // namespace Tovane
