#!/usr/bin/env python3
"""Writes web/audio/lesson-tone.wav: four seconds of a gliding tone (16-bit mono PCM, 22050 Hz),
the demo's audio material. Run from this folder; the output is committed."""
import math
import struct
import wave

RATE = 22050
SECONDS = 4

with wave.open("web/audio/lesson-tone.wav", "wb") as out:
    out.setnchannels(1)
    out.setsampwidth(2)
    out.setframerate(RATE)
    frames = bytearray()
    phase = 0.0
    for i in range(RATE * SECONDS):
        t = i / RATE
        # From 330 Hz to 660 Hz, a little quieter at each second's start so a seek can be heard.
        phase += 2 * math.pi * (330 + 82.5 * t) / RATE
        envelope = 0.35 + 0.15 * (t % 1.0)
        frames += struct.pack("<h", int(32767 * envelope * math.sin(phase)))
    out.writeframes(bytes(frames))
