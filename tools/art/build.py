#!/usr/bin/env python3
"""Regenerates the models, the ship pictures, the cockpit portraits and their windows, and the teaser
backdrops in content/."""

from pathlib import Path

import cockpits
import models
import ship_pictures
import teasers

CONTENT = Path(__file__).resolve().parents[2] / "content"


def write(relative_path, text):
    path = CONTENT / relative_path
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text, encoding="utf-8")


def main():
    for name, model in models.all_models().items():
        write(f"models/{name}.obj", model.to_obj())
    for name, model in models.player_ships().items():
        write(f"art/ships/{name}.svg", ship_pictures.picture(name, model))
    for name in cockpits.PILOTS:
        portrait = (CONTENT / f"art/pilots/{name}.svg").read_text(encoding="utf-8")
        write(f"art/pilots/{name}_cockpit.svg", cockpits.cockpit(name, portrait))
    for theme in cockpits.THEME_WINDOWS:
        write(f"art/ui/cockpit_{theme}.svg", cockpits.window(theme))
    for index in range(len(teasers.THEMES)):
        write(f"art/teaser/teaser_{index}.svg", teasers.backdrop(index))
    write("models/card.obj", teasers.card())


if __name__ == "__main__":
    main()
