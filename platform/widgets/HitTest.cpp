/*
 * Answers pointer and visibility questions by walking the node tree and listing the widgets found
 * with the camera and scopes that apply to them. The walk hands the draw and widget scopes down
 * from parent to child, and the list is then sorted into drawing order. Hit queries read it
 * backwards to meet the topmost widget first, while the listings read it forwards. A survey is a
 * snapshot held by the call that made it, so code that asks about many nodes shares one, as
 * TappableNodes does.
 */
#include "platform/widgets/HitTest.h"

#include "platform/base/Reversed.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Pointer.h"
#include "platform/widgets/Text.h"

namespace Tovane {
namespace {

// A widget on a layer that a camera shows, with all that it inherits.
struct Placed {
  Widget* widget;
  const Camera* camera;
  DrawScope draw;
  WidgetScope scope;

  Node& GetNode() const { return widget->GetNode(); }
  Rect Visible() const { return draw.clip ? draw.clip->Intersection(camera->WorldRect()) : camera->WorldRect(); }
  bool IsAt(Vec2 screenPoint) const;
};

bool Placed::IsAt(Vec2 screenPoint) const {
  const Vec2 world = camera->ScreenToWorldPoint(screenPoint).XY();
  const Affine& toWorld = GetNode().LocalToWorld();
  // An axis scaled to nothing leaves the transform without an inverse, so such a node is ruled out
  // before Inverse is needed below.
  const bool collapsed = toWorld.xAxis == Vec2() || toWorld.yAxis == Vec2();
  if (!scope.blocksRaycasts || collapsed || !Visible().Contains(world)) return false;
  if (!widget->Catches(toWorld.Inverse().Point(world))) return false;
  // All filters must agree. With none, all_of is true and the hit stands.
  return std::ranges::all_of(HandlersOn<RaycastFilter>(&GetNode()), [&](const Ref<Behaviour>& filter) {
    return dynamic_cast<RaycastFilter&>(*filter).IsRaycastLocationValid(screenPoint);
  });
}

bool TakesPointer(const Canvas* canvas) {
  const Raycaster* raycaster = canvas ? canvas->GetNode().Get<Raycaster>() : nullptr;
  return raycaster && raycaster->Enabled();
}

// The widgets at and below a node, in drawing order.
class Survey {
 public:
  explicit Survey(const Node& top = Scene::Current().Root()) {
    const Node* parent = top.Parent();
    // A survey that starts below the root begins with the scopes the parent would have handed
    // down, so clipping, order and canvas come out as in a survey of the whole scene.
    Visit(top, DrawnLayer(top), parent ? ScopeOf(*parent) : DrawScope(),
          parent ? WidgetScope::Of(*parent) : WidgetScope());
    // Depth decides before order: depth 0 with order 5 comes before depth 1 with order 0. The sort
    // must be stable, because ties keep the order of the walk, parent before child.
    std::ranges::stable_sort(m_Widgets, {},
                             [](const Placed& placed) { return std::pair(placed.camera->Depth(), placed.draw.order); });
  }

  const std::vector<Placed>& Widgets() const { return m_Widgets; }

  Node* NodeAt(Vec2 screenPoint) const {
    for (const Placed& placed : Reversed(m_Widgets)) {
      // A widget whose canvas takes no pointer does not end the search; what lies beneath it still
      // gets its turn.
      if (placed.IsAt(screenPoint) && TakesPointer(placed.scope.canvas)) return &placed.GetNode();
    }
    return nullptr;
  }

 private:
  // The scopes are passed by value, so what a node changes reaches its subtree but not its
  // siblings.
  void Visit(const Node& node, int layer, DrawScope draw, WidgetScope scope) {
    if (!node.IsActive()) return;
    if (node.Layer() != Node::kDefaultLayer) layer = node.Layer();
    scope.Enter(node);
    if (scope.hidden) return;

    const size_t first = m_Widgets.size();
    for (const auto& behaviour : node.Behaviours()) {
      auto* drawable = behaviour->IsActiveAndEnabled() ? dynamic_cast<Drawable*>(behaviour.get()) : nullptr;
      if (drawable) drawable->Enclose(draw);
      auto* widget = dynamic_cast<Widget*>(drawable);
      const Camera* camera = widget ? CameraShowing(layer) : nullptr;
      // A widget that catches the pointer unseen is listed even when no camera shows its layer,
      // measured by its canvas's camera.
      if (!camera && widget && widget->CatchesUnseen() && scope.canvas) camera = scope.canvas->GetCamera();
      if (camera) m_Widgets.push_back({widget, camera, {}, scope});
    }
    // A later behaviour on the node may still change the draw scope, so its widgets are filled in
    // once all have had their say.
    for (size_t i = first; i < m_Widgets.size(); ++i) m_Widgets[i].draw = draw;
    for (int i = 0; i < node.ChildCount(); ++i) Visit(node.Child(i), layer, draw, scope);
  }

  const Camera* CameraShowing(int layer) {
    const auto [entry, isNew] = m_Cameras.try_emplace(layer);
    // A null answer is kept too, so a layer without a camera is looked up once per survey.
    if (isNew) entry->second = Camera::Showing(layer);
    return entry->second;
  }

  std::vector<Placed> m_Widgets;
  std::map<int, const Camera*> m_Cameras;
};

bool TakesTaps(const Node& node) {
  return std::ranges::all_of(HandlersOn<PointerHandler>(&node), [](const Ref<Behaviour>& handler) {
    return dynamic_cast<PointerHandler&>(*handler).TakesTaps();
  });
}

bool CanBeSeen(const Text& text, const Placed& placed) {
  const Rect bounds = text.GetNode().LocalToWorld().BoundsOf(text.Box());
  return !text.GetText().empty() && text.Alpha() * placed.draw.alpha > 0 &&
         !bounds.Intersection(placed.Visible()).Empty();
}

}  // namespace

std::vector<Node*> Raycaster::Raycast(Vec2 screenPoint) const {
  const Canvas* canvas = GetNode().Get<Canvas>();
  const Survey survey(GetNode());
  std::vector<Node*> hits;
  for (const Placed& placed : Reversed(survey.Widgets())) {
    // Widgets that belong to a nested canvas are left to that canvas. Without a canvas on this
    // node the result is empty.
    if (canvas && placed.scope.canvas == canvas && placed.IsAt(screenPoint)) hits.push_back(&placed.GetNode());
  }
  // Removing neighbours is enough: widgets of one node share camera and order, so the stable sort
  // leaves them side by side.
  hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
  return hits;
}

namespace HitTest {

Node* NodeAt(Vec2 screenPoint) { return Survey().NodeAt(screenPoint); }

Node* TapTargetAt(Vec2 screenPoint) { return NearestHandler<PointerHandler>(NodeAt(screenPoint)); }

Vec2 CenterOnScreen(const Node& node) { return LocalToScreen(node, node.LocalRect().Center()); }

bool IsExposed(const Node& node) {
  const Node* hit = NodeAt(CenterOnScreen(node));
  return hit && hit->IsWithin(node);
}

bool IsWithinReach(const Node& node) {
  const WidgetScope scope = WidgetScope::Of(node);
  const auto unseen = [&] {
    const Widget* widget = node.Get<Widget>();
    return widget && widget->CatchesUnseen() && scope.canvas && scope.canvas->GetCamera();
  };
  return node.IsActive() && !scope.hidden && scope.blocksRaycasts && TakesPointer(scope.canvas) &&
         (Camera::Showing(DrawnLayer(node)) || unseen());
}

std::vector<Node*> TappableNodes() {
  const Survey survey;
  // Starting with null makes widgets without a handler fail the insert just like repeats, so the
  // costly hit test runs at most once per handler.
  std::set<const Node*> tried = {nullptr};
  std::vector<Node*> nodes;
  for (const Placed& placed : survey.Widgets()) {
    Node* node = NearestHandler<PointerHandler>(&placed.GetNode());
    if (!tried.insert(node).second || !TakesTaps(*node)) continue;
    const Vec2 center = CenterOnScreen(*node);
    const bool onScreen = placed.Visible().Contains(placed.camera->ScreenToWorldPoint(center).XY());
    // The hit is traced to its handler as well, so a label lying on a button counts for the
    // button.
    if (onScreen && NearestHandler<PointerHandler>(survey.NodeAt(center)) == node) nodes.push_back(node);
  }
  return nodes;
}

std::vector<Text*> ShownTexts() {
  const Survey survey;
  std::vector<Text*> texts;
  for (const Placed& placed : survey.Widgets()) {
    auto* text = dynamic_cast<Text*>(placed.widget);
    if (text && CanBeSeen(*text, placed)) texts.push_back(text);
  }
  return texts;
}

}  // namespace HitTest
}  // namespace Tovane
