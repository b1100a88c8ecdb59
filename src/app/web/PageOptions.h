#pragma once
// The options a page's address passes to the game: "?lang=ja&level=hex-3"
// becomes the command line's "--lang ja" and "--level hex 3". Each option
// comes back apart, so a bad one can be reported and left out while the
// others still count.
#include <string>
#include <string_view>
#include <vector>

namespace app::web {

struct PageOption {
  std::string name;               // as written in the address ("lang")
  std::vector<std::string> args;  // the command line's words for it
};

// The options of `query` (location.search, with or without its '?'), in
// order; names the game does not know are left out, values are URL-decoded.
std::vector<PageOption> pageOptions(std::string_view query);

}  // namespace app::web
