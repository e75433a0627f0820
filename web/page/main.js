// The page's start. The first screen is painted already (first_screen.js): load the game
// behind it, wire the controls and keys, start the night, then play the presses the
// player made meanwhile.
import { askedByAddress, localDate, nightAsked, nightOfTheDay } from './address.js';
import { GameFileMissing, loadEngine, RandomMode } from './engine.js';
import { CuePlayer } from './cues.js';
import { editionKeys } from './edition_keys.js';
import { catalogueForTheGame, chosenLanguage, formatted, rememberLanguage, speak, spoken,
  translated, translatePage } from './edition.js';
import { GameWindow } from './game_window.js';
import { loadHyphenation } from './hyphenation.js';
import { Night } from './night.js';
import { Odds } from './odds.js';
import { Keeping } from './keeping.js';
import { isOddsKey, OddsHint } from './odds_hint.js';
import { otherEdition } from './other_edition.js';
import { readStored, storedKeys, writeStored } from './page_storage.js';
import { Replay } from './replay.js';

// loading: loadEngine() under way.
async function loadedOrSaid(loading, gameWindow) {
  try {
    return await loading;
  } catch (error) {
    if (!(error instanceof GameFileMissing)) throw error;
    gameWindow.showFatal(formatted(translated('Не удалось загрузить файл игры «%s», а без ' +
      'него ночь не начнётся. Проверьте связь и обновите страницу.'), [error.file]));
    return null;
  }
}

// The page's own words in `language`; the switch offers the other. Without its catalogue
// (the file did not arrive) the page stays as it is, and the answer is false.
async function showEdition(gameWindow, language) {
  try {
    await speak(language);
  } catch {
    return false;
  }
  translatePage(GameWindow.PLAYED);
  const other = otherEdition(spoken());
  gameWindow.languageButton.lang = other.lang;
  gameWindow.languageButton.textContent = other.name;
  return true;
}

async function main() {
  const firstScreen = globalThis.dorvalinFirstScreen;
  await firstScreen.painted;
  const asked = askedByAddress();
  const loading = 'refused' in asked ? null : loadEngine();
  // Held until it is awaited below, as a refusal is reported there.
  loading?.catch(() => {});
  // The catalogue first: an English first screen then gives way to the page itself,
  // translated in the same moment.
  const language = chosenLanguage();
  await speak(language).catch(() => {});
  firstScreen.putPageBack();
  const gameWindow = new GameWindow();
  await showEdition(gameWindow, language);
  let retellOdds = () => {};
  // The game's screen in the new edition, told again by the game once it is there.
  let retellGame = () => {};
  gameWindow.languageButton.addEventListener('click', async () => {
    const other = spoken() === 'ru' ? 'en' : 'ru';
    rememberLanguage(other);
    if (!await showEdition(gameWindow, other)) return;
    retellGame();
    retellOdds();
  });
  if ('refused' in asked) {
    gameWindow.showFatal(formatted(translated('В адресе после ?seed= должно стоять целое число ' +
      'от 0 до 4294967295, а не «%s». Исправьте адрес или уберите ?seed= вовсе.'), [asked.refused]));
    firstScreen.releasePresses();
    return;
  }
  const engine = await loadedOrSaid(loading, gameWindow);
  if (engine === null) {
    firstScreen.releasePresses();
    return;
  }
  // The tests' hooks, fetched only when a test asked for them (test_hooks.js).
  const testHooks = globalThis.dorvalinTest ? await import('./test-hooks.js') : null;
  const randomFor = (random) => (testHooks ? testHooks.randomFor(engine, random) : random);
  const today = () => testHooks?.today() ?? localDate();
  engine.chooseCatalogue(catalogueForTheGame());
  // The night the address asks for; a link that holds none is said so, in the edition
  // chosen, and no night starts.
  const first = nightAsked(asked, engine, today);
  if ('refused' in first) {
    gameWindow.showFatal(first.refused);
    firstScreen.releasePresses();
    return;
  }
  const opening = randomFor(first.random);
  engine.open(opening.mode, opening.seed, readStored(storedKeys.tally));
  // An unreadable tally is replaced at once by the count the game started from.
  writeStored(storedKeys.tally, engine.facts().storedTally);
  const cues = testHooks ? testHooks.muteIfAsked(new CuePlayer()) : new CuePlayer();
  const night = new Night(engine, gameWindow, cues);
  retellGame = () => {
    engine.chooseCatalogue(catalogueForTheGame());
    night.retell();
  };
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
  const keeping = new Keeping(engine, odds, night, today);
  night.onEnded = (facts) => keeping.nightEnded(facts);
  retellOdds = () => {
    oddsHint.retell();
    keeping.retell();
    replay.retell();
  };
  gameWindow.oddsButton.addEventListener('click', () => oddsHint.ask());
  const play = async (button) => {
    oddsHint.forget();
    keeping.forget();
    const scrolled = scrollY;
    await night.press(button);
    // On a small screen the new passage is brought into sight, unless the player has
    // scrolled elsewhere while the turn played.
    if (scrollY === scrolled) gameWindow.showStory();
  };
  const replay = new Replay(play, () => night.accepting);
  // The player's own answers wait while a shared night is played again.
  const answer = async (button) => {
    if (night.accepting && !replay.active) await play(button);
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
      if (!night.accepting || replay.active) return;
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
  // A night begins: `asked` ({ random, presses, day }, as nightAsked gives it) opens the
  // evening afresh on its seed, with the tally as kept; without it, the evening's next night.
  // After a shared night or the night of the day, the next is the clock's: the evening
  // then opens again, and a shared night, never counted, cannot creep into the tally.
  let ownNightNext = false;
  const begin = async (asked = null) => {
    const reopened = asked ?? (ownNightNext ? { random: { mode: RandomMode.Clock, seed: 0 } } : null);
    oddsHint.forget();
    keeping.forget();
    replay.stop();
    if (reopened !== null && asked !== first) {
      const random = randomFor(reopened.random);
      engine.open(random.mode, random.seed, readStored(storedKeys.tally));
    }
    night.counted = !reopened?.presses;
    keeping.day = reopened?.day ?? null;
    ownNightNext = !!(reopened?.presses || reopened?.day);
    await night.start();
    if (reopened?.presses) replay.begin(reopened.presses);
  };
  const newNight = async () => {
    await begin();
    gameWindow.life.focus();
  };
  gameWindow.newGameButton.addEventListener('click', newNight);
  document.getElementById('replayNew').addEventListener('click', newNight);
  document.getElementById('daily').addEventListener('click', async () => {
    await begin(nightOfTheDay(engine, today()));
    gameWindow.life.focus();
  });

  await begin(first);
  // The health box holds the focus when the window opens, unless the player has moved it.
  if (document.activeElement === document.body) gameWindow.life.focus();
  firstScreen.releasePresses();
  // The odds are solved ahead once the night's screen is up; the story's hyphenation comes
  // as soon, and a table that fails to come leaves it as it is.
  requestAnimationFrame(() => setTimeout(() => {
    odds.start();
    loadHyphenation().then(() => retellGame(), () => {});
  }));

  // Offline play once loaded; registered after the first screen so as not to compete.
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
}

main();
