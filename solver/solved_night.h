#pragma once
// A night solved ahead, when the game is built: the chance of home of every state that
// play from the opening can reach, in a table small enough to ship with the game and to
// send to a page (some 90 KB for this game's 394 800 states). A hint then presses the
// five answers from where the player stands and looks up where each can lead.
//
// The table, little-endian throughout: "DNO1"; the count of distinct chances and each as
// an IEEE double, the most frequent first; then, up to the end, runs of states whose
// packed keys follow one another and share a chance: the gap from the end of the run
// before, the run's length, and its chance's number, each a base-128 varint. A key packs
// scene, weaponCount, rockersFriend, hasShocker, health and cash, in that order of
// significance, so that a scene's states with one health lie side by side.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "solver/night_solver.h"

namespace dorvalin::odds {

class SpoiltTable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The table of every state the solver has solved.
std::vector<std::uint8_t> solvedNightTable(NightSolver& solver);

class SolvedNight : public NightOdds {
 public:
  // Reads the table (it need not outlive this); throws SpoiltTable if it is not one.
  SolvedNight(const Story& story, bool (*nightIsOver)(int scene),
              std::span<const std::uint8_t> table);
  ~SolvedNight() override;

  // From the table; a state outside it (one play from the opening never reaches) is
  // solved on the spot by a solver of its own.
  double chance(const GameState& state) override;
  // Only from the table.
  std::optional<double> tabled(const GameState& state) const;
  std::size_t states() const { return states_; }

 private:
  struct Run {
    std::uint64_t first;
    std::uint32_t length;
    std::uint32_t value;
  };
  std::vector<double> values_;
  std::vector<Run> runs_;  // in the order of their keys
  std::size_t states_ = 0;
  std::unique_ptr<NightSolver> outside_;
};

}  // namespace dorvalin::odds
