// Joins the page's modules into one, in import order, for the site. Measured: the game's
// first screen took twice as long as a static page while the browser fetched thirteen
// scripts six at a time from a plain HTTP/1.1 server, and 1.06 times as long with one.
// The modules stay small files with one job in web/page/; only the site gets them joined.
//
// The joiner knows only what the page writes: `import { a, b } from './x.js';` between its
// own modules, imports of other files kept as they are, and `export` before a top-level
// function, class or const. Anything else, or one top-level name in two modules, stops
// the build rather than joining wrongly.
const LOCAL_IMPORT = /^import \{([^}]*)\} from '\.\/([\w]+\.js)';\n/gm;
const OTHER_IMPORT = /^import [^\n]* from '\.\/[^']+\.mjs';\n/gm;
const EXPORTED = /^export (?=(?:async )?function |class |const )/gm;
const TOP_LEVEL_NAME = /^(?:export )?(?:async )?(?:function|class|const|let) ([\w$]+)/gm;

// sources: file name -> text; entry: the first module the page runs.
export function joinModules(sources, entry) {
  const ordered = [];
  const visiting = new Set();
  const visit = (name) => {
    if (ordered.includes(name)) return;
    if (visiting.has(name)) throw new Error(`${name} imports itself round a loop`);
    if (!(name in sources)) throw new Error(`no module ${name}`);
    visiting.add(name);
    for (const [, , dependency] of sources[name].matchAll(LOCAL_IMPORT)) visit(dependency);
    ordered.push(name);
  };
  visit(entry);

  const declaredIn = new Map();
  const kept = new Set();
  const bodies = ordered.map((name) => {
    const text = sources[name];
    for (const [, imported] of text.matchAll(LOCAL_IMPORT)) {
      if (imported.includes(' as ')) throw new Error(`${name}: renamed import ${imported}`);
    }
    for (const [, declared] of text.matchAll(TOP_LEVEL_NAME)) {
      if (declaredIn.has(declared)) {
        throw new Error(`${declared} is declared in ${declaredIn.get(declared)} and ${name}`);
      }
      declaredIn.set(declared, name);
    }
    for (const [line] of text.matchAll(OTHER_IMPORT)) kept.add(line);
    const body = text.replace(LOCAL_IMPORT, '').replace(OTHER_IMPORT, '').replace(EXPORTED, '');
    if (/^(?:import|export)\b/m.test(body)) throw new Error(`${name}: an import or export the joiner does not know`);
    return `// ${name}\n${body}`;
  });
  return `// The page's modules (web/page/), joined by web/join_modules.mjs.\n${[...kept].join('')}\n${bodies.join('\n')}`;
}
