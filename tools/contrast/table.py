#!/usr/bin/env python3
"""Writes docs/contrast.md from what tools/contrast/measure took from the drawn game (standard library only).

    table.py <folder of the measurements> <docs/contrast.md> [<folder of earlier measurements>]

With an earlier folder, the headline also gives its figures, to compare.
"""

import sys
from pathlib import Path

THEMES = ["Dusk", "Lagoon", "Ember", "Mint", "Arctic", "Grove", "Rose", "Midnight"]
LEAST_CONTRAST = 4.5
LEAST_DISTANCE = 20


def rows(path):
    if not path.exists():
        return []
    return [line.rstrip("\n").split("\t") for line in path.read_text(encoding="utf-8").splitlines() if line]


def short(text, length=38):
    text = text.replace("|", "/")
    return text if len(text) <= length else text[: length - 1] + "…"


def read(folder):
    texts, objects = {}, {}
    for theme in THEMES:
        texts[theme] = [
            {"page": r[0], "path": r[1], "text": r[2], "fill": r[3], "lowest": float(r[4]),
             "typical": float(r[5]), "pixels": int(r[6])}
            for r in rows(folder / f"{theme}_texts.tsv")
        ]
        objects[theme] = [
            {"what": r[0], "colour": r[1], "sky": float(r[2]), "planet": float(r[3]), "pixels": int(r[4])}
            for r in rows(folder / f"{theme}_objects.tsv")
        ]
    return texts, objects


def lowest_text(texts):
    measured = [t for t in texts if t["pixels"] > 0]
    return min(measured, key=lambda t: t["lowest"]) if measured else None


def lowest_object(objects):
    """The object nearest its background, the distance, and over what."""
    best = None
    for o in objects:
        for over in ("sky", "planet"):
            if o[over] > 0 and (best is None or o[over] < best[1]):
                best = (o, o[over], over)
    return best


def main():
    folder, target = Path(sys.argv[1]), Path(sys.argv[2])
    texts, objects = read(folder)
    before = read(Path(sys.argv[3])) if len(sys.argv) > 3 else None

    out = []
    out.append("# Contrast in every theme\n")
    out.append(
        "Written by `tools/contrast/measure` from drawn pictures of the game as shipped, at 960x540, in each of "
        "the eight themes: every page of the tour that `tests/play/page_tour.h` takes (the title, the menus, "
        "the settings, the loadout and its dialogs, the mission banner, the HUD in play, the pause page, the "
        "end of the round and the tutorial), and then a round in play. Run it again after changing a theme, a "
        "text's colour or the art of what flies.\n")
    out.append("How it is measured:\n")
    out.append(
        "- **Texts**: each frame is drawn twice, once as it is and once with the texts' fills swapped for "
        "their outline colour (or taken away where they have none), so that the second picture shows what "
        "lies behind the glyphs: sky, planet, asteroids, plates. The pixels wholly inside a glyph are compared "
        "with the same pixels behind, by the contrast ratio of the web's accessibility guidelines (1 to 21). "
        "*Lowest* is the ratio that 95% of the glyph pixels reach or beat; *typical* is the median. Every text "
        f"must reach {LEAST_CONTRAST}:1. Texts that nothing could be told from (no glyph pixels) are listed "
        "with 0.\n")
    out.append(
        "- **What flies**: still copies of the ship, one of each enemy, each hostile shot and a grain of "
        "stardust are put over the sky and over the planet, and each picture is drawn again without them "
        "(the interface hidden in both). The object's own pixels are those that it changes; the figure is "
        "the CIEDE2000 distance from what they cover that a quarter of them reach or beat (its body, rather "
        "than its faint glow or its edges). About 2 is the least step that an eye tells; every object must "
        f"stand {LEAST_DISTANCE} or more from both.\n")

    out.append("## Headline\n")
    if before:
        out.append("Before: as measured in the same way on the content before the texts had rims, the hostile shots "
                   "and the stardust dark edges, and the ship its theme's colours.\n")
        out.append("| theme | lowest text contrast | text (page) | before | lowest object distance | object | before |")
        out.append("|---|---|---|---|---|---|---|")
    else:
        out.append("| theme | lowest text contrast | text (page) | lowest object distance | object |")
        out.append("|---|---|---|---|---|")
    for theme in THEMES:
        low, worst = lowest_text(texts[theme]), lowest_object(objects[theme])
        cells = [theme]
        cells += [f"{low['lowest']:.2f}:1", f"{short(low['text'])} ({low['page']})"] if low else ["–", "–"]
        if before:
            was = lowest_text(before[0][theme])
            cells.append(f"{was['lowest']:.2f}:1, {short(was['text'], 24)} ({was['page']})" if was else "–")
        cells += [f"{worst[1]:.1f}", f"{worst[0]['what']} over the {worst[2]}"] if worst else ["–", "–"]
        if before:
            was = lowest_object(before[1][theme])
            cells.append(f"{was[1]:.1f}, {was[0]['what']} over the {was[2]}" if was else "–")
        out.append("| " + " | ".join(cells) + " |")
    out.append("")

    out.append("## What flies\n")
    out.append("CIEDE2000 distance over the sky / over the planet; the colour is the object's mean over the sky.\n")
    whats = [o["what"] for o in objects[THEMES[0]]] if objects[THEMES[0]] else []
    out.append("| object | " + " | ".join(THEMES) + " |")
    out.append("|---|" + "---|" * len(THEMES))
    for what in whats:
        cells = []
        for theme in THEMES:
            found = next((o for o in objects[theme] if o["what"] == what), None)
            cells.append(f"{found['sky']:.0f} / {found['planet']:.0f}" if found else "–")
        out.append(f"| {what} | " + " | ".join(cells) + " |")
    out.append("")

    out.append("## Texts, page by page\n")
    out.append("The lowest contrast on each page, and the text that has it.\n")
    pages = []
    for theme in THEMES:
        for t in texts[theme]:
            if t["page"] not in pages:
                pages.append(t["page"])
    out.append("| page | " + " | ".join(THEMES) + " |")
    out.append("|---|" + "---|" * len(THEMES))
    for page in pages:
        cells = []
        for theme in THEMES:
            on = [t for t in texts[theme] if t["page"] == page and t["pixels"] > 0]
            cells.append(f"{min(t['lowest'] for t in on):.1f}" if on else "–")
        out.append(f"| {page} | " + " | ".join(cells) + " |")
    out.append("")
    out.append("The lowest texts of all, in any theme:\n")
    out.append("| theme | page | text | object | fill | lowest | typical | pixels |")
    out.append("|---|---|---|---|---|---|---|---|")
    every = [(theme, t) for theme in THEMES for t in texts[theme] if t["pixels"] > 0]
    for theme, t in sorted(every, key=lambda e: e[1]["lowest"])[:12]:
        out.append(f"| {theme} | {t['page']} | {short(t['text'])} | `{t['path'].split('/')[-1]}` | {t['fill']} | "
                   f"{t['lowest']:.2f} | {t['typical']:.2f} | {t['pixels']} |")
    out.append("")
    unmeasured = sorted({(t["page"], t["path"]) for theme in THEMES for t in texts[theme] if t["pixels"] == 0})
    if unmeasured:
        out.append("Texts in which no glyph pixel could be told apart (too small, or hidden in that frame):\n")
        for page, path in unmeasured:
            out.append(f"- {page}: `{path}`")
        out.append("")

    target.write_text("\n".join(out), encoding="utf-8")


if __name__ == "__main__":
    main()
