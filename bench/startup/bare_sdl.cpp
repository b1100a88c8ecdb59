// The yardstick for start-up time: a bare SDL2 program that opens a window of
// the game's size with SDL's default renderer, presents one cleared frame and
// quits.
//   --headless           on SDL's offscreen video driver (default renderer)
//   --headless-software  offscreen, software renderer drawing straight into
//                        the window's memory: the set-up of `trailmaze --headless`
//   --draw               the frame also shows a plain and a pictured triangle,
//                        blended: the least a program that draws anything asks
//                        of the graphics driver (a software OpenGL compiles its
//                        drawing code on the first draw)
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  bool headless = false, software = false, draw = false;
  for (int i = 1; i < argc; ++i) {
    headless |= std::strncmp(argv[i], "--headless", 10) == 0;
    software |= std::strcmp(argv[i], "--headless-software") == 0;
    draw |= std::strcmp(argv[i], "--draw") == 0;
  }
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (software) {
    // The same set-up as `trailmaze --headless`: offscreen driver, software
    // renderer drawing straight into the window's memory.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* w = SDL_CreateWindow(
      "bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 1170,
      SDL_WINDOW_ALLOW_HIGHDPI | (headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN));
  if (!w) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, software ? SDL_RENDERER_SOFTWARE : 0);
  if (!r) {
    std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(r, 40, 30, 70, 255);
  SDL_RenderClear(r);
  if (draw) {
    SDL_Texture* t =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const SDL_Vertex v[3] = {{{20, 20}, {255, 200, 90, 255}, {0, 0}},
                             {{500, 40}, {255, 200, 90, 128}, {1, 0}},
                             {{40, 900}, {255, 200, 90, 255}, {0, 1}}};
    SDL_RenderGeometry(r, nullptr, v, 3, nullptr, 0);
    SDL_RenderGeometry(r, t, v, 3, nullptr, 0);
    SDL_DestroyTexture(t);
  }
  SDL_RenderPresent(r);
  // For the start-up benchmark: the time from launch (TM_LAUNCH_NS, steady
  // clock) to this first presented frame.
  if (const char* launch = std::getenv("TM_LAUNCH_NS")) {
    const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                              std::chrono::steady_clock::now().time_since_epoch())
                              .count();
    std::fprintf(stderr, "first-frame-ms %.3f\n", (now - std::atoll(launch)) / 1e6);
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
