// Free settings by key, in a table that a downloaded copy may replace.
#pragma once

#include "core/helpers/Parsers.h"
#include "res/tables/KeyedTable.h"
#include "sdk/SDKConfig.h"

namespace Tovane {

// One row of the table. Its id is the key that GetData looks up, and its value stays text until a
// query parses it.
struct TDRemoteConfig {
  static constexpr char kTableName[] = "remote_config";

  std::string id, value;

  // The columns point at the fields of this very row, so they must not be used after it is gone or
  // moved.
  Columns GetColumns() { return {{"Id", &id}, {"Value", &value}}; }
  const std::string& Key() const { return id; }
};

// The fallback answers for a missing key, with a warning. A value that does not parse is 0.
class TDRemoteConfigTable : public KeyedTable<TDRemoteConfig> {
 public:
  static constexpr char OFFICIAL_PACKAGE_ANDROID[] = "official_android";
  static constexpr char OFFICIAL_PACKAGE_IOS[] = "official_ios";

  static std::string QueryString(std::string_view key, std::string fallback) {
    return Query(key, std::move(fallback), std::identity());
  }
  static int QueryInt(std::string_view key, int fallback) { return Query(key, fallback, Helper::String2Int); }
  static float QueryFloat(std::string_view key, float fallback) { return Query(key, fallback, Helper::String2Float); }

  // The "#" parts the numbers, so "3#5#8" is meant as 3, 5 and 8.
  static std::vector<int> QueryIntList(std::string_view key, std::vector<int> fallback) {
    return Query(key, std::move(fallback), Helper::String2ListInt, kSeparator);
  }
  static std::vector<float> QueryFloatList(std::string_view key, std::vector<float> fallback) {
    return Query(key, std::move(fallback), Helper::String2ListFloat, kSeparator);
  }

  // Without a row for this key, the running application's own bundle id is the answer.
  static std::string GetOfficialBundleID() { return QueryString(OFFICIAL_PACKAGE_ANDROID, SDKConfig::S().bundleID()); }

 private:
  static constexpr char kSeparator[] = "#";

  template <class T>
  static T Query(std::string_view key, T fallback, auto parse, auto... parseArguments) {
    const TDRemoteConfig* row = GetData(key);
    // The fallback stands in for a missing row only; a row with an empty value is still parsed.
    // The result is returned by value, so callers hold nothing that points into the table.
    return row ? parse(row->value, parseArguments...) : fallback;
  }
};

}  // namespace Tovane
