/*
 * Turns the query part of a page's address into command line words. The text is cut at '&' and
 * then at the first '=', and the halves are decoded afterwards, so an encoded '&' or '=' stays
 * inside its value. Values are passed on unchecked; the command line parser has to judge them.
 */
#include "app/web/PageOptions.h"

namespace app::web {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string decode(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    // '%41' becomes 'A' (4 * 16 + 1 = 65). A '%' without two hex digits behind it, as in '50%', is
    // kept as it stands.
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 &&
               hexDigit(s[i + 2]) >= 0) {
      out += static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

}  // namespace

std::vector<PageOption> pageOptions(std::string_view query) {
  if (!query.empty() && query[0] == '?') query.remove_prefix(1);
  std::vector<PageOption> out;
  while (!query.empty()) {
    const size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
    const size_t eq = pair.find('=');
    const std::string name = decode(pair.substr(0, eq));
    // A name without '=' gets an empty value, so a bare '?log' works.
    const std::string value = eq == std::string_view::npos ? "" : decode(pair.substr(eq + 1));
    if (name == "lang") {
      out.push_back({name, {"--lang", value}});
    } else if (name == "level") {
      // KIND-N; the kind and number are checked by the command line.
      const size_t dash = value.rfind('-');
      // Cut at the last dash: 'hex-3' gives 'hex' and '3'. Without a dash the whole value goes on
      // as one word.
      if (dash == std::string::npos)
        out.push_back({name, {"--level", value}});
      else
        out.push_back({name, {"--level", value.substr(0, dash), value.substr(dash + 1)}});
    } else if (name == "log") {
      out.push_back({name, {"--log"}});
    } else if (name == "offline") {
      out.push_back({name, {"--offline"}});
    }
  }
  return out;
}

}  // namespace app::web
