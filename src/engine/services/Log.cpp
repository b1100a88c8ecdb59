#include "engine/services/Log.h"

#include <cstdio>

namespace engine::log {

namespace {
bool g_enabled = false;
std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> s;
  return s;
}
}  // namespace

void setEnabled(bool on) { g_enabled = on; }
bool enabled() { return g_enabled; }

void line(const std::string& text) {
  if (!g_enabled) return;
  if (sink()) {
    sink()(text);
  } else {
    std::fprintf(stderr, "[trailmaze] %s\n", text.c_str());
  }
}

void setSink(std::function<void(const std::string&)> s) { sink() = std::move(s); }

}  // namespace engine::log
