#pragma once
// The narration box's font: one size for every passage, small enough that the longest
// passage of the story shows whole in the box without scrolling.

#include <QFont>

namespace dorvalin {

QFont narrationFont();

}  // namespace dorvalin
