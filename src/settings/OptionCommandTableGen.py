#!/usr/bin/env python3
"""Generates the rows of the option-command table from OptionCommandTable.tsv, checked against
CommandTable.tsv and OptionTable.tsv.

The data file holds one row per option command; the first line names the columns:

  command      the command's name without "cm" (a name of CommandTable.tsv)
  routine      the change routine: Boolean, Integer, Float, IntegerDialog, FloatDialog,
               ColorDialog, LinePropertyDialog, StringDialog, FontName, DateTimeFormatDialog, or
               one of the two choices by the main pane's paper (PageMarginVisible, Zoom100)
  option       the option ("oi..."); empty: by the naming rule, the command name after its store
               prefix ("ChangeWorkStyle_", "ChangeWinStyle_", "ChangeAppOption_",
               "ChangeFileOption_") with "oi" before it, letter case ignored
  argument     Boolean: the mode (0 toggles, 1 sets False, 2 sets True); Integer and Float: the
               value, or "menu" for the index of the menu item that ran; FontName: "menu"
  after        the after-procedure ("AfterChange...") or empty
  sample       ColorDialog: the sample option, or "pair" for the other colour of the same
               text/back pair (TextColor <-> BackColor in the edited option's name)
  sample_back  ColorDialog: "1" when the sample colour is shown as the back colour
  big_title, message, unit, decimal
               the dialog's description; an empty cell takes the description made from the
               option's own name and unit, "-" stands for none

Output (written only when its text changes):
  settings/OptionCommandRows.inc   the initialisers of OptionCommandTable
"""

import os
import re
import sys

COLUMNS = ['command', 'routine', 'option', 'argument', 'after', 'sample', 'sample_back', 'big_title', 'message',
           'unit', 'decimal']
ROUTINES = ['Boolean', 'Integer', 'Float', 'IntegerDialog', 'FloatDialog', 'ColorDialog', 'LinePropertyDialog',
            'StringDialog', 'FontName', 'DateTimeFormatDialog', 'PageMarginVisible', 'Zoom100']
AFTER = ['', 'AfterChangeOutlineKind', 'AfterChangeWrapHankakuLength', 'AfterChangeLineCountInPartition',
         'AfterChangeMainMenubarVisible', 'AfterChangeMainMenuButtonVisible', 'AfterChangeSystemCaretEnable',
         'AfterChangeImeTrueInline', 'AfterChangeDialogAnimation']
PREFIXES = ['ChangeWorkStyle_', 'ChangeWinStyle_', 'ChangeAppOption_', 'ChangeFileOption_']
DIALOGS = {'IntegerDialog', 'FloatDialog', 'ColorDialog', 'LinePropertyDialog', 'StringDialog',
           'DateTimeFormatDialog'}


def fail(message):
    sys.stderr.write('OptionCommandTableGen: ' + message + '\n')
    sys.exit(1)


def read_tsv(path):
    with open(path, encoding='utf-8') as f:
        lines = [line for line in f.read().split('\n') if line]
    head = lines[0].split('\t')
    return head, [dict(zip(head, line.split('\t'))) for line in lines[1:]]


def literal(text):
    if '"' in text:
        fail('a text holds a quote: ' + text)
    return 'u"' + text + '"'


def main():
    table, commands_path, options_path, out_dir = sys.argv[1:5]
    _, commands = read_tsv(commands_path)
    command_names = {c['name'] for c in commands}
    _, options = read_tsv(options_path)
    by_lower = {o['identifier'].lower(): o for o in options}
    head, rows = read_tsv(table)
    if head != COLUMNS:
        fail('unexpected columns: ' + '\t'.join(head))

    def option_of(name, where):
        o = by_lower.get(name.lower())
        if not o:
            fail(where + ': no option ' + name)
        return o

    seen = set()
    out = []
    for number, row in enumerate(rows, start=2):
        where = 'line %d' % number
        name = row['command']
        if name not in command_names:
            fail(where + ': no command cm' + name)
        if name in seen:
            fail(where + ': cm' + name + ' twice')
        seen.add(name)
        routine = row['routine']
        if routine not in ROUTINES:
            fail(where + ': unknown routine ' + routine)
        if row['after'] not in AFTER:
            fail(where + ': unknown after-procedure ' + row['after'])
        if row['option']:
            option = option_of(row['option'], where)
        elif routine in ('PageMarginVisible', 'Zoom100'):
            option = option_of('oiPaperVisible', where)
        else:
            rest = name
            for p in PREFIXES:
                if rest.startswith(p):
                    rest = rest[len(p):]
                    break
            option = option_of('oi' + rest, where)
        arg = row['argument']
        menu = arg == 'menu'
        number_arg = '0' if menu or not arg else arg
        if not re.fullmatch(r'-?\d+(\.\d+)?', number_arg):
            fail(where + ': bad argument ' + arg)
        sample = 'NoSampleOption'
        if routine == 'ColorDialog':
            if row['sample'] == 'pair':
                ident = option['identifier']
                other = ident.replace('TextColor', 'BackColor') if 'TextColor' in ident else ident.replace(
                    'BackColor', 'TextColor')
                sample = option_of(other, where)['identifier']
            else:
                sample = option_of(row['sample'], where)['identifier']
        # The description: the option's own words unless the row gives its own.
        display = option['name']
        unit = option['unit']
        big = mes = ''
        decimal = 0
        if routine in DIALOGS:
            big = '' if routine == 'StringDialog' else display
            if routine in ('ColorDialog',):
                mes = display + 'を選んでください。'
            elif routine == 'LinePropertyDialog':
                mes = display + 'の種類や色を選んでください。'
            else:
                mes = display + 'を入力してください。'
            if routine == 'FloatDialog':
                decimal = 1 if unit == 'ポイント' else 0 if unit == '％' else 2
        else:
            unit = ''
        if row['big_title']:
            big = '' if row['big_title'] == '-' else row['big_title']
        if row['message']:
            mes = row['message']
        if row['unit']:
            unit = '' if row['unit'] == '-' else row['unit']
        if row['decimal']:
            decimal = int(row['decimal'])
        after = 'ap' + row['after'][len('AfterChange'):] if row['after'] else 'apNone'
        value_n = int(float(number_arg)) if re.fullmatch(r'-?\d+', number_arg) else 0
        out.append('    {cm%s, or%s, %s, %s, %d, %sf, %s, %s, %s, %s, %s, %s, %d},\n' % (
            name, routine, option['identifier'], 'true' if menu else 'false', value_n, repr(float(number_arg)),
            after, sample, 'true' if row['sample_back'] == '1' else 'false', literal(big), literal(mes),
            literal(unit), decimal))
    text = '// Generated by settings/OptionCommandTableGen.py from settings/OptionCommandTable.tsv.\n' + ''.join(out)
    path = os.path.join(out_dir, 'settings', 'OptionCommandRows.inc')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding='utf-8') as f:
            if f.read() == text:
                return
    with open(path, 'w', encoding='utf-8') as f:
        f.write(text)


if __name__ == '__main__':
    main()
