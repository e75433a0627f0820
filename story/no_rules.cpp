// The No button: the player declines whatever the scene offers. Two refusals are fatal
// and end the turn on the spot; a last rule after the end-of-turn update tells the dead.
#include "story/media_names.h"
#include "story/no_passages.h"
#include "story/story.h"

namespace dorvalin {

RuleList noRules() {
  namespace text = passage::no;
  return {{
      // Ends the turn at once: the stat boxes keep the numbers from before the press.
      SceneRule{"No 1: dive bar passed, beaten to death",
                [](const Turn& t) { return t.s.scene == 117; },
                [](Turn& t) {
                  t.narrate(text::diveBarBeaten);
                  t.showMoodPicture(picture::dead);
                  t.s.health = 0;
                  t.playCue(cue::blow, 4);
                  t.s.scene = 99;
                  t.endTurnNow();
                }},
      SceneRule{"No 2: stranger's offer declined",
                [](const Turn& t) { return t.s.scene == 60; },
                [](Turn& t) {
                  t.narrate(text::offerDeclined);
                  t.s.scene = 61;
                  t.playCue(cue::laugh);
                }},
      // Five points of health, not five per cent, whatever the passage says.
      SceneRule{"No 3: hotel passed by",
                [](const Turn& t) { return t.s.scene == 14; },
                [](Turn& t) {
                  t.narrate(text::hotelPassed);
                  t.s.scene = 15;
                  t.s.health = t.s.health - 5;
                }},
      SceneRule{"No 4: arm-wrestling declined",
                [](const Turn& t) { return t.s.scene == 21; },
                [](Turn& t) {
                  t.narrate(text::armWrestlingDeclined);
                  t.s.scene = 22;
                }},
      SceneRule{"No 5: rockers refused, killed",
                [](const Turn& t) { return t.s.scene == 8; },
                [](Turn& t) {
                  t.s.health = 0;
                  t.narrate(text::rockersRefused);
                  t.showMoodPicture(picture::dead);
                  t.s.scene = 99;
                  t.endTurnNow();
                }},
      SceneRule{"No 6: underground fight declined",
                [](const Turn& t) { return t.s.scene == 7; },
                [](Turn& t) {
                  t.s.scene = 9;
                  t.narrate(text::undergroundFightDeclined);
                }},
      // Scene 8 is tested above, so the rockers' question waits for the next press.
      SceneRule{"No 7: triads refused, the rockers' question",
                [](const Turn& t) { return t.s.scene == 3; },
                [](Turn& t) {
                  t.narrate(text::rockersQuestion);
                  t.s.scene = 8;
                }},
      SceneRule{"No 8: cafe passed by",
                [](const Turn& t) { return t.s.scene == 6; },
                [](Turn& t) {
                  t.s.scene = 13;
                  t.narrate(text::cafePassed);
                }},
      // Whatever the player had, the socks hold 0 to 29 dollars.
      SceneRule{"No 9: talk declined, robbed",
                [](const Turn& t) { return t.s.scene == 4; },
                [](Turn& t) {
                  t.narrate(text::robbed);
                  t.s.cash = t.intRnd(30);
                  t.s.health = t.s.health - 25;
                  t.s.scene = 2;
                  t.playCue(cue::blow);
                }},
      // Scene 4 is tested above, so the talk question waits for the next press.
      SceneRule{"No 10: stranger not hit, the question of talking",
                [](const Turn& t) { return t.s.scene == 1; },
                [](Turn& t) {
                  t.narrate(text::talkQuestion);
                  t.s.scene = 4;
                }},
  },
  {
      SceneRule{"No 11: lost",
                [](const Turn& t) { return t.s.health <= 0; },
                [](Turn& t) {
                  t.narrate(text::lost);
                  t.s.scene = 99;
                }},
  }};
}

}  // namespace dorvalin
