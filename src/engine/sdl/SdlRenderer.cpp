#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_opengl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine::sdl {

static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));

namespace {
// Triangles handed to the driver at once (see flushTriangles_). Software
// OpenGL keeps a queue of frame parts and each part it ever queued costs
// about 0.3 MB for good, so runs much smaller than this save nothing more.
constexpr int kTrianglesPerFlush = 8000;

// Whether an OpenGL renderer string names a rasteriser that runs on the CPU.
bool softwareOpenGl(const char* glRenderer) {
  if (!glRenderer) return false;
  const std::string s = glRenderer;
  for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
    if (s.find(name) != std::string::npos) return true;
  return false;
}

// Whether the six indices at `q` make one axis-aligned rectangle of one
// colour whose texture coordinates run along its sides over the whole
// texture (a picture or a string); gives where it goes and how it is flipped.
bool wholeTextureRect(const Vertex* v, const int* q, SDL_FRect& dst, SDL_RendererFlip& flip,
                      RGBA8& color) {
  int corner[4], n = 0;
  for (int i = 0; i < 6; ++i) {
    bool seen = false;
    for (int k = 0; k < n; ++k) seen = seen || corner[k] == q[i];
    if (seen) continue;
    if (n == 4) return false;
    corner[n++] = q[i];
  }
  if (n != 4) return false;
  // The two triangles share a diagonal: q[0..2] and q[3..5] have two corners
  // in common that differ in both x and y.
  int shared[2], ns = 0;
  for (int i = 0; i < 3; ++i)
    for (int k = 3; k < 6; ++k)
      if (q[i] == q[k] && ns < 2) shared[ns++] = q[i];
  if (ns != 2) return false;
  const Vertex &a = v[shared[0]], &b = v[shared[1]];
  if (a.x == b.x || a.y == b.y) return false;
  const float x0 = std::min(a.x, b.x), x1 = std::max(a.x, b.x);
  const float y0 = std::min(a.y, b.y), y1 = std::max(a.y, b.y);
  float u0 = -1, u1 = -1, v0 = -1, v1 = -1;  // at x0, x1, y0, y1
  color = v[corner[0]].color;
  for (int k = 0; k < 4; ++k) {
    const Vertex& p = v[corner[k]];
    if (!(p.color == color) || (p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
    float& u = p.x == x0 ? u0 : u1;
    float& w = p.y == y0 ? v0 : v1;
    if ((u >= 0 && u != p.u) || (w >= 0 && w != p.v)) return false;
    u = p.u;
    w = p.v;
  }
  auto whole = [](float lo, float hi) { return (lo == 0 && hi == 1) || (lo == 1 && hi == 0); };
  if (!whole(u0, u1) || !whole(v0, v1)) return false;
  dst = {x0, y0, x1 - x0, y1 - y0};
  flip = static_cast<SDL_RendererFlip>((u0 > u1 ? SDL_FLIP_HORIZONTAL : 0) |
                                       (v0 > v1 ? SDL_FLIP_VERTICAL : 0));
  return true;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r) : r_(r), text_(r) {
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  // The software renderer draws every call at once; the others queue.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(r_, &info) != 0) return;
  if (info.flags & SDL_RENDERER_SOFTWARE) {
    roundPositions_ = true;
    return;
  }
  flushTriangles_ = kTrianglesPerFlush;
  // A GPU may pay for a flush in the middle of a frame (a tiled one draws the
  // frame in parts), so only a rasteriser on the CPU, which keeps what it was
  // given in memory until it draws, is flushed. The renderer's context is
  // the current one.
  if (!info.name || std::string(info.name).rfind("opengl", 0) != 0) return;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (getString && softwareOpenGl(reinterpret_cast<const char*>(getString(GL_RENDERER)))) {
    glFlush_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFlush"));
    meshPictures_ = true;
  }
}

SdlRenderer::~SdlRenderer() {
  for (auto& [id, t] : textures_)
    if (t.owned) SDL_DestroyTexture(t.texture);
}

bool SdlRenderer::openFont() {
  std::string err;
  if (text_.open(err)) return true;
  setError(err);
  return false;
}

int SdlRenderer::outputWidth() const {
  if (framed_) return frame_.w;
  SDL_GetRendererOutputSize(r_, &w_, &h_);
  return w_;
}

int SdlRenderer::outputHeight() const {
  if (framed_) return frame_.h;
  SDL_GetRendererOutputSize(r_, &w_, &h_);
  return h_;
}

void SdlRenderer::dropUnusedPictures(long unusedFrames) {
  DropUnusedPictures(unusedFrames, [this](auto it) {
    SDL_DestroyTexture(it->second.texture);
    textures_.erase(it);
  });
}

void SdlRenderer::wholeOutputSize(int& width, int& height) const {
  width = height = 0;
  SDL_GetRendererOutputSize(r_, &width, &height);
}

void SdlRenderer::setFrame(const PixelRect* frame, Color bars) {
  framed_ = frame != nullptr;
  if (frame) frame_ = *frame;
  bars_ = bars;
}

void SdlRenderer::beginFrame() {
  Renderer::beginFrame();
  // Where the frame stands in the window (bars around it) is part of the picture.
  foldArea(framed_ ? &frame_ : nullptr);
  if (++frameCount_ % 60 == 0) dropUnusedPictures(kUnusedPictureFrames);
  // Text textures the cache drops lose their ids too.
  std::vector<SDL_Texture*> freed;
  text_.newFrame(&freed);
  ForgetText(freed);
  // SDL puts the viewport back to the whole output when the window changes
  // size, so the frame is set again every frame.
  if (framed_) {
    SDL_RenderSetViewport(r_, nullptr);
    if (!skipPixels_) {
      const RGBA8 k = toRGBA8(bars_);
      SDL_SetRenderDrawColor(r_, k.r, k.g, k.b, k.a);
      SDL_RenderClear(r_);  // the whole output, bars included
    }
    const SDL_Rect v{frame_.x, frame_.y, frame_.w, frame_.h};
    SDL_RenderSetViewport(r_, &v);
  } else {
    SDL_RenderSetViewport(r_, nullptr);
  }
  SDL_RenderSetClipRect(r_, nullptr);
}

void SdlRenderer::flushQueued() {
  SDL_RenderFlush(r_);
  if (glFlush_) glFlush_();
  queuedTriangles_ = 0;
}

void SdlRenderer::present() {
  queuedTriangles_ = 0;
  // SDL queues every clip change until the frame is presented; a frame whose
  // pixels are skipped still runs the queue, or it grows by every clip of
  // every frame for as long as the program runs.
  if (skipPixels_)
    SDL_RenderFlush(r_);
  else
    SDL_RenderPresent(r_);
}

void SdlRenderer::setClip(const PixelRect* rect) {
  foldArea(rect);
  if (!rect) {
    SDL_RenderSetClipRect(r_, nullptr);
    return;
  }
  SDL_Rect c{rect->x, rect->y, rect->w, rect->h};
  SDL_RenderSetClipRect(r_, &c);
}

void SdlRenderer::doClear(Color color, const PixelRect* area) {
  if (skipPixels_) return;
  RGBA8 k = toRGBA8(color);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, k.r, k.g, k.b, k.a);
  if (area) {
    SDL_Rect a{area->x, area->y, area->w, area->h};
    SDL_RenderFillRect(r_, &a);
  } else {
    SDL_Rect old;
    SDL_RenderGetClipRect(r_, &old);
    SDL_bool clipped = SDL_RenderIsClipEnabled(r_);
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_RenderClear(r_);
    if (clipped) SDL_RenderSetClipRect(r_, &old);
  }
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

void SdlRenderer::doDrawGeometry(TextureId texture, const Vertex* v, int nv, const int* idx,
                                 int ni) {
  if (skipPixels_ && texture == kNoTexture) return;
  SDL_Texture* t = nullptr;
  if (texture != kNoTexture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;  // stale id: draw nothing rather than a white block
    it->second.lastUsed = frameCount_;
    if (skipPixels_) return;
    t = it->second.texture;
  }
  const auto* sv = reinterpret_cast<const SDL_Vertex*>(v);
  auto triangles = [&](const int* indices, int count) {
    roundedTriangles(r_, t, v, nv, indices, count);
  };
  auto geometry = [&](const int* indices, int count) {
    if (!roundPositions_) {
      SDL_RenderGeometry(r_, t, sv, nv, indices, count);
      return;
    }
    if (!t || !indices) {
      triangles(indices, count);
      return;
    }
    // The software renderer maps a texture onto each triangle a pixel off in
    // a direction of its own, so the two halves of a picture drawn as two
    // triangles sat a pixel apart (a faint second copy of a board picture
    // beside its walls). A whole texture on a rectangle is copied instead.
    int run = 0;  // indices waiting to go as triangles
    for (int i = 0; i + 6 <= count; i += 6) {
      SDL_FRect dst;
      SDL_RendererFlip flip;
      RGBA8 k;
      if (!wholeTextureRect(v, indices + i, dst, flip, k)) continue;
      if (i > run) triangles(indices + run, i - run);
      run = i + 6;
      const float x0 = std::ceil(dst.x - 0.5f), y0 = std::ceil(dst.y - 0.5f);
      const SDL_FRect at{x0, y0, std::ceil(dst.x + dst.w - 0.5f) - x0,
                         std::ceil(dst.y + dst.h - 0.5f) - y0};
      SDL_SetTextureColorMod(t, k.r, k.g, k.b);
      SDL_SetTextureAlphaMod(t, k.a);
      if (flip == SDL_FLIP_NONE)
        SDL_RenderCopyF(r_, t, nullptr, &at);
      else
        SDL_RenderCopyExF(r_, t, nullptr, &at, 0, nullptr, flip);
      SDL_SetTextureColorMod(t, 255, 255, 255);
      SDL_SetTextureAlphaMod(t, 255);
    }
    if (count > run) triangles(indices + run, count - run);
  };
  if (flushTriangles_ <= 0 || !idx) {
    geometry(idx, ni);
    return;
  }
  // In runs that fill the flush's room; a run ends on a whole quad (6
  // indices) where it can.
  for (int start = 0; start < ni;) {
    const int room = std::max(6, (flushTriangles_ - queuedTriangles_) * 3 / 6 * 6);
    const int n = std::min(ni - start, room);
    geometry(idx + start, n);
    start += n;
    queuedTriangles_ += n / 3;
    if (queuedTriangles_ >= flushTriangles_) flushQueued();
  }
}

// Software: the triangles go in runs of a few thousand, each with its own
// vertices rounded and its indices counted from its first vertex, so neither
// this copy nor SDL's own queue grows to a whole board's vertices.
void SdlRenderer::roundedTriangles(SDL_Renderer* target, SDL_Texture* t, const Vertex* v, int nv,
                                   const int* indices, int count) {
  const auto* sv = reinterpret_cast<const SDL_Vertex*>(v);
  constexpr int kStride = sizeof(SDL_Vertex);
  constexpr int kRun = 6000;  // indices: whole quads and triangles
  for (int start = 0; start < (indices ? count : 1); start += kRun) {
    int lo = 0, hi = nv - 1, n = indices ? std::min(kRun, count - start) : 0;
    const int* run = nullptr;
    if (indices) {
      lo = nv;
      hi = -1;
      for (int i = start; i < start + n; ++i) {
        lo = std::min(lo, indices[i]);
        hi = std::max(hi, indices[i]);
      }
      if (lo < 0 || hi >= nv) return;  // a bad index: draw nothing rather than read past
      roundedIdx_.resize(static_cast<size_t>(n));
      for (int i = 0; i < n; ++i) roundedIdx_[i] = indices[start + i] - lo;
      run = roundedIdx_.data();
    }
    roundedXy_.resize(static_cast<size_t>(hi - lo + 1) * 2);
    float* xy = roundedXy_.data();
    for (int i = lo; i <= hi; ++i) {
      *xy++ = std::ceil(v[i].x - 0.5f);
      *xy++ = std::ceil(v[i].y - 0.5f);
    }
    SDL_RenderGeometryRaw(target, t, roundedXy_.data(), static_cast<int>(2 * sizeof(float)),
                          &sv[lo].color, kStride, &sv[lo].tex_coord.x, kStride, hi - lo + 1, run, n,
                          sizeof(int));
    // A picture's own renderer draws each run at once.
    if (target != r_) SDL_RenderFlush(target);
  }
}

TextureId SdlRenderer::meshPicture(int width, int height, RGBA8 background, const Vertex* v, int nv,
                                   const int* idx, int ni) {
  if (width <= 0 || height <= 0 || nv <= 0 || ni <= 0) return kNoTexture;
  // Drawn by SDL's software renderer into a surface of its own, then made a
  // texture: the driver never sees the triangles.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    setError(std::string("cannot make a mesh picture: ") + SDL_GetError());
    return kNoTexture;
  }
  SDL_FillRect(s, nullptr,
               SDL_MapRGBA(s->format, background.r, background.g, background.b, background.a));
  TextureId id = kNoTexture;
  if (SDL_Renderer* soft = SDL_CreateSoftwareRenderer(s)) {
    SDL_SetRenderDrawBlendMode(soft, SDL_BLENDMODE_BLEND);
    roundedTriangles(soft, nullptr, v, nv, idx, ni);
    SDL_RenderFlush(soft);
    SDL_DestroyRenderer(soft);
    if (s->pitch == width * 4)
      id = createTexture(width, height, static_cast<std::uint8_t*>(s->pixels));
    else
      setError("cannot make a mesh picture: unexpected row length");
  } else {
    setError(std::string("cannot draw a mesh picture: ") + SDL_GetError());
  }
  SDL_FreeSurface(s);
  // Kept with the pictures, so it goes when it goes undrawn.
  if (id != kNoTexture) pictures_["mesh#" + std::to_string(id)] = id;
  return id;
}

TextureId SdlRenderer::add(SDL_Texture* t, int w, int h, bool owned) {
  return Add({t, {w, h}, owned});
}

TextureId SdlRenderer::createTexture(int width, int height, const std::uint8_t* rgba) {
  if (width <= 0 || height <= 0) return kNoTexture;
  SDL_Texture* t =
      SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!t) {
    setError(std::string("cannot make a texture: ") + SDL_GetError());
    return kNoTexture;
  }
  if (rgba) {
    SDL_UpdateTexture(t, nullptr, rgba, width * 4);
  } else {
    // No pixels given: start transparent rather than with whatever memory held.
    std::vector<std::uint8_t> clear(static_cast<size_t>(width) * height * 4, 0);
    SDL_UpdateTexture(t, nullptr, clear.data(), width * 4);
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return add(t, width, height, true);
}

TextureId SdlRenderer::loadPicture(const std::string& path, int width, int height) {
  const PictureRequest ask = Picture(path, width, height);
  if (const TextureId kept = CachedPicture(ask.key); kept != kNoTexture) return kept;
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (!rw) {
    setError("cannot read picture " + path + ": " + SDL_GetError());
    return kNoTexture;
  }
  SDL_Surface* s = ask.svg ? IMG_LoadSizedSVG_RW(rw, ask.width, ask.height) : IMG_Load_RW(rw, 0);
  SDL_RWclose(rw);
  if (!s) {
    setError("cannot decode picture " + path + ": " + IMG_GetError());
    return kNoTexture;
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
  int w = s->w, h = s->h;
  SDL_FreeSurface(s);
  if (!t) {
    setError("cannot make a texture of " + path + ": " + SDL_GetError());
    return kNoTexture;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  TextureId id = add(t, w, h, true);
  textures_[id].lastUsed = frameCount_;
  pictures_[ask.key] = id;
  return id;
}

void SdlRenderer::destroyTexture(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  if (it->second.owned) SDL_DestroyTexture(it->second.texture);
  ForgetPicture(id);
  textures_.erase(it);
}

TextureInfo SdlRenderer::textureInfo(TextureId id) const {
  return InfoOf(id);
}

TextSize SdlRenderer::measureText(const std::string& utf8, int px) {
  return text_.measure(utf8, px);
}

FontMetrics SdlRenderer::fontMetrics(int px) {
  return text_.metrics(px);
}

TextureId SdlRenderer::textTexture(const std::string& utf8, int px, TextSize* size) {
  TextSize s;
  SDL_Texture* t = text_.texture(utf8, px, s);
  if (size) *size = s;
  if (!t) return kNoTexture;
  return TextId(t, {t, {s.width, s.height}, false});
}

bool SdlRenderer::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  // The frame's pixels: SDL reads the viewport.
  const int w = outputWidth(), h = outputHeight();
  if (w <= 0 || h <= 0) return false;
  rgba.resize(static_cast<size_t>(w) * h * 4);
  SDL_Rect old;
  SDL_RenderGetClipRect(r_, &old);
  SDL_bool clipped = SDL_RenderIsClipEnabled(r_);
  SDL_RenderSetClipRect(r_, nullptr);
  int rc = SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), w * 4);
  if (clipped) SDL_RenderSetClipRect(r_, &old);
  if (rc != 0) {
    setError(std::string("cannot read the frame's pixels: ") + SDL_GetError());
    return false;
  }
  width = w;
  height = h;
  return true;
}

namespace {

// An SDL stream that writes into memory, growing as it goes.
struct MemoryStream {
  std::vector<std::uint8_t> bytes;
  std::size_t at = 0;

  static MemoryStream& of(SDL_RWops* rw) {
    return *static_cast<MemoryStream*>(rw->hidden.unknown.data1);
  }
  static Sint64 size(SDL_RWops* rw) { return static_cast<Sint64>(of(rw).bytes.size()); }
  static Sint64 seek(SDL_RWops* rw, Sint64 offset, int whence) {
    MemoryStream& m = of(rw);
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(m.at)
                                                : static_cast<Sint64>(m.bytes.size());
    if (base + offset < 0) return SDL_SetError("seek before the start");
    m.at = static_cast<std::size_t>(base + offset);
    return static_cast<Sint64>(m.at);
  }
  static size_t read(SDL_RWops*, void*, size_t, size_t) { return 0; }
  static size_t write(SDL_RWops* rw, const void* from, size_t size, size_t count) {
    MemoryStream& m = of(rw);
    const std::size_t n = size * count;
    if (m.bytes.size() < m.at + n) m.bytes.resize(m.at + n);
    std::memcpy(m.bytes.data() + m.at, from, n);
    m.at += n;
    return count;
  }
  static int close(SDL_RWops* rw) {
    SDL_FreeRW(rw);
    return 0;
  }
  SDL_RWops* open() {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->size = size;
    rw->seek = seek;
    rw->read = read;
    rw->write = write;
    rw->close = close;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = this;
    return rw;
  }
};

// Writes the bytes to the file, checking every step: a full disk or a file
// that cannot grow is reported, not taken for a written picture.
bool writeWhole(const std::string& path, const std::vector<std::uint8_t>& bytes,
                std::string& error) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    error = std::strerror(errno);
    return false;
  }
  const bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
  const int writeErrno = errno;
  const bool closed = std::fclose(f) == 0;
  if (written && closed) return true;
  error = std::strerror(written ? errno : writeErrno);
  // Leave no half picture behind (a device such as /dev/full stays).
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) std::remove(path.c_str());
  return false;
}

}  // namespace

bool SdlRenderer::saveScreenshot(const std::string& path) {
  std::vector<std::uint8_t> px;
  int w, h;
  if (!readPixels(px, w, h)) return false;
  SDL_Surface* s =
      SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    setError(std::string("cannot make the screenshot: ") + SDL_GetError());
    return false;
  }
  // Made in memory first, so that writing the file is one checked step.
  MemoryStream png;
  SDL_RWops* rw = png.open();
  const int rc = rw ? IMG_SavePNG_RW(s, rw, 1) : -1;
  SDL_FreeSurface(s);
  if (rc != 0) {
    setError(std::string("cannot encode the picture: ") + IMG_GetError());
    return false;
  }
  std::string why;
  if (!writeWhole(path, png.bytes, why)) {
    setError(why);
    return false;
  }
  return true;
}

}  // namespace engine::sdl
