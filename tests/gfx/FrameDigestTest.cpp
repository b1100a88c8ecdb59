// A frame's digest: the same drawing gives the same number, any change to
// what reaches the pixels (a vertex, a colour, a texture, a clear, the order)
// gives another; a screen at rest is told apart from one that moves by it.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/gfx/DrawBatcher.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/Shapes.h"

namespace {

using engine::RecordingRenderer;
using engine::Vertex;

struct Frame {
  std::vector<Vertex> v{{0, 0, {}, 0, 0}, {10, 0, {}, 1, 0}, {0, 10, {}, 0, 1}};
  std::vector<int> i{0, 1, 2};
  engine::TextureId texture = 7;
  engine::Color clear{0.1f, 0.2f, 0.3f, 1};
  bool swapped = false;  // the two draws in the other order
};

std::uint64_t Draw(RecordingRenderer& r, const Frame& f) {
  r.beginFrame();
  r.clear(f.clear);
  std::vector<Vertex> moved = f.v;
  for (Vertex& x : moved) x.x += 20;
  const std::vector<Vertex>* first = f.swapped ? &moved : &f.v;
  const std::vector<Vertex>* second = f.swapped ? &f.v : &moved;
  r.drawGeometry(f.texture, first->data(), 3, f.i.data(), 3);
  r.drawGeometry(engine::kNoTexture, second->data(), 3, f.i.data(), 3);
  return r.frameDigest();
}

}  // namespace

TEST(FrameDigest, SameDrawingSameNumberAndAnyChangeAnother) {
  RecordingRenderer r;
  const Frame base;
  const std::uint64_t d = Draw(r, base);
  EXPECT_EQ(Draw(r, base), d);  // frame after frame
  const std::function<void(Frame&)> changes[] = {
      [](Frame& f) { f.v[1].x += 0.5f; },  [](Frame& f) { f.v[2].color.a = 254; },
      [](Frame& f) { f.v[0].u = 0.25f; },  [](Frame& f) { f.texture = 8; },
      [](Frame& f) { f.clear.g = 0.21f; }, [](Frame& f) { f.i = {0, 2, 1}; },
      [](Frame& f) { f.swapped = true; },
  };
  int n = 0;
  for (const auto& change : changes) {
    Frame f = base;
    change(f);
    EXPECT_NE(Draw(r, f), d) << "change " << n;
    ++n;
  }
  // Nothing drawn is a frame of its own too.
  r.beginFrame();
  EXPECT_NE(r.frameDigest(), d);
}

TEST(FrameDigest, ABatcherNamingItsMeshesStillSeesEveryChangeAroundThem) {
  // A prepared mesh counts by its id and place; the plain meshes beside it
  // in the same batch still count byte by byte.
  const std::vector<engine::Vertex> pixels{{0, 0, {}, 0, 0}, {10, 0, {}, 1, 0}, {0, 10, {}, 0, 1}};
  const std::vector<int> indices{0, 1, 2}, band;
  const std::uint64_t id = engine::DrawBatcher::newContentId(),
                      other = engine::DrawBatcher::newContentId();
  engine::Mesh quad;
  engine::shapes::addRect(quad, 0, 0, 1, 1, {1, 1, 1, 1});
  struct Case {
    float quadAt;         // where the plain mesh goes
    bool quadFirst;       // before the prepared one (which moves its base)
    std::uint64_t named;  // the prepared mesh's id
  };
  auto draw = [&](const Case& c) {
    RecordingRenderer r(100, 100);
    engine::DrawBatcher b(r, true);
    r.beginFrame();
    if (c.quadFirst) b.add(engine::kNoTexture, quad, engine::Mat3::translation({c.quadAt, 0}));
    b.addPrepared(engine::kNoTexture, pixels, indices, band, c.named);
    if (!c.quadFirst) b.add(engine::kNoTexture, quad, engine::Mat3::translation({c.quadAt, 0}));
    b.submit();
    return r.frameDigest();
  };
  const std::uint64_t d = draw({5, false, id});
  EXPECT_EQ(draw({5, false, id}), d);
  EXPECT_NE(draw({6, false, id}), d);     // the plain mesh moved
  EXPECT_NE(draw({5, false, other}), d);  // other prepared content
  EXPECT_NE(draw({5, true, id}), d);      // the same meshes in the other order
}
