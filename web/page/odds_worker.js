// The odds of the night, away from the page: the worker loads the odds module and the
// night solved when the site was built (night-odds.bin, some 90 KB), then answers each
// question at once: five presses from the state asked about, and look-ups in the table.
// Questions asked meanwhile are answered as soon as both are there.
//   in:  { id, language, answers: NIGHT }, { id, language, verdict: NIGHT } or
//        { id, language, dayResult: NIGHT, date: { year, month, day }, home }  (see odds.js)
//   out: { solvedIn: MS } once ready, { id, text } for each question,
//        { failed: MESSAGE } when the odds cannot be loaded
let answer = null;
const waiting = [];
onmessage = ({ data }) => {
  if (answer) answer(data);
  else waiting.push(data);
};

try {
  const started = performance.now();
  const table = fetch('night-odds.bin').then(async (response) => {
    if (!response.ok) throw new Error(`night-odds.bin: ${response.status}`);
    return new Uint8Array(await response.arrayBuffer());
  });
  const { default: createOdds } = await import('./dorvalin-odds-web.mjs');
  const solver = await createOdds();
  const bytes = await table;
  if (!solver.ccall('dorvalin_odds_load', 'number', ['array', 'number'], [bytes, bytes.length])) {
    throw new Error('night-odds.bin is not a table of the night');
  }
  const solvedIn = performance.now() - started;
  const ask = (name, text) => solver.UTF8ToString(solver.ccall(name, 'number', ['string'], [text]));
  const dayResult = ({ dayResult: night, date, home }) => solver.UTF8ToString(solver.ccall(
    'dorvalin_odds_day_result', 'number', ['string', 'number', 'number', 'number', 'number'],
    [night, date.year, date.month, date.day, home ? 1 : 0]));
  // The words follow the page's edition: the catalogue is fetched the first time English
  // is asked for, and handed to the solver whenever the edition changes.
  let spoken = 'ru';
  let english = null;
  const speak = async (language) => {
    if (language === spoken) return;
    if (language === 'en' && english === null) {
      const response = await fetch('en.json');
      if (!response.ok) throw new Error(`en.json: ${response.status}`);
      english = Object.entries(await response.json())
        .map(([russian, translation]) => `${russian}\x1f${translation}\x1e`).join('');
    }
    solver.ccall('dorvalin_odds_speak', null, ['string'], [language === 'en' ? english : '']);
    spoken = language;
  };
  // One question at a time, in the order asked, since each may wait for the catalogue.
  let answered = Promise.resolve();
  answer = (question) => {
    answered = answered.then(async () => {
      await speak(question.language ?? 'ru');
      postMessage({
        id: question.id,
        text: 'answers' in question ? ask('dorvalin_odds_answers', question.answers)
          : 'dayResult' in question ? dayResult(question)
            : ask('dorvalin_odds_verdict', question.verdict),
      });
    }).catch((error) => postMessage({ id: question.id, text: '', error: String(error) }));
  };
  postMessage({ solvedIn });
  waiting.splice(0).forEach(answer);
} catch (error) {
  postMessage({ failed: String(error) });
}
