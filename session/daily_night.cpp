/*
 * Works out a seed from a calendar date by its day count and a fixed mix, and reads today's local
 * date.
 */
#include "session/daily_night.h"

#include <chrono>
#include <ctime>

namespace dorvalin {

namespace {

// Mixed into the day's number so that 1 January 1970 is not seed 0.
constexpr std::uint32_t kDailySalt = 0x44524C4EU;

std::uint32_t finalMix(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x85EBCA6BU;
  h ^= h >> 13;
  h *= 0xC2B2AE35U;
  h ^= h >> 16;
  return h;
}

}  // namespace

std::uint32_t dailySeed(CalendarDay day) {
  using namespace std::chrono;
  // Month 13 of 2024 becomes January 2025, because the months are added on from the year's
  // January.
  const year_month month = year{day.year} / January + months{day.month - 1};
  const auto days = (sys_days{month / 1} + std::chrono::days{day.day - 1}).time_since_epoch().count();
  return finalMix(static_cast<std::uint32_t>(days) ^ kDailySalt);
}

CalendarDay localToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the adjustments.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace dorvalin
