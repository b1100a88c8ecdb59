#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Math.h"
#include "engine/gfx/Renderer.h"
#include "engine/input/FingerIds.h"
#include "engine/input/Input.h"
#include "engine/input/SyntheticInput.h"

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
// It also plays made-up input for scripts and tests (SyntheticInput: taps,
// one-finger drags, two-finger pinches and pans, key presses, positions in
// drawable pixels with y up).
//
//   SdlInput sdlInput(window);
//   engine.setInputHook([&](Input& in) { sdlInput.pump(in); });
class SdlInput : public SyntheticInput {
 public:
  explicit SdlInput(SDL_Window* window = nullptr);

  // Reads every waiting SDL event into `input`, then the next frame of
  // made-up input. Call once per frame, after Input::beginFrame (the engine's
  // input hook is the place).
  void pump(Input& input);
  // For a main loop that polls events itself: one event. feedSynthetic()
  // feeds just the made-up input of the frame (pump does this too).
  void handleEvent(const SDL_Event& e, Input& input);

  // Every event, before it is handled (window resizes, for example).
  std::function<void(const SDL_Event&)> onEvent;

  // The window's drawable size in pixels (falls back to the engine's screen).
  Vec2 pixelSize() const;
  // The game's frame within the drawable (pixels, top-left origin, as the
  // renderer's), or null for all of it: positions are then reported from the
  // frame's lower left corner.
  void setFrame(const PixelRect* frame);

  // SDL key code to our key (Key::Unknown when not one we use).
  static Key keyFromSdl(std::int32_t sdlKeycode);

 private:
  Vec2 toPixels(float windowX, float windowY) const;
  // Drawable pixels (y down) to the frame's pixels (y up).
  Vec2 toFrame(Vec2 drawable) const;

  SDL_Window* window_;
  bool framed_ = false;
  PixelRect frame_;
  FingerIds<std::pair<std::int64_t, std::int64_t>> fingers_;  // SDL's touch device and finger
};

}  // namespace engine
