"""Where each word of the game's texts may be broken, as a table the page looks words up in.

Reads {"ru": [text, ...], "en": [text, ...]} on stdin and writes {word: word with soft
hyphens} on stdout, for every word that has a place to break. The places are Debian's
hyphenation patterns (hyphen-ru, hyphen-en-us) applied by pyphen (python3-pyphen), which
reads them from /usr/share/hyphen: browsers hyphenate only where they carry a dictionary
of their own, and Chromium on Linux carries none.
"""

import json
import re
import sys

import pyphen

SOFT_HYPHEN = "\u00ad"
# A run of letters, as the page's lookup (web/page/hyphenation.js) finds words.
WORD = re.compile(r"[^\W\d_]+")
DICTIONARIES = {"ru": "ru_RU", "en": "en_US"}


def main():
    texts = json.load(sys.stdin)
    table = {}
    for language, dictionary in DICTIONARIES.items():
        if dictionary not in pyphen.LANGUAGES:
            sys.exit(f"no {dictionary} hyphenation patterns: install hyphen-{language}")
        hyphenator = pyphen.Pyphen(lang=dictionary)
        for text in texts[language]:
            for word in WORD.findall(text):
                broken = hyphenator.inserted(word, hyphen=SOFT_HYPHEN)
                if broken != word:
                    table[word] = broken
    json.dump(dict(sorted(table.items())), sys.stdout, ensure_ascii=False, separators=(",", ":"))


if __name__ == "__main__":
    main()
