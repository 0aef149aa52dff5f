"""Reads a score (see README.md for the notation) into notes for each part."""

import itertools
import random
import re
from dataclasses import dataclass

import yaml

from dsp import midi_key, pitch_class

# Semitones above the root of a chord's third, fifth and seventh, then of any added colour.
# Where a chord has no seventh, the octave stands in for it.
CHORDS = {
    "": (4, 7, 12),
    "m": (3, 7, 12),
    "6": (4, 7, 9),
    "7": (4, 7, 10),
    "9": (4, 7, 10, 14),
    "m7": (3, 7, 10),
    "m9": (3, 7, 10, 14),
    "maj7": (4, 7, 11),
    "maj9": (4, 7, 11, 14),
    "add9": (4, 7, 12, 14),
    "sus": (5, 7, 12),
    "7sus": (5, 7, 10),
}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "low_tom": 43, "mid_tom": 47, "high_tom": 50,
    "hat": 42, "open_hat": 46, "crash": 49, "ride": 51, "tambourine": 54, "high_conga": 63,
    "low_conga": 64, "shaker": 70,
}  # fmt: skip
STROKES = {"X": 118, "x": 96, "o": 62}


@dataclass
class Note:
    start: float  # in sixteenths, as is the length
    length: float
    key: int
    velocity: int


def fit(pitch, lowest):
    """The key with this pitch class in the octave that starts at `lowest`."""
    return lowest + (pitch - lowest) % 12


class Chord:
    def __init__(self, symbol):
        root, quality = re.fullmatch(r"([A-G][#b]?)(.*)", symbol).groups()
        self.root = pitch_class(root)
        self.intervals = CHORDS[quality]

    def degree(self, number, lowest):
        third, fifth, seventh = self.intervals[:3]
        octave, step = divmod(number - 1, 7)
        interval = {0: 0, 1: 2, 2: third, 3: 5, 4: fifth, 6: seventh}[step]
        return fit(self.root, lowest) + 12 * octave + interval

    def voicing(self, lowest):
        """Close position within one octave, so that voices move little from chord to chord."""
        intervals = self.intervals if len(self.intervals) > 3 else (0, *self.intervals)
        return sorted({fit(self.root + interval, lowest) for interval in intervals})


class Score:
    def __init__(self, path):
        self.text = yaml.safe_load(path.read_text())
        self.parts = self.text["parts"]
        self.bar = self.text.get("bar", 16)
        self.sixteenth = 15 / self.text["tempo"]
        self.notes = {name: [] for name in self.parts}
        self.length = 0
        self._random = random.Random(path.stem)
        for name in self.text["form"]:
            self._add_section(self.text["sections"][name])

    def seconds(self, position):
        """The time of a position; swing delays every second sixteenth."""
        swing = self.text.get("swing", 0) if position % 2 == 1 else 0
        return (position + swing) * self.sixteenth

    def _add_section(self, section):
        bars = [[Chord(symbol) for symbol in bar.split()] for bar in section["chords"].split("|")]
        for name, part in self.parts.items():
            if name not in section:
                continue
            if part.get("drums"):
                self._add_drums(name, section[name].split(), len(bars))
            else:
                self._add_phrase(name, self.text["phrases"][section[name]], bars)
        self.length += len(bars) * self.bar

    def _add_drums(self, part, beats, bar_count):
        for bar, beat in zip(range(bar_count), itertools.cycle(beats)):
            for layer in beat.split("+"):
                for drum, grid in self.text["beats"][layer].items():
                    if len(grid) != self.bar:
                        raise ValueError(f"the {drum} of '{layer}' does not fill a bar")
                    for step, stroke in enumerate(grid):
                        if stroke != ".":
                            self._add(part, bar * self.bar + step, 1, DRUMS[drum], STROKES[stroke])

    def _add_phrase(self, part, phrase, bars):
        lowest = midi_key(self.parts[part].get("lowest", "C3"))
        length = 4
        for bar, (chords, text) in enumerate(zip(bars, itertools.cycle(phrase.split("|")))):
            step = 0
            for token in text.split():
                pitch, _, given = token.partition(":")
                length = int(given) if given else length
                chord = chords[min(step, self.bar - 1) * len(chords) // self.bar]
                if pitch == "~":
                    self.notes[part][-1].length += length
                for key in self._keys(pitch, chord, lowest):
                    velocity = 102 if step % 4 == 0 else 92
                    self._add(part, bar * self.bar + step, length, key, velocity)
                step += length
            if step != self.bar:
                raise ValueError(f"'{text.strip()}' lasts {step} sixteenths, not {self.bar}")

    @staticmethod
    def _keys(pitch, chord, lowest):
        if pitch in ("r", "~"):
            return []
        if pitch == "*":
            return chord.voicing(lowest)
        return [chord.degree(int(pitch), lowest) if pitch.isdigit() else midi_key(pitch)]

    def _add(self, part, step, length, key, velocity):
        velocity += self._random.randint(-5, 5)
        self.notes[part].append(Note(self.length + step, length, key, velocity))
