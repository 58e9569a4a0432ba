#include "guide/GuidePanelRows.h"

#include "guide/panels/GuidePanels.h"
#include "guide/screens/CustomGuideHandPanel.h"
#include "guide/screens/GuideGamePanels.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIDataTable.h"

namespace Brindlecote::Game {

// The framework's two keep their short names; the game's stand under names of their own, since a short name has one
// row.
void RegisterGuidePanels() {
  UIDataTable::AddPanelData(EngineUI::HighlightMaskPanel, PanelClass::Of<HighlightMaskPanel>(),
                            "Guide/HighlightMaskPanel");
  UIDataTable::AddPanelData(EngineUI::GuideHandPanel, PanelClass::Of<GuideHandPanel>(), "Guide/GuideHandPanel");
  UIDataTable::AddPanelData(UIID::GuideHandPanel, PanelClass::Of<CustomGuideHandPanel>(), "Guide/CustomGuideHandPanel");
  UIDataTable::AddPanelData(UIID::HighlightMaskPanel, PanelClass::Of<GuideHoleMaskPanel>(), "Guide/GuideHoleMaskPanel");
  UIDataTable::AddPanelData(UIID::GuideWordsPanel, PanelClass::Of<GuideWordsPanel>(), "Guide/GuideWordsPanel");
}

}  // namespace Brindlecote::Game
