#include "story/story.h"

namespace dorvalin {

RuleList rightRules() { return {}; }

}  // namespace dorvalin
