#!/usr/bin/env python3
"""Synthesises the match viewer's effects in assets/sounds: the referee's whistle, a kick
of the ball, the crowd's cheer, its groan and its roar at a goal. Each is a short mono
8-bit wave at 11,025 Hz, as the crowd is, made from sine tones and noise drawn from a fixed
seed, so that every run writes the same bytes. Run it from anywhere; it rewrites the files.
"""
import math
import os
import struct

RATE = 11025


class Noise:
    """A small linear congruential generator: the same noise on every run."""

    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state * 1103515245 + 12345) & 0x7FFFFFFF
        return self.state / 0x3FFFFFFF - 1.0


def low_pass(samples, strength):
    """One-pole smoothing: strength near 1 keeps only the low rumble."""
    out, last = [], 0.0
    for s in samples:
        last = last * strength + s * (1.0 - strength)
        out.append(last)
    return out


def envelope(i, count, attack, release):
    t = i / RATE
    left = (count - i) / RATE
    return min(1.0, t / attack if attack else 1.0, left / release if release else 1.0)


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def whistle():
    """Two blasts of a pea whistle: a tone near 2.6 kHz trilled by the pea."""
    noise = Noise(11)
    out = []
    for blast, length in ((0.0, 0.28), (0.36, 0.55)):
        count = int(length * RATE)
        gap = int(blast * RATE) - len(out)
        out.extend([0.0] * max(gap, 0))
        for i in range(count):
            t = i / RATE
            trill = 1.0 + 0.012 * math.sin(2 * math.pi * 28 * t)
            tone = math.sin(2 * math.pi * 2600 * trill * t)
            out.append((tone + 0.08 * noise.next()) * envelope(i, count, 0.01, 0.04))
    return normalise(out, 0.8)


def kick():
    """A thud: a falling low tone with a click of noise at its start."""
    noise = Noise(23)
    count = int(0.18 * RATE)
    out = []
    phase = 0.0
    for i in range(count):
        t = i / RATE
        phase += 2 * math.pi * (180 * math.exp(-t * 18) + 60) / RATE
        body = math.sin(phase) * math.exp(-t * 22)
        click = noise.next() * math.exp(-t * 160)
        out.append(body + 0.6 * click)
    return normalise(out, 0.9)


def crowd_voice(seed, seconds, pitch, rise, fall, attack, release):
    """Many voices at once: noise shaped towards the voice band, its loudness carried by
    rise (how it swells) and fall (how it dies away), with a hum at the crowd's pitch."""
    noise = Noise(seed)
    count = int(seconds * RATE)
    raw = [noise.next() for _ in range(count)]
    rumble = low_pass(raw, 0.6)
    hiss = low_pass(raw, 0.2)
    out = []
    for i in range(count):
        t = i / RATE
        band = rumble[i] * 1.8 - hiss[i] * 0.5
        hum = 0.15 * math.sin(2 * math.pi * pitch(t) * t)
        level = rise(t) * fall(t)
        out.append((band + hum) * level * envelope(i, count, attack, release))
    return normalise(out, 0.85)


def cheer():
    return crowd_voice(31, 1.4, lambda t: 320 + 40 * t, lambda t: min(1.0, 0.4 + t * 2.5),
                       lambda t: 1.0, 0.05, 0.5)


def groan():
    """A crowd's sigh: its pitch and loudness sink together."""
    return crowd_voice(47, 1.3, lambda t: 260 - 90 * t, lambda t: 1.0, lambda t: max(0.2, 1.0 - t * 0.6),
                       0.08, 0.45)


def goal_roar():
    """The roar at a goal: it swells at once and holds, louder and longer than a cheer."""
    return crowd_voice(59, 2.6, lambda t: 360 + 25 * math.sin(3 * t), lambda t: min(1.0, 0.5 + t * 4.0),
                       lambda t: 1.0, 0.03, 0.8)


def wave(samples):
    data = bytes(max(0, min(255, int(round(128 + s * 127)))) for s in samples)
    header = struct.pack('<4sI4s4sIHHIIHH4sI', b'RIFF', 36 + len(data), b'WAVE', b'fmt ', 16, 1, 1, RATE, RATE,
                         1, 8, b'data', len(data))
    return header + data


def main():
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'sounds')
    for name, make in (('whistle', whistle), ('kick', kick), ('cheer', cheer), ('groan', groan),
                       ('goal_roar', goal_roar)):
        with open(os.path.join(folder, name + '.wav'), 'wb') as out:
            out.write(wave(make()))


if __name__ == '__main__':
    main()
