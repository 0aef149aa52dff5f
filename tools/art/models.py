"""Every model in the game.

Player ships are swept back, with a long canopy. Enemies reach forward with claws and spikes,
and have an eye in a dark socket.
"""

import math
import random

from mesh import ACCENT, BASE, DARK, GLOW, SHADE, Mesh, dome, dot, horn, hull, icosphere, unit, wing

SHIP_LENGTH = 1.7


def canopy(front, back, width, z):
    def glass(margin, height, paint):
        span = front - back
        return hull((front + margin * 1.8, 0, 0, paint),
                    (front - span * 0.3, width * 0.75 + margin, height * 0.8, paint),
                    (front - span * 0.75, width + margin, height, paint),
                    (back - margin * 1.4, 0, 0, paint))
    return (glass(0.04, width * 0.5, DARK) + glass(0, width * 1.1, GLOW).moved(dz=-0.025)).moved(dz=z)


def engine(front, back, radius, paint=BASE):
    return hull((front, radius * 0.45, radius * 0.45, paint), (front - radius * 1.3, radius, radius, paint),
                (back + 0.19, radius, radius, DARK), (back + 0.08, radius * 0.85, radius * 0.85, GLOW),
                (back, radius * 0.5, radius * 0.5, GLOW))


def eye(radius, z):
    socket = dome((-radius * 0.3, radius * 1.2, DARK), (0, radius * 1.5, DARK), (radius, radius * 1.5, DARK))
    ball = dome((-radius * 0.9, 0, GLOW), (-radius * 0.7, radius * 0.65, GLOW), (-radius * 0.2, radius, GLOW))
    pupil = hull((radius * 0.8, 0, 0, DARK), (0, radius * 0.26, radius * 0.2, DARK),
                 (-radius * 0.8, 0, 0, DARK), sides=4)
    return (socket + ball + pupil.moved(dz=-radius * 0.9)).moved(dz=z)


def barrel(front, back, radius):
    return hull((front, radius * 0.8, radius * 0.8, GLOW), (front - radius, radius * 1.3, radius * 1.3, ACCENT),
                (front - radius * 2.6, radius * 1.3, radius * 1.3, DARK),
                (front - radius * 2.8, radius, radius, DARK), (back, radius, radius, DARK))


def ship_standard():
    body = hull((0.88, 0.02, 0.02, ACCENT), (0.6, 0.13, 0.1, BASE), (0.15, 0.25, 0.2, BASE),
                (-0.35, 0.26, 0.21, BASE), (-0.58, 0.17, 0.15, DARK))
    wings = wing((0.15, 0.3, -0.48, 0.11, BASE), (0.5, -0.13, -0.55, 0.07, ACCENT),
                 (0.7, -0.36, -0.68, 0.04, ACCENT), (0.78, -0.62, -0.76, 0.02, ACCENT))
    fin = wing((0.1, -0.2, -0.58, 0.05, ACCENT), (0.42, -0.56, -0.7, 0.015, ACCENT)).rolled(90)
    return body + wings.rolled(-6).paired() + fin + engine(-0.3, -0.82, 0.16) + canopy(0.42, -0.14, 0.11, -0.17)


def ship_heavy():
    body = hull((0.85, 0.17, 0.08, ACCENT), (0.64, 0.32, 0.19, BASE), (0.2, 0.39, 0.27, BASE),
                (-0.28, 0.39, 0.27, SHADE), (-0.42, 0.36, 0.25, BASE), (-0.62, 0.26, 0.17, DARK))
    pod = hull((0.42, 0.08, 0.08, ACCENT), (0.24, 0.2, 0.2, ACCENT), (-0.05, 0.22, 0.23, BASE),
               (-0.18, 0.22, 0.23, ACCENT), (-0.55, 0.22, 0.23, DARK), (-0.74, 0.17, 0.17, GLOW),
               (-0.85, 0.1, 0.1, GLOW)).moved(dx=0.62)
    strut = wing((0.2, 0.4, -0.5, 0.14, DARK), (0.6, 0.1, -0.5, 0.1, DARK))
    stub = wing((0.75, 0.0, -0.52, 0.08, BASE), (0.96, -0.3, -0.56, 0.03, BASE))
    return body + (pod + strut + stub).paired() + engine(-0.3, -0.8, 0.17) + canopy(0.52, -0.02, 0.17, -0.23)


def ship_light():
    body = hull((0.9, 0, 0, ACCENT), (0.5, 0.1, 0.09, BASE), (-0.05, 0.19, 0.16, BASE), (-0.42, 0.11, 0.1, DARK))
    wings = wing((0.08, 0.08, -0.34, 0.08, BASE), (0.3, -0.14, -0.5, 0.06, ACCENT),
                 (0.5, -0.48, -0.72, 0.02, ACCENT))
    canard = wing((0.04, 0.52, 0.3, 0.035, ACCENT), (0.26, 0.25, 0.2, 0.01, ACCENT))
    return body + (wings.rolled(12) + canard).paired() + engine(-0.2, -0.62, 0.1) + canopy(0.26, -0.22, 0.07, -0.13)


def ship_floaty():
    body = hull((0.76, 0.06, 0.04, BASE), (0.64, 0.21, 0.13, BASE), (0.35, 0.32, 0.22, BASE),
                (-0.05, 0.3, 0.21, BASE), (-0.4, 0.15, 0.12, DARK), sides=8)
    wings = wing((0.0, 0.68, -0.24, 0.14, BASE), (0.4, 0.57, -0.14, 0.12, BASE), (0.62, 0.38, -0.2, 0.1, ACCENT),
                 (0.78, 0.18, -0.34, 0.08, ACCENT), (0.87, -0.02, -0.36, 0.05, ACCENT),
                 (0.9, -0.14, -0.28, 0.02, ACCENT))
    tail = wing((0.08, -0.15, -0.48, 0.06, ACCENT), (0.3, -0.42, -0.8, 0.04, ACCENT), (0.42, -0.66, -0.82, 0.02, ACCENT))
    glass = dome((-0.35, 0, GLOW), (-0.31, 0.12, GLOW), (-0.22, 0.19, DARK), (-0.16, 0.25, DARK), (0, 0.25, DARK), sides=10)
    return body + (wings.rolled(-5) + tail).paired() + engine(-0.1, -0.62, 0.13) + glass.moved(dy=0.24)


def ship_tuned():
    body = hull((0.76, 0.07, 0.03, BASE), (0.4, 0.15, 0.12, BASE), (-0.1, 0.23, 0.19, BASE), (-0.62, 0.12, 0.1, DARK))
    splitter = wing((0, 0.92, 0.62, 0.08, ACCENT), (0.3, 0.7, 0.54, 0.03, BASE), (0.38, 0.62, 0.46, 0.02, BASE))
    wings = wing((0.1, 0.3, -0.4, 0.09, BASE), (0.42, -0.08, -0.4, 0.06, BASE), (0.66, -0.14, -0.36, 0.03, BASE))
    blade = hull((0.3, 0, 0, ACCENT), (-0.22, 0.085, 0.13, ACCENT), (-0.66, 0, 0, ACCENT), sides=4).moved(dx=0.66)
    spoiler = wing((0, -0.42, -0.6, 0.03, ACCENT), (0.44, -0.52, -0.7, 0.025, ACCENT)).moved(dz=-0.15)
    side = splitter + wings + blade + spoiler + engine(-0.05, -0.86, 0.11, SHADE).moved(dx=0.23)
    return body + side.paired() + canopy(0.34, -0.26, 0.09, -0.16)


def enemy_small_fry():
    body = hull((0.36, 0, 0, BASE), (0.02, 0.34, 0.22, BASE), (-0.28, 0.16, 0.12, ACCENT), (-0.62, 0, 0, ACCENT))
    claw = horn((0.15, -0.14, 0.13, BASE), (0.46, 0.02, 0.15, ACCENT), (0.44, 0.3, 0.09, ACCENT), (0.2, 0.62, 0, ACCENT))
    barb = horn((0.26, -0.04, 0.13, SHADE), (0.6, -0.46, 0, SHADE))
    return (body + (claw + barb).paired() + eye(0.125, -0.19)).fitted(1.2)


def enemy_predator():
    body = hull((0.95, 0, 0, ACCENT), (0.4, 0.12, 0.1, BASE), (0.08, 0.25, 0.19, BASE), (-0.25, 0.2, 0.18, DARK),
                (-0.36, 0.13, 0.13, BASE), (-0.5, 0.15, 0.13, GLOW), (-0.72, 0, 0, GLOW))
    blade = wing((0.1, -0.14, -0.52, 0.11, BASE), (0.38, 0.0, -0.42, 0.1, BASE), (0.52, 0.16, -0.24, 0.07, ACCENT),
                 (0.74, 0.62, 0.62, 0, ACCENT))
    harpoon = horn((0.02, 0.62, 0.08, ACCENT), (0.3, 0.3, 0, ACCENT))
    barbs = horn((0.42, -0.18, 0.12, SHADE), (0.74, -0.5, 0, SHADE))
    tail = horn((0.16, -0.38, 0.12, ACCENT), (0.38, -0.9, 0, ACCENT))
    return (body + (blade + harpoon + barbs + tail).paired() + eye(0.115, -0.19).moved(dy=0.03)).fitted(1.8)


def enemy_bomber():
    shell = dome((-0.46, 0.26, BASE), (-0.33, 0.44, GLOW), (-0.29, 0.48, BASE), (0, 0.6, SHADE),
                 (0.3, 0.47, BASE), (0.46, 0.22, BASE), sides=10)
    ram = horn((0, 0.3, 0.3, ACCENT), (0, 0.56, 0.22, ACCENT), (0, 0.88, 0, ACCENT))
    tusk = horn((0.3, 0.2, 0.2, ACCENT), (0.52, 0.42, 0.14, ACCENT), (0.5, 0.78, 0, ACCENT))
    spike = horn((0, 0.45, 0.19, ACCENT), (0, 0.82, 0, ACCENT))
    side = tusk + spike.turned(-90) + spike.turned(-132)
    return shell + ram + side.paired() + engine(-0.3, -0.72, 0.19) + eye(0.19, -0.44)


def enemy_turret():
    hub = dome((-0.34, 0.28, BASE), (-0.2, 0.46, DARK), (-0.14, 0.5, BASE), (0, 0.6, BASE), (0.3, 0.3, BASE))
    blade = horn((0, 0.4, 0.2, BASE), (0.02, 0.68, 0.17, ACCENT), (0.32, 0.95, 0, ACCENT)).turned(50)
    core = dome((-0.52, 0, GLOW), (-0.43, 0.18, DARK), (-0.36, 0.29, DARK), (-0.3, 0.3, DARK), sides=4)
    return hub + (barrel(1.0, 0.3, 0.1) + blade).around(4) + core


def enemy_biggie():
    body = hull((1.6, 0, 0, ACCENT), (1.2, 0.48, 0.26, BASE), (0.55, 0.8, 0.42, DARK), (0.42, 0.72, 0.38, BASE),
                (0.1, 1.05, 0.45, BASE), (-0.65, 0.95, 0.44, DARK), (-0.8, 0.62, 0.34, BASE),
                (-0.95, 0.76, 0.38, BASE), (-1.3, 0.52, 0.28, DARK), (-1.4, 0.32, 0.2, ACCENT),
                (-1.55, 0.38, 0.22, ACCENT), (-2.25, 0, 0, ACCENT))
    claw = horn((0.7, -0.15, 0.34, DARK), (1.2, -0.05, 0.32, BASE), (1.52, 0.5, 0.42, BASE),
                (1.46, 1.1, 0.34, GLOW), (1.43, 1.2, 0.33, ACCENT), (1.18, 1.75, 0.21, ACCENT), (0.6, 2.25, 0, ACCENT))
    teeth = horn((1.35, 0.95, 0.19, SHADE), (0.78, 1.45, 0, SHADE))
    barbs = (horn((1.55, 0.65, 0.3, ACCENT), (2.25, 0.05, 0, ACCENT))
             + horn((0.8, -0.35, 0.3, BASE), (1.45, -0.72, 0.22, ACCENT), (1.9, -1.5, 0, ACCENT)))
    drive = engine(-0.5, -1.65, 0.22, SHADE).moved(dx=0.8)
    deck = dome((-0.5, 0.52, DARK), (-0.44, 0.64, ACCENT), (-0.2, 0.74, ACCENT))
    return body + (claw + teeth + barbs + drive).paired() + deck + eye(0.17, -0.35).moved(dy=0.95)


def enemy_beam_mount():
    """Its origin is the pivot."""
    base = dome((-0.24, 0.2, BASE), (-0.08, 0.36, BASE), (0.1, 0.36, DARK))
    rail = horn((0.2, -0.45, 0, ACCENT), (0.27, 0.05, 0.13, ACCENT), (0.19, 0.4, 0.08, ACCENT), (0.11, 0.75, 0, ACCENT))
    emitter = hull((0.62, 0, 0, GLOW), (0.42, 0.075, 0.075, GLOW), (0.1, 0.075, 0.075, GLOW))
    return base + (rail.paired() + emitter).moved(dz=-0.08) + eye(0.11, -0.24)


def asteroid(seed, stretch):
    """A lumpy ball with flat faces broken off it, and a seam of ore."""
    rng = random.Random(seed)

    def direction():
        return unit([rng.uniform(-1, 1) for _ in range(3)])

    ball = icosphere(1)
    cuts = [(direction(), rng.uniform(0.62, 0.85)) for _ in range(7)]
    moved = {}
    for point in sorted(set(ball.points())):
        ray = unit([v + rng.uniform(-0.11, 0.11) for v in point])
        radius = min([1] + [depth / dot(ray, axis) for axis, depth in cuts if dot(ray, axis) > 0.1])
        radius *= rng.uniform(0.92, 1.06)
        moved[point] = tuple(v * radius * s for v, s in zip(ray, stretch))
    ores = rng.sample(sorted(moved), 4)
    faces = []
    for triangle, _ in ball.faces:
        paint = (0, 0, rng.choice((0, 0, 0.08, 0.18)))
        if any(ore in triangle for ore in ores) and rng.random() < 0.6:
            paint = ACCENT
        faces.append((tuple(moved[p] for p in triangle), paint))
    return Mesh(faces).with_radius(1.1)


def mine_hazard():
    shell = dome((-0.33, 0.15, DARK), (-0.24, 0.27, BASE), (0, 0.36, BASE), (0.24, 0.27, DARK), (0.33, 0.15, DARK))
    spike = horn((0, 0.26, 0.12, ACCENT), (0, 0.6, 0, ACCENT))
    short = spike.scaled(0.85)
    lamp = dome((-0.42, 0, GLOW), (-0.31, 0.16, GLOW))
    slanted = (short.pitched(45) + short.pitched(-45)).turned(45).around(4)
    return shell + spike.around(8) + slanted + lamp + lamp.rolled(180)


def mine_octo():
    head = dome((-0.27, 0.08, BASE), (-0.2, 0.18, BASE), (-0.06, 0.23, BASE), (0.1, 0.16, SHADE), sides=10)
    arm = horn((0, 0.12, 0.07, ACCENT), (-0.03, 0.3, 0.06, ACCENT), (0.03, 0.41, 0.04, ACCENT), (0.13, 0.42, 0, ACCENT))
    lamp = dome((-0.05, 0.03, GLOW), (-0.025, 0.052, DARK), (0, 0.072, DARK), (0.08, 0.06, DARK))
    return (head + arm.around(8) + lamp.moved(0.085, 0.05, -0.25).paired()).with_radius(0.45)


def missile():
    body = hull((0.35, 0, 0, ACCENT), (0.26, 0.06, 0.06, ACCENT), (0.14, 0.085, 0.085, BASE),
                (-0.2, 0.08, 0.08, DARK), (-0.26, 0.06, 0.06, GLOW), (-0.35, 0, 0, GLOW))
    fins = wing((0.05, 0, -0.2, 0.025, ACCENT), (0.19, -0.2, -0.31, 0.008, ACCENT)).paired()
    return body + fins + fins.rolled(90)


def breech(width):
    return hull((0.02, width * 0.7, 0.06, BASE), (-0.06, width, 0.09, BASE), (-0.19, width, 0.09, BASE),
                (-0.25, width * 0.6, 0.05, DARK))


def weapon_firework():
    return breech(0.09) + hull((0.25, 0, 0, GLOW), (0.19, 0.1, 0.1, ACCENT), (0.17, 0.14, 0.14, ACCENT),
                               (0.08, 0.1, 0.1, DARK), (-0.05, 0.06, 0.06, DARK), sides=8)


def weapon_spray():
    nozzle = barrel(0.42, 0.05, 0.028)
    return breech(0.11) + (nozzle + nozzle.turned(22).paired()).moved(dy=-0.17)


def player_ships():
    builders = {"standard": ship_standard, "heavy": ship_heavy, "light": ship_light,
                "floaty": ship_floaty, "tuned": ship_tuned}
    return {name: build().fitted(SHIP_LENGTH) for name, build in builders.items()}


def planet_disc(segments=160):
    """The planet is a disc square to the view, which its shader rounds into a ball: a true sphere far off
    the middle of a wide view is drawn as an oval, and a disc facing the camera stays a circle."""
    ring = [(math.cos(2 * math.pi * k / segments), math.sin(2 * math.pi * k / segments), 0)
            for k in range(segments)]
    return Mesh((((0, 0, 0), ring[(k + 1) % segments], ring[k]), BASE) for k in range(segments))


def all_models():
    models = {"ship_" + name: mesh for name, mesh in player_ships().items()}
    for build in (enemy_small_fry, enemy_predator, enemy_bomber, enemy_turret, enemy_biggie, enemy_beam_mount,
                  mine_hazard, mine_octo, missile, weapon_firework, weapon_spray):
        models[build.__name__] = build()
    stretches = [(1, 1, 1), (1, 0.8, 0.85), (0.85, 1, 0.9), (1, 0.92, 0.78), (0.76, 1, 0.8)]
    for number, stretch in enumerate(stretches, 1):
        models[f"asteroid_{number}"] = asteroid(number, stretch)
    models["sphere"] = icosphere(2)
    models["planet"] = planet_disc()
    models["weapon_single"] = breech(0.08) + barrel(0.25, -0.05, 0.038)
    models["weapon_double"] = breech(0.13) + barrel(0.25, -0.1, 0.034).moved(dx=0.065).paired()
    models["weapon_missile"] = breech(0.14) + missile().scaled(0.6).moved(0.09, 0.04, -0.05).paired()
    return models
