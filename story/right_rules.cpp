// The Right button, in the order its rules are walked. The karate damage is drawn first on
// every press; the thug's blow and the gang at the start draw on the spot.

#include "story/media_names.h"
#include "story/right_passages.h"
#include "story/scenes.h"
#include "story/shared_encounters.h"
#include "story/story.h"

namespace dorvalin {

// The first list is walked before the end-of-turn update and the second after it. The Right button
// leaves the second list empty, so a death here shows no closing message of its own.
RuleList rightRules() {
  return {{
      SceneRule{"Right 1: the dive near home",
                [](const Turn& t) { return t.state.scene == kSceneHomeAhead; },
                [](Turn& t) {
                  // The Straight road's dive passage, with the sixth-sense line joined in between
                  // its opening and its question.
                  t.narrate(passage::right::dive);
                  t.state.scene = kSceneDiveBar;
                }},
      SceneRule{"Right 2: the highway",
                [](const Turn& t) { return t.state.scene == kSceneRockerBeaten; },
                encounter::highway<>},
      SceneRule{"Right 3: the stranger's offer",
                [](const Turn& t) { return t.state.scene == kSceneKnifeKept; },
                [](Turn& t) {
                  t.narrate(passage::right::strangersOffer);
                  t.state.scene = kSceneStrangersOffer;
                }},
      SceneRule{"Right 4: the breeze block kills",
                [](const Turn& t) {
                  // Exactly 20 health falls here and dies. At 21 the player takes the next rule
                  // instead and is left with 1.
                  return t.state.scene == kSceneAfterArmWrestling && t.state.health <= 20;
                },
                encounter::breezeBlockKills<passage::right::mugFatal>},
      SceneRule{"Right 5: the breeze block robs",
                [](const Turn& t) {
                  return t.state.scene == kSceneAfterArmWrestling && t.state.health > 20;
                },
                [](Turn& t) {
                  // This is the same robbery as breezeBlockKills, except that health drops by 20
                  // instead of going to zero. Both rules leave the player at kSceneRobbed.
                  t.narrate(passage::right::mugRobbed);
                  t.state.cash = 0;
                  t.state.scene = kSceneRobbed;
                  // Above 20 health this always leaves at least 1, so this rule never kills.
                  t.state.health = t.state.health - 20;
                  t.playCue(cue::blowLower);
                  t.playCue(cue::laugh);
                }},
      DrawPoint{"karate damage", damage<fights::karate>},
      SceneRule{"Right 6: the karate fighter beaten",
                [](const Turn& t) { return t.state.scene == kSceneAfterThug && t.state.health > t.drawn; },
                encounter::karateFighterBeaten},
      // Strictly less: a tie leaves both karate rules silent and the fight for next time.
      SceneRule{"Right 7: the karate fighter wins",
                [](const Turn& t) { return t.state.scene == kSceneAfterThug && t.state.health < t.drawn; },
                encounter::karateFighterWins<passage::right::karateWins>},
      SceneRule{"Right 8: the arm-wrestler",
                [](const Turn& t) { return t.state.scene == kScenePastHotel; },
                [](Turn& t) {
                  t.narrate(passage::right::armWrestler);
                  t.state.scene = kSceneArmWrestling;
                }},
      SceneRule{"Right 9: the dog",
                [](const Turn& t) { return t.state.scene == kSceneUnderBalcony; },
                [](Turn& t) {
                  t.narrate(passage::right::dog);
                  // The scene is not changed here. It stays kSceneUnderBalcony until the
                  // end-of-turn update sees health 0 and makes it kSceneDead.
                  t.state.health = 0;
                  t.showMoodPicture(picture::dead);
                  t.playCue(cue::dog);
                }},
      // No win or lose test: the blow always lands, and may kill.
      SceneRule{"Right 10: the thug from the manhole",
                [](const Turn& t) { return t.state.scene == kScenePastWasteGround; },
                [](Turn& t) {
                  // These are the same words as the Left road's beaten-thug passage.
                  t.narrate(passage::right::thugBlow);
                  // The scene moves on even when the blow below kills. In that case it is the
                  // end-of-turn update, not this rule, that turns it into kSceneDead.
                  t.state.scene = kSceneAfterThug;
                  // Left to right, a step at a time: C++ would not keep the order.
                  const Int16 lessTen = t.state.health - 10;
                  const Single lessDrawn = lessTen - t.intRnd(20);
                  // These are the numbers of fights::thug, worked inline. At health 100, no
                  // weapons and a draw of 7: 100−10 gives 90, 90−7 gives 83, and 83−(2−0)×10 gives
                  // 63.
                  t.state.health = lessDrawn - (2 - t.state.weaponCount) * 10;
                  t.playCue(cue::blow, 3);
                }},
      SceneRule{"Right 11: the flower pot",
                [](const Turn& t) { return t.state.scene == kSceneAfterStreetFight; },
                [](Turn& t) {
                  t.narrate(passage::right::flowerPot);
                  t.state.scene = kSceneUnderBalcony;
                  // Twenty comes off with no test. At 20 or less this leaves 0 or below, and the
                  // end-of-turn update ends the night.
                  t.state.health = t.state.health - 20;
                  t.playCue(cue::glass);
                }},
      SceneRule{"Right 12: the street brawl",
                [](const Turn& t) { return t.state.scene == kSceneCrowdAhead; },
                [](Turn& t) {
                  t.narrate(passage::right::streetFight);
                  t.state.scene = kSceneStreetFight;
                }},
      SceneRule{"Right 13: beaten by the gang",
                [](const Turn& t) { return t.state.scene == kSceneStart; },
                [](Turn& t) {
                  t.narrate(passage::right::firstMove);
                  // One draw is subtracted and then 1 is added back. From 100, a draw of 49 leaves
                  // 52 and a draw of 0 leaves 101.
                  t.state.health = t.state.health - t.intRnd(50) + 1;
                  t.state.scene = kSceneAfterGang;
                  t.playCue(cue::blow, 5);
                }},
  }, {}};
}

}  // namespace dorvalin
