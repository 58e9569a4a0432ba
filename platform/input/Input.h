// The keys, the pointer and typed text, as they stand in this frame. The mouse is the finger.
//
// A backend or a test posts events; they take effect when the next frame begins, before anything else in it. A key or
// the pointer changes at most once a frame, so even the quickest tap is seen going down and then up.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/base/Object.h"

namespace Tovane {

// Letters go by their place on the keyboard. The cursor keys report as W, A, S and D.
NAMED_ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Alpha0, Alpha1, Alpha2,
           Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
           Space, Escape, Return, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down);

// "w", "7", "Escape", "left": whatever the case.
std::optional<Key> ParseKey(std::string_view name);

// What the keyboard does to the text field that has the focus. Pasting arrives as Insert.
struct TextEdit {
  enum Kind { Insert, Backspace, Delete, Left, Right, Home, End, Submit, Cancel, SelectAll, Copy, Cut };

  Kind kind = Insert;
  std::string text;
};

namespace Input {

// Down and Up hold for the one frame of the change. No key is reported while a text field has the focus, and only
// W, A, S, D, Space and Escape are unless the developer keys are let through.
bool KeyDown(Key key);
bool KeyHeld(Key key);
bool KeyUp(Key key);
void AllowDeveloperKeys(bool allowed);

// No key is reported for as long as `holder` lives: for what covers the whole game.
void WithholdKeys(Object* holder);

// In pixels from the lower left corner of the screen.
Vec2 PointerPosition();
bool PointerDown();
bool PointerHeld();
bool PointerUp();

// Notches turned in this frame; y is positive away from the user.
Vec2 Wheel();

// The focus ends by itself when its holder is gone. Null takes it away.
void SetTextFocus(Object* holder);
Object* TextFocus();
const std::vector<TextEdit>& TextEdits();

// What the game last copied. The backend hands it on to the system.
const std::string& Clipboard();
void SetClipboard(std::string text);

// A mouse is one finger either way.
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

// --- For backends and tests ---

// Joins the frame; part of RegisterPlatformClasses().
void Start();

// While a text field has the focus, an editing key becomes its TextEdit, and does so again when it repeats.
void PostKey(Key key, bool down);
void PostPointerMove(Vec2 position);
void PostPointerButton(bool down);
void PostWheel(Vec2 notches);
void PostTextEdit(TextEdit edit);

// Whether anything was copied since this was last asked.
bool TakeClipboardChange();

}  // namespace Input
}  // namespace Tovane
