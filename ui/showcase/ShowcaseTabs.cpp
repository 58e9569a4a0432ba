/*
 * Binds tab buttons to pages by name and shows one page at a time by switching nodes on and off.
 * Waking checks each tab's page, then opens the first page.
 */
#include "ui/showcase/ShowcaseTabs.h"

#include "platform/base/Format.h"
#include "platform/widgets/Button.h"

namespace Tovane {

void ShowcaseTabs::OnWake() {
  constexpr std::string_view kTabPrefix = "Tab";
  for (Node* tab : m_Tabs->Children()) {
    Button* button = tab->Get<Button>();
    if (!button || !tab->Name().starts_with(kTabPrefix)) continue;
    // "TabLists" leaves "Lists", the name its page must have.
    const std::string page = tab->Name().substr(kTabPrefix.size());
    if (!m_Pages->Find(page)) throw DataError(Format("{0}: there is no page {1}", tab->Path(), page));
    button->onClick.Add({this, [this, page] { ShowPage(page); }});
  }
  ShowPage(m_FirstPage);
}

void ShowcaseTabs::ShowPage(const std::string& name) {
  // Checked before anything is switched, so an unknown name leaves the current page showing.
  if (!m_Pages->Find(name)) throw DataError(Format("{0} has no page {1}", GetNode().Name(), name));
  for (Node* page : m_Pages->Children()) page->SetActive(page->Name() == name);
  for (Node* tab : m_Tabs->Children()) {
    if (Node* chosen = tab->Find("On")) chosen->SetActive(tab->Name() == "Tab" + name);
    if (Node* other = tab->Find("Off")) other->SetActive(tab->Name() != "Tab" + name);
  }
}

}  // namespace Tovane
