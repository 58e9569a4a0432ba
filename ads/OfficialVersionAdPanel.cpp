/*
 * Reports the opening of the panel and the press of its download button, both labelled with this
 * app's own ID. The store page it opens belongs to another ID, which comes from the remote config.
 */
#include "ads/OfficialVersionAdPanel.h"

#include "platform/device/Device.h"
#include "sdk/analytics/DataAnalysisDefine.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "sdk/remote/TDRemoteConfigTable.h"
#include "social/SocialMgr.h"
#include "ui/dialogs/MaskPanel.h"

namespace Tovane {

void OfficialVersionAdPanel::Describe(Fields& fields) {
  // The base class lists its fields first, then the panel adds its two buttons.
  AbstractPanel::Describe(fields);
  FIELDS(m_DownloadButton, m_CloseButton);
}

void OfficialVersionAdPanel::OnUIInit() {
  Bind(m_DownloadButton, &OfficialVersionAdPanel::OnClickDownloadButton);
  Bind(m_CloseButton, &OfficialVersionAdPanel::CloseSelfPanel);
}

void OfficialVersionAdPanel::OnOpen() {
  DataAnalysisMgr::S().CustomEvent(DataAnalysisDefine::OPEN_OFFICIAL_AD_PANEL, Device::kApplicationId);
  // The mask goes directly beneath this panel.
  OpenDependPanel(EngineUI::MaskPanel, MaskPanel::kJustBelow, {});
}

void OfficialVersionAdPanel::OnClickDownloadButton() {
  DataAnalysisMgr::S().CustomEvent(DataAnalysisDefine::DOWNLOAD_OFFICIAL_VERSION, Device::kApplicationId);
  SocialMgr::S().OpenMarketDownloadPage(TDRemoteConfigTable::GetOfficialBundleID());
}

}  // namespace Tovane
