// SDL events into the frame's input state, on the offscreen video driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/sdl/SdlInput.h"
#include "engine/services/Services.h"

using namespace engine;

namespace {
// Runs SdlInput on a real SDL window of 540 x 1170. The helpers push events into SDL's queue,
// where they wait until frame() pumps them into `in`; several pushed before one frame() arrive
// together.
class SdlInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hint has to come before SDL_Init, which is when SDL picks its video driver.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    window = SDL_CreateWindow("input", 0, 0, 540, 1170, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // Services is shared by the whole process, so what an earlier test left in it must go first.
    Services::instance().reset();
    sdl = std::make_unique<SdlInput>(window);
    // Pumped before the listener is added, so notices holds just what the test itself causes.
    frame();  // the window's own first events
    listener =
        Services::instance().addLifecycleListener([this](AppNotice n) { notices.push_back(n); });
  }
  void TearDown() override {
    // The listener captured this fixture, so it is taken out before the fixture goes away.
    Services::instance().removeLifecycleListener(listener);
    Services::instance().reset();
    // SdlInput was built on the window, so it goes before the window does, and both go before
    // SDL_Quit.
    sdl.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
  }
  void frame() {
    // beginFrame comes before pump, so checks made after frame() see the state with this frame's
    // events in it.
    in.beginFrame();
    sdl->pump(in);
  }
  // Positions are fractions of the window with y pointing down, as SDL reports fingers. The
  // default device merely has to differ from SDL_MOUSE_TOUCHID. SDL_PushEvent copies the event, so
  // a local one will do.
  static void finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  }
  static void key(Uint32 type, SDL_Keycode k, int repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = k;
    e.key.repeat = static_cast<Uint8>(repeat);
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }
  static void windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    SDL_PushEvent(&e);
  }

  SDL_Window* window = nullptr;
  std::unique_ptr<SdlInput> sdl;
  Input in;
  std::vector<AppNotice> notices;
  int listener = 0;
};
}  // namespace

TEST_F(SdlInputTest, FingersBecomeTouchesInPixelsWithYUp) {
  // x is 0.25 * 540 = 135. y is turned over: (1 - 0.75) * 1170 = 292.5.
  finger(SDL_FINGERDOWN, 1001, 0.25f, 0.75f);
  finger(SDL_FINGERDOWN, 2002, 0.5f, 0.5f);
  frame();
  ASSERT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(in.touch(0).position.x, 135);
  EXPECT_FLOAT_EQ(in.touch(0).position.y, 292.5f);
  EXPECT_NE(in.touch(0).id, in.touch(1).id);
  // Later frames look the finger up by this id and not by its index in the list.
  const int first = in.touch(0).id;
  // Going from 0.75 up to 0.5 moves y from 292.5 to 585, so the delta is positive.
  finger(SDL_FINGERMOTION, 1001, 0.25f, 0.5f);
  frame();
  ASSERT_NE(in.findTouch(first), nullptr);
  EXPECT_EQ(in.findTouch(first)->phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(in.findTouch(first)->deltaPosition.y, 292.5f);
  finger(SDL_FINGERUP, 1001, 0.25f, 0.5f);
  finger(SDL_FINGERUP, 2002, 0.5f, 0.5f);
  frame();
  // A lifted finger stays for one more frame as Ended and is gone in the next.
  EXPECT_EQ(in.findTouch(first)->phase, TouchPhase::Ended);
  frame();
  EXPECT_EQ(in.touchCount(), 0);
  // Touches that SDL made up from the mouse are not fingers.
  finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);
  frame();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST_F(SdlInputTest, MouseButtonsAndWheel) {
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 100;
  e.button.y = 200;
  SDL_PushEvent(&e);
  e.type = SDL_MOUSEBUTTONDOWN;
  // The event is reused, so the right button is pressed at the same spot as the left.
  e.button.button = SDL_BUTTON_RIGHT;
  SDL_PushEvent(&e);
  SDL_Event fake = e;  // a mouse click SDL made from a finger
  fake.button.which = SDL_TOUCH_MOUSEID;
  fake.button.button = SDL_BUTTON_MIDDLE;
  SDL_PushEvent(&fake);
  SDL_Event w{};
  w.type = SDL_MOUSEWHEEL;
  // preciseY and y differ on purpose: the expected -1.5 shows that the precise value is used, with
  // its sign turned by the flipped direction.
  w.wheel.preciseY = 1.5f;
  w.wheel.y = 1;
  w.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  SDL_PushEvent(&w);
  frame();
  EXPECT_TRUE(in.mouseButtonDown(MouseButton::Left));
  EXPECT_TRUE(in.mouseButtonDown(MouseButton::Right));
  EXPECT_FALSE(in.mouseButton(MouseButton::Middle));
  EXPECT_FLOAT_EQ(in.mousePosition().x, 100);
  // Mouse positions come in pixels from the top: 1170 - 200 = 970.
  EXPECT_FLOAT_EQ(in.mousePosition().y, 970);
  EXPECT_FLOAT_EQ(in.wheelDelta().y, -1.5f);
  e.type = SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  SDL_PushEvent(&e);
  frame();
  EXPECT_TRUE(in.mouseButtonUp(MouseButton::Left));
  // No release was sent for the right button, so it is still held.
  EXPECT_TRUE(in.mouseButton(MouseButton::Right));
}

TEST_F(SdlInputTest, KeysIncludingTheBackKey) {
  struct Case {
    SDL_Keycode sdl;
    Key key;
  };
  const Case cases[] = {
      {SDLK_UP, Key::Up},        {SDLK_DOWN, Key::Down},   {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},  {SDLK_ESCAPE, Key::Back}, {SDLK_AC_BACK, Key::Back},
      {SDLK_RETURN, Key::Enter}, {SDLK_q, Key::Q},         {SDLK_7, Key::Num7}};
  // Every round releases its key again. Escape and the system's back key share Key::Back, so the
  // second would otherwise find it held already.
  for (const Case& c : cases) {
    EXPECT_EQ(SdlInput::keyFromSdl(c.sdl), c.key) << c.sdl;
    key(SDL_KEYDOWN, c.sdl);
    frame();
    EXPECT_TRUE(in.keyDown(c.key)) << c.sdl;
    key(SDL_KEYDOWN, c.sdl, 1);  // held: the system repeats, the game does not
    // Repeat and release fall in one frame, so keyDown staying false there shows that the repeat
    // made no new press.
    key(SDL_KEYUP, c.sdl);
    frame();
    EXPECT_FALSE(in.keyDown(c.key)) << c.sdl;
    EXPECT_TRUE(in.keyUp(c.key)) << c.sdl;
  }
  EXPECT_EQ(SdlInput::keyFromSdl(SDLK_CAPSLOCK), Key::Unknown);
}

TEST_F(SdlInputTest, WindowEventsAreTheAppsLife) {
  finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f);
  frame();
  ASSERT_EQ(in.touchCount(), 1);
  windowEvent(SDL_WINDOWEVENT_MINIMIZED);
  frame();
  EXPECT_TRUE(Services::instance().inBackground());
  // No finger-up event was sent: pausing itself drops the touch, without a frame in which it reads
  // as Ended.
  EXPECT_EQ(in.touchCount(), 0) << "fingers do not survive the trip to the background";
  windowEvent(SDL_WINDOWEVENT_RESTORED);
  frame();
  EXPECT_FALSE(Services::instance().inBackground());
  // Minimising gives two notices, the pause before the lost focus, and restoring gives their
  // counterparts in the same order.
  EXPECT_EQ(notices, (std::vector<AppNotice>{AppNotice::Paused, AppNotice::FocusLost,
                                             AppNotice::Resumed, AppNotice::FocusGained}));
  notices.clear();
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  // Both focus events are pumped in one frame, and still each gives its notice, in the order they
  // were queued. Focus alone neither pauses nor resumes.
  frame();
  EXPECT_EQ(notices, (std::vector<AppNotice>{AppNotice::FocusLost, AppNotice::FocusGained}));
  SDL_Event q{};
  q.type = SDL_QUIT;
  SDL_PushEvent(&q);
  frame();
  EXPECT_TRUE(Services::instance().quitRequested());
}

TEST_F(SdlInputTest, MadeUpInputPlaysFrameByFrame) {
  // Unlike finger(), this takes pixels with y up, so 300 comes back as 300.
  sdl->injectTap({200, 300});
  EXPECT_TRUE(sdl->injecting());
  frame();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_TRUE(in.touch(0).began);
  EXPECT_FLOAT_EQ(in.touch(0).position.y, 300);
  frame();
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
  // injecting() turns false in the frame that plays the lift, not one frame later.
  EXPECT_FALSE(sdl->injecting());
  sdl->injectKey(Key::Back);
  frame();
  EXPECT_TRUE(in.keyDown(Key::Back));
  EXPECT_TRUE(sdl->injecting());
  frame();
  EXPECT_TRUE(in.keyUp(Key::Back));
  EXPECT_FALSE(sdl->injecting());
  // A 150-pixel drag over 0.1 s ends where it was sent.
  sdl->injectDrag({270, 585}, {270, 735}, 0.1f);
  Vec2 last;
  int frames = 0;
  // One frame to land, 0.1 * 60 = 6 to move and one to lift make 8.
  while (sdl->injecting()) {
    frame();
    ++frames;
    // The Ended touch of the last frame still has a position, so last holds where the finger was
    // lifted.
    if (in.touchCount() > 0) last = in.touch(0).position;
  }
  EXPECT_EQ(frames, 8);
  EXPECT_FLOAT_EQ(last.y, 735);
}
