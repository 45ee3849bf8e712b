#!/usr/bin/env python3
"""Generates the command enumeration, the command names and the command item table from
CommandTable.tsv.

The data file holds one row per command, in id order; the first line names the columns:

  id           the command's number (0, 1, 2 ... with no gap)
  name         the member name without "cm"; settings store commands by it
  caption      the Japanese label of menus, tool tips and the customisation dialogs
  icon         the icon as code points ("U+E8A5", "U+1F4D3"), empty for none
  zzz          "1": a header or list entry that the status routine treats specially
  custom_draw  "1": the menu or bar draws the icon itself
  dialog       "1": the command opens a dialog (menus add "...")

Outputs (written only when their text changes):
  settings/CommandIndex.inc   members of the enumeration TCommand
  CommandTable.cpp            CommandNameTable and CommandItemTable
"""

import os
import re
import sys

COLUMNS = ['id', 'name', 'caption', 'icon', 'zzz', 'custom_draw', 'dialog']


def fail(message):
    sys.stderr.write('CommandTableGen: ' + message + '\n')
    sys.exit(1)


def read_rows(path):
    with open(path, encoding='utf-8') as f:
        lines = f.read().split('\n')
    if lines[0].split('\t') != COLUMNS:
        fail('unexpected columns: ' + lines[0])
    rows = []
    seen = set()
    for number, line in enumerate(lines[1:], start=2):
        if not line:
            continue
        cells = line.split('\t')
        if len(cells) != len(COLUMNS):
            fail('line %d has %d cells' % (number, len(cells)))
        row = dict(zip(COLUMNS, cells))
        if int(row['id']) != len(rows):
            fail('line %d: id %s out of order' % (number, row['id']))
        if not re.fullmatch(r'[A-Za-z][A-Za-z0-9_]*', row['name']) or row['name'] in seen:
            fail('line %d: bad or repeated name %r' % (number, row['name']))
        seen.add(row['name'])
        for flag in ('zzz', 'custom_draw', 'dialog'):
            if row[flag] not in ('', '1'):
                fail('line %d: flag %s must be empty or 1' % (number, flag))
        if '"' in row['caption'] or '\\' in row['caption']:
            fail('line %d: caption holds a quote or backslash' % number)
        rows.append(row)
    return rows


def icon_literal(text):
    if not text:
        return 'u""'
    out = ''
    for part in text.split(' '):
        m = re.fullmatch(r'U\+([0-9A-F]{4,6})', part)
        if not m:
            fail('bad icon ' + text)
        value = int(m.group(1), 16)
        out += ('\\u%04X' % value) if value <= 0xFFFF else ('\\U%08X' % value)
    return 'u"' + out + '"'


def write_if_changed(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


def main():
    table, out_dir = sys.argv[1], sys.argv[2]
    rows = read_rows(table)
    inc = ['// Generated from settings/CommandTable.tsv by CommandTableGen.py; do not edit.']
    for row in rows:
        inc.append('/* %s */ cm%s,' % (row['id'], row['name']))
    write_if_changed(os.path.join(out_dir, 'settings', 'CommandIndex.inc'), '\n'.join(inc) + '\n')

    cpp = ['// Generated from settings/CommandTable.tsv by CommandTableGen.py; do not edit.',
           '#include "settings/Edit_CommandMenu.h"', '',
           'static_assert(TCommandCount == %d);' % len(rows), '',
           'const Char* const CommandNameTable[TCommandCount] = {']
    cpp += ['    u"%s",' % row['name'] for row in rows]
    cpp += ['};', '', 'const RCommandItemData CommandItemTable[TCommandCount] = {']
    for row in rows:
        cpp.append('    {u"%s", %s, %s, %s, %s},' % (
            row['caption'], 'true' if row['zzz'] else 'false', icon_literal(row['icon']),
            'true' if row['custom_draw'] else 'false', 'true' if row['dialog'] else 'false'))
    cpp.append('};')
    write_if_changed(os.path.join(out_dir, 'CommandTable.cpp'), '\n'.join(cpp) + '\n')


if __name__ == '__main__':
    main()
