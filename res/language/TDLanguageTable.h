// Every text that the player sees, by key: data/tables/language.txt in English, language_<prefix>.txt in the others.
#pragma once

#include "platform/base/Format.h"
#include "res/tables/KeyedTable.h"

namespace Tovane {

struct TDLanguage {
  static constexpr char kTableName[] = "language";
  static constexpr bool kIsOptional = true;

  std::string id, value;

  const std::string& Key() const { return id; }
  void ReadRow(DataStreamReader& reader);
};

class TDLanguageTable : public KeyedTable<TDLanguage> {
 public:
  // A key that the table lacks is logged and stands for itself.
  static std::string Get(std::string_view key);
  static std::optional<std::string> TryGet(std::string_view key);

  // A text whose placeholders do not fit the arguments comes back unfilled.
  static std::string GetFormat(std::string_view key, const auto&... args) { return Format(Get(key), args...); }
  static std::string GetFormat(std::string_view key, const Args& args) { return FormatList(Get(key), args); }

  // The current language's file, or the English one. With cloud languages on, it also asks for the cloud's text.
  static TDTableMetaData GetLanguageMetaData();

  static void DumppAllKey();
};

}  // namespace Tovane
