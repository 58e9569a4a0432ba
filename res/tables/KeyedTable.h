// A data table: the rows of data/tables/<name>.txt, in file order and by key. A table is a row struct and one line:
//
//   struct TDLevelTip {
//     static constexpr char kTableName[] = "LevelTip";
//     int iD = 0;
//     std::string tipImg;
//
//     Columns GetColumns() { return {{"ID", &iD}, {"TipImg", &tipImg}}; }
//     int Key() const { return iD; }
//   };
//   using TDLevelTipTable = KeyedTable<TDLevelTip>;  // Or derive from it, to add queries.
//
// Its metaData() goes into the list in res/game/TableModule.cpp. A row may also have
//   void Reset()                      derives values from the fields that were read
//   bool IsSkipped() const            leaves the row out
//   void ReadRow(DataStreamReader&)   reads by position, in place of GetColumns
//   kIsOptional                       a missing file is no failure
// and `Index` is for a table that files its rows in further ways: its CompleteRowAdd sees every row, repeats included.
#pragma once

#include <map>
#include <memory>

#include "core/log/Log.h"
#include "platform/base/Global.h"
#include "platform/base/TypeName.h"
#include "res/tables/CloudTexts.h"
#include "res/tables/Columns.h"
#include "res/tables/TDTableMetaData.h"

namespace Tovane {

struct NoIndex {
  void CompleteRowAdd(const auto&) {}
};

// Main thread only, except for ParseAside. What it gives out lasts until the table is parsed again.
template <class Row, class Index = NoIndex>
class KeyedTable {
 public:
  using Key = std::remove_cvref_t<decltype(std::declval<const Row&>().Key())>;
  using KeyView = std::conditional_t<std::same_as<Key, std::string>, std::string_view, Key>;

  static TDTableMetaData metaData() { return {&ParseAside, Row::kTableName}; }

  static const std::vector<Row>& dataList() { return Global<Contents>().rows; }
  static int count() { return static_cast<int>(dataList().size()); }
  static const Index& index() { return Global<Contents>().index; }

  static const Row* Find(KeyView key) {
    const auto& places = Global<Contents>().places;
    const auto place = places.find(key);
    return place == places.end() ? nullptr : &dataList()[place->second];
  }

  // The same, with a warning when there is no such row.
  static const Row* GetData(KeyView key) {
    const Row* row = Find(key);
    if (!row) Log::w("Can't find key {0} in {1}", key, RowName());
    return row;
  }

  static void Parse(const std::optional<std::string>& data) { metaData().Parse(data).publish(); }
  static void Reload(const std::optional<std::string>& data) { Parse(data); }

  // Replaces the rows with the first of `files` that the cloud text store has; see CloudTexts::FetchTable. Replies to
  // an earlier call are dropped.
  static void FetchFromCloud(std::vector<std::string> files, Callback<void(bool replaced)> onDone = {}) {
    Object& request = Global<CloudRequest>();
    request.Renew();
    CloudTexts::FetchTable(request, {metaData(), std::move(files), std::move(onDone)});
  }

  static ParsedTable ParseAside(const std::optional<std::string>& data) {
    const auto contents = std::make_shared<Contents>();
    ParsedTable parsed{[contents] { Global<Contents>() = std::move(*contents); }};
    if (!data && requires { Row::kIsOptional; }) return parsed;
    try {
      if (!data) throw DataError("there is no such file");
      DataStreamReader reader(*data);
      parsed.isComplete = contents->Read(reader) && !contents->rows.empty();
      Log::i("Parse Success {0}", RowName());
    } catch (const std::exception& error) {
      parsed.failure = error.what();
    }
    return parsed;
  }

 private:
  struct CloudRequest : Object {};

  struct Contents {
    std::vector<Row> rows;
    std::map<Key, size_t, std::less<>> places;
    Index index;

    // Tells whether the file has all the columns.
    bool Read(DataStreamReader& reader) {
      if constexpr (requires(Row row) { row.GetColumns(); }) {
        const auto heads = GetFieldHeadIndex(Row().GetColumns());
        const std::vector<int> fieldIndex = reader.GetFieldIndex(heads);
        ReadRows(reader, [&](Row& row) { ReadColumns(reader, fieldIndex, row.GetColumns()); });
        return std::ranges::all_of(heads,
                                   [&](const auto& head) { return std::ranges::count(fieldIndex, head.second); });
      } else {
        ReadRows(reader, [&](Row& row) { row.ReadRow(reader); });
        return reader.fieldTypes().size() > 1;
      }
    }

    void ReadRows(const DataStreamReader& reader, auto fill) {
      for (int left = reader.GetRowCount(); left > 0; --left) {
        Row row{};
        fill(row);
        if constexpr (requires { row.Reset(); }) row.Reset();
        if constexpr (requires { row.IsSkipped(); }) {
          if (row.IsSkipped()) continue;
        }
        index.CompleteRowAdd(row);
        OnAddRow(std::move(row));
      }
    }

    void OnAddRow(Row row) {
      if (places.try_emplace(row.Key(), rows.size()).second) {
        rows.push_back(std::move(row));
      } else {
        Log::e("Invaild,  {0}Table Id already exists {1}", RowName(), row.Key());
      }
    }
  };

  static std::string RowName() { return ShortTypeName(typeid(Row)); }
};

}  // namespace Tovane
