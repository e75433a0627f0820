/*
 * Two constant tables describe the night's scenes, and two lookups search them. liveScenes lists
 * each scene where some answer button has a rule, with one ButtonExit per button. endScenes lists
 * the scenes that no rule tests, each with how long it lasts. Both are function-local statics,
 * built on the first call and returned by reference for the rest of the program. findLiveScene and
 * isMapScene scan these tables in a straight line. LiveScene::endScenesOf turns an exit with no
 * rule into the scene itself, so callers always get somewhere a press can end.
 */
#include "scene_map/scene_map.h"

#include <algorithm>

#include "story/scenes.h"

namespace dorvalin {

namespace {

// A button with no rule at the scene.
const ButtonExit none{};

}  // namespace

// An empty endScenes marks a button with no rule, and such a press ends where it began. For
// example, Yes at kSceneStart is `none`, so this returns {kSceneStart}. The result is a fresh
// vector either way.
std::vector<int> LiveScene::endScenesOf(ChoiceButton b) const {
  const ButtonExit& e = exit(b);
  return e.endScenes.empty() ? std::vector<int>{scene} : e.endScenes;
}

// Buttons in ChoiceButton order: Yes, No, Left, Right, Straight. "dies" leaves the press at
// kSceneDead; a wound or a blow with no fight to win kills too when health is low enough.
const std::vector<LiveScene>& liveScenes() {
  // Each entry is a scene number followed by five exits in ChoiceButton order. An exit whose list
  // holds kSceneDead can kill on that press. An exit may also list its own scene: Right at
  // kSceneAfterThug does, for the tie. The order of scenes within a list varies between entries,
  // so it carries no meaning a caller should rely on.
  static const std::vector<LiveScene> scenes = {
      {kSceneStart,
       {none, none,
        ButtonExit{"a man approaches", {kSceneStranger}},
        ButtonExit{"beaten by a gang, health -Int(Rnd×50)+1 (only ever from full health)",
                   {kSceneAfterGang}},
        none}},
      {kSceneStranger,
       {ButtonExit{"knocked down, knuckles and 20 dollars", {kSceneCrowdAhead}},
        ButtonExit{"talk to him?", {kSceneTalkOrNot}},
        none, none, none}},
      {kSceneCrowdAhead,
       {none, none,
        ButtonExit{"dies in the rockers' den, the turn ends at once", {kSceneDeadInRockersDen}},
        ButtonExit{"street fight", {kSceneStreetFight}},
        ButtonExit{"waste-ground fights", {kSceneUndergroundFight}}}},
      {kSceneStreetFight,
       {ButtonExit{"wounded, gets the sai; the wound can kill",
                   {kSceneAfterStreetFight, kSceneDead}},
        ButtonExit{"side with the rockers?", {kSceneRockersAsk}},
        none, none, none}},
      {kSceneTalkOrNot,
       {ButtonExit{"a drink, health +10", {kSceneCrowdAhead}},
        ButtonExit{"robbed, cash := Int(Rnd×30), health -25, which can kill",
                   {kSceneCrowdAhead, kSceneDead}},
        none, none, none}},
      {kSceneAfterGang,
       {none, none,
        ButtonExit{"street fight", {kSceneStreetFight}},
        none,
        ButtonExit{"the café", {kSceneCafe}}}},
      {kSceneCafe,
       {ButtonExit{"poisoned or fed, 20 dollars; the poison can kill",
                   {kSceneAfterCafe, kSceneDead}},
        ButtonExit{"walks past", {kSceneAfterCafe}},
        none, none, none}},
      {kSceneUndergroundFight,
       {ButtonExit{"wins money, loses some health, which can kill",
                   {kScenePastWasteGround, kSceneDead}},
        ButtonExit{"walks on", {kScenePastWasteGround}},
        none, none, none}},
      {kSceneRockersAsk,
       {ButtonExit{"cut, rockers' friend; the cut can kill", {kSceneAfterStreetFight, kSceneDead}},
        ButtonExit{"dies (turn ends)", {kSceneDead}},
        none, none, none}},
      {kScenePastWasteGround,
       {none, none, none,
        ButtonExit{"the manhole thug hits, which can kill", {kSceneAfterThug, kSceneDead}},
        ButtonExit{"the hotel", {kSceneHotel}}}},
      {kSceneAfterStreetFight,
       {none, none,
        ButtonExit{"the hotel", {kSceneHotel}},
        ButtonExit{"flower pot, health -20, dies at 20 or less", {kSceneUnderBalcony, kSceneDead}},
        ButtonExit{"fight with the manhole thug, or dies", {kSceneAfterThug, kSceneDead}}}},
      {kSceneUnderBalcony,
       {none, none,
        ButtonExit{"arm-wrestler", {kSceneArmWrestling}},
        ButtonExit{"dies: the dog", {kSceneDead}},
        ButtonExit{"karate fight won, or dies", {kSceneAfterKarate, kSceneDead}}}},
      {kSceneAfterCafe,
       {none, none,
        ButtonExit{"fight with the manhole thug, or dies", {kSceneAfterThug, kSceneDead}},
        none,
        ButtonExit{"flower pot, health -30, or dies at 30 or less",
                   {kSceneUnderBalcony, kSceneDead}}}},
      {kSceneHotel,
       {ButtonExit{"turned away, or rests for 100 dollars", {kScenePastHotel}},
        ButtonExit{"health -5, which can kill", {kScenePastHotel, kSceneDead}},
        none, none, none}},
      {kScenePastHotel,
       {none, none, none,
        ButtonExit{"arm-wrestler", {kSceneArmWrestling}},
        ButtonExit{"knife kept, or dies at 50 or less", {kSceneKnifeKept, kSceneDead}}}},
      {kSceneAfterThug,
       {none, none,
        ButtonExit{"knife kept, or dies at 50 or less", {kSceneKnifeKept, kSceneDead}},
        ButtonExit{"karate fight won, dies, or a tie",
                   {kSceneAfterThug, kSceneAfterKarate, kSceneDead}},
        ButtonExit{"arm-wrestler", {kSceneArmWrestling}}}},
      {kSceneArmWrestling,
       {ButtonExit{"no stake, lost or won", {kSceneAfterArmWrestling}},
        ButtonExit{"declined", {kSceneAfterArmWrestling}},
        none, none, none}},
      {kSceneAfterArmWrestling,
       {none, none,
        ButtonExit{"pass from the rockers, rocker beaten, or dies",
                   {kSceneRockerBeaten, kSceneRockersPass, kSceneDead}},
        ButtonExit{"robbed by the breeze-block man, or dies at 20 or less",
                   {kSceneRobbed, kSceneDead}},
        ButtonExit{"stranger's offer", {kSceneStrangersOffer}}}},
      {kSceneKnifeKept,
       {none, none, none,
        ButtonExit{"stranger's offer", {kSceneStrangersOffer}},
        ButtonExit{"pass, rocker beaten, or dies",
                   {kSceneRockerBeaten, kSceneRockersPass, kSceneDead}}}},
      {kSceneAfterKarate,
       {none, none,
        ButtonExit{"stranger's offer", {kSceneStrangersOffer}},
        none,
        ButtonExit{"robbed by the breeze-block man, or dies at 20 or less",
                   {kSceneRobbed, kSceneDead}}}},
      {kSceneRockerBeaten,
       {none, none, none,
        ButtonExit{"dies on the highway", {kSceneDead}},
        ButtonExit{"police beaten, or dies", {kScenePastPolice, kSceneDead}}}},
      {kSceneRockersPass,
       {none, none, none, none,
        ButtonExit{"pass shown to the police", {kScenePastPolice}}}},
      {kSceneRobbed,
       {none, none,
        ButtonExit{"dies on the highway", {kSceneDead}},
        none,
        ButtonExit{"the stinking dive", {kSceneDiveBar}}}},
      {kSceneStrangersOffer,
       {ButtonExit{"stun gun if cash >= 200, else refused", {kSceneHomeAhead}},
        ButtonExit{"declined", {kSceneHomeAhead}},
        none, none, none}},
      {kSceneHomeAhead,
       {none, none,
        ButtonExit{"police stunned or beaten, or dies", {kScenePastPolice, kSceneDead}},
        ButtonExit{"the stinking dive", {kSceneDiveBar}},
        ButtonExit{"dies on the highway", {kSceneDead}}}},
      {kScenePastPolice,
       {none, none, none, none,
        ButtonExit{"the man in the yard beaten, or dies", {kSceneStairs, kSceneDead}}}},
      {kSceneStairs,
       {none, none, none, none,
        ButtonExit{"home", {kSceneHome}}}},
      {kSceneDiveBar,
       {ButtonExit{"thrown out, health -30, or dies at 30 or less", {kSceneDead, kSceneThrownOut}},
        ButtonExit{"dies (turn ends)", {kSceneDead}},
        none, none, none}},
      {kSceneThrownOut,
       {none, none, none, none,
        ButtonExit{"the jock stunned or beaten, or dies", {kSceneStairs, kSceneDead}}}},
  };
  // The vector lives until the program ends, so references and pointers into it stay valid.
  return scenes;
}

// None of these scenes has an entry in liveScenes, so isMapScene must search both tables. Each
// `lasts` text records how long the scene persists: to the end of the run, until the next press,
// or only within a press.
const std::vector<EndScene>& endScenes() {
  static const std::vector<EndScene> scenes = {
      {kSceneDead,
       "for the rest of the run; set by the end-of-turn update whenever health is 0 or less, "
       "and directly by No at the dive bar and when the rockers ask"},
      {kSceneDeadInRockersDen,
       "until the next press of any answer button, whose end-of-turn update makes it 99"},
      {kSceneRunOver, "only within the press; the end-of-turn update makes it 99"},
      {kSceneKilledNearHome, "only within the press; the end-of-turn update makes it 99"},
      {kSceneBeatenByJock, "only within the press; the end-of-turn update makes it 99"},
      {kSceneHome, "for the rest of the run; every button is inert"},
  };
  return scenes;
}

// This is a linear find_if that returns the first entry with the number. End scenes such as
// kSceneDead or kSceneHome give nullptr, as does any number in neither table.
const LiveScene* findLiveScene(int scene) {
  const auto& scenes = liveScenes();
  const auto it = std::find_if(scenes.begin(), scenes.end(),
                               [scene](const LiveScene& s) { return s.scene == scene; });
  // The pointer is taken with &*it into the static vector, so the caller may keep it.
  return it == scenes.end() ? nullptr : &*it;
}

// A number counts if it is a live scene or an end scene. The soak test asserts this after every
// press, so a scene the story reaches but this map lacks shows up as a failure there.
bool isMapScene(int scene) {
  const auto& ends = endScenes();
  // The live table is searched first, and the end table only when that search finds nothing.
  return findLiveScene(scene) != nullptr ||
         std::any_of(ends.begin(), ends.end(),
                     [scene](const EndScene& s) { return s.scene == scene; });
}

}  // namespace dorvalin
