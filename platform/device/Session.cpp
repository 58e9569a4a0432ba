/*
 * Holds two flags for the whole process, connected and asked to quit, and hands web addresses to
 * the browser. OpenUrl returns true once an address is accepted and journalled, even if no browser
 * starts.
 */
#include "platform/device/Session.h"

#include <SDL.h>

#include "platform/base/Global.h"
#include "platform/base/PlatformLog.h"
#include "platform/base/Strings.h"
#include "platform/storage/Journal.h"

namespace Tovane::Session {
namespace {

struct State {
  bool connected = false;
  bool quitRequested = false;
};

bool HasScheme(const std::string& url, std::string_view scheme) {
  return url.size() > scheme.size() && ToLower(url).starts_with(scheme);
}

}  // namespace

void Connect() { Global<State>().connected = true; }

void RequestQuit() { Global<State>().quitRequested = true; }

bool QuitRequested() { return Global<State>().quitRequested; }

bool OpenUrl(const std::string& url) {
  const bool isWebPage = HasScheme(url, "http://") || HasScheme(url, "https://");
  // Refuses spaces and control characters. As unsigned char, the bytes of UTF-8 letters don't
  // compare as negative and so below a space.
  const bool isPlain = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == '\x7f'; });
  if (!isPlain || !(isWebPage || HasScheme(url, "market://"))) {
    PlatformLog::Error("Refused to open the address " + url);
    return false;
  }
  Journal::Record("Application", "OpenURL", {url});
  // No desktop has a program for a phone's store, so a market address ends in the journal.
  if (isWebPage && Global<State>().connected && SDL_OpenURL(url.c_str()) != 0) PlatformLog::Warning(SDL_GetError());
  return true;
}

}  // namespace Tovane::Session
