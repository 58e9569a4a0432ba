// The client of the cloud text store and of the object storage. Each call ends in one of its two callbacks, in a later
// frame; nothing is cached or tried again. A success callback that throws counts as a failure.
#pragma once

#include <string>

#include "core/singleton/TTetherSingleton.h"

namespace Tovane {

// An error's text is the status and " >>> " for an answer other than 200, and empty for a request that failed.
using OnGetCloudTextSuccess = Callback<void(const std::string& msg)>;
using OnGetCloudError = Callback<void(const std::string& errorMsg)>;
using OnGetCloudTextSuccessWithArgs = Callback<void(const std::string& msg, const Value& args)>;
using OnGetCloudErrorWithArgs = Callback<void(const std::string& errorMsg, const Value& args)>;

class CloudMgr : public TTetherSingleton<CloudMgr> {
 public:
  static constexpr size_t kLargestDownload = 1 << 20;

  // A file of the application's folder in the cloud text store.
  void GetCloudTextRes(const std::string& fileName, OnGetCloudTextSuccess success, OnGetCloudError error);

  // A level from an http or https address, without its line feeds, tabs and blanks. `param` comes back unchanged. The
  // address must hold the level itself: a redirect is a failure.
  void DownLoad(const std::string& url, OnGetCloudTextSuccessWithArgs success, OnGetCloudErrorWithArgs error,
                Value param = {});

  // Stores a JSON text and gives its address. It fails when nothing moves for 20 seconds, and after 60 in all.
  void Upload(const std::string& name, std::string data, Callback<void(const std::string& url)> successCB,
              Action failCB);

  static std::string ComputeHMAC_SHA1Base64(std::string_view data, std::string_view key);
};

}  // namespace Tovane
