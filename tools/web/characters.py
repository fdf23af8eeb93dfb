#!/usr/bin/env python3
"""Prints every character the game itself can show: those of the string and
character literals in its sources (both languages live there), and the
printable ASCII range with its full-width forms, for numbers and for names
typed in plain letters (which the game shows full-width).

    tools/web/characters.py FOLDER... > characters.txt
"""

import os
import re
import sys

# A raw string, a string or a character literal (with its prefix), or a comment.
TOKEN = re.compile(
    r'(?:u8|u|U|L)?R"(?P<delim>[^()\\\s]{0,16})\((?P<raw>.*?)\)(?P=delim)"'
    r'|(?:u8|u|U|L)?"(?P<string>(?:[^"\\\n]|\\.)*)"'
    r"|(?:u8|u|U|L)?'(?P<char>(?:[^'\\\n]|\\.)+)'"
    r"|//[^\n]*|/\*.*?\*/",
    re.S,
)
ESCAPE = re.compile(r"\\(?:u([0-9a-fA-F]{4})|U([0-9a-fA-F]{8})|.)", re.S)
SOURCE_EXTENSIONS = (".cpp", ".h")


def unescape(text):
    def one(match):
        code = match.group(1) or match.group(2)
        return chr(int(code, 16)) if code else ""

    return ESCAPE.sub(one, text)


def literal_characters(source):
    """The characters inside the literals of one C++ source text."""
    found = set()
    for match in TOKEN.finditer(source):
        for group in ("raw", "string", "char"):
            text = match.group(group)
            if text is not None:
                found.update(unescape(text) if group != "raw" else text)
    return found


def source_files(folders):
    for folder in folders:
        for top, _, names in os.walk(folder):
            for name in sorted(names):
                if name.endswith(SOURCE_EXTENSIONS):
                    yield os.path.join(top, name)


def game_characters(folders):
    found = {chr(c) for c in range(0x20, 0x7F)}
    found |= {chr(c - 0x21 + 0xFF01) for c in range(0x21, 0x7F)}
    for path in source_files(folders):
        with open(path, encoding="utf-8") as source:
            found |= literal_characters(source.read())
    return "".join(sorted(c for c in found if c.isprintable() or c == "\u3000"))


def main():
    if len(sys.argv) < 2:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    sys.stdout.write(game_characters(sys.argv[1:]) + "\n")
    return 0


if __name__ == "__main__":
    sys.exit(main())
