// The mood picture as drawn on the page against the file it names: the BMP read here,
// byte by byte, and the page's pixels from a screenshot of the picture's box.
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { site } from './harness.mjs';

// An uncompressed 24-bit BMP, as the media set has them: { width, height, rgb(x, y) }.
export function readBmp(path) {
  const bytes = readFileSync(path);
  const offset = bytes.readUInt32LE(10);
  const width = bytes.readInt32LE(18);
  const rows = bytes.readInt32LE(22);
  const bits = bytes.readUInt16LE(28);
  const compression = bytes.readUInt32LE(30);
  if (bits !== 24 || compression !== 0) throw new Error(`${path}: not an uncompressed 24-bit BMP`);
  const height = Math.abs(rows);
  const stride = Math.ceil((width * 3) / 4) * 4;
  return {
    width,
    height,
    rgb(x, y) {
      // Rows are stored bottom up unless the height is negative.
      const row = rows > 0 ? height - 1 - y : y;
      const at = offset + row * stride + x * 3;
      return [bytes[at + 2], bytes[at + 1], bytes[at]];
    },
  };
}

// What the page draws in and around the picture's box, in device pixels: { width,
// height, rgba, scale }, with one device pixel more on every side, for a box whose
// corner falls between device pixels is painted from either neighbour.
export async function drawnPicture(page) {
  await page.locator('#pic').scrollIntoViewIfNeeded();
  const { clip, scale } = await page.evaluate(() => {
    const r = document.getElementById('pic').getBoundingClientRect();
    const px = 1 / devicePixelRatio;
    const snap = (v) => Math.floor(v * devicePixelRatio) / devicePixelRatio;
    return {
      clip: { x: snap(r.x) - px, y: snap(r.y) - px, width: r.width + 3 * px, height: r.height + 3 * px },
      scale: devicePixelRatio * (r.width / document.getElementById('pic').naturalWidth),
    };
  });
  const png = await page.screenshot({ clip, animations: 'disabled' });
  const drawn = await page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const { data } = context.getImageData(0, 0, bitmap.width, bitmap.height);
    return { width: bitmap.width, height: bitmap.height, rgba: Array.from(data) };
  }, png.toString('base64'));
  return { ...drawn, scale };
}

// Device pixels of the drawn picture, from (dx, dy), that are not their source pixel.
function differing(source, drawn, dx, dy) {
  let count = 0;
  for (let y = 0; y < source.height * drawn.scale; y += 1) {
    for (let x = 0; x < source.width * drawn.scale; x += 1) {
      const want = source.rgb(Math.floor(x / drawn.scale), Math.floor(y / drawn.scale));
      const at = ((y + dy) * drawn.width + x + dx) * 4;
      if (want.some((v, i) => v !== drawn.rgba[at + i])) count += 1;
    }
  }
  return count;
}

// How the drawn picture differs from its file: a message, or null when every device
// pixel is its source pixel enlarged by a whole factor.
export async function pictureDifference(page) {
  const file = await page.evaluate(
    () => decodeURIComponent(new URL(document.getElementById('pic').src).pathname.slice(1)));
  const source = readBmp(resolve(site, file));
  const drawn = await drawnPicture(page);
  if (!Number.isInteger(drawn.scale)) return `${file} is drawn at ${drawn.scale} times its size`;
  const counts = [];
  for (const dy of [0, 1, 2]) {
    for (const dx of [0, 1, 2]) counts.push(differing(source, drawn, dx, dy));
  }
  const fewest = Math.min(...counts);
  const all = source.width * source.height * drawn.scale ** 2;
  return fewest === 0 ? null : `${fewest} of ${all} pixels differ from ${file}`;
}
