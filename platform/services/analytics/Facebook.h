// Stands in for the Facebook SDK: initialisation, app events, login and the access token, Graph requests, sharing and
// app requests. Calls go to the journal, never with the token. Its settings are the section "facebook":
//
//   {"facebook": {"login": "granted", "userId": "1000", "graph": "http://127.0.0.1:8800"}}
//
// A login answers in the next frame: "granted" (the default) logs `userId` in with a fresh token, "refused" changes
// nothing. A Graph request is real HTTP to `graph` with the token as a bearer; without `graph` it fails. Sharing and
// app requests succeed in the next frame. Every answer comes on the main thread, never inside the call.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/Value.h"
#include "platform/data/Fields.h"
#include "platform/render/Bitmap.h"

namespace Tovane::Facebook {

inline constexpr char kName[] = "Facebook";

struct FacebookSettings {
  std::string login = "granted";  // Or "refused".
  std::string userId = "1000";
  std::string graph;  // The Graph API's base address, http or https; none: every request fails.

  void Describe(Fields& fields) { FIELDS(login, userId, graph); }
};

// Throws DataError on a section that does not read.
void CheckSettings();

struct AccessToken {
  std::string userId;
  std::string tokenString;  // Never logged.
  std::vector<std::string> permissions;
};

struct LoginResult {
  std::string error;  // Empty when there is none.
};

// The body of the answer as JSON text, or for a picture the decoded picture; an error text on failure.
struct GraphResult {
  std::string error;
  std::string rawResult;
  std::optional<Bitmap> texture;
};

struct ShareResult {
  std::string error;
};

bool IsInitialized();
// Runs `onComplete` once initialisation ends, in the next frame.
void Init(Action onComplete = {});
void ActivateApp();
void LogAppEvent(std::string_view event, float valueToSum, const ValueMap& parameters = {});

void LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback<void(const LoginResult&)> answer);
void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                 Callback<void(const LoginResult&)> answer);
bool IsLoggedIn();
// None while nobody is logged in.
std::optional<AccessToken> CurrentAccessToken();
void LogOut();

enum class HttpMethod { GET, POST };
// A 15 s time-out; a path that names a picture ("/…/picture") answers with the picture.
void API(const std::string& path, HttpMethod method, Callback<void(const GraphResult&)> answer,
         const std::vector<std::pair<std::string, std::string>>& formData = {});

void ShareLink(const std::string& contentUrl, const std::string& contentTitle, const std::string& contentDescription,
               const std::string& photoUrl, Callback<void(const ShareResult&)> answer);
void FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
               const std::string& linkCaption, const std::string& linkDescription, const std::string& picture,
               const std::string& mediaSource, Callback<void(const ShareResult&)> answer);
void AppRequest(const std::string& message, const std::vector<std::string>& to, const std::vector<std::string>& filters,
                const std::vector<std::string>& excludeIds, std::optional<int> maxRecipients, const std::string& data,
                const std::string& title, Callback<void(const ShareResult&)> answer);

}  // namespace Tovane::Facebook
