/*
 * Holds the Yes button's passages as compile-time string_view constants, one finished passage for
 * each Yes rule that narrates. Longer passages are assembled with join from shared pieces, and the
 * pieces carry their own leading and trailing spaces, as crowdOnTheRight does. Each finished
 * constant is read by the rule in yes_rules.cpp that narrates it, and the numbers in the text
 * match what that rule adds or takes.
 */
#pragma once
// What the Yes button tells the player, one constant per rule.

#include <string_view>

#include "story/passage_join.h"

namespace dorvalin::passage::yes {

// The dive bar: both throws share the flight and differ in the cry's spacing and landing.
inline constexpr std::string_view diveBarOpening =
    "Вы заходите в забегаловку и собираетесь спокойно выпить. Но вышибале сразу не "
    "понравилась ваша физиономия: он хватает вас за шкирку и вышвыривает на улицу. С криком:";
inline constexpr std::string_view cryWithBlank = " '";
inline constexpr std::string_view cryWithoutBlank = "'";
inline constexpr std::string_view diveBarFlight =
    "Я умею летать!' вы пролетаете метров пять, неудачно приземляетесь и ";
inline constexpr std::string_view diveBarDeathLanding =
    "бьётесь виском в камень. Но зато вы умерли как лётчик.";
inline constexpr std::string_view diveBarSurvivalLanding =
    "бьётесь лицом в асфальт. Придя в себя вы плетётесь дальше.";
// Narrated by Yes 1 at health 30 or less; diveBarSurvived goes with Yes 2.
inline constexpr std::string_view diveBarKilled =
    join<diveBarOpening, cryWithBlank, diveBarFlight, diveBarDeathLanding>;
inline constexpr std::string_view diveBarSurvived =
    join<diveBarOpening, cryWithoutBlank, diveBarFlight, diveBarSurvivalLanding>;

// The second sentence starts with a Latin capital O: the passage is quoted to the letter,
// slip included.
inline constexpr std::string_view stunGunBought =
    "Мужик дал вам шокер. Oтпадная вещица.Тем не менее впереди уже виднеется дом.";
// Narrated by Yes 4 when cash is under 200; both stun-gun passages end with home in sight,
// matching kSceneHomeAhead.
inline constexpr std::string_view stunGunTooPoor =
    "С такими финансам и высморкаться нельзя. Тем не менее, впереди уже виднеется дом.";

// The 30 dollars named here is the stake Yes 5 checks and that Yes 6 and Yes 7 take or pay.
inline constexpr std::string_view armWrestlingNoStake = "У тебя нет даже 30$, вали отсюда.";
inline constexpr std::string_view armWrestlingLost = "Слабовато! Вали отсюда.";
inline constexpr std::string_view armWrestlingWon =
    "Ты перебарываешь его, и он честно кладёт на стол 30$";

// Yes 8, for cash under 50; hotelRest goes with Yes 9.
inline constexpr std::string_view hotelTurnedAway =
    "Вы бы хотели зайти в эту гостиницу, но персонал, едва взглянув на ваш кошелёк, не "
    "пустил вас даже в вестибюль: такие кошельки здесь не селят. Вы решили пойти прямо или "
    "направо.";
inline constexpr std::string_view hotelRest =
    "Вы передохнули пару часиков и опять спешите домой на встречу "
    "неприятностям.(прямо, направо).";

// Yes 10 narrates this while setting rockersFriend, the flag the Straight rockers' pass later
// tests.
inline constexpr std::string_view sidedWithRockers =
    "Вас слегонца порезали, но зато рокеры вас больше трогать не будут. Теперь.. прямо "
    "налево или направо?";
// The sai named here is the weapon Yes 11 adds to weaponCount.
inline constexpr std::string_view sidedWithTriads =
    "Вас немного откостыляли но триады подарили вам хорошее оружие - саи. Теперь.. прямо "
    "налево или направо?";

inline constexpr std::string_view undergroundFight =
    "Вы забиваете лоха на ринге. Куда теперь прямо или направо?";

// Yes 13, on a cafe roll of 0; cafeMeal is Yes 14, on a roll of 1.
inline constexpr std::string_view cafePoisoned =
    "Официантка очень мило улыбалась, но подсунула какую-то фигню, и вы отравились. Куда "
    "пойдёте теперь прямо или налево?.";
inline constexpr std::string_view cafeMeal = "Вы поели. Теперь прямо или налево?";

// The man in the side street: beaten or befriended, the player then sees the crowd.
inline constexpr std::string_view crowdOnTheRight =
    " Оглядевшись, вы замечаете справа какую-то толпу. ";
// The knuckle-duster and 20 dollars found here are the weapon and cash Yes 15 adds.
inline constexpr std::string_view strangerFloored =
    "Он не ожидал такого коварства. Парой увесистых ударов вы укладываете его на асфальт, а "
    "у него в карманах находите кастет и 20$.";
inline constexpr std::string_view strangerFlooredPrompt =
    "Куда теперь пойдёте? Налево, направо или прямо?";
inline constexpr std::string_view strangerKnockedDown =
    join<strangerFloored, crowdOnTheRight, strangerFlooredPrompt>;
inline constexpr std::string_view strangerDrink =
    "Он оказался не плохим парнем. Вы пропускаете с ним по кружке, и он по-дружески "
    "советует вам пока не сворачивать налево.";
inline constexpr std::string_view strangerDrinkPrompt = "Налево, направо или прямо?";
// Yes 16 narrates this joined passage; both stranger outcomes end at kSceneCrowdAhead, which the
// shared crowd sentence sets up.
inline constexpr std::string_view drinkWithStranger =
    join<strangerDrink, crowdOnTheRight, strangerDrinkPrompt>;

}  // namespace dorvalin::passage::yes
