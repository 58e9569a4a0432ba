// The one client of the level-sharing service. Each operation posts a JSON body and hands the result on later: the
// lists, the search and the deletion as events (which the editor lobby hears), the creation through its callbacks. It
// keeps nothing between requests. While a lobby or publishing request runs, WebLoadingPanel covers the screen.
#pragma once

#include <string>
#include <vector>

#include "core/singleton/TTetherSingleton.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

class LevelEditorHTTPMgr : public TTetherSingleton<LevelEditorHTTPMgr> {
 public:
  // One shared level as the service lists it.
  struct EditorLevelData {
    int level_id = 0;
    std::string author;
    std::string level_content_url;
    int challenge_times = 0;
    int success_times = 0;

    void Describe(Fields& fields) { FIELDS(level_id, author, level_content_url, challenge_times, success_times); }
    bool operator==(const EditorLevelData&) const = default;
  };

  struct EditorLevelListData {
    std::vector<EditorLevelData> level_list;
    void Describe(Fields& fields) { FIELDS(level_list); }
  };

  struct EditorLevelCreateData {
    int level_id = 0;
    void Describe(Fields& fields) { FIELDS(level_id); }
  };

  // The replies. "data" may be missing; a reply that does not fit its record counts as no reply.
  template <class Data>
  struct Response {
    int code = 0;
    std::string msg;
    std::optional<Data> data;
    void Describe(Fields& fields) { FIELDS(code, msg, data); }
  };
  using EditorLevelListResponse = Response<EditorLevelListData>;
  using CreateLevelResponse = Response<EditorLevelCreateData>;
  using SearchLevelResponse = Response<EditorLevelData>;
  using DelLevelResponse = Response<Value>;

  // The port of the challenge report, on the service's own address.
  static constexpr char kTrackingPort[] = ":8099";
  static constexpr double kTimeoutSeconds = 15;

  // These four send OnGetEditorLevelListSuccess: with the page's EditorLevelListData, or with nothing.
  void GetNewLevelList(int page);
  void GetHotLevelList(int page);
  void GetDifLevelList(int page);
  void GetOwnLevelList(int page);

  // OnDelLevelSuccess with the id, once the service has deleted it.
  void DelOwnLevel(int level_id);

  // Registers an uploaded level file; either callback may be missing.
  void CreateLevel(const std::string& url, const std::string& userName, Callback<void(int levelId)> success,
                   Action failure);

  // A play of a shared level has ended: `success` is 1 for a win, 0 for a loss. Nothing comes back.
  void UpChallangeLevelInfo(int levelid, int success);

  // OnSearchLevelSuccess with the EditorLevelData when the service knows the level.
  void SearchLevel(int levelid);

  // Requests sent and not yet answered.
  int PendingRequests() const { return m_Pending; }

  // What every request starts with.
  static ValueMap CreateHttpHand();

  // "http://" + address + port + "/" + path + "?" + access parameter + "=1".
  static std::string AddressOf(const std::string& path, const std::string& port = "");

  // What begins the name of each level file that this player publishes: the first 16 hexadecimal digits of the
  // SHA-256 of the device id. The lists hand those names out, and deleting a level takes the id itself.
  static std::string PublisherMark();

  // A level file's name starts with the mark of the device that published it, or, for those published before the mark,
  // with its id.
  static bool IsOwnLevelAddress(const std::string& url);

  // Levels are fetched only from the storage of the settings.
  static bool IsStorageAddress(const std::string& url);

 private:
  using Handler = Callback<void(const std::optional<std::string>& reply)>;

  void SendHttpRequestNoencrypt(const std::string& path, const std::string& json, Handler handler,
                                const std::string& port, bool showOverlay);
  void RequestList(const std::string& path, int page, bool withUid);

  int m_Pending = 0;
};

}  // namespace Brindlecote::Game
