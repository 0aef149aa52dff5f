#!/usr/bin/python3
"""Synthesises content/audio/effects. Name effects to make only those.

Every file leaves here equally loud; the balance between them is set by the events in content.
"""

import sys

import numpy as np

import dsp
from synth import (
    bell, blast, blip, clang, crackle, fm, glide, horn, mix, noise, puff, reverb, run, saw, seed,
    sine, strike, sweep, swell, thump, time, whoosh, wind, wobble, zap,
)  # fmt: skip

LOUDNESS = -16  # LUFS of the loudest tenth of a second
CEILING = -2  # dBFS
EFFECTS = {}
LOOPS = {}


def effect(recipe):
    EFFECTS[recipe.__name__] = recipe
    return recipe


def loop(recipe):
    """Every tone and wobble of a loop must fit a whole number of times into its length."""
    LOOPS[recipe.__name__] = recipe
    return recipe


# Weapons. The player's fall in pitch and are round; the enemies' are hollow and buzz.


@effect
def shot_single():
    return mix(zap(1500, 330, 0.16), 0.6 * thump(240, 90, 0.09), 0.2 * puff(1500, 5000, 0.04))


@effect
def shot_double():
    return mix(zap(1050, 220, 0.14), (0.035, 0.7 * zap(1250, 260, 0.14)), 0.7 * thump(200, 70, 0.12))


@effect
def shot_missile():
    return mix(thump(210, 65, 0.2), 0.8 * whoosh(400, 2200, 0.45, peak=0.12))


@effect
def shot_firework():
    t = time(0.4)
    whistle = sine(t, sweep(t, 700, 1700)) * swell(t, 0.25) * wobble(t, 32, 0.4)
    return mix(thump(380, 110, 0.16), 0.5 * puff(300, 2000, 0.1), 0.15 * whistle)


@effect
def shot_spray():
    return mix(zap(1100, 480, 0.07, index=1), 0.5 * puff(700, 3500, 0.06), 0.4 * thump(260, 140, 0.05))


@effect
def shot_enemy_light():
    return zap(820, 400, 0.15, ratio=1.5, index=2)


@effect
def shot_enemy_heavy():
    return mix(zap(560, 170, 0.22, ratio=1.41, index=3), 0.5 * thump(170, 70, 0.12))


@effect
def shot_enemy_turret():
    return mix(zap(330, 560, 0.1, ratio=2.5, index=1.6), 0.3 * puff(500, 2000, 0.04))


@effect
def dry_fire():
    return mix(0.6 * clang(520, 0.05), (0.06, thump(210, 120, 0.09)), 0.3 * puff(900, 3000, 0.03))


@effect
def firework_burst():
    return mix(blast(0.45, 85, 3000), (0.08, 0.45 * crackle(26, 2000, 7000, 0.6)))


@loop
def missile_beep():
    t = time(1)
    beeps = mix(*((0.03 + i / 4, blip("D6", 0.07)) for i in range(4)))
    return mix(0.12 * noise(t, 400, 2000), beeps)


@effect
def beam_charge():
    t = time(0.11)
    return fm(t, sweep(t, 520, 580), 2, 1.1) * swell(t, 0.15)


@loop
def beam_fire():
    t = time(2)
    buzz = saw(t, 82, 30) + saw(t, 83.5, 30) + 0.4 * fm(t, 492, 1.5, 2 * wobble(t, 3, 0.6))
    return (buzz + 0.5 * noise(t, 1200, 4500)) * wobble(t, 18, 0.3)


# Hits and deaths


@effect
def hit_player():
    return np.tanh(mix(1.4 * thump(260, 55, 0.3), clang(190, 0.35), puff(300, 3500, 0.18)))


@effect
def hit_enemy():
    return mix(clang(680, 0.13), 0.6 * thump(380, 170, 0.07), 0.3 * puff(1500, 5000, 0.04))


@effect
def hit_mine():
    """A mine's shell rings, and its fuse chirps."""
    return mix(clang(1240, 0.16), 0.5 * thump(300, 150, 0.06), (0.02, 0.35 * blip("E6", 0.05)))


@effect
def hit_asteroid():
    return mix(thump(230, 100, 0.1), puff(250, 1600, 0.12), 0.3 * crackle(5, 800, 3000, 0.12))


@effect
def explosion_small():
    return mix(blast(0.55, 75, 2600), 0.3 * zap(900, 120, 0.2))


@effect
def explosion_predator():
    """Sharper than the small fry's, with the hunter's engine shrieking down."""
    return mix(blast(0.5, 90, 3600), 0.45 * zap(1700, 180, 0.3, ratio=1.5, index=2))


@effect
def explosion_medium():
    return mix(blast(1.0, 55, 2200), (0.08, 0.2 * crackle(14, 700, 3500, 0.6)))


@effect
def explosion_large():
    debris = 0.25 * crackle(30, 500, 3000, 1.3)
    return reverb(mix(blast(1.8, 40, 1900), (0.14, 0.6 * blast(1.0, 55, 2600)), debris), 1.4, 0.25)


@effect
def explosion_bomber():
    """Its drone runs down under the blast."""
    t = time(1.1)
    hum = (saw(t, sweep(t, 73, 24), 12) + saw(t, sweep(t, 74.5, 25), 12)) * strike(t, 0.5, 0.01)
    return mix(blast(1.0, 50, 2000), 0.35 * hum)


@effect
def explosion_asteroid():
    return mix(blast(0.7, 55, 800), 0.7 * crackle(28, 300, 1900, 0.6))


@effect
def explosion_mine():
    return mix(blast(0.9, 48, 3800), 0.5 * clang(310, 0.6))


@effect
def explosion_octomine():
    """The player's own mine: a bright pop that scatters sparks, not the hazard's clang."""
    return mix(blast(0.6, 70, 4500), 0.35 * zap(600, 1500, 0.2, ratio=2), (0.05, 0.3 * crackle(22, 2500, 8000, 0.45)))


@effect
def explosion_player():
    return reverb(mix(blast(2.2, 36, 2800), 0.4 * zap(1300, 60, 1.5, ratio=0.5)), 2, 0.3)


# The ship


@loop
def thrust():
    t = time(3)
    roar = noise(t, 55, 420) * wobble(t, 23, 0.2) + 0.22 * noise(t, 500, 2400)
    return roar + 0.12 * saw(t, 62, 5)


@effect
def thrust_start():
    return mix(thump(150, 60, 0.18), whoosh(250, 1100, 0.3, peak=0.2))


@effect
def thrust_stop():
    return whoosh(800, 140, 0.35, peak=0.1)


# The first generation's enemies, whose engines are higher and buzzier than the player's


@loop
def engine_enemy():
    t = time(2)
    return noise(t, 180, 1400) * wobble(t, 14, 0.3) + 0.25 * saw(t, 97, 8) * wobble(t, 6, 0.2)


@effect
def engine_enemy_start():
    return mix(thump(220, 90, 0.14), whoosh(400, 1800, 0.25, peak=0.2))


@effect
def engine_enemy_stop():
    return whoosh(1200, 260, 0.3, peak=0.1)


@loop
def recharging():
    t = time(2)
    tones = ((294, 6, 1), (440, 8, 0.6), (587, 12, 0.35), (881, 4, 0.12))
    return sum(level * sine(t, pitch) * wobble(t, rate, 0.6) for pitch, rate, level in tones)


@effect
def full_charge():
    return reverb(run(blip, "A5 D6", 0.06, 0.22), 0.5, 0.15)


@effect
def energy_critical():
    return reverb(run(horn, "Bb4 E4 Bb4 E4", 0.15, 0.19), 0.5, 0.15)


@loop
def energy_depleted():
    t = time(1)
    pulses = mix((0.03, horn("E4", 0.2)), (0.28, 0.7 * horn("Eb4", 0.28)), (0.03, thump(130, 60, 0.25)))
    return mix(0.05 * sine(t, 82), pulses)


@effect
def energy_return():
    return reverb(mix(run(blip, "D4 A4 E5 A5", 0.055, 0.3), 0.25 * whoosh(300, 2500, 0.35)), 0.6, 0.2)


@effect
def stardust_pickup():
    return mix(0.6 * blip("A5", 0.07), (0.035, bell("E6", 0.25)))


@effect
def blast_off_build_up():
    """Lasts the three seconds of the countdown."""
    t = time(3.1)
    pitch = sweep(t, 55, 660)
    engine = saw(t, pitch) + saw(t, pitch * 1.505, 6) / 2
    flutter = 0.75 + 0.25 * sine(t, sweep(t, 5, 34))
    rise = sweep(t, 0.12, 1) * np.interp(t, [0, 0.1, 2.95, 3.1], [0, 1, 1, 0])
    return (0.6 * engine * flutter + wind(t, sweep(t, 120, 4500)) + noise(t, 40, 160)) * rise


@effect
def blast_off():
    sparkle = 0.13 * run(bell, "D5 A5 D6 E6 A6", 0.09, 1.0)
    return reverb(mix(blast(2, 38, 4500), 0.6 * whoosh(5000, 250, 1.7, 0.05), (0.25, sparkle)), 2, 0.3)


# Abilities


@effect
def ability_ready():
    return reverb(run(bell, "E5 B5 E6", 0.07, 0.5), 0.8, 0.2)


@effect
def shield_up():
    t = time(0.7)
    pitch = glide(t, 110, 330, 0.09)
    bubble = (fm(t, pitch, 2, 1.2) + 0.5 * sine(t, pitch * 1.5)) * swell(t, 0.15) * wobble(t, 15, 0.4)
    return reverb(mix(bubble, 0.3 * whoosh(600, 4000, 0.35)), 0.7, 0.25)


@effect
def shield_hit():
    return reverb(mix(zap(260, 440, 0.22, ratio=2), 0.5 * clang(1150, 0.25)), 0.4, 0.2)


@effect
def shield_down():
    return mix(zap(520, 110, 0.5, ratio=2), 0.3 * clang(1400, 0.4), 0.3 * crackle(12, 2500, 7000, 0.3))


@effect
def focus():
    """Time winds down, then a heart beats for longer than the ability can last."""
    t = time(10)
    heart = mix(thump(150, 62, 0.25), (0.2, 0.7 * thump(130, 58, 0.25)))
    air = (sine(t, 294) + sine(t, 441.5) + noise(t, 500, 1500)) * swell(t, 0.1)
    beats = ((0.6 + 0.7 * i, 0.9 * heart) for i in range(13))
    return mix(0.7 * zap(900, 80, 0.9), 0.6 * whoosh(4000, 200, 0.8, 0.1), 0.05 * air, *beats)


@effect
def blink_out():
    t = time(0.22)
    streak = fm(t, sweep(t, 260, 2300), 0.5, 1.5) * swell(t, 0.6)
    return reverb(mix(streak, 0.5 * whoosh(700, 6000, 0.22, 0.7), 0.6 * thump(220, 90, 0.1)), 0.5, 0.25)


@effect
def blink_in():
    return reverb(mix(zap(2200, 390, 0.2, ratio=0.5), (0.06, 0.4 * bell("G5", 0.4))), 0.5, 0.25)


@effect
def charge():
    t = time(0.8)
    growl = saw(t, glide(t, 65, 165, 0.15), 16) * swell(t, 0.12) * wobble(t, 30, 0.4)
    return np.tanh(mix(growl, whoosh(300, 3000, 0.75, 0.2), thump(200, 50, 0.3)))


@effect
def octomines():
    pops = ((0.04 * i, zap(160 + 30 * i, 420 + 70 * i, 0.09, index=0.6)) for i in range(8))
    return reverb(mix(thump(190, 70, 0.2), *pops), 0.4, 0.15)


# Hazards


@loop
def mine_beep():
    return mix(np.zeros_like(time(0.6)), (0.02, blip("A5", 0.16)))


@loop
def bomber_drone():
    t = time(2)
    return (saw(t, 73, 12) + saw(t, 74.5, 12) + 0.5 * saw(t, 110, 7, every=2)) * wobble(t, 9, 0.45)


# Progress


@effect
def wave_alert():
    call = mix(run(horn, "D4 D4", 0.18, 0.17), (0.36, horn("A4", 0.75)), (0.36, 0.7 * horn("D3", 0.75)))
    return reverb(mix(call, (0.36, 0.8 * thump(160, 55, 0.5))), 1.3, 0.3)


@effect
def wave_complete():
    return reverb(mix(run(bell, "D5 E5 A5 D6", 0.1, 0.9), (0.3, run(horn, "D4 A4", 0, 0.8) / 2)), 1.3, 0.3)


@effect
def objective_complete():
    return reverb(run(bell, "G5 D6 G6", 0.09, 0.7), 1, 0.25)


@effect
def mission_complete():
    fanfare = mix(run(horn, "G4 C5 D5", 0.14, 0.17), (0.45, run(horn, "G3 D4 B4 G5", 0, 1.2) / 1.6))
    return reverb(mix(fanfare, (0.45, 0.4 * run(bell, "G5 B5 D6 G6", 0.08, 1.1))), 1.6, 0.3)


@effect
def tutorial_step():
    return reverb(run(bell, "C5 G5", 0.1, 0.5), 0.7, 0.2)


# The interface, in the title track's key


@effect
def ui_hover():
    return blip("A5", 0.06)


@effect
def ui_confirm_small():
    return run(blip, "D5 A5", 0.055, 0.16)


@effect
def ui_confirm_big():
    chord = run(bell, "D5 F#5 A5 D6", 0.045, 0.7)
    return reverb(mix(chord, thump(190, 73, 0.3), 0.4 * whoosh(500, 4000, 0.4, 0.3)), 1, 0.25)


@effect
def ui_back():
    return run(blip, "D5 A4", 0.055, 0.15)


@effect
def ui_unlock():
    latch = mix(clang(800, 0.06), (0.06, clang(560, 0.1)))
    return reverb(mix(latch, (0.13, run(bell, "D5 F#5 A5 C#6 E6 A6", 0.06, 0.9))), 1.4, 0.3)


def tidy(x):
    """Removes the offset and the inaudible end of a one-shot, and fades what is left to zero."""
    x = dsp.high_pass(x, 28)
    x = x[: np.flatnonzero(np.abs(x) > np.abs(x).max() * dsp.gain(-60))[-1]]
    fade = dsp.samples(0.01)
    x[-fade:] *= np.linspace(1, 0, fade)
    # A moment of silence on both sides holds the encoder's ringing.
    return np.pad(x, dsp.samples(0.004))


def level(x):
    wanted = dsp.gain(LOUDNESS - dsp.peak_loudness(x))
    return x * min(wanted, dsp.gain(CEILING) / np.abs(x).max())


def main(names):
    for name, recipe in (EFFECTS | LOOPS).items():
        if not names or name in names:
            seed(name)
            x = recipe()
            x = dsp.start_calmly(x - x.mean(), 0.02) if name in LOOPS else tidy(x)
            quality = 8 if name in LOOPS else 5
            dsp.write_ogg(dsp.CONTENT / "effects" / f"{name}.ogg", level(x), quality)


if __name__ == "__main__":
    main(sys.argv[1:])
