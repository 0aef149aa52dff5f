"""Signal helpers shared by the music and effect generators.

A signal is a float array with time on its first axis: (n,) for mono, (n, 2) for stereo.
"""

import subprocess
from pathlib import Path

import numpy as np
from scipy import ndimage, signal

RATE = 44100
CONTENT = Path(__file__).resolve().parents[2] / "content" / "audio"
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def samples(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def decibels(amplitude):
    return 20 * np.log10(max(amplitude, 1e-9))


def pitch_class(name):
    return (SEMITONES[name[0]] + name[1:].count("#") - name[1:].count("b")) % 12


def midi_key(name):
    """C4 is middle C, key 60."""
    return 12 * (int(name[-1]) + 1) + pitch_class(name[:-1])


def hertz(name):
    return 440 * 2 ** ((midi_key(name) - 69) / 12)


def _butterworth(x, kind, frequency, order):
    return signal.sosfilt(signal.butter(order, frequency, kind, fs=RATE, output="sos"), x, axis=0)


def low_pass(x, frequency, order=2):
    return _butterworth(x, "lowpass", frequency, order)


def high_pass(x, frequency, order=2):
    return _butterworth(x, "highpass", frequency, order)


def band_pass(x, low, high, order=2):
    return _butterworth(x, "bandpass", (low, high), order)


def fold(x, length):
    """Wraps whatever rings on past `length` onto the start, as it would sound on a repeat."""
    looped = np.zeros((length,) + x.shape[1:])
    for start in range(0, len(x), length):
        piece = x[start : start + length]
        looped[: len(piece)] += piece
    return looped


def start_calmly(loop, seconds):
    """Turns a loop so that it starts at the calmest moment of its last `seconds`.

    The encoder treats the two ends separately, and they match best where little is happening.
    """
    mono = np.abs(loop).reshape(len(loop), -1).max(axis=1)
    slope = np.abs(loop - np.roll(loop, 1, axis=0)).reshape(len(loop), -1).max(axis=1)
    unrest = ndimage.uniform_filter1d(mono + 10 * slope, 8, mode="wrap")[-samples(seconds) :]
    return np.roll(loop, len(unrest) - np.argmin(unrest), axis=0)


def room(seconds, brightness, rng):
    """The impulse response of a diffuse room that dies away by 60 dB in `seconds`."""
    t = np.arange(samples(seconds)) / RATE
    response = band_pass(rng.standard_normal(len(t)), 220, brightness)
    response *= gain(-60 * t / seconds) * np.minimum(t / 0.02, 1)
    return response / np.sqrt(np.sum(response**2))


def _weighted_power(x):
    """Power per sample after the K weighting of ITU-R BS.1770."""
    x = signal.lfilter([1.530841, -2.650980, 1.169079], [1, -1.663655, 0.712595], x, axis=0)
    x = signal.lfilter([1, -2, 1], [1, -1.989170, 0.989199], x, axis=0)
    return (x**2).reshape(len(x), -1).sum(axis=1)


def _block_powers(x, seconds):
    size = samples(seconds)
    energy = np.cumsum(np.pad(_weighted_power(x), (1, max(0, size - len(x)))))
    return (energy[size:] - energy[:-size])[:: size // 4] / size


def _lufs(power):
    return 10 * np.log10(power) - 0.691


def loudness(x):
    """Gated loudness of a whole piece, in LUFS."""
    blocks = _block_powers(x, 0.4)
    blocks = blocks[blocks > 1e-7]
    return _lufs(blocks[blocks > blocks.mean() / 10].mean())


def peak_loudness(x):
    """Loudness of the loudest tenth of a second, which is how a short effect is heard."""
    return _lufs(_block_powers(x, 0.1).max())


def limit_loop(x, ceiling):
    """Holds a stereo loop's peaks under `ceiling`, looking both ways across the join."""
    window = samples(0.012)
    needed = ceiling / np.maximum(np.abs(x).max(axis=1), ceiling)
    held = ndimage.minimum_filter1d(needed, 2 * window + 1, mode="wrap")
    return x * ndimage.uniform_filter1d(held, window, mode="wrap")[:, None]


def write_ogg(path, x, quality):
    """Encodes with a fixed stream number, so that the same signal gives the same file."""
    assert np.abs(x).max() < 1, f"{path.name} clips"
    path.parent.mkdir(parents=True, exist_ok=True)
    command = ["oggenc", "--quiet", "--raw", f"--raw-chan={x.ndim}", f"--raw-rate={RATE}"]
    command += [f"--quality={quality}", "--serial=1", f"--output={path}", "-"]
    subprocess.run(command, input=np.round(x * 32767).astype("<i2").tobytes(), check=True)


def read_ogg(path):
    channels = int(subprocess.check_output(["soxi", "-c", path]))
    raw = subprocess.check_output(["sox", path, "-t", "f32", "-"])
    return np.frombuffer(raw, "<f4").reshape(-1, channels).astype(float)
