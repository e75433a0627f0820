#pragma once
// Encounters that more than one button leads into: the same events in the same order,
// so the lists run one action and cannot drift apart. Guards stay in the lists, where
// each button tests its own scene; where the buttons tell an event in other words, the
// passage is a parameter.

#include <string_view>

#include "core/numbers.h"
#include "core/turn.h"
#include "story/media_names.h"
#include "story/scenes.h"
#include "story/straight_passages.h"

namespace dorvalin {

// A fight's damage is base + Int(Rnd × spread) + (evenAt − weaponCount) × perWeapon: each
// weapon carried takes perWeapon off it, and at evenAt weapons the fight costs only its
// base and the dice.
struct FightDamage {
  int base;
  int spread;
  int evenAt;
  int perWeapon;
};

// Every fight of the night, named once, so two buttons leading into one fight cannot
// come to draw different damage.
namespace fights {
inline constexpr FightDamage police{30, 40, 3, 20};
inline constexpr FightDamage rocker{25, 30, 3, 10};
inline constexpr FightDamage thug{10, 20, 2, 10};
inline constexpr FightDamage karate{20, 30, 1, 10};
inline constexpr FightDamage jock{25, 35, 3, 17};
inline constexpr FightDamage yard{20, 30, 3, 15};
}  // namespace fights

// A draw point's draw: the damage of this fight.
template <const FightDamage& Fight>
Single damage(Turn& t) {
  return t.fightDamage(Fight.base, Fight.spread, Fight.evenAt, Fight.perWeapon);
}

namespace encounter {

// Run over in front of the house. kSceneRunOver lasts only until the end-of-turn update
// sees health 0.
template <const std::string_view& Passage = passage::straight::highway>
void highway(Turn& t) {
  t.narrate(Passage);
  t.playCue(cue::drive2);
  t.state.health = 0;
  t.playCue(cue::blow);
  t.playCue(cue::brokenWindow);
  t.state.scene = kSceneRunOver;
}

// The breeze block at 20 health or less: robbed and killed within sight of home.
template <const std::string_view& Passage>
void breezeBlockKills(Turn& t) {
  t.narrate(Passage);
  t.state.cash = 0;
  t.state.health = 0;
  t.state.scene = kSceneRobbed;
  t.playCue(cue::blowLower);
  t.playCue(cue::laugh);
}

inline void karateFighterBeaten(Turn& t) {
  t.narrate(passage::straight::karateBeaten);
  t.state.health = t.state.health - t.drawn;
  t.state.scene = kSceneAfterKarate;
  t.playCue(cue::blow, 3);
}

// Health goes before the words. The scene stays; the end-of-turn update makes it kSceneDead.
template <const std::string_view& Passage>
void karateFighterWins(Turn& t) {
  t.state.health = 0;
  t.narrate(Passage);
  t.playCue(cue::blow, 3);
}

// The knife on the rubbish dump, at 50 health or less. The roads differ in how long the
// saw is heard.
template <const std::string_view& Passage, int SawTimes>
void knifeKills(Turn& t) {
  t.narrate(Passage);
  t.state.health = 0;
  t.playCue(cue::saw, SawTimes);
  t.showMoodPicture(picture::dead);
}

// Above 50 health the knife costs 50 and is kept as a weapon.
template <const std::string_view& Passage>
void knifeKept(Turn& t) {
  t.state.health = t.state.health - 50;
  t.narrate(Passage);
  t.state.weaponCount = t.state.weaponCount + 1;
  t.state.scene = kSceneKnifeKept;
  t.playCue(cue::saw);
}

// The three policemen by the house, fought off: the damage is taken after the last shot.
template <const std::string_view& Passage>
void policeBeaten(Turn& t) {
  t.narrate(Passage);
  t.state.scene = kScenePastPolice;
  t.playCue(cue::nuclear, 3);
  t.playCue(cue::blow);
  t.playCue(cue::gun);
  t.playCue(cue::ricochet);
  t.playCue(cue::blowLower, 3);
  t.state.health = t.state.health - t.drawn;
}

// Shot while resisting. kSceneKilledNearHome lasts only until the end-of-turn update.
template <const std::string_view& Passage>
void policeShoot(Turn& t) {
  t.narrate(Passage);
  t.state.health = 0;
  t.state.scene = kSceneKilledNearHome;
  t.playCue(cue::nuclear, 3);
  t.playCue(cue::gun);
  t.playCue(cue::choke);
}

// The brute from the manhole wins: the life box shows 0 before the blows land.
template <const std::string_view& Passage>
void thugWins(Turn& t) {
  t.narrate(Passage);
  t.state.health = 0;
  t.showLife(t.state.health);
  t.state.scene = kSceneAfterThug;
  t.playCue(cue::blow, 3);
}

template <const std::string_view& Passage>
void thugBeaten(Turn& t) {
  t.narrate(Passage);
  t.state.scene = kSceneAfterThug;
  t.state.health = t.state.health - t.drawn;
  t.playCue(cue::blow, 3);
}

// The rocker on the motorbike near home. A friend of the rockers gets a pass for the police.
template <const std::string_view& Passage>
void rockersPass(Turn& t) {
  t.narrate(Passage);
  t.state.scene = kSceneRockersPass;
  t.playCue(cue::bye);
}

template <const std::string_view& Passage>
void rockerBeaten(Turn& t) {
  t.narrate(Passage);
  t.state.health = t.state.health - t.drawn;
  t.state.scene = kSceneRockerBeaten;
  t.playCue(cue::drive2);
  t.playCue(cue::blow, 3);
}

// Health goes before the words. The scene stays; the end-of-turn update makes it kSceneDead.
template <const std::string_view& Passage>
void rockerWins(Turn& t) {
  t.state.health = 0;
  t.narrate(Passage);
  t.playCue(cue::drive2);
  t.playCue(cue::blow, 3);
}

}  // namespace encounter
}  // namespace dorvalin
