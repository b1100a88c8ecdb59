#pragma once
// The platform under the program in a web page: a WebGL canvas, the page's
// events, WebAudio, the browser's answers and a folder for saved data that
// the page keeps in its persistent storage.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/web/WebAudio.h"
#include "engine/web/WebInput.h"
#include "engine/web/WebPlatform.h"
#include "engine/web/WebRenderer.h"

namespace engine::web {

class WebBackend : public Backend {
 public:
  // Draws into the canvas `canvasSelector` finds; saves go to `dataFolder`,
  // which the page mounts on its persistent storage.
  explicit WebBackend(std::string canvasSelector = "#canvas", std::string dataFolder = "/save");
  ~WebBackend() override;

  bool open(const BackendOptions& options, std::string& error) override;

  Renderer& renderer() override { return *renderer_; }
  float dpi() const override;
  void wholeOutputSize(int& width, int& height) const override;
  void setFrame(const PixelRect* frame, Color bars) override;
  void dropPictures() override { renderer_->dropPictures(); }
  void setPixelsSkipped(bool skip) override { renderer_->setPixelsSkipped(skip); }
  // A WebGL canvas shows the last frame until a frame draws into it again.
  bool keepsShownFrame() const override { return true; }

  void pumpInput(Input& input) override;
  void injectTap(Vec2 at) override { input_->injectTap(at); }
  void injectDrag(Vec2 from, Vec2 to, float seconds) override {
    input_->injectDrag(from, to, seconds);
  }
  void injectPinch(Vec2 centre, float factor, float seconds) override {
    input_->injectPinch(centre, factor, seconds);
  }
  void injectPan(Vec2 centre, Vec2 delta, float seconds) override {
    input_->injectPan(centre, delta, seconds);
  }
  void injectKey(Key key) override { input_->injectKey(key); }
  bool injecting() const override { return input_->injecting(); }

  AudioDevice& audio() override { return *audio_; }
  // Every sound has been decoded (or a few seconds have gone by).
  bool soundReady() const override;
  void openSound() override { audio_->openOutput(); }

  Platform& platform() override { return platform_; }
  std::string dataFolder() override;
  bool showErrorBox(const std::string& title, const std::string& message) override;

  // For the page.
  WebRenderer& webRenderer() { return *renderer_; }
  WebInput& input() { return *input_; }
  // The game has ended: the browser's back leaves the page again.
  void ended() { input_->ended(); }
  // The rest of the page's files are in the file system: their sounds and
  // pictures are read ahead as the first ones were.
  void filesArrived();
  // Drawable size in pixels of the canvas now.
  int drawableWidth() const { return drawableW_; }
  int drawableHeight() const { return drawableH_; }

  // Sound files are looked for in this order: what the package compresses
  // first, the plain WAV last.
  static std::optional<std::string> soundFile(const std::string& name);

 private:
  // Sizes the canvas's drawable to its CSS size x devicePixelRatio.
  void fitCanvas();
  void preload();
  void readSomePictures();

  std::string canvas_;
  std::string dataFolder_;
  int context_ = 0;
  std::unique_ptr<WebRenderer> renderer_;
  std::unique_ptr<WebInput> input_;
  std::unique_ptr<WebAudio> audio_;
  WebPlatform platform_;
  int drawableW_ = 0, drawableH_ = 0;
  double pixelRatio_ = 1;  // drawable pixels per CSS pixel
  double openedAt_ = 0;
  std::vector<std::string> picturesToRead_;  // preloaded a few each frame
  std::size_t nextPicture_ = 0;
  std::set<std::string> picturesRead_;
};

}  // namespace engine::web
