// Sound cues through Web Audio, one at a time, each to its end. A cue is fetched when it
// is first played and afterwards comes from the HTTP cache. A cue that cannot be
// fetched or decoded is silent.
export class CuePlayer {
  #context = null;
  #playing = null;
  // Bumped by stop(), so that a cue still being fetched does not start afterwards.
  #stops = 0;
  muted = false;

  // Muted, a cue takes no time at all; one sounding when the player mutes stops.
  setMuted(muted) {
    this.muted = muted;
    if (muted) this.stop();
  }

  // Browsers let sound start only from a click or a key; every press calls this.
  wake() {
    this.#context ??= new AudioContext();
    if (this.#context.state === 'suspended') this.#context.resume();
  }

  // Resolves when the cue has ended, been stopped, or turned out to be missing.
  async play(url) {
    if (this.muted) return;
    this.wake();
    const context = this.#context;
    const stops = this.#stops;
    let buffer;
    try {
      const response = await fetch(url);
      if (!response.ok) return;
      buffer = await context.decodeAudioData(await response.arrayBuffer());
    } catch {
      return;
    }
    if (stops !== this.#stops) return;
    await new Promise((resolve) => {
      const source = context.createBufferSource();
      source.buffer = buffer;
      source.connect(context.destination);
      source.onended = () => {
        if (this.#playing?.source === source) this.#playing = null;
        resolve();
      };
      this.#playing = { source, resolve };
      source.start();
    });
  }

  // Cuts the cue that is sounding, if any; its play() resolves.
  stop() {
    this.#stops += 1;
    if (!this.#playing) return;
    const { source, resolve } = this.#playing;
    this.#playing = null;
    source.onended = null;
    source.stop();
    resolve();
  }
}
