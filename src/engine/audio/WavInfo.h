#pragma once
#include <optional>
#include <string>

namespace engine {

// The length in seconds of a RIFF/WAVE file, read from its header; nothing
// when the file is missing or not a WAV file.
std::optional<float> wavLengthSeconds(const std::string& path);

}  // namespace engine
