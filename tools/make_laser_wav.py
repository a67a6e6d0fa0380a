#!/usr/bin/env python3
"""Writes resources/Laser.wav: a short falling "pew" played for each accepted word.

Deterministic (no randomness), standard library only: a frequency sweep from 2.4 kHz down to
300 Hz with a quick attack and an exponential fade, 16-bit mono PCM at 22,050 Hz.
"""
import math
import struct
import sys
import wave

RATE = 22050
SECONDS = 0.30


def samples():
    n = int(RATE * SECONDS)
    phase = 0.0
    for i in range(n):
        t = i / n
        freq = 300.0 + 2100.0 * (1.0 - t) ** 2.2
        phase += 2.0 * math.pi * freq / RATE
        envelope = min(1.0, i / (0.004 * RATE)) * math.exp(-4.0 * t)
        # A little second harmonic gives the sweep its bite.
        value = 0.75 * math.sin(phase) + 0.25 * math.sin(2.0 * phase)
        yield int(max(-1.0, min(1.0, value * envelope * 0.8)) * 32767)


def main(path):
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", s) for s in samples()))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "resources/Laser.wav")
