#pragma once
// The desktop's platform: an SDL window (or SDL's offscreen driver when
// headless) with its renderer and font, SDL input, SDL_mixer sound and the
// system's answers through SDL.
#include <memory>

#include "engine/Backend.h"

namespace engine {
class SdlInput;
class SdlAudio;
class SdlPlatform;
}  // namespace engine

namespace engine::sdl {

class SdlWindow;

class SdlBackend : public Backend {
 public:
  SdlBackend();
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  bool open(const BackendOptions& options, std::string& error) override;

  Renderer& renderer() override;
  float dpi() const override;
  void wholeOutputSize(int& width, int& height) const override;
  void setFrame(const PixelRect* frame, Color bars) override;
  void setPixelsSkipped(bool skip) override;
  void dropPictures() override;

  void pumpInput(Input& input) override;
  void injectTap(Vec2 at) override;
  void injectDrag(Vec2 from, Vec2 to, float seconds) override;
  void injectPinch(Vec2 centre, float factor, float seconds) override;
  void injectPan(Vec2 centre, Vec2 delta, float seconds) override;
  void injectKey(Key key) override;
  bool injecting() const override;

  AudioDevice& audio() override;
  bool soundReady() const override;
  void openSound() override;

  Platform& platform() override;
  std::string dataFolder() override;
  bool showErrorBox(const std::string& title, const std::string& message) override;

 private:
  bool headless_ = false;
  // Gone in reverse order: sound, then the system's answers, input, the window.
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlInput> input_;
  std::unique_ptr<SdlPlatform> platform_;
  std::unique_ptr<SdlAudio> audio_;
};

}  // namespace engine::sdl
