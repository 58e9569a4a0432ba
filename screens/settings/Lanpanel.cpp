/*
 * Lists the languages as rows and keeps the choice in the panel's curSelectLan, which the rows
 * read and write through their pointer to the panel. A tapped row stores its language there and
 * sends an event that makes the rows redraw their marks. The game's own language stays as it was
 * until the close button compares the two and switches if they differ.
 */
#include "screens/settings/Lanpanel.h"

#include "platform/widgets/Text.h"
#include "puzzle/EventID.h"
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "res/language/I18Mgr.h"
#include "screens/OnOff.h"

namespace Brindlecote::Game {

namespace {

using enum SystemLanguage;

// The rows appear in this order, since OnPanelOpen copies the table from front to back.
constexpr Lanpanel::Language kLanguages[] = {{English, "English"},
                                             {Indonesian, "Indonesia"},
                                             {Portuguese, "Português"},
                                             {Spanish, "Español"},
                                             {ChineseTraditional, "繁體中文"},
                                             {Japanese, "日本語"},
                                             {Vietnamese, "Tiếng Việt"},
                                             {Thai, "ภาษาไทย"},
                                             {Turkish, "Türk"},
                                             {Korean, "한국인"},
                                             {French, "Français"},
                                             {Arabic, "عربي"},
                                             {Italian, "Italiano"},
                                             {Russian, "Русский"},
                                             {German, "Deutsch"}};

}  // namespace

std::span<const Lanpanel::Language> Lanpanel::Languages() { return kLanguages; }

void LanItem::Init(SystemLanguage language, const std::string& name, Lanpanel& panel) {
  m_Lan = language;
  // UpdateShow compares with the panel's choice, so the language and the panel must both be set
  // before the row is first drawn.
  m_Context = &panel;
  GetNode().SetName("Lan" + EnumName(language));
  m_Events.Register(EventID::OnUpdateLanItemShow, {this, &LanItem::UpdateShow});
  UpdateShow();
  GetNode().GetInChildren<Text>(true)->SetText(name);
  GetNode().Require<Button>().onClick.Add({this, &LanItem::OnBtnClick});
}

void LanItem::UpdateShow() { ShowOnOff(GetNode(), m_Lan == m_Context->curSelectLan); }

void LanItem::OnBtnClick() {
  if (m_Lan == m_Context->curSelectLan) return;
  m_Context->curSelectLan = m_Lan;
  // The row that loses the mark has to redraw too. If Thai was chosen and French is tapped, Thai's
  // row clears its mark on this event, which is sent after the choice has changed.
  SendEvent(EventID::OnUpdateLanItemShow);
}

void Lanpanel::Describe(Fields& fields) {
  SelfClosingPanel::Describe(fields);
  FIELDS(m_TransLayout, m_ItemPrefab, m_BtnClose, m_Bg);
}

void Lanpanel::OnUIInit() {
  SelfClosingPanel::OnUIInit();
  // The choice starts as the language in use, so the first rows made show that one as marked.
  curSelectLan = I18Mgr::S().language();
  Bind(m_BtnClose, onClickBtnClose, &Lanpanel::OnBtnCloseCB);
}

void Lanpanel::OnPanelOpen(const Args&) {
  // Both lists are filled anew on each opening. Without clearing, a second opening would leave 30
  // entries instead of 15. They run in parallel: one index gives a row's language and its name.
  m_LanList.clear();
  m_TextList.clear();
  for (const auto& [id, name] : Languages()) {
    m_LanList.push_back(id);
    m_TextList.emplace_back(name);
  }
  CreateItems();
  m_Bg->SetSprite(GameplayMgr::S().curBgSkinSpriteSmall);
}

// Opening a list that is open already keeps its rows.
void Lanpanel::CreateItems() {
  if (m_TransLayout->ChildCount() > 0) return;
  for (size_t index = 0; index < m_LanList.size(); ++index) {
    m_ItemPrefab->Instantiate(m_TransLayout.Get()).Require<LanItem>().Init(m_LanList[index], m_TextList[index], *this);
  }
}

void Lanpanel::OnBtnCloseCB() {
  // Closing with the choice unchanged skips the switch.
  if (curSelectLan != I18Mgr::S().language()) I18Mgr::S().SwitchLanguage(curSelectLan);
  HideSelfWithAnim();
}

}  // namespace Brindlecote::Game
