// The No button: the player declines whatever the scene offers. Two refusals are fatal
// and end the turn on the spot; a last rule after the end-of-turn update tells the dead.
#include "story/media_names.h"
#include "story/no_passages.h"
#include "story/scenes.h"
#include "story/story.h"

namespace dorvalin {

RuleList noRules() {
  namespace text = passage::no;
  return {{
      // Ends the turn at once: no end-of-turn update, and the lost message waits a press.
      SceneRule{"No 1: dive bar passed, beaten to death",
                [](const Turn& t) { return t.state.scene == kSceneDiveBar; },
                [](Turn& t) {
                  t.narrate(text::diveBarBeaten);
                  t.showMoodPicture(picture::dead);
                  t.state.health = 0;
                  t.playCue(cue::blow, 4);
                  t.state.scene = kSceneDead;
                  t.endTurnNow();
                }},
      SceneRule{"No 2: stranger's offer declined",
                [](const Turn& t) { return t.state.scene == kSceneStrangersOffer; },
                [](Turn& t) {
                  t.narrate(text::offerDeclined);
                  t.state.scene = kSceneHomeAhead;
                  t.playCue(cue::laugh);
                }},
      // Five points of health, not five per cent, whatever the passage says.
      SceneRule{"No 3: hotel passed by",
                [](const Turn& t) { return t.state.scene == kSceneHotel; },
                [](Turn& t) {
                  t.narrate(text::hotelPassed);
                  t.state.scene = kScenePastHotel;
                  t.state.health = t.state.health - 5;
                }},
      SceneRule{"No 4: arm-wrestling declined",
                [](const Turn& t) { return t.state.scene == kSceneArmWrestling; },
                [](Turn& t) {
                  t.narrate(text::armWrestlingDeclined);
                  t.state.scene = kSceneAfterArmWrestling;
                }},
      SceneRule{"No 5: rockers refused, killed",
                [](const Turn& t) { return t.state.scene == kSceneRockersAsk; },
                [](Turn& t) {
                  t.state.health = 0;
                  t.narrate(text::rockersRefused);
                  t.showMoodPicture(picture::dead);
                  t.state.scene = kSceneDead;
                  t.endTurnNow();
                }},
      SceneRule{"No 6: underground fight declined",
                [](const Turn& t) { return t.state.scene == kSceneUndergroundFight; },
                [](Turn& t) {
                  t.state.scene = kScenePastWasteGround;
                  t.narrate(text::undergroundFightDeclined);
                }},
      // kSceneRockersAsk is tested above, so the rockers' question waits for the next press.
      SceneRule{"No 7: triads refused, the rockers' question",
                [](const Turn& t) { return t.state.scene == kSceneStreetFight; },
                [](Turn& t) {
                  t.narrate(text::rockersQuestion);
                  t.state.scene = kSceneRockersAsk;
                }},
      SceneRule{"No 8: cafe passed by",
                [](const Turn& t) { return t.state.scene == kSceneCafe; },
                [](Turn& t) {
                  t.state.scene = kSceneAfterCafe;
                  t.narrate(text::cafePassed);
                }},
      // Whatever the player had, the socks hold 0 to 29 dollars.
      SceneRule{"No 9: talk declined, robbed",
                [](const Turn& t) { return t.state.scene == kSceneTalkOrNot; },
                [](Turn& t) {
                  t.narrate(text::robbed);
                  t.state.cash = t.intRnd(30);
                  t.state.health = t.state.health - 25;
                  t.state.scene = kSceneCrowdAhead;
                  t.playCue(cue::blow);
                }},
      // kSceneTalkOrNot is tested above, so the talk question waits for the next press.
      SceneRule{"No 10: stranger not hit, the question of talking",
                [](const Turn& t) { return t.state.scene == kSceneStranger; },
                [](Turn& t) {
                  t.narrate(text::talkQuestion);
                  t.state.scene = kSceneTalkOrNot;
                }},
  },
  {
      SceneRule{"No 11: lost",
                [](const Turn& t) { return t.state.health <= 0; },
                [](Turn& t) {
                  t.narrate(text::lost);
                  t.state.scene = kSceneDead;
                }},
  }};
}

}  // namespace dorvalin
