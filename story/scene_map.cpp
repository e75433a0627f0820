/*
 * Describes the night's scene graph as data for checking the story. liveScenes lists every scene
 * where some button does something, with one exit per button: a description and the scenes a press
 * can end in. endScenes lists the endings and how long each lasts. findLiveScene and isMapScene
 * search these tables by scene number. Both tables are function-local statics, built on first use
 * and returned by reference.
 */
#include "story/scene_map.h"

#include <algorithm>

namespace dorvalin {

namespace {

// A button with no rule at the scene.
const ButtonExit none{};

}  // namespace

// Returns a copy of the scenes a press of b can leave the player in. An exit with no end scenes,
// such as the shared none, means the press changes nothing, so the current scene comes back. At
// scene 0, Left gives {1} while Yes gives {0}.
std::vector<int> LiveScene::endScenesOf(ChoiceButton b) const {
  const ButtonExit& e = exit(b);
  return e.endScenes.empty() ? std::vector<int>{scene} : e.endScenes;
}

// Buttons in ChoiceButton order: Yes, No, Left, Right, Straight. "dies" leaves the press at
// 99; a wound or a blow with no fight to win kills too when health is low enough.
const std::vector<LiveScene>& liveScenes() {
  // End scenes are where the scene stands after the end-of-turn update. For the dog, Right at 12
  // lists only 99, since that rule keeps scene 12 and zeroes health. Left at 2 lists 100, because
  // that turn ends before the update. Right at 20 lists 20 itself for the karate tie, when neither
  // karate rule fires.
  static const std::vector<LiveScene> scenes = {
      {0, "Start: a dark lane, shouting to the right, silence to the left",
       {none, none, ButtonExit{"a man approaches", {1}},
        ButtonExit{"beaten by a gang, health -Int(Rnd×50)+1 (only ever from full health)", {5}},
        none}},
      {1, "The man: hit him?",
       {ButtonExit{"knocked down, knuckles and 20 dollars", {2}},
        ButtonExit{"talk to him?", {4}}, none, none, none}},
      {2, "A crowd on the right; left, right or straight",
       {none, none, ButtonExit{"dies in the rockers' den (scene 100, turn ends)", {100}},
        ButtonExit{"street fight", {3}}, ButtonExit{"waste-ground fights", {7}}}},
      {3, "Street fight: side with the triads?",
       {ButtonExit{"wounded, gets the sai; the wound can kill", {11, 99}},
        ButtonExit{"side with the rockers?", {8}}, none, none, none}},
      {4, "Talk to the man?",
       {ButtonExit{"a drink, health +10", {2}},
        ButtonExit{"robbed, cash := Int(Rnd×30), health -25, which can kill", {2, 99}}, none, none,
        none}},
      {5, "After the gang: a crowd left, lights straight",
       {none, none, ButtonExit{"street fight", {3}}, none, ButtonExit{"the café", {6}}}},
      {6, "The café: go in?",
       {ButtonExit{"poisoned or fed, 20 dollars; the poison can kill", {13, 99}},
        ButtonExit{"walks past", {13}}, none, none, none}},
      {7, "Underground fight: take it?",
       {ButtonExit{"wins money, loses some health, which can kill", {9, 99}},
        ButtonExit{"walks on", {9}}, none, none, none}},
      {8, "Side with the rockers?",
       {ButtonExit{"cut, rockers' friend; the cut can kill", {11, 99}},
        ButtonExit{"dies (turn ends)", {99}}, none, none, none}},
      {9, "Straight or right?",
       {none, none, none, ButtonExit{"the manhole thug hits, which can kill", {20, 99}},
        ButtonExit{"the hotel", {14}}}},
      {11, "Straight, left or right?",
       {none, none, ButtonExit{"the hotel", {14}},
        ButtonExit{"flower pot, health -20, dies at 20 or less", {12, 99}},
        ButtonExit{"fight with the manhole thug, or dies", {20, 99}}}},
      {12, "Straight, left or right?",
       {none, none, ButtonExit{"arm-wrestler", {21}}, ButtonExit{"dies: the dog", {99}},
        ButtonExit{"karate fight won, or dies", {50, 99}}}},
      {13, "Straight or left?",
       {none, none, ButtonExit{"fight with the manhole thug, or dies", {20, 99}}, none,
        ButtonExit{"flower pot, health -30, or dies at 30 or less", {12, 99}}}},
      {14, "The hotel: go in?",
       {ButtonExit{"turned away, or rests for 100 dollars", {15}},
        ButtonExit{"health -5, which can kill", {15, 99}}, none, none, none}},
      {15, "Straight or right?",
       {none, none, none, ButtonExit{"arm-wrestler", {21}},
        ButtonExit{"knife kept, or dies at 50 or less", {23, 99}}}},
      {20, "After the thug: where to?",
       {none, none, ButtonExit{"knife kept, or dies at 50 or less", {23, 99}},
        ButtonExit{"karate fight won, dies, or a tie", {20, 50, 99}},
        ButtonExit{"arm-wrestler", {21}}}},
      {21, "Arm-wrestling for 30 dollars?",
       {ButtonExit{"no stake, lost or won", {22}}, ButtonExit{"declined", {22}}, none, none,
        none}},
      {22, "Where now?",
       {none, none, ButtonExit{"pass from the rockers, rocker beaten, or dies", {51, 53, 99}},
        ButtonExit{"robbed by the breeze-block man, or dies at 20 or less", {54, 99}},
        ButtonExit{"stranger's offer", {60}}}},
      {23, "Right or straight?",
       {none, none, none, ButtonExit{"stranger's offer", {60}},
        ButtonExit{"pass, rocker beaten, or dies", {51, 53, 99}}}},
      {50, "Left or straight?",
       {none, none, ButtonExit{"stranger's offer", {60}}, none,
        ButtonExit{"robbed by the breeze-block man, or dies at 20 or less", {54, 99}}}},
      {51, "Right or straight?",
       {none, none, none, ButtonExit{"dies on the highway", {99}},
        ButtonExit{"police beaten, or dies", {89, 99}}}},
      {53, "Right or straight? (has a pass)",
       {none, none, none, none, ButtonExit{"pass shown to the police", {89}}}},
      {54, "Robbed, home in sight on the left",
       {none, none, ButtonExit{"dies on the highway", {99}}, none,
        ButtonExit{"the stinking dive", {117}}}},
      {60, "The stranger's item for 200 dollars: buy?",
       {ButtonExit{"stun gun if cash >= 200, else refused", {61}}, ButtonExit{"declined", {61}},
        none, none, none}},
      {61, "Home ahead",
       {none, none, ButtonExit{"police stunned or beaten, or dies", {89, 99}},
        ButtonExit{"the stinking dive", {117}}, ButtonExit{"dies on the highway", {99}}}},
      {89, "Past the police",
       {none, none, none, none, ButtonExit{"the man in the yard beaten, or dies", {90, 99}}}},
      {90, "On the stairs of the house",
       {none, none, none, none, ButtonExit{"home", {1000}}}},
      {117, "The stinking dive: go in?",
       {ButtonExit{"thrown out, health -30, or dies at 30 or less", {99, 220}},
        ButtonExit{"dies (turn ends)", {99}}, none, none, none}},
      {220, "Thrown out, trudging on",
       {none, none, none, none, ButtonExit{"the jock stunned or beaten, or dies", {90, 99}}}},
  };
  return scenes;
}

// The third field says how long the player stays in each ending. Only 99 and 1000 last for the
// rest of the run, and 100 lasts until the next press.
const std::vector<EndScene>& endScenes() {
  static const std::vector<EndScene> scenes = {
      {99, "Dead",
       "for the rest of the run; set by the end-of-turn update whenever health is 0 or less, "
       "and directly by No at scenes 117 and 8"},
      {100, "Dead in the rockers' den",
       "until the next press of any answer button, whose end-of-turn update makes it 99"},
      {113, "Run over on the highway", "only within the press; the end-of-turn update makes it 99"},
      {800, "Shot by the police or beaten in the yard",
       "only within the press; the end-of-turn update makes it 99"},
      {900, "Beaten by the jock", "only within the press; the end-of-turn update makes it 99"},
      {1000, "Home: the story is won", "for the rest of the run; every button is inert"},
  };
  return scenes;
}

// This is a linear search through the live table. It returns a pointer into the static vector,
// valid for the rest of the program, or nullptr for an ending such as 99 or for an unknown number.
const LiveScene* findLiveScene(int scene) {
  const auto& scenes = liveScenes();
  const auto it = std::find_if(scenes.begin(), scenes.end(),
                               [scene](const LiveScene& s) { return s.scene == scene; });
  return it == scenes.end() ? nullptr : &*it;
}

// True for any scene either table lists, so 99 and 1000 count while 10 and 16 do not.
bool isMapScene(int scene) {
  const auto& ends = endScenes();
  return findLiveScene(scene) != nullptr ||
         std::any_of(ends.begin(), ends.end(),
                     [scene](const EndScene& s) { return s.scene == scene; });
}

}  // namespace dorvalin
