// The trophy pictures as the game draws them: rasterised by the picture
// library, what each one draws must sit in the middle of its square, so the
// small ones do not crowd the numbers under their circles.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct Drawn {
  int x0, y0, x1, y1;  // covered pixels, inclusive
};

// The pixels a picture covers, rasterised at `size` x `size`.
bool Rasterise(const std::string& path, int size, Drawn& drawn) {
  SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
  if (rw == nullptr) return false;
  SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, size, size);
  SDL_RWclose(rw);
  if (raw == nullptr) return false;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  if (s == nullptr) return false;
  drawn = {s->w, s->h, -1, -1};
  for (int y = 0; y < s->h; ++y) {
    const auto* row = static_cast<const Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      drawn.x0 = std::min(drawn.x0, x), drawn.x1 = std::max(drawn.x1, x);
      drawn.y0 = std::min(drawn.y0, y), drawn.y1 = std::max(drawn.y1, y);
    }
  }
  SDL_FreeSurface(s);
  return true;
}

TEST(TrophyPictures, WhatEachTrophyDrawsIsCentredInItsSquare) {
  // At the pictures' own size and at the size of a trophy cell on a phone.
  for (const int size : {256, 180}) {
    for (int n = 1; n <= 60; ++n) {
      const std::string path =
          std::string(TM_SOURCE_ASSETS) + "/trophies/trophy_" + std::to_string(n) + ".svg";
      Drawn d{};
      ASSERT_TRUE(Rasterise(path, size, d)) << path << ": " << SDL_GetError();
      ASSERT_LE(d.x0, d.x1) << path << " draws nothing";
      SCOPED_TRACE("trophy " + std::to_string(n) + " at " + std::to_string(size) + " px");
      // The room left on either side differs by at most two pixels.
      EXPECT_LE(std::abs(d.x0 - (size - 1 - d.x1)), 2) << "x " << d.x0 << ".." << d.x1;
      EXPECT_LE(std::abs(d.y0 - (size - 1 - d.y1)), 2) << "y " << d.y0 << ".." << d.y1;
    }
  }
}

}  // namespace
