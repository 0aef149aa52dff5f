#!/usr/bin/python3
"""Renders scores/*.yaml to seamless loops in content/audio/music. Name tracks to render only those."""

import struct
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np
from scipy import signal

import dsp
from score import Score

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
LOUDNESS = -16  # LUFS, the same for every track
CEILING = -2  # dBFS, which leaves the encoder room to overshoot
TAIL = 6  # seconds in which the last notes and their echoes die away
TICKS_PER_SECOND = 9600


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def midi_file(score, name):
    part = score.parts[name]
    channel = 9 if part.get("drums") else 0
    events = [(0, bytes([0xC0 | channel, part["program"]]))]
    for note in score.notes[name]:
        start = score.seconds(note.start)
        end = start + (score.seconds(note.start + note.length) - start) * part.get("hold", 0.92)
        events.append((start, bytes([0x90 | channel, note.key, note.velocity])))
        events.append((end, bytes([0x80 | channel, note.key, 0])))
    events.sort(key=lambda event: event[0])
    events.append((score.seconds(score.length) + TAIL, b"\xff\x2f\x00"))

    track, now = bytearray(), 0
    for seconds, message in events:
        tick = round(seconds * TICKS_PER_SECOND)
        track += variable_length(tick - now) + message
        now = tick
    # A file without a tempo plays two quarter notes a second.
    header = struct.pack(">4sIHHH", b"MThd", 6, 0, 1, TICKS_PER_SECOND // 2)
    return header + struct.pack(">4sI", b"MTrk", len(track)) + track


def perform(score, name, length):
    """One part alone and dry, `length` samples long."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "part.mid"), Path(folder, "part.raw")
        midi.write_bytes(midi_file(score, name))
        command = ["fluidsynth", "-niq", "-R0", "-C0", "-g1", f"-r{dsp.RATE}", "-Traw", "-Ofloat"]
        command += ["-o", "synth.dynamic-sample-loading=1", "-F", raw, SOUND_FONT, midi]
        subprocess.run(command, check=True)
        stem = np.fromfile(raw, "<f4").reshape(-1, 2)[:length].astype(float)
    return np.pad(stem, ((0, length - len(stem)), (0, 0)))


def echoes(stem, delay):
    """Repeats that darken and bounce from side to side."""
    wet, voice = np.zeros_like(stem), stem.mean(axis=1)
    for repeat in range(1, 5):
        voice = dsp.low_pass(voice, 4500, order=1)
        wet[repeat * delay :, repeat % 2] += voice[: -repeat * delay] * 0.5 ** (repeat - 1)
    return wet


def kick_dips(score, length):
    """Rises to 1 on every kick drum and falls back, for parts that make way for it."""
    dips = np.zeros(length)
    shape = np.interp(np.arange(dsp.samples(0.22)) / dsp.RATE, [0, 0.01, 0.05, 0.22], [0, 1, 1, 0])
    for note in score.notes["kick"]:
        span = dips[dsp.samples(score.seconds(note.start)) :][: len(shape)]
        np.maximum(span, shape, out=span)
    return dips[:, None]


def render(score):
    loop = dsp.samples(score.seconds(score.length))
    length = loop + dsp.samples(TAIL)
    dips = kick_dips(score, length)
    mix, send = np.zeros((length, 2)), np.zeros((length, 2))
    for name, part in score.parts.items():
        low, high = part.get("band", (120, 14000))
        stem = dsp.band_pass(perform(score, name, length), low, high)
        stem *= 1 - part.get("duck", 0) * dips
        # Instruments of the sound font differ widely, so each is levelled by measurement.
        stem *= dsp.gain(LOUDNESS + part["level"] - dsp.loudness(stem))
        pan = part.get("pan", 0)
        stem *= np.sqrt([1 - pan, 1 + pan])
        if "echo" in part:
            stem += part["echo"] * echoes(stem, dsp.samples(3 * score.sixteenth))
        mix += stem
        send += part.get("reverb", 0) * stem

    rng = np.random.default_rng(1)
    for side in range(2):
        hall = dsp.room(score.text["reverb"], 6000, rng)
        mix[:, side] += signal.oaconvolve(send[:, side], hall)[:length]

    mix = dsp.fold(mix, loop)
    mix *= dsp.gain(LOUDNESS - dsp.loudness(mix))
    return dsp.start_calmly(dsp.limit_loop(mix, dsp.gain(CEILING)), 0.06)


def main(names):
    for path in sorted(Path(__file__).with_name("scores").glob("*.yaml")):
        if not names or path.stem in names:
            dsp.write_ogg(dsp.CONTENT / "music" / f"{path.stem}.ogg", render(Score(path)), quality=4)
            print(path.stem, flush=True)


if __name__ == "__main__":
    main(sys.argv[1:])
