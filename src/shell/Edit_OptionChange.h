#pragma once
// Generic option access and change: every command that changes one option named by its
// TOptionIndex goes through here. GetOptionStore tells which holder keeps the option,
// GetOptionValue reads it, a change routine obtains the new value (a toggle, a fixed value or a
// value dialog) and SetOptionValue stores it into the holder of the active window (EditApp->Win),
// runs the after-procedure, has the window style stored into the style list and applied again
// and rewrites the application ini file. A document option is also written to its option file at
// once, so that a change made here survives a program that ends before the document is saved.
//
// Stores: 0 none, 1 application options (597-798), 2 window style (0-10), 3 the main pane of the
// window style (11-568; whichever pane has the focus), 4 the current document's options
// (569-596).
//
// A number is brought into the option's range before it is stored (ClampOptionValue), whatever
// asked for it; the number dialogs refuse a number outside it with a message instead.
//
// A change routine whose new value equals the current one changes and writes nothing. A number
// dialog is compared with the number it showed, not with the stored value: confirming what the
// dialog showed (a ratio shown in whole per cent, a negative "automatic" width shown as its
// default, a value shown with fewer decimals) leaves the stored value as it was.
//
// With the dark-mode overlay showing, the window style is first taken back from the style list,
// so the dark colours never reach the stored style.
//
// Stateless; main thread only.

#include <cstdint>

#include "base/Unit_TypeInfo.h"
#include "base/Unit_Value.h"
#include "settings/Edit_OptionIndex.h"

class TForm;
class TWin;

// The window the option commands act on (the application's active window) and its form, the
// owner of their dialogs; null without an application or window.
TWin* OptionWin();
TForm* OptionOwner();

// An after-procedure: runs after the value is stored and before the style is applied again.
using FOptionAfterProc = void (*)();

enum TOptionStore : uint8_t { osNone, osApp, osWinStyle, osWorkStyle, osFileOption };

uint8_t GetOptionStore(TOptionIndex OptionIndex);
// The current value; a reset RValue (Kind -1) when the store has no holder now.
RValue GetOptionValue(uint8_t Store, TOptionIndex OptionIndex);
void SetOptionValue(uint8_t Store, TOptionIndex OptionIndex, const RValue& Value, FOptionAfterProc AfterProc);

// Mode 0 toggles, 1 sets False, 2 sets True; any other mode changes nothing.
void ChangeOptionBoolean(TOptionIndex OptionIndex, uint8_t Mode, FOptionAfterProc AfterProc = nullptr);
void ChangeOptionInteger(TOptionIndex OptionIndex, int32_t Value, FOptionAfterProc AfterProc = nullptr);
void ChangeOptionFloat(TOptionIndex OptionIndex, float Value, FOptionAfterProc AfterProc = nullptr);
void ChangeOptionIntegerDialog(TOptionIndex OptionIndex, const RDialogInfo& DialogInfo,
                               FOptionAfterProc AfterProc = nullptr);
// An option whose unit is "％" is asked in whole per cent (F × 100, half to even).
void ChangeOptionFloatDialog(TOptionIndex OptionIndex, const RDialogInfo& DialogInfo,
                             FOptionAfterProc AfterProc = nullptr);
// The sample colour is SampleOption's, read from its own store; SampleAsBackColor shows it as
// the sample's back colour (else as its front colour).
void ChangeOptionColorDialog(TOptionIndex OptionIndex, TOptionIndex SampleOption, bool SampleAsBackColor,
                             const RDialogInfo& DialogInfo, FOptionAfterProc AfterProc = nullptr);
void ChangeOptionLinePropertyDialog(TOptionIndex OptionIndex, const RDialogInfo& DialogInfo,
                                    FOptionAfterProc AfterProc = nullptr);
// An empty text counts as cancelled.
void ChangeOptionStringDialog(TOptionIndex OptionIndex, const RDialogInfo& DialogInfo,
                              FOptionAfterProc AfterProc = nullptr);
// The font at FontIndex of the installed fonts; always stored; an index outside the list does
// nothing.
void ChangeOptionFontName(TOptionIndex OptionIndex, int32_t FontIndex);
// Time fields only for oiDateTimeFormatText; date only for every other option.
void ChangeOptionDateTimeFormatDialog(TOptionIndex OptionIndex, const RDialogInfo& DialogInfo);

// The sample colours of a colour dialog: SampleOption's colour (read from its own store) as the
// back colour with SampleAsBackColor, else as the front colour; the other one 0.
void OptionColorDialogSample(TOptionIndex SampleOption, bool SampleAsBackColor, TAlphaColor& Front, TAlphaColor& Back);

// DialogInfo with the option's range as the number dialog's limits, in the numbers the dialog
// shows (the stored value times Scale: 100 for a ratio asked in per cent). Every number dialog on
// an option takes its limits from here, so the dialog refuses what the option cannot keep.
RDialogInfo OptionNumberDialogInfo(TOptionIndex OptionIndex, const RDialogInfo& DialogInfo, double Scale = 1);

// The number a number dialog shows for a Single with Decimal decimals, half to even.
float OptionDialogShownSingle(float Value, int32_t Decimal);

// After-procedures.
void AfterChangeOutlineKind();
void AfterChangeWrapHankakuLength();
void AfterChangeLineCountInPartition();
void AfterChangeMainMenubarVisible();
void AfterChangeMainMenuButtonVisible();
void AfterChangeSystemCaretEnable();
void AfterChangeImeTrueInline();
void AfterChangeDialogAnimation();
