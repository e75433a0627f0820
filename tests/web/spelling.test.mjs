// Every Russian word the page can show or say (its text, names, descriptions, messages
// and manifest) is spelled correctly, by Debian's Hunspell and its Russian dictionary.
// Code comments are English, so any Cyrillic in web/page/ is for the player.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { test } from 'node:test';
import { repo } from './harness.mjs';

// Names the dictionary cannot know, and the odds key's and the mute key's letters.
const OWN_WORDS = new Set(['Дорвалин', 'Ш', 'Ь']);

test('the page\'s Russian is spelled correctly', () => {
  const page = resolve(repo, 'web/page');
  const words = new Map();
  for (const name of readdirSync(page)) {
    const text = readFileSync(resolve(page, name), 'utf8');
    for (const [word] of text.matchAll(/[А-Яа-яЁё]+/g)) {
      if (!OWN_WORDS.has(word)) words.set(word, name);
    }
  }
  const unknown = execFileSync('hunspell', ['-d', 'ru_RU', '-i', 'utf-8', '-l'], {
    input: [...words.keys()].join('\n'), encoding: 'utf8', env: { ...process.env, LANG: 'C.UTF-8' },
  }).split('\n').filter(Boolean);
  assert.deepEqual(unknown.map((w) => `${w} (${words.get(w)})`), []);
});
