#pragma once
// The scenes the night has, each with a few words for the map and the route, in the
// player's edition and in the game's own words for its places.

#include <string>

namespace dorvalin::odds {

// Whether the story has this scene (kMapOverflow is no scene).
bool storyHasScene(int scene);
// Every scene the story has, by number: "0, 1, 2, … 1000".
std::string storyScenes();

// The caption of a scene the story has or of kMapOverflow, in the spoken edition; empty
// for any other number.
std::string sceneCaption(int scene);

}  // namespace dorvalin::odds
