// The local server answers every request, however malformed, and keeps serving.
import assert from 'node:assert/strict';
import { request } from 'node:http';
import { test } from 'node:test';
import { serveSite } from '../../web/serve.mjs';
import { site } from './harness.mjs';

// The status of GET path, sent as it is, not normalised by a URL parser.
function statusOf(server, path) {
  return new Promise((resolve, reject) => {
    const asked = request({ host: '127.0.0.1', port: server.address().port, path }, (answer) => {
      answer.resume();
      resolve(answer.statusCode);
    });
    asked.on('error', reject);
    asked.end();
  });
}

test('a path that is not valid percent-encoding gets 400, and the server keeps serving', async () => {
  const server = await serveSite(site);
  try {
    for (const [path, status] of [
      ['/%E0%A4%A', 400], ['/%', 400], ['/%C0%AF', 400], ['/', 200], ['/index.html', 200],
      ['/no-such-file', 404],
    ]) {
      assert.equal(await statusOf(server, path), status, path);
    }
  } finally {
    server.close();
  }
});
