"""Small sound-building blocks for the game's cues: oscillators, noise, envelopes,
filters and the final levelling. Plain Python lists of floats at one sample rate, so the
generator needs nothing beyond the standard library and gives the same bytes every run."""

import io
import math
import struct
import wave

RATE = 22050
PEAK = 10 ** (-3 / 20)  # every cue peaks at -3 dBFS


def samples(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * samples(seconds)


def sweep(seconds, f0, f1=None, shape="sine", harmonics=None):
    """An oscillator gliding exponentially from f0 to f1 Hz. `harmonics` (list of
    amplitudes for partials 1, 2, 3...) overrides `shape` for a custom timbre."""
    f1 = f0 if f1 is None else f1
    n = samples(seconds)
    out = []
    phase = 0.0
    for i in range(n):
        frac = i / n if n else 0.0
        f = f0 * (f1 / f0) ** frac
        phase += f / RATE
        p = phase - math.floor(phase)
        if harmonics:
            out.append(sum(a * math.sin(2 * math.pi * (k + 1) * p) for k, a in enumerate(harmonics) if a))
        elif shape == "sine":
            out.append(math.sin(2 * math.pi * p))
        elif shape == "saw":
            out.append(2 * p - 1)
        elif shape == "square":
            out.append(1.0 if p < 0.5 else -1.0)
        elif shape == "triangle":
            out.append(4 * abs(p - 0.5) - 1)
        else:
            raise ValueError(shape)
    return out


def phases(freqs):
    """Running oscillator phase, in cycles, for a per-sample frequency list."""
    out = []
    phase = 0.0
    for f in freqs:
        phase += f / RATE
        out.append(phase)
    return out


def glide(freqs, shape="saw"):
    """An oscillator following a per-sample frequency list: a saw or a sine."""
    if shape == "saw":
        return [2 * (p - math.floor(p)) - 1 for p in phases(freqs)]
    return [math.sin(2 * math.pi * p) for p in phases(freqs)]


def noise(seconds, rng):
    return [rng.random() * 2 - 1 for _ in range(samples(seconds))]


def decay(sig, tau, attack=0.002):
    """Exponential decay with time constant tau seconds after a short linear attack."""
    a = max(1, samples(attack))
    return [x * (min(1.0, (i + 1) / a)) * math.exp(-i / (tau * RATE)) for i, x in enumerate(sig)]


def shape(sig, points):
    """Piecewise-linear envelope through (seconds, level) points; level holds after the last."""
    out = []
    j = 0
    for i, x in enumerate(sig):
        t = i / RATE
        while j + 1 < len(points) and points[j + 1][0] <= t:
            j += 1
        t0, l0 = points[j]
        if j + 1 < len(points):
            t1, l1 = points[j + 1]
            level = l0 + (l1 - l0) * (t - t0) / (t1 - t0) if t >= t0 else l0
        else:
            level = l0
        out.append(x * level)
    return out


def multiply(a, b):
    return [x * y for x, y in zip(a, b)]


def scale(sig, gain):
    return [x * gain for x in sig]


def lowpass(sig, cutoff):
    """One-pole low-pass; cutoff may be a number or a function of time in seconds."""
    out = []
    y = 0.0
    for i, x in enumerate(sig):
        fc = cutoff(i / RATE) if callable(cutoff) else cutoff
        k = 1 - math.exp(-2 * math.pi * fc / RATE)
        y += k * (x - y)
        out.append(y)
    return out


def highpass(sig, cutoff):
    low = lowpass(sig, cutoff)
    return [x - y for x, y in zip(sig, low)]


def bandpass(sig, centre, q):
    """Two-pole resonator with unit gain at the centre frequency."""
    w = 2 * math.pi * centre / RATE
    alpha = math.sin(w) / (2 * q)
    a0 = 1 + alpha
    b0, b2 = alpha / a0, -alpha / a0
    a1, a2 = -2 * math.cos(w) / a0, (1 - alpha) / a0
    x1 = x2 = y1 = y2 = 0.0
    out = []
    for x in sig:
        y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x
        y2, y1 = y1, y
        out.append(y)
    return out


def formants(source, bands):
    """A voice-like tract: the source through parallel resonators (centre, q, gain)."""
    return mix_all([scale(bandpass(source, f, q), g) for f, q, g in bands])


def mix_all(sigs):
    n = max(len(s) for s in sigs)
    out = [0.0] * n
    for s in sigs:
        for i, x in enumerate(s):
            out[i] += x
    return out


def place(track, sig, at, gain=1.0):
    """Adds sig into track starting at `at` seconds, growing the track as needed."""
    start = samples(at)
    if len(track) < start + len(sig):
        track.extend([0.0] * (start + len(sig) - len(track)))
    for i, x in enumerate(sig):
        track[start + i] += gain * x
    return track


def finish(sig, drive=0.0):
    """Levels a finished cue: removes DC, saturates softly by `drive` (0: not at all) to
    bring short bangs closer in loudness to sustained sounds, fades the ends against
    clicks and sets the peak to -3 dBFS."""
    sig = highpass(sig, 20)
    if drive > 0:
        top = max(abs(x) for x in sig) or 1.0
        sig = [math.tanh(drive * x / top) for x in sig]
    fade_in, fade_out = samples(0.003), samples(0.015)
    n = len(sig)
    sig = [
        x * min(1.0, (i + 1) / fade_in) * min(1.0, (n - i) / fade_out)
        for i, x in enumerate(sig)
    ]
    top = max(abs(x) for x in sig) or 1.0
    return [x * PEAK / top for x in sig]


def write_wav(path, sig):
    with wave.open(str(path), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(x * 32767))) for x in sig))


def read_wav(data):
    """Mono 16-bit samples from a WAV file's bytes, as floats, at the file's own rate."""
    with wave.open(io.BytesIO(data), "rb") as w:
        if w.getnchannels() != 1 or w.getsampwidth() != 2 or w.getframerate() != RATE:
            raise ValueError("expected mono 16-bit WAV at %d Hz" % RATE)
        raw = w.readframes(w.getnframes())
    return [v / 32768 for (v,) in struct.iter_unpack("<h", raw)]
