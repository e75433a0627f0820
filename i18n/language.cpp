#include "i18n/language.h"

#include <cstdlib>

namespace dorvalin::i18n {

namespace {

// "C", "POSIX", "C.UTF-8": the locale of no language.
bool namesNoLanguage(std::string_view locale) {
  const std::string_view name = locale.substr(0, locale.find_first_of(".@"));
  return name.empty() || name == "C" || name == "POSIX";
}

bool isRussian(std::string_view locale) {
  return locale.substr(0, locale.find_first_of("_.@:")) == "ru";
}

std::string_view variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

std::optional<Language> languageNamed(std::string_view name) {
  if (name == "ru") return Language::Russian;
  if (name == "en") return Language::English;
  return std::nullopt;
}

std::string_view nameOf(Language language) { return language == Language::English ? "en" : "ru"; }

Language languageOf(const LocaleSettings& settings) {
  // The first one set wins, as for the locale of messages itself.
  std::string_view locale = settings.lcAll;
  if (locale.empty()) locale = settings.lcMessages;
  if (locale.empty()) locale = settings.lang;
  if (namesNoLanguage(locale)) return Language::Russian;
  // A list of preferred languages outranks the locale, but means nothing without one.
  const std::string_view preferred = settings.language.substr(0, settings.language.find(':'));
  if (!preferred.empty()) locale = preferred;
  return isRussian(locale) ? Language::Russian : Language::English;
}

Language languageOfEnvironment() {
  return languageOf({variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG"),
                     variable("LANGUAGE")});
}

}  // namespace dorvalin::i18n
