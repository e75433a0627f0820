/*
 * Collects every passage a story can narrate by running each scene rule directly against a grid of
 * game states with a fixed random source, and keeping what it narrates.
 */
#include "story_passages.h"

#include <variant>

#include "support/recording_screen.h"

namespace dorvalin::ui_test {

namespace {

// A random source that returns one fixed fraction on every draw and ignores clock seeding, so each
// run is repeatable.
class SameFraction : public RandomSource {
 public:
  explicit SameFraction(float fraction) : fraction_(fraction) {}
  void seedFromClock() override {}
  float next() override { return fraction_; }

 private:
  float fraction_;
};

void runUnderEveryState(const SceneRule& rule, std::set<std::string>& passages) {
  test::RecordingScreen recording;
  RememberingScreen screen(recording);
  // 8 health × 5 cash × 2 weapon × 4 flag × 2 fraction values give 640 runs per rule; bits 0 and 1
  // of flags feed two separate state fields.
  for (const int health : {-10, 1, 30, 31, 60, 71, 100, 500}) {
    for (const int cash : {0, 30, 50, 200, 1000}) {
      for (const int weapons : {0, 3}) {
        for (const int flags : {0, 1, 2, 3}) {
          for (const float fraction : {0.0F, 0.999F}) {
            GameState state{health, cash, weapons, 0, flags & 1, flags >> 1};
            SameFraction random(fraction);
            FieldUse use;
            StateView view(state, use);
            Turn turn(view, screen, random, nullptr);
            // Fractions 0 and 0.999 put the drawn value at 0 and 99.9, the low and high ends of
            // its range.
            turn.drawn = Single(fraction * 100.0F);
            try {
              rule.act(turn);
            } catch (const OverflowTrap&) {
              // An extreme state, not a passage.
            }
          }
        }
      }
    }
  }
  for (std::string& passage : test::narrations(recording.take())) passages.insert(std::move(passage));
}

}  // namespace

std::set<std::string> everyPassage(const Story& story) {
  std::set<std::string> passages{std::string(story.openingPassage)};
  for (const RuleList& list : story.lists) {
    for (const RuleItem& item : list.items) {
      // Only items holding a SceneRule are run; other kinds of item are skipped.
      if (const auto* rule = std::get_if<SceneRule>(&item)) runUnderEveryState(*rule, passages);
    }
    for (const SceneRule& rule : list.afterTurn) runUnderEveryState(rule, passages);
  }
  return passages;
}

}  // namespace dorvalin::ui_test
