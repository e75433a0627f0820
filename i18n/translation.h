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

// From now on translated() speaks `language`, English from the catalogue under
// `localeFolder` (LANG/LC_MESSAGES/dorvalin.mo). False, and Russian spoken, when the
// English catalogue is not there.
bool speak(Language language, const std::filesystem::path& localeFolder);
Language spoken();

// The edition the player asked for by name, or else `otherwise`, spoken from this
// program's catalogue. A missing catalogue leaves Russian spoken; for an edition asked
// for by name that is an error, told in the returned message (empty when all is well).
std::string speakChosen(std::optional<Language> asked, Language otherwise);

// From now on translated() speaks English from these entries, Russian text to English:
// for a program that is handed the catalogue rather than finding one installed (the
// page's odds, which run in a worker of the browser).
void speakFrom(std::unordered_map<std::string, std::string> entries);

// The text in the spoken language.
std::string translated(std::string_view russian);

}  // namespace dorvalin::i18n
