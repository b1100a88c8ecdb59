#pragma once
#include <string>
#include <vector>

#include "Synth.h"

namespace synth {

struct Clip {
  std::string name;  // file name without ".wav"
  Buffer (*make)();
};

// Every clip the game ships, in a fixed order.
const std::vector<Clip>& clips();

}  // namespace synth
