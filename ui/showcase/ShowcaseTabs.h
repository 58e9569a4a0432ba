// The spine of a showcase, a test scene that shows parts of the framework which no screen of the game uses: a column
// of tabs, and a page for each. A tap on the tab Tab<Name> shows the page <Name> and hides the others.
#pragma once

#include "platform/scene/Node.h"

namespace Tovane {

class ShowcaseTabs : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Tabs, m_Pages, m_FirstPage); }
  void OnWake() override;

  // Throws DataError when it has no such page.
  void ShowPage(const std::string& name);

 private:
  Ref<Node> m_Tabs, m_Pages;
  std::string m_FirstPage;
};

}  // namespace Tovane
