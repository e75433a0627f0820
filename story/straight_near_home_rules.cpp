#include "story/story.h"

namespace dorvalin {

std::vector<RuleItem> straightNearHomeItems() { return {}; }

}  // namespace dorvalin
