// A binary heap whose elements know their slots, so that one can be moved or removed. Slots count from 1.
#pragma once

#include <stdexcept>
#include <utility>
#include <vector>

namespace Tovane {

// Keeps the element with the best score on top: the lowest under kMin, the highest under kMax. The
// tree lies in an array, where slot n has its parent at n / 2 and its children at 2n and 2n + 1.
// Append and Swap write the slot back into the element, so its owner can find it again for
// RemoveAt or RebuildAtIndex. With one number per element, it can be in one heap at a time.
enum class eBinaryHeapSortMode { kMin, kMax };
enum class eBinaryHeapBuildMode { kNLog = 1, kN = 2 };

class IBinaryHeapElement {
 public:
  virtual double sortScore() const = 0;

  int heapIndex() const { return m_HeapIndex; }
  void SetHeapIndex(int slot) { m_HeapIndex = slot; }

  // Call it after the score has changed.
  void RebuildHeap(auto& heap) const { heap.RebuildAtIndex(m_HeapIndex); }

 protected:
  virtual ~IBinaryHeapElement() = default;

 private:
  int m_HeapIndex = 0;
};

// T is a plain or shared pointer to an IBinaryHeapElement.
template <class T>
class BinaryHeap {
 public:
  using SortMode = eBinaryHeapSortMode;
  using BuildMode = eBinaryHeapBuildMode;

  explicit BinaryHeap(int minSize = 0, SortMode mode = SortMode::kMin) : m_SortMode(mode) { m_Array.reserve(minSize); }
  BinaryHeap(const std::vector<T>& elements, SortMode mode) : m_SortMode(mode) { Insert(elements, BuildMode::kN); }

  bool HasValue() const { return !m_Array.empty(); }

  // These three give null where there is no such element.
  T GetElement(int slot) const { return Holds(slot) ? At(slot) : nullptr; }
  T Top() const { return GetElement(1); }
  T Pop() {
    T top = Top();
    RemoveAt(1);
    return top;
  }

  void Insert(T element) {
    Append(std::move(element));
    SiftUp(Count());
  }

  void Insert(const std::vector<T>& elements, BuildMode mode) {
    // kNLog sifts each element as it comes; kN lets the order lapse and restores it once at the
    // end, in linear time.
    for (const T& element : elements) mode == BuildMode::kNLog ? Insert(element) : Append(element);
    if (mode == BuildMode::kN) Rebuild();
  }

  void RemoveAt(int slot) {
    if (!Holds(slot)) return;
    // The last element fills the gap. If slot was itself the last, RebuildAtIndex finds it gone
    // and does nothing.
    Swap(slot, Count());
    m_Array.pop_back();
    RebuildAtIndex(slot);
  }

  void RebuildAtIndex(int slot) {
    // The element may have to go either way. With scores 1, 10, 2, 11, 12, 3, 4, removing slot 4
    // puts the 4 under the 10, so it rises to slot 2.
    if (Holds(slot)) slot > 1 && IsBetter(slot, slot / 2) ? SiftUp(slot) : SiftDown(slot);
  }

  void Sort(SortMode mode) {
    if (std::exchange(m_SortMode, mode) != mode) Rebuild();
  }

  void Clear() { m_Array.clear(); }

 private:
  int Count() const { return static_cast<int>(m_Array.size()); }
  bool Holds(int slot) const { return slot >= 1 && slot <= Count(); }
  const T& At(int slot) const { return m_Array[slot - 1]; }

  bool IsBetter(int slot, int other) const {
    const double score = At(slot)->sortScore(), otherScore = At(other)->sortScore();
    return m_SortMode == SortMode::kMin ? score < otherScore : score > otherScore;
  }

  void Append(T element) {
    if (!element) throw std::invalid_argument("BinaryHeap Not Support Insert Null Object");
    element->SetHeapIndex(Count() + 1);
    m_Array.push_back(std::move(element));
  }

  void Swap(int slot, int other) {
    std::swap(m_Array[slot - 1], m_Array[other - 1]);
    At(slot)->SetHeapIndex(slot);
    At(other)->SetHeapIndex(other);
  }

  void SiftUp(int slot) {
    for (; slot > 1 && IsBetter(slot, slot / 2); slot /= 2) Swap(slot, slot / 2);
  }

  void SiftDown(int slot) {
    for (int child = 2 * slot; Holds(child); slot = child, child *= 2) {
      // The better child must rise, or it would end up under a worse one. The last parent may have
      // just one child.
      if (Holds(child + 1) && IsBetter(child + 1, child)) ++child;
      if (!IsBetter(child, slot)) return;
      Swap(slot, child);
    }
  }

  void Rebuild() {
    // Slots past Count() / 2 have no children. Going backwards puts both subtrees in order before
    // their parent sinks: five elements take slots 2 and 1.
    for (int slot = Count() / 2; slot >= 1; --slot) SiftDown(slot);
  }

  std::vector<T> m_Array;
  SortMode m_SortMode;
};

}  // namespace Tovane
