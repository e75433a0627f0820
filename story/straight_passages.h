#pragma once
// What the Straight button tells the player, from the front door back to the start of the
// night. Where Straight meets a situation the Left button also has (the rockers, the
// knife, the thug, the arm-wrestler, the stranger, the hotel) the shared words come from
// the Left passages, so each is written once.

#include <array>
#include <string_view>

#include "story/left_passages.h"
#include "story/passage_join.h"

namespace dorvalin::passage::straight {

// Home: the story, a long run of blanks that scrolls the sign-off out of the first view,
// then a word to the reader.
inline constexpr std::string_view homeStory =
    "Вы наконец-то доплетаетесь до квартиры и падаете отдыхать. А к утру уже прикидываете, "
    "не прогуляться ли снова вечером.";
inline constexpr std::string_view homeSignOff =
    "Продолжение следует! Если вам понравилась эта ночь, ждите вторую часть: дорога домой "
    "не последняя.";
inline constexpr std::array<char, 252> homeBlankRun = [] {
  std::array<char, 252> run{};
  run.fill(' ');
  return run;
}();
inline constexpr std::string_view homeBlanks{homeBlankRun.data(), homeBlankRun.size()};
inline constexpr std::string_view home = join<homeStory, homeBlanks, homeSignOff>;

// The jock outside the house: stunned, winning or beaten.
inline constexpr std::string_view jockMeets =
    "Вы плетётесь дальше и уже не удивляетесь, увидев впереди какого-то качка. Он "
    "останавливает вас и спрашивает закурить.";
inline constexpr std::string_view jockStunnedEnding =
    " С параноидальной улыбкой вы отвечаете: 'Чиииииз'-и применяете шокер. 'Одним качком "
    "меньше', — думаете вы и спокойно заходите в свой дом.";
inline constexpr std::string_view jockStance =
    " За эту ночь вы многому научились и встаёте в боевую стойку.";
inline constexpr std::string_view jockWinsEnding =
    " 'Этот качок оказался крепче предыдущих ' - подумали вы вытекающими мозгами.";
inline constexpr std::string_view jockBeatenEnding =
    " Пара ударов, и качок лежит. Ещё одним качком меньше думаете, вы и заходите в свой "
    "дом.";
inline constexpr std::string_view jockStunned = join<jockMeets, jockStunnedEnding>;
inline constexpr std::string_view jockWins = join<jockMeets, jockStance, jockWinsEnding>;
inline constexpr std::string_view jockBeaten = join<jockMeets, jockStance, jockBeatenEnding>;

// The stinking dive, seen from the Straight road and from the Right one.
inline constexpr std::string_view diveOpening =
    "Вы идёте дальше и видите перед собой какую-то вонючую забегаловку.";
inline constexpr std::string_view diveQuestion = " Зайдёте?";
inline constexpr std::string_view diveSixthSense =
    " Шестое чувство подсказывает, что надо зайти, хотя до дома рукой подать.";
inline constexpr std::string_view dive = join<diveOpening, diveSixthSense, diveQuestion>;

// The man in the player's own yard.
inline constexpr std::string_view yardFight =
    "Вы идёте уже по своему двору уже готовый на всё. Впереди, у самого подъезда, из "
    "темноты вырастает мужской силуэт. Раздумывать некогда: вы разбегаетесь и в прыжке "
    "бьёте его ногой в голову. Парень с криком валится на землю, но тут же вскакивает и "
    "идёт на вас. Что ж, придётся показать всё, чему вы научились за эту ночь.";
inline constexpr std::string_view yardBeatenEnding =
    " Скоро парень валяется, а вы весь избитый поднимаетесь по лестнице.";
inline constexpr std::string_view yardWinsEnding =
    " Парень оказался крепче, чем вы думали. Лучше было бы решить всё по мирному.";
inline constexpr std::string_view yardBeaten = join<yardFight, yardBeatenEnding>;
inline constexpr std::string_view yardWins = join<yardFight, yardWinsEnding>;

// The police station: the fight, or the rockers' pass.
inline constexpr std::string_view policeOpening =
    "Вы проходите мимо ментовки. И из неё выбегают трое";
inline constexpr std::string_view policeGrab =
    " и пытаются скрутить вам руки. Вы решаете отбиваться всем, чем можно. ";
inline constexpr std::string_view passShownEnding =
    ", вы показываете пропуск, и они, посовещавшись, пропускают вас.";
inline constexpr std::string_view policeBeaten =
    join<policeOpening, policeGrab, left::policeBeatenEnding>;
inline constexpr std::string_view policeShot =
    join<policeOpening, policeGrab, left::policeShotEnding>;
inline constexpr std::string_view passShown = join<policeOpening, passShownEnding>;

inline constexpr std::string_view highway =
    "Вы забыли, что перед вашим домом проходит автомагистраль. Последнее, что вы помните, "
    "— огромный ревущий трейлер. Отскребать вас от лобового стекла водителю будет ох как "
    "непросто.";

inline constexpr std::string_view strangersOffer = left::strangersOffer;

// The breeze block, near home: one walk, one blow, two awakenings (or none).
inline constexpr std::string_view mugWalk = "Вы идёте по ночному Харькову и думаете: '";
inline constexpr std::string_view mugThought = "Как хорошо и спокойно я иду'";
inline constexpr std::string_view mugBlow =
    ". Но реальность напоминает, что жизнь не мультик: кто-то подходит сзади и бьёт вас по "
    "голове чем-то вроде шлакоблока.";
inline constexpr std::string_view mugFatalEnding =
    " После этого вам не оклематься. А ведь вы были так близко.";
inline constexpr std::string_view mugRobbedEnding =
    " Вы пришли в себя .И обнаружили, что вас обобрали до нитки. Тем не менее слева уже "
    "виднеется дом.";
inline constexpr std::string_view mugRobbedPrompt = "(Лево, прямо)";
inline constexpr std::string_view mugFatal = join<mugWalk, mugThought, mugBlow, mugFatalEnding>;
inline constexpr std::string_view mugRobbed =
    join<mugWalk, mugThought, mugBlow, mugRobbedEnding, mugRobbedPrompt>;

// The rockers near home. This road spells the district "раёну" where the Left one does not.
inline constexpr std::string_view rockerOpening =
    "Вы уже подходите к своему раёну и вдруг слышите сзади звук ревущего мотоцикла.";
inline constexpr std::string_view rockersPass = left::rockersPass;
inline constexpr std::string_view rockerBeaten =
    join<rockerOpening, left::rockerKnocksDown, left::rockerBeatenMiddle, left::houseOnTheRight>;
inline constexpr std::string_view rockerWins = left::rockerWins;

// The karate fighter by the private houses, met again after the flower pot.
inline constexpr std::string_view karateOpening =
    "Вы идёте мимо частного сектора и вдруг видите разминающегося каратиста. Разминка "
    "окончена, начинается тренировка, и, ";
inline constexpr std::string_view karateSeesYou = "увидев";
inline constexpr std::string_view karateCharge = " вас, каратист с рёвом несётся вам на встречу";
inline constexpr std::string_view karateBeatenEnding =
    " .Пришлось ему накостылять. Куда дальше?(Лево, прямо)";
inline constexpr std::string_view karateKick = ". С криком кия!!! и ударом ноги.";
inline constexpr std::string_view karateWinsEnding = " Ну, вобщем вы знаете эту историю.";
inline constexpr std::string_view karateBeaten =
    join<karateOpening, karateSeesYou, karateCharge, karateBeatenEnding>;
inline constexpr std::string_view karateWins =
    join<karateOpening, karateSeesYou, karateCharge, karateKick, karateWinsEnding>;

// The knife at the dump: this road has its own first words, the Left endings.
inline constexpr std::string_view knifeOpening =
    "Идя по мусорке, вы вдруг чувствуете, что вам кто-то сунул нож под лопатку.";
inline constexpr std::string_view knifeFatal = join<knifeOpening, left::knifeFatalEnding>;
inline constexpr std::string_view knifeKept = join<knifeOpening, left::knifeKeptEnding>;

inline constexpr std::string_view armWrestler = left::armWrestler;
inline constexpr std::string_view thugWins = left::thugWins;
inline constexpr std::string_view thugBeaten = left::thugBeaten;
inline constexpr std::string_view hotel = left::hotel;

// The flower pot from a balcony.
inline constexpr std::string_view flowerPotOptions =
    " Теперь можно пойти прямо, налево или направо.";
inline constexpr std::string_view flowerPotHits = "Вам на голову упал цветок.";
inline constexpr std::string_view flowerPotFatal =
    "Вы идёте под балконом, и тут вам на голову падает цветок. После этого вы клянётесь, "
    "что всю жизнь будете ходить в каске.";
inline constexpr std::string_view flowerPotSurvived = join<flowerPotHits, flowerPotOptions>;

inline constexpr std::string_view wasteland =
    "Вы идёте прямо и видите пустырь, где проходят подпольные бои. Вам предлагают подраться. "
    "Да, нет?";
inline constexpr std::string_view cafe = "Перед вами кафе 'Место на кладбище' зайдёте? Да? нет?";

}  // namespace dorvalin::passage::straight
