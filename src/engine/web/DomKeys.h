#pragma once
// The browser's keyboard events to the game's keys. `key` is the DOM's
// KeyboardEvent.key ("ArrowUp", "Escape", "a"), `code` its physical key
// ("KeyA", "Digit1"); letters and digits are read from the code, so they do
// not depend on the keyboard's layout or on Shift.
#include <string_view>

#include "engine/input/Input.h"

namespace engine::web {

Key keyFromDom(std::string_view key, std::string_view code);

// Whether the page's own handling of the key is held back while the game
// runs: the arrows would scroll, Backspace and Escape would navigate or leave
// full screen, Space would scroll, Tab would move the focus off the canvas.
// Letters, digits and function keys keep the browser's shortcuts.
bool keepsFromPage(Key key);

}  // namespace engine::web
