#pragma once
// The night's story: the opening passage and the five answer buttons' rule lists.

#include "core/rules.h"

namespace dorvalin {

const Story& dorvalinStory();

// Each list is built in its own file, in the order the rules are walked. A rule is labelled
// with its button and its place among that button's rules, counting rules only ("Straight 2:
// the jock stunned"); draw points stand between them under a name of what they draw
// ("jock damage") and take no number. The Straight halves count on as one list, and No's
// rule after the end-of-turn update counts on after the others.
RuleList yesRules();
RuleList noRules();
RuleList leftRules();
RuleList rightRules();
// The Straight list is one list in two halves: near home first, then far from home.
std::vector<RuleItem> straightNearHomeItems();
std::vector<RuleItem> straightFarFromHomeItems();

}  // namespace dorvalin
