// The Straight button, second half: the early and middle night, walked right after the
// rockers in the same press. The karate and thug damages are the last two of its six draws.

#include "story/media_names.h"
#include "story/story.h"
#include "story/shared_encounters.h"
#include "story/straight_passages.h"

namespace dorvalin {

std::vector<RuleItem> straightFarFromHomeItems() {
  namespace text = passage::straight;
  return {
      DrawPoint{"karate damage", [](Turn& t) { return t.fightDamage(20, 30, 1, 10); }},
      SceneRule{"Straight 23: the karate fighter beaten",
                [](const Turn& t) { return t.s.scene == 12 && t.s.health > t.drawn; },
                encounter::karateFighterBeaten},
      SceneRule{"Straight 24: the karate fighter wins",
                [](const Turn& t) { return t.s.scene == 12 && t.s.health <= t.drawn; },
                [](Turn& t) {
                  t.s.health = 0;
                  t.narrate(text::karateWins);
                  t.playCue(cue::blow, 3);
                }},
      SceneRule{"Straight 25: the knife kills",
                [](const Turn& t) { return t.s.scene == 15 && t.s.health <= 50; },
                [](Turn& t) {
                  t.narrate(text::knifeFatal);
                  t.s.health = 0;
                  t.playCue(cue::saw, 3);
                  t.showMoodPicture(picture::dead);
                }},
      SceneRule{"Straight 26: the knife kept",
                [](const Turn& t) { return t.s.scene == 15 && t.s.health > 50; },
                [](Turn& t) {
                  t.s.health = t.s.health - 50;
                  t.narrate(text::knifeKept);
                  t.s.weaponCount = t.s.weaponCount + 1;
                  t.s.scene = 23;
                  t.playCue(cue::saw);
                }},
      SceneRule{"Straight 27: the arm-wrestler",
                [](const Turn& t) { return t.s.scene == 20; },
                [](Turn& t) {
                  t.narrate(text::armWrestler);
                  t.s.scene = 21;
                }},
      DrawPoint{"thug damage", [](Turn& t) { return t.fightDamage(10, 20, 2, 10); }},
      // The losing side stands first here, so a tie goes to the thug.
      SceneRule{"Straight 29: the thug wins",
                [](const Turn& t) { return t.s.scene == 11 && t.s.health <= t.drawn; },
                encounter::thugWins<text::thugWins>},
      SceneRule{"Straight 30: the thug beaten",
                [](const Turn& t) { return t.s.scene == 11 && t.s.health > t.drawn; },
                encounter::thugBeaten<text::thugBeaten>},
      SceneRule{"Straight 31: the hotel",
                [](const Turn& t) { return t.s.scene == 9; },
                [](Turn& t) {
                  t.narrate(text::hotel);
                  t.s.scene = 14;
                }},
      SceneRule{"Straight 32: the flower pot survived",
                [](const Turn& t) { return t.s.scene == 13 && t.s.health > 30; },
                [](Turn& t) {
                  t.narrate(text::flowerPotSurvived);
                  t.s.health = t.s.health - 30;
                  t.s.scene = 12;
                  t.playCue(cue::glass);
                }},
      SceneRule{"Straight 33: the flower pot kills",
                [](const Turn& t) { return t.s.scene == 13 && t.s.health <= 30; },
                [](Turn& t) {
                  t.narrate(text::flowerPotFatal);
                  t.playCue(cue::glass);
                  t.s.health = 0;
                }},
      SceneRule{"Straight 34: the wasteland fights",
                [](const Turn& t) { return t.s.scene == 2; },
                [](Turn& t) {
                  t.narrate(text::wasteland);
                  t.s.scene = 7;
                }},
      SceneRule{"Straight 35: the café",
                [](const Turn& t) { return t.s.scene == 5; },
                [](Turn& t) {
                  t.narrate(text::cafe);
                  t.s.scene = 6;
                }},
  };
}

}  // namespace dorvalin
