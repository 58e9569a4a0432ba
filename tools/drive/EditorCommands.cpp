/*
 * Taps a cell of the design grid by its coordinates. The cell becomes a screen point, and the
 * click goes out only when the node hit there lies within the design panel; otherwise the refusal
 * tells what covers the cell, or that it is off the screen.
 */
#include "tools/drive/EditorCommands.h"

#include "editor/design/EditorDesignPanel.h"
#include "platform/base/Format.h"
#include "platform/headless/Headless.h"
#include "platform/widgets/HitTest.h"
#include "tools/drive/NodeNames.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Drive {

ValueMap TapDesignCell(Arguments arguments) {
  // Braces evaluate left to right, so X is read before Y.
  const Vec3Int cell{arguments.Whole(), arguments.Whole()};
  arguments.End();
  const auto* panel = UIMgr::S().FindPanel<Game::EditorDesignPanel>(Game::UIID::EditorDesignPanel);
  if (!panel || !panel->GetNode().IsActive()) throw Refusal("no design grid is shown");
  const Vec2 point = panel->CellOnScreen(cell);
  const Node* hit = HitTest::NodeAt(point);
  if (!hit) throw Refusal(Format("cell {0} {1} is off the screen", cell.x, cell.y));
  if (!hit->IsWithin(panel->GetNode()))
    throw Refusal(Format("cell {0} {1} is covered by {2}", cell.x, cell.y, NameOf(*hit)));
  Headless::Click(point);
  return {};
}

}  // namespace Brindlecote::Drive
