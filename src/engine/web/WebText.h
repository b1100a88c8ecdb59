#pragma once
// Text drawn by the browser's 2D canvas, in the game's font when the page has
// it (loaded with FontFace before the first text is drawn), else in the
// system's. Each string is drawn once per pixel size, white on transparent,
// into a texture of its own (tinted by vertex colours) and kept while it is
// used; sizes and metrics come from the same canvas, so what is measured is
// what is drawn.
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/gfx/Renderer.h"

namespace engine::web {

// Starts loading the game's font from `fileInMemory` (a path in the page's
// file system; empty: none) or else from the address the page names in
// Module.trailmazeFont. fontSettled() is true once it has loaded or failed.
void startLoadingFont(const std::string& fileInMemory);
bool fontSettled();
// The font is the game's own (false: a system font stands in).
bool fontLoaded();

class WebText {
 public:
  WebText() = default;
  ~WebText();
  WebText(const WebText&) = delete;
  WebText& operator=(const WebText&) = delete;

  TextSize measure(const std::string& utf8, int pixelSize);
  FontMetrics metrics(int pixelSize);
  // The string's white texture (a WebGL texture name), made on first use; 0
  // for an empty string.
  unsigned texture(const std::string& utf8, int pixelSize, TextSize& size);

  // Called once a frame: forgets strings not drawn or measured for a while
  // and gives back their textures (listed in `freed`).
  void newFrame(std::vector<unsigned>* freed = nullptr);
  size_t cachedStrings() const { return cache_.size(); }
  // The drawing context was made again: every string's texture is gone.
  void forgetTextures() { cache_.clear(); }
  static constexpr long kUnusedFrames = 120;

 private:
  struct Entry {
    unsigned texture = 0;
    TextSize size;
    long lastUsed = 0;
  };
  struct Measured {
    TextSize size;
    long lastUsed = 0;
  };
  std::map<int, FontMetrics> metrics_;
  std::unordered_map<std::string, Entry> cache_;
  std::unordered_map<std::string, Measured> measured_;
  long frame_ = 0;
  bool sawFont_ = false;  // metrics were taken with the game's font
};

}  // namespace engine::web
