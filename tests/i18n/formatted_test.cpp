#include "i18n/formatted.h"

#include <gtest/gtest.h>

namespace dorvalin::i18n {
namespace {

TEST(FormattedTest, PutsTheValuesInOrderWhereTheFormatSays) {
  struct Case {
    std::string_view format;
    std::initializer_list<std::string_view> values;
    std::string expected;
  };
  const Case cases[] = {
      {"Ночей: %d, дома: %d", {"7", "2"}, "Ночей: 7, дома: 2"},
      {"%s, then %d", {"first", "2"}, "first, then 2"},
      {"50%% off %s", {"now"}, "50% off now"},
      {"no values", {}, "no values"},
      // A format asking more than it is given keeps the rest as written, never reads past.
      {"%d and %d", {"1"}, "1 and %d"},
      {"%x stays, %", {}, "%x stays, %"},
      {"%s", {"100%"}, "100%"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatted(c.format, c.values), c.expected) << c.format;
}

}  // namespace
}  // namespace dorvalin::i18n
