#pragma once
// Every scene of the night by name, with what the player faces there. The numbers are the
// story's own and not a dense range (no rule knows 10 or 16 to 19). The start, death and
// home mean something to the engine too and are named beside the game state.

#include "core/game_state.h"

namespace dorvalin {

// kSceneStart (0): a dark lane, shouting to the right, silence to the left.
inline constexpr int kSceneStranger = 1;          // a man walks up in the dark lane: hit him?
inline constexpr int kSceneCrowdAhead = 2;        // a crowd on the right: left, right or straight?
inline constexpr int kSceneStreetFight = 3;       // triads against rockers: side with the triads?
inline constexpr int kSceneTalkOrNot = 4;         // the man not hit: talk to him instead?
inline constexpr int kSceneAfterGang = 5;         // beaten by a gang: a crowd left, lights straight
inline constexpr int kSceneCafe = 6;              // a café by the road: go in?
inline constexpr int kSceneUndergroundFight = 7;  // fights for money on waste ground: take one?
inline constexpr int kSceneRockersAsk = 8;        // the triads refused: side with the rockers?
inline constexpr int kScenePastWasteGround = 9;   // straight or right?
inline constexpr int kSceneAfterStreetFight = 11;  // wounded on a gang's side: which way now?
inline constexpr int kSceneUnderBalcony = 12;     // after the flower pot: straight, left or right?
inline constexpr int kSceneAfterCafe = 13;        // fed, poisoned or hungry: straight or left?
inline constexpr int kSceneHotel = 14;            // a huge hotel: go in?
inline constexpr int kScenePastHotel = 15;        // straight or right?
inline constexpr int kSceneAfterThug = 20;        // the thug from the manhole met: where to?
inline constexpr int kSceneArmWrestling = 21;     // a hulk offers arm-wrestling for 30 dollars
inline constexpr int kSceneAfterArmWrestling = 22;  // where now?
inline constexpr int kSceneKnifeKept = 23;        // a knife from your own back: right or straight?
inline constexpr int kSceneAfterKarate = 50;      // the karate fighter beaten: left or straight?
inline constexpr int kSceneRockerBeaten = 51;     // the rocker beaten near home: right or straight?
inline constexpr int kSceneRockersPass = 53;      // the rockers' pass in your pocket: straight on
inline constexpr int kSceneRobbed = 54;           // robbed, home in sight on the left
inline constexpr int kSceneStrangersOffer = 60;   // a stranger's item for 200 dollars: buy it?
inline constexpr int kSceneHomeAhead = 61;        // home ahead: the police, the dive or the highway
inline constexpr int kScenePastPolice = 89;       // past the police, your own yard ahead
inline constexpr int kSceneStairs = 90;           // on the stairs of your own house
inline constexpr int kSceneDiveBar = 117;         // the stinking dive: go in?
inline constexpr int kSceneThrownOut = 220;       // thrown out of the dive, trudging on

// Endings no rule tests, besides kSceneDead (99) and kSceneHome (1000); how long each
// lasts is in endScenes() of tests/scene_map/scene_map.cpp.
inline constexpr int kSceneDeadInRockersDen = 100;  // the rockers' living target
inline constexpr int kSceneRunOver = 113;           // run over on the highway by the house
inline constexpr int kSceneKilledNearHome = 800;    // shot by the police or beaten in the yard
inline constexpr int kSceneBeatenByJock = 900;      // the jock by the house was the stronger

// Whether a press has ended the night: dead, dead in the rockers' den, or home. No answer
// changes anything from here; only a new game does.
constexpr bool nightIsOver(int scene) {
  return scene == kSceneDead || scene == kSceneDeadInRockersDen || scene == kSceneHome;
}

}  // namespace dorvalin
