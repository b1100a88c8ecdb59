#include "engine/web/WebBackend.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <filesystem>

#include "engine/services/Log.h"
#include "engine/services/Resources.h"
#include "engine/web/PagePixels.h"

// clang-format off
EM_JS(int, tm_coarse_pointer, (), {
  return window.matchMedia && window.matchMedia('(pointer: coarse)').matches ? 1 : 0;
});

// The page may draw the game at fewer pixels than the screen has (a
// software renderer, a test that wants speed): Module.trailmazePixelRatio.
EM_JS(double, tm_pixel_ratio_cap, (), {
  const r = Number(Module.trailmazePixelRatio);
  return r > 0 ? r : 0;
});

// The browser has no WebGL (or it is switched off): the page says so in the
// player's language.
EM_JS(void, tm_no_webgl, (), {
  if (typeof Module.trailmazeNoWebgl === 'function') Module.trailmazeNoWebgl();
});

// A message for the player: the page shows it its own way when it can.
EM_JS(void, tm_error_box, (const char* title, const char* message), {
  const t = UTF8ToString(title), m = UTF8ToString(message);
  console.error(t + ': ' + m);
  if (typeof Module.trailmazeError === 'function') Module.trailmazeError(t, m);
  else window.alert(t + '\n\n' + m);
});
// clang-format on

namespace engine::web {

namespace {
// Sounds not decoded after this long do not keep the sound from starting.
constexpr double kLongestSoundWait = 5.0;
// How long a frame spends handing pictures to the browser ahead of use.
constexpr double kPreloadMsPerFrame = 2.0;

double seconds() {
  return emscripten_get_now() / 1000.0;
}

EM_BOOL onContextLost(int, const void*, void* data) {
  static_cast<WebRenderer*>(data)->contextLost();
  return EM_TRUE;  // the browser may give the context back
}

EM_BOOL onContextRestored(int, const void*, void* data) {
  static_cast<WebRenderer*>(data)->contextRestored();
  return EM_TRUE;
}
}  // namespace

WebBackend::WebBackend(std::string canvasSelector, std::string dataFolder)
    : canvas_(std::move(canvasSelector)), dataFolder_(std::move(dataFolder)) {}

WebBackend::~WebBackend() {
  if (renderer_) {
    emscripten_set_webglcontextlost_callback(canvas_.c_str(), nullptr, EM_TRUE, nullptr);
    emscripten_set_webglcontextrestored_callback(canvas_.c_str(), nullptr, EM_TRUE, nullptr);
  }
  // The renderer's textures go while their context is still there.
  renderer_.reset();
  if (context_ > 0) emscripten_webgl_destroy_context(context_);
}

std::optional<std::string> WebBackend::soundFile(const std::string& name) {
  for (const char* ext : {"mp3", "m4a", "ogg", "wav"})
    if (Resources::exists(name, ext)) return Resources::pathOf(name, ext);
  return std::nullopt;
}

bool WebBackend::open(const BackendOptions&, std::string& error) {
  EmscriptenWebGLContextAttributes a;
  emscripten_webgl_init_context_attributes(&a);
  a.alpha = EM_FALSE;  // the page never shows through the game
  a.depth = EM_FALSE;
  a.stencil = EM_FALSE;
  a.antialias = EM_FALSE;  // the game smooths its own edges, as on the desktop
  a.preserveDrawingBuffer = EM_FALSE;
  a.majorVersion = 1;
  a.minorVersion = 0;
  context_ = emscripten_webgl_create_context(canvas_.c_str(), &a);
  if (context_ <= 0) {
    error = "this browser cannot draw the game (no WebGL for " + canvas_ + ")";
    tm_no_webgl();
    return false;
  }
  emscripten_webgl_make_context_current(context_);
  renderer_ = std::make_unique<WebRenderer>();
  if (!renderer_->open(error)) return false;
  emscripten_set_webglcontextlost_callback(canvas_.c_str(), renderer_.get(), EM_TRUE,
                                           onContextLost);
  emscripten_set_webglcontextrestored_callback(canvas_.c_str(), renderer_.get(), EM_TRUE,
                                               onContextRestored);
  input_ = std::make_unique<WebInput>(canvas_);
  fitCanvas();
  audio_ = std::make_unique<WebAudio>(&WebBackend::soundFile);
  openedAt_ = seconds();
  preload();
  log::line(std::string("page: canvas ") + std::to_string(drawableW_) + "x" +
            std::to_string(drawableH_) + (fontLoaded() ? ", game font" : ", system font") +
            ", WebGL on " + renderer_->glRenderer() +
            (renderer_->prefersMeshPictures() ? ", big meshes as pictures" : ""));
  return true;
}

// The sounds and the menus' pictures there are now are read while the first
// screens show, so that playing or showing them need not wait for the
// browser: the sounds' decoding starts at once, the pictures are handed to
// the browser a few each frame (a frame gives them kPreloadMsPerFrame).
void WebBackend::preload() {
  const std::string root = Resources::assetsRoot();
  if (root.empty()) return;
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<std::string> sounds;
  for (fs::directory_iterator it(root + "/sounds", ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) sounds.push_back("sounds/" + it->path().stem().string());
  audio_->preload(sounds);
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (it->is_directory(ec) && p.filename() == "mazes") {
      it.disable_recursion_pending();  // boards are read when a level opens
      continue;
    }
    const std::string ext = p.extension().string();
    if ((ext == ".svg" || ext == ".png") && picturesRead_.insert(p.string()).second)
      picturesToRead_.push_back(p.string());
  }
}

void WebBackend::readSomePictures() {
  const double until = seconds() + kPreloadMsPerFrame / 1000.0;
  while (nextPicture_ < picturesToRead_.size() && seconds() < until)
    renderer_->preloadPicture(picturesToRead_[nextPicture_++]);
  if (nextPicture_ == picturesToRead_.size()) {
    picturesToRead_.clear();
    nextPicture_ = 0;
  }
}

void WebBackend::filesArrived() {
  if (!audio_) return;  // not open yet: open() reads what is there
  preload();
  audio_->filesArrived();
}

void WebBackend::fitCanvas() {
  double cssW = 0, cssH = 0;
  emscripten_get_element_css_size(canvas_.c_str(), &cssW, &cssH);
  double ratio = emscripten_get_device_pixel_ratio();
  if (const double cap = tm_pixel_ratio_cap(); cap > 0 && cap < ratio) ratio = cap;
  const DrawableSize d = drawableFor(cssW, cssH, ratio);
  int w = 0, h = 0;
  emscripten_get_canvas_element_size(canvas_.c_str(), &w, &h);
  if (w != d.width || h != d.height)
    emscripten_set_canvas_element_size(canvas_.c_str(), d.width, d.height);
  drawableW_ = d.width;
  drawableH_ = d.height;
  pixelRatio_ = ratio;
  renderer_->setDrawable(d.width, d.height);
  input_->pixels().setCanvas(cssW, cssH, d);
}

float WebBackend::dpi() const {
  return pageDpi(pixelRatio_, tm_coarse_pointer() != 0);
}

void WebBackend::wholeOutputSize(int& width, int& height) const {
  width = drawableW_;
  height = drawableH_;
}

void WebBackend::setFrame(const PixelRect* frame, Color bars) {
  renderer_->setFrame(frame, bars);
  input_->pixels().setFrame(frame);
}

void WebBackend::pumpInput(Input& input) {
  // The canvas follows the page's size (a turned phone, a resized window, a
  // zoom that changes the pixel ratio) before the frame is laid out.
  fitCanvas();
  input_->pump(input);
  readSomePictures();
}

bool WebBackend::soundReady() const {
  return audio_->decoded() || seconds() - openedAt_ > kLongestSoundWait;
}

std::string WebBackend::dataFolder() {
  if (dataFolder_.empty()) return {};
  if (!Files::makeFolders(dataFolder_)) return {};
  return dataFolder_;
}

bool WebBackend::showErrorBox(const std::string& title, const std::string& message) {
  tm_error_box(title.c_str(), message.c_str());
  return true;
}

}  // namespace engine::web
