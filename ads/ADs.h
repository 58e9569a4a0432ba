// The ad networks, and the short codes by which analytics events name them.
#pragma once

#include <string>
#include <string_view>

namespace Tovane {
namespace ADs {

// The name must match exactly, so pass it in lower case. Any other is "99".
std::string TransSdkName(std::string_view sdkName);

// The only constant of this list without a row in TransSdkName's table, so it yields "99" by the
// same fallback as a misspelt name. A new network needs both a constant here and a row there, or
// its events carry "99" too.
inline constexpr char AD_SDK_UNKNOWN[] = "unknown";
inline constexpr char AD_SDK_MOPUB[] = "mopub";
// The value differs from the constant's name: this text gives "2", while "dfp" finds no row and
// gives "99".
inline constexpr char AD_SDK_DFP[] = "google_ad_manager";
inline constexpr char AD_SDK_ADMOB[] = "admob";
inline constexpr char AD_SDK_FACEBOOK[] = "facebook";
inline constexpr char AD_SDK_APPLOVIN[] = "applovin";
inline constexpr char AD_SDK_APPLOVIN_MAX[] = "applovin_max";
// Written with a space, where "zhonghui_ads" has an underscore. The match is exact, so
// "plinth_ads" would give "99" and not "6".
inline constexpr char AD_SDK_PLINTH[] = "plinth ads";
inline constexpr char AD_SDK_IRON_SOURCE[] = "ironsource";
inline constexpr char AD_SDK_ADCOLONY[] = "adcolony";
inline constexpr char AD_SDK_CHARTBOOST[] = "chartboost";
inline constexpr char AD_SDK_VUNGLE[] = "vungle";
inline constexpr char AD_SDK_DISPLAYIO[] = "displayio";
inline constexpr char AD_SDK_INMOBI[] = "inmobi";
inline constexpr char AD_SDK_FYBER[] = "fyber";
inline constexpr char AD_SDK_TOUTIAO[] = "toutiao";
inline constexpr char AD_SDK_GDT[] = "gdt";
// Found only as "marketplace", which gives "22"; "dspmob" has no row.
inline constexpr char AD_SDK_DSPMOB[] = "marketplace";
// Digits, but still a name: "360" becomes "24", and "4399" below becomes "25". Translate a name
// only once, since a code is not a name: "24" passed in again gives "99".
inline constexpr char AD_SDK_360[] = "360";
inline constexpr char AD_SDK_4399[] = "4399";
inline constexpr char AD_SDK_BAIDU[] = "baidu";
// Found only as "mintegral", which gives "27"; "mobvista" gives "99".
inline constexpr char AD_SDK_MOBVISTA[] = "mintegral";
inline constexpr char AD_SDK_OPPO[] = "oppo";
inline constexpr char AD_SDK_VIVO[] = "vivo";
inline constexpr char AD_SDK_XIAOMI[] = "xiaomi";
inline constexpr char AD_SDK_CREATIVE[] = "creative";
inline constexpr char AD_SDK_DAP[] = "dap";
inline constexpr char AD_SDK_AMAZON[] = "amazon";
inline constexpr char AD_SDK_FLURRY[] = "flurry";
inline constexpr char AD_SDK_TAPJOY[] = "tapjoy";
inline constexpr char AD_SDK_NEND[] = "nend";
inline constexpr char AD_SDK_MOBRAIN[] = "mobrain";
inline constexpr char AD_SDK_ADGENERATION[] = "adgeneration";
inline constexpr char AD_SDK_MAIO[] = "maio";
inline constexpr char AD_SDK_ALI_GAMES[] = "aligames";
inline constexpr char AD_SDK_TUIA[] = "tuia";
inline constexpr char AD_SDK_CRITEO[] = "criteo";
inline constexpr char AD_SDK_ZHONGHUI_ADS[] = "zhonghui_ads";
inline constexpr char AD_SDK_TMS[] = "tms";
inline constexpr char AD_SDK_FIVE[] = "five";
inline constexpr char AD_SDK_KUAI_SHOU[] = "kuaishou";
inline constexpr char AD_SDK_PANGLE[] = "pangle";
inline constexpr char AD_SDK_YKY[] = "yky";
inline constexpr char AD_SDK_IMOBILE[] = "imobile";
inline constexpr char AD_SDK_SIGMOB[] = "sigmob";
inline constexpr char AD_SDK_PREBID[] = "prebid";
inline constexpr char AD_SDK_OUPENG[] = "oupeng";
inline constexpr char AD_SDK_APPNEXUS[] = "appnexus";
inline constexpr char AD_SDK_IFLY[] = "ifly";
inline constexpr char AD_SDK_YOUDAO[] = "youdao";
inline constexpr char AD_SDK_ALIBC[] = "alibc";
inline constexpr char AD_SDK_QTT[] = "qtt";
inline constexpr char AD_SDK_LINKAI[] = "linkai";
inline constexpr char AD_SDK_JAD[] = "jad";
// From here on the constants' names are in mixed case, but their values stay in lower case:
// "topon" gives "62", "TopOn" gives "99".
inline constexpr char AD_SDK_TopOn[] = "topon";
inline constexpr char AD_SDK_TradPlus[] = "tradplus";
inline constexpr char AD_SDK_MeiShu[] = "meishu";
inline constexpr char AD_SDK_AppLovin_Exchange[] = "applovin_exchange";

}  // namespace ADs

namespace IronSourceAD {
namespace ADs = Tovane::ADs;
}

}  // namespace Tovane
