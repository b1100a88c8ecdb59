/*
 * Drains SDL's event queue once a frame and feeds what it finds into the engine's Input, with the
 * app's life events going to Services instead. Mouse and finger positions take different routes to
 * drawable pixels, then share one step that shifts them into the game's frame and turns y upwards.
 * That step depends on the last frame given to setFrame, so a new frame has to be set before the
 * events that should use it are handled. Made-up input is fed after the real events.
 */
#include "engine/sdl/SdlInput.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/services/Services.h"

namespace engine {

// The window is borrowed, so it must outlive this object. It may be null: mouse positions are then
// taken as pixels already, unscaled.
SdlInput::SdlInput(SDL_Window* window) : window_(window) {
  // On Android the back key reaches us as a key instead of closing the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

// A window that reports a zero size counts as having none, so the engine's screen is asked next.
// Without an engine either, the result is {0, 0}.
Vec2 SdlInput::pixelSize() const {
  if (window_) {
    int w = 0, h = 0;
    SDL_GetWindowSizeInPixels(window_, &w, &h);
    if (w > 0 && h > 0) return {static_cast<float>(w), static_cast<float>(h)};
  }
  if (Engine* e = Engine::current()) {
    return {static_cast<float>(e->screen().width), static_cast<float>(e->screen().height)};
  }
  return {0, 0};
}

// The rectangle is copied, so the caller's need not stay alive. Null leaves the old copy in place,
// unread while framed_ is false.
void SdlInput::setFrame(const PixelRect* frame) {
  framed_ = frame != nullptr;
  if (frame) frame_ = *frame;
}

// With a frame at x 100, y 50 and height 600, drawable point (150, 80) becomes (50, 570). Nothing
// is clamped: a point on the bars comes out negative or beyond the frame's size.
Vec2 SdlInput::toFrame(Vec2 d) const {
  if (!framed_) return {d.x, pixelSize().y - d.y};
  return {d.x - static_cast<float>(frame_.x), static_cast<float>(frame_.y + frame_.h) - d.y};
}

// Window coordinates (points, y down) to the frame's pixels (y up).
Vec2 SdlInput::toPixels(float wx, float wy) const {
  const Vec2 px = pixelSize();
  float sx = 1, sy = 1;
  if (window_) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    // On a HiDPI window of 800 points and 1600 pixels across, sx is 2. A zero window size keeps
    // the scale at 1 and avoids dividing by it.
    if (w > 0 && h > 0) sx = px.x / w, sy = px.y / h;
  }
  return toFrame({wx * sx, wy * sy});
}

// The three range checks add an offset to the first key of a run, so Key must keep its letters,
// digits and F1 to F12 consecutive and in this order.
Key SdlInput::keyFromSdl(std::int32_t k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<Key>(static_cast<int>(Key::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9)
    return static_cast<Key>(static_cast<int>(Key::Num0) + (k - SDLK_0));
  if (k >= SDLK_F1 && k <= SDLK_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (k - SDLK_F1));
  switch (k) {
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Back;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_SPACE:
      return Key::Space;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    default:
      return Key::Unknown;
  }
}

void SdlInput::handleEvent(const SDL_Event& e, Input& in) {
  if (onEvent) onEvent(e);
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      Services::instance().requestQuit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      in.reset();
      fingers_.Clear();
      Services::instance().setInBackground(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      Services::instance().setInBackground(false);
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          // Fingers and held keys do not survive a trip to the background.
          in.reset();
          fingers_.Clear();
          Services::instance().setInBackground(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
          if (Services::instance().inBackground()) Services::instance().setInBackground(false);
          break;
        // Focus can be the first sign of a return from the background; it then ends that state
        // rather than being announced as a focus change.
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (Services::instance().inBackground())
            Services::instance().setInBackground(false);
          else
            Services::instance().notify(AppNotice::FocusGained);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          if (!Services::instance().inBackground())
            Services::instance().notify(AppNotice::FocusLost);
          break;
        default:
          break;
      }
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touches that SDL made up from the mouse are read as the mouse.
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      const Vec2 px = pixelSize();
      // SDL gives finger positions as fractions of the window, so they are multiplied by the pixel
      // size directly: 0.25 across 1600 pixels is 400. Going through toPixels would scale them
      // twice.
      const Vec2 pos = toFrame({e.tfinger.x * px.x, e.tfinger.y * px.y});
      // Only a landing finger may be given a new id. Device and finger are paired because a
      // finger's number alone need not be unique across touch devices.
      const int id = fingers_.Of({e.tfinger.touchId, e.tfinger.fingerId}, e.type == SDL_FINGERDOWN);
      if (id == 0) break;  // a finger we never saw land
      if (e.type == SDL_FINGERDOWN) {
        in.feedTouchBegin(id, pos);
      } else if (e.type == SDL_FINGERMOTION) {
        in.feedTouchMove(id, pos);
      } else {
        in.feedTouchEnd(id, pos);
        fingers_.Lift({e.tfinger.touchId, e.tfinger.fingerId});
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      in.feedMouseMove(toPixels(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      // Mouse events SDL makes up from fingers would count every tap twice.
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      // The position goes in before the button, so a press counts where it happened even if no
      // motion event came first.
      in.feedMouseMove(toPixels(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      if (e.button.button == SDL_BUTTON_LEFT)
        in.feedMouseButton(MouseButton::Left, down);
      else if (e.button.button == SDL_BUTTON_RIGHT)
        in.feedMouseButton(MouseButton::Right, down);
      else if (e.button.button == SDL_BUTTON_MIDDLE)
        in.feedMouseButton(MouseButton::Middle, down);
      break;
    }
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
      float x = e.wheel.preciseX, y = e.wheel.preciseY;
      // A flipped wheel reports its amounts negated; turning them back gives the same sign
      // whatever the system's scroll direction.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) x = -x, y = -y;
      in.feedWheel({x, y});
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) break;  // held keys do not repeat presses
      const Key k = keyFromSdl(e.key.keysym.sym);
      if (k != Key::Unknown) in.feedKey(k, e.type == SDL_KEYDOWN);
      break;
    }
    default:
      break;
  }
}

void SdlInput::pump(Input& in) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) handleEvent(e, in);
  feedSynthetic(in);
}

}  // namespace engine
