#include "engine/web/WebText.h"

#include <GLES2/gl2.h>
#include <emscripten.h>

#include <algorithm>

// clang-format off
// The font: from the page's file system when the game ships it there, else
// from the address the page gives; a system font until (and unless) it loads.
EM_JS(void, tm_font_load, (const char* file), {
  const fallback = '"Noto Sans CJK KR", "Noto Sans KR", "Noto Sans JP", "Noto Sans", ' +
                   '"Apple SD Gothic Neo", "Hiragino Sans", sans-serif';
  Module.tmFontFamily = fallback;
  Module.tmFontState = 'loading';
  let source = null;
  const path = UTF8ToString(file);
  if (path) {
    try { source = FS.readFile(path).slice().buffer; } catch (e) { source = null; }
  }
  if (!source && Module.trailmazeFont) source = 'url(' + JSON.stringify(String(Module.trailmazeFont)) + ')';
  if (!source || typeof FontFace === 'undefined') {
    Module.tmFontState = 'missing';
    console.warn('trailmaze: the game font is not in the page; a system font stands in');
    return;
  }
  const face = new FontFace('TrailMazeGame', source);
  face.load().then(function (f) {
    document.fonts.add(f);
    Module.tmFontFamily = '"TrailMazeGame", ' + fallback;
    Module.tmFontState = 'ready';
  }, function (e) {
    Module.tmFontState = 'failed';
    console.warn('trailmaze: the game font cannot be loaded (' + e + '); a system font stands in');
  });
});

EM_JS(int, tm_font_state, (), {
  const s = Module.tmFontState;
  return s === 'loading' ? 0 : s === 'ready' ? 1 : 2;
});

// The font's ascent and descent at px pixels (whole pixels, rounded up).
EM_JS(void, tm_text_metrics, (int px, int* out), {
  const T = Module.tmText || (Module.tmText = {});
  if (!T.ctx) { T.canvas = document.createElement('canvas'); T.ctx = T.canvas.getContext('2d'); }
  T.ctx.font = px + 'px ' + Module.tmFontFamily;
  const m = T.ctx.measureText('Hg');
  const a = m.fontBoundingBoxAscent, d = m.fontBoundingBoxDescent;
  // Older browsers measure no font box: the game font's own proportions.
  HEAP32[out >> 2] = Math.ceil(a > 0 ? a : px * 1.16);
  HEAP32[(out >> 2) + 1] = Math.ceil(d > 0 ? d : px * 0.288);
});

EM_JS(int, tm_text_width, (const char* utf8, int px), {
  const T = Module.tmText || (Module.tmText = {});
  if (!T.ctx) { T.canvas = document.createElement('canvas'); T.ctx = T.canvas.getContext('2d'); }
  T.ctx.font = px + 'px ' + Module.tmFontFamily;
  return Math.ceil(T.ctx.measureText(UTF8ToString(utf8)).width);
});

// Draws the string white at baseline `ascent` in a width x height canvas and
// uploads it into the WebGL texture `texture`.
EM_JS(void, tm_text_draw, (const char* utf8, int px, int ascent, int width, int height, int texture), {
  const T = Module.tmText || (Module.tmText = {});
  if (!T.draw) { T.drawCanvas = document.createElement('canvas'); T.draw = T.drawCanvas.getContext('2d'); }
  const c = T.drawCanvas, g = T.draw;
  if (c.width !== width || c.height !== height) { c.width = width; c.height = height; }
  g.clearRect(0, 0, width, height);
  g.font = px + 'px ' + Module.tmFontFamily;
  g.textBaseline = 'alphabetic';
  g.fillStyle = '#fff';
  g.fillText(UTF8ToString(utf8), 0, ascent);
  GLctx.bindTexture(GLctx.TEXTURE_2D, GL.textures[texture]);
  GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, c);
});
// clang-format on

namespace engine::web {

namespace {
std::string cacheKey(const std::string& s, int px) {
  return std::to_string(px) + '\x1f' + s;
}
}  // namespace

void startLoadingFont(const std::string& fileInMemory) {
  tm_font_load(fileInMemory.c_str());
}

bool fontSettled() {
  return tm_font_state() != 0;
}

bool fontLoaded() {
  return tm_font_state() == 1;
}

WebText::~WebText() {
  for (auto& [k, e] : cache_) glDeleteTextures(1, &e.texture);
}

FontMetrics WebText::metrics(int px) {
  px = std::max(1, px);
  if (auto it = metrics_.find(px); it != metrics_.end()) return it->second;
  int m[2] = {0, 0};
  tm_text_metrics(px, m);
  const FontMetrics f{m[0], m[1], m[0] + m[1]};
  metrics_[px] = f;
  return f;
}

TextSize WebText::measure(const std::string& utf8, int px) {
  if (utf8.empty()) return {};
  px = std::max(1, px);
  const std::string key = cacheKey(utf8, px);
  if (auto it = measured_.find(key); it != measured_.end()) {
    it->second.lastUsed = frame_;
    return it->second.size;
  }
  // Every line of a size is as high as the font: ascent and descent.
  const TextSize s{tm_text_width(utf8.c_str(), px), metrics(px).lineSkip};
  measured_[key] = {s, frame_};
  return s;
}

unsigned WebText::texture(const std::string& utf8, int px, TextSize& size) {
  size = {};
  if (utf8.empty()) return 0;
  px = std::max(1, px);
  const std::string key = cacheKey(utf8, px);
  if (auto it = cache_.find(key); it != cache_.end()) {
    it->second.lastUsed = frame_;
    size = it->second.size;
    return it->second.texture;
  }
  const TextSize s = measure(utf8, px);
  const FontMetrics m = metrics(px);
  const int w = std::max(1, s.width), h = std::max(1, s.height);
  unsigned t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  tm_text_draw(utf8.c_str(), px, m.ascent, w, h, static_cast<int>(t));
  cache_[key] = {t, {w, h}, frame_};
  size = {w, h};
  return t;
}

void WebText::newFrame(std::vector<unsigned>* freed) {
  ++frame_;
  // The game's font arriving after text was measured (it should not: the
  // program waits for it) makes every size and picture of a string wrong.
  bool sweep = frame_ % 60 == 0;
  if (!sawFont_ && fontLoaded()) {
    sawFont_ = true;
    sweep = true;
    metrics_.clear();
    measured_.clear();
    for (auto& [k, e] : cache_) e.lastUsed = -kUnusedFrames - 1;
  }
  if (measured_.size() >= 256) {
    const long keep = measured_.size() > 2048 ? 60 : 600;
    std::erase_if(measured_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > keep; });
  }
  if (!sweep) return;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (frame_ - it->second.lastUsed > kUnusedFrames) {
      if (freed) freed->push_back(it->second.texture);
      glDeleteTextures(1, &it->second.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::web
