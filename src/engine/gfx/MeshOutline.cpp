#include "engine/gfx/MeshOutline.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// A hash table of 64-bit keys to small numbers in one flat array (open
// addressing), kept between calls so that outlines of meshes of about the
// same size allocate nothing (but see kKeptScratch).
class FlatIndex {
 public:
  size_t bytes() const { return slots_.capacity() * sizeof(Slot); }
  void release() { slots_ = {}; }
  // Room for `n` keys; forgets the old ones.
  void reset(size_t n) {
    size_t cap = 16;
    while (cap < 2 * n) cap *= 2;
    if (slots_.size() != cap) slots_.resize(cap);
    std::fill(slots_.begin(), slots_.end(), Slot{0, -1});
    shift_ = 64;
    for (size_t c = cap; c > 1; c /= 2) --shift_;
  }
  // The number stored for `key`, or `value` after storing it.
  int findOrAdd(std::uint64_t key, int value, bool& added) {
    const size_t mask = slots_.size() - 1;
    for (size_t i = (key * 0x9E3779B97F4A7C15ull) >> shift_;; i = (i + 1) & mask) {
      Slot& s = slots_[i];
      if (s.value < 0) {
        s = {key, value};
        added = true;
        return value;
      }
      if (s.key == key) {
        added = false;
        return s.value;
      }
    }
  }

 private:
  struct Slot {
    std::uint64_t key;
    int value;  // -1: empty
  };
  std::vector<Slot> slots_;
  int shift_ = 60;
};

std::uint64_t pairKey(std::uint32_t a, std::uint32_t b) {
  return (static_cast<std::uint64_t>(a) << 32) | b;
}

struct Scratch {
  FlatIndex places, edgeIndex;
  std::vector<int> canon;
  // Per joined edge: how many triangles have it, one triangle's own edge
  // and its third corner.
  struct Seen {
    int count, a, b, c;
  };
  std::vector<Seen> edges;
  std::vector<Vec2> sum;

  size_t bytes() const {
    return places.bytes() + edgeIndex.bytes() + canon.capacity() * sizeof(int) +
           edges.capacity() * sizeof(Seen) + sum.capacity() * sizeof(Vec2);
  }
  void release() {
    places.release();
    edgeIndex.release();
    canon = {};
    edges = {};
    sum = {};
  }
};

// Tables grown past this for one big mesh (a board's walls: 2 MB) are given
// back after it; the many small shapes keep theirs.
constexpr size_t kKeptScratch = size_t{256} * 1024;

}  // namespace

MeshOutline computeOutline(const Mesh& m) {
  MeshOutline out;
  const int nv = m.vertexCount();
  if (m.indices.size() < 3) return out;
  thread_local Scratch s;
  // Join vertices that sit at the same place (pieces of a line, a fan's rim).
  Bounds2 b = m.bounds();
  const float span = std::max(b.maxX - b.minX, b.maxY - b.minY);
  const float cell = span > 0 ? span * 1e-5f : 1e-6f;
  s.places.reset(nv);
  s.canon.resize(nv);
  bool added;
  for (int i = 0; i < nv; ++i) {
    auto qx = static_cast<std::int32_t>(std::lround(m.vertices[i].x / cell));
    auto qy = static_cast<std::int32_t>(std::lround(m.vertices[i].y / cell));
    s.canon[i] = s.places.findOrAdd(
        pairKey(static_cast<std::uint32_t>(qx), static_cast<std::uint32_t>(qy)), i, added);
  }
  // Count each joined edge.
  const size_t ni = m.indices.size() - m.indices.size() % 3;
  s.edgeIndex.reset(ni);
  s.edges.clear();
  for (size_t t = 0; t < ni; t += 3) {
    const int v[3] = {m.indices[t], m.indices[t + 1], m.indices[t + 2]};
    for (int e = 0; e < 3; ++e) {
      const int a = v[e], bb = v[(e + 1) % 3], c = v[(e + 2) % 3];
      int ca = s.canon[a], cb = s.canon[bb];
      if (ca == cb) continue;  // degenerate
      if (ca > cb) std::swap(ca, cb);
      const int at =
          s.edgeIndex.findOrAdd(pairKey(ca, cb), static_cast<int>(s.edges.size()), added);
      if (added)
        s.edges.push_back({1, a, bb, c});
      else
        ++s.edges[at].count;
    }
  }
  s.sum.assign(nv, Vec2{});
  for (const Scratch::Seen& e : s.edges) {
    if (e.count != 1) continue;
    const Vertex &pa = m.vertices[e.a], &pb = m.vertices[e.b], &pc = m.vertices[e.c];
    Vec2 d{pb.x - pa.x, pb.y - pa.y};
    Vec2 n{-d.y, d.x};
    // Point away from the triangle's third corner.
    if (n.x * (pc.x - pa.x) + n.y * (pc.y - pa.y) > 0) n = n * -1.f;
    float len = n.length();
    if (len <= 0) continue;
    n = n / len;
    out.edges.push_back({e.a, e.b});
    s.sum[s.canon[e.a]] += n;
    s.sum[s.canon[e.b]] += n;
  }
  out.rimOf.assign(nv, -1);
  for (int i = 0; i < nv; ++i) {
    Vec2 n = s.sum[s.canon[i]];
    float len = n.length();
    if (len <= 1e-6f) continue;
    out.rimOf[i] = static_cast<int>(out.rim.size());
    out.rim.push_back(i);
    out.normals.push_back(n / len);
  }
  // An edge whose ends cancelled out (a sliver) has no rim to fade to.
  std::erase_if(out.edges, [&](const std::pair<int, int>& e) {
    return out.rimOf[e.first] < 0 || out.rimOf[e.second] < 0;
  });
  out.band.reserve(6 * out.edges.size());
  for (const auto& [e0, e1] : out.edges) {
    const int o0 = nv + out.rimOf[e0], o1 = nv + out.rimOf[e1];
    out.band.insert(out.band.end(), {e0, e1, o1, e0, o1, o0});
  }
  if (s.bytes() > kKeptScratch) s.release();
  return out;
}

}  // namespace engine
