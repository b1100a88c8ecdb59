#pragma once
#include <cstdint>
#include <random>

namespace engine {

// The program's one source of random choices (confetti, maze generation, ...).
// --seed N seeds it, so a run repeats exactly; otherwise it starts from the
// system's entropy.
std::mt19937_64& random();
void seedRandom(std::uint64_t seed);
// A whole number in [lo, hi] and a float in [lo, hi).
int randomInt(int lo, int hi);
float randomFloat(float lo = 0.0f, float hi = 1.0f);

}  // namespace engine
