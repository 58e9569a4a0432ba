#include "sdk/analytics/DataAnalysisDefine.h"

#include <algorithm>

namespace Tovane::DataAnalysisDefine {

int GetPlatformIndexByCorvelsdkIndex(int index) {
  const bool isListed = index >= 0 && index < std::ssize(CorvelsdkPlatformList);
  auto place = std::ranges::find(PLATFORMLIST, isListed ? CorvelsdkPlatformList[index] : "");
  if (place == PLATFORMLIST.end()) place = std::ranges::find(PLATFORMLIST, "unknown");
  return static_cast<int>(place - PLATFORMLIST.begin());
}

std::vector<LanguageGroup> countryRatioDic() {
  return {
      {1, {"Dutch", "English", "German", "Swedish", "German", "Dutch", "Japanese", "Norwegian", "Danish"}},
      {0.6f, {"ChineseTraditional", "Icelandic", "English", "French", "Finnish", "Spanish"}},
      {0.36f, {"Korean", "Spanish", "Portuguese", "Estonian", "Slovenian", "Latvian", "Italian", "Greek", "Bulgarian"}},
      {0.1f,
       {"Romanian", "Belarusian", "Polish", "Slovak", "Czech", "SerboCroatian", "Indonesian", "Hungarian", "Russian",
        "Ukrainian"}},
  };
}

}  // namespace Tovane::DataAnalysisDefine
