// Numbers to text and back give the same text on every platform the game is
// built for (the browser build brings its own floating-point forms).
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <string>
#include <system_error>

namespace {

// to_chars without a format or precision gives the shortest text that reads back as the same F, so
// the argument's own type decides the digits. It writes no terminating zero, which is why the
// string is cut at r.ptr; 64 characters hold any float or double in this form.
template <typename F>
std::string text(F v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  EXPECT_EQ(r.ec, std::errc{});
  return std::string(buf, r.ptr);
}

TEST(Charconv, ShortestTextOfFloats) {
  const struct {
    float v;
    const char* text;
  } cases[] = {{0.0f, "0"},
               {-0.0f, "-0"},
               {0.1f, "0.1"},
               {0.7f, "0.7"},
               {-2.75f, "-2.75"},
               {12.375f, "12.375"},
               {100.0f, "100"},
               {1234567.0f, "1234567"},
               {16777216.0f, "16777216"},
               {123456792.0f, "123456792"},  // whole numbers exactly, not rounded digits
               {1e6f, "1e+06"},              // shorter as scientific
               {1e10f, "1e+10"},
               {1e-7f, "1e-07"},
               {0.000123f, "0.000123"},
               {9.999999e-5f, "9.999999e-05"},
               {3.4028235e38f, "3.4028235e+38"},
               {1.17549435e-38f, "1.1754944e-38"},
               {1e-45f, "1e-45"}};
  for (const auto& c : cases) EXPECT_EQ(text(c.v), c.text) << c.text;
  // Literals without the f suffix pick text<double>, so from here on the double overload is
  // checked too.
  EXPECT_EQ(text(0.1), "0.1");
  EXPECT_EQ(text(2.0 / 3), "0.6666666666666666");
  EXPECT_EQ(text(5e-324), "5e-324");
  EXPECT_EQ(text(1.7976931348623157e308), "1.7976931348623157e+308");
  char small[3];
  // "12.5" needs four characters and only three are there: the call has to fail, not hand back a
  // cut-off "12.".
  EXPECT_EQ(std::to_chars(small, small + sizeof small, 12.5f).ec, std::errc::value_too_large);
}

TEST(Charconv, ReadsTheGeneralFormOnly) {
  const struct {
    const char* in;
    int used;
    double value;  // -7 when left alone
    std::errc ec;
  } cases[] = {{"1.5", 3, 1.5, {}},
               {"-0.25", 5, -0.25, {}},
               {"1e3", 3, 1000, {}},
               {"1.e2", 4, 100, {}},
               {".5", 2, 0.5, {}},
               {"5.", 2, 5, {}},
               {"1e", 1, 1, {}},    // an exponent without digits is not read
               {"0x10", 1, 0, {}},  // no hex
               {"  1", 0, -7, std::errc::invalid_argument},
               {"+1", 0, -7, std::errc::invalid_argument},
               {"abc", 0, -7, std::errc::invalid_argument},
               {"1e400", 5, -7, std::errc::result_out_of_range},
               {"1e-400", 6, -7, std::errc::result_out_of_range}};
  for (const auto& c : cases) {
    // No case reads -7, so finding it afterwards proves that a failed call left the variable
    // alone. r.ptr still tells the failures apart: text that is no number consumes nothing, while
    // 1e400, a number out of range, consumes all five characters.
    double v = -7;
    auto r = std::from_chars(c.in, c.in + std::strlen(c.in), v);
    EXPECT_EQ(r.ptr - c.in, c.used) << c.in;
    EXPECT_EQ(r.ec, c.ec) << c.in;
    EXPECT_EQ(v, c.value) << c.in;
  }
  double v = 0;
  const char* inf = "inf";
  EXPECT_EQ(std::from_chars(inf, inf + 3, v).ec, std::errc{});
  EXPECT_TRUE(std::isinf(v));
  float f = 0;
  const char* tenth = "0.1";
  // Reads straight into a float, which must give the same nearest value as the literal 0.1f.
  std::from_chars(tenth, tenth + 3, f);
  EXPECT_EQ(f, 0.1f);
}

}  // namespace
