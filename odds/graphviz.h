#pragma once
// Graphviz's dot, run as a separate program to turn a map into a picture.

#include <optional>
#include <string>

namespace dorvalin::odds {

// Draws the DOT text into an SVG file; nothing when it worked, else why not, for the user.
std::optional<std::string> drawSvg(const std::string& dot, const std::string& svgPath);

}  // namespace dorvalin::odds
