#pragma once
// The game state as a turn's rules see it: each field reads and writes the state itself,
// and notes that it was read or written, so that the engine can tell which fields a press
// depended on and which it changed. A press that neither read nor wrote a field ends the
// same whatever that field held; the odds solver counts on it to run such a press once for
// all of that field's values.

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "core/game_state.h"
#include "core/state_fields.h"

namespace dorvalin {

// Bit i stands for kStateFields[i].
struct FieldUse {
  std::uint8_t read = 0;
  std::uint8_t written = 0;

  bool touched(std::size_t field) const { return ((read | written) >> field & 1U) != 0; }
};

static_assert(kStateFields.size() <= 8, "FieldUse holds a bit for each field");

class LiveField;

template <class T>
concept NotAField = !std::same_as<std::remove_cvref_t<T>, LiveField>;

// One field of the live state. It reads as the Int16 it holds wherever a rule uses it.
class LiveField {
 public:
  LiveField(Int16& value, FieldUse& use, std::size_t field)
      : value_(value), use_(use), bit_(static_cast<std::uint8_t>(1U << field)) {}
  LiveField(const LiveField&) = delete;

  Int16 read() const {
    use_.read |= bit_;
    return value_;
  }
  operator Int16() const { return read(); }  // NOLINT(google-explicit-constructor)
  std::int16_t value() const { return read().value(); }

  LiveField& operator=(Int16 value) {
    use_.written |= bit_;
    value_ = value;
    return *this;
  }
  LiveField& operator=(const LiveField& other) { return *this = other.read(); }

  template <NotAField T>
  friend auto operator+(const LiveField& a, const T& b) { return a.read() + b; }
  template <NotAField T>
  friend auto operator-(const LiveField& a, const T& b) { return a.read() - b; }
  template <NotAField T>
  friend auto operator*(const LiveField& a, const T& b) { return a.read() * b; }
  template <NotAField T>
  friend auto operator+(const T& a, const LiveField& b) { return a + b.read(); }
  template <NotAField T>
  friend auto operator-(const T& a, const LiveField& b) { return a - b.read(); }
  template <NotAField T>
  friend auto operator*(const T& a, const LiveField& b) { return a * b.read(); }
  template <NotAField T>
  friend bool operator==(const LiveField& a, const T& b) { return a.read() == b; }
  template <NotAField T>
  friend auto operator<=>(const LiveField& a, const T& b) { return a.read() <=> b; }

 private:
  Int16& value_;
  FieldUse& use_;
  std::uint8_t bit_;
};

// The six fields under GameState's names, over one state and one record of their use;
// both outlive the view. A game keeps one view for all its presses: setting up six
// fields each press would cost more than many a press's rules.
struct StateView {
  StateView(GameState& s, FieldUse& use)
      : whole(s),
        health(s.health, use, 0),
        cash(s.cash, use, 1),
        weaponCount(s.weaponCount, use, 2),
        scene(s.scene, use, 3),
        rockersFriend(s.rockersFriend, use, 4),
        hasShocker(s.hasShocker, use, 5) {}

  // The state itself, for showing it: no read.
  const GameState& whole;
  LiveField health;
  LiveField cash;
  LiveField weaponCount;
  LiveField scene;
  LiveField rockersFriend;
  LiveField hasShocker;
};

// The scene's bit in FieldUse.
inline constexpr std::uint8_t kSceneFieldBit = 1U << 3;

// The bits above follow kStateFields' order.
static_assert(kStateFields[0].member == &GameState::health &&
              kStateFields[1].member == &GameState::cash &&
              kStateFields[2].member == &GameState::weaponCount &&
              kStateFields[3].member == &GameState::scene &&
              kStateFields[4].member == &GameState::rockersFriend &&
              kStateFields[5].member == &GameState::hasShocker);

}  // namespace dorvalin
