#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>

#include "core/numbers.h"
#include "core/random_source.h"

namespace dorvalin {
namespace {

TEST(Int16Test, ArithmeticTrapsOutsideSixteenBits) {
  EXPECT_EQ((Int16(32767) - Int16(1)).value(), 32766);
  EXPECT_EQ((Int16(-32767) - Int16(1)).value(), -32768);
  EXPECT_THROW(Int16(32767) + Int16(1), OverflowTrap);
  EXPECT_THROW(Int16(-32768) - Int16(1), OverflowTrap);
  EXPECT_THROW(Int16(200) * Int16(200), OverflowTrap);
  EXPECT_THROW(Int16(40000), OverflowTrap);
}

TEST(Int16Test, StoringASingleChecksTheRangeOnlyThen) {
  // The single-precision sum may pass 16 bits on the way; only the stored result counts.
  const Single big = Int16(32767) + Single(10.0F);
  EXPECT_EQ(Int16(big - Int16(20)).value(), 32757);
  EXPECT_THROW(Int16{big}, OverflowTrap);
  EXPECT_THROW(Int16{Single(-32769.0F)}, OverflowTrap);
}

// The player is told the number that did not fit, whole or with its fraction, never
// padded with the zeros of a C conversion.
// Storing a single rounds to the nearest whole number, halves to the even one, and only
// then checks the range: both ends are reachable and a half past the top is not.
TEST(Int16Test, StoringASingleRoundsHalvesToEvenThenChecksTheRange) {
  const struct {
    float stored;
    int value;
  } rounded[] = {
      {2.5F, 2},         {3.5F, 4},         {2.75F, 3},       {-2.5F, -2},
      {-3.5F, -4},       {-2.75F, -3},      {32766.5F, 32766}, {-32767.5F, -32768},
      {-32768.0F, -32768}, {32767.0F, 32767}, {-32768.5F, -32768},
  };
  for (const auto& r : rounded) {
    EXPECT_EQ(Int16{Single(r.stored)}.value(), r.value) << r.stored;
  }
  for (const float trapped : {32767.5F, 32768.0F, -32769.0F}) {
    EXPECT_THROW(Int16{Single(trapped)}, OverflowTrap) << trapped;
  }
}

TEST(Int16Test, TheTrapTellsThePlayerTheNumberThatDidNotFit) {
  const struct {
    void (*overflow)();
    const char* told;
  } cases[] = {
      {[] { Int16(32767) + Int16(150); }, "(получилось 32917)"},
      {[] { Int16{Single(-40000.5F)}; }, "(получилось -40000.5)"},
      {[] { Int16{Single(40000.0F)}; }, "(получилось 40000)"},
  };
  for (const auto& c : cases) {
    try {
      c.overflow();
      ADD_FAILURE() << "no trap for " << c.told;
    } catch (const OverflowTrap& trap) {
      EXPECT_NE(trap.forPlayer().find(c.told), std::string::npos) << trap.forPlayer();
    }
  }
}

TEST(Int16Test, ComparesWithSingles) {
  const Single damage(76.0F);
  EXPECT_TRUE(Int16(77) > damage);
  EXPECT_TRUE(Int16(76) <= damage);
  EXPECT_FALSE(Int16(76) < damage);
  EXPECT_TRUE(Single(0.0F) == 0);
}

TEST(RandomTest, TheLargestFractionStaysBelowOne) {
  const float top = GeneratorRandom::fractionFromBits(0xFFFFFFFFU);
  EXPECT_LT(top, 1.0F);
  for (int n : {2, 20, 30, 35, 40, 50, 60}) {
    EXPECT_EQ(static_cast<int>(std::floor(top * static_cast<float>(n))), n - 1) << n;
  }
  EXPECT_EQ(GeneratorRandom::fractionFromBits(0xFFU), 0.0F);
}

TEST(RandomTest, AFixedSeedGivesTheSameSequenceAndIgnoresTheClock) {
  GeneratorRandom a(7);
  GeneratorRandom b(7);
  b.seedFromClock();
  for (int i = 0; i < 100; ++i) {
    const float f = a.next();
    ASSERT_EQ(f, b.next());
    ASSERT_GE(f, 0.0F);
    ASSERT_LT(f, 1.0F);
  }
  GeneratorRandom c(8);
  EXPECT_NE(GeneratorRandom(7).next(), c.next());
}

// Two starts a quarter of a second apart play different nights: the seed is the bit
// pattern of the single-precision reading, fractions of a second included.
TEST(RandomTest, TheClockSeedKeepsFractionsOfASecond) {
  for (const float second : {0.0F, 1.0F, 4321.0F, 86399.0F}) {
    const float quarter = second + 0.25F;
    const float half = second + 0.5F;
    EXPECT_NE(seedOfClockReading(quarter), seedOfClockReading(half)) << second;
    EXPECT_EQ(seedOfClockReading(quarter), std::bit_cast<std::uint32_t>(quarter)) << second;
  }
}

TEST(RandomTest, ScriptedFractionsComeInOrderThenRunDry) {
  ScriptedRandom r;
  r.push(0.25F);
  r.push(0.75F);
  EXPECT_EQ(r.next(), 0.25F);
  EXPECT_EQ(r.next(), 0.75F);
  EXPECT_THROW(r.next(), RandomQueueEmpty);
}

// The seed is the local time of day. Under zones of fixed offsets the reading must fall
// between the local seconds since midnight taken just before and just after it; a
// constant, a count since the epoch or the time of day in UTC fails one zone or all.
TEST(RandomTest, TheClockSeedIsTheLocalTimeOfDay) {
  const char* const savedZone = std::getenv("TZ");
  const std::string saved = savedZone != nullptr ? savedZone : "";
  const struct {
    const char* zone;  // POSIX form: the offset is the one to add to reach UTC
    long offset;       // seconds east of UTC
  } zones[] = {{"UTC0", 0}, {"EAST-5", 5 * 3600}, {"WEST+3:30", -(3 * 3600 + 1800)}};
  constexpr long kDay = 86400;
  for (const auto& z : zones) {
    setenv("TZ", z.zone, 1);
    tzset();
    const long before = static_cast<long>(std::time(nullptr));
    const float seed = secondsSinceMidnight();
    const long after = static_cast<long>(std::time(nullptr)) + 1;
    const long from = ((before + z.offset) % kDay + kDay) % kDay;
    const long to = ((after + z.offset) % kDay + kDay) % kDay;
    if (to < from) continue;  // midnight passed meanwhile
    // A single keeps about 8 ms near the end of a day.
    EXPECT_GE(seed, static_cast<float>(from) - 0.01F) << z.zone;
    EXPECT_LE(seed, static_cast<float>(to) + 0.01F) << z.zone;
  }
  if (savedZone != nullptr) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace
}  // namespace dorvalin
