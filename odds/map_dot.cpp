#include "odds/map_dot.h"

#include <cstdio>

#include "odds/scene_captions.h"

namespace dorvalin::odds {

namespace {

// Red through yellow to green, as a Graphviz "hue saturation value" colour; a lower
// value for text, which must stand out on white.
std::string colour(double chance, double value = 0.85) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f 0.700 %.3f", chance / 3.0, value);
  return text;
}

std::string percent(double chance) {
  char text[16];
  std::snprintf(text, sizeof text, "%.1f%%", chance * 100.0);
  return text;
}

std::string nodeName(int scene) {
  return scene < 0 ? "overflow" : "s" + std::to_string(scene);
}

}  // namespace

std::string mapDot(const NightMap& map) {
  std::string dot =
      "digraph night {\n"
      "  graph [rankdir=TB, fontname=\"DejaVu Sans\", nodesep=0.25, ranksep=0.6,\n"
      "         label=\"Chance of getting home under the best play. Dashed: a scene the best "
      "play never enters, weighed as random play meets it.\", labelloc=t];\n"
      "  node [shape=box, style=\"rounded,filled\", fontname=\"DejaVu Sans\", fontsize=10];\n"
      "  edge [fontname=\"DejaVu Sans\", fontsize=9, penwidth=1.6];\n";
  for (const MapScene& s : map.scenes) {
    std::string style = "rounded,filled";
    if (!s.metByBestPlay && !s.endsTheNight) style += ",dashed";
    if (s.endsTheNight) style += ",bold";
    const std::string number = s.scene < 0 ? "" : std::to_string(s.scene) + ": ";
    dot += "  " + nodeName(s.scene) + " [label=\"" + number + std::string(sceneCaption(s.scene)) +
           "\\n" + percent(s.chance) + "\", style=\"" + style + "\", fillcolor=\"" +
           colour(s.chance) + "\"];\n";
  }
  for (const MapAnswer& a : map.answers) {
    dot += "  " + nodeName(a.from) + " -> " + nodeName(a.to) + " [label=\"" +
           std::string(choiceButtonName(a.answer)) + " " + percent(a.chance) + "\", color=\"" +
           colour(a.chance) + "\", fontcolor=\"" + colour(a.chance) + "\"];\n";
  }
  dot += "}\n";
  return dot;
}

}  // namespace dorvalin::odds
