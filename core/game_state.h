#pragma once
// The one record that holds a whole game. Owned by the front end, zero-filled when it is
// created; newGame fills it and the story's rules change it. No field is clamped.

#include "core/numbers.h"

namespace dorvalin {

struct GameState {
  Int16 health;
  Int16 cash;
  Int16 weaponCount;
  Int16 scene;
  Int16 rockersFriend;  // 1 once the rockers are on the player's side; newGame leaves it
  Int16 hasShocker;     // 1 once the stun gun is bought; newGame leaves it

  friend bool operator==(const GameState&, const GameState&) = default;
};

// Scenes with a meaning of their own to the engine and the front ends.
inline constexpr int kSceneStart = 0;
inline constexpr int kSceneDead = 99;
inline constexpr int kSceneHome = 1000;

}  // namespace dorvalin
