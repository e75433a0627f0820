// The odds of the night, away from the page: the worker loads the solver, solves the
// whole night ahead (seconds, tens of megabytes), then answers each question at once.
// Questions asked meanwhile are answered as soon as the solve is done.
//   in:  { id, answers: STATE } or { id, verdict: NIGHT }   (see odds.js)
//   out: { solvedIn: MS } once solved, { id, text } for each question,
//        { failed: MESSAGE } when the solver cannot be loaded
let answer = null;
const waiting = [];
onmessage = ({ data }) => {
  if (answer) answer(data);
  else waiting.push(data);
};

try {
  const { default: createOdds } = await import('./dorvalin-odds-web.mjs');
  const solver = await createOdds();
  const started = performance.now();
  solver._dorvalin_odds_solve();
  const solvedIn = performance.now() - started;
  const ask = (name, text) => solver.UTF8ToString(solver.ccall(name, 'number', ['string'], [text]));
  answer = (question) => postMessage({
    id: question.id,
    text: 'answers' in question ? ask('dorvalin_odds_answers', question.answers)
                                : ask('dorvalin_odds_verdict', question.verdict),
  });
  postMessage({ solvedIn });
  waiting.splice(0).forEach(answer);
} catch (error) {
  postMessage({ failed: String(error) });
}
