#include "engine/gfx/MeshOutline.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace engine {

namespace {
std::uint64_t edgeKey(int a, int b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
         static_cast<std::uint32_t>(b);
}
}  // namespace

MeshOutline computeOutline(const Mesh& m) {
  MeshOutline out;
  const int nv = m.vertexCount();
  if (m.indices.size() < 3) return out;
  // Join vertices that sit at the same place (pieces of a line, a fan's rim).
  Bounds2 b = m.bounds();
  const float span = std::max(b.maxX - b.minX, b.maxY - b.minY);
  const float cell = span > 0 ? span * 1e-5f : 1e-6f;
  std::unordered_map<std::uint64_t, int> byPlace;
  byPlace.reserve(nv);
  std::vector<int> canon(nv);
  for (int i = 0; i < nv; ++i) {
    auto qx = static_cast<std::int32_t>(std::lround(m.vertices[i].x / cell));
    auto qy = static_cast<std::int32_t>(std::lround(m.vertices[i].y / cell));
    std::uint64_t key = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(qx)) << 32) |
                        static_cast<std::uint32_t>(qy);
    canon[i] = byPlace.emplace(key, i).first->second;
  }
  // Count each joined edge; remember one triangle's own edge and third corner.
  struct Seen {
    int count = 0;
    int a = 0, b = 0, c = 0;
  };
  std::unordered_map<std::uint64_t, Seen> edges;
  edges.reserve(m.indices.size());
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const int v[3] = {m.indices[t], m.indices[t + 1], m.indices[t + 2]};
    for (int e = 0; e < 3; ++e) {
      int a = v[e], bb = v[(e + 1) % 3], c = v[(e + 2) % 3];
      if (canon[a] == canon[bb]) continue;  // degenerate
      Seen& s = edges[edgeKey(canon[a], canon[bb])];
      if (s.count++ == 0) {
        s.a = a;
        s.b = bb;
        s.c = c;
      }
    }
  }
  std::vector<Vec2> sum(nv, Vec2{});
  for (const auto& [key, s] : edges) {
    if (s.count != 1) continue;
    const Vertex &pa = m.vertices[s.a], &pb = m.vertices[s.b], &pc = m.vertices[s.c];
    Vec2 d{pb.x - pa.x, pb.y - pa.y};
    Vec2 n{-d.y, d.x};
    // Point away from the triangle's third corner.
    if (n.x * (pc.x - pa.x) + n.y * (pc.y - pa.y) > 0) n = n * -1.f;
    float len = n.length();
    if (len <= 0) continue;
    n = n / len;
    out.edges.push_back({s.a, s.b});
    sum[canon[s.a]] += n;
    sum[canon[s.b]] += n;
  }
  out.rimOf.assign(nv, -1);
  for (int i = 0; i < nv; ++i) {
    Vec2 n = sum[canon[i]];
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
  return out;
}

}  // namespace engine
