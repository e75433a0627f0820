#include "i18n/translation.h"

#include <libintl.h>

#include <clocale>
#include <cstdlib>
#include <system_error>

namespace dorvalin::i18n {

namespace {

constexpr const char* kDomain = "dorvalin";
Language spokenLanguage = Language::Russian;
// The catalogue handed over by speakFrom; empty when gettext's is read.
std::unordered_map<std::string, std::string> handedCatalogue;

}  // namespace

std::filesystem::path localeFolderOfThisProgram() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  // Worked out by the build from the install layout (cmake/InstallLayout.cmake).
  return (program.parent_path() / DORVALIN_LOCALE_FROM_PROGRAM).lexically_normal();
}

bool speak(Language language, const std::filesystem::path& localeFolder) {
  spokenLanguage = Language::Russian;
  handedCatalogue.clear();
  if (language == Language::Russian) return true;
  const std::string name(nameOf(language));
  std::error_code error;
  if (!std::filesystem::is_regular_file(
          localeFolder / name / "LC_MESSAGES" / (std::string(kDomain) + ".mo"), error)) {
    return false;
  }
  bindtextdomain(kDomain, localeFolder.c_str());
  // The catalogue's UTF-8 as it is, whatever the terminal's locale would make of it.
  bind_textdomain_codeset(kDomain, "UTF-8");
  // gettext finds a catalogue by the locale of messages, or by LANGUAGE unless that locale
  // is C. The player's choice may match neither, and a fresh system has no locale but C:
  // C.UTF-8, which every system of ours has, takes LANGUAGE, and LANGUAGE names ours.
  std::setlocale(LC_MESSAGES, "C.UTF-8");
  setenv("LANGUAGE", name.c_str(), 1);
  spokenLanguage = language;
  return true;
}

Language spoken() { return spokenLanguage; }

std::string speakChosen(std::optional<Language> asked, Language otherwise) {
  const std::filesystem::path folder = localeFolderOfThisProgram();
  if (speak(asked.value_or(otherwise), folder) || !asked) return {};
  return "the English catalogue is not installed (" + folder.string() + "/" +
         std::string(nameOf(*asked)) + "/LC_MESSAGES/" + kDomain + ".mo)";
}

void speakFrom(std::unordered_map<std::string, std::string> entries) {
  handedCatalogue = std::move(entries);
  spokenLanguage = Language::English;
}

std::string translated(std::string_view russian) {
  // The empty text would fetch the catalogue's header.
  if (spokenLanguage == Language::Russian || russian.empty()) return std::string(russian);
  const std::string key(russian);
  if (!handedCatalogue.empty()) {
    const auto found = handedCatalogue.find(key);
    return found == handedCatalogue.end() ? key : found->second;
  }
  return dgettext(kDomain, key.c_str());
}

}  // namespace dorvalin::i18n
