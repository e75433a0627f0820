#pragma once
// Every way one press can end, with its chance, found by running the engine itself.
//
// Each Int(Rnd × N) is taken as uniform over 0…N−1 and independent of the others. The
// draws are chosen, not drawn: a press is first run with every draw at 0, and the first
// draw a rule reads that has no value of its own yet is then tried at each of its values
// in turn. A draw no rule reads cannot change the press, so the runs branch only on the
// draws that decide it: a fight reads one of the six draws of the Straight list, not all
// of them.

#include <vector>

#include "core/rules.h"
#include "core/screen.h"

namespace dorvalin::odds {

// One way a press can end: a branch of its draws, with its chance.
struct PressBranch {
  GameState after;
  bool overflow;  // the press stopped on a 16-bit overflow; `after` is where it stopped
  double chance;
};

// The outcomes of pressing `button` in `state`, each state once, their chances summing to 1.
std::vector<PressBranch> pressOutcomes(const Story& story, const GameState& state,
                                        ChoiceButton button);
// The same into a list the caller keeps, for a caller that asks millions of times.
void pressOutcomes(const Story& story, const GameState& state, ChoiceButton button,
                   std::vector<PressBranch>& outcomes);
// The same, with every run of the press shown on `screen`: each way its draws can go, once.
void pressOutcomes(const Story& story, const GameState& state, ChoiceButton button,
                   std::vector<PressBranch>& outcomes, Screen& screen);

}  // namespace dorvalin::odds
