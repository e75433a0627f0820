// Long words broken by the language's rules in every browser, not only where it carries a
// hyphenation dictionary: each word of the story is looked up in hyphens.json, written
// when the site is built from Debian's hyphenation patterns (web/hyphenation_table.py),
// and shown with soft hyphens where it may break. Looked up by the word, so a finished
// text is hyphenated the same whichever edition and whatever code produced it. Until the
// table arrives, and for a word it lacks, the text shows as it is.
const SOFT_HYPHEN = /\u00ad/g;
let table = new Map();

export async function loadHyphenation() {
  const response = await fetch('hyphens.json');
  if (!response.ok) throw new Error(`hyphens.json: ${response.status}`);
  table = new Map(Object.entries(await response.json()));
}

export function hyphenated(text) {
  return table.size === 0 ? text : text.replace(/\p{L}+/gu, (word) => table.get(word) ?? word);
}

// What is copied is the words as written.
export function withoutSoftHyphens(text) {
  return text.replace(SOFT_HYPHEN, '');
}
