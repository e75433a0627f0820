// One night at a time: presses run as turns, in order, one turn to its end before the
// next starts. The engine runs a turn at once; its operations are then played back
// here, each cue awaited, while the page keeps painting and further presses wait.
import { formatted, translated } from './edition.js';
import { mediaUrl } from './media.js';
import { storedKeys, writeStored } from './page_storage.js';

export class Night {
  #engine;
  #window;
  #cues;
  #waiting = [];
  #playing = false;
  // A new game or a quit starts a new generation; a playback of an older one stops.
  #generation = 0;
  #over = false;
  #fatal = false;
  // A switch of edition came while a turn played back: the screen is told again after it.
  #retellAfter = false;
  #starting = false;
  // A night played again from a link is someone else's: the tally does not count it.
  counted = true;
  // Called when the game has ended the night, its cover shown.
  onEnded = () => {};

  // engine: opened on the player's evening (engine.js).
  constructor(engine, gameWindow, cues) {
    this.#engine = engine;
    this.#window = gameWindow;
    this.#cues = cues;
  }

  // Starts the first night or the next; resolves when its first screen shows.
  async start() {
    this.#generation += 1;
    this.#waiting = [];
    this.#over = false;
    this.#window.hideNightOver();
    this.#window.setBusy(true);
    this.#starting = true;
    await this.#play(this.#engine.newNight(), this.#generation);
    this.#starting = false;
    this.#retellIfAsked();
    if (!this.#fatal) this.#window.setBusy(false);
  }

  // The screen told again in the edition the game has just been handed. A turn playing
  // back goes on in the edition it was told in, and the screen is told again after it.
  retell() {
    this.#retellAfter = true;
    if (!this.#playing && !this.#starting) this.#retellIfAsked();
  }

  #retellIfAsked() {
    if (!this.#retellAfter) return;
    this.#retellAfter = false;
    const facts = this.#engine.facts();
    this.#window.retell({
      operations: this.#engine.retell(),
      nightOver: { ending: facts.nightIsOver ? facts.endingLine : '', tally: this.#tally(facts) },
      nothingChangedLine: this.#engine.nothingChangedLine(),
    });
  }

  get accepting() {
    return !this.#over && !this.#fatal;
  }

  // What to ask the odds (odds.js) where the night stands: while it goes on, the odds
  // from here; once the game has ended it or the player left, how it went. Both read the
  // night as the game kept it.
  get oddsQuestion() {
    const history = this.#engine.history();
    if (this.accepting && !this.#engine.facts().nightIsOver) return { answers: history };
    return { verdict: history };
  }

  // An answer button: runs now, or after the turns already waiting. Resolves when this
  // press has been played back.
  press(button) {
    if (!this.accepting) return Promise.resolve();
    this.#cues.wake();
    return new Promise((done) => {
      this.#waiting.push({ button, done });
      if (!this.#playing) this.#runWaiting();
    });
  }

  // The exit button, Esc or End: at once, whatever is sounding or waiting. A night left
  // so is not counted: it did not end.
  quit() {
    if (!this.accepting) return;
    this.#over = true;
    this.#cancelTurns();
    this.#window.setBusy(false);
    this.#window.showNightOver({ tally: this.#tally(this.#engine.facts()) });
  }

  // The tally line for the night's cover: none under a night it does not count.
  #tally(facts) {
    return this.counted ? facts.tallyLine : '';
  }

  async #runWaiting() {
    this.#playing = true;
    this.#window.setBusy(true);
    const generation = this.#generation;
    while (this.#waiting.length > 0 && generation === this.#generation) {
      const { button, done } = this.#waiting.shift();
      await this.#play(this.#engine.press(button), generation);
      if (generation === this.#generation && !this.#fatal) this.#afterPress();
      done();
    }
    this.#playing = false;
    this.#retellIfAsked();
    if (generation === this.#generation && this.accepting) this.#window.setBusy(false);
  }

  // A press that changed nothing is said so; a night that ended is counted, kept and closed.
  #afterPress() {
    const facts = this.#engine.facts();
    if (facts.changedNothing) this.#window.signNothingChanged(this.#engine.nothingChangedLine());
    else this.#window.announce('');
    if (facts.endedNight && this.counted) writeStored(storedKeys.tally, facts.storedTally);
    if (facts.nightIsOver && !this.#over) {
      this.#over = true;
      this.#cancelTurns();
      this.#window.setBusy(false);
      this.#window.showNightOver({ ending: facts.endingLine, tally: this.#tally(facts) });
      this.onEnded(facts);
    }
  }

  async #play(operations, generation) {
    for (const { word, text, condition } of operations) {
      if (generation !== this.#generation || this.#fatal) return;
      switch (word) {
        case 'narrate': this.#window.narrate(text); break;
        case 'life': this.#window.showLife(text); break;
        case 'money': this.#window.showMoney(text); break;
        case 'picture': await this.#showMoodPicture(text, condition); break;
        case 'cue': await this.#playCue(text); break;
        case 'exit': this.quit(); break;
        case 'fatal': this.#stop(text); break;
        default:
          this.#stop(formatted(translated('Внутренняя ошибка: неизвестная операция «%s».'), [word]));
      }
    }
  }

  async #showMoodPicture(path, condition) {
    const url = mediaUrl(path);
    try {
      if (url === null) throw new Error('no such file');
      await this.#window.showMoodPicture(url, condition);
    } catch {
      this.#stop(formatted(
        translated('Не удалось загрузить картинку «%s». Без неё игра продолжаться не может.'), [path]));
    }
  }

  async #playCue(path) {
    const url = mediaUrl(path);
    if (url !== null) await this.#cues.play(url);
  }

  // A fatal error: the message stays, and no press is taken any more.
  #stop(message) {
    this.#fatal = true;
    this.#cancelTurns();
    this.#window.showFatal(message);
  }

  // The turn under way stops where it is, its cue falls silent, and held presses are dropped.
  #cancelTurns() {
    this.#generation += 1;
    for (const { done } of this.#waiting.splice(0)) done();
    this.#cues.stop();
  }
}
