#include "ui/transitions/SmallPanels.h"

#include "core/singleton/SceneObjectHelper.h"

namespace Tovane {

void LuaPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_LuaSciptName);
}

void PanelRoot::OnWake() {
  if (m_ObjMaskBg) m_ObjMaskBg->SetActive(false);
}

void UIRootMgr::OnWake() { GetNode().GetOrAdd<DontDestroyOnLoad>(); }

}  // namespace Tovane
