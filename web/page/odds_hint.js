// The odds when the player asks, by the terminal's key (Sha on the Russian layout, I on a
// Latin one) or the button: while a night goes on, each answer's chance from here under
// the controls; once it is over, how it went, on its cover. A press or a new night takes
// away what no longer holds.
import { translated } from './edition.js';
import { editionKeys } from './edition_keys.js';

// While the worker is still solving the night, as the terminal says it.
const COUNTING = 'Считаю шансы…';
const UNAVAILABLE = 'Шансы посчитать не удалось: файл с расчётом не загрузился.';

// The same key in both editions (I, or Ш on it).
export const isOddsKey = (key) => editionKeys.ru.odds.includes(key.toLowerCase());

export class OddsHint {
  #odds;
  #night;
  #window;
  // Each question and each forgetting counts; an answer to an older question is dropped.
  #asked = 0;

  constructor(odds, night, gameWindow) {
    this.#odds = odds;
    this.#night = night;
    this.#window = gameWindow;
  }

  async ask() {
    const asked = ++this.#asked;
    const question = this.#night.oddsQuestion;
    const verdict = 'verdict' in question;
    const show = (text) => (verdict ? this.#window.showVerdict(text) : this.#window.showOdds(text));
    if (!this.#odds.solved) show(translated(COUNTING));
    const text = verdict ? await this.#odds.verdict(question.verdict)
                         : await this.#odds.answers(question.answers);
    if (asked === this.#asked) show(text ?? translated(UNAVAILABLE));
  }

  // The odds on screen, asked again in the edition the page has just switched to.
  retell() {
    if (!this.#window.oddsHint.hidden || !this.#window.verdict.hidden) this.ask();
  }

  forget() {
    this.#asked += 1;
    this.#window.hideOdds();
  }
}
