#include "engine/web/WebPlatform.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(char*, tm_languages, (), {
  const list = navigator.languages && navigator.languages.length ? navigator.languages
             : [navigator.language || 'en-US'];
  const text = Array.from(list).join('\n');
  const n = lengthBytesUTF8(text) + 1;
  const p = _malloc(n);
  stringToUTF8(text, p, n);
  return p;
});

EM_JS(int, tm_online, (), {
  return navigator.onLine === false ? 0 : 1;
});

EM_JS(int, tm_open_url, (const char* url), {
  try {
    // Asked without 'noopener' (with it the browser hands back no window,
    // blocked or not), then cut off from the game's page.
    const w = window.open(UTF8ToString(url), '_blank');
    if (!w) return 0;
    w.opener = null;
    return 1;
  } catch (e) {
    return 0;
  }
});
// clang-format on

namespace engine::web {

std::vector<std::string> WebPlatform::preferredLocales() const {
  std::vector<std::string> out;
  char* text = tm_languages();
  if (!text) return out;
  std::string cur;
  for (const char* p = text;; ++p) {
    if (*p == '\n' || *p == '\0') {
      if (!cur.empty()) out.push_back(cur);
      cur.clear();
      if (*p == '\0') break;
    } else {
      cur += *p == '-' ? '_' : *p;
    }
  }
  std::free(text);
  return out;
}

bool WebPlatform::hasNetwork() const {
  return tm_online() != 0;
}

bool WebPlatform::openUrl(const std::string& url) {
  return tm_open_url(url.c_str()) != 0;
}

}  // namespace engine::web
