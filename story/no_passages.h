/*
 * Each string here is narrated by one No rule in noRules(), which reaches them through the alias
 * text. The two questions, rockersQuestion and talkQuestion, move the player to a scene whose own
 * No rule sits earlier in the list, so their answer comes on a later press.
 */
#pragma once
// What the No button tells the player, one constant per rule.

#include <string_view>

namespace dorvalin::passage::no {

// The rule that narrates this zeroes health and ends the turn at once, so these are the last words
// the press shows.
inline constexpr std::string_view diveBarBeaten =
    "Вы проходите мимо, но тут вылетает целая толпа лохов, которым срочно нужно на ком-то "
    "размяться. Вас бьют ногами долго и старательно, пока у кого-то не пропадает пульс. К "
    "сожалению вашего.";
inline constexpr std::string_view offerDeclined =
    "Мужик как-то странно посмеялся и ищез в подворотне.Тем не менее впереди уже виднеется "
    "дом.";
inline constexpr std::string_view hotelPassed =
    "Вы очень устали и всё равно не зашли в гостиницу, у вас опускаются руки.(-5%)Дальше вы "
    "решили пойти на...(право, прямо)";
inline constexpr std::string_view armWrestlingDeclined = "Не хотите, как хотите теперь куда?";
// The prompt for END stands in for the lost message, because this rule ends the turn on the spot
// and the last No rule does not run on this press.
inline constexpr std::string_view rockersRefused =
    "После разборок они разобрались и с вами.Нажмите клавишу END.";
inline constexpr std::string_view undergroundFightDeclined =
    "Вы решив не рисковать идёте дальше. Теперь прямо или направо?";
inline constexpr std::string_view rockersQuestion = "На сторону рокеров? Да, нет?";
inline constexpr std::string_view cafePassed =
    "Со вздохом пройдя мимо неоновой вывески, вы пошли...(прямо, лево)?";
inline constexpr std::string_view robbed =
    "У вас не сработало шестое чувство. Едва вы прошли мимо, мужик вырубил вас кастетом и, "
    "пока вы отдыхали на асфальте, обчистил до нитки. Хорошо, что на чёрный день вы "
    "припрятали немного в носках. Куда теперь? Налево, направо или прямо?";
inline constexpr std::string_view talkQuestion = "Поговорите с ним?Да,нет.";
// Narrated by the last No rule whenever health is 0 or less after the end-of-turn update, and
// again on any later No press while the player is dead.
inline constexpr std::string_view lost = "Вы проиграли, нажмите клавишу END.";

}  // namespace dorvalin::passage::no
