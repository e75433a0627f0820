// The catalogue of a PO file as the page reads it: { Russian: English }, for every entry
// translated and not marked fuzzy; the header is left out.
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
    if (!fuzzy && fields.msgid && fields.msgstr) entries[fields.msgid] = fields.msgstr;
  }
  return entries;
}
