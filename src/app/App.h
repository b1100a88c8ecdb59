#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/DataFolderLock.h"
#include "app/ScriptRunner.h"
#include "app/StartupTimer.h"
#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"

namespace engine {
class Backend;
class Engine;
class GameObject;
class RenderPass;
class SceneManager;
}  // namespace engine

namespace app {

class Overlay;

// The program: the platform's window, input and sound (a Backend), the
// services, the engine's frames and the script runner. A host drives it one
// frame at a time: start() once, then frame() as often as the display
// shows one, until frame() gives the exit status. run() is the desktop's
// host: it calls frame() 60 times a second (as fast as it can headless).
class App : public ScriptHost {
 public:
  App(Options options, std::vector<ScriptCommand> script, std::unique_ptr<engine::Backend> backend);
  ~App() override;

  // Opens the platform and builds the screens; false (with `exitStatus` set
  // and the reason on standard error) when the program cannot start.
  bool start(int& exitStatus);
  // One frame: `wallSeconds` of real time went by since the last one (1/60
  // headless). Returns the exit status once the program has ended.
  std::optional<int> frame(double wallSeconds);
  // Frames drawn and presented so far (frames at rest are not).
  long framesPresented() const { return framesPresented_; }
  // start(), then frames at 60 a second until the end; the exit status.
  int run();

  // Before start(): the screens to open instead of the game's splash (the
  // developer program's screens), made in the engine's screen sets.
  void openInstead(std::function<void(engine::SceneManager&)> open);

  // ScriptHost
  std::optional<engine::Vec2> findDrawn(const std::string& nameOrPath) override;
  engine::Vec2 screenCentre() override;
  void tap(engine::Vec2 at) override;
  void drag(engine::Vec2 from, engine::Vec2 to, float seconds) override;
  void pinch(engine::Vec2 centre, float factor, float seconds) override;
  void pan(engine::Vec2 centre, engine::Vec2 delta, float seconds) override;
  void key(engine::Key key) override;
  bool injecting() override;
  void setBackground(bool background) override;
  void requestScreenshot(const std::string& path) override;
  std::optional<bool> screenshotDone(std::string& error) override;

 private:
  void startPendingLevel();
  bool levelPending_ = false;
  int levelWait_ = 0;
  bool open(std::string& error);
  void buildScreens();
  void drawFrame();
  // Fits the game's frame to the window's present size (renderer and input).
  void fitToWindow();
  void backgroundFrame();
  void reportMissingSounds();
  void reportFirstRunData();
  void openSoundWhenReady();
  std::optional<engine::PixelRect> screenRect(engine::GameObject& go);

  Options options_;
  DataFolderLock dataLock_;
  std::vector<ScriptCommand> scriptCommands_;
  std::unique_ptr<ScriptRunner> runner_;
  std::unique_ptr<engine::Backend> backend_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::RenderPass> pass_;
  std::function<void(engine::SceneManager&)> openInstead_;
  Overlay* overlay_ = nullptr;
  std::string lastActiveScene_;  // the screen drawn last frame
  int lifecycleListener_ = 0;
  bool musicRestsInBackground_ = false;  // music was paused for a trip to the background
  engine::Input modalInput_;
  bool modal_ = false;

  long frameNumber_ = 0;
  // Frames at rest: one that would draw what the screen shows already is
  // laid out and batched as usual but neither drawn nor presented.
  std::uint64_t lastDigest_ = 0;   // what the last frame drew (or would have)
  std::uint64_t shownDigest_ = 0;  // what the screen shows
  int sameFrames_ = 0;             // frames in a row that drew the same
  int restingFrames_ = 0;          // frames since the screen was last drawn
  long framesPresented_ = 0;
  bool soundOpen_ = false;
  bool soundsToCheck_ = false;  // the missing sounds are told once the assets are all in
  StartupTimer startupTimer_;

  std::string shotPath_;
  bool shotPending_ = false;
  std::optional<bool> shotResult_;
  std::string shotError_;
};

}  // namespace app
