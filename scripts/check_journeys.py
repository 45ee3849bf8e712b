#!/usr/bin/env python3
"""Checks that the journeys of docs/ARCHITECTURE.md name code that exists.

In the section "## Three journeys through the code" every name in backticks that ends in "()"
(`TEditWorkEdit::ExecuteEdit()`, `EditorKeyDown()`) must be defined somewhere in src/, and every
path of src/ in backticks (`editing/Edit_WorkEdit.cpp`, `src/render/`: a source file, a folder
ending in "/" or anything starting with "src/") must exist under src/. A function
counts as defined where its name is followed by its parameters and a body; a member written
inside its class counts for `Class::Member()`. Where a function is followed at once by a source
file, as "`Name()` (`folder/File.cpp`", "`Name()`, `folder/File.cpp`" or "`Name()` in
`folder/File.cpp`", it must be defined in that very file, so a function moved to another file
is caught too.

    check_journeys.py [ARCHITECTURE.md [SRC_FOLDER]]   lists each name that is not found; exit 1 if any
    check_journeys.py --self-test                      proves the check catches a missing name
"""
import pathlib
import re
import sys
import tempfile

SECTION = "## Three journeys through the code"
TICKED = re.compile(r"`([^`\n]+)`")
FUNCTION = re.compile(r"^(~?[A-Za-z_]\w*(?:::~?[A-Za-z_]\w*)*)\(\)$")
PATH = re.compile(r"^(?:src/)?([a-z_]+(?:/[\w.]+)*/?)$")
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
# What may stand between a function's parameters and its body.
# A function and the source file that the text names for it right after it.
PLACED = re.compile(r"`([^`\n]+)\(\)`\s*(?:\(|,|in\b)\s*`((?:src/)?[a-z_]+/[\w./]+\.(?:cpp|h))`")
AFTER_PARAMETERS = re.compile(r"\s*(?:(?:const|noexcept|override|final)\s*)*(?:->[^{;]*)?(?::[^;{]*)?\{")


def journey_section(doc: str):
    start = doc.find("\n" + SECTION + "\n")
    if start < 0:
        return None
    end = doc.find("\n## ", start + len(SECTION) + 2)
    return doc[start:end if end >= 0 else len(doc)]


def journey_names(doc: str):
    section = journey_section(doc)
    if section is None:
        return None, None
    functions, paths = [], []
    for ticked in TICKED.findall(section):
        if FUNCTION.match(ticked):
            functions.append(ticked[:-2])
        elif PATH.match(ticked) and (ticked.startswith("src/") or ticked.endswith((".cpp", ".h", "/"))):
            paths.append(PATH.match(ticked).group(1))
    return sorted(set(functions)), sorted(set(paths))


def closing_paren(text: str, open_at: int) -> int:
    depth = 0
    for i in range(open_at, len(text)):
        if text[i] == "(":
            depth += 1
        elif text[i] == ")":
            depth -= 1
            if depth == 0:
                return i
    return -1


def has_definition(text: str, name: str) -> bool:
    # Not a call through an object or another scope: the name stands at the start of a declarator.
    for match in re.finditer(r"(?<![\w.>:])" + re.escape(name) + r"\s*\(", text):
        close = closing_paren(text, match.end() - 1)
        if close >= 0 and AFTER_PARAMETERS.match(text, close + 1):
            return True
    return False


def defined(sources, name: str) -> bool:
    if any(has_definition(text, name) for text in sources.values()):
        return True
    if "::" in name:
        # A member defined inside its class body: the class's file holds an unqualified body.
        owner, member = name.rsplit("::", 1)
        cls = re.compile(r"\b(?:class|struct)\s+" + re.escape(owner.split("::")[-1]) + r"\b[^;{]*\{")
        return any(cls.search(text) and has_definition(text, member) for text in sources.values())
    return False


def problems(doc_path: pathlib.Path, src: pathlib.Path):
    functions, paths = journey_names(doc_path.read_text(encoding="utf-8"))
    if functions is None:
        return [f'{doc_path}: no section "{SECTION}"']
    sources = {}
    for path in sorted(src.rglob("*")):
        if path.suffix in (".h", ".cpp") and path.is_file():
            sources[path] = COMMENT.sub("", path.read_text(encoding="utf-8", errors="replace"))
    found = [f"{name}(): not defined in {src}" for name in functions if not defined(sources, name)]
    found += [f"{path}: no such file or folder in {src}" for path in paths if not (src / path).exists()]
    for name, file in sorted(set(PLACED.findall(journey_section(doc_path.read_text(encoding="utf-8"))))):
        path = src / file.removeprefix("src/")
        if name in functions and defined(sources, name) and path in sources and not defined({path: sources[path]}, name):
            found.append(f"{name}(): not defined in {file}, the file the journey names for it")
    if not functions:
        found.append(f"{doc_path}: the journeys name no function")
    return found


def self_test() -> int:
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        (root / "src/editing").mkdir(parents=True)
        (root / "src/editing/Edit.cpp").write_text(
            "void TEdit::Input(const String& S,\n    int N) const {\n}\n"
            "int Free(int A) noexcept { return A; }\n"
            "void Caller() { Other(1); if (Called(2)) { } }\n"
            "// void Commented() {}\n")
        (root / "src/editing/Edit.h").write_text("class TInline : public TBase {\n  void Member() override { }\n};\n")
        (root / "doc.md").write_text(
            "# Map\n\n## Three journeys through the code\n\n"
            "`TEdit::Input()` `Free()` `TInline::Member()` `editing/Edit.cpp` `src/editing/`\n"
            "`Called()` `Commented()` `TEdit::Missing()` `render/Draw.cpp`\n"
            "`Free()` (`editing/Edit.cpp`) and `TInline::Member()`, `editing/Edit.h`; "
            "`TEdit::Input()` in `editing/Edit.h`\n\n## Next\n`Elsewhere()`\n")
        found = problems(root / "doc.md", root / "src")
        expected = [f"Called(): not defined in {root / 'src'}", f"Commented(): not defined in {root / 'src'}",
                    f"TEdit::Missing(): not defined in {root / 'src'}",
                    f"render/Draw.cpp: no such file or folder in {root / 'src'}",
                    "TEdit::Input(): not defined in editing/Edit.h, the file the journey names for it"]
        if found != expected:
            print("self-test failed: expected", expected, "got", found)
            return 1
    print("self-test: a missing function or path, and a function outside its named file, is caught")
    return 0


def main(argv) -> int:
    if len(argv) > 1 and argv[1] == "--self-test":
        return self_test()
    root = pathlib.Path(__file__).resolve().parent.parent
    doc = pathlib.Path(argv[1]) if len(argv) > 1 else root / "docs/ARCHITECTURE.md"
    src = pathlib.Path(argv[2]) if len(argv) > 2 else root / "src"
    found = problems(doc, src)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} name(s) of the journeys not found: mend {doc.name} or the code")
        return 1
    functions, paths = journey_names(doc.read_text(encoding="utf-8"))
    print(f"the journeys' {len(functions)} functions and {len(paths)} paths exist")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
