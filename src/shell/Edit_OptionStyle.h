#pragma once
// The style commands of the active window (EditApp->Win): choosing the style of the current
// document from the style menu or the style tab, keeping the user's selection of styles on the
// style tab, deriving, renaming and deleting custom styles, saving a style to a style file and
// loading one from it, importing the previous version's custom styles, and resetting one or all
// styles.
//
// One name everywhere: a style added or loaded may be renamed by the style list (a name already
// taken gets "_000", "_001" ...); the name the style list gives is the one that goes to the tab,
// the document and the window. A rename to a name another style has is refused with a message,
// and only custom styles are renamed (the built-in styles keep their names).
//
// The tab commands act on the tab whose popup menu is open (TEditApp::StyleTabIndexForPopupMenu)
// or, when it is -1, on the tab of the window's style, and set it back to -1 when done.
// Confirmations and messages go through the dialog facade; a cancelled dialog changes nothing.
//
// Main thread only, one command at a time.

#include <cstdint>
#include <functional>

#include "platform/Vcl_Types.h"

// The fallback style of every routine here: the first built-in style.
inline constexpr const Char* StandardStyleName = u"標準";
// The version written into style files saved here.
inline constexpr const Char* StyleFileVersionText = u"3.0043";

// Applies a style by name to the window's current document. Unless Force, nothing happens when
// the window already shows the style or no style has this name.
void ChangeFileStyle(const String& StyleName, bool Force);
// Selects a style for the current document and shows it on the tab and the menu.
void ChangeAppOptionStyleSelect(const String& StyleName);
// The style tab shows all built-in styles (Value) or the user's selection.
void ChangeAppOptionStyleTabAllVisible(bool Value);
// The writer's own selection of tabs set as a whole (the settings bar's text): the tab shows it at
// once unless it shows every built-in style (then it is kept for the moment that is switched off);
// an empty text is the default selection.
void ChangeAppOptionStyleTabCommaText(const String& CommaText);
// Adds the N-th style not yet on the tab after the current tab.
void ChangeAppOptionStyleTabAddStyle(int32_t N);
// The style names that no style tab shows, in the order of all styles: the add-style list, whose
// entry N the command above adds.
AString StyleNamesNotOnATab();
// The style selection dialog, then ChangeAppOptionStyleTabAddStyle of the choice.
void StyleTabAddStyleDialog();
void ChangeAppOptionStyleTabRemoveStyle();
// Moves the tab to ToIndex.
void MoveStyleTab(int32_t ToIndex);
void ChangeAppOptionStyleTabMoveTop();
void ChangeAppOptionStyleTabMoveBottom();
// Swaps the tab with its neighbour; ExchangeTabPart false when the tab part swapped its tabs
// already (a tab dragged onto its neighbour).
void ExchangeStyleTab(bool ToLeft, bool ExchangeTabPart);
void ChangeAppOptionStyleTabMovePrev();
void ChangeAppOptionStyleTabMoveNext();
// Adds the window's style as a new custom style, under a name the user confirms.
void ChangeAppOptionCustomStyleAdd();
void ChangeAppOptionCustomStyleDelete();
void ChangeAppOptionCustomStyleNameChange();
// Renames the window's style to NewName as the command above does once the name is given: a
// built-in style or a name another style has is refused with a message; an empty or unchanged
// name changes nothing.
void RenameWindowStyle(const String& NewName);
// Edits the style tab list (and renames and copies styles) in the style edit dialog.
void ChangeAppOptionStyleEditDialog();
void ChangeAppOptionStyleLoadFromFile();
void ChangeAppOptionStyleSaveToFile();
// Imports the previous version's custom styles.
void ChangeAppOptionVellumo2StyleImport();
// Resets the window's style to its built-in defaults.
void ChangeAppOptionStyleDefault();
// Resets every style and the style tab.
void ChangeAppOptionStyleAllDefault();

// The proposed name of a style derived from BaseName: BaseName + "_新規", or with "_" and the
// first free three-digit counter ("_000", "_001" ...) when that is taken.
String ProposeNewStyleName(const String& BaseName);

// The import of the previous version's styles: reads the chosen export file, adds its custom
// styles to the style list and returns false with Message set when it failed (nothing added).
// The importer of the export file by default; tests set their own. Null: the import reports
// that there are none.
using EImportVellumo2Styles = std::function<bool(const String& FileName, String& Message)>;
void SetImportVellumo2Styles(EImportVellumo2Styles Import);
