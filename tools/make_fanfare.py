#!/usr/bin/env python3
"""Composes and synthesises the race fanfare, Data/file.wav (16-bit mono PCM, 22050 Hz).

A short call for brass in C major over a held bass, about nine seconds long: it plays from a
race's set-up through the announcer's introduction, which stops it. Change the score below
and run
    python3 tools/make_fanfare.py
"""
import math
import pathlib
import random
import struct
import wave

RATE = 22050
BEAT = 60.0 / 138  # seconds per beat

NOTE_INDEX = {'C': -9, 'D': -7, 'E': -5, 'F': -4, 'G': -2, 'A': 0, 'B': 2}


def frequency(name):
    """'G4', 'C#5', 'Bb3' -> Hz (A4 = 440)."""
    letter, rest = name[0], name[1:]
    shift = 0
    while rest and rest[0] in '#b':
        shift += 1 if rest[0] == '#' else -1
        rest = rest[1:]
    octave = int(rest)
    semitones = NOTE_INDEX[letter] + shift + 12 * (octave - 4)
    return 440.0 * 2 ** (semitones / 12)


# (note or None for a rest, beats)
TRUMPET = [
    ('G4', 0.5), ('C5', 0.5), ('E5', 0.5), ('G5', 1.5), (None, 0.5),
    ('E5', 0.5), ('G5', 0.5), ('A5', 1.0), ('G5', 1.5), (None, 0.5),
    ('F5', 0.5), ('A5', 0.5), ('G5', 0.5), ('E5', 0.5), ('D5', 0.5), ('E5', 0.5), ('C5', 1.0),
    ('G4', 0.33), ('G4', 0.33), ('G4', 0.34), ('C5', 0.5), ('E5', 0.5), ('G5', 0.5), ('C6', 3.0),
]
HORN = [  # a third or sixth under the call
    ('E4', 0.5), ('E4', 0.5), ('G4', 0.5), ('C5', 1.5), (None, 0.5),
    ('C5', 0.5), ('E5', 0.5), ('F5', 1.0), ('E5', 1.5), (None, 0.5),
    ('D5', 0.5), ('F5', 0.5), ('E5', 0.5), ('C5', 0.5), ('B4', 0.5), ('C5', 0.5), ('G4', 1.0),
    ('E4', 0.33), ('E4', 0.33), ('E4', 0.34), ('G4', 0.5), ('C5', 0.5), ('E5', 0.5), ('G5', 3.0),
]
BASS = [
    ('C3', 3.0), (None, 0.5), ('F3', 2.0), ('C3', 1.5), (None, 0.5),
    ('F3', 1.0), ('G3', 1.0), ('G2', 1.0), ('C3', 1.0),
    ('G2', 1.0), ('G2', 1.5), ('C3', 3.0),
]
DRUM = [1.0, 1.0, 1.0, 0.5] + [0.5] * 8 + [1.0] * 4 + [0.33, 0.33, 0.34, 0.5, 0.5, 0.5, 3.0]


def brass(freq, t, length):
    """A bright tone: a few odd and even harmonics, a quick swell and a soft release."""
    attack = min(1.0, t / 0.03)
    release = min(1.0, max(0.0, (length - t) / 0.06))
    vibrato = 1 + 0.004 * math.sin(2 * math.pi * 5.5 * t) * min(1.0, t / 0.4)
    phase = 2 * math.pi * freq * vibrato * t
    tone = (math.sin(phase) + 0.55 * math.sin(2 * phase) + 0.35 * math.sin(3 * phase)
            + 0.2 * math.sin(4 * phase) + 0.1 * math.sin(5 * phase))
    return tone * attack * release * (0.85 + 0.15 * math.exp(-t * 6))


def render(part, voice, gain, samples):
    start = 0.0
    for note, beats in part:
        length = beats * BEAT
        if note:
            freq = frequency(note)
            first = int(start * RATE)
            count = int(length * 0.92 * RATE)
            for i in range(count):
                if first + i < len(samples):
                    samples[first + i] += gain * voice(freq, i / RATE, count / RATE)
        start += length


def drums(samples):
    noise = random.Random(1)
    start = 0.0
    for beats in DRUM:
        first = int(start * RATE)
        for i in range(int(0.12 * RATE)):
            if first + i < len(samples):
                t = i / RATE
                samples[first + i] += 0.18 * (noise.random() * 2 - 1) * math.exp(-t * 30)
        start += beats * BEAT


def main():
    beats = sum(b for _, b in TRUMPET)
    samples = [0.0] * int((beats * BEAT + 0.5) * RATE)
    render(TRUMPET, brass, 0.34, samples)
    render(HORN, brass, 0.22, samples)
    render(BASS, brass, 0.26, samples)
    drums(samples)
    peak = max(abs(s) for s in samples) or 1.0
    frames = b''.join(struct.pack('<h', int(32000 * 0.9 * s / peak)) for s in samples)
    out = pathlib.Path(__file__).resolve().parent.parent / 'Data' / 'file.wav'
    with wave.open(str(out), 'wb') as wav:
        wav.setnchannels(1)
        wav.setsampwidth(2)
        wav.setframerate(RATE)
        wav.writeframes(frames)
    print(f'wrote {out}: {len(samples) / RATE:.1f} s')


if __name__ == '__main__':
    main()
