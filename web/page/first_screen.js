// The page's first screen, painted before any of the game has arrived. The site is built
// with the screen a night opens with written into the page (web/build_site.mjs), in
// Russian, and again in English in a template beside it. This runs inline at the end of
// the page, before the first paint: it puts the English screen in place of the page's
// own for an English player, holds the presses made meanwhile, marks the moment the
// screen is painted and only then loads the page's script, which takes over through
// globalThis.dorvalinFirstScreen:
//   painted         resolves once the first screen has been painted
//   putPageBack()   the page itself in place of the English screen (called once the page
//                   can translate itself in the same moment)
//   releasePresses()  plays the held presses, once the night is there to take them
import { chosenLanguage } from './edition.js';
import { holdPresses } from './held_presses.js';

const english = document.getElementById('englishFirstScreen');
const stage = document.getElementById('stage');
let putPageBack = () => {};
if (chosenLanguage() === 'en') {
  const shown = english.content.firstElementChild;
  stage.replaceWith(shown);
  document.documentElement.lang = 'en';
  putPageBack = () => {
    // A control the player has reached keeps the focus.
    const focused = document.activeElement?.id;
    shown.replaceWith(stage);
    document.documentElement.lang = 'ru';
    if (focused) document.getElementById(focused)?.focus();
  };
}
english.remove();

// Painted: every picture of the screen decoded, and a frame drawn after that.
const pictures = [...document.querySelectorAll('#stage img')];
const painted = Promise.all(pictures.map((picture) => picture.decode().catch(() => {})))
  .then(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))))
  // The benchmark reads this mark.
  .then(() => performance.mark('dorvalin-first-screen'));

// The page's script (web/page/main.js and its modules, joined when the site is built),
// asked for once the screen is painted. When it cannot be loaded, none of its code runs
// to say so: the cover written in the page does.
painted.then(() => import('./game.js')).catch(() => {
  const cover = document.getElementById('fatal');
  document.getElementById('stage').inert = true;
  document.getElementById('Form1').setAttribute('aria-busy', 'false');
  cover.hidden = false;
  cover.focus();
});

const held = holdPresses();
globalThis.dorvalinFirstScreen = {
  painted,
  putPageBack: () => {
    putPageBack();
    putPageBack = () => {};
  },
  releasePresses: held.release,
};
