#pragma once
// What the Right button tells the player. Most of its places are also reached by going
// straight or left; those passages are built from the same pieces.

#include <string_view>

#include "story/left_passages.h"
#include "story/passage_join.h"
#include "story/straight_passages.h"

namespace dorvalin::passage::right {

inline constexpr std::string_view diveSixthSense =
    " Шестое чувство шепчет, что зайти надо, хотя дом уже совсем близко.";
inline constexpr std::string_view dive =
    join<straight::diveOpening, diveSixthSense, straight::diveQuestion>;

inline constexpr std::string_view strangersOffer = left::strangersOffer;

// The breeze block: this road thinks with a blank after the quote mark when it is fatal,
// and sees the house "(Лево, право)" when it is not.
inline constexpr std::string_view blank = " ";
inline constexpr std::string_view mugRobbedPrompt = "(Лево, право)";
inline constexpr std::string_view mugFatal =
    join<straight::mugWalk, blank, straight::mugThought, straight::mugBlow,
         straight::mugFatalEnding>;
inline constexpr std::string_view mugRobbed =
    join<straight::mugWalk, straight::mugThought, straight::mugBlow, straight::mugRobbedEnding,
         mugRobbedPrompt>;

// The karate fighter: won as on the Straight road; lost with the misspelt "увидив".
inline constexpr std::string_view karateSeesYouMisspelt = "увидив";
inline constexpr std::string_view karateWinsEnding = " Ну, в общем вы знаете эту историю.";
inline constexpr std::string_view karateWins =
    join<straight::karateOpening, karateSeesYouMisspelt, straight::karateCharge,
         straight::karateKick, karateWinsEnding>;

inline constexpr std::string_view armWrestler = left::armWrestler;

inline constexpr std::string_view dog =
    "Вы сворачиваете на право и... Н-да кто-то отпустил своего волкодавчика погулять без "
    "намордника.";

inline constexpr std::string_view thugBlow = left::thugBeaten;

inline constexpr std::string_view flowerPot =
    join<straight::flowerPotFatal, straight::flowerPotOptions>;

inline constexpr std::string_view streetFight = left::streetFight;

inline constexpr std::string_view firstMove =
    "Захотев узнать что, это были за крики, вы сворачиваете направо. Навстречу вам вываливает "
    "толпа мелкой шпаны. Без всяких причин вас деловито избивают и уходят, оставив лежать "
    "посреди улицы. Когда в глазах наконец проясняется, вы замечаете слева какую-то толпу, "
    "а прямо впереди огни. Почесав отстуканный затылок вы решили пойти на... Лево, прямо.";

}  // namespace dorvalin::passage::right
