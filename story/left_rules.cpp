#include "story/story.h"

namespace dorvalin {

RuleList leftRules() { return {}; }

}  // namespace dorvalin
