/*
 * Carries browser events to the game's per-frame input. Emscripten callbacks work out canvas
 * positions and call a WebInput's public methods, which convert to frame pixels and append to
 * queue_; pump() then replays that queue in arrival order. Focus and visibility also reach
 * Services straight away, without waiting for a frame. Back navigation takes another path:
 * BackHistory answers each history event with steps, and run() carries them out. g_input and
 * g_mouse are shared by the whole file, so one WebInput is meant to be alive at a time.
 */
#include "engine/web/WebInput.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/services/Services.h"
#include "engine/web/DomKeys.h"

// clang-format off
// Where the canvas is in the page's viewport (CSS pixels), for positions
// from events on the window.
EM_JS(void, tm_canvas_origin, (const char* selector, double* out), {
  const c = document.querySelector(UTF8ToString(selector));
  const r = c ? c.getBoundingClientRect() : {left: 0, top: 0};
  HEAPF64[out >> 3] = r.left;
  HEAPF64[(out >> 3) + 1] = r.top;
});

// What the page would otherwise do over the game: the right button's menu,
// a long press's menu, dragging the canvas as a picture.
EM_JS(void, tm_canvas_quiet, (const char* selector), {
  const c = document.querySelector(UTF8ToString(selector));
  if (!c) return;
  for (const ev of ['contextmenu', 'dragstart', 'selectstart'])
    c.addEventListener(ev, function (e) { e.preventDefault(); });
  c.style.touchAction = 'none';
});

// The browser keeps an entry's state across a reload, so this can return 1 on a page that has only
// just started.
EM_JS(int, tm_history_on_guard, (), {
  return history.state && history.state.trailmaze === 'guard' ? 1 : 0;
});

// The state in a popstate event belongs to the entry arrived at, not the one left: 1 means the
// page now stands on the guard.
EM_JS(void, tm_history_listen, (), {
  window.addEventListener('popstate', function (e) {
    _tm_web_popstate(e.state && e.state.trailmaze === 'guard' ? 1 : 0);
  });
});

// pushState adds an entry without loading anything and fires no popstate, so a push does not come
// back through popState().
EM_JS(void, tm_history_push_guard, (), {
  history.pushState({trailmaze: 'guard'}, document.title);
});

// Returns before the browser has moved; the result arrives later as a popstate event.
EM_JS(void, tm_history_back, (), {
  history.back();
});
// clang-format on

namespace {
engine::web::WebInput* g_input = nullptr;

engine::web::WebInput& self(void* data) {
  return *static_cast<engine::web::WebInput*>(data);
}
}  // namespace

// The page's popstate listener stays for the life of the page, so it can fire when no WebInput
// exists. The null check drops such calls.
extern "C" EMSCRIPTEN_KEEPALIVE void tm_web_popstate(int toGuard) {
  if (g_input) g_input->popState(toGuard != 0);
}

namespace engine::web {

namespace {

struct Origin {
  double x = 0, y = 0;
};
// Measured anew for each mouse event, because scrolling or a new layout moves the canvas. A
// selector that matches nothing gives the origin 0, 0.
Origin canvasOrigin(const std::string& selector) {
  double o[2] = {0, 0};
  tm_canvas_origin(selector.c_str(), o);
  return {o[0], o[1]};
}

EM_BOOL onTouch(int type, const EmscriptenTouchEvent* e, void* data) {
  WebInput& in = self(data);
  WebInput::Event ev = WebInput::Event::Move;
  if (type == EMSCRIPTEN_EVENT_TOUCHSTART) ev = WebInput::Event::Down;
  if (type == EMSCRIPTEN_EVENT_TOUCHEND) ev = WebInput::Event::Up;
  if (type == EMSCRIPTEN_EVENT_TOUCHCANCEL) ev = WebInput::Event::Cancel;
  for (int i = 0; i < e->numTouches; ++i) {
    const EmscriptenTouchPoint& t = e->touches[i];
    // The list also holds fingers that are merely resting. When a second finger lands beside a
    // held one, both are listed but only the second is changed; without this test the first would
    // go down twice.
    if (!t.isChanged) continue;
    // Positions from the canvas's own corner (targetX is relative to the
    // element the listener is on: the canvas).
    in.touch(ev, t.identifier, static_cast<double>(t.targetX), static_cast<double>(t.targetY));
  }
  // No scrolling, zooming or mouse events made up from the touch.
  return EM_TRUE;
}

// Mouse events from the window need the canvas's selector to be measured against it, so these
// callbacks get this pair as their data instead of the bare WebInput.
struct MouseListener {
  WebInput* input;
  std::string selector;
};

EM_BOOL onMouse(int type, const EmscriptenMouseEvent* e, void* data) {
  auto* l = static_cast<MouseListener*>(data);
  const Origin o = canvasOrigin(l->selector);
  const double x = e->clientX - o.x, y = e->clientY - o.y;
  switch (type) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
      l->input->mouseButton(e->button, true, x, y);
      return EM_TRUE;  // no text selection, no focus moving off the game
    case EMSCRIPTEN_EVENT_MOUSEUP:
      l->input->mouseButton(e->button, false, x, y);
      return EM_FALSE;
    default:
      l->input->mouseMove(x, y);
      return EM_FALSE;
  }
}

EM_BOOL onWheel(int, const EmscriptenWheelEvent* e, void* data) {
  // One notch of a wheel as the desktop counts it: browsers give pixels
  // (about 100 a notch), lines (3) or pages.
  double scale = 1.0 / 100.0;
  // Three lines give 3 * 1/3 = 1 notch, and 50 pixels at the default scale give half a notch.
  if (e->deltaMode == DOM_DELTA_LINE) scale = 1.0 / 3.0;
  if (e->deltaMode == DOM_DELTA_PAGE) scale = 1.0;
  // The page's y grows towards the player; the game's wheel is away from them.
  self(data).wheel(e->deltaX * scale, -e->deltaY * scale);
  return EM_TRUE;  // the page neither scrolls nor zooms
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* e, void* data) {
  const Key k = keyFromDom(e->key, e->code);
  if (k == Key::Unknown) return EM_FALSE;
  // Repeats of a held key are not queued, but they still reach the return below, so a held arrow
  // goes on being kept from the page.
  if (!e->repeat) self(data).key(k, type == EMSCRIPTEN_EVENT_KEYDOWN);
  return keepsFromPage(k) ? EM_TRUE : EM_FALSE;
}

EM_BOOL onFocus(int type, const EmscriptenFocusEvent*, void* data) {
  self(data).focus(type == EMSCRIPTEN_EVENT_FOCUS);
  return EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* e, void* data) {
  self(data).visibility(e->hidden != 0);
  return EM_FALSE;
}

MouseListener* g_mouse = nullptr;

}  // namespace

// g_input is set before the popstate listener is added, and the history's first steps run last,
// when everything that could answer them is in place.
WebInput::WebInput(std::string canvasSelector) : canvas_(std::move(canvasSelector)) {
  g_input = this;
  const char* c = canvas_.c_str();
  emscripten_set_touchstart_callback(c, this, EM_TRUE, onTouch);
  emscripten_set_touchmove_callback(c, this, EM_TRUE, onTouch);
  emscripten_set_touchend_callback(c, this, EM_TRUE, onTouch);
  emscripten_set_touchcancel_callback(c, this, EM_TRUE, onTouch);
  g_mouse = new MouseListener{this, canvas_};
  emscripten_set_mousedown_callback(c, g_mouse, EM_TRUE, onMouse);
  // A drag that leaves the canvas still ends where the button comes up.
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, g_mouse, EM_TRUE, onMouse);
  // Moves are heard on the whole window, so positions can be negative or lie beyond the canvas.
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, g_mouse, EM_TRUE, onMouse);
  emscripten_set_wheel_callback(c, this, EM_TRUE, onWheel);
  // Keys are heard on the window because a canvas gets key events only when it has the focus
  // itself.
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onKey);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onFocus);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_TRUE, onFocus);
  emscripten_set_visibilitychange_callback(this, EM_TRUE, onVisibility);
  tm_canvas_quiet(c);
  tm_history_listen();
  run(history_.started(tm_history_on_guard() != 0));
}

// A null callback removes the one registered for the same target and event, so these calls must
// mirror the constructor's. g_mouse is freed only after the mouse callbacks that point to it are
// gone.
WebInput::~WebInput() {
  if (g_input == this) g_input = nullptr;
  const char* c = canvas_.c_str();
  emscripten_set_touchstart_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchmove_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchend_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_touchcancel_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousedown_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_wheel_callback(c, nullptr, EM_TRUE, nullptr);
  emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, nullptr);
  emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, nullptr);
  delete g_mouse;
  g_mouse = nullptr;
}

// Carries out the steps in the order given.
void WebInput::run(const std::vector<BackHistory::Step>& steps) {
  for (BackHistory::Step s : steps) {
    switch (s) {
      case BackHistory::Step::PushGuard:
        tm_history_push_guard();
        break;
      case BackHistory::Step::GoBack:
        tm_history_back();
        break;
      case BackHistory::Step::SendBack:
        injectKey(Key::Back);
        break;
    }
  }
}

void WebInput::ended() {
  run(history_.ended());
}

void WebInput::popState(bool toGuard) {
  run(history_.popped(toGuard));
}

void WebInput::touch(Event e, long identifier, double cssX, double cssY) {
  // Only a landing may claim a new id. After release() has cleared the table, a finger still on
  // the glass gets 0 here and is ignored until it lands again.
  const int id = fingers_.Of(identifier, e == Event::Down);
  if (id == 0) return;  // a finger we never saw land
  Queued q;
  q.type = Queued::Type::Touch;
  q.event = e;
  q.id = id;
  q.at = pixels_.toFrame(cssX, cssY);
  queue_.push_back(q);
  // Forgotten only after its id went into the queue, since the lift itself needs that id.
  if (e == Event::Up || e == Event::Cancel) fingers_.Lift(identifier);
}

void WebInput::mouseMove(double cssX, double cssY) {
  Queued q;
  q.type = Queued::Type::MouseMove;
  q.at = pixels_.toFrame(cssX, cssY);
  queue_.push_back(q);
}

void WebInput::mouseButton(int button, bool down, double cssX, double cssY) {
  // The browser numbers left 0, middle 1 and right 2; the side buttons, from 3 up, are dropped.
  if (button < 0 || button > 2) return;
  Queued q;
  q.type = Queued::Type::MouseButton;
  q.at = pixels_.toFrame(cssX, cssY);
  q.button = button;
  q.down = down;
  queue_.push_back(q);
}

void WebInput::wheel(double dx, double dy) {
  Queued q;
  q.type = Queued::Type::Wheel;
  // These are notches, not a place, so they skip the conversion to frame pixels.
  q.at = {static_cast<float>(dx), static_cast<float>(dy)};
  queue_.push_back(q);
}

void WebInput::key(Key k, bool down) {
  Queued q;
  q.type = Queued::Type::Key;
  q.key = k;
  q.down = down;
  queue_.push_back(q);
}

void WebInput::release() {
  // Fingers, buttons and held keys do not survive losing the page.
  fingers_.Clear();
  Queued q;
  // Queued rather than applied now, so it takes its turn: a press that arrived before the page was
  // lost is fed first, then cleared.
  q.type = Queued::Type::Reset;
  queue_.push_back(q);
}

void WebInput::focus(bool gained) {
  Services& s = Services::instance();
  if (gained) {
    // Focus can return before the page is reported visible. Leaving the background then takes the
    // place of the focus notice.
    if (s.inBackground())
      s.setInBackground(false);
    else
      s.notify(AppNotice::FocusGained);
  } else {
    release();
    // A page already in the background gets no focus notice on top.
    if (!s.inBackground()) s.notify(AppNotice::FocusLost);
  }
}

void WebInput::visibility(bool hidden) {
  // At once, not at the next frame: a hidden page gets no frames, and the
  // game saves on its pause notice.
  if (hidden) release();
  Services::instance().setInBackground(hidden);
}

void WebInput::pump(Input& in) {
  for (const Queued& q : queue_) {
    switch (q.type) {
      case Queued::Type::Touch:
        if (q.event == Event::Down)
          in.feedTouchBegin(q.id, q.at);
        else if (q.event == Event::Move)
          in.feedTouchMove(q.id, q.at);
        else if (q.event == Event::Up)
          in.feedTouchEnd(q.id, q.at);
        else
          in.feedTouchCancel(q.id);
        break;
      case Queued::Type::MouseMove:
        in.feedMouseMove(q.at);
        break;
      case Queued::Type::MouseButton:
        // The pointer is moved first, so the button acts where it was pressed even if no move came
        // before it.
        in.feedMouseMove(q.at);
        in.feedMouseButton(q.button == 0   ? MouseButton::Left
                           : q.button == 2 ? MouseButton::Right
                                           : MouseButton::Middle,
                           q.down);
        break;
      case Queued::Type::Wheel:
        in.feedWheel(q.at);
        break;
      case Queued::Type::Key:
        in.feedKey(q.key, q.down);
        break;
      case Queued::Type::Reset:
        in.reset();
        break;
    }
  }
  // Emptied only after the loop, which holds references into the queue: nothing called from the
  // loop may queue another event.
  queue_.clear();
  // Comes after the page's own events, so a Reset among them cannot wipe out this frame's made-up
  // input.
  feedSynthetic(in);
}

}  // namespace engine::web
