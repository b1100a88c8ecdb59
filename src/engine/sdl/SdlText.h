#pragma once
// Text through SDL2_ttf in the game's one font (Noto Sans CJK, which holds
// Korean, Japanese and Latin letters). Strings are rendered once per pixel
// size into white textures and cached; tinting is left to vertex colours.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
// SDL_ttf's own name for its font type, declared here as its header does.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

// Where the font file is: the path in $TM_FONT if set, else the fontconfig
// match for "Noto Sans CJK", else the Debian package's path. Empty when none
// of them exists; `why` then says what to install.
struct FontFile {
  std::string path;
  int index = 0;
};
FontFile findGameFont(std::string& why);

class SdlText {
 public:
  explicit SdlText(SDL_Renderer* r) : renderer_(r) {}
  ~SdlText();
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // Opens the font; false (with `error`) when it is missing.
  bool open(std::string& error);
  bool isOpen() const { return !file_.path.empty(); }
  const std::string& fontPath() const { return file_.path; }

  // Whether the font has a glyph for this code point (not the missing-glyph box).
  bool hasGlyph(unsigned codepoint);
  TextSize measure(const std::string& utf8, int pixelSize);
  FontMetrics metrics(int pixelSize);
  SDL_Texture* texture(const std::string& utf8, int pixelSize, TextSize& size);

  // Called once a frame: forgets strings not drawn for a while.
  void newFrame(std::vector<SDL_Texture*>* freed = nullptr);
  size_t cachedStrings() const { return cache_.size(); }

 private:
  TTF_Font* font(int pixelSize);

  struct Entry {
    SDL_Texture* texture = nullptr;
    TextSize size;
    long lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  FontFile file_;
  std::map<int, TTF_Font*> fonts_;
  std::unordered_map<std::string, Entry> cache_;
  long frame_ = 0;
};

}  // namespace engine::sdl
