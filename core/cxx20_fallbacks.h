#pragma once
// Three pieces of the C++20 library the game uses that the C++ library of Debian 12's
// Emscripten lacks: std::bit_cast, and std::from_chars and std::to_chars for fractions.
// Where the library has them they are used; elsewhere the game's own stand in, in the
// game's namespace.

#include <bit>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace dorvalin {

template <class To, class From>
constexpr To bitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  static_assert(sizeof(To) == sizeof(From), "bitCast needs types of one size");
  return __builtin_bit_cast(To, from);
#endif
}

#if !defined(__cpp_lib_to_chars)
namespace detail {

// How much of [first, last) from_chars reads as a number in the general format: an
// optional minus, digits with an optional point, an optional exponent, or inf, infinity,
// nan. No leading blank or plus and no hexadecimal, unlike strtod. Null when none.
inline const char* endOfGeneralNumber(const char* first, const char* last, bool& numeric) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  const auto word = [&](const char* w) {
    const char* q = p;
    for (; *w; ++w, ++q) {
      if (q == last || std::tolower(static_cast<unsigned char>(*q)) != *w) return false;
    }
    return true;
  };
  numeric = false;
  if (word("infinity")) return p + 8;
  if (word("inf") || word("nan")) return p + 3;
  const char* q = p;
  const auto digits = [&] {
    const char* start = q;
    while (q != last && *q >= '0' && *q <= '9') ++q;
    return q != start;
  };
  bool any = digits();
  if (q != last && *q == '.') {
    ++q;
    any = digits() || any;
  }
  if (!any) return nullptr;
  if (q != last && (*q == 'e' || *q == 'E')) {
    const char* mark = q++;
    if (q != last && (*q == '+' || *q == '-')) ++q;
    if (!digits()) q = mark;
  }
  numeric = true;
  return q;
}

// Converted once, straight to single precision, as from_chars does. A number too large or
// too small for it is result_out_of_range and leaves value alone.
inline std::from_chars_result fallbackFloatFromChars(const char* first, const char* last, float& value) {
  bool numeric = false;
  const char* end = endOfGeneralNumber(first, last, numeric);
  if (end == nullptr) return {first, std::errc::invalid_argument};
  const std::string text(first, end);
  char* parsedTo = nullptr;
  errno = 0;
  const float parsed = std::strtof(text.c_str(), &parsedTo);
  if (parsedTo != text.c_str() + text.size()) return {first, std::errc::invalid_argument};
  if (numeric && errno == ERANGE && (parsed == 0 || std::isinf(parsed))) {
    return {end, std::errc::result_out_of_range};
  }
  value = parsed;
  return {end, std::errc{}};
}

}  // namespace detail
#endif

// std::from_chars for a float in the general format: read straight into single precision.
inline std::from_chars_result floatFromChars(const char* first, const char* last, float& value) {
#if defined(__cpp_lib_to_chars)
  return std::from_chars(first, last, value);
#else
  return detail::fallbackFloatFromChars(first, last, value);
#endif
}

// std::to_chars in the fixed format with `precision` digits after the point, whatever
// the C library's locale. The stand-in is printf: the only library without to_chars is
// Emscripten's, whose printf always writes a point.
inline std::to_chars_result fixedToChars(char* first, char* last, double value, int precision) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value, std::chars_format::fixed, precision);
#else
  const int written = std::snprintf(first, static_cast<std::size_t>(last - first), "%.*f",
                                    precision, value);
  if (written < 0 || written >= last - first) return {last, std::errc::value_too_large};
  return {first + written, std::errc{}};
#endif
}

}  // namespace dorvalin
