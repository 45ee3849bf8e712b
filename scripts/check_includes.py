#!/usr/bin/env python3
"""Checks that every project include of src/ runs down the layers, never up.

The layers, lowest first: platform, base, settings, document, then the cluster of the window
(drawing, layout, render, editing, parts, shell, dialogs), whose folders may include each other.
A folder may include its own layer and any lower one. The mail tool (support) stands apart: it
may include only the platform layer and itself, and nothing includes it.

    check_includes.py [SRC_FOLDER]   lists every include that runs the wrong way; exit 1 if any
    check_includes.py --self-test    proves the check catches an inverted include
"""
import pathlib
import re
import sys
import tempfile

RANK = {
    "platform": 0,
    "base": 1,
    "settings": 2,
    "document": 3,
    "drawing": 4, "layout": 4, "render": 4, "editing": 4,
    "parts": 4, "shell": 4, "dialogs": 4,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/[^"]+"', re.MULTILINE)


def allowed(source: str, target: str) -> bool:
    if source == "support":
        return target in ("support", "platform")
    if target == "support":
        return False
    if source not in RANK or target not in RANK:
        return False
    return RANK[target] <= RANK[source]


def violations(src: pathlib.Path):
    found = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp") or not path.is_file():
            continue
        folder = path.relative_to(src).parts[0]
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            target = match.group(1)
            if not allowed(folder, target):
                line = text.count("\n", 0, match.start()) + 1
                found.append(f"{path.relative_to(src)}:{line}: {folder} may not include {target}/")
    return found


def self_test() -> int:
    with tempfile.TemporaryDirectory() as tmp:
        src = pathlib.Path(tmp)
        (src / "base").mkdir()
        (src / "document").mkdir()
        (src / "support").mkdir()
        (src / "document" / "Good.h").write_text('#include "base/Unit_Str.h"\n')
        (src / "base" / "Wrong.h").write_text('#pragma once\n#include "document/Good.h"\n')
        (src / "support" / "Mail.cpp").write_text('#include "base/Unit_Str.h"\n')
        found = violations(src)
        expected = [
            "base/Wrong.h:2: base may not include document/",
            "support/Mail.cpp:1: support may not include base/",
        ]
        if found != expected:
            print("self-test failed: expected", expected, "got", found)
            return 1
    print("self-test: inverted includes are caught")
    return 0


def main(argv) -> int:
    if len(argv) > 1 and argv[1] == "--self-test":
        return self_test()
    src = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent / "src"
    found = violations(src)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) run against the layers (see docs/ARCHITECTURE.md)")
        return 1
    print("includes follow the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
