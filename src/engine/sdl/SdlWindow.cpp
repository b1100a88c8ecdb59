/*
 * Brings up SDL video, a window, its SDL renderer, the font and the PNG loader in that order, and
 * answers size and density questions about the result. A step that fails puts its reason in
 * `error` and returns null, and the destructor then undoes the steps already done. Window sizes
 * are in SDL's screen units, while pixel sizes come from the renderer.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/sdl/SdlLibraries.h"

namespace engine::sdl {

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& o, std::string& error) {
  if (o.width <= 0 || o.height <= 0) {
    error = "the window size must be positive";
    return nullptr;
  }
  // Must come before SDL_InitSubSystem, which picks the video driver.
  if (o.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start SDL video: ") + SDL_GetError();
    return nullptr;
  }
  // From here on an early return runs the destructor, whose SDL_QuitSubSystem balances the init
  // above; a failed init returns before there is an object to destroy.
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->headless_ = o.headless;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.headless) flags |= SDL_WINDOW_HIDDEN;
  // No multisampled frame buffer (it costs four times the screen's pixels):
  // shapes and lines smooth their own edges with a one-pixel band, the same
  // in a window as headless.
  w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                o.width, o.height, flags);
  if (!w->window_) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  Uint32 rflags = (o.headless || o.software) ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
  if (o.vsync && !o.headless) rflags |= SDL_RENDERER_PRESENTVSYNC;
  w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, rflags);
  // The second try passes the software flag alone, so a requested vsync is dropped with it.
  if (!w->sdlRenderer_ && !(rflags & SDL_RENDERER_SOFTWARE))
    w->sdlRenderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->sdlRenderer_) {
    error = std::string("cannot make a renderer: ") + SDL_GetError();
    return nullptr;
  }
  w->renderer_ = std::make_unique<SdlRenderer>(w->sdlRenderer_);
  if (!w->renderer_->openFont()) {
    error = w->renderer_->lastError();
    return nullptr;
  }
  // The picture library last: it has been loading while the window opened.
  if (!libraries::available(libraries::Library::Pictures, &error)) return nullptr;
  // IMG_Init returns a mask of the loaders that are ready, so only the PNG bit is tested.
  const int imgFlags = IMG_INIT_PNG;
  if ((IMG_Init(imgFlags) & imgFlags) != imgFlags) {
    error = std::string("cannot start SDL_image: ") + IMG_GetError();
    return nullptr;
  }
  return w;
}

SdlWindow::~SdlWindow() {
  // Goes first because its text cache destroys its textures, which must happen while the SDL
  // renderer still exists.
  renderer_.reset();
  if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::width() const {
  int w, h;
  SDL_GetWindowSize(window_, &w, &h);
  return w;
}

int SdlWindow::height() const {
  int w, h;
  SDL_GetWindowSize(window_, &w, &h);
  return h;
}

int SdlWindow::pixelWidth() const {
  return renderer_->outputWidth();
}
int SdlWindow::pixelHeight() const {
  return renderer_->outputHeight();
}

// On a high-density display, 1600 pixels across an 800-unit window give 2.0.
float SdlWindow::pixelScale() const {
  int w = width();
  return w > 0 ? static_cast<float>(pixelWidth()) / w : 1.f;
}

// The display's diagonal DPI, or 160 when SDL cannot tell or reports zero.
float SdlWindow::dpi() const {
  float ddpi = 0;
  int display = SDL_GetWindowDisplayIndex(window_);
  if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
    return ddpi;
  return 160.f;
}

}  // namespace engine::sdl
