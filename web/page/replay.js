// A night opened from a link (?night=…), played again a press at a time, each when the
// player asks: passages differ in length and readers in pace, and between two presses the
// odds may be asked of the very place the night stood. Once every shared press is made,
// the night is the player's to go on with, or a new one.
import { formatted, translated } from './edition.js';

const $ = (id) => document.getElementById(id);

export class Replay {
  #presses = [];
  #made = 0;
  #play;
  #goesOn;
  #stepping = false;

  // play(button): makes one press as the player's would be made, resolved once it has
  // been played back; goesOn(): the night still takes presses (not left by the door).
  constructor(play, goesOn) {
    this.#play = play;
    this.#goesOn = goesOn;
    $('replayNext').addEventListener('click', () => this.next());
  }

  // Presses of the shared night are still to come: the player's own answers wait.
  get active() {
    return this.#made < this.#presses.length;
  }

  // presses: the buttons' numbers, as the link holds them.
  begin(presses) {
    this.#presses = presses;
    this.#made = 0;
    $('replay').hidden = false;
    this.#write();
    (this.active ? $('replayNext') : $('replayNew')).focus();
  }

  async next() {
    if (!this.active || this.#stepping) return;
    // Left by the door: nothing more of it can be shown.
    if (!this.#goesOn()) {
      this.stop();
      return;
    }
    this.#stepping = true;
    const button = this.#presses[this.#made];
    this.#made += 1;
    await this.#play(button);
    this.#stepping = false;
    this.#write();
    if (!this.active && document.activeElement === document.body) $('replayNew').focus();
  }

  // Another night begins: the shared one is left where it is.
  stop() {
    this.#presses = [];
    this.#made = 0;
    $('replay').hidden = true;
  }

  // In the edition the page has just switched to.
  retell() {
    if (!$('replay').hidden) this.#write();
  }

  #write() {
    $('replayAt').textContent = this.active
      ? formatted(translated('Ночь по ссылке. Нажатия: %d из %d.'), [this.#made, this.#presses.length])
      : translated('Здесь ночью поделились. Дальше — как сами ответите.');
    $('replayNext').hidden = !this.active;
  }
}
