// The page's controls as the game's screen: the story box, the two numbers, the mood
// picture, the odds when asked, and the two covers for the end of the night and for a
// fatal error. The game's words arrive finished, in the edition the game was handed; a
// switch of language has the game tell the screen again (retell). The page's own words
// here are looked up in edition.js.
import { translated } from './edition.js';
import { hyphenated, withoutSoftHyphens } from './hyphenation.js';

const $ = (id) => document.getElementById(id);

export class GameWindow {
  #announcing = 0;
  #nightOver = null;
  #coverHeight = 0;
  // Keeps the page's room below the form as tall as the end-of-night cover (style.css).
  // A cover that grows once shown (how the night went, added) scrolls the page up by as
  // much, so that what was in sight above it, the sound, odds and language buttons among
  // it, stays in sight.
  #coverWatch = new ResizeObserver(() => {
    const height = this.nightOver.hidden ? 0 : this.nightOver.offsetHeight;
    document.documentElement.style.setProperty('--cover-height', `${height}px`);
    const grown = this.#coverHeight > 0 ? height - this.#coverHeight : 0;
    this.#coverHeight = height;
    if (grown > 0) scrollBy(0, grown);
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
    // A picture once loaded is shown again from memory, the browser's own cache.
    this.pictures = new Map();
    // Select all, in the story box, selects the story: what a player wants to copy.
    this.narration.addEventListener('keydown', (event) => {
      if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'a') {
        event.preventDefault();
        getSelection().selectAllChildren(this.narration);
      }
    });
    // The story's soft hyphens stay on the page: a copy of it is plain words.
    this.narration.addEventListener('copy', (event) => {
      event.preventDefault();
      event.clipboardData.setData('text/plain', withoutSoftHyphens(getSelection().toString()));
    });
  }

  // The elements the game writes into, which the page's own words leave alone.
  static PLAYED = ['Text3', 'life', 'money', 'picCondition', 'nightOver', 'nothingChanged',
                   'announcement', 'fatal', 'language'];

  narrate(text) {
    this.narration.textContent = hyphenated(text);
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
    this.moodCondition.textContent = condition;
  }

  // The night is over and the tab stays open: say so, offer another. ending is the line
  // that closes a night played to its end; a night left by the door has none.
  showNightOver({ ending = '', tally }) {
    this.#nightOver = { ending, tally };
    this.#writeNightOver();
    $('nightOverLeft').hidden = ending !== '';
    this.nightOver.hidden = false;
    this.panel.inert = true;
    // The page scrolls what the cover hides up above it.
    this.#coverWatch.observe(this.nightOver);
    if (this.leaveQuestion.open) this.leaveQuestion.close();
    this.newGameButton.focus();
    this.announce(ending ? `${ending} ${tally}` : '');
  }

  #writeNightOver() {
    const { ending, tally } = this.#nightOver;
    $('nightOverTitle').textContent = ending || translated('Ночь окончена.');
    $('nightOverLeft').textContent =
      translated('Закрыть вкладку игра не может, это уж вы сами. А можно выйти из дома ещё раз.');
    $('nightOverTally').textContent = tally;
    this.newGameButton.textContent = translated('Новая ночь');
  }

  // The screen told again by the game in the edition spoken now: the story box and the
  // picture's condition as record lines (engine.js), the night's end and the line of a
  // press that changed nothing as the game words them now.
  retell({ operations, nightOver, nothingChangedLine }) {
    for (const { word, text } of operations) {
      if (word === 'narrate') this.narration.textContent = hyphenated(text);
      if (word === 'condition') this.moodCondition.textContent = text;
    }
    if (this.#nightOver && nightOver) {
      this.#nightOver = nightOver;
      this.#writeNightOver();
    }
    if (this.nothingChanged.textContent) this.nothingChanged.textContent = nothingChangedLine;
  }

  // The door's own rule for this layout (style.css): on a phone it asks first.
  get doorAsks() {
    return getComputedStyle(this.endButton).getPropertyValue('--door-asks').trim() === 'yes';
  }

  // The story in sight from its first line, when any of it is out of sight: above the
  // cover of the night's end too (style.css keeps the cover's height as scroll padding).
  showStory() {
    const story = this.narration.getBoundingClientRect();
    const cover = this.nightOver.hidden ? 0 : this.nightOver.offsetHeight;
    if (story.top < 0 || story.bottom > innerHeight - cover) {
      this.narration.scrollIntoView({ block: 'start' });
    }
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
    this.nothingChanged.textContent = line;
    this.nothingChanged.classList.remove('shown');
    void this.nothingChanged.offsetWidth;  // restarts the fade when pressed again
    this.nothingChanged.classList.add('shown');
    this.announce(line);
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
    this.#nightOver = null;
    this.nightOver.hidden = true;
    this.verdict.hidden = true;
    this.verdict.textContent = '';
    $('dayResult').hidden = true;
    this.#coverWatch.unobserve(this.nightOver);
    this.#coverHeight = 0;
    document.documentElement.style.removeProperty('--cover-height');
    this.announce('');
    this.panel.inert = false;
  }

  // Nothing more will happen, so the form is no longer busy either. The message is
  // finished: the game's in its edition, or the page's own, translated by the caller.
  showFatal(message) {
    $('fatalMessage').textContent = message;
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
