#include "sdk/web/ServiceReplies.h"

#include "core/helpers/Parsers.h"
#include "platform/data/Json.h"

namespace Tovane {
namespace {

const ValueList& ListOf(const Value& value) {
  static const ValueList kNone;
  return value.GetKind() == Value::Kind::List ? value.AsList() : kNone;
}

}  // namespace

keyValue keyValue::From(const Value& object) { return {object["name"].ToString(), object["value"].ToString()}; }

Account_User_Query_Data_Receive Account_User_Query_Data_Receive::From(std::string_view json) {
  const Value reply = ParseJson(json);
  Account_User_Query_Data_Receive data{reply["userToken"].ToString(), {}};
  for (const Value& item : ListOf(reply["userData"])) data.infoList.push_back(keyValue::From(item));
  return data;
}

Game_All_Data Game_All_Data::From(std::string_view json) {
  Game_All_Data data;
  const Value reply = ParseJson(json);
  for (const Value& game : ListOf(reply["game_lists"])) {
    data.game_Info_Datas.push_back({game["game_icon_url_square"].ToString(), game["game_name"].ToString(),
                                    game["slogan"].ToString(), game["game_id"].ToString()});
  }
  return data;
}

std::optional<std::string> ValuePartOf(std::string_view field) {
  if (field.empty()) return std::nullopt;
  std::string bare;
  for (const char c : field) {
    if (c != '"' && c != '{' && c != '}') bare += c;
  }
  const std::vector<std::string> items = Helper::String2ListString(bare, ",");
  const std::string first = items.empty() ? "" : items.front();
  const size_t colon = first.find(':');
  return colon == first.npos ? first : first.substr(colon + 1);
}

std::optional<std::string> Amazon_Moment_Reward_Data::GetImageUrl() const { return ValuePartOf(rewardImageUrl); }
std::optional<std::string> Amazon_Moment_RewardInfo_Data::GetImageUrl() const { return ValuePartOf(rewardImageUrl); }
std::optional<std::string> Amazon_Moment_RewardInfo_Data::GetNotificationText() const {
  return ValuePartOf(rewardNotificationText);
}

}  // namespace Tovane
