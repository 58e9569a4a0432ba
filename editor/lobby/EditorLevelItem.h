// One row of the editor lobby: a shared level's id, author and counters, a small preview drawn from its level file,
// and the buttons that play or delete it. The list recycles rows, so every fill starts afresh, and a download that
// ends after its row moved on to another level is dropped.
#pragma once

#include "editor/design/EditorPropItems.h"
#include "editor/service/LevelEditorHTTPMgr.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace Brindlecote::Game {

class EditorLobbyPanel;

class EditorLevelItem : public Behaviour {
 public:
  static constexpr int kOwnTab = 3;

  using EditorLevelData = LevelEditorHTTPMgr::EditorLevelData;

  EditorLevelData data;
  bool isOwn = false;
  bool isMapDownloaded = false;
  Callback<void(int levelId)> onFailDownLoadMap;

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnDestroy() override { m_Destroyed = true; }

  void PasteData(const EditorLevelData& level, int tabIndex, EditorLobbyPanel& lobby);
  void ResetData();
  void UpdateSelectShow(int levelId);
  void GetInGame(int paidBy);

  // Where a level is kept once downloaded; empty for an id that may not be cached.
  static std::string CachePath(int levelId);

  void OnRecycle() { ResetData(); }
  void BanInBtn() { isMapDownloaded = false; }
  void ReleaseInBtn() { isMapDownloaded = true; }

 private:
  void UpdateContentShow();
  void StartLoadMap();
  void OnDownloaded(const std::string& text, const Value& levelId);
  void OnDownloadFailed(const std::string& error, const Value& levelId);
  void OnMapLoadSuccess();
  bool Shows(const Value& levelId) const { return !m_Destroyed && levelId.Or(-1) == data.level_id; }

  void OnBtnInCB();
  void OnBtnCoinInCB();
  void OnBtnDelCB();

  Ref<Button> m_BtnIn, m_BtnCoinIn, m_BtnDel;
  Ref<Node> m_EnterTrans, m_ObjCoinIn, m_ObjFreeIn;
  Ref<Text> m_TextLevelID, m_TextAuth, m_TextChallange, m_TextSuccess, m_TextCoin;
  Ref<CellGrid> m_GridRoot;

  int _tabIndex = 0;
  LevelPtr _loadedMapdata;
  Ref<EditorLobbyPanel> context;
  bool m_Destroyed = false;
};

}  // namespace Brindlecote::Game
