/*
 * Reads a PO file line by line into a map from each msgid to its msgstr. unquoted strips the
 * quotes from one string piece and undoes the four escapes it knows. readPoCatalogue keeps a
 * pointer to the string that a continuation line extends: first the id, then, after msgstr, the
 * translation. It stores the pair when the next msgid or the end of the file closes the entry. Any
 * other line, a bad quote or an unknown escape throws with the file and line number.
 */
#include "po_catalogue.h"

#include <fstream>
#include <stdexcept>

namespace dorvalin::test {

namespace {

// The text between the quotes of a PO string piece, its C escapes undone.
std::string unquoted(const std::string& piece, const std::string& where) {
  if (piece.size() < 2 || piece.front() != '"' || piece.back() != '"') {
    throw std::runtime_error(where + ": expected a quoted string");
  }
  std::string out;
  // The loop stops one short of the end, so the closing quote is never copied.
  for (std::size_t i = 1; i + 1 < piece.size(); ++i) {
    if (piece[i] != '\\') {
      out += piece[i];
      continue;
    }
    // A backslash right before the closing quote has nothing to escape: in "ab\" the index moves
    // onto the last quote and this throws.
    if (++i + 1 >= piece.size()) throw std::runtime_error(where + ": escape at the end");
    switch (piece[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      default: throw std::runtime_error(where + ": unknown escape \\" + piece[i]);
    }
  }
  return out;
}

}  // namespace

std::map<std::string, std::string> readPoCatalogue(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  std::map<std::string, std::string> catalogue;
  std::string id, str;
  std::string* open = nullptr;  // the string the next quoted piece continues
  const auto finishEntry = [&] {
    // The empty msgid (the header) is skipped, a msgid with no msgstr still goes in with an empty
    // translation, and a repeated msgid overwrites the earlier one.
    if (open != nullptr && !id.empty()) catalogue[id] = str;
    id.clear();
    str.clear();
    open = nullptr;
  };
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string where = path + ":" + std::to_string(number);
    // A trailing CR is dropped so that files with CRLF endings read the same.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == '#') continue;
    if (line.rfind("msgid ", 0) == 0) {
      finishEntry();
      open = &id;
      *open = unquoted(line.substr(6), where);
    } else if (line.rfind("msgstr ", 0) == 0 && open == &id) {
      open = &str;
      *open = unquoted(line.substr(7), where);
    } else if (line.front() == '"' && open != nullptr) {
      *open += unquoted(line, where);
    } else {
      throw std::runtime_error(where + ": not a line of a msgid/msgstr entry");
    }
  }
  // The last entry has no following msgid to close it.
  finishEntry();
  return catalogue;
}

}  // namespace dorvalin::test
