#include "engine/web/WebRenderer.h"

#include <GLES2/gl2.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/services/Log.h"
#include "engine/services/Resources.h"
#include "engine/web/PictureFiles.h"

// clang-format off
// Decodes the picture file `path` (in the page's file system) at width x
// height and uploads it into the WebGL texture `texture`. The browser keeps
// the last files it read, so a picture asked for again at another size is
// drawn at once (returns 1); otherwise the file is decoded in the background
// (returns 0) and tm_web_picture_decoded(id, ok) is called when it is done.
EM_JS(int, tm_picture_load, (int id, const char* file, int width, int height, int texture), {
  const P = Module.tmPictures || (Module.tmPictures = {images: new Map(), canvas: null, order: []});
  const path = UTF8ToString(file);
  const draw = function (img) {
    const tex = GL.textures[texture];
    if (!tex) return false;  // given back while it was decoding
    const c = P.canvas || (P.canvas = document.createElement('canvas'));
    c.width = width; c.height = height;
    const g = c.getContext('2d');
    g.clearRect(0, 0, width, height);
    g.drawImage(img, 0, 0, width, height);
    GLctx.bindTexture(GLctx.TEXTURE_2D, tex);
    GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, c);
    // The canvas holds as many bytes as the picture: a small one keeps little.
    c.width = 1; c.height = 1;
    return true;
  };
  const known = P.images.get(path);
  if (known && known.complete && known.naturalWidth > 0) {
    P.images.delete(path); P.images.set(path, known);  // the most recent last
    return draw(known) ? 1 : 0;
  }
  let bytes;
  try { bytes = FS.readFile(path); } catch (e) {
    setTimeout(function () { _tm_web_picture_decoded(id, 0); }, 0);
    return 0;
  }
  const lower = path.toLowerCase();
  const type = lower.endsWith('.svg') ? 'image/svg+xml' : lower.endsWith('.png') ? 'image/png' : 'application/octet-stream';
  const url = URL.createObjectURL(new Blob([bytes], {type: type}));
  const img = new Image();
  img.onload = function () {
    URL.revokeObjectURL(url);
    P.images.set(path, img);
    // The pictures of the menus are kept; boards only while they are recent.
    while (P.images.size > 160) P.images.delete(P.images.keys().next().value);
    _tm_web_picture_decoded(id, draw(img) ? 1 : 0);
  };
  img.onerror = function () {
    URL.revokeObjectURL(url);
    _tm_web_picture_decoded(id, 0);
  };
  img.src = url;
  return 0;
});

// Reads picture files ahead, so the screens that show them need not wait.
EM_JS(void, tm_picture_preload, (const char* file), {
  const P = Module.tmPictures || (Module.tmPictures = {images: new Map(), canvas: null, order: []});
  const path = UTF8ToString(file);
  if (P.images.has(path)) return;
  let bytes;
  try { bytes = FS.readFile(path); } catch (e) { return; }
  const lower = path.toLowerCase();
  const type = lower.endsWith('.svg') ? 'image/svg+xml' : lower.endsWith('.png') ? 'image/png' : 'application/octet-stream';
  const url = URL.createObjectURL(new Blob([bytes], {type: type}));
  const img = new Image();
  img.onload = function () { URL.revokeObjectURL(url); };
  img.onerror = function () { URL.revokeObjectURL(url); P.images.delete(path); };
  img.src = url;
  P.images.set(path, img);
});
// clang-format on

namespace {
engine::web::WebRenderer* g_renderer = nullptr;

// Two programs share the vertex layout: one samples a texture, the other
// draws plain colour. Every untextured triangle (most of a frame's pixels:
// the sky, the shades, the panels) used to sample a 1x1 white texture, which
// a software GPU pays for at each pixel.
constexpr GLuint kPosAt = 0, kColorAt = 1, kUvAt = 2;

// The renderer names of WebGL on the CPU.
// clang-format off
EM_JS(int, tm_gl_renderer_name, (char* out, int room), {
  const e = GLctx.getExtension('WEBGL_debug_renderer_info');
  const name = String(e ? GLctx.getParameter(e.UNMASKED_RENDERER_WEBGL) : GLctx.getParameter(GLctx.RENDERER));
  stringToUTF8(name, out, room);
  return 0;
});
// Module.trailmazeMeshPictures: 1 or 0 says whether big meshes are drawn
// through pictures of them; otherwise -1 (the renderer decides).
EM_JS(int, tm_mesh_pictures_asked, (), {
  const v = Module.trailmazeMeshPictures;
  return v === undefined || v === null ? -1 : (v ? 1 : 0);
});
// clang-format on

bool softwareGl(const std::string& name) {
  for (const char* soft : {"SwiftShader", "llvmpipe", "softpipe", "Software Rasterizer"})
    if (name.find(soft) != std::string::npos) return true;
  return false;
}

const char* kTexturedVertexShader = R"(
attribute vec2 aPos;
attribute vec4 aColor;
attribute vec2 aUv;
uniform vec3 uScreen;  // width, height, 1 (or -1 for a picture: row 0 first)
varying vec4 vColor;
varying vec2 vUv;
void main() {
  gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0,
                     (1.0 - aPos.y / uScreen.y * 2.0) * uScreen.z, 0.0, 1.0);
  vColor = aColor;
  vUv = aUv;
})";

const char* kTexturedFragmentShader = R"(
precision mediump float;
varying vec4 vColor;
varying vec2 vUv;
uniform sampler2D uTexture;
void main() {
  gl_FragColor = texture2D(uTexture, vUv) * vColor;
})";

const char* kPlainVertexShader = R"(
attribute vec2 aPos;
attribute vec4 aColor;
uniform vec3 uScreen;  // width, height, 1 (or -1 for a picture: row 0 first)
varying vec4 vColor;
void main() {
  gl_Position = vec4(aPos.x / uScreen.x * 2.0 - 1.0,
                     (1.0 - aPos.y / uScreen.y * 2.0) * uScreen.z, 0.0, 1.0);
  vColor = aColor;
})";

const char* kPlainFragmentShader = R"(
precision mediump float;
varying vec4 vColor;
void main() {
  gl_FragColor = vColor;
})";

unsigned compile(unsigned type, const char* source, std::string& error) {
  const unsigned s = glCreateShader(type);
  glShaderSource(s, 1, &source, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[512] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string("cannot compile a shader: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

// Links a program with the shared attribute places; 0 with `error` when it fails.
unsigned link(const char* vertexSource, const char* fragmentSource, std::string& error) {
  const unsigned vs = compile(GL_VERTEX_SHADER, vertexSource, error);
  if (!vs) return 0;
  const unsigned fs = compile(GL_FRAGMENT_SHADER, fragmentSource, error);
  if (!fs) {
    glDeleteShader(vs);
    return 0;
  }
  const unsigned p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glBindAttribLocation(p, kPosAt, "aPos");
  glBindAttribLocation(p, kColorAt, "aColor");
  glBindAttribLocation(p, kUvAt, "aUv");
  glLinkProgram(p);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    error = "cannot link the drawing program";
    glDeleteProgram(p);
    return 0;
  }
  return p;
}

void textureDefaults() {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // WebGL 1 samples textures of any size only when they are clamped.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void tm_web_picture_decoded(int id, int ok) {
  if (g_renderer) g_renderer->pictureDecoded(static_cast<engine::TextureId>(id), ok != 0);
}

namespace engine::web {

WebRenderer::WebRenderer() {
  g_renderer = this;
}

WebRenderer::~WebRenderer() {
  if (g_renderer == this) g_renderer = nullptr;
  for (auto& [id, t] : textures_)
    if (t.kind != Kind::Text) glDeleteTextures(1, &t.gl);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (indexBuffer_) glDeleteBuffers(1, &indexBuffer_);
  if (wideBuffer_) glDeleteBuffers(1, &wideBuffer_);
  for (const Program* p : {&textured_, &plain_})
    if (p->id) glDeleteProgram(p->id);
  if (pictureFrame_) glDeleteFramebuffers(1, &pictureFrame_);
}

bool WebRenderer::open(std::string& error) {
  for (Program* p : {&textured_, &plain_}) {
    const bool textured = p == &textured_;
    p->id = link(textured ? kTexturedVertexShader : kPlainVertexShader,
                 textured ? kTexturedFragmentShader : kPlainFragmentShader, error);
    if (!p->id) return false;
    p->uScreen = glGetUniformLocation(p->id, "uScreen");
    p->uTexture = textured ? glGetUniformLocation(p->id, "uTexture") : -1;
  }
  glGenBuffers(1, &vertexBuffer_);
  glGenBuffers(1, &indexBuffer_);
  glGenBuffers(1, &wideBuffer_);
  wideIndicesOk_ = emscripten_webgl_enable_extension(emscripten_webgl_get_current_context(),
                                                     "OES_element_index_uint") != 0;
  char name[256] = {};
  tm_gl_renderer_name(name, sizeof name);
  glRenderer_ = name;
  const int asked = tm_mesh_pictures_asked();
  meshPictures_ = asked >= 0 ? asked == 1 : softwareGl(glRenderer_);
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
  maxTextureSize_ = std::max(256, maxTextureSize_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Straight alpha, as on the desktop: colour by the source's alpha, alpha added over.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  return true;
}

void WebRenderer::setDrawable(int width, int height) {
  drawableW_ = std::max(1, width);
  drawableH_ = std::max(1, height);
}

void WebRenderer::wholeOutputSize(int& width, int& height) const {
  width = drawableW_;
  height = drawableH_;
}

void WebRenderer::setFrame(const PixelRect* frame, Color bars) {
  framed_ = frame != nullptr;
  if (frame) frame_ = *frame;
  bars_ = bars;
}

int WebRenderer::outputWidth() const {
  return framed_ ? frame_.w : drawableW_;
}

int WebRenderer::outputHeight() const {
  return framed_ ? frame_.h : drawableH_;
}

TextureId WebRenderer::add(unsigned gl, TextureInfo info, Kind kind) {
  return Add({.gl = gl, .info = info, .kind = kind, .lastUsed = frameCount_});
}

void WebRenderer::deleteTexture(std::unordered_map<TextureId, Tex>::iterator it) {
  if (it->second.kind != Kind::Text) glDeleteTextures(1, &it->second.gl);
  textures_.erase(it);
}

void WebRenderer::dropUnusedPictures(long unusedFrames) {
  DropUnusedPictures(unusedFrames, [this](auto it) { deleteTexture(it); });
}

void WebRenderer::beginFrame() {
  Renderer::beginFrame();
  // What else decides the canvas's pixels: its size (a resize clears it),
  // the frame and bars within it, and whether the last frame drawn is what
  // the canvas shows (not when it was held back or the context was away,
  // nor once a picture it waited for has arrived).
  const int where[] = {drawableW_, drawableH_, framed_ ? 1 : 0, frame_.x,
                       frame_.y,   frame_.w,   frame_.h};
  foldDigest(where, sizeof where);
  foldDigest(&shownEpoch_, sizeof shownEpoch_);
  const RGBA8 bars = toRGBA8(bars_);
  foldDigest(&bars, sizeof bars);
  ++frameCount_;
  if (frameCount_ % 60 == 0) dropUnusedPictures(kUnusedPictureFrames);
  std::vector<unsigned> freed;
  text_.newFrame(&freed);
  ForgetText(freed);
  ops_.clear();
  vertices_.clear();
  indices_.clear();
  wideIndices_.clear();
  hold_ = false;
  startedFrame_ = false;
  clipped_ = false;
}

void WebRenderer::present() {
  if (skipPixels_) {
    // The frame would draw what the canvas shows: no draw call, so the
    // browser goes on showing the last frame and composites nothing new.
    ops_.clear();
    return;
  }
  if (lost_ || (hold_ && !startedFrame_)) {
    ++heldFrames_;
    ++heldInARow_;
    ++shownEpoch_;
  } else {
    drawKept();
    ++shownFrames_;
    if (heldInARow_ > 0)
      log::line("page: " + std::to_string(heldInARow_) +
                " frames not shown (pictures still decoding, or the drawing context away)");
    heldInARow_ = 0;
  }
  ops_.clear();
}

void WebRenderer::setClip(const PixelRect* rect) {
  foldArea(rect);
  if (skipPixels_) return;
  Op op;
  op.type = Op::Type::Clip;
  op.whole = rect == nullptr;
  if (rect) op.rect = *rect;
  ops_.push_back(op);
}

void WebRenderer::doClear(Color color, const PixelRect* area) {
  if (skipPixels_) return;
  Op op;
  op.type = Op::Type::Clear;
  op.whole = area == nullptr;
  if (area) op.rect = *area;
  op.color = toRGBA8(color);
  ops_.push_back(op);
}

void WebRenderer::doDrawGeometry(TextureId texture, const Vertex* v, int nv, const int* idx,
                                 int ni) {
  unsigned gl = 0;
  if (texture != kNoTexture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;  // stale id: draw nothing rather than a white block
    Tex& t = it->second;
    t.lastUsed = frameCount_;
    if (skipPixels_) return;
    if (t.state == State::Failed) return;
    if (t.state == State::Decoding) {
      if (emscripten_get_now() / 1000.0 - t.decodeStarted < kLongestHoldSeconds) hold_ = true;
      return;
    }
    gl = t.gl;
  }
  if (hold_ || skipPixels_) return;  // this frame will not be drawn
  Op op;
  op.gl = gl;
  op.firstVertex = static_cast<int>(vertices_.size());
  op.indexCount = idx ? ni : nv;
  op.wideIndices = nv > 65536;
  if (op.wideIndices && !wideIndicesOk_) return;  // this browser cannot draw so many at once
  const int count = op.indexCount;
  if (idx) {
    for (int i = 0; i < ni; ++i)
      if (idx[i] < 0 || idx[i] >= nv) return;  // a bad index: draw nothing rather than read past
  }
  if (op.wideIndices) {
    op.firstIndex = static_cast<int>(wideIndices_.size());
    for (int i = 0; i < count; ++i)
      wideIndices_.push_back(static_cast<std::uint32_t>(idx ? idx[i] : i));
  } else {
    op.firstIndex = static_cast<int>(indices_.size());
    for (int i = 0; i < count; ++i)
      indices_.push_back(static_cast<std::uint16_t>(idx ? idx[i] : i));
  }
  vertices_.insert(vertices_.end(), v, v + nv);
  ops_.push_back(op);
}

void WebRenderer::glBox(const PixelRect& r, int& x, int& y, int& w, int& h) const {
  const int fx = framed_ ? frame_.x : 0, fy = framed_ ? frame_.y : 0;
  x = fx + r.x;
  w = std::max(0, r.w);
  h = std::max(0, r.h);
  y = drawableH_ - (fy + r.y + h);
}

void WebRenderer::applyClip() {
  PixelRect box = clipped_ ? clip_ : PixelRect{0, 0, outputWidth(), outputHeight()};
  int x, y, w, h;
  glBox(box, x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  glScissor(x, y, w, h);
}

void WebRenderer::drawKept() {
  if (!startedFrame_) {
    startedFrame_ = true;
    // The bars (or, without a frame, what the game does not paint).
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, drawableW_, drawableH_);
    const RGBA8 k = toRGBA8(bars_);
    glClearColor(k.r / 255.f, k.g / 255.f, k.b / 255.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    clipped_ = false;
  }
  int vx, vy, vw, vh;
  glBox({0, 0, outputWidth(), outputHeight()}, vx, vy, vw, vh);
  glViewport(vx, vy, vw, vh);
  applyClip();
  if (ops_.empty()) return;
  for (const Program* p : {&textured_, &plain_}) {
    glUseProgram(p->id);
    glUniform3f(p->uScreen, static_cast<float>(outputWidth()), static_cast<float>(outputHeight()),
                1.f);
    if (p->uTexture >= 0) glUniform1i(p->uTexture, 0);
  }
  const Program* inUse = &plain_;
  glActiveTexture(GL_TEXTURE0);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices_.size() * sizeof(std::uint16_t)), indices_.data(),
               GL_STREAM_DRAW);
  if (!wideIndices_.empty()) {
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, wideBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(wideIndices_.size() * sizeof(std::uint32_t)),
                 wideIndices_.data(), GL_STREAM_DRAW);
  }
  glEnableVertexAttribArray(kPosAt);
  glEnableVertexAttribArray(kColorAt);
  glEnableVertexAttribArray(kUvAt);
  bool wideBound = !wideIndices_.empty();
  for (const Op& op : ops_) {
    switch (op.type) {
      case Op::Type::Clip:
        clipped_ = !op.whole;
        clip_ = op.rect;
        applyClip();
        break;
      case Op::Type::Clear: {
        if (!op.whole) {
          int x, y, w, h;
          glBox(op.rect, x, y, w, h);
          glScissor(x, y, w, h);
        } else {
          // The whole frame, whatever the clip, and never the bars.
          int x, y, w, h;
          glBox({0, 0, outputWidth(), outputHeight()}, x, y, w, h);
          glScissor(x, y, w, h);
        }
        glClearColor(op.color.r / 255.f, op.color.g / 255.f, op.color.b / 255.f,
                     op.color.a / 255.f);
        glClear(GL_COLOR_BUFFER_BIT);
        applyClip();
        break;
      }
      case Op::Type::Draw: {
        if (op.wideIndices != wideBound) {
          glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, op.wideIndices ? wideBuffer_ : indexBuffer_);
          wideBound = op.wideIndices;
        }
        const auto base = static_cast<std::size_t>(op.firstVertex) * sizeof(Vertex);
        glVertexAttribPointer(kPosAt, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(base + offsetof(Vertex, x)));
        glVertexAttribPointer(kColorAt, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<const void*>(base + offsetof(Vertex, color)));
        glVertexAttribPointer(kUvAt, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(base + offsetof(Vertex, u)));
        const Program* wanted = op.gl == 0 ? &plain_ : &textured_;
        if (wanted != inUse) {
          glUseProgram(wanted->id);
          inUse = wanted;
        }
        if (wanted == &textured_) glBindTexture(GL_TEXTURE_2D, op.gl);
        const std::size_t size = op.wideIndices ? sizeof(std::uint32_t) : sizeof(std::uint16_t);
        glDrawElements(
            GL_TRIANGLES, op.indexCount, op.wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT,
            reinterpret_cast<const void*>(static_cast<std::size_t>(op.firstIndex) * size));
        break;
      }
    }
  }
  ops_.clear();
  vertices_.clear();
  indices_.clear();
  wideIndices_.clear();
}

TextureId WebRenderer::createTexture(int width, int height, const std::uint8_t* rgba) {
  if (width <= 0 || height <= 0) return kNoTexture;
  if (width > maxTextureSize_ || height > maxTextureSize_) {
    setError("cannot make a texture of " + std::to_string(width) + "x" + std::to_string(height) +
             " (this browser's largest is " + std::to_string(maxTextureSize_) + ")");
    return kNoTexture;
  }
  unsigned t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  textureDefaults();
  std::vector<std::uint8_t> clear;
  if (!rgba) {
    // No pixels given: start transparent rather than with whatever memory held.
    clear.assign(static_cast<size_t>(width) * height * 4, 0);
    rgba = clear.data();
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  return add(t, {width, height}, Kind::Plain);
}

TextureId WebRenderer::meshPicture(int width, int height, RGBA8 background, const Vertex* v, int nv,
                                   const int* idx, int ni) {
  if (width <= 0 || height <= 0 || nv <= 0 || ni <= 0) return kNoTexture;
  if (width > maxTextureSize_ || height > maxTextureSize_) {
    setError("cannot make a mesh picture of " + std::to_string(width) + "x" +
             std::to_string(height) + " (this browser's largest is " +
             std::to_string(maxTextureSize_) + ")");
    return kNoTexture;
  }
  const bool wide = nv > 65536;
  if (wide && !wideIndicesOk_) {
    setError("cannot make a mesh picture: this browser draws at most 65536 vertices at once");
    return kNoTexture;
  }
  for (int i = 0; i < ni; ++i)
    if (idx[i] < 0 || idx[i] >= nv) {
      setError("cannot make a mesh picture: an index points past its vertices");
      return kNoTexture;
    }
  TextureId id = kNoTexture;
  if (lost_) {
    // Nothing is shown until the context is back; the picture is made again then.
    id = add(0, {width, height}, Kind::Picture);
  } else {
    unsigned t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    textureDefaults();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    if (!pictureFrame_) glGenFramebuffers(1, &pictureFrame_);
    glBindFramebuffer(GL_FRAMEBUFFER, pictureFrame_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glDeleteTextures(1, &t);
      setError("cannot make a mesh picture: this browser cannot draw into a texture");
      return kNoTexture;
    }
    // Drawn by the GPU into the texture with the frame's own blending: the
    // smoothed edges fade into `background`, the mesh's colour made clear.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(background.r / 255.f, background.g / 255.f, background.b / 255.f,
                 background.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(plain_.id);
    // Row 0 of the picture is its top, as for pictures uploaded from files.
    glUniform3f(plain_.uScreen, static_cast<float>(width), static_cast<float>(height), -1.f);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(nv * sizeof(Vertex)), v, GL_STREAM_DRAW);
    if (wide) {
      std::vector<std::uint32_t> wideIdx(idx, idx + ni);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, wideBuffer_);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(wideIdx.size() * sizeof(std::uint32_t)), wideIdx.data(),
                   GL_STREAM_DRAW);
    } else {
      std::vector<std::uint16_t> narrow(idx, idx + ni);
      glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
      glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                   static_cast<GLsizeiptr>(narrow.size() * sizeof(std::uint16_t)), narrow.data(),
                   GL_STREAM_DRAW);
    }
    glEnableVertexAttribArray(kPosAt);
    glEnableVertexAttribArray(kColorAt);
    glVertexAttribPointer(kPosAt, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, x)));
    glVertexAttribPointer(kColorAt, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glDrawElements(GL_TRIANGLES, ni, wide ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    id = add(t, {width, height}, Kind::Picture);
  }
  // Kept with the pictures, so it goes when it goes undrawn.
  pictures_["mesh#" + std::to_string(id)] = id;
  ++meshPicturesMade_;
  return id;
}

TextureId WebRenderer::loadPicture(const std::string& path, int width, int height) {
  const PictureRequest ask = Picture(path, width, height);
  if (const TextureId kept = CachedPicture(ask.key); kept != kNoTexture) return kept;
  // The size is known at once (the game lays pictures out by it); the
  // pixels follow when the browser has decoded the file.
  TextureInfo size{ask.width, ask.height};
  if (size.width <= 0 || size.height <= 0) {
    const ReadResult file = Files::readAll(path);
    if (!file) {
      setError("cannot read picture " + path + ": " + file.error);
      return kNoTexture;
    }
    const auto own = pictureSize(file.data);
    if (!own) {
      setError("cannot decode picture " + path + ": it says no size");
      return kNoTexture;
    }
    size = *own;
  } else if (!Files::exists(path)) {
    setError("cannot read picture " + path + ": there is no such file");
    return kNoTexture;
  }
  // Larger than the browser draws: the same picture at its largest size.
  if (size.width > maxTextureSize_ || size.height > maxTextureSize_) {
    const double s = static_cast<double>(maxTextureSize_) / std::max(size.width, size.height);
    size.width = std::max(1, static_cast<int>(size.width * s));
    size.height = std::max(1, static_cast<int>(size.height * s));
  }
  unsigned t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  textureDefaults();
  const TextureId id = add(t, size, Kind::Picture);
  Tex& tex = textures_[id];
  tex.state = State::Decoding;
  tex.decodeStarted = emscripten_get_now() / 1000.0;
  pictures_[ask.key] = id;
  if (tm_picture_load(static_cast<int>(id), path.c_str(), size.width, size.height,
                      static_cast<int>(t)))
    tex.state = State::Ready;
  return id;
}

void WebRenderer::contextRestored() {
  // The old names mean nothing in the new context: forgotten, not deleted.
  textures_.clear();
  pictures_.clear();
  textIds_.clear();
  text_.forgetTextures();
  textured_ = plain_ = Program{};
  vertexBuffer_ = indexBuffer_ = wideBuffer_ = pictureFrame_ = 0;
  ops_.clear();
  ++shownEpoch_;  // the new context's canvas shows nothing yet
  std::string error;
  if (!open(error)) {
    log::line("page: the drawing context came back, but " + error);
    return;
  }
  lost_ = false;
  log::line("page: the drawing context is back");
}

void WebRenderer::preloadPicture(const std::string& path) {
  tm_picture_preload(path.c_str());
}

void WebRenderer::pictureDecoded(TextureId id, bool ok) {
  auto it = textures_.find(id);
  if (it == textures_.end() || it->second.state != State::Decoding) return;
  it->second.state = ok ? State::Ready : State::Failed;
  ++shownEpoch_;  // the next frame is drawn with it (or without it, for good)
  if (!ok) {
    for (const auto& [key, pid] : pictures_)
      if (pid == id) log::line("cannot decode picture " + key.substr(0, key.rfind('@')));
  }
}

int WebRenderer::picturesDecoding() const {
  int n = 0;
  for (const auto& [id, t] : textures_) n += t.state == State::Decoding;
  return n;
}

void WebRenderer::destroyTexture(TextureId id) {
  auto it = textures_.find(id);
  if (it == textures_.end()) return;
  if (it->second.kind == Kind::Text) return;  // the text cache owns it
  ForgetPicture(id);
  deleteTexture(it);
}

TextureInfo WebRenderer::textureInfo(TextureId id) const {
  return InfoOf(id);
}

TextSize WebRenderer::measureText(const std::string& utf8, int px) {
  return text_.measure(utf8, px);
}

FontMetrics WebRenderer::fontMetrics(int px) {
  return text_.metrics(px);
}

TextureId WebRenderer::textTexture(const std::string& utf8, int px, TextSize* size) {
  TextSize s;
  const unsigned t = text_.texture(utf8, px, s);
  if (size) *size = s;
  if (!t) return kNoTexture;
  return TextId(
      t, {.gl = t, .info = {s.width, s.height}, .kind = Kind::Text, .lastUsed = frameCount_});
}

bool WebRenderer::readPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  if (lost_) {
    setError("the browser has taken the drawing context away for now");
    return false;
  }
  // What was kept of the frame is drawn now, so it can be read.
  drawKept();
  const int w = outputWidth(), h = outputHeight();
  if (w <= 0 || h <= 0) return false;
  int x, y, bw, bh;
  glBox({0, 0, w, h}, x, y, bw, bh);
  std::vector<std::uint8_t> up(static_cast<size_t>(w) * h * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, up.data());
  if (glGetError() != GL_NO_ERROR) {
    setError("cannot read the frame's pixels");
    return false;
  }
  // GL's rows run from the bottom.
  rgba.resize(up.size());
  const size_t row = static_cast<size_t>(w) * 4;
  for (int r = 0; r < h; ++r)
    std::memcpy(&rgba[static_cast<size_t>(r) * row], &up[static_cast<size_t>(h - 1 - r) * row],
                row);
  width = w;
  height = h;
  return true;
}

bool WebRenderer::saveScreenshot(const std::string& path) {
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  if (!readPixels(px, w, h)) return false;
  const WriteResult r = Files::writeAtomic(path, pngFile(px.data(), w, h));
  if (!r) {
    setError("cannot write the screenshot " + path + ": " + r.error);
    return false;
  }
  return true;
}

}  // namespace engine::web
