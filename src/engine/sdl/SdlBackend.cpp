#include "engine/sdl/SdlBackend.h"

#include <cstdlib>
#include <optional>

#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlLibraries.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/services/Log.h"
#include "engine/services/Resources.h"

namespace engine::sdl {

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() {
  audio_.reset();
  log::line("sound closed");
  platform_.reset();
  input_.reset();
  window_.reset();
  log::line("window closed");
}

bool SdlBackend::open(const BackendOptions& options, std::string& error) {
  headless_ = options.headless;
  if (headless_) {
    // Headless: offscreen video and silent sound, whatever the environment says.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The software renderer draws straight into the window's memory; without
    // this SDL would start a software OpenGL just to show that memory, which
    // costs a tenth of a second at start and time every frame.
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
  }
  WindowOptions wo;
  wo.width = options.width;
  wo.height = options.height;
  wo.headless = headless_;
  wo.software = headless_;
  wo.vsync = false;  // the program's loop keeps 60 frames a second itself
  window_ = SdlWindow::open(wo, error);
  if (!window_) return false;
  SdlPlatform::discardStartupWindowEvents();
  log::line("window open");

  platform_ = std::make_unique<SdlPlatform>();
  audio_ = std::make_unique<SdlAudio>(
      [](const std::string& name) -> std::optional<std::string> {
        for (const char* ext : {"wav", "ogg"}) {
          if (Resources::exists(name, ext)) return Resources::pathOf(name, ext);
        }
        return std::nullopt;
      },
      headless_ ? 256 : 1024, /*openNow=*/false);  // opened by openSound()
  input_ = std::make_unique<SdlInput>(window_->window());
  return true;
}

Renderer& SdlBackend::renderer() {
  return window_->renderer();
}
float SdlBackend::dpi() const {
  return window_->dpi();
}
void SdlBackend::wholeOutputSize(int& width, int& height) const {
  window_->renderer().wholeOutputSize(width, height);
}
void SdlBackend::setFrame(const PixelRect* frame, Color bars) {
  window_->renderer().setFrame(frame, bars);
  input_->setFrame(frame);
}
void SdlBackend::setPixelsSkipped(bool skip) {
  window_->renderer().setPixelsSkipped(skip);
}
void SdlBackend::dropPictures() {
  window_->renderer().dropPictures();
}

void SdlBackend::pumpInput(Input& input) {
  input_->pump(input);
}
void SdlBackend::injectTap(Vec2 at) {
  input_->injectTap(at);
}
void SdlBackend::injectDrag(Vec2 from, Vec2 to, float seconds) {
  input_->injectDrag(from, to, seconds);
}
void SdlBackend::injectPinch(Vec2 centre, float factor, float seconds) {
  input_->injectPinch(centre, factor, seconds);
}
void SdlBackend::injectPan(Vec2 centre, Vec2 delta, float seconds) {
  input_->injectPan(centre, delta, seconds);
}
void SdlBackend::injectKey(Key key) {
  input_->injectKey(key);
}
bool SdlBackend::injecting() const {
  return input_->injecting();
}

AudioDevice& SdlBackend::audio() {
  return *audio_;
}
// The sound library loads in the background after the first frame (it is
// big, and the splash's first sound comes a good while later); in a window
// the output opens at the first frame that finds it loaded, headless at once
// (its frames come faster than real time, and what they play must not
// depend on timing).
bool SdlBackend::soundReady() const {
  libraries::startOpening(libraries::Library::Sound);
  return headless_ || libraries::ready(libraries::Library::Sound);
}
void SdlBackend::openSound() {
  audio_->openOutput();
}

Platform& SdlBackend::platform() {
  return *platform_;
}
std::string SdlBackend::dataFolder() {
  return SdlPlatform::prefPath();
}
bool SdlBackend::showErrorBox(const std::string& title, const std::string& message) {
  return SdlPlatform::showErrorBox(title, message);
}

}  // namespace engine::sdl
