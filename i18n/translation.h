#pragma once
// The game's texts in the edition the player reads. Every text is written in Russian,
// the game's own language; the English edition looks each one up, whole, in the
// catalogue (domain "dorvalin"), and a text it does not find is shown as written.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "i18n/language.h"
#include "i18n/formatted.h"

namespace dorvalin::i18n {

// The folder of compiled catalogues for this program: the installed one, found from the
// program's own folder as the install lays them out; a build tree lays them out alike.
std::filesystem::path localeFolderOfThisProgram();

// Chooses the catalogue translated() reads from now on: none for Russian, English from
// the compiled catalogue under `localeFolder` (LANG/LC_MESSAGES/dorvalin.mo), read whole
// into memory. Neither the locale nor the environment is touched, so a window whose
// toolkit has started threads may choose safely. False, and Russian chosen, when the
// English catalogue is not there or cannot be read.
bool chooseCatalogue(Language language, const std::filesystem::path& localeFolder);
// The language of the chosen catalogue.
Language chosenLanguage();

// Chooses the catalogue of the edition the player asked for by name, or else of
// `otherwise`, from this program's locale folder. A missing catalogue leaves Russian
// chosen; for an edition asked for by name that is an error, told in the returned
// message (empty when all is well).
std::string chooseInstalledCatalogue(std::optional<Language> asked, Language otherwise);

// Chooses English from these entries, Russian text to English: for a program that is
// handed the catalogue rather than finding one installed (the page's modules, which run
// in the browser).
void chooseCatalogueFrom(std::unordered_map<std::string, std::string> entries);

// The text in the chosen catalogue's language.
std::string translated(std::string_view russian);

}  // namespace dorvalin::i18n
