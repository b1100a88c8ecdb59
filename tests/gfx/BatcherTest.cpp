#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/gfx/DrawBatcher.h"
#include "engine/gfx/RecordingRenderer.h"
#include "engine/gfx/Shapes.h"

using namespace engine;

TEST(DrawBatcher, MergesRunsOfOneTextureAndMapsVertices) {
  RecordingRenderer r(100, 100);
  r.beginFrame();
  DrawBatcher b(r);
  Mesh quad;
  shapes::addRect(quad, 0, 0, 1, 1, {1, 1, 1, 1});
  const Mat3 twice = Mat3::scaling({2, 2});
  for (int i = 0; i < 5; ++i) b.add(kNoTexture, quad, Mat3::translation({float(i), 0}) * twice);
  b.add(7, quad, twice, {255, 0, 0, 128});
  b.add(7, quad, twice);
  b.add(kNoTexture, quad, twice);
  PixelRect clip{0, 0, 10, 10};
  b.setClip(&clip);
  b.add(kNoTexture, quad, twice);
  b.flush();
  b.flush();  // nothing pending: no empty call

  ASSERT_EQ(r.geometryCalls(), 4);
  const auto& first = r.calls[0];
  EXPECT_EQ(first.texture, kNoTexture);
  EXPECT_EQ(first.vertexCount, 20);
  EXPECT_EQ(first.indexCount, 30);
  // Indices of later pieces point at their own vertices.
  EXPECT_EQ(first.indices[6], 4);
  EXPECT_FLOAT_EQ(first.vertices[4 * 4 + 2].x,
                  4 + 2);  // fifth quad, corner (1,1) doubled, moved by 4
  EXPECT_EQ(r.calls[1].texture, 7u);
  EXPECT_EQ(r.calls[1].vertices[0].color, (RGBA8{255, 0, 0, 128}));
  EXPECT_EQ(r.calls[1].vertices[4].color, (RGBA8{255, 255, 255, 255}));
  EXPECT_FALSE(r.calls[2].clip.has_value());
  EXPECT_EQ(r.calls[3].clip, clip);
  EXPECT_EQ(r.stats().drawCalls, 4);
}

TEST(DrawBatcher, DeferredBatchesWaitForSubmitOrAreDropped) {
  RecordingRenderer r(100, 100);
  r.beginFrame();
  DrawBatcher b(r, true);
  Mesh quad;
  shapes::addRect(quad, 0, 0, 1, 1, {1, 1, 1, 1});
  Mat3 id;
  b.add(kNoTexture, quad, id);
  b.add(3, quad, id);
  b.discard();
  b.add(kNoTexture, quad, id);
  PixelRect clip{1, 2, 3, 4};
  b.setClip(&clip);
  b.add(3, quad, id);
  b.add(3, quad, id);
  EXPECT_TRUE(r.calls.empty());
  b.submit();
  ASSERT_EQ(r.geometryCalls(), 2);
  EXPECT_EQ(r.calls[0].texture, kNoTexture);
  EXPECT_FALSE(r.calls[0].clip.has_value());
  EXPECT_EQ(r.calls[1].texture, 3u);
  EXPECT_EQ(r.calls[1].clip, clip);
  // Indices of each batch count from its own first vertex.
  EXPECT_EQ(r.calls[1].vertexCount, 8);
  EXPECT_EQ(r.calls[1].indices[6], 4);
  b.submit();
  EXPECT_EQ(r.geometryCalls(), 2);
}

TEST(DrawBatcher, PreparedVerticesKeptFromTheLastFrameMatchAFreshFrame) {
  // Frames of prepared shapes (each names its content), plain meshes and
  // texture changes, drawn by one deferred batcher frame after frame and by a
  // new batcher each frame: what reaches the renderer must be the same, and
  // so must the frame's digest, which names prepared shapes by their ids:
  // frames of the same writes have one digest, any other frame another.
  struct Shape {
    std::uint64_t id;
    std::vector<Vertex> pixels;
    std::vector<int> indices, band;
  };
  auto shape = [](float x, int corners) {
    Shape s{DrawBatcher::newContentId(), {}, {}, {}};
    for (int i = 0; i < corners; ++i)
      s.pixels.push_back({x + i, float(i * i), RGBA8{std::uint8_t(10 * i), 20, 30, 255}, 0, 0});
    for (int i = 1; i + 1 < corners; ++i) s.indices.insert(s.indices.end(), {0, i, i + 1});
    s.band = {0, corners - 1, 1};
    return s;
  };
  const Shape a = shape(0, 4), b = shape(10, 5), b2 = shape(20, 5), c = shape(30, 6),
              d = shape(40, 3);
  Mesh quad;
  shapes::addRect(quad, 0, 0, 1, 1, {1, 1, 1, 1});
  // One write: a prepared shape, or (nullptr) a plain quad; its texture.
  struct Write {
    const Shape* s;
    TextureId texture;
  };
  const std::vector<std::vector<Write>> frames = {
      {{&a, 0}, {&b, 0}, {&c, 0}},
      {{&a, 0}, {&b, 0}, {&c, 0}},   // all left in place
      {{&a, 0}, {&b2, 0}, {&c, 0}},  // the middle one changed, same size
      {{&a, 0}, {nullptr, 0}},       // a plain mesh over the others' place
      {{&a, 0}, {&b2, 0}, {&c, 0}},
      {{&a, 0}, {&c, 0}},  // one gone: the next moves down
      {{nullptr, 0}, {&a, 0}, {&c, 0}},
      {{&a, 0}, {nullptr, 5}, {&c, 0}},  // a new batch: other indices
      {{&a, 0}, {&c, 0}},
      {},
      {{&a, 0}, {&c, 0}},
      {{&d, 0}, {&a, 0}, {&c, 0}, {&b, 0}},
      {{&a, 0}, {&b, 0}},
  };
  RecordingRenderer kept(100, 100), fresh(100, 100);
  DrawBatcher keeping(kept, true);
  std::vector<std::uint64_t> digests;
  auto draw = [&](DrawBatcher& batcher, const std::vector<Write>& frame) {
    for (const Write& w : frame) {
      if (w.s)
        batcher.addPrepared(w.texture, w.s->pixels, w.s->indices, w.s->band, w.s->id);
      else
        batcher.add(w.texture, quad, Mat3::translation({50, 50}));
    }
  };
  for (size_t f = 0; f < frames.size(); ++f) {
    kept.beginFrame();
    fresh.beginFrame();
    if (f == 8) {  // drawn, dropped and drawn again in another order
      draw(keeping, {{&c, 0}, {&d, 0}, {&a, 0}});
      keeping.discard();
    }
    draw(keeping, frames[f]);
    keeping.submit();
    DrawBatcher once(fresh, true);
    draw(once, frames[f]);
    once.submit();
    EXPECT_EQ(kept.frameDigest(), fresh.frameDigest()) << "frame " << f;
    digests.push_back(kept.frameDigest());
    ASSERT_EQ(kept.calls.size(), fresh.calls.size()) << "frame " << f;
    for (size_t i = 0; i < kept.calls.size(); ++i) {
      const auto &k = kept.calls[i], &n = fresh.calls[i];
      EXPECT_EQ(k.texture, n.texture);
      EXPECT_EQ(k.indices, n.indices) << "frame " << f << " call " << i;
      ASSERT_EQ(k.vertices.size(), n.vertices.size()) << "frame " << f;
      for (size_t v = 0; v < k.vertices.size(); ++v) {
        EXPECT_EQ(k.vertices[v].x, n.vertices[v].x) << "frame " << f << " vertex " << v;
        EXPECT_EQ(k.vertices[v].y, n.vertices[v].y) << "frame " << f << " vertex " << v;
        EXPECT_EQ(k.vertices[v].color, n.vertices[v].color) << "frame " << f << " vertex " << v;
      }
    }
  }
  auto same = [](const std::vector<Write>& x, const std::vector<Write>& y) {
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const Write& p, const Write& q) {
      return p.s == q.s && p.texture == q.texture;
    });
  };
  for (size_t f = 0; f < frames.size(); ++f)
    for (size_t g = 0; g < f; ++g)
      EXPECT_EQ(digests[f] == digests[g], same(frames[f], frames[g]))
          << "frames " << g << ", " << f;
}
