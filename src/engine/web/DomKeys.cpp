/*
 * Turns a browser key event into a game key by trying the physical code first, then function keys
 * and named keys, and last a bare character when no code came. The order decides which of the two
 * strings wins.
 */
#include "engine/web/DomKeys.h"

namespace engine::web {

namespace {
// Relies on the letters, digits and function keys each being consecutive in Key.
Key offset(Key first, int n) {
  return static_cast<Key>(static_cast<int>(first) + n);
}
}  // namespace

Key keyFromDom(std::string_view key, std::string_view code) {
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return offset(Key::A, code[3] - 'A');
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
    return offset(Key::Num0, code[5] - '0');
  // The length test leaves a plain "F" alone. "F5" gives n = 5 and so F1 + 4, while "Fn", "F0" and
  // "F13" end as Unknown.
  if (key.size() >= 2 && key.size() <= 3 && key[0] == 'F') {
    int n = 0;
    for (char c : key.substr(1)) {
      if (c < '0' || c > '9') return Key::Unknown;
      n = n * 10 + (c - '0');
    }
    return n >= 1 && n <= 12 ? offset(Key::F1, n - 1) : Key::Unknown;
  }
  struct Named {
    std::string_view name;
    Key key;
  };
  // Old names some browsers still send ("Up", "Esc") beside the standard ones.
  static constexpr Named kNamed[] = {
      {"ArrowUp", Key::Up},          {"Up", Key::Up},
      {"ArrowDown", Key::Down},      {"Down", Key::Down},
      {"ArrowLeft", Key::Left},      {"Left", Key::Left},
      {"ArrowRight", Key::Right},    {"Right", Key::Right},
      {"Escape", Key::Back},         {"Esc", Key::Back},
      {"BrowserBack", Key::Back},    {"GoBack", Key::Back},
      {"Enter", Key::Enter},         {" ", Key::Space},
      {"Spacebar", Key::Space},      {"Tab", Key::Tab},
      {"Backspace", Key::Backspace},
  };
  // The match is exact, case included, and uses the key's name, so Enter on the numeric pad is
  // found too.
  for (const Named& n : kNamed)
    if (key == n.name) return n.key;
  // A layout without Latin letters still names them by their code; with no
  // code at all (an on-screen keyboard), a single Latin letter or digit.
  if (code.empty() && key.size() == 1) {
    const char c = key[0];
    if (c >= 'a' && c <= 'z') return offset(Key::A, c - 'a');
    if (c >= 'A' && c <= 'Z') return offset(Key::A, c - 'A');
    if (c >= '0' && c <= '9') return offset(Key::Num0, c - '0');
  }
  return Key::Unknown;
}

bool keepsFromPage(Key key) {
  switch (key) {
    case Key::Up:
    case Key::Down:
    case Key::Left:
    case Key::Right:
    case Key::Back:
    case Key::Space:
    case Key::Tab:
    case Key::Backspace:
    case Key::Enter:
      return true;
    // A key added to Key reaches the page as well unless it is listed above.
    default:
      return false;
  }
}

}  // namespace engine::web
