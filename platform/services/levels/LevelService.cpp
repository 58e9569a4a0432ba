/*
 * Serves level operations and stored files over HTTP. Answer sends a POST to Call, a PUT to Put
 * and every other method to Get. Call finds the operation by its path, and the operation reads its
 * arguments from the JSON body through checking helpers before it works on the LevelStore.
 * Whatever cannot go on throws a Refusal, which Answer turns into a JSON envelope, so the helpers
 * need no error results. The constructor settles the keys and the first levels before it starts
 * the server.
 */
#include "platform/services/levels/LevelService.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/data/Crypto.h"
#include "platform/data/Json.h"
#include "platform/device/Device.h"

namespace Tovane {
namespace {

constexpr size_t kLongestUid = 128, kLongestAuthor = 64, kLongestUrl = 1024;

constexpr const char* kFirstAuthors[] = {"Bramble", "Pippin", "Clover", "Juniper",  "Fennel",  "Hazel",
                                         "Sorrel",  "Tansy",  "Rowan",  "Marigold", "Thistle", "Wren"};

// Used both as the HTTP status and as the envelope's code. Success has the code 0 there, not 200.
enum Status { kOk = 200, kBadRequest = 400, kForbidden = 403, kNotFound = 404, kConflict = 409 };

// Ends a request with an error that the client is told.
struct Refusal {
  // Refuse sets both alike; Decline leaves the status at 200 and puts the error in the code alone.
  int status, code;
  std::string reason;
};

[[noreturn]] void Refuse(Status status, std::string reason) { throw Refusal{status, status, std::move(reason)}; }

// The request itself was sound, so only the reply's code tells.
[[noreturn]] void Decline(Status code, std::string reason) { throw Refusal{kOk, code, std::move(reason)}; }

HttpServer::Reply Envelope(int status, int code, const std::string& message, const Value& data = {}) {
  return {status, WriteJson(ValueMap{{"code", code}, {"msg", message}, {"data", data}})};
}

// --- The level-sharing operations ---

int Number(const Value& body, std::string_view key, int least, int most = std::numeric_limits<int>::max()) {
  const std::optional<int> number = body[key].TryAs<int>();
  // Both bounds are allowed: for CountPlay's 0 to 1, the numbers 0 and 1 pass and 2 is refused.
  if (!number || *number < least || *number > most) {
    Refuse(kBadRequest, Format("\"{0}\" must be a whole number from {1} to {2}", key, least, most));
  }
  return *number;
}

std::string Text(const Value& body, std::string_view key, size_t shortest, size_t longest) {
  const std::optional<std::string> text = body[key].TryAs<std::string>();
  // Measures decoded characters rather than bytes: "é" counts as 1 although it takes two bytes in
  // UTF-8. A text that is absent is refused even where `shortest` is 0, so an author may be empty
  // but not left out.
  const size_t length = text ? DecodeUtf8(*text).size() : 0;
  if (!text || length < shortest || length > longest) {
    Refuse(kBadRequest, Format("\"{0}\" must be a text of {1} to {2} characters", key, shortest, longest));
  }
  return *text;
}

std::string Uid(const Value& body) { return Text(body, "uid", 1, kLongestUid); }
int Page(const Value& body) { return Number(body, "page", 1); }
// Every int passes, so an id without a level is left to the operation, which declines it rather
// than calling the request malformed.
int LevelId(const Value& body) { return Number(body, "level_id", std::numeric_limits<int>::min()); }

// The order is a template argument so that each listing becomes a plain function of the type
// kOperations holds.
template <LevelStore::Order kOrder>
Value List(LevelStore& store, const StorageSettings&, const Value& body) {
  return ValueMap{{"level_list", store.List(kOrder, Page(body))}};
}

Value ListOwn(LevelStore& store, const StorageSettings&, const Value& body) {
  return ValueMap{{"level_list", store.ListOwn(Uid(body), Page(body))}};
}

Value Find(LevelStore& store, const StorageSettings&, const Value& body) {
  const std::optional<ValueMap> level = store.Find(LevelId(body));
  if (!level) Decline(kNotFound, "no such level");
  return *level;
}

// Every game that opens the workshop fetches what is listed, so only this service's own objects are.
Value Create(LevelStore& store, const StorageSettings& storage, const Value& body) {
  const std::string url = Text(body, "level_content_url", 1, kLongestUrl);
  if (!storage.IsObjectAddress(url)) {
    Refuse(kBadRequest, "\"level_content_url\" must be the address of an object of " + storage.AddressOf(""));
  }
  return ValueMap{{"level_id", store.Create(Uid(body), Text(body, "author", 0, kLongestAuthor), url)}};
}

Value Delete(LevelStore& store, const StorageSettings&, const Value& body) {
  // Looked up first to tell the two failures apart: an unknown id gives the code 404, a level with
  // another uid 403.
  if (!store.Find(LevelId(body))) Decline(kNotFound, "no such level");
  if (!store.Delete(LevelId(body), Uid(body))) Decline(kForbidden, "only its author may delete a level");
  return {};
}

Value CountPlay(LevelStore& store, const StorageSettings&, const Value& body) {
  if (!store.CountPlay(LevelId(body), Number(body, "is_success", 0, 1) == 1)) Decline(kNotFound, "no such level");
  return {};
}

// Paths are matched whole, so a trailing slash already makes an unknown operation. All entries
// share one signature, which is why some operations take settings they do not use.
const std::map<std::string, Value (*)(LevelStore&, const StorageSettings&, const Value&)> kOperations = {
    {"/api/v1/new_level/list", &List<LevelStore::Order::Newest>},
    {"/api/v1/hot_level/list", &List<LevelStore::Order::MostPlayed>},
    {"/api/v1/hard_level/list", &List<LevelStore::Order::Hardest>},
    {"/api/v1/my_level/list", &ListOwn},
    {"/api/v1/level/info", &Find},
    {"/api/v1/level/create", &Create},
    {"/api/v1/level/delete", &Delete},
    {"/tracking/v1/level/incr_challenge", &CountPlay},
};

// --- Files ---

bool IsPlainName(std::string_view name) { return StorageSettings::IsPlainName(name); }

// What follows the application's folder in a request's path.
std::string FileName(const std::string& path) {
  const std::string folder = Format("/{0}/", Device::kApplicationId);
  if (!path.starts_with(folder)) Refuse(kNotFound, "files lie below " + folder);
  const std::string name = path.substr(folder.size());
  // Each part between slashes is checked by itself. Get joins the name to a folder's path, where a
  // part such as ".." would lead out of that folder.
  if (!std::ranges::all_of(Split(name, '/'), &IsPlainName)) {
    Refuse(kBadRequest, "a name is made of letters, digits, '.', '_' and '-', and does not begin with '.'");
  }
  return name;
}

// The store opens its file in the constructor's initialiser list, before the body runs, so the
// folder has to be made on the way there.
std::string DatabaseIn(const std::string& folder) {
  Files::MakeFolder(folder);
  return folder + "/levels.db";
}

}  // namespace

LevelService::LevelService(Options options, AssetStore& resources)
    : m_Options(std::move(options)), m_Store(DatabaseIn(m_Options.folder)) {
  if (!Storage().HasKeys()) UseOwnKeys();
  // All or nothing: if one level fails, the rollback also takes back the mark that IsNew looks
  // for, and the next start tries again.
  if (m_Store.IsNew()) m_Store.Atomically([&] { AddFirstLevels(resources); });
  HttpServer::Options server = m_Options.server;
  server.largestBody = kLargestBody;
  // Comes last because requests can reach Answer from here on, and it needs both the keys and the
  // store.
  m_Server.emplace(server, std::bind_front(&LevelService::Answer, this));
}

// The file has the form of a settings file, so that it can be handed to the players of a service on its own.
void LevelService::UseOwnKeys() {
  // Only a missing file is written. A damaged one is never replaced, since clients may still hold
  // its keys.
  if (!Files::Exists(KeyFile())) {
    const ValueMap keys{{"publicKey", "level-" + Crypto::RandomUuid()}, {"privateKey", Crypto::RandomUuid()}};
    Files::Replace(KeyFile(), WriteJson(ValueMap{{"storage", keys}}) + '\n', Files::Readers::OwnerOnly);
  }
  // An unreadable file or one that is not JSON leaves the settings without keys, so the check at
  // the end catches these cases too.
  const std::string text = Files::Read(KeyFile()).value_or("");
  if (IsValidJson(text)) ReadValue(m_Options.storage, ParseJson(text)["storage"]);
  if (!Storage().HasKeys()) throw DataError(KeyFile() + " is damaged; remove it to get a new pair of keys");
}

void LevelService::AddFirstLevels(AssetStore& resources) {
  // Assets are numbered from 1 and the first gap ends the loop: with level_1, level_2 and level_4,
  // two levels are added.
  for (size_t i = 0; const auto level = resources.Load<TextAsset>(Format("SharedLevels/level_{0}", i + 1)); ++i) {
    const std::string name = Format("starter-{0}", i + 1);
    m_Store.PutObject(name, level->Text());
    // The twelve names repeat, so level 13 has i = 12 and is Bramble's again. No uid is given, so
    // these levels appear in nobody's own list.
    m_Store.Create(std::nullopt, kFirstAuthors[i % std::size(kFirstAuthors)], Storage().AddressOf(name));
  }
}

HttpServer::Reply LevelService::Answer(const Request& request) {
  try {
    return request.method == "POST" ? Call(request) : request.method == "PUT" ? Put(request) : Get(request);
  } catch (const Refusal& refusal) {
    return Envelope(refusal.status, refusal.code, refusal.reason);
  }
}

HttpServer::Reply LevelService::Call(const Request& request) {
  // Checked before the path and the body, so a request without the parameter gets 403 whatever
  // else is wrong with it.
  const auto access = request.query.find(m_Options.accessParameter);
  if (access == request.query.end() || access->second != "1") Refuse(kForbidden, "the access parameter is missing");
  const auto operation = kOperations.find(request.path);
  if (operation == kOperations.end()) Refuse(kNotFound, "no such operation");
  if (!IsValidJson(request.body)) Refuse(kBadRequest, "the body is not JSON");
  return Envelope(kOk, 0, "ok", operation->second(m_Store, Storage(), ParseJson(request.body)));
}

HttpServer::Reply LevelService::Put(const Request& request) {
  const std::string name = FileName(request.path);
  // Cloud texts share the folder, and no upload may pass for one.
  if (!IsPlainName(name) || name.ends_with(".txt")) Refuse(kBadRequest, "that name is kept for cloud texts");
  // The expected header is worked out for this very name from the service's own storage settings,
  // so both sides must use the same keys.
  if (!Crypto::SecretsMatch(request.Header("authorization"), Storage().Authorization(name))) {
    Refuse(kForbidden, "the signature does not match");
  }
  // The content type is compared as a whole; a differing parameter after it is enough for a
  // refusal.
  if (request.Header("content-type") != StorageSettings::kContentType || !IsValidJson(request.body)) {
    Refuse(kBadRequest, "an object must be JSON");
  }
  // A stored object is never overwritten: a second upload under its name gets 409 and the first
  // content stays.
  if (!m_Store.PutObject(name, request.body)) Refuse(kConflict, "an object of that name exists");
  return Envelope(kOk, 0, "ok");
}

HttpServer::Reply LevelService::Get(const Request& request) {
  const std::string name = FileName(request.path);
  // A cloud text hides an object of the same name. It is read from disk on each request, so an
  // edited file shows without a restart.
  if (auto text = Files::Read(m_Options.folder + "/cloud/" + name)) {
    return {kOk, *std::move(text), "text/plain; charset=utf-8"};
  }
  std::optional<std::string> object = m_Store.GetObject(name);
  if (!object) Refuse(kNotFound, "no such file");
  return {kOk, *std::move(object)};
}

}  // namespace Tovane
