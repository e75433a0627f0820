#pragma once
// A few words for each scene on the map of the night.

#include <string_view>

namespace dorvalin::odds {

// The caption of a scene the story uses or of kMapOverflow; empty for any other number.
std::string_view sceneCaption(int scene);

}  // namespace dorvalin::odds
