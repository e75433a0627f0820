#include "expected_transcript.h"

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

// Whether `got` opens with the first piece, closes with the last, and holds the others
// in order between them, no two overlapping.
bool matchesPieces(std::string_view got, const std::vector<std::string_view>& pieces) {
  const std::string_view first = pieces.front();
  const std::string_view last = pieces.back();
  if (got.size() < first.size() + last.size()) return false;
  if (!got.starts_with(first) || !got.ends_with(last)) return false;
  const std::string_view middle = got.substr(first.size(), got.size() - first.size() - last.size());
  std::size_t at = 0;
  for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
    const std::size_t found = middle.find(pieces[i], at);
    if (found == std::string_view::npos) return false;
    at = found + pieces[i].size();
  }
  return true;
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
