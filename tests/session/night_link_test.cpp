// A night's short link: what one writes reads back, and each way a link can be spoiled
// gets its own message and no night.

#include <gtest/gtest.h>

#include <variant>

#include "session/night_link.h"

namespace dorvalin {
namespace {

using enum ChoiceButton;

// Each night is written with nightLink and read back with parseNightLink, and the two must be
// equal. The cases cover an empty press list, seed 0, the largest 32-bit seed with all five
// buttons, and a long list with repeated presses.
TEST(NightLinkTest, ALinkReadsBackToItsNight) {
  const LinkedNight nights[] = {
      {0, {}},
      {4294967295U, {Yes, No, Left, Right, Straight}},
      {20261214U, {Left, Yes, Yes, No, Straight, Straight, Right, No, Yes, Left, Yes, Yes, Yes,
                   Straight, Right, No, Left, Yes, Yes, Yes}},
  };
  for (const LinkedNight& night : nights) {
    const std::string link = nightLink(night);
    const auto read = parseNightLink(link);
    // ASSERT ends this case before std::get, which would throw std::bad_variant_access if the read
    // held an error.
    ASSERT_TRUE(std::holds_alternative<LinkedNight>(read)) << link;
    EXPECT_EQ(std::get<LinkedNight>(read), night) << link;
    // A link may hold only digits, lowercase letters and dots.
    EXPECT_EQ(link.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz."), std::string::npos)
        << link;
  }
  // Short: the seed in 7 characters at most, a press in one.
  EXPECT_EQ(nightLink({4294967295U, {Yes, No, Left, Right, Straight}}).substr(0, 14),
            "1z141z3.ynlrs.");
}

// Every spoiled link must read as an error and never as a night, with both the fault and its exact
// message matched.
TEST(NightLinkTest, ASpoiledLinkGetsItsOwnFault) {
  // The spoiled cases are cut from a real link, so a failure shows how that particular spoiling
  // reads, not a fault in the sample text.
  const std::string good = nightLink({20261214U, {Left, Yes, No, Straight}});  // "c29ni.lyns.XX"
  // body is good without its last dot and whatever follows it.
  const std::string body = good.substr(0, good.rfind('.'));
  // The cases are: the seed missing; the link cut by one character, at its last dot, or inside the
  // presses; one press changed, which keeps the length but fails the check; the seed in capitals;
  // seeds past 4294967295; an unknown press letter; and a non-ASCII byte pair, which the message
  // reports as «?».
  const struct {
    std::string link;
    NightLinkFault fault;
    const char* message;
  } cases[] = {
      {"", NightLinkFault::NoSeed, "В ссылке на ночь нет числа, с которого ночь начинается."},
      {".lyns.00", NightLinkFault::NoSeed, "В ссылке на ночь нет числа, с которого ночь начинается."},
      {good.substr(0, good.size() - 1), NightLinkFault::CutShortOrGarbled,
       "Ссылка на ночь оборвана или искажена. Скопируйте её целиком."},
      {body, NightLinkFault::CutShortOrGarbled,
       "Ссылка на ночь оборвана или искажена. Скопируйте её целиком."},
      {body.substr(0, body.size() - 2), NightLinkFault::CutShortOrGarbled,
       "Ссылка на ночь оборвана или искажена. Скопируйте её целиком."},
      // One press changed on the way: the check catches it.
      {body.substr(0, body.size() - 1) + "y" + good.substr(good.rfind('.')),
       NightLinkFault::CutShortOrGarbled,
       "Ссылка на ночь оборвана или искажена. Скопируйте её целиком."},
      {"C29NI" + good.substr(5), NightLinkFault::CutShortOrGarbled,
       "Ссылка на ночь оборвана или искажена. Скопируйте её целиком."},
      {"1z141z4.ly.00", NightLinkFault::SeedOutOfRange,
       "Число ночи в ссылке больше 4294967295: такой ночи нет."},
      {"zzzzzzzzzzzzzzzzzzzzzzzzz.ly.00", NightLinkFault::SeedOutOfRange,
       "Число ночи в ссылке больше 4294967295: такой ночи нет."},
      {"c29ni.lyxs.00", NightLinkFault::UnknownPress,
       "В ссылке на ночь есть ход «x», какого в игре нет."},
      {"c29ni.l\xd0\xb4.00", NightLinkFault::UnknownPress,
       "В ссылке на ночь есть ход «?», какого в игре нет."},
  };
  for (const auto& c : cases) {
    const auto read = parseNightLink(c.link);
    // The ASSERT guards the std::get calls below against a link that wrongly read as a night.
    ASSERT_TRUE(std::holds_alternative<NightLinkError>(read)) << c.link;
    EXPECT_EQ(std::get<NightLinkError>(read).fault, c.fault) << c.link;
    EXPECT_EQ(std::get<NightLinkError>(read).message, c.message) << c.link;
  }
}

}  // namespace
}  // namespace dorvalin
