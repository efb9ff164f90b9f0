#!/usr/bin/env python3
"""Runs qmllint over the screens and fails on any warning that the allow-list does not name.

    qmllint-check.py --qmllint QMLLINT --allow-list FILE --root DIR [--json-dir DIR] -- ARGS...

ARGS are qmllint's own (import folders, resource files, the QML files: every argument ending in
".qml"). Qt 6.4's JSON output does not say which category a warning belongs to, so the files are
linted once as qmllint is set up by default (that run says which warnings count), and the files with
a warning then once per category with every other category off (those runs name each warning's
category). Each run lints its files in batches side by side. A warning counts when qmllint reports
it as a warning or worse; infos (unused imports, multi-line strings) do not.

The allow-list holds the tool's own misses, keyed by file (relative to --root), category (the name
of qmllint's --<category> option) and message, never by line: "<file> | <category> | <message>",
each entry with a comment above it saying why qmllint is wrong there. An entry may end in
" | <count>": then exactly that many such warnings are expected in the file (for a message as
general as "Unqualified access", so that a new one in the same file still fails). An entry that no
longer matches any warning, or fewer than its count, fails the check too, so that the list only
shrinks with the code.
"""

import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile

HELP_OPTION = re.compile(r"--([a-z-]+) <level>\s+(.*?)\(default:\s*([a-z]+)\)", re.S)
COUNTED_TYPES = {"warning", "critical", "fatal"}


def categories(qmllint):
    """The warning categories of this qmllint and their default levels, from its --help."""
    text = subprocess.run([qmllint, "--help"], capture_output=True, text=True, check=True).stdout
    found = {name: level for name, _, level in HELP_OPTION.findall(text)}
    if not found:
        sys.exit("qmllint-check: no warning categories in `qmllint --help`")
    return found


def lint(qmllint, levels, args, out_dir, name):
    """Runs qmllint with the given category levels; returns its warnings as (file, line, column,
    type, message) tuples."""
    json_file = os.path.join(out_dir, name + ".json")
    # A report left by an earlier run is not this run's.
    if os.path.exists(json_file):
        os.remove(json_file)
    command = [qmllint, "--json", json_file]
    for category, level in levels.items():
        command += ["--" + category, level]
    run = subprocess.run(command + args, capture_output=True, text=True)
    if not os.path.exists(json_file):
        sys.exit(f"qmllint-check: qmllint ({name}) wrote no report, exit code {run.returncode}:\n"
                 f"{run.stdout}{run.stderr}")
    with open(json_file, encoding="utf-8") as report:
        files = json.load(report)["files"]
    warnings = set()
    for entry in files:
        for warning in entry["warnings"]:
            warnings.add((entry["filename"], warning.get("line", 0), warning.get("column", 0),
                          warning["type"], warning["message"]))
    return warnings


def read_allow_list(path):
    """{(file, category, message): (line number in the list, expected count or None)}; every entry
    needs a comment above it."""
    entries = {}
    commented = False
    problems = []
    with open(path, encoding="utf-8") as allow_list:
        for number, line in enumerate(allow_list, 1):
            text = line.rstrip("\n")
            if not text.strip():
                commented = False
                continue
            if text.lstrip().startswith("#"):
                commented = True
                continue
            parts = [part.strip() for part in text.split(" | ")]
            count = None
            if len(parts) == 4 and parts[3].isdigit() and int(parts[3]) > 0:
                count = int(parts.pop())
            if len(parts) != 3 or not all(parts):
                problems.append(f"{path}:{number}: not '<file> | <category> | <message>[ | <count>]'")
            elif not commented:
                problems.append(f"{path}:{number}: an entry without a comment saying why it is a miss")
            else:
                entries[tuple(parts)] = (number, count)
    if problems:
        sys.exit("\n".join(problems))
    return entries


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--qmllint", required=True)
    parser.add_argument("--allow-list", required=True)
    parser.add_argument("--root", required=True, help="folder that file names are relative to")
    parser.add_argument("--json-dir", help="where to keep qmllint's reports (default: a temporary folder)")
    parser.add_argument("args", nargs=argparse.REMAINDER, help="-- then qmllint's own arguments")
    options = parser.parse_args()
    args = options.args[1:] if options.args[:1] == ["--"] else options.args
    root = os.path.realpath(options.root)

    defaults = categories(options.qmllint)
    counted = [name for name, level in defaults.items() if level == "warning"]
    allowed = read_allow_list(options.allow_list)

    files = [arg for arg in args if arg.endswith(".qml")]
    qmllint_options = [arg for arg in args if not arg.endswith(".qml")]
    workers = len(os.sched_getaffinity(0))
    # qmllint reports what it finds in an imported module (a type description it reads) once per
    # process, at the first file that imports it. Every batch therefore starts with the first file, as
    # the single run did, and that file's warnings count from the first batch only.
    primer = files[0] if files else None

    def lint_all(pool, runs, run_files):
        """{run name: warnings} for each run ({name: levels}) over run_files; the runs side by side, and
        a lone run's files in batches side by side."""
        rest = [file for file in run_files if file != primer]
        size = max(1, -(-len(rest) // max(1, workers // len(runs))))
        batches = [[primer] + rest[k:k + size] for k in range(0, len(rest), size)] or [[primer]]
        futures = {(name, k): pool.submit(lint, options.qmllint, levels, qmllint_options + batch, out_dir,
                                          f"{name}-{k}")
                   for name, levels in runs.items() for k, batch in enumerate(batches)}
        found = {name: set() for name in runs}
        for (name, k), future in futures.items():
            found[name] |= {warning for warning in future.result()
                            if (k == 0 or os.path.realpath(warning[0]) != os.path.realpath(primer))
                            and not describes_module_elsewhere(warning)}
        return found

    def describes_module_elsewhere(warning):
        """A warning about an imported module's own description (QtQuick.Pdf's styles, for one) told
        at a file other than the primer: qmllint tells it at whichever file of its process imports the
        module first, so which file that is depends on how the files fall into batches. It is the
        module's, not the file's."""
        module_level = warning[4].startswith("Warnings occurred while importing module") or \
            warning[4].startswith("Ambiguous type detected")
        return module_level and os.path.realpath(warning[0]) != os.path.realpath(primer)

    with tempfile.TemporaryDirectory() as scratch:
        out_dir = options.json_dir or scratch
        os.makedirs(out_dir, exist_ok=True)
        with concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
            results = lint_all(pool, {"default": defaults}, files)
            # Only a file with a warning that counts needs its warnings' categories.
            flagged = {os.path.realpath(warning[0]) for warning in results["default"]
                       if warning[3] in COUNTED_TYPES}
            flagged_files = [file for file in files if os.path.realpath(file) in flagged]
            runs = {name: {other: ("warning" if other == name else "disable") for other in defaults}
                    for name in counted}
            if flagged_files:
                results.update(lint_all(pool, runs, flagged_files))
            else:
                results.update({name: set() for name in runs})

    category_of = {}
    for name in counted:
        for warning in results[name]:
            key = warning[:3] + warning[4:]
            if warning[3] in ("critical", "fatal"):
                category_of.setdefault(key, "syntax")
            else:
                category_of.setdefault(key, name)

    def relative(path):
        path = os.path.realpath(path)
        return os.path.relpath(path, root) if path.startswith(root + os.sep) else path

    unexpected = []
    matched = {}
    total = 0
    for file, line, column, kind, message in sorted(results["default"], key=lambda w: (relative(w[0]), w[1], w[2])):
        if kind not in COUNTED_TYPES:
            continue
        total += 1
        category = category_of.get((file, line, column, message), "uncategorised")
        # A message of several lines is named by its first.
        key = (relative(file), category, message.replace(root + os.sep, "").split("\n")[0].strip())
        expected = allowed[key][1] if key in allowed else 0
        if key in allowed and (expected is None or matched.get(key, 0) < expected):
            matched[key] = matched.get(key, 0) + 1
        else:
            unexpected.append(f"{key[0]}:{line}:{column}: [{category}] {message}"
                              + (f" (more than the {expected} allowed)" if expected else ""))

    stale = []
    for key, (number, count) in sorted(allowed.items(), key=lambda item: item[1][0]):
        if key not in matched:
            stale.append(f"{options.allow_list}:{number}: matches no warning: {' | '.join(key)}")
        elif count is not None and matched[key] < count:
            stale.append(f"{options.allow_list}:{number}: matches {matched[key]} warnings, not {count}: "
                         f"{' | '.join(key)}")

    for text in unexpected:
        print(text)
    for text in stale:
        print(text)
    print(f"qmllint: {total} warnings, {total - len(unexpected)} of them known misses of the tool, "
          f"{len(unexpected)} to fix; {len(stale)} stale allow-list entries")
    return 1 if unexpected or stale else 0


if __name__ == "__main__":
    sys.exit(main())
