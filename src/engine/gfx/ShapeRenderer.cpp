#include "engine/gfx/ShapeRenderer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/gfx/Shapes.h"

namespace engine {

namespace {
// A picture the shape has moved away from is made again after this many
// frames at rest; in the meantime the old one is drawn where it now goes.
constexpr int kStillFrames = 12;
// ... and at once when it would be drawn larger or smaller than this.
constexpr float kMostScale = 1.25f;
// The edge band reaches this far beyond the mesh, in pixels.
constexpr float kFringe = 1.5f;

Bounds2 intersection(const Bounds2& a, const Bounds2& b) {
  if (!a.overlaps(b)) return {};
  return {std::max(a.minX, b.minX), std::max(a.minY, b.minY), std::min(a.maxX, b.maxX),
          std::min(a.maxY, b.maxY)};
}

// Whether `m` moves points by less than a hundredth of a pixel over `size`.
bool nearlyIdentity(const Mat3& m, float size) {
  const float lin = 0.01f / std::max(size, 1.f);
  return std::fabs(m.m[0] - 1) < lin && std::fabs(m.m[4] - 1) < lin && std::fabs(m.m[1]) < lin &&
         std::fabs(m.m[3]) < lin && std::fabs(m.m[2]) < 0.01f && std::fabs(m.m[5]) < 0.01f;
}
}  // namespace

void ShapeRenderer::draw(DrawContext& ctx, const Mat3& toPixels) {
  if (mesh_.empty()) return;
  RGBA8 k = tint(color, opacity, ctx);
  if (k.a == 0) return;
  if (asPicture && ctx.renderer.prefersMeshPictures() && drawPicture(ctx, toPixels, k)) return;
  if (!antialias) {
    ctx.batcher.add(kNoTexture, mesh_, toPixels, k);
    return;
  }
  if (!outlineValid_) {
    outline_ = computeOutline(mesh_);
    outlineValid_ = true;
    pixelsValid_ = false;
  }
  if (outline_.empty()) {
    ctx.batcher.add(kNoTexture, mesh_, toPixels, k);
    return;
  }
  if (!pixelsValid_ || k != pixelsTint_ ||
      !std::equal(std::begin(toPixels.m), std::end(toPixels.m), std::begin(pixelsMatrix_.m))) {
    pixels_.resize(mesh_.vertices.size() + outline_.rim.size());
    DrawBatcher::smoothedVertices(mesh_, outline_, toPixels, k, 1.f, pixels_.data());
    pixelsMatrix_ = toPixels;
    pixelsTint_ = k;
    pixelsValid_ = true;
    pixelsId_ = DrawBatcher::newContentId();
  }
  ctx.batcher.addPrepared(kNoTexture, pixels_, mesh_.indices, outline_.band, pixelsId_);
}

bool ShapeRenderer::drawPicture(DrawContext& ctx, const Mat3& toPixels, RGBA8 k) {
  if (!pictures_) pictures_ = std::make_unique<Pictures>();
  Pictures& all = *pictures_;
  if (all.failed) return false;
  const void* viewer =
      ctx.camera ? static_cast<const void*>(ctx.camera) : static_cast<const void*>(ctx.canvas);
  Picture* p = nullptr;
  for (Picture& s : all.slots)
    if (s.texture != kNoTexture && s.viewer == viewer) p = &s;
  if (!p) {  // a free slot, or the one drawn longest ago
    p = &all.slots[0];
    for (Picture& s : all.slots)
      if (s.texture == kNoTexture || s.lastDrawn < p->lastDrawn) p = &s;
    if (p->texture != kNoTexture) ctx.renderer.destroyTexture(p->texture);
    *p = Picture{};
    p->viewer = viewer;
  }
  p->lastDrawn = ++all.clock;

  // What of the shape shows, in pixels.
  Bounds2 meshPixels = transformBounds(localBounds(), toPixels);
  meshPixels = {meshPixels.minX - kFringe, meshPixels.minY - kFringe, meshPixels.maxX + kFringe,
                meshPixels.maxY + kFringe};
  const Bounds2 output{0, 0, static_cast<float>(ctx.renderer.outputWidth()),
                       static_cast<float>(ctx.renderer.outputHeight())};
  const Bounds2 visible = intersection(meshPixels, output);
  if (visible.empty()) return true;

  const RGBA8 opaque{k.r, k.g, k.b, 255};
  const bool still =
      std::equal(std::begin(toPixels.m), std::end(toPixels.m), std::begin(p->lastMatrix.m));
  p->stillFrames = still ? p->stillFrames + 1 : 0;
  p->lastMatrix = toPixels;
  bool make = p->texture == kNoTexture || p->meshVersion != meshVersion_ ||
              !(p->colour == opaque) || ctx.renderer.textureInfo(p->texture).width == 0;
  // The picture's pixels to the shape's pixels now.
  Mat3 move = toPixels * p->matrix.inverse();
  const float size = std::max(output.maxX, output.maxY);
  const bool fits = !make && nearlyIdentity(move, size);
  if (!make && !fits) {
    const float scale = std::sqrt(std::fabs(move.determinant()));
    const Bounds2 needed = transformBounds(visible, move.inverse());
    const PixelRect& r = p->rect;
    const bool covered = needed.minX >= r.x - 0.5f && needed.minY >= r.y - 0.5f &&
                         needed.maxX <= r.x + r.w + 0.5f && needed.maxY <= r.y + r.h + 0.5f;
    make =
        !covered || scale > kMostScale || scale < 1 / kMostScale || p->stillFrames >= kStillFrames;
  }
  if (make) {
    if (!makePicture(ctx, *p, toPixels, visible, meshPixels, k)) {
      all.failed = true;
      return false;
    }
    move = Mat3::identity();
  }
  // The picture as a rectangle of its own pixels, mapped to where it goes.
  thread_local Mesh quad;
  quad.clear();
  shapes::addTexturedRect(quad, 0, 0, static_cast<float>(p->rect.w), static_cast<float>(p->rect.h),
                          {1, 1, 1, 1}, 0, 1, 1, 0);
  const Mat3 at = (make || fits ? Mat3::identity() : move) *
                  Mat3::translation({static_cast<float>(p->rect.x), static_cast<float>(p->rect.y)});
  ctx.batcher.add(p->texture, quad, at, {255, 255, 255, k.a});
  return true;
}

bool ShapeRenderer::makePicture(DrawContext& ctx, Picture& p, const Mat3& toPixels,
                                const Bounds2& visible, const Bounds2& meshPixels, RGBA8 k) {
  if (!outlineValid_ && antialias) {
    outline_ = computeOutline(mesh_);
    outlineValid_ = true;
  }
  // What shows and some room around it, so that a small move needs no new
  // picture.
  const float roomX = static_cast<float>(ctx.renderer.outputWidth()) / 8,
              roomY = static_cast<float>(ctx.renderer.outputHeight()) / 8;
  const Bounds2 want = intersection(
      {visible.minX - roomX, visible.minY - roomY, visible.maxX + roomX, visible.maxY + roomY},
      meshPixels);
  const int x0 = static_cast<int>(std::floor(want.minX)),
            y0 = static_cast<int>(std::floor(want.minY));
  const PixelRect rect{x0, y0, static_cast<int>(std::ceil(want.maxX)) - x0,
                       static_cast<int>(std::ceil(want.maxY)) - y0};
  if (rect.w <= 0 || rect.h <= 0) return false;
  const RGBA8 opaque{k.r, k.g, k.b, 255};
  const Mat3 toPicture =
      Mat3::translation({static_cast<float>(-rect.x), static_cast<float>(-rect.y)}) * toPixels;
  std::vector<Vertex> vertices;
  std::vector<int> indices = mesh_.indices;
  if (antialias && !outline_.empty()) {
    vertices.resize(mesh_.vertices.size() + outline_.rim.size());
    DrawBatcher::smoothedVertices(mesh_, outline_, toPicture, opaque, 1.f, vertices.data());
    indices.insert(indices.end(), outline_.band.begin(), outline_.band.end());
  } else {
    vertices = mesh_.vertices;
    for (Vertex& v : vertices) {
      const Vec2 q = toPicture.transformPoint({v.x, v.y});
      v.x = q.x;
      v.y = q.y;
      v.color = {static_cast<std::uint8_t>(v.color.r * opaque.r / 255),
                 static_cast<std::uint8_t>(v.color.g * opaque.g / 255),
                 static_cast<std::uint8_t>(v.color.b * opaque.b / 255), v.color.a};
    }
  }
  // Made on the shape's colour (its first vertex's) made transparent, so the
  // smoothed edges fade in that colour.
  const RGBA8 first = vertices.empty() ? opaque : vertices.front().color;
  const TextureId made = ctx.renderer.meshPicture(
      rect.w, rect.h, {first.r, first.g, first.b, 0}, vertices.data(),
      static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
  if (made == kNoTexture) return false;
  if (p.texture != kNoTexture) ctx.renderer.destroyTexture(p.texture);
  p.texture = made;
  p.meshVersion = meshVersion_;
  p.colour = opaque;
  p.matrix = toPixels;
  p.rect = rect;
  // Neither the direct drawing's copy nor the outline is needed until the
  // next picture (the outline is worked out again then).
  pixels_ = {};
  pixelsValid_ = false;
  outline_ = {};
  outlineValid_ = false;
  return true;
}

Bounds2 ShapeRenderer::localBounds() {
  if (!boundsValid_) {
    bounds_ = mesh_.bounds();
    boundsValid_ = true;
  }
  return bounds_;
}

}  // namespace engine
