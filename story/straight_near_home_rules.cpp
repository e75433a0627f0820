// The Straight button, first half: from the front door back to the rockers on the
// motorbike. The list runs from the end of the night backwards, so no rule here sets a
// scene that a later rule of the press tests. Four of the six fights draw here.

#include "story/media_names.h"
#include "story/story.h"
#include "story/shared_encounters.h"
#include "story/straight_passages.h"

namespace dorvalin {

std::vector<RuleItem> straightNearHomeItems() {
  namespace text = passage::straight;
  return {
      SceneRule{"Straight 1: home",
                [](const Turn& t) { return t.s.scene == 90; },
                [](Turn& t) {
                  t.s.scene = 1000;
                  t.narrate(text::home);
                }},
      DrawPoint{"jock damage", [](Turn& t) { return t.fightDamage(25, 35, 3, 17); }},
      SceneRule{"Straight 3: the jock stunned",
                [](const Turn& t) { return t.s.scene == 220 && t.s.hasShocker == 1; },
                [](Turn& t) {
                  t.narrate(text::jockStunned);
                  t.s.scene = 90;
                  t.playCue(cue::phaser);
                  t.playCue(cue::okHack);
                }},
      SceneRule{"Straight 4: the jock wins",
                [](const Turn& t) { return t.s.scene == 220 && t.s.health <= t.drawn; },
                [](Turn& t) {
                  t.narrate(text::jockWins);
                  t.s.scene = 900;
                  t.s.health = 0;
                  t.playCue(cue::blowLower, 3);
                }},
      SceneRule{"Straight 5: the jock beaten",
                [](const Turn& t) { return t.s.scene == 220 && t.s.health > t.drawn; },
                [](Turn& t) {
                  t.narrate(text::jockBeaten);
                  t.s.health = t.s.health - t.drawn;
                  t.s.scene = 90;
                  t.playCue(cue::blowLower, 3);
                  t.playCue(cue::okHack);
                }},
      SceneRule{"Straight 6: the stinking dive",
                [](const Turn& t) { return t.s.scene == 54; },
                [](Turn& t) {
                  t.narrate(text::dive);
                  t.s.scene = 117;
                }},
      DrawPoint{"yard damage", [](Turn& t) { return t.fightDamage(20, 30, 3, 15); }},
      SceneRule{"Straight 8: the man in the yard beaten",
                [](const Turn& t) { return t.s.scene == 89 && t.s.health > t.drawn; },
                [](Turn& t) {
                  t.narrate(text::yardBeaten);
                  t.playCue(cue::blowLower, 3);
                  t.s.scene = 90;
                  t.s.health = t.s.health - t.drawn;
                }},
      SceneRule{"Straight 9: the man in the yard wins",
                [](const Turn& t) { return t.s.scene == 89 && t.s.health <= t.drawn; },
                [](Turn& t) {
                  t.narrate(text::yardWins);
                  t.playCue(cue::blowLower, 3);
                  t.s.scene = 800;
                  t.s.health = 0;
                }},
      DrawPoint{"police damage", [](Turn& t) { return t.fightDamage(30, 40, 3, 20); }},
      SceneRule{"Straight 11: the police beaten",
                [](const Turn& t) { return t.s.scene == 51 && t.s.health > t.drawn; },
                encounter::policeBeaten<text::policeBeaten>},
      SceneRule{"Straight 12: shot by the police",
                [](const Turn& t) { return t.s.scene == 51 && t.s.health <= t.drawn; },
                encounter::policeShoot<text::policeShot>},
      SceneRule{"Straight 13: the pass shown to the police",
                [](const Turn& t) { return t.s.scene == 53; },
                [](Turn& t) {
                  t.narrate(text::passShown);
                  t.s.scene = 89;
                  t.playCue(cue::nuclear, 3);
                  t.playCue(cue::bye);
                }},
      SceneRule{"Straight 14: the highway",
                [](const Turn& t) { return t.s.scene == 61; },
                encounter::highway<>},
      SceneRule{"Straight 15: the stranger's offer",
                [](const Turn& t) { return t.s.scene == 22; },
                [](Turn& t) {
                  t.narrate(text::strangersOffer);
                  t.s.scene = 60;
                }},
      SceneRule{"Straight 16: the breeze block kills",
                [](const Turn& t) { return t.s.scene == 50 && t.s.health <= 20; },
                encounter::breezeBlockKills<passage::straight::mugFatal>},
      SceneRule{"Straight 17: the breeze block robs",
                [](const Turn& t) { return t.s.scene == 50 && t.s.health > 20; },
                [](Turn& t) {
                  t.narrate(text::mugRobbed);
                  t.s.health = t.s.health - 20;
                  t.s.cash = 0;
                  t.s.scene = 54;
                  t.playCue(cue::blowLower);
                  t.playCue(cue::laugh);
                }},
      DrawPoint{"rocker damage", [](Turn& t) { return t.fightDamage(25, 30, 3, 10); }},
      SceneRule{"Straight 19: the rockers' pass",
                [](const Turn& t) { return t.s.scene == 23 && t.s.rockersFriend == 1; },
                encounter::rockersPass<text::rockersPass>},
      SceneRule{"Straight 20: the rocker beaten",
                [](const Turn& t) { return t.s.scene == 23 && t.s.health > t.drawn; },
                encounter::rockerBeaten<text::rockerBeaten>},
      SceneRule{"Straight 21: the rocker wins",
                [](const Turn& t) { return t.s.scene == 23 && t.s.health <= t.drawn; },
                encounter::rockerWins<text::rockerWins>},
  };
}

}  // namespace dorvalin
