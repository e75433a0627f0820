// The one rule for matching a media name to a file, used by the page and by the build
// that lists the files: "wav\Удар.wav" and "wav/удар.wav" are the same file.
export function mediaKey(path) {
  return path.replaceAll('\\', '/').toLowerCase();
}
