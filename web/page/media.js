// The game's media names resolved to the files of this site, without regard to case;
// media_names.js is the list of the files, written when the site is built.
import { mediaKey } from './media_key.js';
import { mediaFiles } from './media_names.js';

// The site-relative URL of the file, or null when the media set has no such file.
export function mediaUrl(path) {
  const file = mediaFiles[mediaKey(path)];
  return file === undefined ? null : encodeURI(file);
}
