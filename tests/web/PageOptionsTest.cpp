// The page's address to the game's options.
#include <gtest/gtest.h>

#include "app/web/PageOptions.h"

using app::web::pageOptions;

namespace {
std::string words(std::string_view query) {
  std::string out;
  for (const auto& o : pageOptions(query)) {
    out += "[";
    for (size_t i = 0; i < o.args.size(); ++i) out += (i ? " " : "") + o.args[i];
    out += "]";
  }
  return out;
}
}  // namespace

TEST(PageOptions, AddressToCommandLine) {
  struct Case {
    const char* query;
    const char* want;
  } cases[] = {
      {"", ""},
      {"?", ""},
      {"?lang=ja", "[--lang ja]"},
      {"lang=ko&level=hex-3", "[--lang ko][--level hex 3]"},
      {"?level=circular-200&log", "[--level circular 200][--log]"},
      // A kind is checked later, by the command line: it comes through whole.
      {"?level=grid", "[--level grid]"},
      {"?level=%67rid-1", "[--level grid 1]"},            // URL-encoded
      {"?utm_source=x&lang=en&fbclid=y", "[--lang en]"},  // others' parameters are left alone
      {"?lang=&offline", "[--lang ][--offline]"},
  };
  for (const Case& c : cases) EXPECT_EQ(words(c.query), c.want) << c.query;
}
