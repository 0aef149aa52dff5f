#!/usr/bin/python3
"""Measures the encoded files, and fails if one would click, clip or stand out from the others."""

import sys

import numpy as np

import dsp
from make_effects import LOOPS


def join(x):
    """The step across a loop's join, and the largest step within 10 ms on either side of it."""
    reach = dsp.samples(0.01)
    steps = np.abs(np.diff(np.concatenate([x[-reach:], x[:reach]]), axis=0)).max(axis=1)
    return steps[reach - 1], np.delete(steps, reach - 1).max()


def main():
    faults, tracks = [], []
    for path in sorted(dsp.CONTENT.glob("*/*.ogg")):
        x = dsp.read_ogg(path)
        is_music = path.parent.name == "music"
        loudness = dsp.loudness(x) if is_music else dsp.peak_loudness(x)
        peak = dsp.decibels(np.abs(x).max())
        line = f"{path.stem:20} {len(x) / dsp.RATE:6.2f} s {loudness:6.1f} LUFS {peak:6.1f} dBFS"
        if is_music or path.stem in LOOPS:
            step, nearby = join(x)
            line += f"  join {step:.4f} (nearby {nearby:.4f})"
            clicks = step > max(nearby, 0.001)
        else:
            clicks = np.abs(x[[0, -1]]).max() > 0.003
        print(line)
        if clicks:
            faults.append(f"{path.stem} clicks")
        if peak > -0.5:
            faults.append(f"{path.stem} clips")
        if is_music:
            tracks.append(loudness)
    if max(tracks) - min(tracks) > 2:
        faults.append("the tracks differ by more than 2 dB")
    return "\n".join(faults) or None


if __name__ == "__main__":
    sys.exit(main())
