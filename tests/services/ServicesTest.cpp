/*
 * Checks the Services singleton against a NullPlatform whose answers a test sets by hand, along
 * with language lookup, the log and the random source. Services, the log and the random seed are
 * shared by the whole process, so what one test leaves behind can reach the next. The fixture
 * therefore resets Services before and after each of its tests, and the log test puts its own
 * switches back.
 */
#include <gtest/gtest.h>

#include "engine/services/Language.h"
#include "engine/services/Log.h"
#include "engine/services/Services.h"

namespace {

using engine::AppNotice;
using engine::Language;
using engine::Services;

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Services::instance().reset();
    Services::instance().setPlatform(&platform);
  }
  // Runs before platform is destroyed, so the reset happens while the object Services was given
  // still exists.
  void TearDown() override { Services::instance().reset(); }
  engine::NullPlatform platform;
};

TEST(LanguageTest, FirstPreferredLocaleDecides) {
  struct Case {
    std::vector<std::string> locales;
    Language expected;
  };
  // The first locale alone decides, case and region are ignored, and other languages or an empty
  // list fall back to English. kok_IN begins with the letters ko but is another language, so the
  // whole language part has to match.
  const Case cases[] = {
      {{"ko_KR"}, Language::Korean},
      {{"ko"}, Language::Korean},
      {{"ja_JP", "en_US"}, Language::Japanese},
      {{"JA-jp"}, Language::Japanese},
      {{"en_GB", "ko_KR"}, Language::English},
      {{"fr_FR"}, Language::English},
      {{"kok_IN"}, Language::English},
      {{}, Language::English},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::languageFromLocales(c.locales), c.expected)
        << (c.locales.empty() ? "(none)" : c.locales[0]);
  }
  EXPECT_EQ(engine::parseLanguage("ja"), Language::Japanese);
  EXPECT_FALSE(engine::parseLanguage("jp"));
  EXPECT_STREQ(engine::languageCode(Language::Korean), "ko");
}

TEST_F(ServicesTest, LanguageOverrideWinsOverTheDevice) {
  platform.locales = {"ja_JP"};
  EXPECT_EQ(Services::instance().language(), Language::Japanese);
  Services::instance().setLanguageOverride(Language::Korean);
  EXPECT_EQ(Services::instance().language(), Language::Korean);
}

TEST_F(ServicesTest, OfflineForcesUnreachable) {
  auto& s = Services::instance();
  EXPECT_TRUE(s.isInternetReachable());
  platform.network = false;
  EXPECT_FALSE(s.isInternetReachable());
  platform.network = true;
  s.setOffline(true);
  EXPECT_FALSE(s.isInternetReachable());
}

TEST_F(ServicesTest, OnlyPlainWebAndStoreLinksAreOpened) {
  auto& s = Services::instance();
  EXPECT_TRUE(s.openLink("market://details?id=com.example.trailmaze"));
  EXPECT_TRUE(s.openLink("https://example.com/help"));
  for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm",
                          "https://a b", "https://x\n--x", ""}) {
    EXPECT_FALSE(s.openLink(bad)) << bad;
  }
  // Counts what reached the platform: the two good links and none of the refused ones.
  ASSERT_EQ(platform.openedUrls.size(), 2u);
  platform.acceptUrls = false;
  EXPECT_FALSE(s.openLink("https://example.com/")) << "a refusal by the system is reported";
}

TEST_F(ServicesTest, NoticeStaysAboutThreeAndAHalfSecondsAndFades) {
  auto& s = Services::instance();
  s.showNotice("Please try again in a moment.");
  ASSERT_TRUE(s.notice());
  EXPECT_FLOAT_EQ(s.notice()->opacity(), 0.0f);
  for (int i = 0; i < 60; ++i) s.update(1.0f / 60);
  EXPECT_FLOAT_EQ(s.notice()->opacity(), 1.0f);
  for (int i = 0; i < 140; ++i) s.update(1.0f / 60);  // 3.33 s
  ASSERT_TRUE(s.notice());
  EXPECT_LT(s.notice()->opacity(), 1.0f);
  for (int i = 0; i < 12; ++i) s.update(1.0f / 60);  // 3.53 s
  EXPECT_FALSE(s.notice());

  s.showNotice("first");
  s.update(1.0f);
  // Arrives 1 s into the first notice and replaces it rather than waiting behind it.
  s.showNotice("second");
  EXPECT_EQ(s.notice()->text, "second");
  EXPECT_FLOAT_EQ(s.notice()->shownFor, 0.0f) << "a new notice starts its own time";
}

TEST_F(ServicesTest, BackgroundAndReturnSendNoticesInPhoneOrder) {
  auto& s = Services::instance();
  std::vector<AppNotice> seen;
  const int id = s.addLifecycleListener([&](AppNotice n) { seen.push_back(n); });
  s.setInBackground(true);
  s.setInBackground(true);  // already there: nothing more
  s.setInBackground(false);
  EXPECT_EQ(seen, (std::vector<AppNotice>{AppNotice::Paused, AppNotice::FocusLost,
                                          AppNotice::Resumed, AppNotice::FocusGained}));
  s.removeLifecycleListener(id);
  s.notify(AppNotice::FocusGained);
  EXPECT_EQ(seen.size(), 4u);
}

TEST_F(ServicesTest, ListenerMayRemoveAnotherWhileBeingTold) {
  auto& s = Services::instance();
  int second = 0, calls = 0;
  // Reads second by reference, because the id exists only after the next line. By notify() it
  // holds the real id, and calls stays 0 only if a listener removed mid-round is skipped in that
  // same round.
  s.addLifecycleListener([&](AppNotice) { s.removeLifecycleListener(second); });
  second = s.addLifecycleListener([&](AppNotice) { ++calls; });
  s.notify(AppNotice::FocusGained);
  EXPECT_EQ(calls, 0);
}

TEST(LogTest, SilentUnlessSwitchedOn) {
  std::vector<std::string> lines;
  engine::log::setSink([&](const std::string& l) { lines.push_back(l); });
  engine::log::line("hidden");
  engine::log::setEnabled(true);
  engine::log::line("shown");
  engine::log::setEnabled(false);
  // The sink writes to the local lines, so it must be gone before this test returns.
  engine::log::setSink({});
  EXPECT_EQ(lines, std::vector<std::string>{"shown"});
}

}  // namespace

#include "engine/services/Random.h"

namespace {

TEST(RandomTest, SeedRepeatsTheRun) {
  auto draw = [] {
    std::vector<int> v;
    for (int i = 0; i < 20; ++i) v.push_back(engine::randomInt(0, 6));
    // The float is cut to an int so that one vector can compare both kinds of draw exactly.
    v.push_back(static_cast<int>(engine::randomFloat(0, 1000)));
    return v;
  };
  engine::seedRandom(42);
  const auto a = draw();
  engine::seedRandom(42);
  EXPECT_EQ(draw(), a);
  engine::seedRandom(43);
  EXPECT_NE(draw(), a);
  for (int i = 0; i < 200; ++i) {
    const int x = engine::randomInt(-2, 2);
    EXPECT_GE(x, -2);
    EXPECT_LE(x, 2);
    const float f = engine::randomFloat(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LT(f, 2.0f);
  }
  EXPECT_EQ(engine::randomInt(5, 5), 5);
}

}  // namespace
