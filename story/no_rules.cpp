#include "story/story.h"

namespace dorvalin {

RuleList noRules() { return {}; }

}  // namespace dorvalin
