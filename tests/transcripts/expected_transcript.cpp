#include "expected_transcript.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "core/utf8.h"

namespace dorvalin::transcript {

namespace {

constexpr std::string_view kNarrate = "narrate ";
constexpr std::string_view kInclude = "#! include ";
// Deep enough for any real nesting; a loop stops here instead of running out of stack.
constexpr int kMaxIncludeDepth = 8;

void append(const std::filesystem::path& file, int depth, std::vector<ExpectedLine>& out) {
  if (depth > kMaxIncludeDepth) {
    throw std::runtime_error(file.string() + ": includes nested too deep (a loop?)");
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file.string() + ": cannot be read");
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    const std::string origin = file.string() + ":" + std::to_string(number);
    if (line.starts_with(kInclude)) {
      append(file.parent_path() / line.substr(kInclude.size()), depth + 1, out);
    } else if (line.starts_with("#!")) {
      throw std::runtime_error(origin + ": unknown directive '" + line + "'");
    } else {
      out.push_back({line, origin});
    }
  }
}

std::vector<std::string_view> piecesBetweenMarks(std::string_view want) {
  std::vector<std::string_view> pieces;
  for (std::size_t at = 0;;) {
    const std::size_t mark = want.find(kElision, at);
    pieces.push_back(want.substr(at, mark == std::string_view::npos ? mark : mark - at));
    if (mark == std::string_view::npos) return pieces;
    at = mark + kElision.size();
  }
}

// Letters and digits, Latin and Cyrillic: what a passage's words are made of.
bool isWordCharacter(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
         (c >= U'\u00C0' && c <= U'\u024F' && c != U'\u00D7' && c != U'\u00F7') ||
         (c >= U'\u0400' && c <= U'\u052F');
}

// What a mark may stand for in `got` from `from` to `to`: something, and beside the quoted
// words on either side a letter or digit, never a blank, a stop or a quote mark. Those the
// quoted words keep, so a character changed next to a cut is always seen.
bool canBeHidden(std::string_view got, std::size_t from, std::size_t to) {
  if (to <= from) return false;
  const std::string_view hidden = got.substr(from, to - from);
  if (from > 0 && !isWordCharacter(utf8::decode(hidden, 0).codePoint)) return false;
  if (to < got.size()) {
    std::size_t last = hidden.size() - 1;
    while (last > 0 && (static_cast<unsigned char>(hidden[last]) & 0xC0) == 0x80) --last;
    if (!isWordCharacter(utf8::decode(hidden, last).codePoint)) return false;
  }
  return true;
}

// Whether pieces[i..] can be found in `got` from `at` on, the last one closing it, each
// mark between them standing for what a mark may hide.
bool matchesFrom(std::string_view got, const std::vector<std::string_view>& pieces, std::size_t i,
                 std::size_t at) {
  if (i + 1 == pieces.size()) {
    const std::size_t closing = got.size() - std::min(got.size(), pieces[i].size());
    return closing >= at && got.ends_with(pieces[i]) && canBeHidden(got, at, closing);
  }
  for (std::size_t found = got.find(pieces[i], at); found != std::string_view::npos;
       found = got.find(pieces[i], found + 1)) {
    if (canBeHidden(got, at, found) && matchesFrom(got, pieces, i + 1, found + pieces[i].size())) {
      return true;
    }
  }
  return false;
}

// Whether `got` opens with the first piece, closes with the last, and holds the others
// in order between them, no two overlapping, each mark hiding only what it may.
bool matchesPieces(std::string_view got, const std::vector<std::string_view>& pieces) {
  if (!got.starts_with(pieces.front())) return false;
  return matchesFrom(got, pieces, 1, pieces.front().size());
}

}  // namespace

std::vector<ExpectedLine> readExpected(const std::filesystem::path& file) {
  std::vector<ExpectedLine> out;
  append(file, 0, out);
  return out;
}

std::string mismatch(std::string_view got, std::string_view want) {
  if (!want.starts_with(kNarrate) || want.find(kElision) == std::string_view::npos) {
    return got == want ? "" : "differs";
  }
  if (!got.starts_with(kNarrate)) return "differs";
  const std::string_view passage = got.substr(kNarrate.size());
  if (!matchesPieces(passage, piecesBetweenMarks(want.substr(kNarrate.size())))) {
    return "differs in its quoted words";
  }
  if (utf8::codePointCount(passage) <= kWholePassageLimit) {
    return "is a passage of " + std::to_string(utf8::codePointCount(passage)) +
           " characters, to be written whole";
  }
  return "";
}

}  // namespace dorvalin::transcript
