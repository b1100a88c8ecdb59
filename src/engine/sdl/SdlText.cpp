#include "engine/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "engine/sdl/SdlLibraries.h"

namespace engine::sdl {

namespace {
constexpr const char* kDebianFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
// The Korean face of that collection, the one fontconfig picks for us.
constexpr int kDebianKoreanFace = 1;

bool readable(const std::string& p) {
  return !p.empty() && std::ifstream(p).good();
}

std::string cacheKey(const std::string& s, int px) {
  return std::to_string(px) + '\x1f' + s;
}

size_t bytesOf(TextSize s) {
  return static_cast<size_t>(s.width) * static_cast<size_t>(s.height) * 4;
}
}  // namespace

FontFile findGameFont(std::string& why) {
  if (const char* env = std::getenv("TM_FONT"); env && *env) {
    if (readable(env)) return {env, 0};
    why = std::string("the font named in TM_FONT cannot be read: ") + env;
    return {};
  }
  // Where Debian puts it: found without starting fontconfig, which costs
  // about 6 ms of every start.
  if (readable(kDebianFont)) return {kDebianFont, kDebianKoreanFace};
  FontFile found;
  if (FcInit()) {
    FcPattern* pat =
        FcNameParse(reinterpret_cast<const FcChar8*>("Noto Sans CJK KR:style=Regular"));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    if (match) {
      FcChar8* file = nullptr;
      FcChar8* family = nullptr;
      int index = 0;
      // fontconfig always answers with something; only take a Noto Sans CJK face.
      if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
          FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
          std::string(reinterpret_cast<char*>(family)).find("Noto Sans CJK") != std::string::npos) {
        FcPatternGetInteger(match, FC_INDEX, 0, &index);
        found = {reinterpret_cast<char*>(file), index};
      }
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
  }
  if (readable(found.path)) return found;
  why =
      "the font Noto Sans CJK is missing (install the Debian package fonts-noto-cjk, "
      "or name a font file in TM_FONT)";
  return {};
}

SdlText::~SdlText() {
  for (auto& [k, e] : cache_) SDL_DestroyTexture(e.texture);
  if (face_) TTF_CloseFont(face_);
}

bool SdlText::open(std::string& error) {
  file_ = findGameFont(error);
  if (file_.path.empty()) return false;
  if (!sdl::libraries::available(sdl::libraries::Library::Text, &error)) {
    file_ = {};
    return false;
  }
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    file_ = {};
    return false;
  }
  face_ = TTF_OpenFontIndex(file_.path.c_str(), 32, file_.index);
  if (!face_) {
    error = "cannot open the font " + file_.path + ": " + TTF_GetError();
    file_ = {};
    return false;
  }
  facePixels_ = 32;
  return true;
}

TTF_Font* SdlText::font(int px) {
  if (!face_) return nullptr;
  px = std::max(1, px);
  if (px != facePixels_) {
    if (TTF_SetFontSize(face_, px) != 0) return nullptr;
    facePixels_ = px;
  }
  return face_;
}

bool SdlText::hasGlyph(unsigned codepoint) {
  // Whether a glyph is there does not depend on the size.
  return face_ && TTF_GlyphIsProvided32(face_, codepoint) != 0;
}

TextSize SdlText::measure(const std::string& utf8, int px) {
  if (!face_ || utf8.empty()) return {};
  std::string key = cacheKey(utf8, px);
  if (auto it = measured_.find(key); it != measured_.end()) {
    it->second.lastUsed = frame_;
    return it->second.size;
  }
  TTF_Font* f = font(px);
  if (!f) return {};
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return {};
  measured_[key] = {{w, h}, frame_};
  return {w, h};
}

FontMetrics SdlText::metrics(int px) {
  if (!face_) return {};
  px = std::max(1, px);
  if (auto it = metrics_.find(px); it != metrics_.end()) return it->second;
  TTF_Font* f = font(px);
  if (!f) return {};
  FontMetrics m{TTF_FontAscent(f), -TTF_FontDescent(f), TTF_FontLineSkip(f)};
  metrics_[px] = m;
  return m;
}

SDL_Texture* SdlText::texture(const std::string& utf8, int px, TextSize& size) {
  size = {};
  if (utf8.empty()) return nullptr;
  std::string key = cacheKey(utf8, px);
  auto it = cache_.find(key);
  if (it != cache_.end()) {
    it->second.lastUsed = frame_;
    size = it->second.size;
    return it->second.texture;
  }
  TTF_Font* f = font(px);
  if (!f) return nullptr;
  // A string asked for at a new size while its other sizes went undrawn this
  // frame is being scaled (a title growing in): those go at the next frame
  // rather than two seconds on, or the animation would keep a picture of the
  // string at every size it passed through.
  for (auto& [k, old] : cache_) {
    const size_t n = utf8.size();
    if (old.lastUsed < frame_ && k.size() > n && k[k.size() - n - 1] == '\x1f' &&
        k.compare(k.size() - n, n, utf8) == 0) {
      old.lastUsed = kDropAtOnce;
      dropPending_ = true;
    }
  }
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  Entry e{t, {s->w, s->h}, frame_};
  SDL_FreeSurface(s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  cache_[key] = e;
  cachedBytes_ += bytesOf(e.size);
  size = e.size;
  return t;
}

void SdlText::newFrame(std::vector<SDL_Texture*>* freed) {
  ++frame_;
  // Measured sizes not asked for 10 seconds go once there are many (a big
  // set keeps only the last second's); textures not drawn for kUnusedFrames
  // go, looked for once a second.
  if (measured_.size() >= 256) {
    long keep = measured_.size() > 2048 ? 60 : 600;
    std::erase_if(measured_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > keep; });
  }
  if (frame_ % 60 != 0 && !dropPending_) return;
  dropPending_ = false;
  const long keep = kUnusedFrames;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (frame_ - it->second.lastUsed > keep) {
      if (freed) freed->push_back(it->second.texture);
      SDL_DestroyTexture(it->second.texture);
      cachedBytes_ -= bytesOf(it->second.size);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl
