/*
 * Keeps a saved list of item counts and a map over it by item id. Both share the same pair
 * objects, so a count changed through the map is changed in the list too. The map is built on the
 * first lookup, and adding an item starts with that lookup, so a new pair joins both together.
 */
#include "res/saving/ItemPair.h"

#include <ranges>
#include <string>

#include "platform/base/Reversed.h"

namespace Tovane {

void ItemPair::SetItemID(int id) {
  a = id;
  SetDataDirty();
}

void ItemPair::SetItemCount(int count) {
  b = count;
  SetDataDirty();
}

void ItemPair::AddItemCount(int count) {
  b += count;
  SetDataDirty();
}

const std::map<int, std::shared_ptr<ItemPair>>& ItemPairHandler::GetItemMap() {
  if (m_MapBuilt) return m_ItemMap;
  std::erase(a, nullptr);  // A saved null holds no item.
  for (const std::shared_ptr<ItemPair>& pair : Reversed(a)) {
    pair->SetDirtyRecorder(m_Recorder);
    // A repeated id makes emplace fail. The half-built map is emptied and m_MapBuilt stays false,
    // so the next call builds again and throws again while the list is unchanged.
    if (!m_ItemMap.emplace(pair->GetItemID(), pair).second) {
      m_ItemMap.clear();
      throw DataError("The saved items hold item " + std::to_string(pair->GetItemID()) + " twice");
    }
  }
  m_MapBuilt = true;
  return m_ItemMap;
}

ItemPair* ItemPairHandler::GetItemPair(int itemID) {
  const auto& map = GetItemMap();
  const auto found = map.find(itemID);
  return found == map.end() ? nullptr : found->second.get();
}

int ItemPairHandler::GetItemCount(int itemID) {
  const ItemPair* pair = GetItemPair(itemID);
  return pair ? pair->GetItemCount() : 0;
}

void ItemPairHandler::AddItemCount(int itemID, int count) {
  ItemPair* pair = GetItemPair(itemID);
  (pair ? *pair : AddItemPair(itemID)).AddItemCount(count);
}

// An item already held keeps its one pair: a second would make the saved list unreadable.
ItemPair& ItemPairHandler::AddItemPair(int itemID) {
  // This lookup also builds the map. Were the pair added before that, the later build would meet
  // it in the list as a duplicate of itself.
  if (ItemPair* held = GetItemPair(itemID)) return *held;
  auto pair = std::make_shared<ItemPair>();
  pair->SetDirtyRecorder(m_Recorder);
  pair->SetItemID(itemID);
  pair->SetItemCount(0);
  m_ItemMap[itemID] = pair;
  a.push_back(pair);
  SetDataDirty();
  return *pair;
}

}  // namespace Tovane
