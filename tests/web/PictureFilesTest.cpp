// Picture sizes read from the files' first bytes, and screenshots as PNG files.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/sdl/SdlLibraries.h"
#include "engine/services/Resources.h"
#include "engine/web/PictureFiles.h"

using namespace engine;
using engine::web::pictureSize;

namespace {
// Turns a missing size into a word, so one string comparison covers both outcomes and a failure
// prints readably.
std::string show(std::optional<TextureInfo> s) {
  return s ? std::to_string(s->width) + "x" + std::to_string(s->height) : "none";
}
}  // namespace

TEST(PictureSize, SvgRootSizes) {
  struct Case {
    const char* svg;
    const char* want;
  } cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80">)", "120x80"},
      {R"(<svg width='12.5px' height='7.2px' viewBox='0 0 5 5'>)", "13x8"},
      // Percentages say nothing: the viewBox does.
      {R"(<svg width="100%" height="100%" viewBox="0 0 640 480">)", "640x480"},
      {R"(<svg viewBox="0,0,32,16"/>)", "32x16"},
      // A prologue and comment before the root; a <svgx> is not the root.
      {"<?xml version=\"1.0\"?>\n<!-- width=\"1\" -->\n<svgx width=\"1\" height=\"1\"/>"
       "<svg\n  height=\"30\"\n  width=\"40\">",
       "40x30"},
      // stroke-width is not width.
      {R"(<svg stroke-width="3" viewBox="0 0 10 20">)", "10x20"},
      {R"(<svg width="10" height="10mm">)", "none"},
      {R"(<svg>)", "none"},
      {"not a picture", "none"},
      {"", "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(show(pictureSize(c.svg)), c.want) << c.svg;
}

TEST(PictureSize, EveryShippedPictureHasOne) {
  // The game asks for a picture's size before the browser has decoded it.
  int seen = 0;
  for (const auto& e :
       std::filesystem::recursive_directory_iterator(std::string(TM_SOURCE_ASSETS))) {
    const std::string ext = e.path().extension().string();
    if (ext != ".svg" && ext != ".png") continue;
    const ReadResult r = Files::readAll(e.path().string());
    ASSERT_TRUE(r) << r.error;
    const auto size = pictureSize(r.data);
    EXPECT_TRUE(size && size->width > 0 && size->height > 0) << e.path();
    ++seen;
  }
  // A folder without pictures would otherwise pass, since the loop would check nothing.
  EXPECT_GT(seen, 0);
}

TEST(PngFile, ADecoderReadsBackEveryPixel) {
  std::string why;
  ASSERT_TRUE(sdl::libraries::available(sdl::libraries::Library::Pictures, &why)) << why;
  // Sizes whose rows straddle the 64 KB stored blocks, and one pixel.
  for (auto [w, h] : {std::pair{1, 1}, std::pair{7, 3}, std::pair{300, 120}}) {
    std::vector<std::uint8_t> px(static_cast<size_t>(w) * h * 4);
    // The i / 5 term keeps the bytes from repeating every 256, so misplaced data shows up. Alpha
    // varies too: the single pixel of the 1 x 1 picture is 0, 37, 74, 111.
    for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 37 + i / 5);
    const std::string png = web::pngFile(px.data(), w, h);
    // The process id keeps test runs going on at the same time from overwriting each other's file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tm_web_png_" + std::to_string(getpid()) + ".png"))
                                 .string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is read back.
    std::ofstream(path, std::ios::binary) << png;
    // The final 1 hands the opened file over to IMG_Load_RW, which closes it whether or not
    // loading succeeds.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    // Removed before the assertion, so a picture that fails to load leaves no file behind.
    std::remove(path.c_str());
    ASSERT_TRUE(loaded) << IMG_GetError();
    // RGBA32 means the byte order R, G, B, A on any processor, the order in which px is compared
    // below.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->w, w);
    ASSERT_EQ(s->h, h);
    int wrong = 0;
    for (int y = 0; y < h; ++y) {
      const auto* row =
          static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
      // Surface rows may be padded, so they are found by pitch, while px is packed at w * 4 bytes
      // a row. Differences are counted to give one message per picture instead of one per byte.
      for (int x = 0; x < w * 4; ++x) wrong += row[x] != px[(static_cast<size_t>(y) * w * 4) + x];
    }
    SDL_FreeSurface(s);
    EXPECT_EQ(wrong, 0) << w << "x" << h;
  }
}
