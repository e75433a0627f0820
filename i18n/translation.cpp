#include "i18n/translation.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

namespace dorvalin::i18n {

namespace {

constexpr std::string_view kDomain = "dorvalin";
Language chosen = Language::Russian;
// Russian text to English; empty while Russian is chosen.
std::unordered_map<std::string, std::string> catalogue;

// A compiled catalogue (msgfmt's .mo): a header of 32-bit words, then two tables of
// (length, offset) pairs, the originals and their translations, in the same order. Its
// byte order is told by the magic number. Nothing, for a file that is not one.
std::optional<std::unordered_map<std::string, std::string>> readCompiled(
    const std::string& bytes) {
  constexpr std::uint32_t kMagic = 0x950412de;
  const auto word = [&](std::size_t at, bool swapped) -> std::optional<std::uint32_t> {
    if (at + 4 > bytes.size()) return std::nullopt;
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const auto byte = static_cast<std::uint8_t>(bytes[at + (swapped ? 3 - i : i)]);
      value |= std::uint32_t{byte} << (8 * i);
    }
    return value;
  };
  const std::optional<std::uint32_t> magic = word(0, false);
  if (!magic || (*magic != kMagic && word(0, true) != kMagic)) return std::nullopt;
  const bool swapped = *magic != kMagic;
  const auto count = word(8, swapped);
  const auto originals = word(12, swapped);
  const auto translations = word(16, swapped);
  if (!count || !originals || !translations) return std::nullopt;
  const auto text = [&](std::uint32_t table, std::uint32_t n) -> std::optional<std::string> {
    const auto length = word(table + std::size_t{n} * 8, swapped);
    const auto offset = word(table + std::size_t{n} * 8 + 4, swapped);
    if (!length || !offset || std::size_t{*offset} + *length > bytes.size()) return std::nullopt;
    return bytes.substr(*offset, *length);
  };
  std::unordered_map<std::string, std::string> entries;
  for (std::uint32_t n = 0; n < *count; ++n) {
    std::optional<std::string> original = text(*originals, n);
    std::optional<std::string> translation = text(*translations, n);
    if (!original || !translation) return std::nullopt;
    // The empty original is the catalogue's header, not a text of the game.
    if (!original->empty()) entries.emplace(std::move(*original), std::move(*translation));
  }
  return entries;
}

}  // namespace

std::filesystem::path localeFolderOfThisProgram() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  // Worked out by the build from the install layout (cmake/InstallLayout.cmake).
  return (program.parent_path() / DORVALIN_LOCALE_FROM_PROGRAM).lexically_normal();
}

bool chooseCatalogue(Language language, const std::filesystem::path& localeFolder) {
  chosen = Language::Russian;
  catalogue.clear();
  if (language == Language::Russian) return true;
  const std::filesystem::path file =
      localeFolder / nameOf(language) / "LC_MESSAGES" / (std::string(kDomain) + ".mo");
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto entries = readCompiled(bytes);
  if (!entries) return false;
  chooseCatalogueFrom(std::move(*entries));
  return true;
}

Language chosenLanguage() { return chosen; }

std::string chooseInstalledCatalogue(std::optional<Language> asked, Language otherwise) {
  const std::filesystem::path folder = localeFolderOfThisProgram();
  if (chooseCatalogue(asked.value_or(otherwise), folder) || !asked) return {};
  return "the English catalogue is not installed (" + folder.string() + "/" +
         std::string(nameOf(*asked)) + "/LC_MESSAGES/" + std::string(kDomain) + ".mo)";
}

void chooseCatalogueFrom(std::unordered_map<std::string, std::string> entries) {
  catalogue = std::move(entries);
  chosen = Language::English;
}

std::string translated(std::string_view russian) {
  if (chosen == Language::Russian) return std::string(russian);
  const auto found = catalogue.find(std::string(russian));
  return found == catalogue.end() ? std::string(russian) : found->second;
}

}  // namespace dorvalin::i18n
