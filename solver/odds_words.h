#pragma once
// The odds in the player's words, the same in every front end: a chance as a Russian
// reader writes it, what each answer leaves, and the line that says how a night went.
// Each front end lays the words out its own way.

#include <string>
#include <string_view>

#include "solver/night_hints.h"

namespace dorvalin::odds {

inline constexpr std::string_view kChangesNothingWords = "ничего не изменит";
inline constexpr std::string_view kBestAnswerWords = "лучший ответ";
// While the night's first solve is under way.
inline constexpr std::string_view kWorkingOutTheOddsLine = "Считаю шансы…";

// "72,2 %", with the decimal comma.
std::string percentText(double chance);
// The answer as the keys name it: "да", "налево".
std::string_view answerWord(ChoiceButton button);
// "Шанс добраться домой при лучшей игре — 72,2 %."
std::string bestChanceSentence(const Odds& odds);
// The answer's chance, or that it changes nothing.
std::string answerChanceText(const AnswerOdds& answer);
// The answer to name as the best one: none while nothing gets home.
bool namedBest(const Odds& odds, ChoiceButton button);
// One sentence: the chance the night began with, and the answer that was best at the
// press that decided it.
std::string verdictLine(const NightVerdict& verdict);

}  // namespace dorvalin::odds
