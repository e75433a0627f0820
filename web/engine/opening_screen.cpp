// Prints the screen a night opens with, as the session's record of the new night
// (core/turn_record.h, conditions written, in Russian), so that the site's page is written with it
// and shows it before any script runs (web/build_site.mjs). The page can do so only
// because the opening draws nothing a player sees: two nights of different seeds must
// open alike, or the site is not built.

#include <cstdint>
#include <cstdio>
#include <string>

#include "session/night_session.h"
#include "story/story.h"

namespace {

std::string openingOf(std::uint32_t seed) {
  using namespace dorvalin;
  NightSession session(dorvalinStory(), seed);
  return session.startNight();
}

}  // namespace

int main() {
  const std::string opening = openingOf(1);
  if (opening != openingOf(4294967295u)) {
    std::fputs("The opening screen differs from seed to seed: the page cannot be written "
               "with it.\n", stderr);
    return 1;
  }
  std::fputs(opening.c_str(), stdout);
}
