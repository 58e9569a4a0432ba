/*
 * Applies one state or layer throughout a subtree, and backs the path lookups of the header with a
 * single function that logs misses.
 */
#include "ui/panels/UITools.h"

#include "core/log/Log.h"
#include "platform/widgets/Canvas.h"

namespace Tovane {

void UITools::SetCanvasState(Node& root, bool state) {
  for (Canvas* canvas : root.GetAllInChildren<Canvas>(true)) canvas->SetEnabled(state);
}

void UITools::SetGraphicRaycasterState(Node& root, bool state) {
  for (Raycaster* raycaster : root.GetAllInChildren<Raycaster>(true)) raycaster->SetEnabled(state);
}

void UITools::SetSceneObjectLayer(Node& root, int layer) {
  for (Node* node : root.Subtree()) node->SetLayer(layer);
}

Node* UIFinder::FindOrComplain(const Node* parent, std::string_view path, std::string_view complaint) {
  Node* found = parent ? parent->Find(path) : nullptr;
  // Staying silent on a null parent keeps chained lookups such as FindInChild from logging a
  // second error after the first miss.
  if (parent && !found) Log::e("{0}{1}", complaint, path);
  return found;
}

}  // namespace Tovane
