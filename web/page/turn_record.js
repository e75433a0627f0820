// The game's record of a turn as the page reads it: in the page as each turn is played
// back, and in the site's build for the screen a night opens with.

// The lines of the game's record of a turn (core/turn_record.h) as { word, text,
// condition }: a condition line is read as the condition of the picture before it.
export function operations(record) {
  const read = [];
  for (const line of record.split('\n').filter((l) => l !== '')) {
    const space = line.indexOf(' ');
    const word = space < 0 ? line : line.slice(0, space);
    const text = space < 0 ? '' : line.slice(space + 1);
    if (word === 'condition' && read.at(-1)?.word === 'picture') {
      read.at(-1).condition = text;
    } else {
      const escaped = word === 'narrate' || word === 'fatal';
      read.push({ word, text: escaped ? unescaped(text) : text, condition: '' });
    }
  }
  return read;
}

// \n is a line break, \\ a backslash.
function unescaped(text) {
  return text.replace(/\\(.)/g, (_, c) => (c === 'n' ? '\n' : c));
}
