/*
 * Keeps one table of the story's scenes with their Russian captions and answers three questions
 * from it by a linear search: whether a number is a scene, the list of every number in the table's
 * order, and a scene's caption. Captions are marked with N_ so that the catalogue's extraction
 * finds them, and they are translated only when asked for, so the catalogue chosen at that moment
 * decides the language.
 */
#include "odds/scene_captions.h"

#include <array>

#include "i18n/marker.h"
#include "i18n/translation.h"
#include "solver/night_map.h"
#include "story/scenes.h"

namespace dorvalin::odds {

namespace {

// A scene number with its untranslated caption; the string_view refers to a literal, which lets
// the table be constexpr.
struct Caption {
  int scene;
  std::string_view words;
};

// The scenes a press can leave a player in. The short endings that only pass on to death
// (run over, shot near home, beaten by the jock) are no place to stand.
constexpr std::array kCaptions = {
    Caption{kSceneStart, N_("начало ночи")},
    Caption{kSceneStranger, N_("мужик в переулке")},
    Caption{kSceneCrowdAhead, N_("толпа справа")},
    Caption{kSceneStreetFight, N_("драка триад с рокерами")},
    Caption{kSceneTalkOrNot, N_("заговорить с мужиком?")},
    Caption{kSceneAfterGang, N_("избит шпаной")},
    Caption{kSceneCafe, N_("кафе у дороги")},
    Caption{kSceneUndergroundFight, N_("бои на пустыре")},
    Caption{kSceneRockersAsk, N_("рокеры зовут")},
    Caption{kScenePastWasteGround, N_("за пустырём")},
    Caption{kSceneAfterStreetFight, N_("ранен в драке")},
    Caption{kSceneUnderBalcony, N_("после цветка на голову")},
    Caption{kSceneAfterCafe, N_("после кафе")},
    Caption{kSceneHotel, N_("гостиница")},
    Caption{kScenePastHotel, N_("за гостиницей")},
    Caption{kSceneAfterThug, N_("после амбала из люка")},
    Caption{kSceneArmWrestling, N_("армрестлинг")},
    Caption{kSceneAfterArmWrestling, N_("после армрестлинга")},
    Caption{kSceneKnifeKept, N_("нож в кармане")},
    Caption{kSceneAfterKarate, N_("каратист побит")},
    Caption{kSceneRockerBeaten, N_("рокер побит")},
    Caption{kSceneRockersPass, N_("пропуск рокеров")},
    Caption{kSceneRobbed, N_("ограблен у дома")},
    Caption{kSceneStrangersOffer, N_("незнакомец что-то продаёт")},
    Caption{kSceneHomeAhead, N_("дом впереди")},
    Caption{kScenePastPolice, N_("мимо ментовки")},
    Caption{kSceneStairs, N_("на лестнице")},
    Caption{kSceneDead, N_("смерть")},
    Caption{kSceneDeadInRockersDen, N_("смерть в логове рокеров")},
    Caption{kSceneDiveBar, N_("вонючая забегаловка")},
    Caption{kSceneThrownOut, N_("выкинут из забегаловки")},
    Caption{kSceneHome, N_("дома")},
};

}  // namespace

bool storyHasScene(int scene) {
  for (const Caption& c : kCaptions) {
    if (c.scene == scene) return true;
  }
  return false;
}

std::string storyScenes() {
  std::string out;
  for (const Caption& c : kCaptions) {
    // A separator goes before every number except the first, so scenes 0, 1 and 2 give "0, 1, 2".
    if (!out.empty()) out += ", ";
    out += std::to_string(c.scene);
  }
  return out;
}

std::string sceneCaption(int scene) {
  // The overflow marker is checked first and given a caption although it is not in the table, so
  // storyHasScene still answers no for it.
  if (scene == kMapOverflow) return i18n::translated(N_("переполнение 16 бит"));
  for (const Caption& c : kCaptions) {
    if (c.scene == scene) return i18n::translated(c.words);
  }
  // Any other number gets an empty caption, which sceneWords in the report then leaves out.
  return {};
}

}  // namespace dorvalin::odds
