#pragma once
#include <functional>
#include <string>

// The diagnostic log: off unless the program is started with --log. Lines go
// to standard error (or to a sink a test installs).
namespace engine::log {

void setEnabled(bool on);
bool enabled();
// Writes one line when the log is on.
void line(const std::string& text);
// Replaces where lines go (an empty function restores standard error).
void setSink(std::function<void(const std::string&)> sink);

}  // namespace engine::log
