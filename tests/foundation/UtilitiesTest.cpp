/*
 * Checks small shared helpers against known results: range mapping, clock text, float comparison
 * and the choice of language for displayed text. The first three are plain calls without setup.
 * The language tests share a platform stub installed in the Services singleton, and its locale
 * list or a language override decides which text a lookup returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/services/Platform.h"
#include "engine/services/Services.h"
#include "foundation/DateHelper.h"
#include "foundation/DeviceLanguage.h"
#include "foundation/Localized.h"
#include "foundation/MathUtils.h"
#include "foundation/NumberUtils.h"

namespace {

TEST(NumberUtils, LerpRangeMapsWithoutClamping) {
  EXPECT_FLOAT_EQ(NumberUtils::LerpRange(1.6f, 1.6f, 2.18f, 0.22f, 0.17f), 0.22f);
  EXPECT_FLOAT_EQ(NumberUtils::LerpRange(2.18f, 1.6f, 2.18f, 0.22f, 0.17f), 0.17f);
  // The line carries on past the input range: 2.5 gives 0.22 - 0.05 × 0.9 / 0.58, about 0.142,
  // where a clamp would stop at 0.17.
  EXPECT_LT(NumberUtils::LerpRange(2.5f, 1.6f, 2.18f, 0.22f, 0.17f), 0.17f);
  EXPECT_FLOAT_EQ(NumberUtils::LerpRange(0, 0, 199, 7, 14), 7.0f);
  EXPECT_FLOAT_EQ(NumberUtils::LerpRange(199, 0, 199, 7, 14), 14.0f);
  // Layout values truncate toward zero when they go into whole numbers.
  EXPECT_EQ(static_cast<int>(NumberUtils::LerpRange(99.5f, 0, 199, 7, 14)), 10);
}

// Minutes are padded to two digits but do not roll over into hours, so 3600 gives 60:00 and 6000
// gives 100:00.
TEST(DateHelper, SecToDigitalClock) {
  const struct {
    int sec;
    const char* text;
  } cases[] = {{0, "00:00"},   {59, "00:59"},   {60, "01:00"},   {65, "01:05"},   {599, "09:59"},
               {600, "10:00"}, {3599, "59:59"}, {3600, "60:00"}, {6000, "100:00"}};
  for (const auto& c : cases) EXPECT_EQ(DateHelper::SecToDigitalClock(c.sec), c.text) << c.sec;
}

TEST(MathUtils, IsEqualFloatUsesAStrictTolerance) {
  EXPECT_TRUE(MathUtils::IsEqualFloat(1.0f, 1.00009f));
  EXPECT_FALSE(MathUtils::IsEqualFloat(1.0f, 1.0002f));
  EXPECT_TRUE(MathUtils::IsEqualFloat(-3.5f, -3.5f));
}

class LocalizedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Services::instance().reset();
    engine::Services::instance().setPlatform(&platform);
  }
  // Services holds the address of a fixture member, so the reset has to come before the fixture is
  // destroyed.
  void TearDown() override { engine::Services::instance().reset(); }
  void deviceLocales(std::vector<std::string> locales) { platform.locales = std::move(locales); }
  engine::NullPlatform platform;
};

TEST_F(LocalizedTest, PicksTheDeviceLanguageAtEveryCall) {
  deviceLocales({"ja_JP"});
  EXPECT_EQ(Localized::GetString("LEVEL"), "レベル");
  EXPECT_EQ(Localized::GetString("CIRCULAR MAZE"), "円形迷路");
  deviceLocales({"ko_KR"});
  EXPECT_EQ(Localized::GetString("LEVEL"), "레벨");
  EXPECT_EQ(Localized::GetString("GRID MAZE"), "사각형 미로");
  EXPECT_EQ(Localized::GetString("Please try again in a moment."), "잠시 후 다시 시도해주세요.");
  // Only the first locale counts: unsupported French falls back to English, although Japanese is
  // next in the list.
  deviceLocales({"fr_FR", "ja_JP"});
  EXPECT_EQ(Localized::GetString("Congratulation, You've got new trophy!"),
            "Congratulation, You've got new trophy!");
  // A language chosen in the game wins over the device's.
  engine::Services::instance().setLanguageOverride(engine::Language::Japanese);
  EXPECT_EQ(Localized::GetString("HEXAGON MAZE"), "六角形迷路");
}

TEST_F(LocalizedTest, UnknownKeysGiveTheEmptyText) {
  // A missing entry shows as blank text, not as its key.
  EXPECT_EQ(Localized::GetString("NOT A KEY"), "");
  EXPECT_EQ(Localized::GetString("level"), "");  // keys match exactly, case included
}

TEST_F(LocalizedTest, EveryEntryHasTheThreeLanguagesAndEnglishIsTheKey) {
  // The quoted texts of the game are there; screens add their own.
  EXPECT_GE(Localized::text().size(), 6u);
  for (const auto& [key, texts] : Localized::text()) {
    // Three entries plus the three lookups below mean exactly these codes. Rewording an English
    // text therefore changes its key too.
    EXPECT_EQ(texts.size(), 3u) << key;
    EXPECT_EQ(texts.at("en_US"), key);
    EXPECT_FALSE(texts.at("ko_KR").empty());
    EXPECT_FALSE(texts.at("ja_JP").empty());
  }
}

TEST_F(LocalizedTest, LanguageCodes) {
  EXPECT_EQ(DeviceLanguage::CodeOf(engine::Language::Korean), "ko_KR");
  EXPECT_EQ(DeviceLanguage::CodeOf(engine::Language::Japanese), "ja_JP");
  EXPECT_EQ(DeviceLanguage::CodeOf(engine::Language::English), "en_US");
  // An empty locale list also falls back to English.
  deviceLocales({});
  EXPECT_EQ(DeviceLanguage::Code(), "en_US");
}

}  // namespace
