// An unbalanced binary search tree of elements that carry their own score. Equal scores go to the right, so elements
// of one score come out in the order they went in. T is a pointer-like handle to an IBinarySearchTreeElement.
#pragma once

#include <iostream>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "core/kits/collections/Iterator.h"
#include "core/kits/collections/SCStack.h"

namespace Tovane {

// The score is read afresh at each comparison and not stored in the tree. It must not change while
// the element is inside, or Find may take the wrong branch.
class IBinarySearchTreeElement {
 public:
  virtual ~IBinarySearchTreeElement() = default;
  virtual float SortScore() const = 0;
};

// Each node owns its children, and the tree owns the root. Scores to the left of a node are lower
// than its own, and those to the right are equal or higher; Insert, Find and Remove all depend on
// this.
template <class T>
class SCBinarySearchTree : public Iteratable<T> {
 public:
  enum class eNodeType { kLeft, kRight, kRoot };

  class Node {
   public:
    Node* LeftChild() const { return m_Left.get(); }
    Node* RightChild() const { return m_Right.get(); }
    Node* Parent() const { return m_Parent; }
    eNodeType NodeType() const { return m_NodeType; }
    const T& Data() const { return m_Data; }
    float SortScore() const { return m_Data->SortScore(); }
    bool IsLeaf() const { return !m_Left && !m_Right; }

   private:
    friend SCBinarySearchTree;
    std::unique_ptr<Node> m_Left, m_Right;
    // Not owning: the parent holds this node, so an owning pointer back would form a cycle.
    Node* m_Parent = nullptr;
    // Names the pointer that owns this node. SlotOf relies on it, so it has to change together
    // with m_Parent whenever a node moves.
    eNodeType m_NodeType = eNodeType::kRoot;
    T m_Data{};
  };

  using DataVisitor = std::function<void(const T&)>;

  SCBinarySearchTree() = default;
  SCBinarySearchTree(const SCBinarySearchTree&) = delete;
  SCBinarySearchTree& operator=(const SCBinarySearchTree&) = delete;
  // Node by node, so that a tree grown into a long chain does not free itself by recursion.
  ~SCBinarySearchTree() override {
    std::vector<std::unique_ptr<Node>> pending;
    if (m_HeadNode) pending.push_back(std::move(m_HeadNode));
    while (!pending.empty()) {
      std::unique_ptr<Node> node = std::move(pending.back());
      pending.pop_back();
      // The children are moved out before the node is destroyed at the end of the pass, so its own
      // destructor finds none to descend into.
      if (node->m_Left) pending.push_back(std::move(node->m_Left));
      if (node->m_Right) pending.push_back(std::move(node->m_Right));
    }
  }

  // Throws std::invalid_argument for a null element.
  void Insert(T data) {
    if (!data) throw std::invalid_argument("BinarySearchTree Not Support Insert Null Object");
    auto node = std::make_unique<Node>();
    node->m_Data = std::move(data);
    if (!m_HeadNode) {
      // The first node keeps its defaults, a null parent and kRoot, which is what SlotOf expects
      // of the root.
      m_HeadNode = std::move(node);
      return;
    }
    const float score = node->SortScore();
    Node* parent = m_HeadNode.get();
    while (true) {
      // The strict comparison is what sends equal scores to the right.
      const bool left = score < parent->SortScore();
      // A reference to the parent's own pointer, so assigning to it below attaches the node.
      std::unique_ptr<Node>& slot = left ? parent->m_Left : parent->m_Right;
      if (!slot) {
        node->m_Parent = parent;
        node->m_NodeType = left ? eNodeType::kLeft : eNodeType::kRight;
        slot = std::move(node);
        return;
      }
      parent = slot.get();
    }
  }

  // In array order.
  void Insert(std::span<const T> dataArray) {
    // Input sorted by score builds a single chain, and each further insertion then walks its whole
    // length.
    for (const T& data : dataArray) Insert(data);
  }

  Node* Root() const { return m_HeadNode.get(); }

  // Null for no data, or when the walk falls off the tree.
  Node* Find(Node* head, const T& data) const {
    if (!data) return nullptr;
    const float score = data->SortScore();
    // Follows a single path down from head. Elements are matched by comparing handles and not
    // scores, so a different element with an equal score is passed by and the search goes on to
    // its right.
    for (Node* node = head; node; node = score < node->SortScore() ? node->LeftChild() : node->RightChild()) {
      if (node->m_Data == data) return node;
    }
    return nullptr;
  }

  // The in-order sequence of the others stays as it was.
  void Remove(const T& data) {
    Node* node = Find(Root(), data);
    if (!node) {
      std::cout << "Not Find DeleteNode" << std::endl;
      return;
    }
    std::unique_ptr<Node>& slot = SlotOf(*node);
    std::unique_ptr<Node> removed = std::move(slot);
    // The right child takes the place if there is one. Otherwise the left child is moved up, which
    // leaves m_Left empty and skips the reattachment below.
    std::unique_ptr<Node> heir = removed->m_Right ? std::move(removed->m_Right) : std::move(removed->m_Left);
    if (heir) {
      heir->m_Parent = removed->m_Parent;
      heir->m_NodeType = removed->m_NodeType;
      if (removed->m_Left) {
        // The left subtree scores lower than everything on the right, so it belongs under the
        // leftmost node there. Removing 5 with children 3 and 8, where 8 has a left child 6, puts
        // 8 in its place and 3 under 6.
        Node* leftmost = GetMinNode(heir.get());
        removed->m_Left->m_Parent = leftmost;
        removed->m_Left->m_NodeType = eNodeType::kLeft;
        leftmost->m_Left = std::move(removed->m_Left);
      }
    }
    // For a leaf the heir is null, which simply empties the slot. The removed node is freed when
    // the method returns.
    slot = std::move(heir);
  }

  // In ascending score order.
  void Accept(const DataVisitor& visitor) const {
    // The visitor must not remove elements, since the walk holds bare pointers to nodes still to
    // come.
    for (auto walk = Iterator(); walk->HasNext();) visitor(walk->Next());
  }

  static Node* GetMinNode(Node* head) {
    while (head && head->LeftChild()) head = head->LeftChild();
    return head;
  }

  // Walks in order without recursion: the stack holds nodes whose left side is being visited and
  // whose own turn is still to come. The tree has to outlive the iterator.
  class BinarySearchTreeIterator : public Tovane::Iterator<T> {
   public:
    explicit BinarySearchTreeIterator(Node* head) : m_HeadNode(head), m_Current(head) {}
    bool HasNext() override { return m_Current || !m_Stack.IsEmpty(); }
    T Next() override {
      // With 5 at the root and children 3 and 8, the first call pushes 5 and 3 and returns 3. The
      // second returns 5 and makes 8 current for the third.
      for (; m_Current; m_Current = m_Current->LeftChild()) m_Stack.Push(m_Current);
      Node* node = m_Stack.Pop();
      if (!node) return T{};
      m_Current = node->RightChild();
      return node->Data();
    }

   private:
    Node* m_HeadNode;
    Node* m_Current;
    SCStack<Node*> m_Stack;
  };

  std::unique_ptr<Tovane::Iterator<T>> Iterator() const override {
    return std::make_unique<BinarySearchTreeIterator>(Root());
  }

 private:
  // Returns the owning pointer itself and not a copy of its address, so Remove can empty and
  // refill it in the same way for the root and for a child.
  std::unique_ptr<Node>& SlotOf(Node& node) {
    switch (node.m_NodeType) {
      case eNodeType::kLeft: return node.m_Parent->m_Left;
      case eNodeType::kRight: return node.m_Parent->m_Right;
      case eNodeType::kRoot: break;
    }
    return m_HeadNode;
  }

  std::unique_ptr<Node> m_HeadNode;
};

}  // namespace Tovane
