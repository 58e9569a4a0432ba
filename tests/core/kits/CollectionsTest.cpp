/*
 * Tests a linked list, the stack and a binary search tree through their public calls. Small
 * helpers turn a list, a tree or an iterator into a vector, so whole sequences are compared
 * instead of single elements. The list tests look at both ends and at an iterator that is alive
 * during removals. The tree tests remove each element in turn and then check the order as well as
 * the links between nodes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/kits/collections/SCBinarySearchTree.h"
#include "core/kits/collections/SCLinkedList.h"
#include "core/kits/collections/SCStack.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Takes the iterator by reference and uses it up. A call such as Drain(*list.Iterator()) works
// because the temporary lives until the whole expression is done.
template <class T>
std::vector<T> Drain(Tovane::Iterator<T>& walk) {
  std::vector<T> items;
  while (walk.HasNext()) items.push_back(walk.Next());
  return items;
}

std::vector<int> Items(const SCLinkedList<int>& list) {
  std::vector<int> items;
  list.Accept([&](int item) { items.push_back(item); });
  return items;
}

TEST(LinkedListTest, RemovesByPositionAndByValue) {
  SCLinkedList<int> list;
  for (int item : {1, 2, 3}) list.InsertTail(item);
  // Positions 0 to 2 exist, so 3 is refused. Negative positions count from the end: -3 in a list
  // of three is the head.
  EXPECT_FALSE(list.RemoveAt(3));
  EXPECT_THAT(Items(list), ElementsAre(1, 2, 3));
  EXPECT_TRUE(list.RemoveAt(-3));
  EXPECT_THAT(Items(list), ElementsAre(2, 3));
  // The list is now 3, 2, 3. Query finds the first match at 0 and Remove takes only that one,
  // leaving the 3 at the tail.
  list.InsertHead(3);
  EXPECT_EQ(list.Query(3), 0);
  EXPECT_TRUE(list.Remove(3));
  EXPECT_THAT(Items(list), ElementsAre(2, 3));
  EXPECT_EQ(list.HeadData(), 2);
  // Removing the last node must also move the tail back, or TailData would still answer 3.
  EXPECT_TRUE(list.RemoveAt(1));
  EXPECT_EQ(list.TailData(), 2);
  EXPECT_FALSE(list.Remove(7));
  EXPECT_EQ(list.Query(7), -1);
  list.RemoveHead();
  EXPECT_TRUE(list.IsEmpty());
  EXPECT_FALSE(list.RemoveAt(0));
  // An empty list answers with the default value, which looks like a stored 0. IsEmpty or a null
  // TailNode tells them apart.
  EXPECT_EQ(list.TailData(), 0);
  EXPECT_EQ(list.TailNode(), nullptr);
}

TEST(LinkedListTest, AnIteratorFollowsTheLinksAsTheyChange) {
  SCLinkedList<int> empty;
  EXPECT_TRUE(Drain(*empty.Iterator()).empty());

  SCLinkedList<int> list;
  for (int item : {1, 2, 3, 4}) list.InsertTail(item);
  const auto walk = list.Iterator();
  EXPECT_EQ(walk->Next(), 1);
  list.Remove(1);  // The node it stands on leaves the list, and still leads on.
  // Not reached yet, so the walk must pass it by and go from 2 to 4.
  list.Remove(3);
  EXPECT_THAT(Drain(*walk), ElementsAre(2, 4));
  EXPECT_EQ(walk->Next(), 0);

  struct Summer : IListVisitor<int> {
    // Shifts the digits instead of plainly adding, so the order counts too: 2, then 2 * 10 + 4 =
    // 24.
    void Visit(const int& item) override { sum = sum * 10 + item; }
    int sum = 0;
  } summer;
  list.Accept(summer);
  EXPECT_EQ(summer.sum, 24);
}

TEST(LinkedListTest, StackPopsNewestFirstAndDefaultsWhenEmpty) {
  SCStack<int> stack;
  EXPECT_TRUE(stack.IsEmpty());
  // Popping an empty stack does no harm and gives the default, so callers who store zeros need
  // IsEmpty.
  EXPECT_EQ(stack.Pop(), 0);
  stack.Push(1);
  stack.Push(2);
  EXPECT_EQ(stack.Top(), 2);
  EXPECT_EQ(stack.Pop(), 2);
  EXPECT_EQ(stack.Pop(), 1);
  EXPECT_EQ(stack.Top(), 0);
  EXPECT_TRUE(stack.IsEmpty());
}

struct Scored : IBinarySearchTreeElement {
  explicit Scored(float score) : score(score) {}
  float SortScore() const override { return score; }
  float score;
};
using Element = std::shared_ptr<IBinarySearchTreeElement>;
using Tree = SCBinarySearchTree<Element>;

// Keeps the order of the scores, so e[i] names the element made from the i-th one.
std::vector<Element> Elements(std::initializer_list<float> scores) {
  std::vector<Element> elements;
  for (float score : scores) elements.push_back(std::make_shared<Scored>(score));
  return elements;
}

std::vector<Element> InOrder(const Tree& tree) {
  std::vector<Element> seen;
  tree.Accept([&](const Element& element) { seen.push_back(element); });
  return seen;
}

TEST(BinarySearchTreeTest, EqualScoresGoRightAndComeOutInTheirOrder) {
  const std::vector<Element> e = Elements({5, 3, 8, 3});
  Tree tree;
  tree.Insert(e);
  // The second 3 goes left of 5 and then right of the first 3. An in-order walk therefore yields
  // equal scores in the order they were inserted.
  EXPECT_THAT(InOrder(tree), ElementsAre(e[1], e[3], e[0], e[2]));
  EXPECT_THAT(Drain(*tree.Iterator()), ElementsAre(e[1], e[3], e[0], e[2]));
  // e[1] has the same score and is met first, so Find must compare the elements themselves and
  // keep going.
  const Tree::Node* second = tree.Find(tree.Root(), e[3]);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Parent()->Data(), e[1]);
  EXPECT_EQ(second->NodeType(), Tree::eNodeType::kRight);
  EXPECT_EQ(tree.Find(tree.Root(), nullptr), nullptr);
  EXPECT_EQ(tree.Find(tree.Root(), Elements({3})[0]), nullptr);  // Same score, another element.
  EXPECT_THROW(tree.Insert(Element{}), std::invalid_argument);
  EXPECT_TRUE(Drain(*Tree().Iterator()).empty());
}

TEST(BinarySearchTreeTest, RemovingAnyNodeKeepsTheOrderOfTheRest) {
  // A root with two full subtrees: removing each element in turn, from a fresh tree, leaves the rest sorted.
  const std::vector<Element> e = Elements({50, 30, 70, 20, 40, 60, 80, 35, 45, 65});
  for (size_t gone = 0; gone < e.size(); ++gone) {
    Tree tree;
    tree.Insert(e);
    tree.Remove(e[gone]);
    std::vector<float> scores;
    for (const Element& element : InOrder(tree)) scores.push_back(element->SortScore());
    std::vector<float> expected;
    for (float score : {20, 30, 35, 40, 45, 50, 60, 65, 70, 80}) {
      // Exact comparison of floats is fine here, as small whole numbers are stored without
      // rounding.
      if (score != e[gone]->SortScore()) expected.push_back(score);
    }
    EXPECT_THAT(scores, ElementsAreArray(expected)) << "without " << e[gone]->SortScore();
    for (const Element& element : InOrder(tree)) {  // Every link still points back to its parent.
      const Tree::Node* node = tree.Find(tree.Root(), element);
      ASSERT_NE(node, nullptr);
      // Follows the parent's link on the side the node claims to be on. A stale side or parent
      // left by a removal leads to another node, or to null. A node without a parent has to be the
      // root itself.
      const Tree::Node* expected = node->Parent() == nullptr                    ? tree.Root()
                                   : node->NodeType() == Tree::eNodeType::kLeft ? node->Parent()->LeftChild()
                                                                                : node->Parent()->RightChild();
      EXPECT_EQ(expected, node);
      EXPECT_EQ(node->NodeType() == Tree::eNodeType::kRoot, node->Parent() == nullptr);
    }
  }
  Tree single;
  single.Insert(e[0]);
  single.Remove(e[1]);  // Not there: nothing changes.
  // Removing the last element must clear the root as well.
  single.Remove(e[0]);
  EXPECT_EQ(single.Root(), nullptr);
}

}  // namespace
}  // namespace Tovane
