// What a player keeps of a night and shows to others: the link that plays it again
// (?night=…), its text as the terminal saves it, and, after the night of the day, the
// line to share. The game makes all three; the page copies and hands over.
import { translated } from './edition.js';

const $ = (id) => document.getElementById(id);

// The clipboard, where the browser allows it; the answer says whether it did.
async function copied(text) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    return false;
  }
}

export class Keeping {
  #engine;
  #odds;
  #night;
  #today;
  // The link last shared, and whether it went to the clipboard.
  #shared = null;
  // The night of the day being played: the date it was played for.
  #day = null;
  // Its line, once it has ended.
  #dayResult = null;

  // engine: the player's evening (engine.js); odds: odds.js; night: night.js; today():
  // the date the player's calendar shows.
  constructor(engine, odds, night, today) {
    this.#engine = engine;
    this.#odds = odds;
    this.#night = night;
    this.#today = today;
    $('share').addEventListener('click', () => this.share());
    $('nightText').addEventListener('click', () => this.saveText());
    $('copyDayResult').addEventListener('click', () => this.#copyDayResult());
  }

  // The night about to start is the night of `date` ({ year, month, day }), or no day's.
  set day(date) {
    this.#day = date;
    this.#dayResult = null;
  }

  // The link to the night as it stands: copied, and shown either way, selected when it
  // could not be copied, for the player to copy.
  async share() {
    const link = new URL(`?night=${this.#engine.nightLink()}`, location.href).href;
    this.#shared = { link, copied: await copied(link) };
    this.#writeShared();
    $('shared').hidden = false;
    if (!this.#shared.copied) {
      $('sharedLink').focus();
      $('sharedLink').select();
    }
  }

  // A press or a new night: the link shown is of a place the night has left.
  forget() {
    this.#shared = null;
    $('shared').hidden = true;
  }

  // The night's text, handed to the browser as a file to keep. A night that is over
  // closes with its ending, the day's line and how it went, as the terminal saves it.
  async saveText() {
    const facts = this.#engine.facts();
    const closing = [];
    if (!this.#night.accepting || facts.nightIsOver) {
      if (facts.nightIsOver) closing.push(facts.endingLine);
      if (this.#dayResult?.line) closing.push(this.#dayResult.line);
      const verdict = await this.#odds.verdict(this.#engine.history());
      if (verdict) closing.push(verdict);
    }
    const file = new Blob([this.#engine.transcript(closing)], { type: 'text/plain;charset=utf-8' });
    const save = document.createElement('a');
    save.href = URL.createObjectURL(file);
    save.download = this.#engine.transcriptFileName(this.#day ?? this.#today());
    save.click();
    setTimeout(() => URL.revokeObjectURL(save.href));
  }

  // The game has ended the night: after the night of the day, its line on the cover.
  async nightEnded(facts) {
    if (this.#day === null) return;
    const history = this.#engine.history();
    this.#dayResult = { history, home: facts.reachedHome, line: null };
    await this.#writeDayResult();
  }

  // The page's words, and the game's line, in the edition just switched to.
  async retell() {
    if (this.#shared) this.#writeShared();
    if (this.#dayResult) await this.#writeDayResult();
  }

  #writeShared() {
    $('sharedSaid').textContent = translated(this.#shared.copied
      ? 'Ссылка на ночь скопирована:' : 'Ссылку на ночь скопируйте отсюда:');
    $('sharedLink').value = this.#shared.link;
  }

  async #writeDayResult() {
    const result = this.#dayResult;
    const line = await this.#odds.dayResult(result.history, this.#day, result.home);
    if (result !== this.#dayResult || !line) return;
    result.line = line;
    $('dayResultLine').textContent = line;
    $('copyDayResult').textContent = translated('Скопировать');
    $('dayResult').hidden = false;
  }

  async #copyDayResult() {
    if (await copied(this.#dayResult.line)) {
      $('copyDayResult').textContent = translated('Скопировано');
    } else {
      getSelection().selectAllChildren($('dayResultLine'));
    }
  }
}
