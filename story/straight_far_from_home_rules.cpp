// The Straight button, second half: the early and middle night, walked right after the
// rockers in the same press. The karate and thug damages are the last two of its six draws.

#include "story/media_names.h"
#include "story/scenes.h"
#include "story/shared_encounters.h"
#include "story/story.h"
#include "story/straight_passages.h"

namespace dorvalin {

// Returns the second Straight half; straightRules in story.cpp copies it after
// straightNearHomeItems, so these rules are walked after the rockers within one Straight press.
std::vector<RuleItem> straightFarFromHomeItems() {
  namespace text = passage::straight;
  // A DrawPoint takes no guard; the rules after it compare health with its result through t.drawn,
  // so moving a fight's rules past the next DrawPoint would pair them with the wrong damage.
  return {
      DrawPoint{"karate damage", damage<fights::karate>},
      SceneRule{"Straight 18: the karate fighter beaten",
                [](const Turn& t) {
                  // Rules 18 and 19 read the karate draw just above, and their health tests split
                  // at equality: health 40 against a draw of 40 matches 19, health 41 matches 18.
                  return t.state.scene == kSceneUnderBalcony && t.state.health > t.drawn;
                },
                encounter::karateFighterBeaten},
      SceneRule{"Straight 19: the karate fighter wins",
                [](const Turn& t) {
                  return t.state.scene == kSceneUnderBalcony && t.state.health <= t.drawn;
                },
                encounter::karateFighterWins<text::karateWins>},
      SceneRule{"Straight 20: the knife kills",
                [](const Turn& t) { return t.state.scene == kScenePastHotel && t.state.health <= 50; },
                encounter::knifeKills<text::knifeFatal, 3>},
      SceneRule{"Straight 21: the knife kept",
                [](const Turn& t) { return t.state.scene == kScenePastHotel && t.state.health > 50; },
                encounter::knifeKept<text::knifeKept>},
      SceneRule{"Straight 22: the arm-wrestler",
                [](const Turn& t) { return t.state.scene == kSceneAfterThug; },
                [](Turn& t) {
                  t.narrate(text::armWrestler);
                  // The arm-wrestling scene is settled by the Yes rules, which all move on to
                  // kSceneAfterArmWrestling, the scene Straight 12 tests.
                  t.state.scene = kSceneArmWrestling;
                }},
      DrawPoint{"thug damage", damage<fights::thug>},
      // The losing side stands first here, so a tie goes to the thug.
      SceneRule{"Straight 23: the thug wins",
                [](const Turn& t) {
                  // kSceneAfterStreetFight is where both Yes 10 and Yes 11 leave the player, so
                  // the thug is met after siding with either gang.
                  return t.state.scene == kSceneAfterStreetFight && t.state.health <= t.drawn;
                },
                encounter::thugWins<text::thugWins>},
      SceneRule{"Straight 24: the thug beaten",
                [](const Turn& t) {
                  return t.state.scene == kSceneAfterStreetFight && t.state.health > t.drawn;
                },
                encounter::thugBeaten<text::thugBeaten>},
      SceneRule{"Straight 25: the hotel",
                [](const Turn& t) { return t.state.scene == kScenePastWasteGround; },
                [](Turn& t) {
                  t.narrate(text::hotel);
                  // kSceneHotel is answered by Yes 8 or Yes 9, which decide by cash.
                  t.state.scene = kSceneHotel;
                }},
      SceneRule{"Straight 26: the flower pot survived",
                [](const Turn& t) { return t.state.scene == kSceneAfterCafe && t.state.health > 30; },
                [](Turn& t) {
                  t.narrate(text::flowerPotSurvived);
                  // The guard keeps health above 30, so health 31 becomes 1; kSceneUnderBalcony is
                  // tested by rules 18 and 19, which stand earlier, so the karate fighter comes on
                  // the next press.
                  t.state.health = t.state.health - 30;
                  t.state.scene = kSceneUnderBalcony;
                  t.playCue(cue::glass);
                }},
      SceneRule{"Straight 27: the flower pot kills",
                [](const Turn& t) { return t.state.scene == kSceneAfterCafe && t.state.health <= 30; },
                [](Turn& t) {
                  // Unlike rule 26 this one leaves the scene as it is and only sets health to 0;
                  // health of exactly 30 falls here.
                  t.narrate(text::flowerPotFatal);
                  t.playCue(cue::glass);
                  t.state.health = 0;
                }},
      SceneRule{"Straight 28: the wasteland fights",
                [](const Turn& t) { return t.state.scene == kSceneCrowdAhead; },
                [](Turn& t) {
                  // kSceneCrowdAhead is where Yes 15 and Yes 16 leave the player; the fight offer
                  // is then answered by Yes 12 under kSceneUndergroundFight.
                  t.narrate(text::wasteland);
                  t.state.scene = kSceneUndergroundFight;
                }},
      SceneRule{"Straight 29: the café",
                [](const Turn& t) { return t.state.scene == kSceneAfterGang; },
                [](Turn& t) {
                  // kSceneCafe is answered by Yes 13 or Yes 14 from the cafe roll.
                  t.narrate(text::cafe);
                  t.state.scene = kSceneCafe;
                }},
  };
}

}  // namespace dorvalin
