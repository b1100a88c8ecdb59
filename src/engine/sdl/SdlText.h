#pragma once
// Text through SDL2_ttf in the game's one font (Noto Sans CJK, which holds
// Korean, Japanese and Latin letters). Strings are rendered once per pixel
// size into white textures and cached; tinting is left to vertex colours.
// The font is opened once and set to each asked pixel size in turn: every
// opened face of the CJK collection holds about 3 MB of tables, so one face
// per size cost tens of megabytes. Sizes and metrics are cached per string and
// size, so changing sizes (which empties SDL_ttf's glyph cache) happens only
// for strings not seen before.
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

  // Called once a frame: forgets strings not drawn or measured for a while.
  void newFrame(std::vector<SDL_Texture*>* freed = nullptr);
  size_t cachedStrings() const { return cache_.size(); }
  // Bytes of pixels the cached strings hold (four a pixel).
  size_t cachedBytes() const { return cachedBytes_; }
  // A string's texture not drawn for this many frames (two seconds) is given
  // back; drawn again it is made again. The strings of a screen or layer no
  // longer shown (the splash, the menus under a level, a closed how-to-play
  // layer) held megabytes the level screen never draws.
  static constexpr long kUnusedFrames = 120;
  size_t measuredStrings() const { return measured_.size(); }
  // How many font faces are open (one once the font is open).
  size_t openFaces() const { return face_ ? 1 : 0; }

 private:
  // The face set to this pixel size.
  TTF_Font* font(int pixelSize);

  struct Entry {
    SDL_Texture* texture = nullptr;
    TextSize size;
    long lastUsed = 0;
  };
  struct Measured {
    TextSize size;
    long lastUsed = 0;
  };
  SDL_Renderer* renderer_;
  FontFile file_;
  TTF_Font* face_ = nullptr;
  int facePixels_ = 0;
  std::map<int, FontMetrics> metrics_;
  std::unordered_map<std::string, Entry> cache_;
  size_t cachedBytes_ = 0;
  std::unordered_map<std::string, Measured> measured_;
  long frame_ = 0;
  // Sizes of a string being scaled are marked with this to go next frame.
  static constexpr long kDropAtOnce = -(1L << 40);
  bool dropPending_ = false;
};

}  // namespace engine::sdl
