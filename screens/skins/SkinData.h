// The equipped skins, as the player record keeps them. A skin's id is six digits; the first two are its player type.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/Fields.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

NAMED_ENUM(PlayerType, Snake, Bg);
NAMED_ENUM(SkinType, All);

// What a new player owns and wears.
constexpr const char* DefaultSkinOf(PlayerType type) { return type == PlayerType::Snake ? "000001" : "010002"; }

inline std::optional<PlayerType> PlayerTypeOf(std::string_view skinId) {
  if (skinId.starts_with("00")) return PlayerType::Snake;
  if (skinId.starts_with("01")) return PlayerType::Bg;
  return std::nullopt;
}

// The ids of one player type, by skin type.
struct SkinInfo {
  std::vector<std::string> skinIdList;

  SkinInfo() = default;
  explicit SkinInfo(std::string skinId) : skinIdList{std::move(skinId)} {}

  int Length() const { return static_cast<int>(skinIdList.size()); }
  std::string& operator[](SkinType type) { return skinIdList.at(static_cast<size_t>(type)); }
  SkinInfo Clone() const { return SkinInfo(skinIdList.at(0)); }

  void Describe(Fields& fields) {
    fields.AddComputed("Length", Length());
    FIELDS(skinIdList);
  }
};

// By player type.
struct SkinData {
  std::vector<SkinInfo> SkinDataList;

  int Length() const { return static_cast<int>(SkinDataList.size()); }
  SkinInfo& operator[](PlayerType type) { return SkinDataList.at(static_cast<size_t>(type)); }

  SkinData Clone() const {
    SkinData copy;
    for (const SkinInfo& entry : SkinDataList) copy.SkinDataList.push_back(entry.Clone());
    return copy;
  }

  void Describe(Fields& fields) {
    fields.AddComputed("Length", Length());
    FIELDS(SkinDataList);
  }
};

}  // namespace Brindlecote::Game
