#pragma once
// What the page around the game can ask the program, for the browser tests
// and benchmarks (window.trailmaze in web/page.js): the screen showing, the
// frame count, recent frame times, memory, the system notice, and where a
// named object is drawn. The program's main calls attach() once the App is
// made and frameDone() after each frame it ran.

namespace app {
class App;
}

namespace app::web {

void attachPageHooks(App& app);
// `workMs`: how long the frame's own work took.
void pageFrameDone(double workMs);

}  // namespace app::web
