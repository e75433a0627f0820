/*
 * Hands out the odds of the game's own story from the table compiled in, and none for any other
 * story.
 */
#include "solver/built_night/built_night.h"

#include "solver/solved_night.h"
#include "story/scenes.h"
#include "story/story.h"

namespace dorvalin {

// Compares addresses, so only the very object dorvalinStory() returns counts.
bool hasBuiltNight(const Story& story) { return &story == &dorvalinStory(); }

std::unique_ptr<odds::NightOdds> builtNightOdds(const Story& story) {
  if (!hasBuiltNight(story)) return nullptr;
  return std::make_unique<odds::SolvedNight>(story, nightIsOver, builtNightTable());
}

}  // namespace dorvalin
