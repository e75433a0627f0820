#include "odds/scene_captions.h"

#include <array>

#include "solver/night_map.h"
#include "story/scenes.h"

namespace dorvalin::odds {

namespace {

struct Caption {
  int scene;
  std::string_view words;
};

constexpr std::array kCaptions = {
    Caption{kSceneStart, "a dark lane"},
    Caption{kSceneStranger, "a man in the lane"},
    Caption{kSceneCrowdAhead, "a crowd ahead"},
    Caption{kSceneStreetFight, "a street fight"},
    Caption{kSceneTalkOrNot, "talk to the man?"},
    Caption{kSceneAfterGang, "beaten by a gang"},
    Caption{kSceneCafe, "a café"},
    Caption{kSceneUndergroundFight, "fights for money"},
    Caption{kSceneRockersAsk, "the rockers ask"},
    Caption{kScenePastWasteGround, "past the waste ground"},
    Caption{kSceneAfterStreetFight, "after the street fight"},
    Caption{kSceneUnderBalcony, "after the flower pot"},
    Caption{kSceneAfterCafe, "after the café"},
    Caption{kSceneHotel, "a hotel"},
    Caption{kScenePastHotel, "past the hotel"},
    Caption{kSceneAfterThug, "after the thug"},
    Caption{kSceneArmWrestling, "arm-wrestling"},
    Caption{kSceneAfterArmWrestling, "after arm-wrestling"},
    Caption{kSceneKnifeKept, "a knife kept"},
    Caption{kSceneAfterKarate, "the karate fighter beaten"},
    Caption{kSceneRockerBeaten, "the rocker beaten"},
    Caption{kSceneRockersPass, "the rockers' pass"},
    Caption{kSceneRobbed, "robbed by the house"},
    Caption{kSceneStrangersOffer, "a stranger's offer"},
    Caption{kSceneHomeAhead, "home ahead"},
    Caption{kScenePastPolice, "past the police"},
    Caption{kSceneStairs, "on the stairs"},
    Caption{kSceneDead, "dead"},
    Caption{kSceneDeadInRockersDen, "dead in the rockers' den"},
    Caption{kSceneDiveBar, "the stinking dive"},
    Caption{kSceneThrownOut, "thrown out of the dive"},
    Caption{kSceneHome, "home"},
    Caption{kMapOverflow, "16-bit overflow"},
};

}  // namespace

std::string_view sceneCaption(int scene) {
  for (const Caption& c : kCaptions) {
    if (c.scene == scene) return c.words;
  }
  return {};
}

}  // namespace dorvalin::odds
