// The Yes button: the player accepts whatever the scene offers.
#include "story/media_names.h"
#include "story/scenes.h"
#include "story/story.h"
#include "story/yes_passages.h"

namespace dorvalin {

namespace {

// A wound, not a fight: nothing is tested, and with two or more weapons the last term
// turns negative and the "wound" heals. The draw comes first, then the 16-bit weapon
// term: in steps, since C++ leaves the order of a subtraction's operands open.
void wound(Turn& t, int spread) {
  const Single drawn = t.intRnd(spread);
  // Worked example: weaponCount 0 gives a term of 10, so health 50 with a draw of 12 ends at 28;
  // weaponCount 3 gives -20, so the same draw leaves 58.
  const Int16 weaponTerm = (1 - t.state.weaponCount) * 10;
  t.state.health = t.state.health - drawn - weaponTerm;
}

}  // namespace

// Builds the Yes list; none of the scenes a Yes rule moves to is one named in a Yes guard, so a
// press settles only the scene it starts in.
RuleList yesRules() {
  namespace text = passage::yes;
  // The trailing empty braces leave RuleList's second member empty, as straightRules does.
  return {{
      SceneRule{"Yes 1: thrown out of the dive bar, killed",
                [](const Turn& t) { return t.state.scene == kSceneDiveBar && t.state.health <= 30; },
                [](Turn& t) {
                  t.narrate(text::diveBarKilled);
                  // Yes 1 and Yes 2 split at 30: health 30 dies here, and 31 survives Yes 2 with
                  // 1.
                  t.state.health = 0;
                  t.playCue(cue::drive2);
                  t.playCue(cue::blow);
                  t.playCue(cue::choke);
                  // Both outcomes move to kSceneThrownOut, where Straight rules 2 to 4 meet the
                  // jock.
                  t.state.scene = kSceneThrownOut;
                }},
      SceneRule{"Yes 2: thrown out of the dive bar, survives",
                [](const Turn& t) { return t.state.scene == kSceneDiveBar && t.state.health > 30; },
                [](Turn& t) {
                  t.narrate(text::diveBarSurvived);
                  t.playCue(cue::drive2);
                  t.playCue(cue::blow);
                  t.state.scene = kSceneThrownOut;
                  t.state.health = t.state.health - 30;
                }},
      SceneRule{"Yes 3: stun gun bought",
                [](const Turn& t) { return t.state.scene == kSceneStrangersOffer && t.state.cash >= 200; },
                [](Turn& t) {
                  t.narrate(text::stunGunBought);
                  // The guard needs at least 200, so paying cannot take cash below 0; hasShocker
                  // is what Straight 2 tests to stun the jock.
                  t.state.cash = t.state.cash - 200;
                  t.state.scene = kSceneHomeAhead;
                  t.state.hasShocker = 1;
                  t.playCue(cue::bye);
                }},
      SceneRule{"Yes 4: stun gun, too poor",
                [](const Turn& t) { return t.state.scene == kSceneStrangersOffer && t.state.cash < 200; },
                [](Turn& t) {
                  t.narrate(text::stunGunTooPoor);
                  // Both stun-gun outcomes end at kSceneHomeAhead, where a Straight press runs the
                  // highway rule.
                  t.state.scene = kSceneHomeAhead;
                }},
      SceneRule{"Yes 5: arm-wrestling, no stake",
                [](const Turn& t) { return t.state.scene == kSceneArmWrestling && t.state.cash < 30; },
                [](Turn& t) {
                  t.narrate(text::armWrestlingNoStake);
                  // Moving the scene off kSceneArmWrestling keeps Yes 6 and Yes 7 from also
                  // matching in this press, so a player with under 30 neither loses nor wins
                  // money.
                  t.state.scene = kSceneAfterArmWrestling;
                  t.playCue(cue::bye);
                }},
      // Health 70 satisfies this rule and the next; standing first, this one wins.
      SceneRule{"Yes 6: arm-wrestling lost",
                [](const Turn& t) { return t.state.scene == kSceneArmWrestling && t.state.health <= 70; },
                [](Turn& t) {
                  t.narrate(text::armWrestlingLost);
                  // Yes 5 has already taken every case under 30, so cash 30 here ends at 0; moving
                  // the scene again keeps Yes 7 from matching at health 70.
                  t.state.cash = t.state.cash - 30;
                  t.state.scene = kSceneAfterArmWrestling;
                  t.playCue(cue::bye);
                }},
      SceneRule{"Yes 7: arm-wrestling won",
                [](const Turn& t) { return t.state.scene == kSceneArmWrestling && t.state.health >= 70; },
                [](Turn& t) {
                  t.narrate(text::armWrestlingWon);
                  t.state.scene = kSceneAfterArmWrestling;
                  t.playCue(cue::okHack);
                  // Only cash of 30 or more with health above 70 gets here, because Yes 5 and Yes
                  // 6 move the scene in every other case.
                  t.state.cash = t.state.cash + 30;
                }},
      SceneRule{"Yes 8: hotel, turned away",
                [](const Turn& t) { return t.state.scene == kSceneHotel && t.state.cash < 50; },
                [](Turn& t) {
                  t.narrate(text::hotelTurnedAway);
                  t.state.scene = kScenePastHotel;
                  t.playCue(cue::bye);
                }},
      // The door lets in anyone with 50 dollars; the bill is 100 all the same.
      SceneRule{"Yes 9: hotel, a rest",
                [](const Turn& t) { return t.state.scene == kSceneHotel && t.state.cash >= 50; },
                [](Turn& t) {
                  t.narrate(text::hotelRest);
                  // Cash between 50 and 99 passes the guard and ends below 0: 60 becomes -40.
                  t.state.cash = t.state.cash - 100;
                  t.state.health = t.state.health + 40;
                  t.state.scene = kScenePastHotel;
                  t.playCue(cue::good);
                }},
      SceneRule{"Yes 10: sided with the rockers",
                [](const Turn& t) { return t.state.scene == kSceneRockersAsk; },
                [](Turn& t) {
                  t.narrate(text::sidedWithRockers);
                  t.state.scene = kSceneAfterStreetFight;
                  // The wound is dealt before rockersFriend is set; the loop plays saw then blow
                  // three times over, six cues in all.
                  wound(t, 30);
                  for (int i = 0; i < 3; ++i) {
                    t.playCue(cue::saw);
                    t.playCue(cue::blow);
                  }
                  t.state.rockersFriend = 1;
                }},
      // The wound is dealt before the sai is handed over, so it counts the old weapons.
      SceneRule{"Yes 11: sided with the triads",
                [](const Turn& t) { return t.state.scene == kSceneStreetFight; },
                [](Turn& t) {
                  t.narrate(text::sidedWithTriads);
                  t.state.scene = kSceneAfterStreetFight;
                  wound(t, 20);
                  t.state.weaponCount = t.state.weaponCount + 1;
                  t.playCue(cue::blow, 3);
                }},
      // No losing branch: the purse always comes, the blow may still be the last one.
      SceneRule{"Yes 12: underground fight",
                [](const Turn& t) { return t.state.scene == kSceneUndergroundFight; },
                [](Turn& t) {
                  // These are two separate draws, cash first: the order of the statements decides
                  // which call of intRnd feeds the purse and which the blow.
                  t.state.cash = t.state.cash + t.intRnd(60);
                  t.state.health = t.state.health - t.intRnd(30);
                  t.narrate(text::undergroundFight);
                  // kScenePastWasteGround is the scene Straight 25 turns into the hotel.
                  t.state.scene = kScenePastWasteGround;
                  t.playCue(cue::blow, 5);
                  t.playCue(cue::cheer);
                }},
      DrawPoint{"cafe roll", [](Turn& t) { return t.intRnd(2); }},
      SceneRule{"Yes 13: cafe, poisoned",
                [](const Turn& t) { return t.state.scene == kSceneCafe && t.drawn == Single(0.0F); },
                [](Turn& t) {
                  // Rule 13 passes on a roll of 0 and rule 14 on 1, both read from the cafe roll
                  // just above; each costs 20 dollars, and the meal gives back the 20 health the
                  // poison takes.
                  t.state.cash = t.state.cash - 20;
                  t.state.health = t.state.health - 20;
                  // kSceneAfterCafe is where the flower pot of Straight 26 and 27 waits.
                  t.state.scene = kSceneAfterCafe;
                  t.narrate(text::cafePoisoned);
                  t.playCue(cue::poison);
                }},
      SceneRule{"Yes 14: cafe, a good meal",
                [](const Turn& t) { return t.state.scene == kSceneCafe && t.drawn == Single(1.0F); },
                [](Turn& t) {
                  t.state.cash = t.state.cash - 20;
                  t.state.health = t.state.health + 20;
                  t.state.scene = kSceneAfterCafe;
                  t.narrate(text::cafeMeal);
                  t.playCue(cue::music2);
                  t.playCue(cue::good);
                }},
      SceneRule{"Yes 15: stranger knocked down",
                [](const Turn& t) { return t.state.scene == kSceneStranger; },
                [](Turn& t) {
                  t.narrate(text::strangerKnockedDown);
                  t.state.scene = kSceneCrowdAhead;
                  // The extra weapon counts in any later wound, lowering by 10 what Yes 10 and Yes
                  // 11 take.
                  t.state.weaponCount = t.state.weaponCount + 1;
                  t.state.cash = t.state.cash + 20;
                  t.playCue(cue::blow);
                }},
      SceneRule{"Yes 16: a drink with the stranger",
                [](const Turn& t) { return t.state.scene == kSceneTalkOrNot; },
                [](Turn& t) {
                  t.narrate(text::drinkWithStranger);
                  // The drink gives 10 health; like Yes 15 it ends at kSceneCrowdAhead, the
                  // wasteland scene of Straight 28.
                  t.state.health = t.state.health + 10;
                  t.state.scene = kSceneCrowdAhead;
                  t.playCue(cue::good);
                  t.playCue(cue::bye);
                }},
  }, {}};
}

}  // namespace dorvalin
