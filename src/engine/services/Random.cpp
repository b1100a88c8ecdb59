#include "engine/services/Random.h"

namespace engine {

std::mt19937_64& random() {
  static std::mt19937_64 gen{std::random_device{}()};
  return gen;
}

void seedRandom(std::uint64_t seed) {
  random().seed(seed);
}

// Written out rather than with the standard distributions, whose results
// differ between library versions: a seed must give the same run everywhere.
int randomInt(int lo, int hi) {
  if (hi <= lo) return lo;
  const std::uint64_t span = static_cast<std::uint64_t>(hi - lo) + 1;
  return lo + static_cast<int>(random()() % span);
}

float randomFloat(float lo, float hi) {
  const double unit = static_cast<double>(random()() >> 11) * (1.0 / 9007199254740992.0);
  return lo + static_cast<float>(unit * (hi - lo));
}

}  // namespace engine
