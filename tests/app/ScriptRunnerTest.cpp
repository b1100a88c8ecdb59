/*
 * Plays short scripts through the parser and the runner against a host that only writes down what
 * it is asked, with the frame number. run() steps the runner at 1/60 s a frame, and the tests
 * compare the recorded calls, the final status and the message left in lastMessage(). Recorded
 * inputs count as playing for three frames, which shows when the runner lets the next command
 * start. The last test looks at the parser alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "app/Script.h"
#include "app/ScriptRunner.h"

namespace {

using app::ScriptRunner;
using Status = ScriptRunner::Status;

// A program stand-in that records what the runner asks of it, frame by frame.
struct FakeHost : app::ScriptHost {
  int frame = 0;
  std::map<std::string, engine::Vec2> objects;  // drawn objects and their centres
  std::vector<std::string> calls;
  int injectFrames = 0;  // frames a made-up input keeps playing
  // Stays empty until a test sets it; false ends a screenshot command as failed with shotError as
  // the reason, true lets the script go on.
  std::optional<bool> shot;
  std::string shotError = "disk full";

  std::optional<engine::Vec2> findDrawn(const std::string& n) override {
    // Lookups that find nothing are recorded too, so the number of calls tells how often waitfor
    // looked.
    calls.push_back("find " + n + " @" + std::to_string(frame));
    auto it = objects.find(n);
    if (it == objects.end()) return std::nullopt;
    return it->second;
  }
  engine::Vec2 screenCentre() override { return {270, 585}; }
  void record(const std::string& what, engine::Vec2 a, engine::Vec2 b = {}) {
    char buf[160];
    // Values are rounded to whole numbers, so a pinch factor of 1.5 is recorded as 2.
    std::snprintf(buf, sizeof buf, "%s %.0f,%.0f %.0f,%.0f @%d", what.c_str(), a.x, a.y, b.x, b.y,
                  frame);
    calls.push_back(buf);
    injectFrames = 3;
  }
  void tap(engine::Vec2 at) override { record("tap", at); }
  void drag(engine::Vec2 from, engine::Vec2 to, float) override { record("drag", from, to); }
  void pinch(engine::Vec2 c, float f, float) override { record("pinch", c, {f, 0}); }
  void pan(engine::Vec2 c, engine::Vec2 d, float) override { record("pan", c, d); }
  void key(engine::Key) override { record("key", {}); }
  bool injecting() override { return injectFrames > 0; }
  void setBackground(bool b) override {
    calls.push_back(std::string(b ? "away" : "back") + " @" + std::to_string(frame));
  }
  void requestScreenshot(const std::string& p) override {
    calls.push_back("shot " + p + " @" + std::to_string(frame));
  }
  std::optional<bool> screenshotDone(std::string& error) override {
    error = shotError;
    return shot;
  }
};

std::string& lastMessage() {
  // The runner lives only inside run(), which returns just the status, so its message is kept here
  // for the test to read afterwards.
  static std::string m;
  return m;
}

// Runs `source` until it stops or `maxFrames` pass; the host's frame counter
// starts at 1, as the program's does.
Status run(const std::string& source, FakeHost& host, int maxFrames = 2000) {
  const app::ParsedScript parsed = app::parseScript(source);
  EXPECT_EQ(parsed.errorLine, 0) << parsed.error;
  ScriptRunner runner(parsed.commands, host);
  lastMessage().clear();
  // The frame limit keeps a script that never ends from hanging the test.
  for (host.frame = 1; host.frame <= maxFrames && runner.running(); ++host.frame) {
    runner.frame(1.0 / 60.0);
    // Counted down after the runner's frame: a tap on frame 33 leaves 2, then 1, then 0 after
    // frame 35. The runner first sees the input over on frame 36, and the next command starts on
    // 37.
    if (host.injectFrames > 0) --host.injectFrames;
  }
  lastMessage() = runner.message();
  return runner.status();
}

}  // namespace

TEST(ScriptRunner, EachCommandStartsOnTheFrameAfterThePreviousEnded) {
  FakeHost host;
  host.objects["startButton"] = {100, 200};
  EXPECT_EQ(run("wait 0.5\nexpect startButton\ntap startButton\nexpect startButton\n", host),
            Status::Finished);
  // wait starts at frame 1 and has 0.5 s behind it after 30 more frames.
  ASSERT_EQ(host.calls.size(), 4u);
  EXPECT_EQ(host.calls[0], "find startButton @32");
  // A tap by name looks its object up and taps its centre within the same frame.
  EXPECT_EQ(host.calls[1], "find startButton @33");
  EXPECT_EQ(host.calls[2], "tap 100,200 0,0 @33");
  // The tap plays for three frames (33..35); the next command starts after.
  EXPECT_EQ(host.calls[3], "find startButton @37");
}

TEST(ScriptRunner, SwipesGoFromTheCentreInTheirDirection) {
  FakeHost host;
  EXPECT_EQ(run("swipe up\nswipe right\nswipe down\nswipe left\nswipe 135\npinch 1.5\npan 40 -30\n",
                host),
            Status::Finished);
  // Each swipe is 150 long and y grows upwards. Angles run clockwise from up: 135 gives 150 *
  // 0.707 = 106 to the right and 106 down, so 270,585 ends at 376,479.
  const std::vector<std::string> want = {"drag 270,585 270,735", "drag 270,585 420,585",
                                         "drag 270,585 270,435", "drag 270,585 120,585",
                                         "drag 270,585 376,479", "pinch 270,585 2,0",
                                         "pan 270,585 40,-30"};
  ASSERT_EQ(host.calls.size(), want.size());
  // Only the start of each call is compared, which leaves out the frame number at its end.
  for (size_t i = 0; i < want.size(); ++i)
    EXPECT_EQ(host.calls[i].substr(0, want[i].size()), want[i]) << i;
}

TEST(ScriptRunner, WaitforSucceedsWhenTheObjectAppearsOrFailsAtItsTimeout) {
  {
    FakeHost host;
    const app::ParsedScript parsed = app::parseScript("waitfor GamePauseLayer 2\nquit\n");
    ScriptRunner runner(parsed.commands, host);
    // Stepped by hand because the object has to appear midway. 50 frames are about 0.83 s, well
    // inside the 2 s timeout.
    for (host.frame = 1; host.frame <= 50; ++host.frame) runner.frame(1.0 / 60.0);
    EXPECT_TRUE(runner.running());
    host.objects["GamePauseLayer"] = {1, 1};
    runner.frame(1.0 / 60.0);  // found now
    runner.frame(1.0 / 60.0);  // quit
    EXPECT_EQ(runner.status(), Status::Quit);
  }
  {
    FakeHost host;
    EXPECT_EQ(run("# line 1\nwaitfor GamePauseLayer/closeButton 0.5\nquit\n", host),
              Status::Failed);
    // One look on frame 1 plus 30 more frames of 1/60 s makes 31.
    EXPECT_EQ(host.calls.size(), 31u) << "checked on its first frame and for 0.5 s after";
    EXPECT_NE(lastMessage().find("script line 2: waitfor GamePauseLayer/closeButton"),
              std::string::npos)
        << lastMessage();
  }
}

TEST(ScriptRunner, FailuresNameTheLineAndTheObject) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"wait 0\nexpect SettingsCanvas\n",
       "script line 2: expect SettingsCanvas: no active, drawn object named"},
      {"tap Stage_7\n", "script line 1: tap Stage_7: no active, drawn object"},
      {"\n\nscreenshot out/a.png\n", "script line 3: screenshot out/a.png: disk full"},
  };
  for (const Case& c : cases) {
    FakeHost host;
    host.shot = false;
    EXPECT_EQ(run(c.script, host), Status::Failed) << c.script;
    EXPECT_NE(lastMessage().find(c.message), std::string::npos) << lastMessage();
  }
}

TEST(ScriptRunner, BackgroundAndScreenshotWaitForTheirEnd) {
  FakeHost host;
  host.shot = true;
  // The quit has to end the script before the last wait, or the status would be Finished.
  EXPECT_EQ(run("background 1\nscreenshot a b.png\nquit\nwait 5\n", host), Status::Quit);
  ASSERT_EQ(host.calls.size(), 3u);
  // One second is 60 frames: away on 1, back on 61, and the screenshot starts on the frame after.
  EXPECT_EQ(host.calls[0], "away @1");
  EXPECT_EQ(host.calls[1], "back @61");
  EXPECT_EQ(host.calls[2], "shot a b.png @62") << "a path may hold spaces";
}

TEST(ScriptParser, CommentsBlankLinesAndNumbers) {
  const app::ParsedScript p =
      app::parseScript("# setup\n\n  wait 1.5   # seconds\nkey back\r\ntap 10.5 20\nswipe -45\n");
  ASSERT_EQ(p.errorLine, 0) << p.error;
  ASSERT_EQ(p.commands.size(), 4u);
  EXPECT_EQ(p.commands[0].line, 3);
  EXPECT_DOUBLE_EQ(p.commands[0].a, 1.5);
  EXPECT_EQ(p.commands[1].key, engine::Key::Back);
  // Two numbers after tap make it a point instead of an object name.
  EXPECT_EQ(p.commands[2].kind, app::ScriptCommand::Kind::TapPoint);
  EXPECT_DOUBLE_EQ(p.commands[3].a, -45);
  // 1e999 is too large for a double, so it must be refused just as a written inf is.
  for (const char* bad : {"wait nan", "wait inf", "pinch -1", "swipe 1e999"}) {
    EXPECT_NE(app::parseScript(bad).errorLine, 0) << bad;
  }
}
