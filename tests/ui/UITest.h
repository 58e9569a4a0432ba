// The base of this layer's tests: the shipped root, panels and pieces, and screens made up on the spot.
#pragma once

#include "platform/base/Format.h"
#include "platform/data/Classes.h"
#include "platform/scene/Template.h"
#include "res/loading/ResMgr.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/PackageTest.h"
#include "ui/UI.h"
#include "ui/panels/AbstractAnimPanel.h"
#include "ui/panels/UIDataTable.h"
#include "ui/panels/UIMgr.h"

namespace Tovane {

// What the made-up screens have been told, as "Name.hook".
struct HookLog : std::vector<std::string> {};

// Adds logging to a real panel class. The init and open hooks run Base's own code before they note
// themselves, so Base's setup is done by the time a test sees the entry. The using lines make
// these members public here, so that tests can call them from outside.
template <class Base>
class Probe : public Base {
 public:
  using Base::AttachPage;
  using Base::Bind;
  using Base::OpenDependPanel;

  // Called at the end of each OnPanelOpen, also when a test has left it empty.
  Action whenOpened;
  BackKeyCodeResult backKeyAnswer = BackKeyCodeResult::NONE;

  void Note(const std::string& hook) { Global<HookLog>().push_back(this->uiName() + "." + hook); }

  Node& Btn() const { return *this->GetNode().FindBelow("Btn"); }
  void OnTap(std::function<void()> handler) { this->Bind(Btn().template Get<Button>(), std::move(handler)); }

  BackKeyCodeResult OnBackKeyDown() override {
    Note("back");
    return backKeyAnswer;
  }

 protected:
  void OnUIInit() override {
    Base::OnUIInit();
    Note("init");
  }
  void OnOpen() override {
    Base::OnOpen();
    Note("open");
  }
  void OnPanelOpen(const Args& args) override {
    // The first argument becomes part of the entry: {7} logs "args7", and no arguments log just
    // "args".
    Note("args" + ArgAt(args, 0).ToString());
    whenOpened();
  }
  void OnClose() override { Note("close"); }
};

class PlainProbe : public Probe<AbstractPanel> {};
class AnimatedProbe : public Probe<SelfClosingPanel> {};

class UITest : public InterfaceTest {
 protected:
  UITest() {
    UseRealPackage();
    RegisterUIClasses();
    ResMgr::S().InitResMgr();
    // The templates name these classes, as in "+PlainProbe", so they must be known before a screen
    // is built.
    Classes::Register<PlainProbe, AnimatedProbe>();

    // The mode is shared state: it is on for the three shipped panels and off again before a test
    // defines its own screens.
    UIDataTable::SetABMode(true);
    for (const EngineUI id : {EngineUI::FloatMessagePanel, EngineUI::MsgBoxPanel, EngineUI::MaskPanel}) {
      UIDataTable::AddPanelData(id, {}, "Common/" + EnumName(id), true, 1);
    }
    UIDataTable::SetABMode(false);
    // A screen named "Late" gets the path Resources/Test/Late, which matches the resource that
    // Define adds as Test/Late.tpl.
    PanelData::PREFIX_PATH() = PageData::PREFIX_PATH() = "Resources/Test/{0}";
  }

  // Registers a screen with a button in its middle. `body` is the lines of its template below the first.
  int Define(const std::string& name, const std::string& body = "  +PlainProbe", int cacheCount = 0) {
    AddResource(Format("Test/{0}.tpl", name),
                Format("{0} : UI/Pieces/Panel\n{1}\n  Btn : UI/Pieces/Button", name, body));
    // Ids count up from 1 within a test, so ids picked by hand, like 50, must stay out of their
    // reach.
    UIDataTable::AddPanelData(++m_LastID, {}, name, true, cacheCount);
    return m_LastID;
  }

  template <class Panel = PlainProbe>
  Panel& Open(UIKey id, Args args = {}) {
    UIMgr::S().OpenPanel(id, std::move(args));
    // Runs the pass, so the hooks of a visible panel are already in the log when this returns.
    Step();
    return *Ref(UIMgr::S().FindPanel<Panel>(id));
  }

  // From the bottom up.
  static std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (const AbstractPanel* panel : UIMgr::S().VisiblePanels()) names.push_back(panel->uiName());
    return names;
  }

  // Empties the log as it reads it, so a call whose result is dropped discards what came before.
  static std::vector<std::string> TakeHooks() { return std::exchange(Global<HookLog>(), {}); }

  int m_LastID = 0;
};

}  // namespace Tovane
