// The Left button: from the first turn off the start to the police by the house. Three
// fights draw their damage on every press, in the order police, rocker, thug; in each
// of them a tie loses.
#include "story/left_passages.h"
#include "story/media_names.h"
#include "story/scenes.h"
#include "story/shared_encounters.h"
#include "story/story.h"

namespace dorvalin {

// Builds the Left button's rules as a RuleList. Each SceneRule has a name, a test on the Turn and
// an action, and three DrawPoints stand among the rules. The trailing {} leaves the list's second
// member empty.
RuleList leftRules() {
  namespace text = passage::left;
  // Order matters where tests overlap: Left 1 comes before Left 2 and 3, which do not test
  // hasShocker, so a player with the stun gun also meets one of them. Left 2 and 3 are exact
  // complements on health against t.drawn. The knife rules test a fixed 50 instead of a draw, so
  // health 50 is fatal and 51 survives.
  return {{
      SceneRule{"Left 1: stun gun at the police station",
                [](const Turn& t) { return t.state.scene == kSceneHomeAhead && t.state.hasShocker == 1; },
                [](Turn& t) {
                  // This test reads no draw, and the rule stands before the police DrawPoint.
                  t.narrate(text::policeStunned);
                  t.state.scene = kScenePastPolice;
                  t.playCue(cue::nuclear, 3);
                  t.playCue(cue::phaser);
                }},
      DrawPoint{"police damage", damage<fights::police>},
      SceneRule{"Left 2: fighting off the police",
                [](const Turn& t) { return t.state.scene == kSceneHomeAhead && t.state.health > t.drawn; },
                encounter::policeBeaten<text::policeBeaten>},
      SceneRule{"Left 3: shot by the police",
                [](const Turn& t) { return t.state.scene == kSceneHomeAhead && t.state.health <= t.drawn; },
                encounter::policeShoot<text::policeShot>},
      SceneRule{"Left 4: run over on the motorway",
                [](const Turn& t) { return t.state.scene == kSceneRobbed; },
                encounter::highway<text::motorway>},
      DrawPoint{"rocker damage", damage<fights::rocker>},
      SceneRule{"Left 5: the rockers give a pass",
                [](const Turn& t) {
                  // Listed before Left 6 and 7, whose tests ignore rockersFriend, so a friend also
                  // meets one of them.
                  return t.state.scene == kSceneAfterArmWrestling && t.state.rockersFriend == 1;
                },
                encounter::rockersPass<text::rockersPass>},
      SceneRule{"Left 6: beating the rocker",
                [](const Turn& t) {
                  // Example: health 41 against a drawn 40 lands here; health 40 against 40 fails
                  // this test and meets Left 7.
                  return t.state.scene == kSceneAfterArmWrestling && t.state.health > t.drawn;
                },
                encounter::rockerBeaten<text::rockerBeaten>},
      SceneRule{"Left 7: run down by the rocker",
                [](const Turn& t) {
                  return t.state.scene == kSceneAfterArmWrestling && t.state.health <= t.drawn;
                },
                encounter::rockerWins<text::rockerWins>},
      SceneRule{"Left 8: knife in the back, fatal",
                [](const Turn& t) { return t.state.scene == kSceneAfterThug && t.state.health <= 50; },
                encounter::knifeKills<text::knifeFatal, 1>},
      SceneRule{"Left 9: knife in the back, survived",
                [](const Turn& t) { return t.state.scene == kSceneAfterThug && t.state.health > 50; },
                encounter::knifeKept<text::knifeKept>},
      SceneRule{"Left 10: the arm-wrestler",
                [](const Turn& t) { return t.state.scene == kSceneUnderBalcony; },
                [](Turn& t) {
                  // Left 10, 11, 14, 15 and 17 change no field but scene: each narrates one
                  // passage and moves on.
                  t.narrate(text::armWrestler);
                  t.state.scene = kSceneArmWrestling;
                }},
      SceneRule{"Left 11: the stranger's offer",
                [](const Turn& t) { return t.state.scene == kSceneAfterKarate; },
                [](Turn& t) {
                  t.narrate(text::strangersOffer);
                  t.state.scene = kSceneStrangersOffer;
                }},
      DrawPoint{"thug damage", damage<fights::thug>},
      // The losing case stands first here; the life box shows 0 before the blows land.
      SceneRule{"Left 12: beaten by the thug from the manhole",
                [](const Turn& t) { return t.state.scene == kSceneAfterCafe && t.state.health <= t.drawn; },
                encounter::thugWins<text::thugWins>},
      SceneRule{"Left 13: beating the thug from the manhole",
                [](const Turn& t) { return t.state.scene == kSceneAfterCafe && t.state.health > t.drawn; },
                encounter::thugBeaten<text::thugBeaten>},
      SceneRule{"Left 14: the hotel",
                [](const Turn& t) { return t.state.scene == kSceneAfterStreetFight; },
                [](Turn& t) {
                  t.narrate(text::hotel);
                  t.state.scene = kSceneHotel;
                }},
      SceneRule{"Left 15: the street fight",
                [](const Turn& t) { return t.state.scene == kSceneAfterGang; },
                [](Turn& t) {
                  t.narrate(text::streetFight);
                  t.state.scene = kSceneStreetFight;
                }},
      // Ends the turn at once, without the end-of-turn update: the scene stays 100.
      SceneRule{"Left 16: target practice in the rockers' den",
                [](const Turn& t) { return t.state.scene == kSceneCrowdAhead; },
                [](Turn& t) {
                  // Health and scene are written here directly, because endTurnNow skips the
                  // end-of-turn update.
                  t.narrate(text::rockersDen);
                  t.state.health = 0;
                  t.state.scene = kSceneDeadInRockersDen;
                  t.playCue(cue::gunLower, 3);
                  t.showMoodPicture(picture::dead);
                  t.endTurnNow();
                }},
      SceneRule{"Left 17: the first move of the game",
                [](const Turn& t) { return t.state.scene == kSceneStart; },
                [](Turn& t) {
                  // Only a state in the start scene reaches this rule.
                  t.narrate(text::firstMove);
                  t.state.scene = kSceneStranger;
                }},
  }, {}};
}

}  // namespace dorvalin
