// Writes a gettext template of every passage the story can hand to narrate: the opening,
// then whatever each press from each state play can reach narrates, under every way its
// draws can go. States that end the night are pressed too: a replay script may press on,
// and the rules still answer. Each passage is written once, whole, as the screen is given it, in the
// order a night first meets it.
//
//   dorvalin-passages-pot OUTPUT.pot

#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/choice_button.h"
#include "solver/night_solver.h"
#include "solver/press_branches.h"
#include "solver/state_key.h"
#include "story/story.h"

namespace {

using namespace dorvalin;

struct Passage {
  std::string text;
  std::string whereFirst;
};

// Keeps each passage narrated once, with where it was first met.
class PassageList : public Screen {
 public:
  void narrate(std::string_view text) override {
    if (seen_.insert(std::string(text)).second) passages_.push_back({std::string(text), where_});
  }
  void showLife(Int16) override {}
  void showMoney(Int16) override {}
  void showMoodPicture(std::string_view) override {}
  void playCue(std::string_view) override {}
  void endProgram() override {}

  void setWhere(std::string where) { where_ = std::move(where); }
  const std::vector<Passage>& passages() const { return passages_; }

 private:
  std::unordered_set<std::string> seen_;
  std::vector<Passage> passages_;
  std::string where_;
};

// A PO string's body: the passage's bytes, with C's escapes where PO needs them.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out;
}

std::vector<Passage> everyNarratedPassage(const Story& story) {
  PassageList list;
  list.setWhere("the opening");
  list.narrate(story.openingPassage);
  const GameState opening = odds::openingState(story);
  std::unordered_set<odds::StateKey, odds::StateKeyHash> reached{odds::keyOf(opening)};
  std::deque<GameState> waiting{opening};
  std::vector<odds::PressBranch> outcomes;
  odds::PressRunner runner(story, list);
  while (!waiting.empty()) {
    const GameState state = waiting.front();
    waiting.pop_front();
    for (const ChoiceButtonRow& row : kChoiceButtons) {
      list.setWhere("scene " + std::to_string(state.scene.value()) + ", " +
                    std::string(row.scriptName));
      runner.branches(state, row.button, outcomes);
      for (const odds::PressBranch& outcome : outcomes) {
        if (!outcome.overflow && reached.insert(odds::keyOf(outcome.after)).second) {
          waiting.push_back(outcome.after);
        }
      }
    }
  }
  return list.passages();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: dorvalin-passages-pot OUTPUT.pot\n";
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << "# The passages of Dorvalin, as the story narrates them.\n"
         "msgid \"\"\n"
         "msgstr \"\"\n"
         "\"Project-Id-Version: dorvalin\\n\"\n"
         "\"MIME-Version: 1.0\\n\"\n"
         "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
         "\"Content-Transfer-Encoding: 8bit\\n\"\n";
  for (const Passage& passage : everyNarratedPassage(dorvalin::dorvalinStory())) {
    out << "\n#. first met: " << passage.whereFirst << "\n"
        << "msgid \"" << escaped(passage.text) << "\"\n"
        << "msgstr \"\"\n";
  }
  out.close();
  if (!out) {
    std::cerr << "dorvalin-passages-pot: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
