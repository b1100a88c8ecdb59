#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"
#include "engine/input/SyntheticTouches.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

// Turns SDL events into the frame's input state: fingers (several at once),
// the mouse (buttons, wheel), keys (arrows, Escape and the Android back key
// as the back key) and the window events of the app's life (minimised or
// hidden = sent to the background, focus lost and regained, quit).
// Positions are drawable pixels with y up, the renderer's pixels, so HiDPI
// windows hit-test correctly.
//
// It also plays made-up input for scripts and tests: taps, one-finger drags,
// two-finger pinches and pans, key presses. Those go through the same feeding
// as real events, one frame at a time.
//
//   SdlInput sdlInput(window);
//   engine.setInputHook([&](Input& in) { sdlInput.pump(in); });
class SdlInput {
 public:
  explicit SdlInput(SDL_Window* window = nullptr);

  // Reads every waiting SDL event into `input`, then the next frame of
  // made-up input. Call once per frame, after Input::beginFrame (the engine's
  // input hook is the place).
  void pump(Input& input);
  // For a main loop that polls events itself: one event.
  void handleEvent(const SDL_Event& e, Input& input);
  // Just the made-up input of this frame (pump does this too).
  void feedSynthetic(Input& input);

  // Every event, before it is handled (window resizes, for example).
  std::function<void(const SDL_Event&)> onEvent;

  // ---- made-up input, positions in drawable pixels, y up ----
  void injectTap(Vec2 pixel);
  void injectDrag(Vec2 from, Vec2 to, float seconds);
  void injectPinch(Vec2 centre, float factor, float seconds = 0.3f);
  void injectPan(Vec2 centre, Vec2 delta, float seconds = 0.3f);
  // Pressed this frame, released the next.
  void injectKey(Key key);
  // Whether made-up input is still playing (a script waits for it to finish).
  bool injecting() const {
    return synthetic_.busy() || !pendingKeys_.empty() || !releaseKeys_.empty();
  }
  SyntheticTouches& synthetic() { return synthetic_; }

  // The window's drawable size in pixels (falls back to the engine's screen).
  Vec2 pixelSize() const;
  // The game's frame within the drawable (pixels, top-left origin, as the
  // renderer's), or null for all of it: positions are then reported from the
  // frame's lower left corner.
  void setFrame(const PixelRect* frame);

  // SDL key code to our key (Key::Unknown when not one we use).
  static Key keyFromSdl(std::int32_t sdlKeycode);

 private:
  int fingerId(std::int64_t device, std::int64_t finger, bool create);
  Vec2 toPixels(float windowX, float windowY) const;
  // Drawable pixels (y down) to the frame's pixels (y up).
  Vec2 toFrame(Vec2 drawable) const;

  SDL_Window* window_;
  bool framed_ = false;
  PixelRect frame_;
  SyntheticTouches synthetic_;
  std::vector<Key> pendingKeys_, releaseKeys_;
  std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_;
};

}  // namespace engine
