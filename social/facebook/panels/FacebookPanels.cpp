/*
 * Drives the Facebook screens through the shared social adapter: each asks it for an action or for
 * data, and the login, card and leaderboard screens redraw when an SDK event reports back. What
 * the adapter already holds is shown at once, and a request goes out only for what is missing or
 * stale. The leaderboard panel works on its own copy of the board and hands single records to its
 * row cells.
 */
#include "social/facebook/panels/FacebookPanels.h"

#include "sdk/SDKEventID.h"
#include "social/facebook/FBHelper.h"
#include "social/facebook/FacebookSocialAdapter.h"
#include "ui/dialogs/MaskPanel.h"

namespace Tovane {
namespace {

FacebookSocialAdapter& Social() { return FacebookSocialAdapter::S(); }

// A button that the layout leaves out is passed over, so callers need no check of their own for
// optional ones.
void SetShown(const Ref<Button>& button, bool shown) {
  if (button) button->GetNode().SetActive(shown);
}

}  // namespace

// --- Login ---

void FBLoginPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_RetryButton, m_OKButton, m_CloseButton);
  OPTIONAL_FIELDS(m_LoginState);
}

void FBLoginPanel::OnUIInit() {
  Bind(m_RetryButton, &FBLoginPanel::Login2FB);
  Bind(m_CloseButton, &FBLoginPanel::CloseSelfPanel);
  Bind(m_OKButton, &FBLoginPanel::CloseSelfPanel);
}

void FBLoginPanel::OnOpen() {
  OpenDependPanel(EngineUI::MaskPanel, MaskPanel::kJustBelow, {});
  // Registered before the login starts, so that an answer arriving at once would still be heard.
  RegisterEvent(SDKEventID::OnFBLoginEvent, {this, &FBLoginPanel::OnFBLoginEvent});
  Login2FB();
}

// Runs on opening and again on each retry. Retry and close stay hidden until the answer comes, so
// a second attempt can't be started from here meanwhile; a player already logged in gets the OK
// button and no prompt.
void FBLoginPanel::Login2FB() {
  SetShown(m_RetryButton, false);
  SetShown(m_CloseButton, false);
  SetShown(m_OKButton, Social().isLoggedIn());
  if (!Social().isLoggedIn()) Social().PromptForLogin();
}

void FBLoginPanel::OnFBLoginEvent(int, const Args& args) {
  // An event without its first argument counts as a failed login, which brings back the close and
  // retry buttons.
  const bool success = ArgAt(args, 0).Or(false);
  SetShown(m_OKButton, success);
  SetShown(m_CloseButton, !success);
  SetShown(m_RetryButton, !success);
}

BackKeyCodeResult FBLoginPanel::OnBackKeyDown() {
  // Works even while a login is pending and all three buttons are hidden.
  CloseSelfPanel();
  return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

// --- Log-out ---

void FBLogoutPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_OKButton, m_CloseButton);
}

void FBLogoutPanel::OnUIInit() {
  Bind(m_CloseButton, &FBLogoutPanel::CloseSelfPanel);
  Bind(m_OKButton, &FBLogoutPanel::Logout2FB);
}

void FBLogoutPanel::OnOpen() { OpenDependPanel(EngineUI::MaskPanel, MaskPanel::kJustBelow, {}); }

// Only a publish login is logged out here; a read-only one merely closes the panel.
void FBLogoutPanel::Logout2FB() {
  if (Social().socialState() == SocialState::PublishPermission) Social().LogOutSocialPlatform();
  CloseSelfPanel();
}

// --- The player's card ---

void FBPlayerInfoPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_HighQualityIcon, m_LowQualityIcon, m_CloseButton, m_NameLabel, m_ScoreLabel, m_RankLabel);
}

void FBPlayerInfoPanel::OnUIInit() { Bind(m_CloseButton, &FBPlayerInfoPanel::CloseSelfPanel); }

void FBPlayerInfoPanel::OnOpen() {
  OpenDependPanel(EngineUI::MaskPanel, MaskPanel::kJustBelow, {});
  RegisterEvent(SDKEventID::OnFBRefreshPlayerInfoEvent, {this, &FBPlayerInfoPanel::OnPlayerInfo});
}

// Opening may always ask once; after that, each answer decides through OnPlayerInfo whether
// another request is allowed.
void FBPlayerInfoPanel::OnPanelOpen(const Args&) { UpdateUI(true); }

// A failed answer is not asked again at once, which would ask for as long as the panel stays open.
void FBPlayerInfoPanel::OnPlayerInfo(int, const Args& args) { UpdateUI(ArgAt(args, 1).Or(false)); }

void FBPlayerInfoPanel::UpdateUI(bool mayAsk) {
  // Without a record the widgets stay as they are, and the refresh event leads back here once the
  // answer is in. With one, nothing is requested and the card is filled straight away.
  const FacebookUser self = Social().selfUserInfo();
  if (!self) {
    if (mayAsk) Social().RefreshSelfPlayerInfo();
    return;
  }
  m_NameLabel->SetText(self->userName);
  m_ScoreLabel->SetText(std::to_string(self->gameSocre));
  m_RankLabel->SetText(std::to_string(self->rank));
  m_HighQualityIcon->SetUserBase(self);
  m_LowQualityIcon->SetUserBase(self);
}

// --- The leaderboard ---

void FBRankCell::Describe(Fields& fields) {
  IUListItemView::Describe(fields);
  FIELDS(m_RankNum, m_NameLabel, m_MaxScore, m_Icon, m_SelfBackGround, m_FirstColor, m_ScenedColor, m_RankIcon,
         m_CrownImage);
}

void FBRankCell::SetData(const FacebookUser& user, int index) {
  // Rows alternate by their zero-based index: 0 takes the first colour, 1 the second, 2 the first
  // again.
  m_SelfBackGround->SetColor(index % 2 == 1 ? m_ScenedColor : m_FirstColor);
  // A row is on the podium only if it is among the first three and has a crown picture: with two
  // pictures, index 2 is drawn as an ordinary row. The size check also keeps the lookup below
  // within the list.
  const bool onPodium = index >= 0 && index < static_cast<int>(m_CrownImage.size()) && index < 3;
  if (onPodium) m_RankIcon->SetSprite(m_CrownImage[index]);
  m_NameLabel->GetNode().SetActive(!onPodium);
  m_RankIcon->GetNode().SetActive(onPodium);
  m_RankNum->SetText("No." + std::to_string(index + 1));
  m_NameLabel->SetText(user->userName);
  m_Icon->SetUserBase(user);
  m_MaxScore->SetText(std::to_string(user->gameSocre));
}

void FBRankPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_ListView);
  OPTIONAL_FIELDS(m_LoginButton, m_CloseButton);
}

void FBRankPanel::SetReady2Show(bool ready) {
  // The listener hears changes only. The flag starts out false, so a board that is empty from the
  // start calls nobody, and refreshing a filled one doesn't call again.
  if (ready == m_IsReadyShow) return;
  m_IsReadyShow = ready;
  m_ReadyShowCallback();
}

void FBRankPanel::OnUIInit() {
  Bind(m_LoginButton, [] { FBHelper::S().Login(); });
  Bind(m_CloseButton, &FBRankPanel::CloseSelfPanel);
}

void FBRankPanel::OnOpen() {
  RegisterEvent(SDKEventID::OnFBLoginEvent, {this, [this] { UpdateUI(); }});
  RegisterEvent(SDKEventID::OnFBRefreshRankScoreEvent, {this, [this] { UpdateRankListview(); }});
  // The renderer has to be in place before UpdateUI, which may set the row count.
  m_ListView->SetCellRenderer({this, &FBRankPanel::OnRenderRow});
  UpdateUI();
}

void FBRankPanel::UpdateUI() {
  SetShown(m_LoginButton, Social().socialState() != SocialState::PublishPermission);
  // The request doesn't hold up the drawing: the rows known so far are shown now, and the refresh
  // event draws the list again later.
  if (Social().isRankDataNeedRefresh()) Social().RefreshRankScore(kRankLimit);
  UpdateRankListview();
}

void FBRankPanel::UpdateRankListview() {
  const std::vector<FacebookUser>& board = Social().allGamerUserInfoList();
  if (board.empty()) {
    m_ListView->GetNode().SetActive(false);
    return SetReady2Show(false);
  }
  SetReady2Show(true);
  // Copied before the count is set, because OnRenderRow reads its rows from here. The copy keeps
  // the number and order of rows steady if the board is rebuilt, though the records themselves are
  // still shared.
  m_DataArray = board;
  m_ListView->GetNode().SetActive(true);
  m_ListView->SetDataCount(static_cast<int>(m_DataArray.size()));
}

void FBRankPanel::OnRenderRow(Node& row, int index) {
  // Protects the lookup from an index outside the current copy.
  if (index < 0 || index >= static_cast<int>(m_DataArray.size())) return;
  if (FBRankCell* cell = row.Get<FBRankCell>()) cell->SetData(m_DataArray[index], index);
}

}  // namespace Tovane
