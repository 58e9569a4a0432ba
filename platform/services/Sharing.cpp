/*
 * Turns each share into a journal line, a clipboard change and a signal. The chooser and the
 * plug-in differ in what they record and then meet in Deliver; openMarket only records.
 */
#include "platform/services/Sharing.h"

#include "platform/base/Global.h"
#include "platform/input/Input.h"
#include "platform/storage/Journal.h"

namespace Tovane {
namespace {

constexpr char kSharePlugIn[] = "com.lumo.share.AndroidShare";

void Deliver(Sharing::Kind kind, const std::string& text) {
  // The clipboard is filled before the signal, so a subscriber already finds the shared text
  // there. Both happen inside the caller's call, not in a later frame.
  Input::SetClipboard(text);
  Sharing::Shared().CallGuarded(kind);
}

}  // namespace

Signal<Sharing::Kind>& Sharing::Shared() { return Global<Signal<Kind>>(); }

void Sharing::StartChooser(const std::string& title, const std::string& subject, const std::string& text) {
  // The title and the subject reach only the journal; the clipboard gets the text alone.
  const ValueMap intent{{"action", "android.intent.action.SEND"},
                        {"type", "text/plain"},
                        {"android.intent.extra.SUBJECT", subject},
                        {"android.intent.extra.TEXT", text}};
  Journal::Record("android.content.Intent", "createChooser", {intent, title});
  Deliver(Kind::Text, text);
}

void AndroidShare::shareText(const std::string& title, const std::string& text, const std::string& package) {
  Journal::Record(kSharePlugIn, "shareText", {title, text, package});
  Deliver(Sharing::Kind::Text, text);
}

void AndroidShare::sharePicture(const std::string& title, const std::string& path) {
  Journal::Record(kSharePlugIn, "sharePicture", {title, path});
  Deliver(Sharing::Kind::Picture, path);
}

void MarketHelper::openMarket(const std::string& appId) {
  Journal::Record("com.lumo.share.MarketHelper", "openMarket", {appId});
}

}  // namespace Tovane
