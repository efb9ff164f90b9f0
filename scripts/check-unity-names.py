#!/usr/bin/env python3
"""Checks the one rule of the unity build (cmake/UnityByArea.cmake).

The source files of one area of a library compile as one unit. A name that a file keeps to itself (in
an anonymous namespace; static, const or constexpr at namespace scope; a macro it defines) must
therefore not be declared again by another file of the same unit, and the name of such a variable or
macro must not be used there at all: a local variable or parameter of that name would shadow it, which
the build's warnings refuse. This script reads the list of units that the configure step wrote (lines
"target:area=/path/file.cpp") and names each such pair of files and the name.

It reads the code as text, not as C++: it finds the names declared directly in an anonymous namespace
or with static, const or constexpr at namespace scope, which is where such clashes come from. The
compile of the unit is the final word.
"""
import collections
import concurrent.futures
import os
import re
import sys

import checktext

IDENT = r"[A-Za-z_]\w*"
KEYWORDS = {
    "const", "constexpr", "static", "inline", "auto", "void", "int", "bool", "double", "float", "char",
    "unsigned", "signed", "long", "short", "struct", "class", "enum", "union", "template", "typename",
    "return", "if", "for", "while", "switch", "operator", "volatile", "thread_local", "extern", "noexcept",
    "override", "final", "decltype", "sizeof", "alignas", "consteval", "constinit", "mutable", "explicit",
    "friend", "virtual", "using", "namespace", "typedef", "requires", "default", "delete", "new",
}


# Where something that strip_code() blanks may start; the text between two of them is kept as it is.
SPECIAL = re.compile(r'//|/\*|R"|["\']')
RAW_OPENING = re.compile(r'R"([^(\s]*)\(')
# What the namespace-scope walk of file_local_names() looks at; everything else it passes over.
SCOPE = re.compile(r"[(){};]")
BRACE = re.compile(r"[{}]")


def strip_code(text):
    """The text with comments, string and character literals blanked (line breaks kept)."""
    return checktext.blank_literals(text, SPECIAL, stripped)


def stripped(text, i, token):
    """The end of the comment or literal at `i` and what stands in its place."""
    n = len(text)
    if token == "//":
        return checktext.line_comment_end(text, i), ""
    if token == "/*":
        j = checktext.block_comment_end(text, i)
        return j, checktext.keep_lines(text[i:j])
    if token == 'R"':
        opening = RAW_OPENING.match(text, i) if i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_") else None
        if not opening:
            return i + 1, "R"
        end = text.find(")" + opening.group(1) + '"', i)
        end = n if end < 0 else end + len(opening.group(1)) + 2
        return end, '""' + checktext.keep_lines(text[i:end], "")
    j = i + 1
    while j < n and text[j] != token and text[j] != "\n":
        j += 2 if text[j] == "\\" else 1
    return j + 1, token + token


def skip_template_head(statement):
    statement = statement.strip()
    while statement.startswith("template"):
        start = statement.find("<")
        if start < 0:
            return statement
        end = checktext.closing(statement, start, "<", ">")
        if end == len(statement):
            return statement
        statement = statement[end + 1:].strip()
    return statement


def declared_name(statement):
    """The name a namespace-scope declaration declares, or None."""
    statement = skip_template_head(" ".join(statement.split()))
    if not statement or statement.startswith(("using namespace", "namespace", "#", "static_assert", "extern \"")):
        return None
    m = re.match(r"(?:typedef\b.*\b(" + IDENT + r")\s*$)", statement)
    if m:
        return m.group(1), "type"
    m = re.match(r"using\s+(" + IDENT + r")\s*=", statement)
    if m:
        return m.group(1), "type"
    m = re.match(r"(?:(?:static|inline|constexpr|const)\s+)*(?:struct|class|union|enum(?:\s+class|\s+struct)?)\s+(?:\[\[[^\]]*\]\]\s*)?(" + IDENT + r")\s*(?:final\s*)?(?::|$)",
                 statement)
    if m:
        return m.group(1), "type"
    # Where the declarator's name ends: at the first "=", "(", "{" or "[" outside angle brackets.
    depth = 0
    for k, c in enumerate(statement):
        if c == "<":
            depth += 1
        elif c == ">" and depth > 0:
            depth -= 1
        elif depth == 0 and c in "=({[":
            head = statement[:k].rstrip()
            if head.endswith("operator") or re.search(r"operator\s*\S+$", head):
                return None
            names = re.findall(IDENT, head)
            names = [name for name in names if name not in KEYWORDS]
            if not names:
                return None
            # "Type name(...)" is taken for a function ("Type name(arguments);" is a variable too, but
            # rare at namespace scope); "=", "{" or "[" first is a variable.
            return names[-1], ("function" if c == "(" else "variable")
    names = [name for name in re.findall(IDENT, statement) if name not in KEYWORDS]
    return (names[-1], "variable") if len(names) >= 2 else None


def outside_parentheses(text):
    """The text without what stands between parentheses."""
    out, depth = [], 0
    for c in text:
        if c == "(":
            depth += 1
        elif c == ")":
            depth = max(0, depth - 1)
        elif depth == 0:
            out.append(c)
    return "".join(out)


def file_local_names(text):
    """The names that the file (its text as strip_code() leaves it) keeps to itself: (name, line, what)
    with what one of "macro", "type", "function", "variable"."""
    names = []
    # Macros it defines and does not take back.
    defined = {m.group(1): text.count("\n", 0, m.start()) + 1
               for m in re.finditer(r"^\s*#\s*define\s+(" + IDENT + ")", text, re.M)}
    undefined = set(re.findall(r"^\s*#\s*undef\s+(" + IDENT + ")", text, re.M))
    for name, line in defined.items():
        if name not in undefined:
            names.append((name, line, "macro"))
    text = re.sub(r"^\s*#.*$", "", text, flags=re.M)
    # Macro calls on lines of their own (Q_DECLARE_METATYPE(X), Q_LOGGING_CATEGORY(name, ...)).
    def macro_call(m):
        if m.group(1) in ("Q_DECLARE_METATYPE", "Q_LOGGING_CATEGORY", "Q_DECLARE_LOGGING_CATEGORY",
                          "Q_IMPORT_QML_PLUGIN", "Q_IMPORT_PLUGIN"):
            argument = m.group(2).split(",")[0].strip()
            names.append((m.group(1) + "(" + argument + ")", text.count("\n", 0, m.start()) + 1, "declaration"))
        return re.sub(r"[^\n]", " ", m.group(0))
    text = re.sub(r"^[ \t]*([A-Z][A-Z0-9_]+)[ \t]*\(([^;{}\n]*)\)[ \t]*;?[ \t]*$", macro_call, text, flags=re.M)

    stack = []  # per open namespace: "anon" or "ns"
    statement_start = 0
    taken = False
    i, n = 0, len(text)
    paren = 0

    def take(statement_text, end):
        flat = " ".join(statement_text.split())
        if not flat:
            return
        internal = "anon" in stack or re.match(r"(?:template\s*<[^;{]*>\s*)?static\b", flat)
        if not internal and re.match(r"(?:constexpr|const)\b", flat) and "(" not in flat.split("=")[0]:
            internal = True
        if not internal:
            return
        declared = declared_name(flat)
        if declared:
            names.append((declared[0], text.count("\n", 0, end) + 1, declared[1]))

    while True:
        m = SCOPE.search(text, i)
        if not m:
            break
        i = m.start()
        c = m.group(0)
        if c == "(":
            paren += 1
        elif c == ")":
            paren = max(0, paren - 1)
        elif c == ";" and paren == 0:
            if not taken:
                take(text[statement_start:i], i)
            statement_start, taken = i + 1, False
        elif c == "{" and paren == 0:
            head = " ".join(text[statement_start:i].split())
            if re.fullmatch(r"(?:inline\s+)?namespace", head):
                stack.append("anon")
                statement_start, taken = i + 1, False
            elif re.fullmatch(r"(?:inline\s+)?namespace\s+[\w:]+", head) or re.fullmatch(r'extern\s+""', head):
                stack.append("ns")
                statement_start, taken = i + 1, False
            else:
                # A body (function, class, initializer, lambda): the declaration is its head, and what
                # is inside is not at namespace scope.
                if not taken:
                    take(head, i)
                    taken = True
                depth, j = 1, i + 1
                while depth:
                    brace = BRACE.search(text, j)
                    if not brace:
                        j = n
                        break
                    depth += 1 if brace.group(0) == "{" else -1
                    j = brace.end()
                # A function definition ends with its body; anything else goes on to its ";".
                # (An "=" inside the parentheses is a default argument, not an initializer.)
                if re.search(r"\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?(?:->[^=]*)?$", head) \
                        and "=" not in outside_parentheses(head):
                    statement_start, taken = j, False
                i = j
                continue
        elif c == "}" and paren == 0:
            if stack:
                stack.pop()
            statement_start, taken = i + 1, False
        i += 1
    return names


def scan(path):
    """The file's text as strip_code() leaves it, and the names it keeps to itself."""
    with open(path, encoding="utf-8", errors="replace") as f:
        text = strip_code(f.read())
    return text, file_local_names(text)


def main():
    units = collections.defaultdict(list)
    with open(sys.argv[1], encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            target, rest = line.split(":", 1)
            area, path = rest.split("=", 1)
            units[(target, area)].append(path)

    # Each file is read and scanned once, the files side by side (a file may be in several units).
    paths = sorted({path for files in units.values() for path in files})
    workers = min(len(os.sched_getaffinity(0)), max(1, len(paths)))
    if workers > 1:
        with concurrent.futures.ProcessPoolExecutor(max_workers=workers) as pool:
            scanned = dict(zip(paths, pool.map(scan, paths, chunksize=max(1, len(paths) // (workers * 4)))))
    else:
        scanned = {path: scan(path) for path in paths}

    problems = []
    reported = {}
    for (target, area), files in sorted(units.items()):
        files = sorted(set(files))
        texts = {path: scanned[path][0] for path in files}
        local = {path: scanned[path][1] for path in files}
        for path in files:
            for name, line, kind in local[path]:
                if kind not in ("variable", "macro"):
                    # Two functions, types or declarations of one name clash; a local of that name
                    # elsewhere does not (the compiler's shadowing warning looks at variables).
                    word = None
                else:
                    # The name as a word of its own, not a member or a qualified name.
                    word = re.compile(r"(?<![\w.:>])(?<!->)" + re.escape(name) + r"(?!\w)")
                for other in files:
                    if other == path:
                        continue
                    if word is None:
                        hit = any(n == name for n, _, _ in local[other])
                        where = next((l for n, l, _ in local[other] if n == name), 0)
                    else:
                        m = word.search(texts[other])
                        hit = m is not None
                        where = texts[other].count("\n", 0, m.start()) + 1 if m else 0
                    if hit and (other, path) not in reported.get(name, set()):
                        reported.setdefault(name, set()).add((path, other))
                        problems.append(f"  {target}, area {area}: '{name}' ({kind}, {path}:{line}) "
                                        f"is used again in {other}:{where}")
    if problems:
        print("The files of one area of a library compile as one unit (cmake/UnityByArea.cmake), so a name\n"
              "that a file keeps to itself (in an anonymous namespace; static, const or constexpr at\n"
              "namespace scope; a macro) must not be declared again by another file of the same folder and\n"
              "library, and the name of such a variable or macro must not be used there at all (a local\n"
              "variable or parameter of that name would shadow it). Rename one of each pair:\n"
              + "\n".join(problems))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
