#include "engine/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <fstream>
#include <vector>

namespace engine::sdl {

namespace {
constexpr const char* kDebianFont = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

bool readable(const std::string& p) {
  return !p.empty() && std::ifstream(p).good();
}

std::string cacheKey(const std::string& s, int px) {
  return std::to_string(px) + '\x1f' + s;
}
}  // namespace

FontFile findGameFont(std::string& why) {
  if (const char* env = std::getenv("TM_FONT"); env && *env) {
    if (readable(env)) return {env, 0};
    why = std::string("the font named in TM_FONT cannot be read: ") + env;
    return {};
  }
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
  if (readable(kDebianFont)) return {kDebianFont, 0};
  why =
      "the font Noto Sans CJK is missing (install the Debian package fonts-noto-cjk, "
      "or name a font file in TM_FONT)";
  return {};
}

SdlText::~SdlText() {
  for (auto& [k, e] : cache_) SDL_DestroyTexture(e.texture);
  for (auto& [px, f] : fonts_) TTF_CloseFont(f);
}

bool SdlText::open(std::string& error) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    return false;
  }
  file_ = findGameFont(error);
  if (file_.path.empty()) return false;
  if (!font(32)) {
    error = "cannot open the font " + file_.path + ": " + TTF_GetError();
    file_ = {};
    return false;
  }
  return true;
}

TTF_Font* SdlText::font(int px) {
  if (file_.path.empty()) return nullptr;
  px = std::max(1, px);
  auto it = fonts_.find(px);
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFontIndex(file_.path.c_str(), px, file_.index);
  if (f) fonts_[px] = f;
  return f;
}

bool SdlText::hasGlyph(unsigned codepoint) {
  TTF_Font* f = font(32);
  return f && TTF_GlyphIsProvided32(f, codepoint) != 0;
}

TextSize SdlText::measure(const std::string& utf8, int px) {
  TTF_Font* f = font(px);
  if (!f || utf8.empty()) return {};
  int w = 0, h = 0;
  if (TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return {};
  return {w, h};
}

FontMetrics SdlText::metrics(int px) {
  TTF_Font* f = font(px);
  if (!f) return {};
  return {TTF_FontAscent(f), -TTF_FontDescent(f), TTF_FontLineSkip(f)};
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
  SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
  Entry e{t, {s->w, s->h}, frame_};
  SDL_FreeSurface(s);
  if (!t) return nullptr;
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  cache_[key] = e;
  size = e.size;
  return t;
}

void SdlText::newFrame(std::vector<SDL_Texture*>* freed) {
  ++frame_;
  // Strings not drawn for 10 seconds go once the cache grows; a big cache
  // keeps only the last second's.
  if (cache_.size() < 256) return;
  long keep = cache_.size() > 2048 ? 60 : 600;
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (frame_ - it->second.lastUsed > keep) {
      if (freed) freed->push_back(it->second.texture);
      SDL_DestroyTexture(it->second.texture);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine::sdl
