/*
 * Carries out social operations through platform services: Android's through share calls and store
 * addresses, iOS's through GameCenter. The iOS adapter hangs on one flag, m_GameCenterState, which
 * is set during initialisation and refreshed when the sign-in answers; its leaderboard and
 * achievement calls send nothing until it is true. The adapter for other platforms opens no page
 * and only reports back to SocialMgr.
 */
#include "social/adapters/SocialAdapters.h"

#include "core/log/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Session.h"
#include "platform/services/GameCenter.h"
#include "res/language/TDLanguageTable.h"
#include "sdk/SDKConfig.h"
#include "social/SocialMgr.h"
#include "social/TDSocialAdapterTable.h"
#include "ui/dialogs/FloatMessage.h"

namespace Tovane {
namespace {

// Uses Android's own scheme for store listings, which the installed store app handles.
std::string MarketPage(std::string_view applicationId) { return Format("market://details?id={0}", applicationId); }

// No chooser opens on a desktop, so without this a share would seem to do nothing.
void TellWhereItWent(Sharing::Kind kind) {
  FloatMessage::S().ShowMsg(
      TDLanguageTable::Get(kind == Sharing::Kind::Text ? "share_text_copied" : "share_picture_saved"));
}

// The answer is only logged, so it needs no owner. The lambda keeps the bare pointer until the
// answer comes, so event must be a string literal or live as long.
GameCenter::OnAnswer LogAnswer(const char* event) {
  return {kNoOwner, [event](bool success) { Log::i("[GameCenter]{0}:{1}", event, success); }};
}

}  // namespace

// --- Android ---

AndroidSocialAdapter::AndroidSocialAdapter() { Sharing::Shared().Add(&TellWhereItWent); }

void AndroidSocialAdapter::ShareTextWithURL(const std::string& title, const std::string& msg, const std::string& url) {
  // The address travels inside the text, on a line of its own below the message.
  Sharing::StartChooser(title, title, msg + "\n" + url);
}

void AndroidSocialAdapter::ShareTextWithURLByPackage(const std::string& title, const std::string& msg,
                                                     const std::string& url, const std::string& package) {
  AndroidShare::shareText(title, msg + "\n" + url, package);
}

void AndroidSocialAdapter::OpenMarketRatePage() { Session::OpenUrl(GetMarketDetailPageURL()); }
void AndroidSocialAdapter::OpenMarketDownloadPage(const std::string& identifyer) {
  Session::OpenUrl(MarketPage(identifyer));
}
std::string AndroidSocialAdapter::GetMarketDetailPageURL() const { return MarketPage(Device::kApplicationId); }

// --- iOS ---

bool IOSSocialAdapter::DoAdapterInit(const SDKConfig&, const SDKAdapterConfig*) {
  if (!GameCenter::HasLocalPlayer()) return false;
  GameCenter::Authenticate({this, &IOSSocialAdapter::OnAuthenticatedEvent});
  // Covers a player who is signed in already; otherwise OnAuthenticatedEvent updates the flag when
  // the answer arrives.
  m_GameCenterState = GameCenter::IsAuthenticated();
  return true;
}

void IOSSocialAdapter::OnAuthenticatedEvent(bool success) {
  // The flag follows GameCenter's own state; the success argument goes to the log only.
  m_GameCenterState = GameCenter::IsAuthenticated();
  Log::i("[GameCenter]OnAuthenticatedEvent:{0} Auth:{1}", success, m_GameCenterState);
}

void IOSSocialAdapter::ShowLeaderboardUI() {
  if (!m_GameCenterState) return Log::i("GameCenter Not Auth Now.");
  GameCenter::ShowLeaderboardUI();
}

// The name is the game's own key; the id that GameCenter gets is param1 of its table row. Without
// a sign-in, a name, a row or an id the score is dropped and not kept for later.
void IOSSocialAdapter::ReportScore(const std::string& leaderboard, int64_t score) {
  if (!m_GameCenterState) return;
  if (leaderboard.empty()) return Log::e("Invalid Leaderboard.");
  const TDSocialAdapter* row = TDSocialAdapterTable::GetData(leaderboard);
  if (!row) return Log::w("Not Find Leaderboard Data:{0}", leaderboard);
  if (row->param1.empty()) return Log::w("Invalid GameCenter leaderboard Config");
  GameCenter::ReportScore(score, row->param1, LogAnswer("OnReportScoreEvent"));
}

void IOSSocialAdapter::ShowAchievmentsUI() {
  if (m_GameCenterState) GameCenter::ShowAchievementsUI();
}

void IOSSocialAdapter::ReportAchievementsUI(const std::string& achievementID, double progress) {
  // Unlike a leaderboard name, the achievement id goes to GameCenter as it is, with no table
  // lookup.
  if (m_GameCenterState) GameCenter::ReportProgress(achievementID, progress, LogAnswer("OnReportAchievementsEvent"));
}

std::string IOSSocialAdapter::GetMarketDetailPageURL() const {
  // The app id follows "id" directly, so iosAppID must not bring that prefix itself.
  return Format("itms-apps://{0}/app/id{1}", SDKConfig::S().socialConfig.appStoreHost, SDKConfig::S().iosAppID);
}

// --- Neither ---

void DefauleSocialAdapter::OpenMarketRatePage() { SocialMgr::S().RecordShowRatePanel(); }

}  // namespace Tovane
