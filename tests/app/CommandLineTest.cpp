#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

// The developer program's command line: the game's options and --scene.
const app::ProgramInfo kDev{"trailmaze-dev",
                            {{"random-maze", "a random maze"}, {"placeholder", "an old screen"}}};

app::ParsedCommandLine parseCommandLine(const std::vector<std::string>& args) {
  return app::parseCommandLine(args, kDev);
}

// Every option that takes a value, with a good value for it.
const std::vector<std::vector<std::string>> kValueOptions = {
    {"--data-dir", "saves"}, {"--assets", "assets"},  {"--window", "540x1170"},
    {"--frames", "30"},      {"--script", "run.txt"}, {"--lang", "ja"},
    {"--ads", "instant"},    {"--seed", "7"},         {"--scene", "placeholder"},
    {"--level", "grid", "3"}};

TEST(CommandLine, AValueOptionRefusesAFollowingOption) {
  for (const auto& good : kValueOptions) {
    const std::string& opt = good[0];
    SCOPED_TRACE(opt);
    // The value itself missing: the next word is another option.
    auto r = parseCommandLine({opt, "--frames", "2"});
    EXPECT_EQ(r.error, opt + " needs a value, but \"--frames\" is an option");
    // Nothing at all after the option.
    r = parseCommandLine({"--headless", opt});
    EXPECT_NE(r.error.find(opt + " needs a value"), std::string::npos) << r.error;
    // The good form is still taken, whole and after an equals sign.
    r = parseCommandLine(good);
    EXPECT_EQ(r.error, "");
    std::vector<std::string> withEquals = good;
    withEquals.erase(withEquals.begin(), withEquals.begin() + 2);
    withEquals.insert(withEquals.begin(), opt + "=" + good[1]);
    EXPECT_EQ(parseCommandLine(withEquals).error, "");
  }
}

TEST(CommandLine, ValuesThatLookLikeOptionsOnlyAfterAnEqualsSign) {
  auto r = parseCommandLine({"--data-dir=--saves", "--frames", "2"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.dataDir, "--saves");
  EXPECT_EQ(r.options.frames, 2);
  // A single dash is a word, not an option.
  r = parseCommandLine({"--script", "-"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.scriptPath, "-");
  // The level number is the second value of --level.
  r = parseCommandLine({"--level", "hex", "--frames", "2"});
  EXPECT_EQ(r.error, "--level needs a level number, but \"--frames\" is an option");
  r = parseCommandLine({"--level", "circular", "200", "--frames", "2"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.levelNumber, 200);
  EXPECT_EQ(r.options.frames, 2);
}

TEST(CommandLine, HelpListsEveryOption) {
  const std::string help = app::usageText(kDev);
  std::vector<std::string> all = {"--headless", "--offline", "--log", "--help", "--version"};
  for (const auto& v : kValueOptions) all.push_back(v[0]);
  for (const auto& opt : all) {
    // Once in the synopsis and once in the list below it.
    const auto first = help.find("[" + opt);
    EXPECT_NE(first, std::string::npos) << opt << " is not in the synopsis";
    EXPECT_NE(help.find("  " + opt + " "), std::string::npos) << opt << " is not described";
  }
}

// The game opens no developer screen: --scene is the developer program's alone.
TEST(CommandLine, ScenesOnlyInTheDeveloperProgram) {
  EXPECT_EQ(app::parseCommandLine({"--scene", "random-maze"}).error, "unknown option --scene");
  EXPECT_EQ(app::usageText().find("--scene"), std::string::npos);
  auto r = parseCommandLine({"--scene", "placeholder", "--scene", "nowhere"});
  EXPECT_EQ(r.error, "--scene wants random-maze or placeholder, not \"nowhere\"");
  r = parseCommandLine({"--scene", "nowhere", "--scene", "random-maze"});
  EXPECT_NE(r.error, "");
  r = parseCommandLine({"--scene=random-maze"});
  ASSERT_EQ(r.error, "");
  EXPECT_EQ(r.options.scene, "random-maze");
}

}  // namespace
