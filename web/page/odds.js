// The player's question "what are my chances?", sent to the odds worker (odds_worker.js),
// which plays copies of the turns with draws of its own: asking never changes the game.
// The worker starts after the first screen; a question asked before it has loaded the
// night solved ahead waits for it, a fraction of a second.
import { spoken } from './edition.js';

const SOLVED_MARK = 'dorvalin-odds-solved';

export class Odds {
  #worker = null;
  #questions = new Map();
  #next = 0;
  #failed = false;
  solved = false;

  // Starts the worker, once.
  start() {
    if (this.#worker) return;
    this.#worker = new Worker(new URL('odds-worker.js', import.meta.url), { type: 'module' });
    this.#worker.onmessage = ({ data }) => this.#heard(data);
    this.#worker.onerror = () => this.#fail();
  }

  // Each answer's chance from where the night stands (engine.js's history()), in the
  // game's words.
  answers(history) {
    return this.#ask({ answers: history });
  }

  // How the night went, from the same history.
  verdict(history) {
    return this.#ask({ verdict: history });
  }

  // The night of the day's line to share, once it has ended: the day it was played on
  // ({ year, month, day }) and whether it ended at home.
  dayResult(history, date, home) {
    return this.#ask({ dayResult: history, date, home });
  }

  #ask(question) {
    this.start();
    if (this.#failed) return Promise.resolve(null);
    const id = this.#next++;
    this.#worker.postMessage({ id, language: spoken(), ...question });
    return new Promise((done) => this.#questions.set(id, done));
  }

  #heard(data) {
    if ('solvedIn' in data) {
      this.solved = true;
      // For the benchmark: how long the worker took to be ready.
      performance.mark(SOLVED_MARK, { detail: data.solvedIn });
    } else if ('failed' in data) {
      this.#fail();
    } else {
      this.#questions.get(data.id)?.(data.text || null);
      this.#questions.delete(data.id);
    }
  }

  // Without the solver every question has no answer; the game itself goes on.
  #fail() {
    this.#failed = true;
    for (const done of this.#questions.values()) done(null);
    this.#questions.clear();
  }
}
