#pragma once
// The odds in the player's words, the same in every front end and in the edition the
// player reads: a chance as the reader writes it, and what each answer leaves. Each
// front end lays the words out its own way.

#include <string>

#include "solver/night_solver.h"

namespace dorvalin::odds {

std::string changesNothingWords();
std::string bestAnswerWords();
// While the night's first solve is under way.
std::string workingOutTheOddsLine();

// "72,2 %", with the decimal comma a Russian reader expects; "72.2%" in English.
std::string percentText(double chance);
// The answer as the keys name it: "да", "налево".
std::string answerWord(ChoiceButton button);
// "Шанс добраться домой при лучшей игре — 72,2 %."
std::string bestChanceSentence(const Odds& odds);
// The answer's chance, or that it changes nothing.
std::string answerChanceText(const AnswerOdds& answer);
// The answer to name as the best one: none while nothing gets home.
bool namedBest(const Odds& odds, ChoiceButton button);

}  // namespace dorvalin::odds
