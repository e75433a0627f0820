// The page's controls as the game's screen: the story box, the two numbers, the mood
// picture, and the two covers for the end of the night and for a fatal error.
const $ = (id) => document.getElementById(id);

export class Form1 {
  constructor() {
    this.form = $('Form1');
    this.text3 = $('Text3');
    this.life = $('life');
    this.money = $('money');
    this.pic = $('pic');
    this.picCondition = $('picCondition');
    this.nightOver = $('nightOver');
    this.fatalCover = $('fatal');
    this.answerButtons = [...document.querySelectorAll('[data-button]')];
    this.endButton = $('end');
    this.newGameButton = $('newGame');
    // A picture once loaded is shown again from memory, the browser's own cache.
    this.pictures = new Map();
    // Select all, in the story box, selects the story: what a player wants to copy.
    this.text3.addEventListener('keydown', (event) => {
      if ((event.ctrlKey || event.metaKey) && event.key.toLowerCase() === 'a') {
        event.preventDefault();
        getSelection().selectAllChildren(this.text3);
      }
    });
  }

  narrate(text) {
    this.text3.textContent = text;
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
    this.pic.src = picture.src;
    this.pic.width = picture.naturalWidth;
    this.pic.height = picture.naturalHeight;
    // For a layout that draws the picture larger, by whole pixels (style.css).
    this.pic.style.setProperty('--picture-width', picture.naturalWidth);
    this.pic.style.setProperty('--picture-height', picture.naturalHeight);
    this.picCondition.textContent = condition;
  }

  // The game is over for this night and the tab stays open: say so, offer another.
  showNightOver() {
    this.nightOver.hidden = false;
    this.form.inert = true;
    this.newGameButton.focus();
  }

  hideNightOver() {
    this.nightOver.hidden = true;
    this.form.inert = false;
  }

  // Nothing more will happen, so the form is no longer busy either.
  showFatal(message) {
    $('fatalMessage').textContent = message;
    this.fatalCover.hidden = false;
    this.form.inert = true;
    this.setBusy(false);
    this.fatalCover.focus();
  }

  // While a turn plays, presses wait; assistive technology hears of it too.
  setBusy(busy) {
    this.form.setAttribute('aria-busy', busy ? 'true' : 'false');
  }
}
