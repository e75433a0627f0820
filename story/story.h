#pragma once
// The night's story: the opening passage and the five answer buttons' rule lists.

#include "core/rules.h"

namespace dorvalin {

const Story& dorvalinStory();

// Each list is built in its own file, in the order the rules are walked.
RuleList yesRules();
RuleList noRules();
RuleList leftRules();
RuleList rightRules();
// The Straight list is one list in two halves: near home first, then far from home.
std::vector<RuleItem> straightNearHomeItems();
std::vector<RuleItem> straightFarFromHomeItems();

}  // namespace dorvalin
