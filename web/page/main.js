// The page's start: load the game, wire the controls and keys, show the first screen.
import { loadEngine, RandomMode } from './engine.js';
import { CuePlayer } from './cues.js';
import { Form1 } from './form1.js';
import { fitFormToPage } from './layout.js';
import { Night } from './night.js';
import { muteIfAsked, testHooks } from './test_hooks.js';

// ?seed=N plays a night again; without it the clock seeds, as on the desktop.
function randomFromAddress() {
  const seed = new URLSearchParams(location.search).get('seed');
  if (seed !== null && /^\d{1,10}$/.test(seed) && Number(seed) <= 0xffffffff) {
    return { mode: RandomMode.FixedSeed, seed: Number(seed) };
  }
  return { mode: RandomMode.Clock, seed: 0 };
}

async function main() {
  fitFormToPage();
  const engine = await loadEngine();
  const form = new Form1();
  let random = randomFromAddress();
  if (testHooks?.randomQueue) {
    random = { mode: RandomMode.Queue, seed: 0 };
    testHooks.queueFractions = (...fractions) => fractions.forEach(engine.queueFraction);
  }
  const night = new Night(engine, form, muteIfAsked(new CuePlayer()), random);

  for (const button of form.answerButtons) {
    button.addEventListener('click', () => night.press(button.id));
  }
  form.endButton.addEventListener('click', () => night.quit());
  document.addEventListener('keydown', (event) => {
    if (event.key === 'Escape' || event.key === 'End') {
      if (!night.accepting) return;
      event.preventDefault();
      night.quit();
    }
  });
  form.newGameButton.addEventListener('click', async () => {
    await night.start();
    form.life.focus();
  });

  await night.start();
  // The health box holds the focus when the window opens.
  form.life.focus();
  // Marked when the first screen has been painted: the benchmark reads it.
  requestAnimationFrame(() => setTimeout(() => performance.mark('dorvalin-first-screen')));

  // Offline play once loaded; registered after the first screen so as not to compete.
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
}

main();
