// The edition the language switch offers while the page speaks `language`, named in its
// own language.
export function otherEdition(language) {
  return language === 'ru' ? { lang: 'en', name: 'English' } : { lang: 'ru', name: 'Русский' };
}
