#pragma once
// The game's two kinds of number.
//
// Int16: every field of the game and every whole-number term of the story is a signed
// 16-bit value. Arithmetic is checked at each step; a result outside -32768..32767 traps
// with OverflowTrap instead of wrapping, which is the game's one fatal arithmetic error.
//
// Single: a value that involves a drawn fraction (Int(Rnd × N), a fight's damage, a sum
// with either) is carried in single precision and checked only when stored back into an
// Int16. All such values in the story are whole numbers.

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "i18n/formatted.h"

namespace dorvalin {

class OverflowTrap : public std::runtime_error {
 public:
  explicit OverflowTrap(std::string value)
      : std::runtime_error("16-bit overflow: " + value + " is outside -32768..32767"),
        value_(std::move(value)) {}
  // What the player is told, in Russian or from `format` translated; what() is for logs
  // and transcripts.
  static constexpr std::string_view kForPlayer =
      N_("Число в игре вышло за пределы от -32768 до 32767 (получилось %s). "
         "Игра не может продолжаться.");
  std::string forPlayer(std::string_view format = kForPlayer) const {
    return i18n::formatted(format, {value_});
  }

 private:
  std::string value_;
};

class Single;

// The traps themselves, kept out of line so that the checked arithmetic around them needs
// no stack frame of its own: every rule and fight does some.
[[noreturn, gnu::cold, gnu::noinline]] inline void trapOverflow(long long value) {
  throw OverflowTrap(std::to_string(value));
}
[[noreturn, gnu::cold, gnu::noinline]] inline void trapOverflow(float value) {
  std::ostringstream text;
  text << std::setprecision(9) << value;  // enough digits for any single
  throw OverflowTrap(text.str());
}

class Int16 {
 public:
  constexpr Int16() = default;
  // Implicit on purpose: story code writes `s.scene = 61` and `s.cash - 200` as the rules read.
  constexpr Int16(int v) : value_(checked(v)) {}  // NOLINT(google-explicit-constructor)
  Int16(Single v);                                 // NOLINT(google-explicit-constructor)

  constexpr std::int16_t value() const { return value_; }

  friend constexpr Int16 operator+(Int16 a, Int16 b) { return Int16(int{a.value_} + b.value_); }
  friend constexpr Int16 operator-(Int16 a, Int16 b) { return Int16(int{a.value_} - b.value_); }
  friend constexpr Int16 operator*(Int16 a, Int16 b) { return Int16(int{a.value_} * b.value_); }
  friend constexpr bool operator==(Int16 a, Int16 b) { return a.value_ == b.value_; }
  friend constexpr auto operator<=>(Int16 a, Int16 b) { return a.value_ <=> b.value_; }

 private:
  static constexpr std::int16_t checked(long long v) {
    if (v < -32768 || v > 32767) trapOverflow(v);
    return static_cast<std::int16_t>(v);
  }

  std::int16_t value_ = 0;
};

class Single {
 public:
  constexpr explicit Single(float v) : value_(v) {}
  constexpr explicit Single(Int16 v) : value_(v.value()) {}

  constexpr float value() const { return value_; }

  friend constexpr Single operator+(Single a, Single b) { return Single(a.value_ + b.value_); }
  friend constexpr Single operator-(Single a, Single b) { return Single(a.value_ - b.value_); }
  friend constexpr Single operator+(Single a, Int16 b) { return a + Single(b); }
  friend constexpr Single operator-(Single a, Int16 b) { return a - Single(b); }
  friend constexpr Single operator+(Int16 a, Single b) { return Single(a) + b; }
  friend constexpr Single operator-(Int16 a, Single b) { return Single(a) - b; }
  friend constexpr bool operator==(Single a, Single b) { return a.value_ == b.value_; }
  friend constexpr auto operator<=>(Single a, Single b) { return a.value_ <=> b.value_; }
  friend constexpr bool operator==(Int16 a, Single b) { return Single(a) == b; }
  friend constexpr auto operator<=>(Int16 a, Single b) { return Single(a) <=> b; }

 private:
  float value_;
};

// Test frameworks and debuggers print the number, not its bytes.
inline std::ostream& operator<<(std::ostream& out, Int16 v) { return out << v.value(); }
inline std::ostream& operator<<(std::ostream& out, Single v) { return out << v.value(); }

inline Int16::Int16(Single v) {
  // Storing rounds to the nearest whole number, halves to even, as the store of a
  // single-precision value into a 16-bit field always has.
  const float rounded = std::nearbyint(v.value());
  if (!(rounded >= -32768.0F && rounded <= 32767.0F)) trapOverflow(v.value());
  value_ = static_cast<std::int16_t>(rounded);
}

}  // namespace dorvalin
