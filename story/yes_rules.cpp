#include "story/story.h"

namespace dorvalin {

RuleList yesRules() { return {}; }

}  // namespace dorvalin
