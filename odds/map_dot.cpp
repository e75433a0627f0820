/*
 * Builds the DOT text of a night map as one string: a graph header with the translated caption, a
 * box for each scene other than a death, then the arrows for each answer. Boxes and arrows are
 * coloured by their chance through hue(); a box is dashed when best play never reaches it and bold
 * when it ends the night. Consecutive answers with the same scene and answer form one group: a
 * group of one is a direct arrow, a larger group a small filled circle with an arrow to each
 * outcome. Every arrow into a death gets its own label node.
 */
#include "odds/map_dot.h"

#include <cstdio>
#include <set>

#include "i18n/translation.h"
#include "odds/scene_captions.h"
#include "odds_text/odds_words.h"
#include "story/scenes.h"

namespace dorvalin::odds {

namespace {

// A hue from red through yellow to green by the chance, as Graphviz's "hue saturation
// value": pale to fill a box under black text, dark for lines and words on white.
std::string hue(double chance, double saturation, double value) {
  char text[32];
  // The hue is chance/3, so a chance of 0 is red, 0.5 (hue 0.167) yellow and 1 (hue 0.333) green;
  // three decimals keep the text well inside the 32 bytes.
  std::snprintf(text, sizeof text, "%.3f %.3f %.3f", chance / 3.0, saturation, value);
  return text;
}
std::string fill(double chance) { return hue(chance, 0.35, 1.0); }
std::string ink(double chance) { return hue(chance, 1.0, 0.5); }

std::string nodeName(int scene) {
  // Every negative scene number names the single overflow node.
  return scene < 0 ? "overflow" : "s" + std::to_string(scene);
}

bool isDeath(int scene) { return scene == kSceneDead || scene == kSceneDeadInRockersDen; }

std::string answerLabel(const MapAnswer& a) {
  return answerWord(a.answer) + " " + percentText(a.chance);
}

}  // namespace

std::string mapDot(const NightMap& map) {
  std::string dot =
      "digraph night {\n"
      "  graph [rankdir=TB, fontname=\"DejaVu Sans\", fontsize=16, nodesep=0.45, ranksep=0.5,\n"
      "         labelloc=t, label=\"" +
      i18n::translated(N_("Шанс добраться домой при лучшей игре. Пунктир — место, куда "
                          "лучшая игра не заходит; точка — исход решает случай.")) +
      "\"];\n"
      "  node [shape=box, style=\"rounded,filled\", fontname=\"DejaVu Sans\", fontsize=11];\n"
      "  edge [fontname=\"DejaVu Sans\", fontsize=10, penwidth=1.5, arrowsize=0.7];\n";
  for (const MapScene& s : map.scenes) {
    if (isDeath(s.scene)) continue;
    std::string style = "rounded,filled";
    // A scene that ends the night is bold and never dashed, even when best play does not reach it.
    if (!s.metByBestPlay && !s.endsTheNight) style += ",dashed";
    if (s.endsTheNight) style += ",bold";
    // The overflow node shows no number before its caption.
    const std::string number = s.scene < 0 ? "" : std::to_string(s.scene) + ": ";
    dot += "  " + nodeName(s.scene) + " [label=\"" + number + sceneCaption(s.scene) + "\\n" +
           percentText(s.chance) + "\", fillcolor=\"" + fill(s.chance) + "\", color=\"" +
           ink(s.chance) + "\", style=\"" + style + "\"];\n";
  }
  int stubs = 0;
  int forks = 0;
  // The end of one arrow: the scene, or a stub of its own when the scene is a death.
  auto target = [&](int to) {
    if (!isDeath(to)) return nodeName(to);
    // Stub names count up d1, d2 and so on, so two deaths reached from one scene still get
    // separate nodes.
    const std::string stub = "d" + std::to_string(++stubs);
    dot += "  " + stub + " [shape=plaintext, style=\"\", fontsize=10, fontcolor=\"" + ink(0) +
           "\", label=\"" + sceneCaption(to) + "\"];\n";
    return stub;
  };
  auto arrow = [&](const std::string& from, const std::string& to, double chance,
                   const std::string& label) {
    dot += "  " + from + " -> " + to + " [color=\"" + ink(chance) + "\"";
    if (!label.empty()) dot += ", label=\" " + label + " \", fontcolor=\"" + ink(chance) + "\"";
    dot += "];\n";
  };
  for (std::size_t i = 0; i < map.answers.size();) {
    const MapAnswer& a = map.answers[i];
    std::size_t end = i;
    // Only neighbouring entries group: three entries in a row for one answer from scene 4 make one
    // fork with three outgoing arrows.
    while (end < map.answers.size() && map.answers[end].from == a.from &&
           map.answers[end].answer == a.answer) {
      ++end;
    }
    if (end - i == 1) {
      arrow(nodeName(a.from), target(a.to), a.chance, answerLabel(a));
    } else {
      // The draw that decides where this answer leads.
      const std::string fork = "r" + std::to_string(++forks);
      dot += "  " + fork + " [shape=circle, label=\"\", width=0.14, style=filled, fillcolor=\"" +
             ink(a.chance) + "\", color=\"" + ink(a.chance) + "\"];\n";
      // The labelled arrow into the fork takes the group's first entry's chance for its colour and
      // label.
      arrow(nodeName(a.from), fork, a.chance, answerLabel(a));
      for (std::size_t j = i; j < end; ++j) {
        // Outcome arrows carry no label; only their colour shows each outcome's chance.
        arrow(fork, target(map.answers[j].to), map.answers[j].chance, "");
      }
    }
    i = end;
  }
  dot += "}\n";
  return dot;
}

}  // namespace dorvalin::odds
