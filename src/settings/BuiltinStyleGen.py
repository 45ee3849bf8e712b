#!/usr/bin/env python3
# - Built-in styles are data: `src/settings/BuiltinStyles.tsv`, one row per style (index, name,
#   category, divide kind, sub-pane style, UI colour kind, toolbar, parents, "*" when the style
#   adjusts its secondary colours, and its own main-pane settings written "Field Value; ..." with
#   units mm/pt/px, AARRGGBB colours, "texts", enumeration members by name and line properties as
#   "(Member Value, ...)"). `src/settings/BuiltinStyleGen.py` (run by the build through
#   `src/generated.cmake`, sharing the reader of `OptionTableGen.py`) checks every field, kind,
#   unit, parent and name against `OptionTable.tsv` and writes `generated/BuiltinStyleTable.cpp`;
#   enumeration members are emitted as `EnumValue<TEnum>(member)`, so a member of the wrong
#   enumeration does not compile. One routine applies a style: its parents first, in the listed
#   order (style 81 has two: 65, then 59), then its own settings, so its own settings always win.
#   Change a style in the table, never in generated code.
"""Generates the C++ tables of the built-in styles from BuiltinStyles.tsv.

The data file holds one row per built-in style (166 rows, index order) with these
tab-separated columns; the first line names them:

  index      the style's index (0 .. 165, in order)
  name       the style's name (exact text; compared exactly everywhere)
  category   the window option Category; empty keeps the default
  divide     the WorkDivideKind member; empty keeps wdNoDivide
  sub1       the name of the built-in style of pane wpSub1; empty keeps the default
  uicolour   the UiColorKind member; empty keeps uckAuto
  toolbar    the window option ToolbarCommand; empty keeps the default
  parents    the styles whose settings run first, in order ("65,59"); empty for none
  adjusted   "*" when the style adjusts the secondary colours to its main colours
  settings   the main pane's settings, "; "-separated, each "Field Value":
               Boolean    True / False
               Integer    a decimal number, or the member name of the field's enumeration
               Single     a decimal number
               lengths and sizes may carry their unit: mm, pt or px (checked against the option)
               colour     AARRGGBB (00000000 is no colour)
               text       "text" (no escapes; a list of integers as (42) or (40,12))
               line       (Member Value, Member Value ...) with the members of RLineProperty
             and two colour routines: "AccentColors Text Back Accent" and
             "DiaryColors Text Back".

Field names are those of RWorkStyle (the option identifier without "oi", or the table's field
name where it differs). The generator checks every name, kind, unit and parent against
OptionTable.tsv and the style names; enumeration members are checked by the compiler, which
rejects a member of the wrong enumeration.

Output (written only when its text changes): BuiltinStyleTable.cpp, which also holds the
member names of the enumerations of the pane options and of TBosenKind and TLineKind, read from
base/Unit_Type.h (the style difference lists name members, not numbers).
"""

import os
import re
import sys

from OptionTableGen import TableError, cpp_string, read_table, write_if_changed

COLUMNS = ['index', 'name', 'category', 'divide', 'sub1', 'uicolour', 'toolbar', 'parents',
           'adjusted', 'settings']
STYLE_COUNT = 166
UNITS = {'mm': '㎜', 'pt': 'ポイント', 'px': 'ドット'}
# Member of RLineProperty -> (setting kind, value form, enumeration)
LINE_MEMBERS = {
    'BosenKind': ('sskLineBosenKind', 'enum', 'TBosenKind'),
    'LineKind': ('sskLineLineKind', 'enum', 'TLineKind'),
    'LineWidth': ('sskLineWidth', 'int', None),
    'LineWidthRatio': ('sskLineWidthRatio', 'float', None),
    'PositionRatio': ('sskLinePositionRatio', 'float', None),
    'Color': ('sskLineColor', 'colour', None),
    'Opacity': ('sskLineOpacity', 'float', None),
    'EdgeKind': ('sskLineEdgeKind', 'enum', 'TEdgeKind'),
    'DrawingSideOfText': ('sskLineDrawingSideOfText', 'enum', 'TDrawingSideOfText'),
}
NUMBER_RE = re.compile(r'^-?\d+(\.\d+)?$')
INTEGER_RE = re.compile(r'^-?\d+$')
COLOUR_RE = re.compile(r'^[0-9A-F]{8}$')
IDENT_RE = re.compile(r'^[A-Za-z_][A-Za-z0-9_]*$')


def split_settings(text, where):
    """Splits at "; " outside double quotes and parentheses."""
    items, depth, quoted, start, i = [], 0, False, 0, 0
    while i < len(text):
        c = text[i]
        if c == '"':
            quoted = not quoted
        elif not quoted and c == '(':
            depth += 1
        elif not quoted and c == ')':
            depth -= 1
        elif not quoted and depth == 0 and text.startswith('; ', i):
            items.append(text[start:i])
            start = i + 2
            i += 1
        i += 1
    if quoted or depth:
        raise TableError(f'{where}: unbalanced quotes or parentheses')
    if text:
        items.append(text[start:])
    return items


def cpp_float(text):
    return (text if '.' in text else text + '.0') + 'f'


def setting(kind, option='oiStyleName', **members):
    fields = ''.join(f', .{k} = {v}' for k, v in members.items())
    return f'{{.Kind = {kind}, .OptionIndex = {option}{fields}}}'


def parse_setting(item, options, where):
    field, _, value = item.partition(' ')
    if field in ('AccentColors', 'DiaryColors'):
        colours = value.split(' ')
        if len(colours) != (3 if field == 'AccentColors' else 2) or not all(
                COLOUR_RE.match(c) for c in colours):
            raise TableError(f'{where}: {field} needs its colours as AARRGGBB')
        names = ['C', 'C2', 'C3']
        return [setting('sskAccentColors' if field == 'AccentColors' else 'sskDiaryColors',
                        **{names[i]: f'0x{c}u' for i, c in enumerate(colours)})]
    if field not in options:
        raise TableError(f'{where}: {field!r} is no pane option field')
    row = options[field]
    option = row['identifier']
    kind = row['kind']
    m = re.match(r'^(.*) (mm|pt|px)$', value)
    if m and kind in ('Int', 'Single'):
        value, unit = m.groups()
        if row['unit'] != UNITS[unit]:
            raise TableError(f'{where}: {field} is not measured in {unit}')
    if kind == 'Bool':
        if value not in ('True', 'False'):
            raise TableError(f'{where}: {field} needs True or False')
        return [setting('sskValue', option, B='true' if value == 'True' else 'false')]
    if kind == 'Int':
        if row['type']:
            if not IDENT_RE.match(value):
                raise TableError(f'{where}: {field} needs a member of {row["type"]}')
            return [setting('sskValue', option, N=f'EnumValue<{row["type"]}>({value})')]
        if not INTEGER_RE.match(value):
            raise TableError(f'{where}: {field} needs a whole number')
        return [setting('sskValue', option, N=value)]
    if kind == 'Single':
        if not NUMBER_RE.match(value):
            raise TableError(f'{where}: {field} needs a number')
        return [setting('sskValue', option, F=cpp_float(value))]
    if kind == 'Colour':
        if not COLOUR_RE.match(value):
            raise TableError(f'{where}: {field} needs a colour AARRGGBB')
        return [setting('sskValue', option, C=f'0x{value}u')]
    if kind in ('String', 'Texts'):
        if row['type'] == 'AInteger':
            m = re.match(r'^\((-?\d+(?:,-?\d+)*)\)$', value)
            if not m:
                raise TableError(f'{where}: {field} needs a list of integers')
            return [setting('sskValue', option, S=cpp_string(m.group(1)))]
        if len(value) < 2 or value[0] != '"' or value[-1] != '"' or '"' in value[1:-1]:
            raise TableError(f'{where}: {field} needs a text in double quotes')
        return [setting('sskValue', option, S=cpp_string(value[1:-1]))]
    if kind == 'Line':
        if not (value.startswith('(') and value.endswith(')')):
            raise TableError(f'{where}: {field} needs its members in parentheses')
        out = []
        for part in value[1:-1].split(', '):
            member, _, v = part.partition(' ')
            if member not in LINE_MEMBERS:
                raise TableError(f'{where}: {member!r} is no member of a line property')
            sk, form, enum = LINE_MEMBERS[member]
            if form == 'enum' and IDENT_RE.match(v):
                out.append(setting(sk, option, N=f'EnumValue<{enum}>({v})'))
            elif form == 'int' and INTEGER_RE.match(v):
                out.append(setting(sk, option, N=v))
            elif form == 'float' and NUMBER_RE.match(v):
                out.append(setting(sk, option, F=cpp_float(v)))
            elif form == 'colour' and COLOUR_RE.match(v):
                out.append(setting(sk, option, C=f'0x{v}u'))
            else:
                raise TableError(f'{where}: bad value {v!r} for {member}')
        return out
    raise TableError(f'{where}: {field} cannot be set by a style')


def read_styles(path):
    with open(path, encoding='utf-8', newline='') as f:
        lines = f.read().split('\n')
    if lines and lines[-1] == '':
        lines.pop()
    if not lines or lines[0].split('\t') != COLUMNS:
        raise TableError(f'{path}:1: the header must be ' + '\t'.join(COLUMNS))
    rows = []
    for n, line in enumerate(lines[1:], start=2):
        cells = line.split('\t')
        if len(cells) != len(COLUMNS):
            raise TableError(f'{path}:{n}: {len(cells)} columns, {len(COLUMNS)} expected')
        row = dict(zip(COLUMNS, cells))
        row['where'] = f'{path}:{n}'
        rows.append(row)
    if len(rows) != STYLE_COUNT:
        raise TableError(f'{path}: {len(rows)} rows, {STYLE_COUNT} expected')
    return rows


def read_enum_members(path):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    enums = {}
    for m in re.finditer(r'enum (T\w+) : int32_t \{([^}]*)\}', text):
        members = [x.strip() for x in re.sub(r'//[^\n]*', '', m.group(2)).split(',') if x.strip()]
        if any(not IDENT_RE.match(x) for x in members):
            raise TableError(f'{path}: {m.group(1)} has members with explicit values')
        enums[m.group(1)] = members
    return enums


def member_name_tables(options, enums):
    out = ['\nnamespace {\n']
    used = sorted({r['type'] for r in options.values() if r['type'] and r['type'] != 'AInteger'} |
                  {'TBosenKind', 'TLineKind'})
    for e in used:
        out.append(f'const Char* const {e}Names[] = {{' +
                   ', '.join(cpp_string(n) for n in enums[e]) + '};\n')
    out.append('}  // namespace\n\n')
    out.append('const Char* const* const PaneOptionMemberNames[LastPaneOption - FirstPaneOption + 1] = {\n')
    for r in sorted(options.values(), key=lambda r: int(r['index'])):
        t = r['type']
        out.append(f'    {t + "Names" if t and t != "AInteger" else "nullptr"},\n')
    out.append('};\n')
    out.append('const Char* const* const BosenKindNames = TBosenKindNames;\n')
    out.append('const Char* const* const LineKindNames = TLineKindNames;\n')
    return ''.join(out)


def generate(styles, options):
    names = [r['name'] for r in styles]
    if len(set(names)) != len(names) or any(',' in n or not n for n in names):
        raise TableError('style names must be unique, not empty and without ","')
    settings = []
    table = []
    for i, r in enumerate(styles):
        where = r['where']
        if r['index'] != str(i):
            raise TableError(f'{where}: index {r["index"]}, {i} expected')
        parents = [int(p) for p in r['parents'].split(',')] if r['parents'] else []
        if len(parents) > 2 or any(not 0 < p < STYLE_COUNT or p == i for p in parents):
            raise TableError(f'{where}: bad parents {r["parents"]!r}')
        if r['sub1'] and r['sub1'] not in names:
            raise TableError(f'{where}: {r["sub1"]!r} is no built-in style')
        if r['adjusted'] not in ('', '*'):
            raise TableError(f'{where}: the adjusted column holds "*" or nothing')
        first = len(settings)
        for item in split_settings(r['settings'], where):
            settings += parse_setting(item, options, where)
        parents += [-1] * (2 - len(parents))
        table.append(
            f'    /* {i} */ {{{cpp_string(r["name"])}, '
            f'{cpp_string(r["category"]) if r["category"] else "nullptr"}, '
            f'{r["divide"] or "wdNoDivide"}, {names.index(r["sub1"]) if r["sub1"] else -1}, '
            f'{r["uicolour"] or "uckAuto"}, '
            f'{cpp_string(r["toolbar"]) if r["toolbar"] else "nullptr"}, '
            f'{{{parents[0]}, {parents[1]}}}, {"true" if r["adjusted"] else "false"}, '
            f'{first}, {len(settings) - first}}},\n')
    # Parents must form no cycle (each chain ends at a style without parents).
    def depth(i, seen):
        if i in seen:
            raise TableError(f'style {i}: its parents run in a circle')
        ps = [int(p) for p in styles[i]['parents'].split(',')] if styles[i]['parents'] else []
        return 1 + max((depth(p, seen | {i}) for p in ps), default=0)
    for i in range(STYLE_COUNT):
        depth(i, frozenset())

    out = ['// Generated by BuiltinStyleGen.py from BuiltinStyles.tsv; edit the table, not this file.\n',
           '#include "settings/Edit_StyleDefaultTable.h"\n\n',
           'const Char* const DefaultStyleNames[DefaultStyleCount] = {\n']
    out += [f'    {cpp_string(n)},\n' for n in names]
    out.append('};\n\nconst RStyleSetting BuiltinStyleSettings[] = {\n')
    out += [f'    {s},\n' for s in settings]
    out.append('};\n\nconst RBuiltinStyle BuiltinStyles[DefaultStyleCount] = {\n')
    out += table
    out.append('};\n')
    return ''.join(out)


def main(argv):
    if len(argv) != 5:
        print('usage: BuiltinStyleGen.py BuiltinStyles.tsv OptionTable.tsv Unit_Type.h OUTPUT_DIR',
              file=sys.stderr)
        return 2
    styles_path, options_path, enum_path, out_dir = argv[1:]
    try:
        options = {}
        for row in read_table(options_path):
            if row['store'] == 'pane':
                options[row['field'] or row['identifier'][2:]] = row
        text = generate(read_styles(styles_path), options)
        text += member_name_tables(options, read_enum_members(enum_path))
    except TableError as e:
        print(f'error: {e}', file=sys.stderr)
        return 1
    write_if_changed(os.path.join(out_dir, 'BuiltinStyleTable.cpp'), text)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
