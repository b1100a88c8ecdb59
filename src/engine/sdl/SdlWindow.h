#pragma once
// The game's window and its renderer. A headless window lives on SDL's
// "offscreen" video driver and draws with the software renderer, so a
// headless screenshot shows what a player would see.
#include <memory>
#include <string>

#include "engine/sdl/SdlRenderer.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine::sdl {

struct WindowOptions {
  int width = 540;  // in window points; the drawable may hold more pixels (HiDPI)
  int height = 1170;
  bool headless = false;
  bool software = false;  // software renderer in a real window too
  bool vsync = true;
  std::string title = "Trail Maze";
};

class SdlWindow {
 public:
  // Starts SDL's video (and SDL_image, SDL_ttf), opens the window and its
  // renderer and the game font. Null with `error` set when any of it fails.
  static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SdlRenderer& renderer() { return *renderer_; }
  bool headless() const { return headless_; }

  // Window size in points and drawable size in pixels.
  int width() const;
  int height() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // Pixels per point (2 on a typical HiDPI screen), for input positions.
  float pixelScale() const;
  // Dots per inch of the display (160 when the system does not say).
  float dpi() const;

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdlRenderer_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
  bool headless_ = false;
};

}  // namespace engine::sdl
