#pragma once
// The game as the page runs it: one App on a WebBackend, its frames driven
// by the display's frame callback. For the page's own hooks.

namespace app {
class App;
}
namespace engine::web {
class WebBackend;
}

namespace app::web {

// The running game and its back end; null before it has started and after it ended.
App* runningApp();
engine::web::WebBackend* runningBackend();

}  // namespace app::web
