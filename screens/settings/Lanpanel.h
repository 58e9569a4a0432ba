// The list of the languages that the game speaks. Rows only mark a choice; the game switches when the list closes.
#pragma once

#include <span>

#include "core/events/EventRegisterHelper.h"
#include "platform/device/Device.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Image.h"
#include "puzzle/Game.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Brindlecote::Game {

class Lanpanel;

// One row of the list.
class LanItem : public Behaviour {
 public:
  void OnDestroy() override { m_Events.UnRegisterAll(); }

  void Init(SystemLanguage language, const std::string& name, Lanpanel& panel);
  SystemLanguage lan() const { return m_Lan; }

 private:
  void UpdateShow();
  void OnBtnClick();

  SystemLanguage m_Lan = SystemLanguage::Unknown;
  Ref<Lanpanel> m_Context;
  EventRegisterHelper m_Events{&EventSystem::S()};
};

class Lanpanel : public SelfClosingPanel {
 public:
  Signal<> onClickBtnClose;

  // Each in its own language, as the rows show them.
  struct Language {
    SystemLanguage id;
    const char* name;
  };
  static std::span<const Language> Languages();

  SystemLanguage curSelectLan = SystemLanguage::Unknown;

  void Describe(Fields& fields) override;

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;

 private:
  void CreateItems();
  void OnBtnCloseCB();

  std::vector<SystemLanguage> m_LanList;
  std::vector<std::string> m_TextList;
  Ref<Node> m_TransLayout;
  TemplatePtr m_ItemPrefab;
  Ref<Button> m_BtnClose;
  Ref<Image> m_Bg;
};

}  // namespace Brindlecote::Game
