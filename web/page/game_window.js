// The page's controls as the game's screen: the story box, the two numbers, the mood
// picture, the odds when asked, and the two covers for the end of the night and for a
// fatal error. The game's words arrive in Russian and are shown in the spoken edition;
// the Russian is kept, so that a switch of language shows the same screen again in the
// other.
import { translated } from './edition.js';

const $ = (id) => document.getElementById(id);

export class GameWindow {
  #announcing = 0;
  #said = { narration: '', condition: '', nightOver: null, nothingChanged: '', fatal: '' };
  // Keeps the page's room below the form as tall as the end-of-night cover (style.css).
  #coverWatch = new ResizeObserver(() => {
    const height = this.nightOver.hidden ? 0 : this.nightOver.offsetHeight;
    document.documentElement.style.setProperty('--cover-height', `${height}px`);
  });
  constructor() {
    this.stage = $('stage');
    this.panel = $('Form1');
    this.narration = $('Text3');
    this.life = $('life');
    this.money = $('money');
    this.moodPicture = $('pic');
    this.moodCondition = $('picCondition');
    this.nightOver = $('nightOver');
    this.fatalCover = $('fatal');
    this.answerButtons = [...document.querySelectorAll('[data-button]')];
    this.endButton = $('end');
    this.newGameButton = $('newGame');
    this.muteButton = $('mute');
    this.languageButton = $('language');
    this.oddsButton = $('odds');
    this.oddsHint = $('oddsHint');
    this.verdict = $('nightOverVerdict');
    this.leaveQuestion = $('leaveQuestion');
    this.announcement = $('announcement');
    this.nothingChanged = $('nothingChanged');
    // The page arrives showing the screen a night opens with, in Russian (first_screen.js).
    this.#said.narration = this.narration.textContent;
    this.#said.condition = this.moodCondition.textContent;
    // A picture once loaded is shown again from memory, the browser's own cache.
    this.pictures = new Map();
    // Select all, in the story box, selects the story: what a player wants to copy.
    this.narration.addEventListener('keydown', (event) => {
      if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'a') {
        event.preventDefault();
        getSelection().selectAllChildren(this.narration);
      }
    });
  }

  // The elements the game writes into, which the page's own words leave alone.
  static PLAYED = ['Text3', 'life', 'money', 'picCondition', 'nightOver', 'nothingChanged',
                   'announcement', 'fatal', 'language'];

  narrate(text) {
    this.#said.narration = text;
    this.narration.textContent = translated(text);
  }

  showLife(text) {
    this.life.value = text;
  }

  showMoney(text) {
    this.money.value = text;
  }

  // Resolves once the picture shows, described by the condition it shows; rejects when
  // it cannot be loaded.
  async showMoodPicture(url, condition) {
    if (!this.pictures.has(url)) {
      const picture = new Image();
      picture.src = url;
      const loaded = picture.decode().then(() => picture);
      loaded.catch(() => this.pictures.delete(url));
      this.pictures.set(url, loaded);
    }
    const picture = await this.pictures.get(url);
    this.moodPicture.src = picture.src;
    this.moodPicture.width = picture.naturalWidth;
    this.moodPicture.height = picture.naturalHeight;
    // For a layout that draws the picture larger, by whole pixels (style.css).
    this.moodPicture.style.setProperty('--picture-width', picture.naturalWidth);
    this.moodPicture.style.setProperty('--picture-height', picture.naturalHeight);
    this.#said.condition = condition;
    this.moodCondition.textContent = translated(condition);
  }

  // The night is over and the tab stays open: say so, offer another. ending is the line
  // that closes a night played to its end; a night left by the door has none.
  showNightOver({ ending = '', tally }) {
    this.#said.nightOver = { ending, tally };
    this.#writeNightOver();
    $('nightOverLeft').hidden = ending !== '';
    this.nightOver.hidden = false;
    this.panel.inert = true;
    // The page scrolls what the cover hides up above it.
    this.#coverWatch.observe(this.nightOver);
    if (this.leaveQuestion.open) this.leaveQuestion.close();
    this.newGameButton.focus();
    this.announce(ending ? `${translated(ending)} ${translated(tally)}` : '');
  }

  #writeNightOver() {
    const { ending, tally } = this.#said.nightOver;
    $('nightOverTitle').textContent = translated(ending || 'Ночь окончена.');
    $('nightOverLeft').textContent =
      translated('Закрыть вкладку игра не может, это уж вы сами. А можно выйти из дома ещё раз.');
    $('nightOverTally').textContent = translated(tally);
    this.newGameButton.textContent = translated('Новая ночь');
  }

  // Everything the game has written so far, again, in the edition spoken now.
  retranslate() {
    const said = this.#said;
    this.narration.textContent = translated(said.narration);
    this.moodCondition.textContent = translated(said.condition);
    if (said.nightOver) this.#writeNightOver();
    this.nothingChanged.textContent = translated(said.nothingChanged);
    if (said.fatal) $('fatalMessage').textContent = translated(said.fatal);
  }

  // The door's own rule for this layout (style.css): on a phone it asks first.
  get doorAsks() {
    return getComputedStyle(this.endButton).getPropertyValue('--door-asks').trim() === 'yes';
  }

  // Each answer's chance, shown under the controls and heard.
  showOdds(text) {
    this.oddsHint.textContent = text;
    this.oddsHint.hidden = false;
    this.oddsHint.scrollIntoView({ block: 'nearest' });
    this.announce(text);
  }

  // How the night went, on the cover of its end, and heard.
  showVerdict(text) {
    this.verdict.textContent = text;
    this.verdict.hidden = false;
    this.announce(text);
  }

  // The odds shown are of a place the night has left.
  hideOdds() {
    this.oddsHint.hidden = true;
    this.oddsHint.textContent = '';
  }

  // A press after which everything is as it was: heard, and shown for a moment.
  signNothingChanged(line) {
    this.#said.nothingChanged = line;
    this.nothingChanged.textContent = translated(line);
    this.nothingChanged.classList.remove('shown');
    void this.nothingChanged.offsetWidth;  // restarts the fade when pressed again
    this.nothingChanged.classList.add('shown');
    this.announce(translated(line));
  }

  showMuted(muted) {
    this.muteButton.setAttribute('aria-pressed', muted ? 'true' : 'false');
  }

  // The polite live region outside the form, so that it is heard while the form is inert.
  // Emptied first: the same line again is still news.
  announce(line) {
    cancelAnimationFrame(this.#announcing);
    this.announcement.textContent = '';
    if (line) this.#announcing = requestAnimationFrame(() => { this.announcement.textContent = line; });
  }

  hideNightOver() {
    this.nightOver.hidden = true;
    this.verdict.hidden = true;
    this.verdict.textContent = '';
    this.#coverWatch.unobserve(this.nightOver);
    document.documentElement.style.removeProperty('--cover-height');
    this.announce('');
    this.panel.inert = false;
  }

  // Nothing more will happen, so the form is no longer busy either.
  showFatal(message) {
    this.#said.fatal = message;
    $('fatalMessage').textContent = translated(message);
    $('fatalTitle').textContent = translated('Игра остановлена');
    this.fatalCover.hidden = false;
    this.stage.inert = true;
    this.setBusy(false);
    this.fatalCover.focus();
  }

  // While a turn plays, presses wait; assistive technology hears of it too.
  setBusy(busy) {
    this.panel.setAttribute('aria-busy', busy ? 'true' : 'false');
  }
}
