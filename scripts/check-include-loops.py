#!/usr/bin/env python3
"""Finds include loops among the core's files.

A unit is a header and its source file (src/<folder>/<Name>.h and .cpp). Unit A uses unit B when a
file of A includes B's header. A loop is a set of units each of which reaches every other through
these uses: such files cannot be read, changed or tested one at a time, and a new one is refused.
The loops known today are listed below, each as the units it holds; one that is mended must leave
the list too, so the list stays true.

Usage: check-include-loops.py <source root>
"""
import os
import re
import sys

KNOWN_LOOPS = [
    {"api/ApiEndpoint", "api/HostAndPort"},
    {"base/KeychainSecureStore", "base/SecureStore"},
    {"kit/HTTPError", "kit/URLConvertible", "kit/URLRequest"},
    {"media/MediaPlayer", "media/QtMediaPlayer"},
]

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def unit_graph(src):
    uses = {}
    for folder, _, files in os.walk(src):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(folder, name)
            unit = os.path.splitext(os.path.relpath(path, src))[0].replace(os.sep, "/")
            targets = uses.setdefault(unit, set())
            with open(path, encoding="utf-8", errors="replace") as text:
                for included in INCLUDE.findall(text.read()):
                    other = os.path.splitext(included)[0]
                    if other != unit and os.path.exists(os.path.join(src, included)):
                        targets.add(other)
    return uses


def loops(uses):
    """The strongly connected sets of more than one unit (Tarjan's algorithm, without recursion)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = 0
    for start in sorted(uses):
        if start in index:
            continue
        work = [(start, iter(sorted(uses.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            unit, rest = work[-1]
            advanced = False
            for other in rest:
                if other not in index:
                    index[other] = low[other] = counter
                    counter += 1
                    stack.append(other)
                    on_stack.add(other)
                    work.append((other, iter(sorted(uses.get(other, ())))))
                    advanced = True
                    break
                if other in on_stack:
                    low[unit] = min(low[unit], index[other])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[unit])
            if low[unit] == index[unit]:
                members = set()
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    members.add(member)
                    if member == unit:
                        break
                if len(members) > 1:
                    found.append(members)
    return found


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1])
        return 2
    found = loops(unit_graph(os.path.join(sys.argv[1], "src")))
    failures = []
    for members in found:
        if members not in KNOWN_LOOPS:
            failures.append("an include loop: " + " <-> ".join(sorted(members)))
    for members in KNOWN_LOOPS:
        if members not in found:
            failures.append("no longer a loop, take it off the list: " + " <-> ".join(sorted(members)))
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
