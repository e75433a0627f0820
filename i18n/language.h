#pragma once
// The two editions of the game and how a player's settings pick one.

#include <optional>
#include <string_view>

namespace dorvalin::i18n {

enum class Language { Russian, English };

// "ru" or "en", as --lang and ?lang= spell them; nothing for anything else.
std::optional<Language> languageNamed(std::string_view name);
std::string_view nameOf(Language language);

// The settings that name the language of messages, as the environment gives them (a
// variable that is unset is empty).
struct LocaleSettings {
  std::string_view lcAll;
  std::string_view lcMessages;
  std::string_view lang;
  std::string_view language;  // LANGUAGE: a list of preferred languages, "ru:en"
};

// Russian for a Russian locale, English for any other named one. No locale at all (unset,
// C or POSIX, with or without a codeset) names no language: the game then speaks its own,
// Russian, as a program in the C locale shows its messages untranslated.
Language languageOf(const LocaleSettings& settings);
Language languageOfEnvironment();

}  // namespace dorvalin::i18n
