#!/usr/bin/env python3
"""Checks that the screens draw text as plain text unless a listed item says why not.

    check-plain-text.py --root DIR --allow-list FILE [--fix]

Qt's Text (and the Controls' Label, which is a Text) takes its text as rich text when it looks like
markup (textFormat AutoText, the default): a course or session name holding "<img src=...>" or
"<font size=7>" would restyle the screen and make the app fetch the picture. (TextEdit and TextArea
take plain text unless told otherwise, and TextInput and TextField know no other.) So every Text and
Label object in the QML files under DIR states its textFormat, and that format is PlainText; the
same goes for the root object of every file or inline component that is itself such a text item,
which the files that use it then inherit. A text item that draws markup (markup the app composes
around escaped names, or server HTML that has been through the rich-text labels' safe import) is
listed in the allow-list by file and objectName (or id), with a comment above it saying where its
markup comes from. An item that uses such a derived type and sets a format other than PlainText
needs an entry too. An entry that no longer matches an item fails the check, so that the list only
shrinks with the code.

The QML is read as text, not parsed by the engine: comments and string literals are blanked, and an
object is a type name (upper-case first letter, possibly qualified) followed by "{". The engine
would refuse a file where that reading goes wrong.

With --fix, a Text or Label without a textFormat gets "textFormat: Text.PlainText" as its first
line; nothing else is changed.
"""

import argparse
import os
import re
import sys

import checktext

BASE_TYPES = {"Text", "Label"}
PLAIN = re.compile(r"^[A-Za-z_][\w.]*\.PlainText$")
# Where something that blank() blanks may start.
SPECIAL = re.compile(r"//|/\*|[\"'`]")
OBJECT = re.compile(r"(?<![\w.])((?:[A-Za-z_]\w*\.)*[A-Z]\w*)\s*\{")
INLINE_COMPONENT = re.compile(r"\bcomponent\s+([A-Z]\w*)\s*:\s*$")
PROPERTY = re.compile(r"(textFormat|objectName|id)[ \t]*:[ \t]*")


def blank(text):
    """The text with comments and string literals blanked, line breaks kept. Strings are kept as
    their quotes around blanks, so that an objectName can still be read from the original."""
    return checktext.blank_literals(text, SPECIAL, blanked)


def blanked(text, i, token):
    """The end of the comment or string at `i` and its blanked form, as long as it is."""
    if token == "//":
        j = checktext.line_comment_end(text, i)
    elif token == "/*":
        j = checktext.block_comment_end(text, i)
    else:
        n = len(text)
        j = i + 1
        while j < n and text[j] != token:
            j += 2 if text[j] == "\\" else 1
        j = min(j + 1, n)
        return j, token + checktext.keep_lines(text[i + 1:j - 1]) + text[j - 1:j]
    return j, checktext.keep_lines(text[i:j])


def own_statements(code, start, end):
    """(name, value start, value end) of the object's own bindings between its braces that the check
    reads: nested objects and blocks are passed over."""
    found = []
    depth = 0
    index = start + 1
    while index < end:
        char = code[index]
        if char in "{([":
            depth += 1
        elif char in "})]":
            depth -= 1
        elif depth == 0:
            m = PROPERTY.match(code, index)
            if m and (index == start + 1 or code[index - 1] in " \t\n;{"):
                value_start = m.end()
                value_end = value_start
                while value_end < end and code[value_end] not in "\n;}":
                    value_end += 1
                found.append((m.group(1), value_start, value_end))
                index = value_end
                continue
        index += 1
    return found


class QmlFile:
    def __init__(self, root, path):
        self.path = path
        self.name = os.path.relpath(path, root)
        with open(path, encoding="utf-8") as source:
            self.text = source.read()
        self.code = blank(self.text)
        # (type, brace index, inline component name or None, is the file's root)
        self.objects = []
        first = True
        for m in OBJECT.finditer(self.code):
            head = self.code[:m.start()]
            line_start = head.rfind("\n") + 1
            component = INLINE_COMPONENT.search(head[line_start:])
            self.objects.append((m.group(1).split(".")[-1], m.end() - 1,
                                 component.group(1) if component else None, first))
            first = False

    def line_of(self, index):
        return self.text.count("\n", 0, index) + 1

    def describe(self, brace):
        """The object's format (value text or None), its name (objectName or id, or None)."""
        end = checktext.closing(self.code, brace)
        text_format = None
        names = {}
        for name, start, stop in own_statements(self.code, brace, end):
            value = self.text[start:stop].strip()
            if name == "textFormat":
                text_format = self.code[start:stop].strip()
            else:
                names[name] = value.strip("\"'")
        return text_format, names.get("objectName") or names.get("id")


def text_types(files):
    """Text, Label and every file or inline component whose root is one of them, by type name."""
    roots = {}
    for qml in files:
        for type_name, _, component, is_root in qml.objects:
            if is_root:
                roots[os.path.splitext(os.path.basename(qml.path))[0]] = type_name
            if component:
                roots[component] = type_name
    types = set(BASE_TYPES)
    changed = True
    while changed:
        changed = False
        for name, base in roots.items():
            if base in types and name not in types:
                types.add(name)
                changed = True
    return types


def read_allow_list(path):
    """{(file, name): line number}; every entry needs a comment above it."""
    entries = {}
    problems = []
    commented = False
    with open(path, encoding="utf-8") as allow_list:
        for number, line in enumerate(allow_list, 1):
            text = line.strip()
            if not text:
                commented = False
                continue
            if text.startswith("#"):
                commented = True
                continue
            parts = [part.strip() for part in text.split("|")]
            if len(parts) != 2 or not all(parts):
                problems.append(f"{path}:{number}: an entry is '<file> | <objectName or id>'")
                continue
            if not commented:
                problems.append(f"{path}:{number}: the entry has no comment above it saying why")
            entries[(parts[0], parts[1])] = number
    return entries, problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--root", required=True)
    parser.add_argument("--allow-list", required=True)
    parser.add_argument("--fix", action="store_true")
    args = parser.parse_args()

    files = [QmlFile(args.root, path) for path in checktext.files_under(args.root, ".qml")]
    types = text_types(files)
    allowed, problems = read_allow_list(args.allow_list)
    used = set()
    fixes = {}

    for qml in files:
        for type_name, brace, component, is_root in qml.objects:
            if type_name not in types:
                continue
            # A Text or Label itself, or the root of a type derived from one, states its format; a use
            # of a derived type inherits the root's.
            must_state = type_name in BASE_TYPES
            text_format, name = qml.describe(brace)
            where = f"{qml.name}:{qml.line_of(brace)}"
            if text_format is None:
                if must_state:
                    problems.append(f"{where}: a {type_name} without a textFormat: set "
                                    f"textFormat: Text.PlainText (a server's names are never markup)")
                    fixes.setdefault(qml, []).append(brace)
                continue
            if PLAIN.match(text_format):
                continue
            if name is None:
                problems.append(f"{where}: a {type_name} with textFormat {text_format} and neither "
                                f"objectName nor id, so the allow-list cannot name it")
                continue
            key = (qml.name.replace(os.sep, "/"), name)
            if key in allowed:
                used.add(key)
                continue
            problems.append(f"{where}: {type_name} '{name}' draws markup (textFormat {text_format}); "
                            f"make it Text.PlainText, or list it in {os.path.basename(args.allow_list)} "
                            f"saying where its markup comes from")

    for key, number in sorted(allowed.items(), key=lambda item: item[1]):
        if key not in used:
            problems.append(f"{args.allow_list}:{number}: '{key[0]} | {key[1]}' matches no item that "
                            f"draws markup any more: remove the entry")

    if args.fix:
        for qml, braces in fixes.items():
            text = qml.text
            for brace in sorted(braces, reverse=True):
                line_start = text.rfind("\n", 0, brace) + 1
                line_end = text.find("\n", brace)
                if text[brace + 1:line_end].strip():
                    # One line: "Text { text: name }".
                    text = text[:brace + 1] + " textFormat: Text.PlainText;" + text[brace + 1:]
                    continue
                indent = re.match(r"[ \t]*", text[line_start:]).group(0) + "    "
                # After the id and objectName lines that open the object, if any.
                at = line_end
                while True:
                    following = text.find("\n", at + 1)
                    following = len(text) if following < 0 else following
                    if not re.match(r"[ \t]*(id|objectName)[ \t]*:", text[at + 1:following]):
                        break
                    at = following
                text = text[:at] + "\n" + indent + "textFormat: Text.PlainText" + text[at:]
            with open(qml.path, "w", encoding="utf-8") as out:
                out.write(text)
        print(f"check-plain-text: set PlainText on {sum(len(b) for b in fixes.values())} items")
        return 0

    return checktext.report(problems, "check-plain-text: ")


if __name__ == "__main__":
    sys.exit(main())
