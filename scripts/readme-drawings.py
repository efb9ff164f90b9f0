#!/usr/bin/env python3
"""Draws the README's picture of the feature areas' graph and its table of the areas and their layers
from what the configure step wrote, and checks or rewrites them in the README.

The configure step prints the feature areas' graph and writes the same lines to
<build>/area-graph.txt ("area -> uses", "-" for none); it writes the layer of every file of every area
to <build>/area-layers.txt ("area layer file"). In the README each drawing stands between a line
"<!-- generated: NAME -->" and a line "<!-- end: NAME -->".

Usage: readme-drawings.py <build folder> <README> [--write]
Without --write it exits with 1, naming the drawing, when the README's differs from the drawn one;
with --write it puts the drawn ones in.
"""
import collections
import os
import re
import sys
import textwrap

LAYERS = ["common", "kit", "base", "records", "api", "ui", "session", "features", "app"]
# The layers every area above stands on; an area's files there are named in the table.
GROUND = ["base", "api"]


def read_graph(path):
    uses = {}
    with open(path, encoding="utf-8") as text:
        for line in text:
            line = line.strip()
            if not line:
                continue
            area, _, used = line.partition(" -> ")
            uses[area] = [] if used.strip() == "-" else used.split()
    return uses


def depth(area, uses, known):
    if area not in known:
        known[area] = 1 + max((depth(used, uses, known) for used in uses.get(area, [])), default=-1)
    return known[area]


def draw_graph(uses):
    known = {}
    tiers = collections.defaultdict(list)
    for area in uses:
        tiers[depth(area, uses, known)].append(area)
    width = max(len(area) for area in uses)
    lines = []
    for tier in sorted(tiers, reverse=True):
        if lines:
            lines.append("")
        for area in sorted(tiers[tier]):
            used = sorted(uses[area])
            if used:
                lines.append("  %s ──► %s" % (area.ljust(width), ", ".join(used)))
            else:
                lines.append("  %s     (none)" % area.ljust(width))
    return lines


def read_layers(path):
    files = collections.defaultdict(lambda: collections.defaultdict(list))
    order = []
    with open(path, encoding="utf-8") as text:
        for line in text:
            parts = line.split()
            if len(parts) != 3:
                continue
            area, layer, file = parts
            if area not in files:
                order.append(area)
            files[area][layer].append(file)
    return order, files


def unit_names(files):
    names = []
    for file in files:
        name = os.path.splitext(os.path.basename(file))[0]
        if name not in names:
            names.append(name)
    return ", ".join(names)


def draw_layers(order, files):
    groups = collections.OrderedDict()
    for area in order:
        layers = [layer for layer in LAYERS if layer in files[area]]
        span = "their own layer" if layers == [area] else ", ".join(layers)
        groups.setdefault(span, []).append(area)
    # Spans in the order of their lowest, then highest layer; "their own layer" first.
    def rank(span):
        if span == "their own layer":
            return (-1, -1)
        layers = span.split(", ")
        return (LAYERS.index(layers[0]), LAYERS.index(layers[-1]), len(layers))

    rows = []
    for span in sorted(groups, key=rank):
        # The areas of their own layer in layer order, the others by name.
        areas = groups[span] if span == "their own layer" else sorted(groups[span])
        ground = []
        for area in areas:
            if span == "their own layer":
                continue
            for layer in GROUND:
                if layer in files[area]:
                    named = "%s: %s" % (layer, unit_names(files[area][layer]))
                    ground.append(named if len(areas) == 1 else "%s %s" % (area, named))
        rows.append((", ".join(areas), span, "; ".join(ground)))

    first, second, third = 28, 30, 40
    lines = ["  %s %s %s" % ("area".ljust(first), "layers it spans".ljust(second), "its files in base or api")]
    for areas, span, ground in rows:
        left = textwrap.wrap(areas, first) or [""]
        middle = textwrap.wrap(span, second) or [""]
        right = textwrap.wrap(ground, third) or [""]
        for index in range(max(len(left), len(middle), len(right))):
            cells = [column[index] if index < len(column) else "" for column in (left, middle, right)]
            lines.append(("  %s %s %s" % (cells[0].ljust(first), cells[1].ljust(second), cells[2])).rstrip())
    return lines


def replace_block(readme, name, lines):
    pattern = re.compile(r"(<!-- generated: %s -->\n```\n)(.*?)(```\n<!-- end: %s -->)" % (re.escape(name), re.escape(name)),
                         re.S)
    match = pattern.search(readme)
    if not match:
        raise SystemExit("the README has no generated block " + name)
    drawn = "\n".join(lines) + "\n"
    return readme[: match.start(2)] + drawn + readme[match.end(2) :], match.group(2) != drawn


def main():
    args = [arg for arg in sys.argv[1:] if arg != "--write"]
    write = "--write" in sys.argv[1:]
    if len(args) != 2:
        print(__doc__.strip())
        return 2
    build, readme_path = args
    with open(readme_path, encoding="utf-8") as text:
        readme = text.read()
    order, files = read_layers(os.path.join(build, "area-layers.txt"))
    drawings = {
        "area graph": draw_graph(read_graph(os.path.join(build, "area-graph.txt"))),
        "area layers": draw_layers(order, files),
    }
    differing = []
    for name, lines in drawings.items():
        readme, differs = replace_block(readme, name, lines)
        if differs:
            differing.append(name)
    if write:
        with open(readme_path, "w", encoding="utf-8") as text:
            text.write(readme)
        return 0
    for name in differing:
        print("README.md: the %s differs from the build's; run scripts/readme-drawings.py %s %s --write"
              % (name, build, readme_path))
    return 1 if differing else 0


if __name__ == "__main__":
    sys.exit(main())
