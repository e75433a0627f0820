#pragma once
// The translations of a gettext PO file, by the text they translate. It reads what the
// game's catalogue holds: comments, flags, and msgid/msgstr pairs each in one or more
// quoted pieces. The header (the entry with an empty msgid) is left out.

#include <map>
#include <string>

namespace dorvalin::test {

// Throws std::runtime_error for a file it cannot open or a line it does not understand.
std::map<std::string, std::string> readPoCatalogue(const std::string& path);

}  // namespace dorvalin::test
