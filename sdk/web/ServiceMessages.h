// The calls of the account and rewards service: for each, its path and method, what it sends and what it answers. A
// new DataSend holds in each field that field's own name.
#pragma once

#include <string>

#include "platform/base/Value.h"
#include "platform/data/Fields.h"

namespace Tovane {

struct Common_Get_Key {
  static constexpr char Port_Name[] = "/quarn/extra/getkey";
  static constexpr char Port_REQUEST_TYPE[] = "POST";
  struct DataSend {
    std::string getKey;
    void Describe(Fields& fields) { FIELDS(getKey); }
  };
};

struct Common_Time_Get {
  static constexpr char Port_Name[] = "/common/api/v1/health_check";
  static constexpr char Port_REQUEST_TYPE[] = "GET";
  struct DataReceive {
    std::string utcTime;
    void Describe(Fields& fields) { FIELDS(utcTime); }
  };
};

struct User_Register_Guest {
  static constexpr char Port_Name[] = "/app_login/api/v1/register";
  static constexpr char Port_REQUEST_TYPE[] = "GET";
  struct DataSend {
    std::string installed_ts = "installed_ts", initial_coin = "initial_coin", initial_cash = "initial_cash",
                is_risky = "is_risky";
    void Describe(Fields& fields) { FIELDS(installed_ts, initial_coin, initial_cash, is_risky); }
  };
  struct DataReceive {
    std::string id, name, avatar, gender, device_id, phone, wechat_openid, wechat_appid;
    int coin = 0;
    double cash = 0;
    void Describe(Fields& fields) {
      FIELDS(id, name, avatar, gender, device_id, phone, wechat_openid, wechat_appid, coin, cash);
    }
  };
};

struct User_GetUserInfo {
  static constexpr char Port_Name[] = "/app_login/api/v1/user_info";
  static constexpr char Port_REQUEST_TYPE[] = "GET";
  struct DataSend {
    std::string user_id = "user_id";
    void Describe(Fields& fields) { FIELDS(user_id); }
  };
  struct DataReceive {
    std::string id, name, avatar, device_id, wechat_openid, wechat_appid, wechat_bound_at;
    int coin = 0;
    double cash = 0;
    bool has_withdrawn = false;
    std::string installed_at, inviter_id, invitation_code;
    void Describe(Fields& fields) {
      FIELDS(id, name, avatar, device_id, wechat_openid, wechat_appid, wechat_bound_at, coin, cash, has_withdrawn,
             installed_at, inviter_id, invitation_code);
    }
  };
};

struct Reward_GetReward {
  static constexpr char Port_Name[] = "/mission/api/v1/submit";
  static constexpr char Port_REQUEST_TYPE[] = "GET";
  struct DataSend {
    std::string user_id = "user_id", mission_id = "mission_id", multiple = "multiple", bonus = "bonus",
                channel = "channel", cost = "cost", shumei_device_id = "shumei_device_id",
                shumei_version_str = "shumei_version_str";
    void Describe(Fields& fields) {
      FIELDS(user_id, mission_id, multiple, bonus, channel, cost, shumei_device_id, shumei_version_str);
    }
  };
  struct DataReceive {
    ValueMap record;
    int coin_delta = 0;
    double cash_delta = 0;
    int current_coin = 0;
    double current_cash = 0;
    int rest_count = 0;
    void Describe(Fields& fields) { FIELDS(record, coin_delta, cash_delta, current_coin, current_cash, rest_count); }
  };
};

struct Reward_GetRewardDouble {
  static constexpr char Port_Name[] = "/mission/api/v1/multiply";
  static constexpr char Port_REQUEST_TYPE[] = "GET";
  struct DataSend {
    std::string user_id = "user_id", mission_id = "mission_id", multiple = "multiple", record_id = "record_id";
    void Describe(Fields& fields) { FIELDS(user_id, mission_id, multiple, record_id); }
  };
  using DataReceive = Reward_GetReward::DataReceive;
};

struct Redeem_Cash {
  static constexpr char Port_Name[] = "/f_withdraw/api/v1/request_cash_withdraw";
  static constexpr char Port_REQUEST_TYPE[] = "GET";
  struct DataSend {
    std::string user_id = "user_id", mission_id = "mission_id", comment = "comment", account = "account",
                contact = "contact";
    void Describe(Fields& fields) { FIELDS(user_id, mission_id, comment, account, contact); }
  };
};

struct Redeem_GiftCard {
  static constexpr char Port_Name[] = "/f_withdraw/api/v1/request_exchange";
  static constexpr char Port_REQUEST_TYPE[] = "GET";
  struct DataSend {
    std::string user_id = "user_id", gift_id = "gift_id", comment = "comment", email = "email";
    void Describe(Fields& fields) { FIELDS(user_id, gift_id, comment, email); }
  };
};

// The names of the fields of one mission record.
struct Task_Get_Record {
  static constexpr char id[] = "id";
  static constexpr char user_id[] = "user_id";
  static constexpr char mission_id[] = "mission_id";
  static constexpr char bonus_type[] = "bonus_type";
  static constexpr char bonus[] = "bonus";
  static constexpr char multiply[] = "multiply";
  static constexpr char cost_type[] = "cost_type";
  static constexpr char cost[] = "cost";
  static constexpr char executed_at[] = "executed_at";
  static constexpr char multiply_at[] = "multiply_at";
};

}  // namespace Tovane
