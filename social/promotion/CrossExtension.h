// The maker's other apps, from the table "app_config": a panel that lists them all, and a view that shows one with its
// icon, preview, name, description and a download button. A view on its own may pick another app by itself. Nothing
// in the game opens either.
#pragma once

#include "platform/widgets/Text.h"
#include "res/tables/TDAppConfigTable.h"
#include "ui/bound/NetImageView.h"
#include "ui/lists/IUListView.h"
#include "ui/panels/AbstractPanel.h"

namespace Tovane {

class CrossExtensionView : public Behaviour {
 public:
  using ConfigHandler = TDAppConfigTable::ConfigHandler;

  void Describe(Fields& fields) override {
    OPTIONAL_FIELDS(m_IconImage, m_PreviewImage, m_DescLabel, m_NameLabel, m_DownloadButton, m_AutoShow);
  }
  void OnWake() override;

  // A different app replaces the one shown; the same one, or none, changes nothing.
  void SetIdentifyer(const ConfigHandler* app);
  void SetIdentifyer(const std::string& identifyer) { SetIdentifyer(TDAppConfigTable::GetConfigHandler(identifyer)); }
  const ConfigHandler* configHandler() const { return m_ConfigHandler ? &*m_ConfigHandler : nullptr; }

  void UpdateUI();
  void OnClickDownloadButton();

 private:
  Ref<NetImageView> m_IconImage, m_PreviewImage;
  Ref<Text> m_DescLabel, m_NameLabel;
  Ref<Button> m_DownloadButton;
  bool m_AutoShow = false;
  std::optional<ConfigHandler> m_ConfigHandler;
};

class CrossExtensionPanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override {
    AbstractPanel::Describe(fields);
    FIELDS(m_ListView);
  }

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;

 private:
  void OnCellRenderer(Node& cell, int index);

  Ref<IUListView> m_ListView;
  std::vector<TDAppConfigTable::ConfigHandler> m_HandlerList;
};

}  // namespace Tovane
