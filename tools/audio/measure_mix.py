#!/usr/bin/python3
"""Measures the shipped files and then the game's own mix, and prints both tables.

    ./measure_mix.py [TESTS]    TESTS is the test program, by default build/release/tarnwick-tests

The mix is recorded by the audio tests, one of which plays a real round, through the loopback output, which has no limiter, at the default
bus gain of +10 dB. Each recording is measured with sox, and the speed of a sound by how far its envelope
must be squeezed to match the same sound recorded without the change. Fails if a file clicks, clips or
stands out, if a parameter is not heard, if the crowded stage reaches full scale or if a sound is heard
through more voices than it has.
"""

import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np
import yaml

import dsp
import measure

ROOT = Path(__file__).resolve().parents[2]
TESTS = "HeardTest.*:MixTest.ACrowdedStage*:RoundMix.*"

# name: what should change, and the figure that shows it
CHANGES = {
    "energylow_music": "the music is muffled",
    "energylow_world": "space is muffled",
    "slowmo_music": "the music slows to 0.75",
    "slowmo_world": "space slows to 0.65",
    "menuspeed": "the title track at 0.5",
    "beam_warmup": "the beam's charge rises to 2",
    "drone_near": "a drone close by: 1.6, +14 dB",
    "mine_near": "a mine close by: 2.4, +8 dB",
}
SPEEDS = {"slowmo_music": 0.75, "slowmo_world": 0.65, "menuspeed": 0.5, "beam_warmup": 2,
          "drone_near": 1.6, "mine_near": 2.4}  # fmt: skip


def sox_stats(path, *effects):
    """Peak and RMS level in dBFS, of the file after the sox effects."""
    report = subprocess.run(["sox", path, "-n", *effects, "stats"], capture_output=True, text=True).stderr
    values = {}
    for line in report.splitlines():
        words = line.rsplit(None, 3)
        if line.startswith("Pk lev dB"):
            values["peak"] = float(words[1])
        elif line.startswith("RMS lev dB"):
            values["rms"] = float(words[1])
    return values


def read(path):
    raw = subprocess.check_output(["sox", path, "-t", "f32", "-"])
    return np.frombuffer(raw, "<f4").reshape(-1, 2).astype(float)


def envelope(x, step=0.0025):
    mid = x.sum(axis=1)
    size = dsp.samples(step)
    count = len(mid) // size
    return np.sqrt((mid[: count * size].reshape(count, size) ** 2).sum(axis=1))


def speedup(before, after, expected):
    """The factor, between none and a little beyond the one expected, that best matches the envelopes."""
    slow, fast = envelope(before), envelope(after)
    best, best_correlation = 0, -1
    for factor in np.arange(min(expected, 1) / 1.3, max(expected, 1) * 1.3, 0.005):
        at = np.arange(len(slow)) / factor
        if at[-1] >= len(fast) - 1:
            continue
        correlation = np.corrcoef(slow, np.interp(at, np.arange(len(fast)), fast))[0, 1]
        if correlation > best_correlation:
            best, best_correlation = factor, correlation
    return best


def record(tests, folder):
    command = [str(tests), f"--gtest_filter={TESTS}"]
    result = subprocess.run(command, env=os.environ | {"TARNWICK_MIX_FOLDER": str(folder)},
                            capture_output=True, text=True)  # fmt: skip
    if result.returncode:
        print(result.stdout[-4000:])
    return result.returncode == 0


def parameters(folder, faults):
    print("\nparameter           before -> after         high band (>4 kHz)  peak      speed")
    for name, meaning in CHANGES.items():
        before, after = folder / f"{name}_before.wav", folder / f"{name}_after.wav"
        high = [sox_stats(path, "sinc", "4000")["rms"] for path in (before, after)]
        peak = [sox_stats(path)["peak"] for path in (before, after)]
        speed = speedup(read(before), read(after), SPEEDS.get(name, 1))
        print(f"{name:18}  {meaning:31} {high[1] - high[0]:+6.1f} dB  {peak[1] - peak[0]:+6.1f} dB  {speed:5.2f}")
        wanted = SPEEDS.get(name)
        if wanted and abs(speed - wanted) > 0.05 * wanted:
            faults.append(f"{name} plays at {speed:.2f}, not {wanted}")
        if name.startswith("energylow") and high[1] - high[0] > -5:
            faults.append(f"{name} hardly muffles")


def decibels_of_mean(levels):
    return 10 * np.log10(np.mean(10 ** (levels / 10)))


def damage(folder, faults):
    """Against the same stretch of music without the hit, which comes half a second in."""
    print("\ndamage        deepest dip   last 3 dB below until   the last second against no hit")
    calm = 20 * np.log10(envelope(read(folder / "damage_none.wav"), 0.1) + 1e-9)
    for name in ("damage_small", "damage_large"):
        hit = 20 * np.log10(envelope(read(folder / f"{name}.wav"), 0.1) + 1e-9)
        dips = (hit - calm[: len(hit)])[5:]
        away = np.flatnonzero(dips < -3)
        back = (away[-1] + 1) * 0.1 if len(away) else 0
        # A sag in pitch leaves the music a little behind, so the last second is compared as a whole.
        rest = decibels_of_mean(hit[-10:]) - decibels_of_mean(calm[len(hit) - 10 : len(hit)])
        print(f"{name:12}  {dips.min():+7.1f} dB    {back:.1f} s after the hit    {rest:+.1f} dB")
        if dips.min() > -4 or back > 1.2 or abs(rest) > 1:
            faults.append(f"{name} does not dip and come back")


def transitions(folder, faults):
    """A start, a pause, a resumption and a stop of steady tones, against the same tones left to play."""
    names = ("transitions", "transitions_steady")
    bends = [np.abs(np.diff(read(folder / f"{name}.wav"), 2, axis=0)).max() for name in names]
    print(f"\nstart, pause, resume, stop: the waveform bends at most {bends[0] / bends[1]:.2f} times as sharply as "
          "in the steady tones")  # fmt: skip
    if bends[0] > 1.5 * bends[1]:
        faults.append("a start, pause, resumption or stop clicks")


def crowd(folder, faults):
    stats = sox_stats(folder / "crowded_stage.wav")
    print(f"\ncrowded stage, 30 s at +10 dB without the limiter: peak {stats['peak']:.1f} dBFS, "
          f"RMS {stats['rms']:.1f} dBFS")  # fmt: skip
    if stats["peak"] >= 0:
        faults.append("the crowded stage clips")


def played(folder, faults):
    x = read(folder / "round.wav")
    stats = sox_stats(folder / "round.wav")
    tens = [np.sqrt(np.mean(x[start : start + dsp.samples(10)] ** 2)) for start in range(0, len(x), dsp.samples(10))]
    print(f"five minutes of a round flown by the autopilot: peak {stats['peak']:.1f} dBFS, "
          f"RMS {stats['rms']:.1f} dBFS, the loudest ten seconds {dsp.decibels(max(tens)):.1f} dBFS")  # fmt: skip
    if stats["peak"] >= 0:
        faults.append("a round of play clips")


def voices(folder, faults):
    rows = [line.split("\t") for line in (folder / "voices.tsv").read_text().splitlines()]
    over = [name for name, most, heard in rows if int(heard) > int(most)]
    limits = sorted({int(most) for _, most, _ in rows})
    print(f"\nvoices: {len(rows)} events, each started its voices + 3 times; at most {limits} heard at once, "
          f"{len(over)} over their limit")  # fmt: skip
    faults += [f"{name} is heard through more voices than it has" for name in over]


def fields(faults):
    """Which fields of the templates, scenes and assets name each sound, and which file each sound plays."""
    content = ROOT / "content"
    events = yaml.safe_load((content / "assets/audio/events.yaml").read_text())["AudioEvent"]
    sounds = yaml.safe_load((content / "assets/sounds.yaml").read_text())
    users = {name: set() for name in sounds["AudioObject"]}
    for path in content.rglob("*.yaml"):
        if path.name == "sounds.yaml":
            continue
        for field, name in re.findall(r"(\w+): (\w+Sound)\b", path.read_text()):
            users.setdefault(name, set()).add(f"{path.relative_to(content).with_suffix('')}.{field}")
    for field, name in sounds["AudioList"]["SharedSounds"].items():
        users[name].add(f"AudioList.{field}")

    print("\nsound                    file                     played through")
    clips = {}
    for name, sound in sounds["AudioObject"].items():
        clip = Path(events[sound["sound"]]["clip"]).stem
        clips.setdefault(clip, []).append(name)
        played = sorted(users[name])
        shown = ", ".join(played[:3]) + (f" and {len(played) - 3} more" if len(played) > 3 else "")
        print(f"{name:24} {clip:24} {shown or 'nothing'}")
    for clip, names in clips.items():
        if len(names) > 1:
            faults.append(f"{', '.join(names)} play the same file, {clip}")
    # The first generation plays files directly, outside the events.
    plain = {}
    for path in list((content / "templates").rglob("*.yaml")) + list((content / "scenes").glob("*.yaml")):
        for clip in re.findall(r"audio/\w+/(\w+)\.ogg", path.read_text()):
            plain.setdefault(clip, set()).add(str(path.relative_to(content).with_suffix("")))
    for clip, places in sorted(plain.items()):
        print(f"{'(a plain clip)':24} {clip:24} {', '.join(sorted(places))}")
    files = {path.stem for path in (dsp.CONTENT / "effects").glob("*.ogg")}
    unused = sorted(files - set(clips) - set(plain))
    if unused:
        print(f"files that nothing plays: {', '.join(unused)}")


def main(arguments):
    faults = (measure.main() or "").splitlines()
    fields(faults)
    tests = Path(arguments[0]) if arguments else ROOT / "build" / "release" / "tarnwick-tests"
    with tempfile.TemporaryDirectory() as folder:
        folder = Path(folder)
        if not record(tests, folder):
            faults.append("the audio tests failed")
        for part in (parameters, damage, transitions, crowd, played, voices):
            try:
                part(folder, faults)
            except FileNotFoundError as missing:
                faults.append(f"no recording: {missing.filename}")
    return "\n".join(faults) or None


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
