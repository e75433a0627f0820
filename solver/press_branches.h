#pragma once
// Every way one press can end, with its chance, found by running the engine itself.
//
// Each Int(Rnd × N) is taken as uniform over 0…N−1 and independent of the others. The
// draws are chosen, not drawn: a press is first run with every draw at 0, and the first
// draw a rule reads that has no value of its own yet is then tried at each of its values
// in turn. A draw no rule reads cannot change the press, so the runs branch only on the
// draws that decide it: a fight reads one of the six draws of the Straight list, not all
// of them.

#include <memory>
#include <vector>

#include "core/rules.h"
#include "core/screen.h"

namespace dorvalin::odds {

struct PressBranch {
  GameState after;
  bool overflow;  // the press stopped on a 16-bit overflow; `after` is where it stopped
  double chance;
};

// Runs presses through the engine with the draws chosen. Everything a run needs is made
// once, so that a solver that runs millions allocates nothing per run, and a press that
// neither read nor wrote the money is run once for every state that differs from its
// state in the money alone (the engine tells which fields a press used). The story and
// the screen outlive this.
class PressRunner {
 public:
  PressRunner(const Story& story, Screen& screen);
  ~PressRunner();
  PressRunner(const PressRunner&) = delete;
  PressRunner& operator=(const PressRunner&) = delete;

  // The branches of pressing `button` in `state`, each state once, their chances summing
  // to 1, into a list the caller keeps; every run shows on the screen.
  void branches(const GameState& state, ChoiceButton button, std::vector<PressBranch>& out);

 private:
  class Runs;
  std::unique_ptr<Runs> runs_;
};

}  // namespace dorvalin::odds
