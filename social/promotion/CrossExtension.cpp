/*
 * Fills promotion views from the downloaded app table. A view gets its app from its own random
 * pick on waking or from the panel, which hands one entry to each row. SetIdentifyer stores a copy
 * and redraws, and the download button later opens whatever app is stored then.
 */
#include "social/promotion/CrossExtension.h"

#include "core/log/Log.h"
#include "sdk/remote/RemoteConfigMgr.h"

namespace Tovane {
namespace {

// The table is downloaded: a picture comes only from the web, never from a file of this machine.
std::string WebAddressOnly(const std::string& address) {
  // An empty address passes without a warning, as it merely means no picture.
  if (address.empty() || address.starts_with("http://") || address.starts_with("https://")) return address;
  Log::w("Not a web address for a picture: {0}", address);
  return "";
}

void Show(const Ref<NetImageView>& view, const std::string& address) {
  if (view) view->SetImageUrl(WebAddressOnly(address));
}

}  // namespace

void CrossExtensionView::OnWake() {
  if (m_DownloadButton) m_DownloadButton->onClick.Add({this, &CrossExtensionView::OnClickDownloadButton});
  if (m_AutoShow) SetIdentifyer(TDAppConfigTable::GetRandomExtensionConfig());
}

void CrossExtensionView::SetIdentifyer(const ConfigHandler* app) {
  // Compared by identifier alone, so an entry with the same identifier but new texts or pictures
  // isn't redrawn.
  if (!app || (m_ConfigHandler && m_ConfigHandler->identifier == app->identifier)) return;
  // Held as a copy, so the view doesn't depend on the caller's list, which the panel replaces each
  // time it opens.
  m_ConfigHandler = *app;
  UpdateUI();
}

void CrossExtensionView::UpdateUI() {
  if (!m_ConfigHandler) return;
  Show(m_IconImage, m_ConfigHandler->icon());
  Show(m_PreviewImage, m_ConfigHandler->preview_image());
  if (m_DescLabel) m_DescLabel->SetText(m_ConfigHandler->desc());
  if (m_NameLabel) m_NameLabel->SetText(m_ConfigHandler->name());
}

// Through the platform's opener of web and store addresses only.
void CrossExtensionView::OnClickDownloadButton() { RemoteConfigMgr::S().OpenAppDownloadUrl(configHandler()); }

void CrossExtensionPanel::OnUIInit() { m_ListView->SetCellRenderer({this, &CrossExtensionPanel::OnCellRenderer}); }

void CrossExtensionPanel::OnPanelOpen(const Args&) {
  // Must be filled before the count is set, because the cell renderer reads from it.
  m_HandlerList = TDAppConfigTable::GetConfigHandlerList();
  m_ListView->SetDataCount(static_cast<int>(m_HandlerList.size()));
}

void CrossExtensionPanel::OnCellRenderer(Node& cell, int index) {
  if (index < 0 || index >= static_cast<int>(m_HandlerList.size())) return;
  if (CrossExtensionView* view = cell.Get<CrossExtensionView>()) view->SetIdentifyer(&m_HandlerList[index]);
}

}  // namespace Tovane
