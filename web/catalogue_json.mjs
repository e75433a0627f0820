// The catalogue of a PO file as the page hands it to the game: { Russian: English }, for
// every entry translated and not marked fuzzy; the header is left out. An entry with a
// context is keyed as a compiled catalogue keys it, "context\x04Russian", so that it
// cannot take the place of the same text without one.
import { readFileSync } from 'node:fs';

// "…" with C escapes, as a PO file quotes its strings.
function unquoted(text) {
  return text.slice(1, -1).replace(/\\(.)/g, (_, c) => ({ n: '\n', t: '\t' }[c] ?? c));
}

export function catalogueOf(poFile) {
  const entries = {};
  for (const block of readFileSync(poFile, 'utf8').split(/\n\s*\n/)) {
    const fields = {};
    let field = null;
    let fuzzy = false;
    for (const line of block.split('\n')) {
      if (line.startsWith('#,') && /\bfuzzy\b/.test(line)) fuzzy = true;
      const start = line.match(/^(msgctxt|msgid|msgid_plural|msgstr)\s+(".*")$/);
      if (start) {
        field = start[1];
        fields[field] = unquoted(start[2]);
      } else if (field && line.startsWith('"')) {
        fields[field] += unquoted(line);
      } else if (!line.startsWith('#')) {
        field = null;
      }
    }
    if (!fuzzy && fields.msgid && fields.msgstr) {
      const key = 'msgctxt' in fields ? `${fields.msgctxt}\x04${fields.msgid}` : fields.msgid;
      entries[key] = fields.msgstr;
    }
  }
  return entries;
}
