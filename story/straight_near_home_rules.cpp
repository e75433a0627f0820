// The Straight button, first half: from the front door back to the rockers on the
// motorbike. The list runs from the end of the night backwards, so no rule here sets a
// scene that a later rule of the press tests. Four of the six fights draw here.

#include "story/media_names.h"
#include "story/scenes.h"
#include "story/shared_encounters.h"
#include "story/story.h"
#include "story/straight_passages.h"

namespace dorvalin {

// Returns the first Straight half, which straightRules copies ahead of straightFarFromHomeItems
// into the one Straight list.
std::vector<RuleItem> straightNearHomeItems() {
  namespace text = passage::straight;
  return {
      SceneRule{"Straight 1: home",
                [](const Turn& t) { return t.state.scene == kSceneStairs; },
                [](Turn& t) {
                  // kSceneStairs is set by rules 2, 4 and 6 further down; standing first, this
                  // rule only sees it on the press after.
                  t.state.scene = kSceneHome;
                  t.narrate(text::home);
                }},
      DrawPoint{"jock damage", damage<fights::jock>},
      SceneRule{"Straight 2: the jock stunned",
                [](const Turn& t) { return t.state.scene == kSceneThrownOut && t.state.hasShocker == 1; },
                [](Turn& t) {
                  // This rule tests no health and moves the scene to kSceneStairs, so rules 3 and
                  // 4, which test kSceneThrownOut, no longer match in the same press and the
                  // jock's draw goes unused; hasShocker is set by Yes 3, the stun gun bought.
                  t.narrate(text::jockStunned);
                  t.state.scene = kSceneStairs;
                  t.playCue(cue::phaser);
                  t.playCue(cue::okHack);
                }},
      SceneRule{"Straight 3: the jock wins",
                [](const Turn& t) { return t.state.scene == kSceneThrownOut && t.state.health <= t.drawn; },
                [](Turn& t) {
                  // Health equal to the jock's draw counts as a loss: health 30 against a draw of
                  // 30 lands here.
                  t.narrate(text::jockWins);
                  t.state.scene = kSceneBeatenByJock;
                  t.state.health = 0;
                  t.playCue(cue::blowLower, 3);
                }},
      SceneRule{"Straight 4: the jock beaten",
                [](const Turn& t) { return t.state.scene == kSceneThrownOut && t.state.health > t.drawn; },
                [](Turn& t) {
                  t.narrate(text::jockBeaten);
                  // The guard needs health above the draw, so this stays above 0: 45 against 30
                  // leaves 15, and rule 1 takes the player home on the next press.
                  t.state.health = t.state.health - t.drawn;
                  t.state.scene = kSceneStairs;
                  t.playCue(cue::blowLower, 3);
                  t.playCue(cue::okHack);
                }},
      SceneRule{"Straight 5: the stinking dive",
                [](const Turn& t) { return t.state.scene == kSceneRobbed; },
                [](Turn& t) {
                  // kSceneRobbed is set by rule 14 lower down, so the dive appears a press after
                  // the mugging; kSceneDiveBar is then answered by Yes 1 or Yes 2.
                  t.narrate(text::dive);
                  t.state.scene = kSceneDiveBar;
                }},
      DrawPoint{"yard damage", damage<fights::yard>},
      SceneRule{"Straight 6: the man in the yard beaten",
                [](const Turn& t) { return t.state.scene == kScenePastPolice && t.state.health > t.drawn; },
                [](Turn& t) {
                  // Here the winning side stands first; moving the scene to kSceneStairs before
                  // rule 7 is tested means at most one of the pair runs.
                  t.narrate(text::yardBeaten);
                  t.playCue(cue::blowLower, 3);
                  t.state.scene = kSceneStairs;
                  t.state.health = t.state.health - t.drawn;
                }},
      SceneRule{"Straight 7: the man in the yard wins",
                [](const Turn& t) {
                  return t.state.scene == kScenePastPolice && t.state.health <= t.drawn;
                },
                [](Turn& t) {
                  t.narrate(text::yardWins);
                  t.playCue(cue::blowLower, 3);
                  t.state.scene = kSceneKilledNearHome;
                  t.state.health = 0;
                }},
      DrawPoint{"police damage", damage<fights::police>},
      SceneRule{"Straight 8: the police beaten",
                [](const Turn& t) {
                  // Rules 8 and 9 share the police draw and split at equality, so health equal to
                  // the draw matches rule 9.
                  return t.state.scene == kSceneRockerBeaten && t.state.health > t.drawn;
                },
                encounter::policeBeaten<text::policeBeaten>},
      SceneRule{"Straight 9: shot by the police",
                [](const Turn& t) {
                  return t.state.scene == kSceneRockerBeaten && t.state.health <= t.drawn;
                },
                encounter::policeShoot<text::policeShot>},
      SceneRule{"Straight 10: the pass shown to the police",
                [](const Turn& t) { return t.state.scene == kSceneRockersPass; },
                [](Turn& t) {
                  // kScenePastPolice leads to the yard fight of rules 6 and 7, which stand earlier
                  // and so wait for the next press.
                  t.narrate(text::passShown);
                  t.state.scene = kScenePastPolice;
                  t.playCue(cue::nuclear, 3);
                  t.playCue(cue::bye);
                }},
      SceneRule{"Straight 11: the highway",
                [](const Turn& t) { return t.state.scene == kSceneHomeAhead; },
                encounter::highway<>},
      SceneRule{"Straight 12: the stranger's offer",
                [](const Turn& t) { return t.state.scene == kSceneAfterArmWrestling; },
                [](Turn& t) {
                  // Every Yes arm-wrestling rule leaves kSceneAfterArmWrestling;
                  // kSceneStrangersOffer is answered by Yes 3 or Yes 4, both ending at
                  // kSceneHomeAhead, the highway scene of rule 11.
                  t.narrate(text::strangersOffer);
                  t.state.scene = kSceneStrangersOffer;
                }},
      SceneRule{"Straight 13: the breeze block kills",
                [](const Turn& t) { return t.state.scene == kSceneAfterKarate && t.state.health <= 20; },
                encounter::breezeBlockKills<passage::straight::mugFatal>},
      SceneRule{"Straight 14: the breeze block robs",
                [](const Turn& t) { return t.state.scene == kSceneAfterKarate && t.state.health > 20; },
                [](Turn& t) {
                  // The split is at 20: health 20 matches rule 13 and dies, 21 matches here and
                  // leaves 1; cash goes to 0 whatever it was.
                  t.narrate(text::mugRobbed);
                  t.state.health = t.state.health - 20;
                  t.state.cash = 0;
                  t.state.scene = kSceneRobbed;
                  t.playCue(cue::blowLower);
                  t.playCue(cue::laugh);
                }},
      DrawPoint{"rocker damage", damage<fights::rocker>},
      SceneRule{"Straight 15: the rockers' pass",
                [](const Turn& t) {
                  // Rule 15 tests the rockersFriend flag set by Yes 10 and no health; whether 16
                  // or 17 can still match in the same press depends on whether rockersPass moves
                  // the scene off kSceneKnifeKept.
                  return t.state.scene == kSceneKnifeKept && t.state.rockersFriend == 1;
                },
                encounter::rockersPass<text::rockersPass>},
      SceneRule{"Straight 16: the rocker beaten",
                [](const Turn& t) { return t.state.scene == kSceneKnifeKept && t.state.health > t.drawn; },
                encounter::rockerBeaten<text::rockerBeaten>},
      SceneRule{"Straight 17: the rocker wins",
                [](const Turn& t) { return t.state.scene == kSceneKnifeKept && t.state.health <= t.drawn; },
                encounter::rockerWins<text::rockerWins>},
  };
}

}  // namespace dorvalin
