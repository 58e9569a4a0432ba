/*
 * Publishes the tested level in two chained requests: Up stores its JSON, and the address that
 * comes back is registered through CreateLevel, whose id reaches OnCreated. The buttons are banned
 * before the first request and released when either one fails or both succeed, so one upload runs
 * at a time. Closing the panel leads back to the editor lobby.
 */
#include "editor/publish/EditorTestSuccessPanel.h"

#include "core/helpers/Dates.h"
#include "core/log/Log.h"
#include "editor/service/LevelEditorHTTPMgr.h"
#include "platform/animation/Tween.h"
#include "platform/base/Strings.h"
#include "platform/data/Json.h"
#include "platform/device/Device.h"
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "social/cloud/CloudMgr.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

constexpr float kShakeSeconds = 0.3f, kShakeStrength = 0.5f, kShakePause = 1;
constexpr int kShakeVibrato = 5;

}  // namespace

void EditorTestSuccessPanel::Describe(Fields& fields) {
  SelfClosingPanel::Describe(fields);
  FIELDS(m_Inputtxt_name, m_BtnUpload, m_BtnContinue, m_BtnNext, m_BtnShare, m_Bg, pageUpload, pageSuccess,
         m_ObjShareTip, m_TextSuccessLevelID);
  fields.Add("group", m_Group);
}

// The mark has to come first and be followed by an underscore, because IsOwnLevelAddress compares
// what stands before the first one. The milliseconds keep one device's uploads apart.
std::string EditorTestSuccessPanel::UploadName() {
  return Format("{0}_{1}", LevelEditorHTTPMgr::PublisherMark(), CustomExtensions::CurrentTimeMillis());
}

void EditorTestSuccessPanel::OnUIInit() {
  SelfClosingPanel::OnUIInit();
  Bind(m_BtnUpload, onClickBtnUpload, &EditorTestSuccessPanel::OnBtnUpLoadCB);
  Bind(m_BtnContinue, onClickBtnContinue, &EditorTestSuccessPanel::HideSelfWithAnim);
  Bind(m_BtnNext, &EditorTestSuccessPanel::HideSelfWithAnim);
  Bind(m_BtnShare, &EditorTestSuccessPanel::OnBtnShareCB);
}

void EditorTestSuccessPanel::OnPanelOpen(const Args&) {
  if (Player().IfUserNameSetted()) m_Inputtxt_name->SetText(*Player().userName);
  m_Bg->SetSprite(GameplayMgr::S().curBgSkinSpriteSmall);
  Node& tip = *m_ObjShareTip;
  // One round lasts 1.3 seconds, a shake of 0.3 and a rest of 1, and repeats until OnClose kills
  // it.
  Tweens::Sequence(tip)
      .Append(Tweens::ShakeScale(tip, kShakeSeconds, kShakeStrength, kShakeVibrato, 0))
      .AppendInterval(kShakePause)
      .Forever();
}

void EditorTestSuccessPanel::OnClose() {
  SelfClosingPanel::OnClose();
  Tweens::Kill(*m_ObjShareTip);
  UIMgr::S().OpenPanel(UIID::EditorLobbyPanel);
}

void EditorTestSuccessPanel::OnBtnUpLoadCB() {
  const std::string typed(Trim(m_Inputtxt_name->GetText()));
  // A blank field is accepted once a name has been saved, and the level then goes out under that
  // name.
  if (typed.empty() && !Player().IfUserNameSetted()) return ShowToast("Setting_enter");
  Report("c_creative_diy_upload");
  if (!typed.empty()) Player().SetUserName(typed);
  Up();
}

void EditorTestSuccessPanel::Up() {
  BanAllBtn();
  // Made anew on each attempt, so a retry after a failure does not reuse the earlier name.
  const std::string name = UploadName();
  Log::e("{0}", name);
  const LevelPtr& level = GameplayMgr::S().testSaveData;
  const std::string body = level ? ToJson(*level) : "{}";
  CloudMgr::S().Upload(name, body,
                       {this,
                        [this](const std::string& url) {
                          Log::i("{0}", url);
                          LevelEditorHTTPMgr::S().CreateLevel(url, Player().userName.value_or(""),
                                                              {this, &EditorTestSuccessPanel::OnCreated},
                                                              {this, &EditorTestSuccessPanel::ReleaseAllBtn});
                        }},
                       {this, &EditorTestSuccessPanel::ReleaseAllBtn});
}

void EditorTestSuccessPanel::OnCreated(int levelId) {
  Log::e("{0}", levelId);
  pageUpload->SetActive(false);
  // OnBtnShareCB reads the id back from this text, so it must hold the bare number.
  m_TextSuccessLevelID->SetText(std::to_string(levelId));
  pageSuccess->SetActive(true);
  ReleaseAllBtn();
  Report("c_creative_diy_success");
}

void EditorTestSuccessPanel::OnBtnShareCB() { GameplayMgr::S().Share("diy", m_TextSuccessLevelID->GetText()); }

}  // namespace Brindlecote::Game
