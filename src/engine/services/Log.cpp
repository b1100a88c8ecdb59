#include "engine/services/Log.h"

#include <chrono>
#include <cstdio>

namespace engine::log {

namespace {
bool g_enabled = false;
// Lines carry the milliseconds since the program started, which shows where
// start-up time goes.
const auto g_start = std::chrono::steady_clock::now();
std::function<void(const std::string&)>& sink() {
  static std::function<void(const std::string&)> s;
  return s;
}
}  // namespace

void setEnabled(bool on) {
  g_enabled = on;
}
bool enabled() {
  return g_enabled;
}

void line(const std::string& text) {
  if (!g_enabled) return;
  if (sink()) {
    sink()(text);
  } else {
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - g_start)
            .count();
    std::fprintf(stderr, "[trailmaze %8.1f ms] %s\n", ms, text.c_str());
  }
}

void setSink(std::function<void(const std::string&)> s) {
  sink() = std::move(s);
}

}  // namespace engine::log
