"""A small synthesiser: the oscillators, envelopes and building blocks of the effects."""

import numpy as np
from scipy import signal

import dsp

TAU = 2 * np.pi
_rng = np.random.default_rng(0)


def seed(name):
    """Gives each effect its own noise, so that changing one leaves the others as they are."""
    global _rng
    _rng = np.random.default_rng(list(name.encode()))


def time(seconds):
    return np.arange(dsp.samples(seconds)) / dsp.RATE


def glide(t, start, end, lag):
    """Moves from `start` towards `end`, covering two thirds of the way in `lag` seconds."""
    return end + (start - end) * np.exp(-t / lag)


def sweep(t, start, end):
    """Moves from `start` to `end` at an even musical pace."""
    return start * (end / start) ** (t / t[-1])


def strike(t, decay, attack=0.002):
    """A quick rise and an exponential fall that reaches silence at the end."""
    return np.minimum(t / attack, 1) * np.exp(-t / decay) * (1 - (t / t[-1]) ** 4)


def swell(t, peak=0.5):
    """A smooth rise and fall, highest at the fraction `peak` of its length."""
    return np.sin(np.interp(t / t[-1], [0, peak, 1], [0, np.pi / 2, np.pi])) ** 2


def wobble(t, rate, depth):
    return 1 - depth * (0.5 + 0.5 * np.cos(TAU * rate * t))


def _phase(t, frequency):
    return TAU * np.cumsum(np.broadcast_to(frequency, t.shape)) / dsp.RATE


def sine(t, frequency):
    return np.sin(_phase(t, frequency))


def fm(t, frequency, ratio, index):
    phase = _phase(t, frequency)
    return np.sin(phase + index * np.sin(ratio * phase))


def saw(t, frequency, harmonics=10, every=1):
    """A saw of few harmonics, which cannot alias; `every=2` makes it a square."""
    phase = _phase(t, frequency)
    return sum(np.sin(k * phase) / k for k in range(1, harmonics + 1, every)) / 1.5


def noise(t, low, high):
    """Pinkish noise within a band. It is shaped as a spectrum, so it loops by itself."""
    frequency = np.maximum(np.fft.rfftfreq(len(t), 1 / dsp.RATE), 1)
    shape = 1 / np.sqrt(frequency * (1 + (low / frequency) ** 6) * (1 + (frequency / high) ** 6))
    x = np.fft.irfft(np.fft.rfft(_rng.standard_normal(len(t))) * shape, len(t))
    return 0.4 * x / x.std()


def wind(t, centre):
    """Noise in a band whose centre moves."""
    octave = np.log2(centre)
    bands = np.arange(5.5, 14, 0.5)
    return sum(
        noise(t, 2**band / 1.3, 2**band * 1.3) * np.exp(-(((octave - band) / 0.6) ** 2))
        for band in bands
    )


def mix(*layers):
    """Adds signals of any length; a pair (seconds, signal) starts that much later."""
    timed = [layer if isinstance(layer, tuple) else (0, layer) for layer in layers]
    total = np.zeros(max(dsp.samples(start) + len(x) for start, x in timed))
    for start, x in timed:
        total[dsp.samples(start) :][: len(x)] += x
    return total


def run(voice, notes, gap, seconds):
    """Plays named notes one after another."""
    return mix(*((i * gap, voice(note, seconds)) for i, note in enumerate(notes.split())))


def reverb(x, seconds, amount, brightness=5000):
    return mix(x, amount * signal.fftconvolve(x, dsp.room(seconds, brightness, _rng)))


def thump(start, end, seconds):
    t = time(seconds)
    return sine(t, glide(t, start, end, seconds / 7)) * strike(t, seconds / 4)


def puff(low, high, seconds):
    t = time(seconds)
    return noise(t, low, high) * strike(t, seconds / 5)


def zap(start, end, seconds, ratio=1, index=1.5):
    t = time(seconds)
    tone = fm(t, glide(t, start, end, seconds / 4), ratio, glide(t, index, 0.2, seconds / 3))
    return tone * strike(t, seconds / 3.5)


def whoosh(start, end, seconds, peak=0.5):
    t = time(seconds)
    return wind(t, sweep(t, start, end)) * swell(t, peak)


def clang(frequency, seconds):
    """Struck metal: the partials of a free bar, the higher ones dying first."""
    t = time(seconds)
    partials = enumerate((1, 1.51, 2.76, 4.07, 5.4), start=1)
    return sum(sine(t, frequency * p) * strike(t, seconds / (3 + n)) / n for n, p in partials) / 2


def crackle(count, low, high, seconds):
    """Debris: small ticks that thin out and fade."""
    moments = seconds * _rng.random(count) ** 1.6
    return mix(*((at, puff(low, high, 0.04) * (1 - at / seconds)) for at in moments))


def blast(seconds, depth, brightness):
    t = time(seconds)
    roar = wind(t, glide(t, brightness, depth * 3, seconds / 7)) * strike(t, seconds / 4.5)
    rumble = noise(t, depth, depth * 5) * strike(t, seconds / 3.5, attack=0.01)
    body = mix(roar, 0.7 * rumble, thump(depth * 4, depth, seconds / 2), 0.5 * puff(700, 6000, 0.08))
    return dsp.low_pass(np.tanh(1.2 * body), 7000)


def blip(note, seconds):
    t = time(seconds)
    return fm(t, dsp.hertz(note), 2, glide(t, 0.9, 0.1, 0.03)) * strike(t, seconds / 4, 0.004)


def bell(note, seconds):
    t = time(seconds)
    shimmer = 0.25 * sine(t, 2.003 * dsp.hertz(note)) * strike(t, seconds / 7)
    return fm(t, dsp.hertz(note), 3, glide(t, 0.8, 0, 0.07)) * strike(t, seconds / 5) + shimmer


def horn(note, seconds):
    t = time(seconds)
    tone = saw(t, dsp.hertz(note) * 1.003) + saw(t, dsp.hertz(note) * 0.997)
    return dsp.low_pass(tone * swell(t, 0.12), 2400) / 2
