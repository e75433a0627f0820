#pragma once
// Text laid out in columns: words wrapped to a width by code points, and paragraphs as
// the terminal's passages stand. The odds' layout uses it in every front end.

#include <string>
#include <string_view>
#include <vector>

namespace dorvalin {

// The widths the terminal game lays its text out for: a wider terminal gets lines this
// long at most, a narrower one as many as fit.
inline constexpr int kNarrowestTerminal = 20;
inline constexpr int kWidestTerminal = 80;

// A paragraph laid out as the passages are, for a terminal `width` columns wide (from
// kNarrowestTerminal): each line after a blank of margin, with one column spare on the right.
std::string paragraph(std::string_view text, int width);

// Greedy word wrap by code points. Runs of spaces inside a line are kept as they are; a
// run that meets the end of a line is dropped there.
std::vector<std::string> wrapText(std::string_view text, int width);

}  // namespace dorvalin
