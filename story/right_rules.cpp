// The Right button, in the order its rules are walked. The karate damage is drawn first on
// every press; the thug's blow and the gang at the start draw on the spot.

#include "story/media_names.h"
#include "story/right_passages.h"
#include "story/scenes.h"
#include "story/shared_encounters.h"
#include "story/story.h"

namespace dorvalin {

RuleList rightRules() {
  return {{
      SceneRule{"Right 1: the dive near home",
                [](const Turn& t) { return t.s.scene == kSceneHomeAhead; },
                [](Turn& t) {
                  t.narrate(passage::right::dive);
                  t.s.scene = kSceneDiveBar;
                }},
      SceneRule{"Right 2: the highway",
                [](const Turn& t) { return t.s.scene == kSceneRockerBeaten; },
                encounter::highway<>},
      SceneRule{"Right 3: the stranger's offer",
                [](const Turn& t) { return t.s.scene == kSceneKnifeKept; },
                [](Turn& t) {
                  t.narrate(passage::right::strangersOffer);
                  t.s.scene = kSceneStrangersOffer;
                }},
      SceneRule{"Right 4: the breeze block kills",
                [](const Turn& t) {
                  return t.s.scene == kSceneAfterArmWrestling && t.s.health <= 20;
                },
                encounter::breezeBlockKills<passage::right::mugFatal>},
      SceneRule{"Right 5: the breeze block robs",
                [](const Turn& t) {
                  return t.s.scene == kSceneAfterArmWrestling && t.s.health > 20;
                },
                [](Turn& t) {
                  t.narrate(passage::right::mugRobbed);
                  t.s.cash = 0;
                  t.s.scene = kSceneRobbed;
                  t.s.health = t.s.health - 20;
                  t.playCue(cue::blowLower);
                  t.playCue(cue::laugh);
                }},
      DrawPoint{"karate damage", damage<odds::karate>},
      SceneRule{"Right 6: the karate fighter beaten",
                [](const Turn& t) { return t.s.scene == kSceneAfterThug && t.s.health > t.drawn; },
                encounter::karateFighterBeaten},
      // Strictly less: a tie leaves both karate rules silent and the fight for next time.
      SceneRule{"Right 7: the karate fighter wins",
                [](const Turn& t) { return t.s.scene == kSceneAfterThug && t.s.health < t.drawn; },
                encounter::karateFighterWins<passage::right::karateWins>},
      SceneRule{"Right 8: the arm-wrestler",
                [](const Turn& t) { return t.s.scene == kScenePastHotel; },
                [](Turn& t) {
                  t.narrate(passage::right::armWrestler);
                  t.s.scene = kSceneArmWrestling;
                }},
      SceneRule{"Right 9: the dog",
                [](const Turn& t) { return t.s.scene == kSceneUnderBalcony; },
                [](Turn& t) {
                  t.narrate(passage::right::dog);
                  t.s.health = 0;
                  t.showMoodPicture(picture::dead);
                  t.playCue(cue::dog);
                }},
      // No win or lose test: the blow always lands, and may kill.
      SceneRule{"Right 10: the thug from the manhole",
                [](const Turn& t) { return t.s.scene == kScenePastWasteGround; },
                [](Turn& t) {
                  t.narrate(passage::right::thugBlow);
                  t.s.scene = kSceneAfterThug;
                  // Left to right, a step at a time: C++ would not keep the order.
                  const Int16 lessTen = t.s.health - 10;
                  const Single lessDrawn = lessTen - t.intRnd(20);
                  t.s.health = lessDrawn - (2 - t.s.weaponCount) * 10;
                  t.playCue(cue::blow, 3);
                }},
      SceneRule{"Right 11: the flower pot",
                [](const Turn& t) { return t.s.scene == kSceneAfterStreetFight; },
                [](Turn& t) {
                  t.narrate(passage::right::flowerPot);
                  t.s.scene = kSceneUnderBalcony;
                  t.s.health = t.s.health - 20;
                  t.playCue(cue::glass);
                }},
      SceneRule{"Right 12: the street brawl",
                [](const Turn& t) { return t.s.scene == kSceneCrowdAhead; },
                [](Turn& t) {
                  t.narrate(passage::right::streetFight);
                  t.s.scene = kSceneStreetFight;
                }},
      SceneRule{"Right 13: beaten by the gang",
                [](const Turn& t) { return t.s.scene == kSceneStart; },
                [](Turn& t) {
                  t.narrate(passage::right::firstMove);
                  t.s.health = t.s.health - t.intRnd(50) + 1;
                  t.s.scene = kSceneAfterGang;
                  t.playCue(cue::blow, 5);
                }},
  }, {}};
}

}  // namespace dorvalin
