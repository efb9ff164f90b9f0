"""What the source checks in this folder share: reading code with its comments and literals blanked,
finding the files they read, and reporting what they found.

The checks read code as text, not parsed: blank_literals() walks a file once, and each check says what
a comment or literal of its language becomes."""

import os
import re

NOT_NEWLINE = re.compile(r"[^\n]")


def blank_literals(text, special, literal):
    """The text with every comment and literal replaced. `special` (a compiled pattern) finds where one
    may start; literal(text, start, token) gives its end and what stands in its place. The text
    between them is kept as it is."""
    out = []
    i, n = 0, len(text)
    while i < n:
        m = special.search(text, i)
        if not m:
            out.append(text[i:])
            break
        out.append(text[i:m.start()])
        i, replacement = literal(text, m.start(), m.group(0))
        out.append(replacement)
    return "".join(out)


def keep_lines(text, fill=" "):
    """The text with every character but its line breaks replaced by `fill`."""
    return NOT_NEWLINE.sub(fill, text)


def line_comment_end(text, start):
    """Where the `//` comment at `start` ends: at its line break, or the end of the text."""
    j = text.find("\n", start)
    return len(text) if j < 0 else j


def block_comment_end(text, start):
    """Where the `/*` comment at `start` ends: after its `*/`, or at the end of the text."""
    j = text.find("*/", start + 2)
    return len(text) if j < 0 else j + 2


def closing(text, start, opening="{", closing_mark="}"):
    """The index of the mark that closes the `opening` at `start` (nested pairs passed over), or the
    text's length when none does."""
    depth = 0
    for index in range(start, len(text)):
        if text[index] == opening:
            depth += 1
        elif text[index] == closing_mark:
            depth -= 1
            if depth == 0:
                return index
    return len(text)


def files_under(root, suffix):
    """Every file under `root` whose name ends in `suffix`, in the order of their paths."""
    paths = []
    for folder, _, names in os.walk(root):
        paths += [os.path.join(folder, name) for name in names if name.endswith(suffix)]
    return sorted(paths)


def report(problems, label=""):
    """Prints the problems and their count (after `label`, when given); the exit status: 1 with a
    problem, else 0."""
    for problem in problems:
        print(problem)
    if problems:
        print(f"{label}{len(problems)} problem(s)")
        return 1
    return 0
