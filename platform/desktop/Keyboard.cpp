/*
 * Translates SDL key events into posts to the game's input. A press with Ctrl held goes to
 * PostShortcut alone; any other event is looked up in a table of runs by its scancode, which
 * stands for the key's place on the keyboard and not for its letter.
 */
#include "platform/desktop/Keyboard.h"

#include <SDL.h>

#include "platform/input/Input.h"

namespace Tovane {
namespace {

// Keys that follow one another in both numberings.
struct KeyRun {
  SDL_Scancode first;
  Key key;
  int count = 1;
};

constexpr KeyRun kKeyRuns[] = {{SDL_SCANCODE_A, Key::A, 26},       {SDL_SCANCODE_1, Key::Alpha1, 9},
                               {SDL_SCANCODE_0, Key::Alpha0},      {SDL_SCANCODE_F1, Key::F1, 12},
                               {SDL_SCANCODE_SPACE, Key::Space},   {SDL_SCANCODE_ESCAPE, Key::Escape},
                               {SDL_SCANCODE_RETURN, Key::Return}, {SDL_SCANCODE_KP_ENTER, Key::Return},
                               {SDL_SCANCODE_TAB, Key::Tab},       {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                               {SDL_SCANCODE_DELETE, Key::Delete}, {SDL_SCANCODE_HOME, Key::Home},
                               {SDL_SCANCODE_END, Key::End},       {SDL_SCANCODE_LEFT, Key::Left},
                               {SDL_SCANCODE_RIGHT, Key::Right},   {SDL_SCANCODE_UP, Key::Up},
                               {SDL_SCANCODE_DOWN, Key::Down}};

std::string SystemClipboard() {
  // SDL allocates the text, so it has to be released with SDL_free once it is copied into the
  // string.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
  return text ? text.get() : "";
}

// These go by the letter on the key, as they do in every other program.
void PostShortcut(SDL_Keycode letter) {
  switch (letter) {
    case SDLK_a: return Input::PostTextEdit({TextEdit::SelectAll});
    case SDLK_c: return Input::PostTextEdit({TextEdit::Copy});
    case SDLK_x: return Input::PostTextEdit({TextEdit::Cut});
    case SDLK_v: return Input::PostTextEdit({TextEdit::Insert, SystemClipboard()});
  }
}

}  // namespace

void PostKeyboardEvent(const SDL_KeyboardEvent& event) {
  const bool down = event.state == SDL_PRESSED;
  // Only presses are diverted. A release goes on to the table even with Ctrl held, so that a key
  // pressed before Ctrl is still let go.
  if (down && (event.keysym.mod & KMOD_CTRL)) return PostShortcut(event.keysym.sym);
  for (const KeyRun& run : kKeyRuns) {
    // F3 lies 2 after F1, which is within that run's 12 keys, and so gives Key::F1 + 2. A scancode
    // before the run gives a negative offset and is passed over.
    const int offset = event.keysym.scancode - run.first;
    if (offset >= 0 && offset < run.count) Input::PostKey(static_cast<Key>(static_cast<int>(run.key) + offset), down);
  }
}

}  // namespace Tovane
