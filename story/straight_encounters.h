#pragma once
// Encounters the Straight road shares with the Right one: the same events in the same
// order, so both lists run the same action and cannot drift apart. Guards stay in the
// lists, where each button tests its own scene.

#include <string_view>

#include "core/turn.h"
#include "story/media_names.h"
#include "story/straight_passages.h"

namespace dorvalin::encounter {

// Run over in front of the house. 113 lasts only until the end-of-turn update sees health 0.
inline void highway(Turn& t) {
  t.narrate(passage::straight::highway);
  t.playCue(cue::drive2);
  t.s.health = 0;
  t.playCue(cue::blow);
  t.playCue(cue::brokenWindow);
  t.s.scene = 113;
}

// The breeze block at 20 health or less: robbed and killed within sight of home.
template <const std::string_view& Passage>
void breezeBlockKills(Turn& t) {
  t.narrate(Passage);
  t.s.cash = 0;
  t.s.health = 0;
  t.s.scene = 54;
  t.playCue(cue::blowLower);
  t.playCue(cue::laugh);
}

inline void karateFighterBeaten(Turn& t) {
  t.narrate(passage::straight::karateBeaten);
  t.s.health = t.s.health - t.drawn;
  t.s.scene = 50;
  t.playCue(cue::blow, 3);
}

}  // namespace dorvalin::encounter
