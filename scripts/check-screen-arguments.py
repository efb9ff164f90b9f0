#!/usr/bin/env python3
"""Screens open other screens through their area's typed openers (the `...Screens` singletons), never
with an argument map written by hand: this check refuses a literal `arguments: {` that follows a
`kind:` in the same object, in every .qml file under --root. The allow-list names, one a line (# starts
a comment), the files still allowed such a map; an entry that names no file with one is refused too, so
the list shrinks as the openers come."""

import argparse
import pathlib
import re
import sys

import checktext

KIND = re.compile(r'(?<![\w.])kind\s*:')
MAP = re.compile(r'(?<![\w.])arguments\s*:\s*\{')
# How far after a `kind:` an argument map still belongs to the same open.
REACH = 12


def code_lines(text):
    """The file's lines without their comments (a `//` at the start or after white space)."""
    return [re.sub(r'(^|\s)//.*$', r'\1', line) for line in text.splitlines()]


def hand_written_maps(path):
    """The lines of the argument maps written by hand: an `arguments: {` in the object of a `kind:`
    (at its level, not inside a nested value), within a few lines of it."""
    lines = code_lines(path.read_text(encoding='utf-8'))
    found = []
    for number, line in enumerate(lines):
        match = KIND.search(line)
        if not match:
            continue
        depth = 0
        for later in range(number, min(number + REACH, len(lines))):
            segment = lines[later][match.end():] if later == number else lines[later]
            if later > number and depth == 0 and KIND.search(segment):
                break
            if depth == 0 and MAP.search(segment):
                # Only where the map starts at the object's own level.
                head = segment[:MAP.search(segment).start()]
                if head.count('{') == head.count('}'):
                    found.append(later + 1)
                    break
            depth += segment.count('{') - segment.count('}')
            if depth < 0:
                break
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--root', required=True)
    parser.add_argument('--allow-list', required=True)
    options = parser.parse_args()
    root = pathlib.Path(options.root)
    allowed = set()
    for line in pathlib.Path(options.allow_list).read_text(encoding='utf-8').splitlines():
        entry = line.split('#', 1)[0].strip()
        if entry:
            allowed.add(entry)
    problems = []
    with_maps = set()
    for name in checktext.files_under(options.root, '.qml'):
        path = pathlib.Path(name)
        relative = path.relative_to(root).as_posix()
        found = hand_written_maps(path)
        if not found:
            continue
        with_maps.add(relative)
        if relative in allowed:
            continue
        for line in found:
            problems.append(f'{relative}:{line}: an argument map written by hand after a kind: open the '
                            f'screen through its area\'s Screens opener')
    for entry in sorted(allowed - with_maps):
        problems.append(f'allow-list entry \'{entry}\' names no file with an argument map')
    return checktext.report(problems)


if __name__ == '__main__':
    sys.exit(main())
