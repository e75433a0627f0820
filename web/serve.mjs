// A static server for the site on 127.0.0.1, for tools/web.sh and the browser tests.
//   node web/serve.mjs SITE [PORT]      (PORT 0 picks a free one)
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.bmp': 'image/bmp',
  '.wav': 'audio/wav',
};

const MEDIA = new Set(['.png', '.svg', '.bmp', '.wav']);

function answerPlain(response, status, text) {
  response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' });
  response.end(text);
}

// Resolves with the listening server; close() it when done.
export function serveSite(site, port = 0) {
  const root = normalize(site) + sep;
  const server = createServer((request, response) => {
    let path;
    try {
      path = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    } catch {
      // Not a path at all: not valid percent-encoding, or not UTF-8 once decoded.
      answerPlain(response, 400, 'bad request\n');
      return;
    }
    let file = normalize(join(root, path));
    if (!file.startsWith(root)) file = root;
    if (file.endsWith(sep)) file = join(file, 'index.html');
    let stat;
    try {
      stat = statSync(file);
    } catch {
      stat = null;
    }
    if (!stat?.isFile()) {
      answerPlain(response, 404, 'not found\n');
      return;
    }
    const modified = stat.mtime.toUTCString();
    const headers = {
      'Last-Modified': modified,
      // Media do not change while a site is up; the page and the game are asked after.
      'Cache-Control': MEDIA.has(extname(file)) ? 'max-age=3600' : 'no-cache',
    };
    if (request.headers['if-modified-since'] === modified) {
      response.writeHead(304, headers);
      response.end();
      return;
    }
    response.writeHead(200, {
      ...headers,
      'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
      'Content-Length': stat.size,
    });
    if (request.method === 'HEAD') response.end();
    else createReadStream(file).pipe(response);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [site, port = '8080'] = process.argv.slice(2);
  const server = await serveSite(site, Number(port));
  console.log(`Дорвалин: http://127.0.0.1:${server.address().port}/  (Ctrl-C stops)`);
}
