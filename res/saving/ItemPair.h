// A saved inventory: how many of each item the player holds, by item id. The handler and its pairs share one change
// recorder, so any change marks the whole record for saving.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/data/Fields.h"
#include "res/saving/DataDirtyHandler.h"

namespace Tovane {

class ItemPair : public DataDirtyHandler {
 public:
  int GetItemID() const { return a; }
  void SetItemID(int id);
  int GetItemCount() const { return b; }
  void SetItemCount(int count);
  void AddItemCount(int count);
  bool GetIsEmpty() const { return b <= 0; }

  void Describe(Fields& fields) { FIELDS(a, b); }

  int a = 0;  // The item.
  int b = 0;  // How many.
};

class ItemPairHandler : public DataDirtyHandler {
 public:
  // Built from the saved list on first use. Throws DataError when the list holds an item twice.
  const std::map<int, std::shared_ptr<ItemPair>>& GetItemMap();

  // Null when the player holds none.
  ItemPair* GetItemPair(int itemID);
  int GetItemCount(int itemID);
  // Makes the pair first when there is none.
  void AddItemCount(int itemID, int count);
  // A new pair of count 0, or the one there is.
  ItemPair& AddItemPair(int itemID);

  void Describe(Fields& fields) { FIELDS(a); }

  std::vector<std::shared_ptr<ItemPair>> a;  // The saved part.

 private:
  std::map<int, std::shared_ptr<ItemPair>> m_ItemMap;
  bool m_MapBuilt = false;
};

}  // namespace Tovane
