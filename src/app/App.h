#pragma once
#include <memory>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/DataFolderLock.h"
#include "app/ScriptRunner.h"
#include "engine/gfx/Renderer.h"
#include "engine/input/Input.h"

namespace engine {
class Engine;
class GameObject;
class RenderPass;
class SdlInput;
class SdlAudio;
class SdlPlatform;
namespace sdl {
class SdlWindow;
}
}  // namespace engine

namespace app {

class Overlay;
class PlaceholderScreen;

// The program: window, sound, services, the engine's frame loop and the
// script runner. run() returns the exit status.
class App : public ScriptHost {
 public:
  App(Options options, std::vector<ScriptCommand> script);
  ~App() override;

  int run();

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
  void reportFirstFrame();
  void reportMissingSounds();
  void reportLaunchFrame();
  void openSoundWhenReady();
  std::optional<engine::PixelRect> screenRect(engine::GameObject& go);

  Options options_;
  DataFolderLock dataLock_;
  std::vector<ScriptCommand> scriptCommands_;
  std::unique_ptr<ScriptRunner> runner_;
  std::unique_ptr<engine::sdl::SdlWindow> window_;
  std::unique_ptr<engine::SdlInput> input_;
  std::unique_ptr<engine::SdlAudio> audio_;
  std::unique_ptr<engine::SdlPlatform> platform_;
  std::unique_ptr<engine::Engine> engine_;
  std::unique_ptr<engine::RenderPass> pass_;
  Overlay* overlay_ = nullptr;
  PlaceholderScreen* placeholder_ = nullptr;
  std::string lastActiveScene_;  // the screen drawn last frame
  int lifecycleListener_ = 0;
  bool musicRestsInBackground_ = false;  // music was paused for a trip to the background
  engine::Input modalInput_;
  bool modal_ = false;

  bool launchReported_ = false;
  bool soundOpen_ = false;
  long long firstPresentNs_ = 0;
  long long frameBeginNs_ = 0;  // when this frame's work began (after the wait for its turn)

  std::string shotPath_;
  bool shotPending_ = false;
  std::optional<bool> shotResult_;
  std::string shotError_;
};

}  // namespace app
