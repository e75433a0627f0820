#pragma once
// Every passage a story can show: the opening one and whatever each rule narrates. Each
// rule's action is run on its own, under a spread of states and drawn values, so a
// passage is found whether or not play can easily reach it.

#include <set>
#include <string>

#include "core/rules.h"

namespace dorvalin::ui_test {

std::set<std::string> everyPassage(const Story& story);

}  // namespace dorvalin::ui_test
