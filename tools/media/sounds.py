#!/usr/bin/env python3
"""Synthesises the game's nineteen sound cues into a wav folder.

Usage: sounds.py OUT_DIR

Every cue is built from the blocks in dsp.py with its own fixed random seed; the three
spoken ones start from espeak-ng. Cues that the story plays several times in a row (the
blow five times, the alarm three times) are kept short so a turn does not drag.

A laptop's or a phone's speaker plays next to nothing below a few hundred hertz, so every
cue keeps most of its energy above 300 Hz (the media check holds each to at least half):
weight comes from a little low end, audibility from the mids."""

import math
import random
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

from dsp import (RATE, bandpass, decay, finish, formants, glide, highpass, lowpass, mix_all,
                 multiply, noise, phases, place, read_wav, samples, scale, shape, silence, sweep,
                 write_wav)

VOWEL_A = [(750, 8, 1.0), (1200, 10, 0.6), (2600, 14, 0.25)]
VOWEL_SCHWA = [(550, 5, 1.0), (1500, 6, 0.5), (2500, 8, 0.3)]


def voiced(seconds, pitch_from, pitch_to, rng, jitter=0.02):
    """A buzzing glottal source with a gliding pitch and a little roughness."""
    n = samples(seconds)
    freqs = []
    wobble = 0.0
    for i in range(n):
        if i % 64 == 0:
            wobble = (rng.random() * 2 - 1) * jitter
        freqs.append((pitch_from + (pitch_to - pitch_from) * i / n) * (1 + wobble))
    return glide(freqs)


def blow(rng):
    """A punch landing: a short thump for weight, but mostly the smack of knuckles on
    flesh, a few hundred hertz up, and the slap of skin above it."""
    thump = decay(sweep(0.4, 170, 70, harmonics=[1, 0.7, 0.5, 0.3]), 0.05)
    smack = decay(bandpass(noise(0.4, rng), 600, 1.2), 0.04)
    slap = decay(highpass(lowpass(noise(0.4, rng), 3500), 500), 0.012, attack=0.001)
    return finish(mix_all([scale(thump, 0.5), scale(smack, 4.0), scale(slap, 0.9)]), drive=4.0)


def gunshot(rng):
    crack = decay(noise(1.0, rng), 0.01, attack=0.0005)
    blast = decay(highpass(lowpass(noise(1.0, rng), 3000), 250), 0.08, attack=0.001)
    boom = decay(sweep(1.0, 120, 45), 0.12)
    tail = decay(bandpass(noise(1.0, rng), 650, 0.8), 0.3, attack=0.02)  # the street rings
    shot = mix_all([crack, scale(blast, 1.8), scale(boom, 0.45), scale(tail, 0.9)])
    place(shot, shot[: samples(0.5)], 0.14, 0.25)  # the echo off the buildings
    return finish(shot[: samples(1.0)], drive=4.0)


def ricochet(rng):
    hit = decay(highpass(noise(0.05, rng), 1500), 0.006, attack=0.0005)
    n = samples(0.85)
    freqs = [2900 * (850 / 2900) ** (i / n) * (1 + 0.015 * math.sin(2 * math.pi * 9 * i / RATE))
             for i in range(n)]
    whine = shape(glide(freqs, "sine"),
                  [(0, 0), (0.02, 1), (0.2, 0.6), (0.85, 0)])
    out = place(silence(0.95), hit, 0.0, 1.0)
    place(out, whine, 0.01, 0.6)
    return finish(out)


def tinkle(rng, tau):
    """One glass shard: a few inharmonic partials ringing out fast."""
    f = 2200 + rng.random() * 5000
    partials = [(r, a) for r, a in ((1, 1.0), (2.41, 0.5), (3.93, 0.3)) if f * r < 0.45 * RATE]
    ring = mix_all([scale(sweep(tau * 5, f * r), a) for r, a in partials])
    return decay(ring, tau, attack=0.0005)


def shatter(rng, seconds, shards, spread, crash_tau, thud_gain):
    out = silence(seconds)
    place(out, decay(bandpass(noise(0.4, rng), 2800, 0.7), 0.05), 0.0, 1.2)
    place(out, decay(highpass(noise(seconds * 0.6, rng), 1800), crash_tau), 0.005, 0.8)
    place(out, decay(sweep(0.3, 110, 60), 0.06), 0.0, thud_gain)
    for _ in range(shards):
        at = 0.01 + spread * rng.random() ** 1.8
        gain = (0.25 + 0.5 * rng.random()) * (1 - 0.6 * at / spread)
        place(out, tinkle(rng, 0.02 + 0.08 * rng.random()), at, gain)
    return out[: samples(seconds)]


def broken_window(rng):
    return finish(shatter(rng, 2.0, 70, 1.6, 0.25, 0.8), drive=3.0)


def glass(rng):
    out = shatter(rng, 1.0, 22, 0.6, 0.08, 0.4)
    place(out, decay(sweep(0.6, 3150, harmonics=[1, 0, 0.3]), 0.15), 0.0, 0.5)  # the first clink
    return finish(out[: samples(1.0)], drive=1.8)


def bark(rng):
    source = mix_all([voiced(0.17, 520, 300, rng, jitter=0.05), scale(noise(0.17, rng), 0.4)])
    woof = formants(source, [(650, 4, 1.0), (1300, 5, 0.6), (2600, 6, 0.3)])
    return shape(woof, [(0, 0), (0.012, 1), (0.07, 0.8), (0.17, 0)])


def dog(rng):
    out = silence(0.9)
    place(out, bark(rng), 0.03)
    place(out, bark(rng), 0.42, 0.9)
    return finish(out, drive=2.0)


def laugh(rng):
    out = silence(1.7)
    for k in range(6):  # "ха" six times, each a little lower and softer
        voice = 230 - 12 * k
        breath = shape(formants(noise(0.05, rng), VOWEL_A), [(0, 0), (0.02, 0.5), (0.05, 0.3)])
        vowel = formants(voiced(0.16, voice, voice * 0.85, rng), VOWEL_A)
        vowel = shape(vowel, [(0, 0.3), (0.03, 1), (0.1, 0.7), (0.16, 0)])
        at = 0.02 + k * 0.25
        place(out, breath, at, 1.0)
        place(out, vowel, at + 0.04, 1.0 - 0.08 * k)
    return finish(out, drive=2.0)


def saw(rng):
    """Two strokes of a hand saw, push and pull; each tooth catching is one rasp."""
    out = silence(0.95)
    for at, stroke, tone in ((0.0, 0.42, 1.0), (0.47, 0.42, 0.85)):
        n = samples(stroke)
        rate = [20 + 55 * math.sin(math.pi * i / n) for i in range(n)]  # fastest mid-stroke
        teeth = [abs(math.sin(math.pi * p)) ** 4 for p in phases(rate)]
        rasp = mix_all([bandpass(noise(stroke, rng), 2600 * tone, 1.5),
                        scale(bandpass(noise(stroke, rng), 5200 * tone, 2.5), 0.6)])
        rasp = multiply(rasp, teeth)
        rasp = shape(rasp, [(0, 0), (0.05, 1), (stroke - 0.08, 1), (stroke, 0)])
        place(out, rasp, at)
        place(out, shape(sweep(stroke, 1750 * tone), [(0, 0), (0.1, 0.05), (stroke, 0)]), at)
    return finish(out, drive=2.5)


def phaser(rng):
    n = samples(1.1)
    freqs = [1500 * (1 + 0.3 * math.sin(2 * math.pi * 7 * i / RATE)) * (0.55 + 0.45 * (1 - i / n))
             for i in range(n)]
    carrier = glide(freqs, "sine")
    buzz = sweep(1.1, 110, harmonics=[1, 0.5, 0.33, 0.25, 0.2, 0.16])
    beam = multiply(carrier, [0.4 + 0.6 * b for b in buzz])
    zap = decay(sweep(0.25, 4000, 300, shape="square"), 0.08)
    out = mix_all([shape(beam, [(0, 0), (0.03, 1), (0.8, 0.9), (1.1, 0)]), scale(zap, 0.5)])
    return finish(lowpass(out, 6000), drive=1.5)


def alarm(rng):
    """One rising whoop of a siren, swelling as it climbs, then a pause: the story plays
    it three times in a row. A steady tone sounds louder than a bang of the same peak,
    hence the swell and the pause."""
    whoop = sweep(0.8, 480, 1150, harmonics=[1, 0, 0.25, 0, 0.12])
    whoop = shape(whoop, [(0, 0), (0.04, 0.15), (0.72, 1), (0.8, 0)])
    return finish(whoop + silence(0.4))


def engine(rng):
    """A car coming on fast: the revs climb, drop at the gear change, climb again, and
    the sound grows as it nears. The firing strokes ring the exhaust's resonances, so the
    engine is heard in the mids; the bare firing tone underneath is kept low."""
    n = samples(2.2)
    freqs = []
    for i in range(n):
        t = i / RATE
        gear = 0 if t < 1.2 else 1
        freqs.append(45 + 65 * (t - 1.2 * gear) / 1.2 + 30 * gear)
    cycles = phases(freqs)
    firing = [2 * (p - math.floor(p)) - 1 for p in cycles]
    knock = [max(0.0, math.sin(2 * math.pi * p)) ** 8 for p in cycles]  # one knock per firing stroke
    rasp = multiply(noise(2.2, rng), knock)
    exhaust = formants(mix_all([knock, scale(rasp, 0.6)]), [(480, 3, 1.0), (1000, 4, 0.8), (1900, 5, 0.4)])
    tone = lowpass(mix_all([scale(firing, 0.12), scale(exhaust, 3.0)]), 3000)
    return finish(shape(tone, [(0, 0.1), (0.6, 0.3), (1.2, 0.7), (1.3, 0.55), (2.1, 1.0), (2.2, 0.8)]), drive=1.5)


def choke(rng):
    out = silence(1.6)
    for k, at in enumerate((0.02, 0.3, 0.55)):
        cough = formants(noise(0.16, rng), VOWEL_SCHWA)
        cough = shape(cough, [(0, 0), (0.008, 1), (0.05, 0.6), (0.16, 0)])
        croak = formants(voiced(0.12, 125 - 10 * k, 95, rng, jitter=0.12), VOWEL_SCHWA)
        croak = multiply(croak, [0.6 + 0.4 * math.sin(2 * math.pi * 28 * i / RATE) for i in range(len(croak))])
        place(out, cough, at, 1.0 - 0.15 * k)
        place(out, shape(croak, [(0, 0), (0.02, 0.5), (0.12, 0)]), at + 0.03)
    gasp = highpass(noise(0.5, rng), 900)
    gasp = bandpass(gasp, 1800, 1.5)
    place(out, shape(gasp, [(0, 0), (0.35, 0.5), (0.45, 0.4), (0.5, 0)]), 0.95)
    return finish(out, drive=2.0)


def gulp(rng):
    bubble = decay(sweep(0.12, 330, 950), 0.035, attack=0.004)
    click = decay(highpass(lowpass(noise(0.02, rng), 2000), 300), 0.004, attack=0.0005)
    return mix_all([bubble, scale(click, 0.5)])


def poison(rng):
    out = silence(1.4)
    place(out, gulp(rng), 0.02)
    place(out, gulp(rng), 0.28, 0.9)
    n = samples(0.8)
    # A queasy moan sinking and wobbling: voiced, so its overtones carry where its pitch does not.
    sick = glide([(380 - 200 * i / n) * (1 + 0.05 * math.sin(2 * math.pi * 6 * i / RATE)) for i in range(n)])
    sick = formants(sick, VOWEL_SCHWA)
    place(out, shape(sick, [(0, 0), (0.1, 1), (0.6, 0.85), (0.8, 0)]), 0.55, 2.5)
    return finish(out)


def note(freq, seconds, tone):
    """A plucked note: bright at the start, mellowing as it rings."""
    if tone == "lead":
        sig = sweep(seconds, freq, harmonics=[1, 0.45, 0.3, 0.15, 0.1])
        return shape(sig, [(0, 0), (0.005, 1), (0.06, 0.6), (seconds * 0.8, 0.45), (seconds, 0)])
    if tone == "bass":
        sig = sweep(seconds, freq, shape="triangle")
        return shape(sig, [(0, 0), (0.01, 0.8), (seconds, 0)])
    sig = sweep(seconds, freq, harmonics=[1, 0.1, 0.25])  # bell
    return decay(sig, seconds / 3, attack=0.003)


def pitch(name):
    names = ["C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"]
    return 440 * 2 ** ((names.index(name[:-1]) + 12 * (int(name[-1]) - 4) - 9) / 12)


def tune(track, notes, beat, tone, gain):
    at = 0.0
    for name, beats in notes:
        if name != "-":
            place(track, note(pitch(name), beat * beats * 0.95, tone), at, gain)
        at += beat * beats


def music2(rng):
    out = silence(2.6)
    beat = 0.18
    tune(out, [("G4", 1), ("C5", 1), ("E5", 1), ("C5", 1), ("D5", 1), ("F5", 1), ("A5", 2),
               ("G5", 1), ("E5", 1), ("C5", 1), ("D5", 1), ("C5", 2)], beat, "lead", 0.5)
    tune(out, [("C3", 2), ("G3", 2), ("F3", 2), ("D3", 2), ("G3", 2), ("E3", 1), ("G3", 1),
               ("C3", 2)], beat, "bass", 0.6)
    return finish(out[: samples(2.6)])


def good(rng):
    out = silence(1.0)
    for k, name in enumerate(("C5", "E5", "G5")):
        place(out, note(pitch(name), 0.35, "bell"), 0.09 * k, 0.8)
    place(out, note(pitch("C6"), 0.73, "bell"), 0.27)
    place(out, note(pitch("E6"), 0.73, "bell"), 0.27, 0.4)
    return finish(out)


def home(rng):
    """Home: keys jingle, the lock turns with two clicks, and a short warm chord settles
    in, slower and lower than the win of a fight."""
    out = silence(1.6)
    for _ in range(9):
        place(out, tinkle(rng, 0.015 + 0.03 * rng.random()), 0.22 * rng.random(), 0.35)
    for at in (0.3, 0.42):
        click = decay(bandpass(noise(0.05, rng), 2400, 1.5), 0.006, attack=0.0005)
        place(out, click, at, 1.2)
    for k, name in enumerate(("C4", "E4", "G4", "C5")):
        place(out, note(pitch(name), 1.05 - 0.1 * k, "lead"), 0.55 + 0.07 * k, 0.3)
    return finish(out)


def spoken(voice, text, speed, pitch_level, trim=0.01):
    """A spoken phrase from espeak-ng, with the silence around it cut off."""
    with tempfile.TemporaryDirectory() as tmp:
        path = Path(tmp) / "say.wav"
        subprocess.run(["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch_level),
                        "-w", str(path), text], check=True)
        sig = read_wav(path.read_bytes())
    loud = [i for i, x in enumerate(sig) if abs(x) > trim]
    return sig[max(0, loud[0] - samples(0.01)): loud[-1] + samples(0.05)]


def bye(rng):
    return finish(spoken("ru", "Пока!", 150, 45), drive=1.5)


def ok(rng):
    return finish(spoken("ru", "Окей!", 150, 55), drive=1.5)


def cheer(rng):
    """A cheer, "О-е-е!", from a small crowd: three voices a little apart in pitch and time."""
    out = []
    for k, (level, delay) in enumerate(((40, 0.0), (65, 0.025), (85, 0.05))):
        place(out, spoken("ru", "О-е-е-е!", 110, level), delay, 1.0 - 0.2 * k)
    return finish(out, drive=1.8)


CUES = {
    "Удар.wav": blow,
    "Пока.wav": bye,
    "good.wav": good,
    "drive2.wav": engine,
    "choke.wav": choke,
    "Ok_hack.wav": ok,
    "Пила.wav": saw,
    "ООее.wav": cheer,
    "poison.wav": poison,
    "Музыка2.wav": music2,
    "nuclear.wav": alarm,
    "Phaser.wav": phaser,
    "Gun.wav": gunshot,
    "Ricochet.wav": ricochet,
    "Разбитое окно.wav": broken_window,
    "laugh.wav": laugh,
    "dog.wav": dog,
    "Glass.wav": glass,
    "Дом.wav": home,
}


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: sounds.py OUT_DIR")
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    for name, make in CUES.items():
        # Each cue draws from its own seed, so editing one recipe leaves the others alone.
        write_wav(out / name, make(random.Random(zlib.crc32(name.encode()))))


if __name__ == "__main__":
    main()
