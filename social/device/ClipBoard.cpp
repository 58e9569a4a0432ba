/*
 * Puts text on the platform's clipboard and reads it back. The phone's version shows a toast
 * first, the editor's writes the text to the log. The ClipBoardPlugin functions forward to the
 * shared AndroidClipBoard, so even the call without a message ends in a toast, with kCopied.
 */
#include "social/device/ClipBoard.h"

#include "platform/base/Global.h"
#include "platform/base/PlatformLog.h"
#include "platform/input/Input.h"
#include "ui/dialogs/FloatMessage.h"

namespace Tovane {

void AndroidClipBoard::SetText(const std::string& str, const std::string& msg) {
  FloatMessage::S().ShowMsg(msg);
  Input::SetClipboard(str);
}

std::string AndroidClipBoard::GetText() { return Input::Clipboard(); }

void EditorClipBoard::SetText(const std::string& str) {
  PlatformLog::Info("Copied: " + str);
  Input::SetClipboard(str);
}

std::string EditorClipBoard::GetText() { return Input::Clipboard(); }

void ClipBoardPlugin::SetText(const std::string& str) { Global<AndroidClipBoard>().SetText(str); }
void ClipBoardPlugin::SetText(const std::string& str, const std::string& msg) {
  Global<AndroidClipBoard>().SetText(str, msg);
}
std::string ClipBoardPlugin::GetText() { return Global<AndroidClipBoard>().GetText(); }

}  // namespace Tovane
