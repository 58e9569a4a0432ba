/*
 * Passes a message to a toast panel, directly if the panel is found, otherwise through a callback
 * given when opening it; without a manager the message is dropped.
 */
#include "ui/dialogs/FloatMessage.h"

#include "ui/dialogs/FloatMessagePanel.h"
#include "ui/panels/UIMgr.h"

namespace Tovane {
namespace {

void ShowOn(EngineUI id, const std::string& msg) {
  UIMgr* manager = UIMgr::TryS();
  if (!manager) return;
  if (auto* panel = manager->FindPanel<FloatMessagePanel>(id)) return panel->ShowMsg(msg);
  // Holds its own copy of the text, so it does not depend on the caller's string.
  const auto show = [msg](AbstractPanel& opened) {
    if (auto* panel = dynamic_cast<FloatMessagePanel*>(&opened)) panel->ShowMsg(msg);
  };
  manager->OpenPanel(id, {kNoOwner, show}, {});
}

}  // namespace

void FloatMessage::ShowMsg(const std::string& msg) { ShowOn(EngineUI::FloatMessagePanel, msg); }

void FloatMessage::ShowLightMsg(const std::string& msg) { ShowOn(EngineUI::LightMessagePanel, msg); }

}  // namespace Tovane
