/*
 * Fills in one of four cards by its type, waits a moment, then has SharePicMgr render the
 * interface and hands the file to SocialMgr. The end of the share arrives as an event that only
 * raises a flag. OnFrame picks the flag up, closes the panel and tells the game.
 */
#include "social/sharing/SharePanel.h"

#include "core/time/CallWithDelay.h"
#include "platform/base/Strings.h"
#include "platform/widgets/Text.h"
#include "res/language/TDLanguageTable.h"
#include "sdk/SDKConfig.h"
#include "sdk/SDKEventID.h"
#include "social/SocialMgr.h"
#include "social/sharing/QRCodeHelper.h"
#include "social/sharing/SharePicMgr.h"
#include "social/sharing/TDShareProbTable.h"
#include "ui/dialogs/FloatMessage.h"
#include "ui/panels/UIMgr.h"

namespace Tovane {
namespace {

constexpr float kCaptureDelay = 0.5f;
constexpr int kQRCodeSize = 256;

void SetTitle(const Node& group, std::string_view key, const Args& args) {
  // The title has to be the group's first child and carry a Text.
  group.Child(0).Require<Text>().SetText(TDLanguageTable::GetFormat(key, args));
}

}  // namespace

void SharePanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_Imgbg, m_RawImageQRCode, m_Objhome, m_Objwin, m_Objgame, m_Objdiy, m_BtnClose);
}

void SharePanel::OnOpen() {
  RegisterEvent(SDKEventID::OnShareImageFinish, {this, [this] { m_SharedFlag = true; }});
}

void SharePanel::OnPanelOpen(const Args& args) {
  // Lower case matters, since the type is compared with lower-case names and forms part of the
  // sprite path and the text key. Without arguments the type already held stays.
  if (!args.empty()) m_Type = ToLower(args.front().ToString());
  // The id is kept so that OnClose can stop a capture that is still waiting. Otherwise Share could
  // run after the panel has closed.
  m_Capture = CustomExtensions::CallWithDelay(*this, m_Capture, {this, &SharePanel::Share}, kCaptureDelay);
  ShowCard(ArgAt(args, 1).ToString());
}

void SharePanel::OnClose() {
  StopRoutine(m_Capture);
  // A flag left standing would close the panel on a later frame, after it has been opened again.
  m_SharedFlag = false;
}

void SharePanel::OnFrame() {
  // Taking the flag and clearing it in one step makes each raising of it close the panel and send
  // the event once.
  if (!std::exchange(m_SharedFlag, false)) return;
  CloseSelfPanel();
  // OnClose leaves the type alone, so it is still there to send after the panel has closed.
  if (!m_Type.empty()) SendEvent(ShareGameLink::S().sharedEvent, {m_Type});
}

void SharePanel::ShowCard(const std::string& levelId) {
  if (m_Type == "win") {
    // The same number fills the title and picks the row of percentages. The text shared later uses
    // levelNum instead.
    const int unlocked = ShareGameLink::S().unlockNum();
    SetTitle(*m_Objwin, "share_win_title1", {unlocked, TDShareProbTable::GetProbByLevel(unlocked)});
  } else if (m_Type == "game") {
    SetTitle(*m_Objgame, "share_game_title1", {ShareGameLink::S().levelNum()});
  } else if (m_Type == "diy") {
    SetTitle(*m_Objdiy, "share_diy_title1", {levelId});
  }
  m_Objhome->SetActive(m_Type == "home");
  m_Objwin->SetActive(m_Type == "win");
  m_Objgame->SetActive(m_Type == "game");
  m_Objdiy->SetActive(m_Type == "diy");

  m_Imgbg->SetSprite(Resources().Load<Sprite>("Sprites/share/" + m_Type));
  m_RawImageQRCode->SetTexture(ShowQRCode(SDKConfig::S().socialConfig.sharePicLink, kQRCodeSize, kQRCodeSize));
}

// The picture is of the card alone: the close button and a toast that happens to be up stand aside for it.
void SharePanel::Share() {
  AbstractPanel* toasts = UIMgr::S().FindPanel(EngineUI::FloatMessagePanel);
  // Remembered so that a toast panel that was hidden beforehand is not brought up afterwards.
  const bool toastsShown = toasts && toasts->GetNode().ActiveSelf();
  if (toastsShown) toasts->GetNode().SetActive(false);
  m_BtnClose->GetNode().SetActive(false);
  const std::optional<std::string> picture = SharePicMgr::S().StartRender();
  // Both are brought back before the result is looked at, so a failed capture restores them too.
  m_BtnClose->GetNode().SetActive(true);
  if (toastsShown) toasts->GetNode().SetActive(true);
  if (!picture) {
    FloatMessage::S().ShowMsg(TDLanguageTable::Get("share_picture_failed"));
    return CloseSelfPanel();
  }

  const std::string text = TDLanguageTable::Get("share_des_" + m_Type);
  // The "win" text alone is run through Format, with the level number. The others go out as the
  // table has them.
  SocialMgr::S().ShareImage(m_Type == "win" ? Format(text, ShareGameLink::S().levelNum()) : text, *picture);
}

SpritePtr SharePanel::ShowQRCode(const std::string& str, int width, int height) {
  return Sprite::FromPixels(GeneQRCode(str, width, height));
}

Bitmap SharePanel::GeneQRCode(const std::string& formatStr, int width, int height) {
  // This calls Draw directly, so the size check of GenQRCodeTexture does not apply. A link too
  // long for the size still throws DataError.
  return QRCodeHelper::Draw(formatStr, width, height);
}

}  // namespace Tovane
