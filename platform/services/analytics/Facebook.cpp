/*
 * Answers the game's Facebook calls from local settings and keeps the login in one shared State.
 * Logins, shares and requests get made-up answers, posted through the Inbox so that they arrive
 * after the call has returned. API alone goes to the network, at the address from the settings,
 * adds the current token if there is one, and turns the reply into a picture, a JSON text or an
 * error. A login must have been answered before its token shows up in CurrentAccessToken or in API
 * requests.
 */
#include "platform/services/analytics/Facebook.h"

#include "platform/base/Format.h"
#include "platform/base/Global.h"
#include "platform/base/Random.h"
#include "platform/data/Json.h"
#include "platform/data/Settings.h"
#include "platform/net/Http.h"
#include "platform/services/Inbox.h"
#include "platform/storage/Journal.h"

namespace Tovane::Facebook {
namespace {

constexpr char kSection[] = "facebook";
constexpr double kGraphTimeout = 15;
constexpr char kReadPermission[] = "public_profile", kPublishPermission[] = "publish_actions";

struct State {
  bool initialized = false;
  std::optional<AccessToken> token;
  // Kept in the state so that successive logins draw on from one sequence and do not restart it.
  RandomGenerator tokens{Random::FreshSeed()};
};

State& Current() { return Global<State>(); }

FacebookSettings Chosen() { return Settings::Read<FacebookSettings>(kSection); }

void Note(std::string_view call, Args args = {}) { Journal::Record(kName, call, std::move(args)); }

// Both arguments are moved into the post, so nothing of the caller's needs to outlive the call.
template <class Result>
void AnswerLater(Callback<void(const Result&)> answer, Result result) {
  Inbox::Post({kNoOwner, [answer = std::move(answer), result = std::move(result)] { answer(result); }});
}

ValueList ToValues(const std::vector<std::string>& texts) { return {texts.begin(), texts.end()}; }

// The permissions asked for are only recorded. What is granted depends on `publish` alone:
// public_profile, plus publish_actions for a publish login.
void LogIn(const std::vector<std::string>& permissions, bool publish, Callback<void(const LoginResult&)> answer) {
  Note(publish ? "LogInWithPublishPermissions" : "LogInWithReadPermissions", {ToValues(permissions)});
  const FacebookSettings settings = Chosen();
  // Any value but "granted" counts as a refusal, and a token from an earlier login stays in force.
  if (settings.login != "granted") {
    return AnswerLater(std::move(answer), LoginResult{.error = "The player refused the login"});
  }
  Inbox::Post({kNoOwner, [answer = std::move(answer), publish, userId = settings.userId] {
                 State& state = Current();
                 std::vector<std::string> granted{kReadPermission};
                 if (publish) granted.emplace_back(kPublishPermission);
                 // Replaces the whole token, so a read login after a publish login leaves only
                 // public_profile. It is set before the answer, so the listener already finds
                 // itself logged in.
                 state.token =
                     AccessToken{.userId = userId,
                                 .tokenString = Format("{0:x}{1:x}", state.tokens.Next(), state.tokens.Next()),
                                 .permissions = std::move(granted)};
                 answer(LoginResult{});
               }});
}

// Cuts off the query first: "/me/picture?type=large" becomes "/me/picture" and matches, while
// "/me/pictures" does not.
bool IsPicturePath(std::string_view path) {
  const std::string_view plain = path.substr(0, path.find('?'));
  return plain.ends_with("/picture");
}

// application/x-www-form-urlencoded: letters, digits and "-._~" stay, a space and every other byte become %XX.
std::string FormEscaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    // A plain char may be negative, which std::isalnum does not accept and which would spoil the
    // table index. As an unsigned byte, 0xC3 splits into 12 and 3 and gives "%C3".
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
      escaped += c;
    } else {
      escaped += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return escaped;
}

std::string FormEncoded(const std::vector<std::pair<std::string, std::string>>& fields) {
  std::string body;
  for (const auto& [key, value] : fields) {
    // Each pair adds at least "=", so an empty body can only mean the first pair. The pairs a, 1
    // and b, "x y" give "a=1&b=x%20y".
    if (!body.empty()) body += '&';
    body += FormEscaped(key) + '=' + FormEscaped(value);
  }
  return body;
}

// The order matters: a failed request is reported first, and pictures are handled before the JSON
// check, which their bytes would not pass.
GraphResult ReadGraphAnswer(const std::string& path, const HttpResponse& reply) {
  if (reply.Failed()) return {.error = reply.error.empty() ? reply.StatusAndError() : reply.error};
  if (IsPicturePath(path)) {
    for (Bitmap (*decode)(std::string_view) : {&Bitmap::FromPng, &Bitmap::FromJpeg}) {
      // A DataError means that this decoder cannot read the bytes, so the next one gets its turn;
      // other exceptions pass through.
      try {
        return {.texture = decode(reply.body)};
      } catch (const DataError&) {
      }
    }
    return {.error = "The picture is neither PNG nor JPEG"};
  }
  if (!IsValidJson(reply.body)) return {.error = "The answer is not JSON"};
  const Value answer = ParseJson(reply.body);
  // A reply that arrived well can still carry an error. Its message is used if there is one,
  // otherwise the whole error object as JSON.
  if (const Value& error = answer["error"]; !error.IsNull()) {
    return {.error = error["message"].IsNull() ? WriteJson(error) : error["message"].ToString()};
  }
  return {.rawResult = reply.body};
}

}  // namespace

void CheckSettings() { Settings::Check<FacebookSettings>(kSection); }

bool IsInitialized() { return Current().initialized; }

void Init(Action onComplete) {
  Note(__func__);
  Inbox::Post({kNoOwner, [onComplete] {
                 // Set before the callback, so code run from onComplete sees IsInitialized as
                 // true.
                 Current().initialized = true;
                 onComplete();
               }});
}

void ActivateApp() { Note(__func__); }

void LogAppEvent(std::string_view event, float valueToSum, const ValueMap& parameters) {
  Note(__func__, {event, valueToSum, parameters});
}

void LogInWithReadPermissions(const std::vector<std::string>& permissions, Callback<void(const LoginResult&)> answer) {
  LogIn(permissions, false, std::move(answer));
}

void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                 Callback<void(const LoginResult&)> answer) {
  LogIn(permissions, true, std::move(answer));
}

bool IsLoggedIn() { return Current().token.has_value(); }

std::optional<AccessToken> CurrentAccessToken() { return Current().token; }

void LogOut() {
  Note(__func__);
  Current().token.reset();
}

void API(const std::string& path, HttpMethod method, Callback<void(const GraphResult&)> answer,
         const std::vector<std::pair<std::string, std::string>>& formData) {
  const bool isPost = method == HttpMethod::POST;
  // The form data and the token stay out of the journal; only path and method are written.
  Note(__func__, {path, isPost ? "POST" : "GET"});
  const std::string base = Chosen().graph;
  if (base.empty()) return AnswerLater(std::move(answer), GraphResult{.error = "No Graph address is set"});

  // Address and path are joined as they are, so one of them must bring the slash. Form data is
  // sent with POST only and ignored for GET.
  HttpRequest request{.url = base + path, .method = isPost ? "POST" : "GET", .timeout = kGraphTimeout};
  if (isPost) {
    request.body = FormEncoded(formData);
    request.contentType = "application/x-www-form-urlencoded";
  }
  // The token is copied into the request here, so a later logout does not affect a request already
  // sent.
  if (const std::optional<AccessToken>& token = Current().token) {
    request.headers.emplace_back("Authorization", "Bearer " + token->tokenString);
  }
  Http::Send(std::move(request), {kNoOwner, [answer = std::move(answer), path](const HttpResponse& reply) {
                                    answer(ReadGraphAnswer(path, reply));
                                  }});
}

void ShareLink(const std::string& contentUrl, const std::string& contentTitle, const std::string& contentDescription,
               const std::string& photoUrl, Callback<void(const ShareResult&)> answer) {
  Note(__func__, {contentUrl, contentTitle, contentDescription, photoUrl});
  // Sharing succeeds in every case, as do FeedShare and AppRequest, with a default result that
  // holds nothing of what was shared.
  AnswerLater(std::move(answer), ShareResult{});
}

void FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
               const std::string& linkCaption, const std::string& linkDescription, const std::string& picture,
               const std::string& mediaSource, Callback<void(const ShareResult&)> answer) {
  Note(__func__, {toId, link, linkName, linkCaption, linkDescription, picture, mediaSource});
  AnswerLater(std::move(answer), ShareResult{});
}

void AppRequest(const std::string& message, const std::vector<std::string>& to, const std::vector<std::string>& filters,
                const std::vector<std::string>& excludeIds, std::optional<int> maxRecipients, const std::string& data,
                const std::string& title, Callback<void(const ShareResult&)> answer) {
  // An unset limit is written as null, so the arguments after it keep their places in the journal
  // line.
  Note(__func__, {message, ToValues(to), ToValues(filters), ToValues(excludeIds),
                  maxRecipients ? Value(*maxRecipients) : Value(), data, title});
  AnswerLater(std::move(answer), ShareResult{});
}

}  // namespace Tovane::Facebook
