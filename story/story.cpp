/*
 * Builds the one Story on first call, as a function-local static: the opening passage plus five
 * rule lists, with Straight's two halves joined near home first.
 */
#include "story/story.h"

#include "story/opening_passage.h"

namespace dorvalin {

namespace {

RuleList straightRules() {
  RuleList list{straightNearHomeItems(), {}};
  const std::vector<RuleItem> farFromHome = straightFarFromHomeItems();
  list.items.insert(list.items.end(), farFromHome.begin(), farFromHome.end());
  return list;
}

}  // namespace

const Story& dorvalinStory() {
  static const Story story{
      kOpeningPassage,
      {yesRules(), noRules(), leftRules(), rightRules(), straightRules()},
  };
  return story;
}

}  // namespace dorvalin
