#pragma once
// The option commands: the commands that change one option through one call of a generic change
// routine (shell/Edit_OptionChange) with fixed arguments. One row per command: the routine, the
// option, the argument, the after-procedure and, for a dialog, its description.
//
// The rows are generated from settings/OptionCommandTable.tsv by settings/OptionCommandTableGen.py,
// which checks every command and option name against the command and option tables and fills the
// rows of the naming rule (a command "cm" + store prefix + X changes the option "oi" + X, letter
// case ignored) and the descriptions that rows do not give (the option's own name and unit).

#include <cstdint>

#include "base/Unit_Type.h"
#include "settings/Edit_CommandMenu.h"
#include "settings/Edit_OptionIndex.h"

// The change routine of a row.
enum TOptionRoutine : uint8_t {
    orBoolean,             // Argument: 0 toggles, 1 sets False, 2 sets True
    orInteger,             // ArgumentN, or the menu index
    orFloat,               // ArgumentF
    orIntegerDialog,
    orFloatDialog,
    orColorDialog,         // SampleOption, SampleAsBackColor
    orLinePropertyDialog,
    orStringDialog,
    orFontName,            // the menu index as the font index
    orDateTimeFormatDialog,
    // Two choices by the main pane's paper: the margin toggle (paper shown: the page margin,
    // else the edit margin) and the 100 % zoom (paper shown: 100, else the normal zoom 0).
    orPageMarginVisible,
    orZoom100,
};

// The after-procedure a row passes to the change routine.
enum TOptionAfterProc : uint8_t {
    apNone,
    apOutlineKind,
    apWrapHankakuLength,
    apLineCountInPartition,
    apMainMenubarVisible,
    apMainMenuButtonVisible,
    apSystemCaretEnable,
    apImeTrueInline,
    apDialogAnimation,
};

// No sample option (every row but the colour dialogs).
inline constexpr TOptionIndex NoSampleOption = TOptionIndex(-1);

struct ROptionCommand {
    TCommand Command;
    TOptionRoutine Routine;
    TOptionIndex Option;
    bool ArgumentIsMenuIndex;
    int32_t ArgumentN;
    float ArgumentF;
    TOptionAfterProc AfterProc;
    TOptionIndex SampleOption;
    bool SampleAsBackColor;
    // The dialog's description (empty texts for none).
    const Char* BigTitle;
    const Char* Mes;
    const Char* UnitStr;
    int32_t Decimal;
};

extern const ROptionCommand OptionCommandTable[];
extern const int32_t OptionCommandCount;

// The row of Command; null when Command is no option command of the table.
const ROptionCommand* FindOptionCommand(TCommand Command);
