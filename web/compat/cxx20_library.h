#pragma once
// Debian 12's Emscripten ships an older C++ library than the game is written against:
// no std::bit_cast and no from_chars for fractions; and its C library, unlike glibc,
// does not bring select() in with the terminal headers. This header is forced into every
// file of the browser build, so that the game's own sources compile unchanged.

#include <bit>
#include <cctype>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <string>

#include <sys/select.h>

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From), "bit_cast needs types of one size");
  return __builtin_bit_cast(To, from);
}
#endif

#if !defined(__cpp_lib_to_chars)
// from_chars for a double in the general format: an optional minus, digits with an
// optional point, an optional exponent, or inf, infinity, nan. No leading blank or plus
// and no hexadecimal, unlike strtod, which only converts the part found here.
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
  const char* p = first;
  if (p != last && *p == '-') ++p;
  const auto lettersAhead = [&](const char* word) {
    const char* q = p;
    for (; *word; ++word, ++q) {
      if (q == last || std::tolower(static_cast<unsigned char>(*q)) != *word) return q - p - 1;
    }
    return q - p;
  };
  const char* end = nullptr;
  bool numeric = false;
  if (lettersAhead("infinity") == 8) {
    end = p + 8;
  } else if (lettersAhead("inf") == 3) {
    end = p + 3;
  } else if (lettersAhead("nan") == 3) {
    end = p + 3;
  } else {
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
    if (!any) return {first, errc::invalid_argument};
    if (q != last && (*q == 'e' || *q == 'E')) {
      const char* mark = q++;
      if (q != last && (*q == '+' || *q == '-')) ++q;
      if (!digits()) q = mark;
    }
    end = q;
    numeric = true;
  }
  const string text(first, end);
  char* parsedTo = nullptr;
  const double parsed = std::strtod(text.c_str(), &parsedTo);
  if (parsedTo != text.c_str() + text.size()) return {first, errc::invalid_argument};
  // strtod gives infinity for a number too large; from_chars reports it and keeps value.
  if (numeric && (parsed == HUGE_VAL || parsed == -HUGE_VAL)) {
    return {end, errc::result_out_of_range};
  }
  value = parsed;
  return {end, errc{}};
}
#endif

}  // namespace std
