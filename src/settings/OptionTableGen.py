#!/usr/bin/env python3
# - Rows of OptionTable.tsv mended on purpose (each would show the writer a wrong name, a wrong
#   choice or a wrong unit in the settings panel; `OptionTable.SelectedRows` pins them):
# - Labels that name the members: `PageBackImageAlignment` its 12 alignments (default 9),
#   `NovelKind` its 30 posting sites, `GaplineKind` all four kinds ("原稿用紙升目罫線" for `gkGenkoMasu`;
#   without it "台本罫線" would choose the square grid); `HintVisible` is a Boolean and takes
#   "表示しない,表示する".
# - No labels where none is a value: `ChatGPTModel`, `GeminiModel` (model names),
#   `AiPromptLimitSecond` and `InputCharCountOneDayMessageDialogMinCharCount` (numbers typed in,
#   not a drop list of two), `MainMenubarDateNengappiFormatText` (a format), `DiaryStyleName`, and
#   the font names below.
# - Font names offer the installed fonts like every other font option (category "フォント名"):
#   `MainMenubarDateFontName`, `FindInputFontName`, `SidebarTitleFontName`, `AibarTitleFontName`,
#   `AibarAnswerFontName`, `DiarybarFontName`; `WriterName` (the writer's own name) does not.
# - Unit "％" on the ratios `FindFontBackOpacity`, `SymbolZenkakuSpaceOpacity` and
#   `SidebarLineNoFontSizeRatio`, like their neighbours: shown and typed as percent, and a stored
#   value is bounded as a ratio (opacities 0 .. 1).
# - `NoteMarkNumberKind`'s third label reads "全角数字" (full-width digits), not "全拓数字".
# - `AibarLineSpaceRatio` is named "ＡＩバーの行間" ("日記バーの行間" is `DiarybarLineSpaceRatio`);
#   `EmojiHistoryTexts` starts empty (the bracket pairs are `KakkoCandidate`'s default).
"""Generates the C++ option tables from OptionTable.tsv.

The data file holds one row per option (799 rows, ordinal order) with these tab-separated
columns; the first line names them:

  index       the ordinal of the option (0 .. 798, in order)
  identifier  the TOptionIndex member ("oi" + the ini key)
  store       window (0-10), pane (11-568), document (569-596) or application (597-798)
  category    the whole category path, store word first (comma-separated words)
  kind        Bool, Int, Single, Colour, String, Line or Texts
  unit        the unit label shown after the value
  choices     the value labels as comma text, in value order
  default     Bool True/False; Int and Single decimal; Colour AARRGGBB; String and Texts the
              text itself; Line "[bskX ]lkY wN rF pF cAARRGGBB oF ekZ/stW"
  name        the display name
  type        the C++ type of the stored field when it is not the plain type of the kind: an
              enumeration of base/Unit_Type.h (its ordinal is the Integer value), AInteger (pane
              options), or for application options one of the compound types whose text form
              TAppOption converts by hand (COMPOUND_TYPES)
  field       the name of the RWorkStyle or TAppOption field when it differs from the key

Texts are stored as they are; a backslash starts an escape (\\t, \\n, \\\\), and no row uses one.

Outputs (written only when their text changes, so a build does not recompile for nothing):
  settings/OptionIndex.inc      members of the enumeration TOptionIndex
  settings/StyleWorkFields.inc  the fields of RWorkStyle, one per pane option
  OptionTable.cpp               OptionDefaults, OptionIdentifiers, OptionEnumerationCounts
  StyleWorkAccess.cpp           RWorkStyle::GetValue and RWorkStyle::SetValue
  settings/AppOptionFields.inc  the fields of TAppOption, one per application option
  AppOptionAccess.cpp           TAppOption::GetValue and TAppOption::SetValue (compound fields
                                go to TAppOption::GetCompoundValue / SetCompoundValue)
"""

import os
import re
import sys

COLUMNS = ['index', 'identifier', 'store', 'category', 'kind', 'unit', 'choices', 'default',
           'name', 'type', 'field']
KINDS = {'Bool': 0, 'Int': 1, 'Single': 2, 'Colour': 3, 'String': 4, 'Line': 5, 'Texts': 6}
KIND_NAMES = ['ovkBoolean', 'ovkInteger', 'ovkSingle', 'ovkColor', 'ovkString',
              'ovkLineProperty', 'ovkTexts']
STORES = [('window', 0, 10, 'ウィンドウスタイル'), ('pane', 11, 568, 'ワークスタイル'),
          ('document', 569, 596, '文書オプション'), ('application', 597, 798, 'アプリオプション')]
OPTION_COUNT = 799
# The document bookkeeping options that the option editor marks internal.
INTERNAL = range(569, 576)
# The pane option whose category path names the document store although it lives in the pane.
PANE_WITH_DOCUMENT_PATH = 564

# Application option fields held as records or lists; their text forms are converted by hand.
COMPOUND_TYPES = {'RWindowLayout', 'RDialogExportPdfOption', 'RDialogExportOoxmlOption',
                  'RDialogExportImageOption', 'AGridColor', 'TStringList', 'RDate', 'RTime'}

LINE_RE = re.compile(
    r'^(?:(bsk\w+) )?(lk\w+) w(-?\d+) r(-?[\d.]+) p(-?[\d.]+) c([0-9A-F]{8}) o(-?[\d.]+) '
    r'(ek\w+)/(st\w+)$')
NUMBER_RE = re.compile(r'^-?\d+(\.\d+)?$')
INTEGER_RE = re.compile(r'^-?\d+$')


class TableError(Exception):
    pass


def unescape(text, where):
    out = []
    i = 0
    while i < len(text):
        c = text[i]
        if c == '\\':
            if i + 1 >= len(text) or text[i + 1] not in 'tn\\':
                raise TableError(f'{where}: bad escape')
            out.append({'t': '\t', 'n': '\n', '\\': '\\'}[text[i + 1]])
            i += 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def read_table(path):
    with open(path, encoding='utf-8', newline='') as f:
        lines = f.read().split('\n')
    if lines and lines[-1] == '':
        lines.pop()
    if not lines or lines[0].split('\t') != COLUMNS:
        raise TableError(f'{path}:1: the header must be ' + '\t'.join(COLUMNS))
    rows = []
    for n, line in enumerate(lines[1:], start=2):
        where = f'{path}:{n}'
        cells = line.split('\t')
        if len(cells) != len(COLUMNS):
            raise TableError(f'{where}: {len(cells)} columns, {len(COLUMNS)} expected')
        row = {c: unescape(v, where) for c, v in zip(COLUMNS, cells)}
        row['where'] = where
        rows.append(row)
    return rows


def check_row(row, ordinal, enum_counts):
    where = row['where']
    if row['index'] != str(ordinal):
        raise TableError(f'{where}: index {row["index"]}, {ordinal} expected')
    if not re.match(r'^oi[A-Za-z0-9_]+$', row['identifier']):
        raise TableError(f'{where}: bad identifier {row["identifier"]!r}')
    store = next(s for s in STORES if s[1] <= ordinal <= s[2])
    if row['store'] != store[0]:
        raise TableError(f'{where}: store {row["store"]}, {store[0]} expected')
    first = row['category'].split(',')[0]
    expected_first = '文書オプション' if ordinal == PANE_WITH_DOCUMENT_PATH else store[3]
    if first != expected_first:
        raise TableError(f'{where}: category must begin with {expected_first}')
    if row['kind'] not in KINDS:
        raise TableError(f'{where}: bad kind {row["kind"]!r}')
    kind = row['kind']
    d = row['default']
    if kind == 'Bool' and d not in ('True', 'False'):
        raise TableError(f'{where}: bad Boolean default {d!r}')
    if kind == 'Int' and not INTEGER_RE.match(d):
        raise TableError(f'{where}: bad Integer default {d!r}')
    if kind == 'Single' and not NUMBER_RE.match(d):
        raise TableError(f'{where}: bad Single default {d!r}')
    if kind == 'Colour' and not re.match(r'^[0-9A-F]{8}$', d):
        raise TableError(f'{where}: bad colour default {d!r}')
    if kind == 'Line' and not LINE_RE.match(d):
        raise TableError(f'{where}: bad line default {d!r}')
    t = row['type']
    if t:
        if t == 'AInteger':
            if kind != 'String' or row['store'] != 'pane':
                raise TableError(f'{where}: AInteger needs a pane String option')
        elif t in COMPOUND_TYPES:
            if kind not in ('String', 'Texts') or row['store'] != 'application':
                raise TableError(f'{where}: {t} needs an application text option')
        elif t not in enum_counts:
            raise TableError(f'{where}: unknown enumeration {t}')
        elif kind != 'Int':
            raise TableError(f'{where}: an enumeration must be an Int option')
        elif not 0 <= int(d) < enum_counts[t]:
            raise TableError(f'{where}: default outside {t}')
    if row['field'] and row['store'] not in ('pane', 'application'):
        raise TableError(f'{where}: only pane and application options have fields')


def cpp_string(text):
    out = ['u"']
    for ch in text:
        code = ord(ch)
        if ch in '"\\':
            out.append('\\' + ch)
        elif 0x20 <= code < 0x7F:
            out.append(ch)
        elif code < 0x20 or code == 0x7F:
            out.append(f'\\{code:03o}')
        elif code <= 0xFFFF:
            out.append(f'\\u{code:04X}')
        else:
            out.append(f'\\U{code:08X}')
    out.append('"')
    return ''.join(out)


def cpp_float(text):
    v = text if '.' in text else text + '.0'
    return v + 'f'


def cpp_line(text):
    m = LINE_RE.match(text)
    bosen, line, width, ratio, position, colour, opacity, edge, side = m.groups()
    return ('RLineProperty{%s, %s, %s, %s, %s, 0x%su, %s, %s, %s}' %
            (bosen or 'bskNone', line, width, cpp_float(ratio), cpp_float(position), colour,
             cpp_float(opacity), edge, side))


def field_type(row):
    if row['type']:
        return row['type']
    return {'Bool': 'bool', 'Int': 'int32_t', 'Single': 'float', 'Colour': 'TAlphaColor',
            'String': 'String', 'Texts': 'String', 'Line': 'RLineProperty'}[row['kind']]


def field_name(row):
    return row['field'] or row['identifier'][2:]


def generate(rows):
    header = '// Generated by OptionTableGen.py from OptionTable.tsv; edit the table, not this file.\n'
    index_inc = header + ''.join(f'    {r["identifier"]},\n' for r in rows)

    table = [header,
             '#include "settings/Edit_OptionDefault.h"\n\n',
             'const ROptionDefault OptionDefaults[TOptionIndexCount] = {\n']
    for i, r in enumerate(rows):
        kind = r['kind']
        d = r['default']
        b = 'true' if kind == 'Bool' and d == 'True' else 'false'
        n = d if kind == 'Int' else '0'
        f = cpp_float(d) if kind == 'Single' else '0.0f'
        s = cpp_string(d) if kind in ('String', 'Texts') else 'u""'
        c = f'0x{d}u' if kind == 'Colour' else '0u'
        line = cpp_line(d) if kind == 'Line' else 'RLineProperty{}'
        table.append(
            f'    /* {i} {r["identifier"]} */ {{{cpp_string(r["name"])}, '
            f'{cpp_string(r["category"])}, {"true" if i in INTERNAL else "false"}, '
            f'{cpp_string(r["choices"])}, {cpp_string(r["unit"])}, {KIND_NAMES[KINDS[kind]]}, '
            f'{b}, {n}, {f}, {s}, {c}, {line}}},\n')
    table.append('};\n\nconst Char* const OptionIdentifiers[TOptionIndexCount] = {\n')
    table += [f'    {cpp_string(r["identifier"])},\n' for r in rows]
    table.append('};\n\nconst int32_t OptionEnumerationCounts[TOptionIndexCount] = {\n')
    for r in rows:
        t = r['type']
        is_enum = t and t != 'AInteger' and t not in COMPOUND_TYPES
        table.append(f'    {t + "Count" if is_enum else "0"},\n')
    table.append('};\n')

    pane = [r for r in rows if r['store'] == 'pane']
    fields = [header]
    for r in pane:
        fields.append(f'    {field_type(r)} {field_name(r)}{{}};  // {r["index"]}\n')

    access = [header,
              '#include "settings/Edit_StyleWork.h"\n\n',
              '#include "base/Unit_Str.h"\n\n',
              'RValue RWorkStyle::GetValue(TOptionIndex OptionIndex) const {\n',
              '    RValue Result;\n',
              '    Result.Kind = OptionDefaults[OptionIndex].Kind;\n',
              '    switch (OptionIndex) {\n']
    for r in pane:
        name = field_name(r)
        kind = r['kind']
        if r['type'] == 'AInteger':
            expr = f'Result.S = IntegersToText({name}, u",")'
        elif r['type']:
            expr = f'Result.N = static_cast<int32_t>({name})'
        else:
            expr = {'Bool': f'Result.B = {name}', 'Int': f'Result.N = {name}',
                    'Single': f'Result.F = {name}', 'Colour': f'Result.C = {name}',
                    'String': f'Result.S = {name}', 'Texts': f'Result.S = {name}',
                    'Line': f'Result.L = {name}'}[kind]
        access.append(f'        case {r["identifier"]}: {expr}; break;\n')
    access += ['        default: break;\n', '    }\n', '    return Result;\n', '}\n\n',
               'void RWorkStyle::SetValue(TOptionIndex OptionIndex, const RValue& Value) {\n',
               '    switch (OptionIndex) {\n']
    for r in pane:
        name = field_name(r)
        kind = r['kind']
        if r['type'] == 'AInteger':
            expr = f'{name} = CommaTextToIntegers(Value.S)'
        elif r['type']:
            # The record keeps an enumeration in one byte: the low byte of the Integer.
            expr = f'{name} = static_cast<{r["type"]}>(static_cast<uint8_t>(Value.N))'
        else:
            expr = {'Bool': f'{name} = Value.B', 'Int': f'{name} = Value.N',
                    'Single': f'{name} = Value.F', 'Colour': f'{name} = Value.C',
                    'String': f'{name} = Value.S', 'Texts': f'{name} = Value.S',
                    'Line': f'{name} = Value.L'}[kind]
        access.append(f'        case {r["identifier"]}: {expr}; break;\n')
    access += ['        default: break;\n', '    }\n', '}\n']

    app = [r for r in rows if r['store'] == 'application']
    app_fields = [header]
    for r in app:
        app_fields.append(f'    {field_type(r)} {field_name(r)}{{}};  // {r["index"]}\n')
    app_access = [header,
                  '#include "settings/Edit_AppOption.h"\n\n',
                  'RValue TAppOption::GetValue(TOptionIndex OptionIndex) const {\n',
                  '    RValue Result;\n',
                  '    Result.Kind = OptionDefaults[OptionIndex].Kind;\n',
                  '    switch (OptionIndex) {\n']
    compound = [r for r in app if r['type'] in COMPOUND_TYPES]
    for r in app:
        if r['type'] in COMPOUND_TYPES:
            continue
        name = field_name(r)
        if r['type']:
            expr = f'Result.N = static_cast<int32_t>({name})'
        else:
            expr = {'Bool': f'Result.B = {name}', 'Int': f'Result.N = {name}',
                    'Single': f'Result.F = {name}', 'Colour': f'Result.C = {name}',
                    'String': f'Result.S = {name}', 'Texts': f'Result.S = {name}'}[r['kind']]
        app_access.append(f'        case {r["identifier"]}: {expr}; break;\n')
    for r in compound:
        app_access.append(f'        case {r["identifier"]}:\n')
    app_access += ['            Result.S = GetCompoundValue(OptionIndex);\n', '            break;\n',
                   '        default: break;\n', '    }\n', '    return Result;\n', '}\n\n',
                   'void TAppOption::SetValue(TOptionIndex OptionIndex, const RValue& Value) {\n',
                   '    switch (OptionIndex) {\n']
    for r in app:
        if r['type'] in COMPOUND_TYPES:
            continue
        name = field_name(r)
        if r['type']:
            # An enumeration takes the low byte of the Integer, as the style records do.
            expr = f'{name} = static_cast<{r["type"]}>(static_cast<uint8_t>(Value.N))'
        else:
            expr = {'Bool': f'{name} = Value.B', 'Int': f'{name} = Value.N',
                    'Single': f'{name} = Value.F', 'Colour': f'{name} = Value.C',
                    'String': f'{name} = Value.S', 'Texts': f'{name} = Value.S'}[r['kind']]
        app_access.append(f'        case {r["identifier"]}: {expr}; break;\n')
    for r in compound:
        app_access.append(f'        case {r["identifier"]}:\n')
    app_access += ['            SetCompoundValue(OptionIndex, Value.S);\n', '            break;\n',
                   '        default: break;\n', '    }\n', '}\n']

    return {
        'settings/AppOptionFields.inc': ''.join(app_fields),
        'AppOptionAccess.cpp': ''.join(app_access),
        'settings/OptionIndex.inc': index_inc,
        'settings/StyleWorkFields.inc': ''.join(fields),
        'OptionTable.cpp': ''.join(table),
        'StyleWorkAccess.cpp': ''.join(access),
    }


def read_enum_counts(path):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    return {m.group(1): int(m.group(2))
            for m in re.finditer(r'constexpr int32_t (T\w+)Count = (\d+);', text)}


def write_if_changed(path, text):
    try:
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write(text)


def main(argv):
    if len(argv) != 4:
        print('usage: OptionTableGen.py OptionTable.tsv Unit_Type.h OUTPUT_DIR', file=sys.stderr)
        return 2
    table_path, enum_path, out_dir = argv[1:]
    try:
        enum_counts = read_enum_counts(enum_path)
        rows = read_table(table_path)
        if len(rows) != OPTION_COUNT:
            raise TableError(f'{table_path}: {len(rows)} rows, {OPTION_COUNT} expected')
        seen = set()
        for i, row in enumerate(rows):
            check_row(row, i, enum_counts)
            if row['identifier'] in seen:
                raise TableError(f'{row["where"]}: duplicate identifier')
            seen.add(row['identifier'])
    except TableError as e:
        print(f'error: {e}', file=sys.stderr)
        return 1
    for name, text in generate(rows).items():
        write_if_changed(os.path.join(out_dir, name), text)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
