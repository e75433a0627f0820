#pragma once
// The night of the day: one seed for each calendar day, worked out from the date alone,
// so that everyone who plays on that day meets the same draws in every front end.

#include <cstdint>

namespace dorvalin {

struct CalendarDay {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
};

// The day's seed: the days since 1 January 1970 (negative before it) taken as a 32-bit
// number, a constant mixed in, then the 32-bit finaliser of a well-known multiply-and-shift
// hash. Every step is a bijection on 32 bits, so no two days within eleven million years
// of each other share a seed, and neighbouring days differ in about half their bits.
// A month or day past its end (30 February, month 13) is counted on from the year's and
// the month's start, as a date library rolls it.
std::uint32_t dailySeed(CalendarDay day);

// Today as the clock of this machine reads it in the player's own time zone: the player's
// day, not the world's, so that a night of the day begins at the player's midnight.
CalendarDay localToday();

}  // namespace dorvalin
