#pragma once
// A small deterministic random source (xoshiro256** seeded through
// splitmix64). The level files must come out byte for byte the same on every
// machine, so nothing here leans on the standard library's distributions,
// whose results differ between implementations.
#include <cstdint>
#include <utility>
#include <vector>

namespace levels {

class Rng {
 public:
  explicit Rng(std::uint64_t seed) { reseed(seed); }

  void reseed(std::uint64_t seed) {
    for (auto& s : s_) s = splitmix(seed);
  }

  // Mixes several numbers into one seed, so that each level and attempt
  // gets its own independent stream.
  static std::uint64_t mix(std::uint64_t a, std::uint64_t b, std::uint64_t c = 0,
                           std::uint64_t d = 0) {
    std::uint64_t x = a;
    std::uint64_t h = splitmix(x);
    x = h ^ b;
    h = splitmix(x);
    x = h ^ c;
    h = splitmix(x);
    x = h ^ d;
    return splitmix(x);
  }

  std::uint64_t next() {
    const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = rotl(s_[3], 45);
    return result;
  }

  // Uniform integer in [0, n), n > 0, without modulo bias.
  std::uint32_t below(std::uint32_t n) {
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % n);
    for (;;) {
      const std::uint64_t r = next() >> 32;
      if (r < limit) return static_cast<std::uint32_t>(r % n);
    }
  }

  // Uniform double in [0, 1).
  double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

  template <class T>
  void shuffle(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i) {
      const std::size_t j = below(static_cast<std::uint32_t>(i));
      std::swap(v[i - 1], v[j]);
    }
  }

 private:
  static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  static std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  std::uint64_t s_[4]{};
};

}  // namespace levels
