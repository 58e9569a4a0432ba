// The social layer's section of SDKConfig.
#pragma once

#include <string>

#include "platform/data/Fields.h"

namespace Tovane {

struct FBConfig {
  std::string appLinkAndroid, appLinkiOS, previewImageAndroid, previewImageiOS, shareLink;

  void Describe(Fields& fields) { FIELDS(appLinkAndroid, appLinkiOS, previewImageAndroid, previewImageiOS, shareLink); }
};

struct SocialConfig {
  bool isEnable = true;
  FBConfig fbConfig;

  std::string shareLink = "https://brindlecote.example/play";                  // Follows every shared text.
  std::string sharePicLink = "https://brindlecote.example/play?from=picture";  // The QR code of a share picture.
  std::string appStoreHost = "apps.example";

  void Describe(Fields& fields) { FIELDS(isEnable, fbConfig, shareLink, sharePicLink, appStoreHost); }
};

}  // namespace Tovane
