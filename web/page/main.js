// The page's start: load the game, wire the controls and keys, show the first screen.
import { GameFileMissing, loadEngine, RandomMode } from './engine.js';
import { CuePlayer } from './cues.js';
import { editionKeys } from './edition_keys.js';
import { chosenLanguage, rememberLanguage, speak, spoken, translatePage } from './edition.js';
import { GameWindow } from './game_window.js';
import { Night } from './night.js';
import { Odds } from './odds.js';
import { isOddsKey, OddsHint } from './odds_hint.js';
import { readStored, storedKeys, writeStored } from './page_storage.js';
import { muteIfAsked, testHooks } from './test_hooks.js';

// ?seed=N plays a night again; without it the clock seeds, as on the desktop. Anything
// else in ?seed= is refused rather than played as some other night.
function randomFromAddress() {
  const seed = new URLSearchParams(location.search).get('seed');
  if (seed === null) return { mode: RandomMode.Clock, seed: 0 };
  if (/^\d{1,10}$/.test(seed) && Number(seed) <= 0xffffffff) {
    return { mode: RandomMode.FixedSeed, seed: Number(seed) };
  }
  return { refused: seed };
}

async function loadOrSay(gameWindow) {
  try {
    return await loadEngine();
  } catch (error) {
    if (!(error instanceof GameFileMissing)) throw error;
    gameWindow.showFatal(`Не удалось загрузить файл игры «${error.file}», а без него ночь не ` +
                         'начнётся. Проверьте связь и обновите страницу.');
    return null;
  }
}

// The page in `language`, the game's screen as it stands included; the switch offers the
// other. Without its catalogue (the file did not arrive) the page stays as it is.
async function showEdition(gameWindow, language) {
  try {
    await speak(language);
  } catch {
    return;
  }
  translatePage(GameWindow.PLAYED);
  gameWindow.retranslate();
  const other = spoken() === 'ru' ? { lang: 'en', name: 'English' } : { lang: 'ru', name: 'Русский' };
  gameWindow.languageButton.lang = other.lang;
  gameWindow.languageButton.textContent = other.name;
}

async function main() {
  const gameWindow = new GameWindow();
  await showEdition(gameWindow, chosenLanguage());
  let retellOdds = () => {};
  gameWindow.languageButton.addEventListener('click', async () => {
    const other = spoken() === 'ru' ? 'en' : 'ru';
    rememberLanguage(other);
    await showEdition(gameWindow, other);
    retellOdds();
  });
  let random = randomFromAddress();
  if ('refused' in random) {
    gameWindow.showFatal('В адресе после ?seed= должно стоять целое число от 0 до 4294967295, ' +
                         `а не «${random.refused}». Исправьте адрес или уберите ?seed= вовсе.`);
    return;
  }
  const engine = await loadOrSay(gameWindow);
  if (engine === null) return;
  if (testHooks?.randomQueue) {
    random = { mode: RandomMode.Queue, seed: 0 };
    testHooks.queueFractions = (...fractions) => fractions.forEach(engine.queueFraction);
  }
  engine.open(random.mode, random.seed, readStored(storedKeys.tally));
  // An unreadable tally is replaced at once by the count the game started from.
  writeStored(storedKeys.tally, engine.facts().storedTally);
  const cues = muteIfAsked(new CuePlayer());
  const night = new Night(engine, gameWindow, cues);
  // The cues off or on, by M in either layout or the button; kept for next time.
  const setMuted = (muted) => {
    cues.setMuted(muted);
    gameWindow.showMuted(muted);
    writeStored(storedKeys.muted, muted ? 'yes' : 'no');
  };
  setMuted(readStored(storedKeys.muted) === 'yes');
  gameWindow.muteButton.addEventListener('click', () => setMuted(!cues.muted));

  const odds = new Odds();
  const oddsHint = new OddsHint(odds, night, gameWindow);
  retellOdds = () => oddsHint.retell();
  gameWindow.oddsButton.addEventListener('click', () => oddsHint.ask());
  const answer = (button) => {
    if (!night.accepting) return;
    oddsHint.forget();
    night.press(button);
  };
  for (const button of gameWindow.answerButtons) {
    button.addEventListener('click', () => answer(Number(button.dataset.button)));
  }
  // On a phone the door asks first; a finished night has nothing left to lose.
  gameWindow.endButton.addEventListener('click', () => {
    if (!gameWindow.doorAsks || !night.accepting) {
      night.quit();
      return;
    }
    // Esc keeps the answer the question had last time: it starts with none.
    gameWindow.leaveQuestion.returnValue = '';
    gameWindow.leaveQuestion.showModal();
  });
  gameWindow.leaveQuestion.addEventListener('close', () => {
    if (gameWindow.leaveQuestion.returnValue === 'leave') night.quit();
    else if (night.accepting) gameWindow.endButton.focus();
  });
  // Yes, No and mute by the edition's letters, as the terminal and the window bind them.
  document.addEventListener('keydown', (event) => {
    const letter = event.key.toLowerCase();
    const keys = editionKeys[spoken()];
    const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
    if (keys.mute.includes(letter) && plain) {
      event.preventDefault();
      setMuted(!cues.muted);
      return;
    }
    // The door's question answers its own keys, Esc among them.
    if (gameWindow.leaveQuestion.open) return;
    if (isOddsKey(event.key) && plain) {
      event.preventDefault();
      oddsHint.ask();
      return;
    }
    const control = keys.yes.includes(letter) ? 'da' : keys.no.includes(letter) ? 'net' : null;
    if (control && plain) {
      if (!night.accepting) return;
      event.preventDefault();
      answer(Number(document.getElementById(control).dataset.button));
      return;
    }
    // In the story box End goes to the end of the text (a reader's cursor, caret
    // browsing); only there it does not quit.
    const inStory = event.target === gameWindow.narration;
    const quits = event.key === 'Escape' || (event.key === 'End' && !inStory);
    if (!quits || !night.accepting) return;
    event.preventDefault();
    night.quit();
  });
  gameWindow.newGameButton.addEventListener('click', async () => {
    oddsHint.forget();
    await night.start();
    gameWindow.life.focus();
  });

  await night.start();
  // The health box holds the focus when the window opens.
  gameWindow.life.focus();
  // Marked when the first screen has been painted: the benchmark reads it.
  requestAnimationFrame(() => setTimeout(() => {
    performance.mark('dorvalin-first-screen');
    // The odds are solved ahead, once the first screen no longer waits for anything.
    odds.start();
  }));

  // Offline play once loaded; registered after the first screen so as not to compete.
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
}

main();
