#include <gtest/gtest.h>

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
