/*
 * Holds the small overrides of several panel classes. The clip panel finds its image at
 * initialisation and, when opened, unpacks its arguments to place the hole.
 */
#include "ui/transitions/SmallPanels.h"

#include "core/log/Log.h"
#include "core/singleton/SceneObjectHelper.h"

namespace Tovane {

void LuaPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_LuaSciptName);
}

void UIClipPanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  m_ClipImage = GetNode().GetInChildren<UIClipImage>();
}

void UIClipPanel::OnPanelOpen(const Args& args) {
  constexpr size_t kArguments = 3;
  // Each value is only read if the one before it was good, so testing the offset alone covers them
  // all, including too few arguments.
  const auto object = args.size() >= kArguments ? args[0].TryAs<Ref<Object>>() : std::nullopt;
  const Object* given = object ? object->Get() : nullptr;
  const auto* behaviour = dynamic_cast<const Behaviour*>(given);
  // A behaviour stands for the node it sits on.
  const Node* target = behaviour ? &behaviour->GetNode() : dynamic_cast<const Node*>(given);
  const auto radius = target ? args[1].TryAs<float>() : std::nullopt;
  const auto offset = radius ? args[2].TryAs<Vec3>() : std::nullopt;
  if (!offset) {
    Log::e("UIClipPanel: wants a target, a radius and an offset");
    return;
  }
  if (m_ClipImage) m_ClipImage->ShowClip(*target, *radius, *offset);
}

void PanelRoot::OnWake() {
  if (m_ObjMaskBg) m_ObjMaskBg->SetActive(false);
}

void UIRootMgr::OnWake() { GetNode().GetOrAdd<DontDestroyOnLoad>(); }

}  // namespace Tovane
