// The site's one script is the page's modules joined; a join that would change what the
// code means must stop the build instead.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { joinModules } from '../../web/join_modules.mjs';

test('modules are joined dependencies first, imports and exports dropped', () => {
  const joined = joinModules({
    'main.js': "import { twice } from './twice.js';\nimport make from './game.mjs';\nconsole.log(twice(make()));\n",
    'twice.js': "import { one } from './one.js';\nexport function twice(x) { return 2 * x * one; }\n",
    'one.js': 'export const one = 1;\n',
  }, 'main.js');
  const order = ['one.js', 'twice.js', 'main.js'].map((n) => joined.indexOf(`// ${n}`));
  assert.deepEqual([...order].sort((a, b) => a - b), order);
  assert.match(joined, /^import make from '\.\/game\.mjs';$/m);
  assert.doesNotMatch(joined, /^export|from '\.\/(one|twice)\.js'/m);
  // Still a module that runs: evaluate it with the kept import stubbed.
  const logged = [];
  new Function('console', joined.replace(/^import .*$/m, 'const make = () => 21;'))(
    { log: (v) => logged.push(v) });
  assert.deepEqual(logged, [42]);
});

test('what the joiner cannot join faithfully stops the build', () => {
  const cases = [
    [{ 'a.js': "import { b } from './b.js';\nexport const x = b;\n",
       'b.js': 'export const x = 1;\nexport const b = 2;\n' }, /x is declared in b\.js and a\.js/],
    [{ 'a.js': "import { b as c } from './b.js';\n", 'b.js': 'export const b = 1;\n' }, /renamed import/],
    [{ 'a.js': "import { b } from './b.js';\n", 'b.js': "import { a } from './a.js';\n" }, /loop/],
    [{ 'a.js': "export default 1;\n" }, /does not know/],
    [{ 'a.js': "import { b } from './missing.js';\n" }, /no module missing\.js/],
  ];
  for (const [sources, why] of cases) assert.throws(() => joinModules(sources, 'a.js'), why);
});
