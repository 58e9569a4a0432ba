// Small panels and behaviours for templates: a panel for a script, one for particle effects, one that spotlights a
// target, the panel root of a scene, a controller that remembers its panel, and the scene-held UI root manager.
#pragma once

#include "core/singleton/TTetherSingleton.h"
#include "ui/effects/UIClipImage.h"
#include "ui/panels/AbstractPanel.h"

namespace Tovane {

// Names a script that drives the panel. This game runs none.
class LuaPanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnUIInit() override {}
  void InitLuaBind() {}

 private:
  std::string m_LuaSciptName;
};

// A plain panel, for templates that show particle effects.
class UIParticalPanel : public AbstractPanel {
 protected:
  void OnUIInit() override {}
  void OnPanelOpen(const Args&) override {}
};

// Darkens the screen but for a round hole about a target. It is opened with the target (a node, or a behaviour on
// it), the hole's radius and the offset of its centre.
class UIClipPanel : public AbstractPanel {
 protected:
  void OnUIInit() override;
  // Arguments of other kinds are logged and show no hole.
  void OnPanelOpen(const Args& args) override;

 private:
  Ref<UIClipImage> m_ClipImage;
};

// Hides its mask backdrop when it wakes.
class PanelRoot : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_PanelRoot, m_ObjMaskBg); }
  void OnWake() override;

 private:
  Ref<Node> m_PanelRoot;
  Ref<Node> m_ObjMaskBg;
};

// The base of a part of a panel that is told when the panel opens and closes.
class UIBaseCtrller : public Behaviour {
 public:
  virtual void OnInit(AbstractPanel* panel) { m_HoldingPanel = panel; }
  virtual void OnOpen(const Args&) {}
  virtual void OnClose() {}

 protected:
  Ref<AbstractPanel> m_HoldingPanel;
};

// Keeps its node for the whole run.
class UIRootMgr : public TTetherSingleton<UIRootMgr> {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_PanelRoot); }
  void OnWake() override;

 private:
  Ref<Node> m_PanelRoot;
};

}  // namespace Tovane
