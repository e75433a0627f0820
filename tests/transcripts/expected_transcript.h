#pragma once
// What an expected transcript says and how one of its lines is held against the program's.
// Every line must match exactly, with two exceptions:
//   #! include PATH      stands for the lines of another expected transcript (PATH is
//                        relative to the file that names it), so the new game is written once;
//   narrate A […] B      a passage of more than 120 characters whose middle is the game's own
//                        wording: it must open with A and close with B, and each further
//                        piece between two marks must come between them, in order. The
//                        spaces around a mark are words of the passage like any other,
//                        and a mark hides only text that begins and ends with a letter
//                        or digit: a blank, a stop or a quote mark beside a cut is quoted.
// A passage of 120 characters or fewer is written whole; a mark that stands for one fails.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dorvalin::transcript {

inline constexpr std::string_view kElision = "[…]";
// The longest passage that must be written out whole, in characters (not bytes).
inline constexpr std::size_t kWholePassageLimit = 120;

struct ExpectedLine {
  std::string text;
  std::string origin;  // FILE:LINE, for the message on a mismatch
};

// The lines of an expected transcript with its includes expanded. Throws
// std::runtime_error for a file that cannot be read, an unknown #! line or an include loop.
std::vector<ExpectedLine> readExpected(const std::filesystem::path& file);

// Empty when `got` is a line that `want` stands for; otherwise what is wrong.
std::string mismatch(std::string_view got, std::string_view want);

}  // namespace dorvalin::transcript
