// The exact lengths of compressed sounds, from the list made when they were encoded.
#include <gtest/gtest.h>

#include "engine/web/SoundLengths.h"

using engine::web::soundLengths;

// Seconds are frames divided by rate: 35280 / 22050 = 1.6 and 529200 / 44100 = 12. The delay is
// turned from frames into seconds the same way, and the two entries list their fields in different
// orders.
TEST(SoundLengths, ReadsEachSoundsLengthAndDelay) {
  const auto l = soundLengths(R"({
 "confetti": {"encoderDelay": 1105, "frames": 35280, "rate": 22050},
 "music_loop": {"rate": 44100, "frames": 529200, "encoderDelay": 0}
})");
  ASSERT_EQ(l.size(), 2u);
  EXPECT_NEAR(l.at("confetti").seconds, 1.6, 1e-9);
  EXPECT_NEAR(l.at("confetti").delay, 1105.0 / 22050, 1e-12);
  EXPECT_NEAR(l.at("music_loop").seconds, 12.0, 1e-9);
  EXPECT_EQ(l.at("music_loop").delay, 0);
}

// An unusable entry is dropped alone, so "b" survives next to an "a" without a rate. Broken JSON
// drops the whole list, even when the entry before the break is complete.
TEST(SoundLengths, IncompleteEntriesAndDamagedListsGiveNothingWrong) {
  struct Case {
    const char* json;
    size_t entries;
  } cases[] = {
      {"{}", 0},
      {R"({"a": {"frames": 10, "rate": 0, "encoderDelay": 1}})", 0},  // no rate
      {R"({"a": {"frames": 10, "encoderDelay": 1}, "b": {"frames": 1, "rate": 2, "encoderDelay": 0}})",
       1},
      {R"({"a": {"frames": 10, "rate": 5, "encoderDelay": 1})", 0},  // cut short
      {R"({"a": {"frames": "ten", "rate": 5, "encoderDelay": 1}})", 0},
      {"", 0},
      {"not json", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(soundLengths(c.json).size(), c.entries) << c.json;
}
