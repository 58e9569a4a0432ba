/*
 * Turns the key/value map of a TradPlus notice, or the JSON text of one, into typed structs. The
 * JSON entry points go through ParseObject, which tells an empty text from an unusable one, and
 * then read fields just as the map overload does. TextOf and NumberOf hold the rule for absent
 * values.
 */
#include "ads/tradplus/TradPlusAdInfo.h"

#include <charconv>

#include "platform/base/Strings.h"
#include "platform/data/Json.h"

namespace Tovane {
namespace {

// A missing key and a null value both come out as "", so callers cannot tell them from an empty
// text.
std::string TextOf(const ValueMap& map, std::string_view key) {
  const Value* value = map.Find(key);
  return value && !value->IsNull() ? value->ToString() : "";
}

// Numbers may come as numbers or as texts, in any style of the invariant culture: signs, exponents, spaces around.
double NumberOf(const ValueMap& map, std::string_view key, double fallback) {
  const Value* value = map.Find(key);
  if (!value || value->IsNull()) return fallback;
  std::string text = value->ToString();
  std::string_view trimmed = Trim(text);
  // std::from_chars accepts a minus but no leading plus, so "+1.5" has to lose its sign first.
  if (trimmed.starts_with('+')) trimmed.remove_prefix(1);
  double number = 0;
  const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
  // The whole text must be used up: "1.5" gives 1.5, while "1.5 usd" stops at the space and gives
  // the fallback.
  return error == std::errc() && end == trimmed.data() + trimmed.size() && !trimmed.empty() ? number : fallback;
}

// Returns nothing in two cases, which isText tells apart: false for an empty text, true for one
// that is broken or no object.
std::optional<ValueMap> ParseObject(const std::string& json, bool& isText) {
  isText = !json.empty();
  if (!isText) return std::nullopt;
  try {
    const Value parsed = ParseJson(json);
    if (parsed.GetKind() == Value::Kind::Map) return parsed.AsMap();
  } catch (const DataError&) {
  }
  return std::nullopt;
}

ConfigBean ReadConfigBean(const ValueMap& map) {
  return {TextOf(map, "appId"), TextOf(map, "appKey"), TextOf(map, "placementId"), TextOf(map, "unitId")};
}

}  // namespace

TradPlusAdInfo GetTradPlusAdInfo(const ValueMap& map) {
  TradPlusAdInfo info;
  info.TpAdUnitId = TextOf(map, "tpAdUnitId");
  info.AdSourceName = TextOf(map, "adSourceName");
  info.AdNetworkId = TextOf(map, "adNetworkId");
  info.AdSourceId = TextOf(map, "adSourceId");
  info.Ecpm = NumberOf(map, "ecpmExact", TradPlusAdInfo::kDefaultEcpm);
  info.EcpmPrecision = TextOf(map, "ecpmPrecision");
  info.EcpmExact = NumberOf(map, "ecpmExact", TradPlusAdInfo::kDefaultEcpm);
  info.IsoCode = TextOf(map, "isoCode");
  info.NetworkType = TextOf(map, "networkType");
  if (const Value* bean = map.Find("configBean"); bean && bean->GetKind() == Value::Kind::Map) {
    info.ConfigBeanConfig = bean->AsMap();
  }
  return info;
}

std::optional<TradPlusAdInfo> GetTradPlusAdInfo(const std::string& json) {
  bool isText = false;
  const std::optional<ValueMap> map = ParseObject(json, isText);
  if (!isText) return std::nullopt;
  // A text that is no object becomes an empty map here, so the caller gets a filled struct of
  // defaults.
  return GetTradPlusAdInfo(map.value_or(ValueMap{}));
}

std::optional<ConfigBean> GetConfigBean(const std::string& json) {
  bool isText = false;
  const std::optional<ValueMap> map = ParseObject(json, isText);
  if (!isText) return std::nullopt;
  return ReadConfigBean(map.value_or(ValueMap{}));
}

}  // namespace Tovane
