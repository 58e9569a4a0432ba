// Readers of the shapes that the account service's replies come in. Every text field takes the JSON value's text form.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Value.h"

namespace Tovane {

struct keyValue {
  std::string name, value;

  static keyValue From(const Value& object);
};

struct Account_User_Query_Data_Receive {
  std::string userToken;
  std::vector<keyValue> infoList;

  // Throws DataError on a text that is no JSON.
  static Account_User_Query_Data_Receive From(std::string_view json);
};

struct Game_Info_Data {
  std::string game_icon_url, game_name, slogan, game_id;
};

struct Game_All_Data {
  std::vector<Game_Info_Data> game_Info_Datas;

  // Throws DataError on a text that is no JSON.
  static Game_All_Data From(std::string_view json);
};

// The fields hold JSON texts such as {"url":"https://…"}; the getters give what follows the first colon of the first
// item, or nothing for an empty field.
struct Amazon_Moment_Reward_Data {
  std::string rewardNotificationText, rewardNotificationUrl, rewardImageUrl, campaignEndDate;

  std::optional<std::string> GetImageUrl() const;
};

struct Amazon_Moment_RewardInfo_Data {
  std::string rewardNotificationText, rewardImageUrl;
  int remainingRewardCount = 0, remainingRewardCountInCurrentMonth = 0, remainingConsumptionCount = 0,
      remainingActionCount = 0;

  std::optional<std::string> GetImageUrl() const;
  std::optional<std::string> GetNotificationText() const;
};

// "{"a":"b,c"}" gives "b": the value of the first entry, up to a comma.
std::optional<std::string> ValuePartOf(std::string_view field);

}  // namespace Tovane
