#include "story/story.h"

namespace dorvalin {

std::vector<RuleItem> straightFarFromHomeItems() { return {}; }

}  // namespace dorvalin
