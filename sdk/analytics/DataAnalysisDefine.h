// The vocabulary of the analytics: the names of events and of stored values, and two numberings of the ad networks.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace Tovane::DataAnalysisDefine {

// Stored values.
inline constexpr char FIRST_INSTALL_TIMESTAMP[] = "game_first_install_timestamp_2021";
inline constexpr char FIRST_INSTALL_TIME[] = "game_first_install_time_9999";
inline constexpr char HAS_RETENTION[] = "retention_flag_day1";

// Standard events.
inline constexpr char DAY1_RETENTION[] = "day1_retention";
inline constexpr char AF_SDK_VALUE[] = "af_revenue";
inline constexpr char AF_WATCH_AD[] = "af_watch_ad";
inline constexpr char W_RATE_STAR[] = "w_rate_star";
inline constexpr char W_OPEN_MARKET[] = "w_open_market_rate_page";
inline constexpr char W_GUIDE[] = "w_guide";
inline constexpr char W_CHECK_IN[] = "w_check_in";
inline constexpr char W_SIGNUP[] = "w_sign_up";
inline constexpr char W_COIN_ACQUIRED[] = "w_coin_acquired";
inline constexpr char W_COIN_USED[] = "w_coin_used";
inline constexpr char W_LEVEL_UP[] = "w_level_up";
inline constexpr char W_TOOL_ACQUIRED[] = "w_tool_acquired";
inline constexpr char W_TOOL_UPDATE[] = "w_tool_update";
inline constexpr char W_TOOL_USED[] = "w_tool_used";
inline constexpr char W_TOOL_SOLD[] = "w_tool_sold";
inline constexpr char W_GAME_MATCH[] = "w_game_match";
inline constexpr char W_START_PLAY[] = "w_start_play";
inline constexpr char W_END_PLAY[] = "w_end_play";
inline constexpr char W_TASK[] = "w_task";
inline constexpr char W_ADSCENE_SHOW[] = "w_adscene_show";
inline constexpr char w_ADREWARD_CLICK[] = "w_adreward_click";
inline constexpr char W_SHARE_START[] = "w_start_share";
inline constexpr char W_SHARE_OPEN[] = "w_open_share";
inline constexpr char W_WITHDRAW[] = "w_withdraw";
inline constexpr char W_WITHDRAW_FAIL[] = "w_withdraw_fail";
inline constexpr char W_LOG_IN[] = "w_log_in";
inline constexpr char W_LOGOUT[] = "w_log_out";
inline constexpr char W_FIRST_GET_COINS[] = "first_get_coin";
inline constexpr char W_RETENTION[] = "w_retention";
inline constexpr char W_KEY_BEHAVIOR_1[] = "w_key_behavior1";
inline constexpr char W_KEY_BEHAVIOR_2[] = "w_key_behavior2";
inline constexpr char W_KEY_BEHAVIOR_3[] = "w_key_behavior3";
inline constexpr char W_KEY_BEHAVIOR_4[] = "w_key_behavior4";
inline constexpr char W_KEY_BEHAVIOR_5[] = "w_key_behavior5";
inline constexpr char W_KEY_BEHAVIOR_6[] = "w_key_behavior6";
inline constexpr char W_KEY_BEHAVIOR_7[] = "w_key_behavior7";
inline constexpr char W_KEY_BEHAVIOR_8[] = "w_key_behavior8";
inline constexpr char W_KEY_BEHAVIOR_9[] = "w_key_behavior9";
inline constexpr char W_KEY_BEHAVIOR_10[] = "w_key_behavior10";
inline constexpr char W_KEY_BEHAVIOR_11[] = "w_key_behavior11";

// Levels.
inline constexpr char EVENTID_STARTLEVEL[] = "Event_StartLevel";
inline constexpr char EVENTID_OVERLEVEL[] = "Event_OverLevel";
inline constexpr char EVENTID_DYING[] = "Event_Dying";
inline constexpr char EVENTID_REVIVE[] = "Event_ReviveLevel";
inline constexpr char LEVELID_BEGIN[] = "Level_Begin";
inline constexpr char LEVELID_OVER[] = "Level_Over";
inline constexpr char LEVELID_SCORE[] = "Level_Score";
inline constexpr char CHALLENGE_LEVENT[] = "Level_Challenge";

// Sharing.
inline constexpr char SHARE_POSTCARD[] = "Share2Social";
inline constexpr char CROSS_EXT[] = "CrossExt";
inline constexpr char OPEN_MARKET[] = "OpenMarketRatePage";

// Ads.
inline constexpr char REWARD_VIDEO_STATE[] = "RewardVideoState";
inline constexpr char INTERSTITIAL_STATE[] = "InterstitialState";
inline constexpr char REWARD_VIDEO_IPU[] = "IPU_RewardVideo";
inline constexpr char INTERSTITIAL_IPU[] = "IPU_Interstitial";
inline constexpr char IMPRESSION_VIDEO[] = "Impression_Video";
inline constexpr char IMPRESSION_INTERSTITIAL[] = "Impression_Inter";
inline constexpr char AD_DISPLAY[] = "ShowAD";
inline constexpr char AD_IN_CD[] = "c_ads_in_cd";
inline constexpr char W_AD_IMP[] = "w_ad_imp";
inline constexpr char MIXVIEW_STATE[] = "MixViewState";
inline constexpr char MIXVIEW_VIDEO_IPU[] = "IPU_MixView";
inline constexpr char IMPRESSION_MIXVIEW[] = "Impression_MixView";
inline constexpr char DOWNLOAD_OFFICIAL_VERSION[] = "DownloadOfficial";
inline constexpr char OPEN_OFFICIAL_AD_PANEL[] = "OpenOfficialAdPanel";

// Panels.
inline constexpr char PANEL_EVENT[] = "PanelEvent";
inline constexpr char SINGLE_PANEL_EVENT[] = "SinglePanelEvent";
inline constexpr char W_PAGE_VIEW[] = "w_page_view";
inline constexpr char W_PAGE_CLICK[] = "w_click";

// Login counters.
inline constexpr char LOGIN_COUNT_INDAY[] = "Login_Count_InDay";
inline constexpr char LOGIN_OUTDAY[] = "Login_Count_OutDay";
inline constexpr char LOGIN_DAILY_COUNT[] = "Login_Daily_Count";
inline constexpr char LOGIN_DAILY_TIMES[] = "Login_Daily_Times";

// Steps of an ad.
inline constexpr char TT_AD_SHOW[] = "ad_show";
inline constexpr char TT_AD_POSITION[] = "ad_position";
inline constexpr char TT_IS_AD_SUCCESS[] = "is_success";
inline constexpr char TT_AD_CLICK[] = "ad_button_click";
inline constexpr char TT_AD_VIEW[] = "ad_view";
inline constexpr char TT_AD_COMPLETE[] = "is_completed";

// Conversions.
inline constexpr char START_APP[] = "START_APP";
inline constexpr char PAGE_VIEW[] = "PAGE_VIEW";
inline constexpr char REGISTER[] = "REGISTER";
inline constexpr char VIEW_CONTENT[] = "VIEW_CONTENT";
inline constexpr char CONSULT[] = "CONSULT";
inline constexpr char SEARCH[] = "SEARCH";
inline constexpr char ADD_TO_WISHLIST[] = "ADD_TO_WISHLIST";
inline constexpr char DOWNLOAD_APP[] = "DOWNLOAD_APP";
inline constexpr char RATE[] = "RATE";
inline constexpr char RESERVATION[] = "RESERVATION";
inline constexpr char SHARE[] = "SHARE";
inline constexpr char APPLY[] = "APPLY";
inline constexpr char CLAIM_OFFER[] = "CLAIM_OFFER";
inline constexpr char NAVIGATE[] = "NAVIGATE";
inline constexpr char PRODUCT_RECOMMEND[] = "PRODUCT_RECOMMEND";

// Milestones.
inline constexpr char AdLTV_OneDay_Top10Percent[] = "AdLTV_OneDay_Top10Percent";
inline constexpr char AdLTV_OneDay_Top20Percent[] = "AdLTV_OneDay_Top20Percent";
inline constexpr char AdLTV_OneDay_Top30Percent[] = "AdLTV_OneDay_Top30Percent";
inline constexpr char AdLTV_OneDay_Top40Percent[] = "AdLTV_OneDay_Top40Percent";
inline constexpr char AdLTV_OneDay_Top50Percent[] = "AdLTV_OneDay_Top50Percent";
inline constexpr char Total_Ads_Revenue_001[] = "Total_Ads_Revenue_001";
inline constexpr char FirstDay_LevelEvents_ThirtyPercent[] = "FirstDay_LevelEvents_ThirtyPercent";
inline constexpr char FirstDay_LevelEvents_FortyPercent[] = "FirstDay_LevelEvents_FortyPercent";
inline constexpr char FirstDay_LevelEvents_ThirtyFivePercent[] = "FirstDay_LevelEvents_ThirtyFivePercent";
inline constexpr char FirstDay_RewardVideo_ThirtyPercent[] = "FirstDay_RewardVideo_ThirtyPercent";
inline constexpr char FirstDay_RewardVideo_FortyPercent[] = "FirstDay_RewardVideo_FortyPercent";
inline constexpr char FirstDay_RewardVideo_ThirtyFivePercent[] = "FirstDay_RewardVideo_ThirtyFivePercent";
inline constexpr char FirstDay_withdraw_success[] = "FirstDay_withdraw_success";
inline constexpr char Daily_withdraw_success[] = "Daily_withdraw_success";
inline constexpr char af_purchase[] = "af_purchase";
inline constexpr char af_app_opened[] = "af_app_opened";
inline constexpr char Pass_Level_10[] = "Pass_Level_10";
inline constexpr char Pass_Level_15[] = "Pass_Level_15";
inline constexpr char c_end_play_ox[] = "c_end_play_ox";

// A network's place in a list is its index: in ours, and in the publisher's.
inline constexpr auto PLATFORMLIST = std::to_array<std::string_view>(
    {"mopub",  "adx",        "admob",     "facebook",     "applovin",     "max",       "plinth",
     "fyber",  "ironsource", "adcolony",  "chartboost",   "vungle",       "displayio", "alt",
     "senjoy", "appnext",    "bat",       "inmobi",       "inneractive",  "csj",       "gdt",
     "spread", "dspmob",     "corvelmob", "360",          "4399",         "baidu",     "mobvista",
     "oppo",   "vivo",       "xiaomi",    "creative",     "duadplatform", "amazon",    "flurry",
     "tapjoy", "nend",       "unknown",   "adgeneration", "maio",         "aligames"});
inline constexpr auto CorvelsdkPlatformList = std::to_array<std::string_view>(
    {"unknown",  "adcolony",    "admob",       "applovin", "chartboost", "facebook", "ironsource",   "mopub",
     "plinth",   "marketplace", "fyber",       "inmobi",   "vungle",     "dfp",      "creative",     "duadplatform",
     "baidu",    "displayio",   "csj",         "gdt",      "amazon",     "flurry",   "tapjoy",       "360",
     "xiaomi",   "4399",        "oppo",        "vivo",     "mobvista",   "nend",     "adgeneration", "maio",
     "aligames", "criteo",      "zhonghuiads", "tms",      "five",       "kuaishou", "imobile",      "pangle"});

// That of "unknown" for a network that either list lacks.
int GetPlatformIndexByCorvelsdkIndex(int index);

// What a player of each language is worth, relative to the best. A language may be listed more than once.
struct LanguageGroup {
  float ratio;
  std::vector<std::string_view> languages;
};
std::vector<LanguageGroup> countryRatioDic();

}  // namespace Tovane::DataAnalysisDefine
