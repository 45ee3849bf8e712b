#!/usr/bin/env python3
"""Checks that every project include of src/ runs down the layers, never up.

The layers, lowest first: platform, base, settings, document, then the cluster of the window,
ranked inside: drawing; parts; dialogs; layout; editing; render; shell. A folder may include
its own rank and any lower one. The mail tool (support) stands apart: it may include only the
platform layer and itself, and nothing includes it.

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
    "drawing": 4,
    "parts": 5,
    "dialogs": 6,
    "layout": 7,
    "editing": 8,
    "render": 9,
    "shell": 10,
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"(([a-z]+)/[^"]+)"', re.MULTILINE)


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
            target = match.group(2)
            if not allowed(folder, target):
                line = text.count("\n", 0, match.start()) + 1
                found.append(f"{path.relative_to(src)}:{line}: {folder} may not include {target}/")
    return found


def self_test() -> int:
    with tempfile.TemporaryDirectory() as tmp:
        src = pathlib.Path(tmp)
        files = {
            "document/Good.h": '#include "base/Unit_Str.h"\n',
            "base/Wrong.h": '#pragma once\n#include "document/Good.h"\n',
            "support/Mail.cpp": '#include "base/Unit_Str.h"\n',
            # Inside the window cluster: the engines never reach the shell; render ranks above
            # editing and layout, dialogs below layout, parts below dialogs.
            "layout/Shell.cpp": '#include "shell/Edit_Win.h"\n#include "layout/Edit_WinBase.h"\n',
            "editing/Shell.cpp": '#include "shell/Edit_Timer.h"\n#include "layout/Edit_Work.h"\n',
            "render/Shell.cpp": '#include "shell/Edit_App.h"\n#include "editing/Edit_WorkCaret.h"\n',
            "editing/Draw.cpp": '#include "render/Edit_Draw.h"\n',
            # layout sits below editing: it reads the caret through its own bases.
            "layout/Caret.cpp": '#include "layout/Edit_WorkPlace.h"\n#include "editing/Edit_WorkCaret.h"\n',
            "layout/Draw.cpp": '#include "render/Edit_DrawNumber.h"\n#include "parts/Parts_Base.h"\n',
            "parts/Menu.cpp": '#include "layout/Edit_WinBase.h"\n#include "layout/Edit_Work.h"\n',
            "dialogs/Dialog.cpp": '#include "layout/Edit_WinBase.h"\n#include "editing/Edit_Undo.h"\n',
            "parts/Form.cpp": '#include "shell/Edit_Win.h"\n#include "drawing/All_Draw.h"\n',
            "parts/Ask.cpp": '#include "dialogs/Form_Execute.h"\n',
            "dialogs/Part.cpp": '#include "parts/Parts_Base.h"\n',
            "drawing/Part.cpp": '#include "parts/Parts_Base.h"\n',
            "document/Door.cpp": '#include "layout/Edit_WinBase.h"\n',
        }
        for name, text in files.items():
            (src / name).parent.mkdir(exist_ok=True)
            (src / name).write_text(text)
        found = violations(src)
        expected = [
            "base/Wrong.h:2: base may not include document/",
            "dialogs/Dialog.cpp:1: dialogs may not include layout/",
            "dialogs/Dialog.cpp:2: dialogs may not include editing/",
            "document/Door.cpp:1: document may not include layout/",
            "drawing/Part.cpp:1: drawing may not include parts/",
            "editing/Draw.cpp:1: editing may not include render/",
            "editing/Shell.cpp:1: editing may not include shell/",
            "layout/Caret.cpp:2: layout may not include editing/",
            "layout/Draw.cpp:1: layout may not include render/",
            "layout/Shell.cpp:1: layout may not include shell/",
            "parts/Ask.cpp:1: parts may not include dialogs/",
            "parts/Form.cpp:1: parts may not include shell/",
            "parts/Menu.cpp:1: parts may not include layout/",
            "parts/Menu.cpp:2: parts may not include layout/",
            "render/Shell.cpp:1: render may not include shell/",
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
