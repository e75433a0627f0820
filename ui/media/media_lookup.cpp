#include "ui/media/media_lookup.h"

#include <algorithm>
#include <system_error>

#include "core/utf8.h"

namespace dorvalin::media {

namespace fs = std::filesystem;

namespace {

constexpr char32_t kCombiningBreve = 0x0306;
constexpr char32_t kCombiningDiaeresis = 0x0308;

char32_t lower(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp + 0x20;
  if (cp >= 0x0400 && cp <= 0x040F) return cp + 0x50;  // Ѐ..Џ, Ё among them
  if (cp >= 0x0410 && cp <= 0x042F) return cp + 0x20;  // А..Я
  // The rest of the Cyrillic block pairs each capital with the code point after it.
  const bool evenCapital = (cp >= 0x0460 && cp <= 0x0481) || (cp >= 0x048A && cp <= 0x04BF) ||
                           (cp >= 0x04D0 && cp <= 0x04FF);
  if (evenCapital && cp % 2 == 0) return cp + 1;
  if (cp >= 0x04C1 && cp <= 0x04CE && cp % 2 == 1) return cp + 1;
  if (cp == 0x04C0) return 0x04CF;
  return cp;
}

// е + combining diaeresis is ё, и + combining breve is й: names copied from some
// systems arrive decomposed.
bool composeWithPrevious(std::string& out, char32_t cp) {
  const auto endsWith = [&](std::string_view tail) {
    return out.size() >= tail.size() && std::string_view(out).substr(out.size() - tail.size()) == tail;
  };
  if (cp == kCombiningDiaeresis && endsWith("е")) {
    out.replace(out.size() - 2, 2, "ё");
    return true;
  }
  if (cp == kCombiningBreve && endsWith("и")) {
    out.replace(out.size() - 2, 2, "й");
    return true;
  }
  return false;
}

bool plainPart(std::string_view part) {
  return !part.empty() && part != "." && part != ".." &&
         part.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

// The entries of `folder` that match `name` but are spelt otherwise, in name order, so
// the choice does not depend on the order the file system lists a folder in.
std::vector<fs::path> otherSpellings(const fs::path& folder, const std::string& name) {
  std::vector<fs::path> found;
  const std::string wanted = foldCase(name);
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path candidate = it->path();
    if (candidate.filename() != name && foldCase(candidate.filename().string()) == wanted) {
      found.push_back(candidate);
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Walks the parts down from `folder`, the exact spelling first (no folder listing is
// needed for the names the game spells right); a folder spelt two ways ("wav" and
// "WAV") is searched in both.
std::optional<fs::path> findBelow(const fs::path& folder, std::span<const std::string> parts) {
  const auto below = [&](const fs::path& entry) -> std::optional<fs::path> {
    std::error_code ec;
    if (parts.size() > 1) return findBelow(entry, parts.subspan(1));
    if (fs::is_regular_file(entry, ec)) return entry;
    return std::nullopt;
  };
  if (auto found = below(folder / parts.front())) return found;
  for (const fs::path& entry : otherSpellings(folder, parts.front())) {
    if (auto found = below(entry)) return found;
  }
  return std::nullopt;
}

}  // namespace

std::string foldCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const utf8::Decoded d = utf8::decode(text, at);
    if (d.length == 0) {
      out += text[at++];
      continue;
    }
    at += d.length;
    if (!composeWithPrevious(out, d.codePoint)) utf8::encode(lower(d.codePoint), out);
  }
  return out;
}

std::vector<std::string> splitGamePath(std::string_view gamePath) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t stop = gamePath.find('\\', start);
    const std::string_view part = gamePath.substr(start, stop - start);
    if (!plainPart(part)) return {};
    parts.emplace_back(part);
    if (stop == std::string_view::npos) return parts;
    start = stop + 1;
  }
}

std::vector<fs::path> searchFolders(const fs::path& executableFolder,
                                    const fs::path& dataFromProgram,
                                    const fs::path& workingFolder) {
  std::vector<fs::path> folders;
  const auto add = [&](const fs::path& folder) {
    if (folder.empty()) return;
    fs::path normal = folder.lexically_normal();
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    if (std::find(folders.begin(), folders.end(), normal) == folders.end()) {
      folders.push_back(normal);
    }
  };
  add(executableFolder);
  if (!executableFolder.empty()) add(executableFolder / dataFromProgram);
  add(workingFolder);
  return folders;
}

std::vector<fs::path> searchFoldersOfThisProgram() {
  std::error_code ec;
  const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
  std::error_code cwdError;
  const fs::path working = fs::current_path(cwdError);
  // Worked out by the build from the install layout (cmake/InstallLayout.cmake).
  return searchFolders(ec ? fs::path() : executable.parent_path(), DORVALIN_DATA_FROM_PROGRAM,
                       cwdError ? fs::path() : working);
}

std::optional<fs::path> findMedia(std::string_view gamePath, std::span<const fs::path> folders) {
  const std::vector<std::string> parts = splitGamePath(gamePath);
  if (parts.empty()) return std::nullopt;
  for (const fs::path& base : folders) {
    if (auto found = findBelow(base, parts)) return found;
  }
  return std::nullopt;
}

std::string describeFolders(std::span<const fs::path> folders) {
  std::string text;
  for (const fs::path& folder : folders) {
    text += folder.string();
    text += '\n';
  }
  return text;
}

}  // namespace dorvalin::media
