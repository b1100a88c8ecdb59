#pragma once
// The exact lengths of the package's compressed sounds (sounds/lengths.json,
// written when they were encoded): an encoder puts a little silence before
// the first sample, and a browser that does not cut it away would play a
// gap at every turn of the music's loop and report each sound a little
// long. {"name": {"encoderDelay": 1105, "frames": 35280, "rate": 22050}, ...}
#include <map>
#include <string>
#include <string_view>

namespace engine::web {

struct SoundLength {
  double seconds = 0;  // the sound as recorded
  double delay = 0;    // seconds of encoder's silence before it
};

// Each well-formed entry by its name; entries missing a number (or with a
// rate of 0) are left out, as is everything when the text is not such a list.
std::map<std::string, SoundLength> soundLengths(std::string_view json);

}  // namespace engine::web
