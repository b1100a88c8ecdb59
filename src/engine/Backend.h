#pragma once
// The platform under the program: a drawing surface with its renderer, the
// input of a frame, sound, the system's answers and its folder for saved
// data. The desktop has SDL's (src/engine/sdl/SdlBackend.h); the browser
// has its own (src/engine/web/). The program (src/app/App) speaks only to
// this, so the same program runs in a window, headless and in a page.
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/audio/AudioDevice.h"
#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"
#include "engine/services/Platform.h"

namespace engine {

struct BackendOptions {
  int width = 540;  // window size in points (a page takes the size it is given)
  int height = 1170;
  bool headless = false;  // no window, no sound, software drawing
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Opens the window (or canvas), its renderer and the game's font, and makes
  // the sound device (audio()), which is silent until openSound(). False with
  // `error` set when it cannot.
  virtual bool open(const BackendOptions& options, std::string& error) = 0;

  // ---- drawing ----
  virtual Renderer& renderer() = 0;
  // Dots per inch of the display (160 when the system does not say).
  virtual float dpi() const = 0;
  // The whole drawable in pixels, before the game's frame is cut from it.
  virtual void wholeOutputSize(int& width, int& height) const = 0;
  // The game's frame within the drawable (pixels, top-left origin), or null
  // for all of it; `bars` fills the rest. Input positions follow the frame.
  virtual void setFrame(const PixelRect* frame, Color bars) = 0;
  // Headless frames nobody looks at, and frames of a screen at rest that
  // would draw what is already shown, may skip filling pixels (and then
  // present nothing).
  virtual void setPixelsSkipped(bool /*skip*/) {}
  // Whether the surface goes on showing the last frame presented for as long
  // as no other one is, so a screen at rest need never be drawn again. A
  // window may lose what it showed (another one over it), so the program
  // draws it again every so often; a page's canvas keeps it.
  virtual bool keepsShownFrame() const { return false; }
  // A level opening: pictures nothing draws now may go at once.
  virtual void dropPictures() {}

  // ---- input ----
  // Reads what happened since the last frame into `input` (after
  // Input::beginFrame), then the next frame of made-up input.
  virtual void pumpInput(Input& input) = 0;
  // Made-up input for scripts, positions in the frame's pixels, y up.
  virtual void injectTap(Vec2 at) = 0;
  virtual void injectDrag(Vec2 from, Vec2 to, float seconds) = 0;
  virtual void injectPinch(Vec2 centre, float factor, float seconds) = 0;
  virtual void injectPan(Vec2 centre, Vec2 delta, float seconds) = 0;
  virtual void injectKey(Key key) = 0;
  virtual bool injecting() const = 0;

  // ---- sound ----
  virtual AudioDevice& audio() = 0;
  // Whatever sound needs has arrived (a library loaded, say); then openSound()
  // starts the output. `headless` outputs open at once.
  virtual bool soundReady() const { return true; }
  virtual void openSound() {}

  // ---- the system ----
  virtual Platform& platform() = 0;
  // The system's folder for this game's saved data (made when missing), or
  // empty when it has none.
  virtual std::string dataFolder() = 0;
  // A message the player sees even without a terminal; false when none can be shown.
  virtual bool showErrorBox(const std::string& /*title*/, const std::string& /*message*/) {
    return false;
  }
};

}  // namespace engine
