// The constant menus of an editor window: one table per top menu, per constant submenu and per
// popup. Entries in display order: command, the command a run-time submenu's entries carry,
// whether the entry opens a submenu, whether that submenu is built at run time, and whether a
// separator line follows.
#include "shell/Edit_MenuTable.h"

#include <iterator>

namespace {

// The five values of a row are read by position, so their order must match RMenuItemConst.
// {cmFileRegularMenu, cmFileRegular, true, true, false} opens a run-time submenu whose entries
// carry cmFileRegular; such an opener has no row in ConstantMenuTables, so FindMenuTable returns
// null for it. {cmWindowMenu, 0, true, false, true} opens a constant submenu, which does need a
// row there. The last value puts a line below the entry, here splitting fifteen entries into
// groups of 1, 7, 4, 1 and 2.
const RMenuItemConst kTopMenuFile[] = {
    {cmWindowMenu, 0, true, false, true},
    {cmFileNew, 0, false, false, false},
    {cmFileOpen, 0, false, false, false},
    {cmFileRegularMenu, cmFileRegular, true, true, false},
    {cmFileHistoryMenu, cmFileHistory, true, true, false},
    {cmFileUseCountMenu, cmFileUseCount, true, true, false},
    {cmFilebarMenu, cmFilebar, true, true, false},
    {cmFileOperateMenu, 0, true, false, true},
    {cmFileSave, 0, false, false, false},
    {cmFileSaveAs, 0, false, false, false},
    {cmFileAllSaveFile, 0, false, false, false},
    {cmFileSaveOptionDialog, 0, false, false, true},
    {cmPrintExportMenu, 0, true, false, true},
    {cmFileCloseMenu, 0, true, false, false},
    {cmTerminate, 0, false, false, false},
};
// Lines after cmSelectMenu, cmEditEtcMenu and cmRedo give groups of 1, 4, 2 and 4 entries. The
// submenus opened here are all constant, so a new one also needs a row in ConstantMenuTables.
const RMenuItemConst kTopMenuEdit[] = {
    {cmSelectMenu, 0, true, false, true},
    {cmCut, 0, false, false, false},
    {cmCopy, 0, false, false, false},
    {cmPaste, 0, false, false, false},
    {cmEditEtcMenu, 0, true, false, true},
    {cmUndo, 0, false, false, false},
    {cmRedo, 0, false, false, true},
    {cmDecoMenu, 0, true, false, false},
    {cmInputMenu, 0, true, false, false},
    {cmHenkanMenu, 0, true, false, false},
    {cmSeikeiMenu, 0, true, false, false},
};
// Groups of 1, 6, 5 and 1 entries. cmFindJumpMenu and cmJumpkMenu are easy to mix up: the first
// opens kFindJumpMenu with the find commands, the second opens kJumpkMenu with the caret commands.
// cmFindByHistoryMenu is the one run-time submenu.
const RMenuItemConst kTopMenuFind[] = {
    {cmFindbar, 0, false, false, true},
    {cmFindCaretOrSelectWord, 0, false, false, false},
    {cmFindByHistoryMenu, cmFindByHistory, true, true, false},
    {cmFindJumpMenu, 0, true, false, false},
    {cmFindOptionMenu, 0, true, false, false},
    {cmFindClear, 0, false, false, false},
    {cmFindReplaceHidtoryClear, 0, false, false, true},
    {cmNetMenu, 0, true, false, false},
    {cmAiMenu, 0, true, false, false},
    {cmLinkMenu, 0, true, false, false},
    {cmBookmarkMenu, 0, true, false, false},
    {cmJumpkMenu, 0, true, false, true},
    {cmReplace, 0, false, false, false},
};
// After cmOutlinebar, which acts directly, the other seven entries open constant submenus. The
// lines make groups of 1, 3, 3 and 1, so moving an entry that has the last flag set moves the line
// with it.
const RMenuItemConst kTopMenuOutline[] = {
    {cmOutlinebar, 0, false, false, true},
    {cmOutlineAnalyzeMenu, 0, true, false, false},
    {cmOutlinebarAppearanceMenu, 0, true, false, false},
    {cmOutlineHeadingBodyMenu, 0, true, false, true},
    {cmOutlinebarTreeMenu, 0, true, false, false},
    {cmNodeEditMenu, 0, true, false, false},
    {cmOutlinebarCheckMenu, 0, true, false, true},
    {cmHeadingFixMenu, 0, true, false, false},
};
// All twelve entries open submenus, so nothing on this level runs a command directly. The first is
// built at run time and its entries carry cmChangeAppOption_StyleSelect; the other eleven are
// found through FindMenuTable.
const RMenuItemConst kTopMenuStyle[] = {
    {cmChangeAppOption_StyleSelectMenu, cmChangeAppOption_StyleSelect, true, true, false},
    {cmChangeAppOption_StyleManagementMenu, 0, true, false, true},
    {cmChangeWorkStyle_PaperMenu, 0, true, false, false},
    {cmChangeWorkStyle_FontColorMenu, 0, true, false, false},
    {cmChangeWorkStyle_TextFormatMenu, 0, true, false, false},
    {cmChangeWorkStyle_LineNoMenu, 0, true, false, false},
    {cmChangeWorkStyle_CaretImeMenu, 0, true, false, false},
    {cmChangeWorkStyle_SymbolMenu, 0, true, false, false},
    {cmChangeWorkStyle_GaplineMenu, 0, true, false, false},
    {cmChangeWorkStyle_ScrollbarMenu, 0, true, false, false},
    {cmChangeWorkStyle_ScenarioMenu, 0, true, false, false},
    {cmChangeWorkStyle_EtcMenu, 0, true, false, false},
};
// The three bar commands at the top come back as the first entry of their own tables under
// kChangeAppOption_SidebarMenu. A command may stand in several tables, because caption and state
// belong to the command and not to the row.
const RMenuItemConst kTopMenuCustomize[] = {
    {cmCustbar, 0, false, false, false},
    {cmFontbar, 0, false, false, false},
    {cmColorbar, 0, false, false, false},
    {cmIniManageMenu, 0, true, false, true},
    {cmChangeAppOption_FilePathMenu, 0, true, false, false},
    {cmChangeAppOption_ApplicationStartMenu, 0, true, false, false},
    {cmChangeAppOption_UiMenu, 0, true, false, false},
    {cmChangeAppOption_PartsMenu, 0, true, false, false},
    {cmChangeAppOption_SidebarMenu, 0, true, false, false},
    {cmChangeAppOption_CaretMenu, 0, true, false, false},
    {cmChangeAppOption_MouseMenu, 0, true, false, false},
    {cmChangeAppOption_NetMenu, 0, true, false, false},
    {cmChangeAppOption_EtcMenu, 0, true, false, false},
};
// Seven plain entries in groups of 2, 3 and 2. With no submenu flag set, the second value stays 0
// throughout and no lookup follows from this table. It belongs to the last top menu, index 6 in
// the bar.
const RMenuItemConst kTopMenuHelp[] = {
    {cmHelp, 0, false, false, false},
    {cmTrouble, 0, false, false, true},
    {cmHomepage, 0, false, false, false},
    {cmX, 0, false, false, false},
    {cmSupport, 0, false, false, true},
    {cmUpdate, 0, false, false, false},
    {cmAbout, 0, false, false, false},
};
// cmChangeWinStyle_OnlySidebarEditorToggle switches by one command here, while the body popup adds
// a separate Cancel command when that window style is on. The entries of the run-time submenu
// carry cmWindowChange.
const RMenuItemConst kWindowMenu[] = {
    {cmWindowAddMenu, 0, true, false, false},
    {cmWindowChangeMenu, cmWindowChange, true, true, false},
    {cmWindowClose, 0, false, false, true},
    {cmChangeWinStyle_OnlySidebarEditorToggle, 0, false, false, false},
    {cmWindowFullScreenToggle, 0, false, false, false},
};
// Follows the New, Open, Regular, History and UseCount order of kTopMenuFile, but with cmWindowAdd
// commands. The run-time entries carry cmWindowAddFileRegular and its siblings, so a pick here is
// told apart from a pick in the file menu.
const RMenuItemConst kWindowAddMenu[] = {
    {cmWindowAddFileNew, 0, false, false, false},
    {cmWindowAddFileOpen, 0, false, false, false},
    {cmWindowAddFileRegularMenu, cmWindowAddFileRegular, true, true, false},
    {cmWindowAddFileHistoryMenu, cmWindowAddFileHistory, true, true, false},
    {cmWindowAddFileUseCountMenu, cmWindowAddFileUseCount, true, true, false},
};
// The first five submenus are also opened from the file tab popup, so a change to one of their
// tables shows in both places. cmFileCleanup lacks the usual Menu ending: the flag, not the name,
// makes it a submenu.
const RMenuItemConst kFileOperateMenu[] = {
    {cmFileEncodeMenu, 0, true, false, false},
    {cmFileRegularCustMenu, 0, true, false, false},
    {cmChangeFileOption_DocumentInfoMenu, 0, true, false, false},
    {cmChangeFileOption_DeadlineMenu, 0, true, false, false},
    {cmWrintingSupportMenu, 0, true, false, false},
    {cmFileCleanup, 0, true, false, false},
};
// Both submenus are built at run time, and the carried command is what separates them: a pick
// below the first arrives as cmFileEncodeReopen, below the second as cmFileEncodeSave. Swapping
// the two would swap the action.
const RMenuItemConst kFileEncodeMenu[] = {
    {cmFileEncodeReopenMenu, cmFileEncodeReopen, true, true, false},
    {cmFileEncodeSaveMenu, cmFileEncodeSave, true, true, false},
};
// Adding and deleting sit above the line and clearing below it. cmFileRegularClear is also an
// entry of kFileCleanup, so its handler is reached from two menus.
const RMenuItemConst kFileRegularCustMenu[] = {
    {cmFileRegularAdd, 0, false, false, false},
    {cmFileRegularDel, 0, false, false, true},
    {cmFileRegularClear, 0, false, false, false},
};
// Three file option commands come first, then two view commands after the line. Reached from the
// file operations submenu and from the file tab popup, both of which open it by the same command.
const RMenuItemConst kChangeFileOption_DocumentInfoMenu[] = {
    {cmChangeFileOption_DocumentInfo, 0, false, false, false},
    {cmChangeFileOption_Keyword, 0, false, false, false},
    {cmChangeFileOption_ResetUseCount, 0, false, false, true},
    {cmDocumentInfoView, 0, false, false, false},
    {cmScenarioInfoView, 0, false, false, false},
};
// Nine entries in groups of 4, 4 and 1: the lines follow the GenkoPaperCount and ScenarioTitleTime
// rows. A new deadline kind belongs above the last line, so that the clearing entry keeps its own
// group.
const RMenuItemConst kChangeFileOption_DeadlineMenu[] = {
    {cmChangeFileOption_DeadlineDate, 0, false, false, false},
    {cmChangeFileOption_DeadlineCharCount, 0, false, false, false},
    {cmChangeFileOption_DeadlinePaperCount, 0, false, false, false},
    {cmChangeFileOption_DeadlineGenkoPaperCount, 0, false, false, true},
    {cmChangeFileOption_DeadlineDaihonPageCount, 0, false, false, false},
    {cmChangeFileOption_DeadlineScenarioTime, 0, false, false, false},
    {cmChangeFileOption_ScenarioPageTime, 0, false, false, false},
    {cmChangeFileOption_ScenarioTitleTime, 0, false, false, true},
    {cmChangeFileOption_DeadlineClear, 0, false, false, false},
};
// Holds nothing but constant submenus, four of them. From the menu bar they lie on the fourth
// level (file, file operations, this table, then for example kSynopsisMenu); from the file tab
// popup the path is one step shorter.
const RMenuItemConst kWrintingSupportMenu[] = {
    {cmSynopsisMenu, 0, true, false, false},
    {cmCharactorMenu, 0, true, false, false},
    {cmLibraryMenu, 0, true, false, false},
    {cmIdeaMenu, 0, true, false, false},
};
// The three Ai commands have their number in the command itself, 200, 400 and 1000, and not in the
// second value, which is kept for run-time submenus. Another number would therefore need another
// command.
const RMenuItemConst kSynopsisMenu[] = {
    {cmSynopsisOpen, 0, false, false, false},
    {cmSynopsisDelete, 0, false, false, true},
    {cmSynopsisAi200, 0, false, false, false},
    {cmSynopsisAi400, 0, false, false, false},
    {cmSynopsisAi1000, 0, false, false, false},
};
// Deleting and editing go through run-time submenus whose entries carry cmCharactorDel and
// cmCharactorEdit. The sidebar popup kSidebarCharacter lists the same two commands as plain
// entries, so they arrive by both routes.
const RMenuItemConst kCharactorMenu[] = {
    {cmCharactorAdd, 0, false, false, false},
    {cmCharactorDelMenu, cmCharactorDel, true, true, false},
    {cmCharactorEditMenu, cmCharactorEdit, true, true, true},
    {cmCharactorbar, 0, false, false, false},
};
// Same shape as kCharactorMenu: add, two run-time submenus, a line, then the bar. cmLibraryDelMenu
// is the opener and cmLibraryDel the command of its entries; exchanging them would leave the row
// without its submenu command.
const RMenuItemConst kLibraryMenu[] = {
    {cmLibraryAdd, 0, false, false, false},
    {cmLibraryDelMenu, cmLibraryDel, true, true, false},
    {cmLibraryEditMenu, cmLibraryEdit, true, true, true},
    {cmLibrarybar, 0, false, false, false},
};
// Third table of the add, delete, edit and bar pattern. The line hangs on the edit row, so an
// entry inserted after that row would land in the group of cmIdeabar.
const RMenuItemConst kIdeaMenu[] = {
    {cmIdeaAdd, 0, false, false, false},
    {cmIdeaDelMenu, cmIdeaDel, true, true, false},
    {cmIdeaEditMenu, cmIdeaEdit, true, true, true},
    {cmIdeabar, 0, false, false, false},
};
// Three pairs, divided by lines after the second and fourth entries. Opened by cmFileCleanup,
// whose row in ConstantMenuTables has to use that exact command, since FindMenuTable looks at
// nothing else.
const RMenuItemConst kFileCleanup[] = {
    {cmFileOptionCleanup, 0, false, false, false},
    {cmFileOptionAllCleanup, 0, false, false, true},
    {cmTrashCleanup, 0, false, false, false},
    {cmBackupCleanup, 0, false, false, true},
    {cmFileRegularClear, 0, false, false, false},
    {cmFileHistoryCleanup, 0, false, false, false},
};
// Printing, PDF export and the other exports form groups of 2, 2 and 4. Of the eight entries only
// the last opens a submenu, a constant one with its own table just below.
const RMenuItemConst kPrintExportMenu[] = {
    {cmPrint, 0, false, false, false},
    {cmPrintPreview, 0, false, false, true},
    {cmExportPdfFile, 0, false, false, false},
    {cmExportPdfAllFile, 0, false, false, true},
    {cmExportOoxmlFile, 0, false, false, false},
    {cmExportImageFile, 0, false, false, false},
    {cmExportDiff, 0, false, false, false},
    {cmExportEtcMenu, 0, true, false, false},
};
// Four plain commands without a line between them. The third level of the file menu ends here, as
// no entry leads further.
const RMenuItemConst kExportEtcMenu[] = {
    {cmExportEtcDeleteMarkup, 0, false, false, false},
    {cmExportEtcRestore, 0, false, false, false},
    {cmExportEtcFind, 0, false, false, false},
    {cmExportEtcHeading, 0, false, false, false},
};
// The file tab popup repeats cmFileClose and cmFileCloseOther from here but leaves out
// cmFileCloseAll. The popup has its own array, so a change in this table does not reach it.
const RMenuItemConst kFileCloseMenu[] = {
    {cmFileClose, 0, false, false, false},
    {cmFileCloseOther, 0, false, false, false},
    {cmFileCloseAll, 0, false, false, false},
};
// Ten units from one character to everything, then two mode entries, then clearing: groups of 10,
// 2 and 1. The first nine units come in the same order as the copy commands of kEditEtcMenu, which
// keeps the two menus parallel.
const RMenuItemConst kSelectMenu[] = {
    {cmSelectOneChar, 0, false, false, false},
    {cmSelectWord, 0, false, false, false},
    {cmSelectLink, 0, false, false, false},
    {cmSelectLine, 0, false, false, false},
    {cmSelectParagraph, 0, false, false, false},
    {cmSelectNode, 0, false, false, false},
    {cmSelectPartition, 0, false, false, false},
    {cmSelectPage, 0, false, false, false},
    {cmSelectPaper, 0, false, false, false},
    {cmSelectAll, 0, false, false, true},
    {cmSelectBoxMode, 0, false, false, false},
    {cmSelectingByNoShiftKey, 0, false, false, true},
    {cmSelectClear, 0, false, false, false},
};
// Groups of 9, 3 and 2. The first nine rows match the units of kSelectMenu one for one, from
// OneChar to Paper; the tenth unit, All, stands apart in the last group with its variant without
// markup.
const RMenuItemConst kEditEtcMenu[] = {
    {cmCopyOneChar, 0, false, false, false},
    {cmCopyWord, 0, false, false, false},
    {cmCopyLink, 0, false, false, false},
    {cmCopyLine, 0, false, false, false},
    {cmCopyParagraph, 0, false, false, false},
    {cmCopyNode, 0, false, false, false},
    {cmCopyPartition, 0, false, false, false},
    {cmCopyPage, 0, false, false, false},
    {cmCopyPaper, 0, false, false, true},
    {cmCopyWithoutVlMarkup, 0, false, false, false},
    {cmCutWithoutVlMarkup, 0, false, false, false},
    {cmPasteWithoutVlMarkup, 0, false, false, true},
    {cmCopyAll, 0, false, false, false},
    {cmCopyAllWithoutVlMarkup, 0, false, false, false},
};
// Groups of 1, 8, 1 and 1. The first submenu is built at run time with entries carrying
// cmRegularDeco. The body popup opens one with the same carried command through a different
// opener, cmDecoPopupMenu, so picks from both arrive alike.
const RMenuItemConst kDecoMenu[] = {
    {cmRegularDecoMenu, cmRegularDeco, true, true, true},
    {cmFontStyleMenu, 0, true, false, false},
    {cmTextColorBackColorMenu, 0, true, false, false},
    {cmBosenMenu, 0, true, false, false},
    {cmFontScaleMenu, 0, true, false, false},
    {cmSmallStrMenu, 0, true, false, false},
    {cmRubiMenu, 0, true, false, false},
    {cmBotenMenu, 0, true, false, false},
    {cmKanbunMenu, 0, true, false, true},
    {cmParagraphDecoMenu, 0, true, false, true},
    {cmDelDecoMenu, 0, true, false, false},
};
// The fourth entry is the exception: its submenu is built at run time and the entries carry
// cmFontChange. The rest are plain commands, and no line is drawn anywhere in the table.
const RMenuItemConst kFontStyleMenu[] = {
    {cmBold, 0, false, false, false},
    {cmItalic, 0, false, false, false},
    {cmEmphasis, 0, false, false, false},
    {cmFontChangeMenu, cmFontChange, true, true, false},
    {cmVerticalRow, 0, false, false, false},
};
// Two pairs of colour and opacity, text above the line and background below. Keeping the opacity
// row second in its pair matters for the line, which belongs to cmTextOpacity.
const RMenuItemConst kTextColorBackColorMenu[] = {
    {cmTextColor, 0, false, false, false},
    {cmTextOpacity, 0, false, false, true},
    {cmBackColor, 0, false, false, false},
    {cmBackOpacity, 0, false, false, false},
};
// Thirteen constant submenus, a line, then the dialog entry. Each of the thirteen tables has six
// colours, so 13 x 6 = 78 commands are reached from here besides cmBosenDialog. A new kind needs
// an opener here, a table and a row in ConstantMenuTables.
const RMenuItemConst kBosenMenu[] = {
    {cmBosenUnderMenu, 0, true, false, false},
    {cmBosenThickUnderMenu, 0, true, false, false},
    {cmBosenDoubleUnderMenu, 0, true, false, false},
    {cmBosenCenterMenu, 0, true, false, false},
    {cmBosenDoubleCenterMenu, 0, true, false, false},
    {cmBosenDotMenu, 0, true, false, false},
    {cmBosenThickDotMenu, 0, true, false, false},
    {cmBosenWaveMenu, 0, true, false, false},
    {cmBosenBigWaveMenu, 0, true, false, false},
    {cmBosenNarrowMarkerMenu, 0, true, false, false},
    {cmBosenMarkerMenu, 0, true, false, false},
    {cmBosenHandMenu, 0, true, false, false},
    {cmBosenBoxMenu, 0, true, false, true},
    {cmBosenDialog, 0, false, false, false},
};
// First of thirteen tables that share one order: TextColor, Yellow, Green, Blue, Orange, Red. The
// colour is part of the command, so one more colour means thirteen more commands, one for each
// table.
const RMenuItemConst kBosenUnderMenu[] = {
    {cmBosenUnderTextColor, 0, false, false, false},
    {cmBosenUnderYellow, 0, false, false, false},
    {cmBosenUnderGreen, 0, false, false, false},
    {cmBosenUnderBlue, 0, false, false, false},
    {cmBosenUnderOrange, 0, false, false, false},
    {cmBosenUnderRed, 0, false, false, false},
};
// Matches kBosenUnderMenu row by row with the ThickUnder commands. Nothing ties the tables
// together in code, so a changed colour order has to be repeated by hand in all of them.
const RMenuItemConst kBosenThickUnderMenu[] = {
    {cmBosenThickUnderTextColor, 0, false, false, false},
    {cmBosenThickUnderYellow, 0, false, false, false},
    {cmBosenThickUnderGreen, 0, false, false, false},
    {cmBosenThickUnderBlue, 0, false, false, false},
    {cmBosenThickUnderOrange, 0, false, false, false},
    {cmBosenThickUnderRed, 0, false, false, false},
};
// The second value is 0 in all six rows because the submenu is constant: its entries carry their
// own commands, such as cmBosenDoubleUnderRed, and not one shared command as in a run-time
// submenu.
const RMenuItemConst kBosenDoubleUnderMenu[] = {
    {cmBosenDoubleUnderTextColor, 0, false, false, false},
    {cmBosenDoubleUnderYellow, 0, false, false, false},
    {cmBosenDoubleUnderGreen, 0, false, false, false},
    {cmBosenDoubleUnderBlue, 0, false, false, false},
    {cmBosenDoubleUnderOrange, 0, false, false, false},
    {cmBosenDoubleUnderRed, 0, false, false, false},
};
// Kept apart from kBosenDoubleCenterMenu although the colours agree, since a row names one exact
// command and cannot be shared between two kinds.
const RMenuItemConst kBosenCenterMenu[] = {
    {cmBosenCenterTextColor, 0, false, false, false},
    {cmBosenCenterYellow, 0, false, false, false},
    {cmBosenCenterGreen, 0, false, false, false},
    {cmBosenCenterBlue, 0, false, false, false},
    {cmBosenCenterOrange, 0, false, false, false},
    {cmBosenCenterRed, 0, false, false, false},
};
// Row three is green here as in the sibling tables. A user who knows one colour submenu finds the
// same colour at the same place in the others, as long as the order stays equal.
const RMenuItemConst kBosenDoubleCenterMenu[] = {
    {cmBosenDoubleCenterTextColor, 0, false, false, false},
    {cmBosenDoubleCenterYellow, 0, false, false, false},
    {cmBosenDoubleCenterGreen, 0, false, false, false},
    {cmBosenDoubleCenterBlue, 0, false, false, false},
    {cmBosenDoubleCenterOrange, 0, false, false, false},
    {cmBosenDoubleCenterRed, 0, false, false, false},
};
// Opened from the sixth row of kBosenMenu. The position there and the position of this array are
// independent; the command cmBosenDotMenu alone joins them, through FindMenuTable.
const RMenuItemConst kBosenDotMenu[] = {
    {cmBosenDotTextColor, 0, false, false, false},
    {cmBosenDotYellow, 0, false, false, false},
    {cmBosenDotGreen, 0, false, false, false},
    {cmBosenDotBlue, 0, false, false, false},
    {cmBosenDotOrange, 0, false, false, false},
    {cmBosenDotRed, 0, false, false, false},
};
// Differs from kBosenDotMenu in the ThickDot part of its commands and in nothing else. When
// copying one table to make another, all six commands must change, or a colour would apply the
// other kind.
const RMenuItemConst kBosenThickDotMenu[] = {
    {cmBosenThickDotTextColor, 0, false, false, false},
    {cmBosenThickDotYellow, 0, false, false, false},
    {cmBosenThickDotGreen, 0, false, false, false},
    {cmBosenThickDotBlue, 0, false, false, false},
    {cmBosenThickDotOrange, 0, false, false, false},
    {cmBosenThickDotRed, 0, false, false, false},
};
// TextColor comes first and the five fixed colours follow. No row sets the line flag, so that
// first entry is not set apart from the others.
const RMenuItemConst kBosenWaveMenu[] = {
    {cmBosenWaveTextColor, 0, false, false, false},
    {cmBosenWaveYellow, 0, false, false, false},
    {cmBosenWaveGreen, 0, false, false, false},
    {cmBosenWaveBlue, 0, false, false, false},
    {cmBosenWaveOrange, 0, false, false, false},
    {cmBosenWaveRed, 0, false, false, false},
};
// Six rows, so std::size gives 6 for the Count in ConstantMenuTables; adding or removing a row
// here updates that number without a further edit.
const RMenuItemConst kBosenBigWaveMenu[] = {
    {cmBosenBigWaveTextColor, 0, false, false, false},
    {cmBosenBigWaveYellow, 0, false, false, false},
    {cmBosenBigWaveGreen, 0, false, false, false},
    {cmBosenBigWaveBlue, 0, false, false, false},
    {cmBosenBigWaveOrange, 0, false, false, false},
    {cmBosenBigWaveRed, 0, false, false, false},
};
// The NarrowMarker and Marker submenus have equal rows but separate commands, so the two kinds
// stay distinct after the pick, when just the command is left to tell them apart.
const RMenuItemConst kBosenNarrowMarkerMenu[] = {
    {cmBosenNarrowMarkerTextColor, 0, false, false, false},
    {cmBosenNarrowMarkerYellow, 0, false, false, false},
    {cmBosenNarrowMarkerGreen, 0, false, false, false},
    {cmBosenNarrowMarkerBlue, 0, false, false, false},
    {cmBosenNarrowMarkerOrange, 0, false, false, false},
    {cmBosenNarrowMarkerRed, 0, false, false, false},
};
// Uses the same six colour steps as the line kinds, TextColor included, so the opener in
// kBosenMenu needs no special treatment for a marker.
const RMenuItemConst kBosenMarkerMenu[] = {
    {cmBosenMarkerTextColor, 0, false, false, false},
    {cmBosenMarkerYellow, 0, false, false, false},
    {cmBosenMarkerGreen, 0, false, false, false},
    {cmBosenMarkerBlue, 0, false, false, false},
    {cmBosenMarkerOrange, 0, false, false, false},
    {cmBosenMarkerRed, 0, false, false, false},
};
// Last but one of the colour tables. Its opener sits directly above cmBosenBoxMenu, which has the
// line flag; a kind added after that one would fall below the line.
const RMenuItemConst kBosenHandMenu[] = {
    {cmBosenHandTextColor, 0, false, false, false},
    {cmBosenHandYellow, 0, false, false, false},
    {cmBosenHandGreen, 0, false, false, false},
    {cmBosenHandBlue, 0, false, false, false},
    {cmBosenHandOrange, 0, false, false, false},
    {cmBosenHandRed, 0, false, false, false},
};
// Closes the set of thirteen. Its opener is the row of kBosenMenu with the line flag, which
// separates the colour submenus from cmBosenDialog.
const RMenuItemConst kBosenBoxMenu[] = {
    {cmBosenBoxTextColor, 0, false, false, false},
    {cmBosenBoxYellow, 0, false, false, false},
    {cmBosenBoxGreen, 0, false, false, false},
    {cmBosenBoxBlue, 0, false, false, false},
    {cmBosenBoxOrange, 0, false, false, false},
    {cmBosenBoxRed, 0, false, false, false},
};
// Runs from the largest step down: Big5 to Big1, a line, Normal, a line, Small1 to Small5, a line,
// then the dialog, that is 5, 1, 5 and 1 entries. Normal has lines on both sides because Big1 and
// Normal both set the flag.
const RMenuItemConst kFontScaleMenu[] = {
    {cmFontScaleBig5, 0, false, false, false},
    {cmFontScaleBig4, 0, false, false, false},
    {cmFontScaleBig3, 0, false, false, false},
    {cmFontScaleBig2, 0, false, false, false},
    {cmFontScaleBig1, 0, false, false, true},
    {cmFontScaleNormal, 0, false, false, true},
    {cmFontScaleSmall1, 0, false, false, false},
    {cmFontScaleSmall2, 0, false, false, false},
    {cmFontScaleSmall3, 0, false, false, false},
    {cmFontScaleSmall4, 0, false, false, false},
    {cmFontScaleSmall5, 0, false, false, true},
    {cmFontScaleDialog, 0, false, false, false},
};
// Three plain entries. cmWarichu shares this submenu with the two SmallStr commands although its
// name has no common prefix; membership comes from the table and not from the command name.
const RMenuItemConst kSmallStrMenu[] = {
    {cmSmallStrUpper, 0, false, false, false},
    {cmSmallStrUnder, 0, false, false, false},
    {cmWarichu, 0, false, false, false},
};
// Three separate commands and no run-time part, so choosing a variant means running another
// command and not passing a parameter.
const RMenuItemConst kRubiMenu[] = {
    {cmRubi, 0, false, false, false},
    {cmRubiReverse, 0, false, false, false},
    {cmRubiAozora, 0, false, false, false},
};
// Nine marks, then the reverse submenu between two lines, then cmBotenKakuyomu: groups of 9, 1 and
// 1. The line above the submenu comes from cmBotenBatu, so a tenth mark has to go before that row.
const RMenuItemConst kBotenMenu[] = {
    {cmBotenGoma, 0, false, false, false},
    {cmBotenShiroGoma, 0, false, false, false},
    {cmBotenMaru, 0, false, false, false},
    {cmBotenShiroMaru, 0, false, false, false},
    {cmBotenSankaku, 0, false, false, false},
    {cmBotenShiroSankaku, 0, false, false, false},
    {cmBotenNijyuMaru, 0, false, false, false},
    {cmBotenJanome, 0, false, false, false},
    {cmBotenBatu, 0, false, false, true},
    {cmBotenReverseMenu, 0, true, false, true},
    {cmBotenKakuyomu, 0, false, false, false},
};
// Repeats the nine marks of kBotenMenu in the same order with Reverse commands, for example row
// five is Sankaku in both. cmBotenKakuyomu has no counterpart here. A mark added to one table
// should be weighed for the other.
const RMenuItemConst kBotenReverseMenu[] = {
    {cmBotenReverseGoma, 0, false, false, false},
    {cmBotenReverseShiroGoma, 0, false, false, false},
    {cmBotenReverseMaru, 0, false, false, false},
    {cmBotenReverseShiroMaru, 0, false, false, false},
    {cmBotenReverseSankaku, 0, false, false, false},
    {cmBotenReverseShiroSankaku, 0, false, false, false},
    {cmBotenReverseNijyuMaru, 0, false, false, false},
    {cmBotenReverseJanome, 0, false, false, false},
    {cmBotenReverseBatu, 0, false, false, false},
};
// Groups of 4, 2 and 1, with the delete entry alone at the bottom. cmKanbunOneRe is a command of
// its own, not a combination of the first two rows worked out by the menu.
const RMenuItemConst kKanbunMenu[] = {
    {cmKanbunRe, 0, false, false, false},
    {cmKanbunOne, 0, false, false, false},
    {cmKanbunTwo, 0, false, false, false},
    {cmKanbunOneRe, 0, false, false, true},
    {cmKanbunKaeri, 0, false, false, false},
    {cmKanbunOkurigana, 0, false, false, true},
    {cmKanbunDelete, 0, false, false, false},
};
// Eight settings, a line, then cmDelDecoParagraph. That command undoes from inside this submenu,
// while the two wider deletions, cmDelDecoParagraphAll and cmDelDecoAll, are in kDelDecoMenu.
const RMenuItemConst kParagraphDecoMenu[] = {
    {cmParagraphBold, 0, false, false, false},
    {cmParagraphItalic, 0, false, false, false},
    {cmParagraphTextColor, 0, false, false, false},
    {cmParagraphTextOpacity, 0, false, false, false},
    {cmParagraphBackColor, 0, false, false, false},
    {cmParagraphBackOpacity, 0, false, false, false},
    {cmParagraphLineProperty, 0, false, false, false},
    {cmParagraphKeikakomi, 0, false, false, true},
    {cmDelDecoParagraph, 0, false, false, false},
};
// Ordered by growing reach: cmDelDeco, then paragraph decorations as a whole, then everything. The
// deletion of one paragraph's decoration is not here but at the end of kParagraphDecoMenu.
const RMenuItemConst kDelDecoMenu[] = {
    {cmDelDeco, 0, false, false, false},
    {cmDelDecoParagraphAll, 0, false, false, false},
    {cmDelDecoAll, 0, false, false, false},
};
// Ten submenus without a line between them. cmInputEmojiMenu and cmInputSeparatorMenu are built at
// run time; the other eight need tables. The word Separator in the command names something to
// insert and has no link to the line flag of a row.
const RMenuItemConst kInputMenu[] = {
    {cmPhraseMenu, 0, true, false, false},
    {cmInputKakkoMenu, 0, true, false, false},
    {cmInputEmojiMenu, cmInputEmoji, true, true, false},
    {cmInputSpecialKanaMenu, 0, true, false, false},
    {cmItemizeMenu, 0, true, false, false},
    {cmNoteMenu, 0, true, false, false},
    {cmInputDateTimeMenu, 0, true, false, false},
    {cmInputScenarioMenu, 0, true, false, false},
    {cmInputSeparatorMenu, cmInputSeparator, true, true, false},
    {cmKaiPageMenu, 0, true, false, false},
};
// Nine numbered slots, a line, then three entries that manage them. The slots are constant
// commands and not a run-time list, so their number is fixed at nine; captions that change come
// from the command status.
const RMenuItemConst kPhraseMenu[] = {
    {cmPhrase1, 0, false, false, false},
    {cmPhrase2, 0, false, false, false},
    {cmPhrase3, 0, false, false, false},
    {cmPhrase4, 0, false, false, false},
    {cmPhrase5, 0, false, false, false},
    {cmPhrase6, 0, false, false, false},
    {cmPhrase7, 0, false, false, false},
    {cmPhrase8, 0, false, false, false},
    {cmPhrase9, 0, false, false, true},
    {cmChangeAppOption_AddPhraseSelectedText, 0, false, false, false},
    {cmChangeAppOption_PhraseDialog, 0, false, false, false},
    {cmChangeAppOption_ClearPhrase, 0, false, false, false},
};
// Input and deletion stand above the line, the entry for the candidate setting below. That last
// command has the cmChangeAppOption_ prefix although it sits in the edit menu, as tables may mix
// commands of different families.
const RMenuItemConst kInputKakkoMenu[] = {
    {cmInputKakko, 0, false, false, false},
    {cmDeleteKakko, 0, false, false, true},
    {cmChangeAppOption_KakkoCandidateCust, 0, false, false, false},
};
// All four rows open run-time submenus, so this constant table is a pure switch: it is found
// through FindMenuTable, but none of its own openers is. The carried command tells the four lists
// apart after a pick.
const RMenuItemConst kInputSpecialKanaMenu[] = {
    {cmInputDakuonKanaMenu, cmInputDakuonKana, true, true, false},
    {cmInputHanDakuonKanaMenu, cmInputHanDakuonKana, true, true, false},
    {cmInputSmallKanaMenu, cmInputSmallKana, true, true, false},
    {cmInputOldKanaMenu, cmInputOldKana, true, true, false},
};
// Two pairs: the list mark switch with its run-time submenu, and below the line the two numbering
// switches. The second row sets both run-time and line flags, which are independent of each other.
const RMenuItemConst kItemizeMenu[] = {
    {cmItemizeListmarkEnable, 0, false, false, false},
    {cmItemizeListmarkInputMenu, cmItemizeListmarkInput, true, true, true},
    {cmItemizeNumberEnable, 0, false, false, false},
    {cmItemizeNumberIrohaniEnable, 0, false, false, false},
};
// Groups of 2, 3 and 1. The position submenu is built at run time and is also the row that draws
// the second line. cmNotebar comes back as the head of kChangeAppOption_NotebarMenu.
const RMenuItemConst kNoteMenu[] = {
    {cmInputNote, 0, false, false, false},
    {cmDeleteNote, 0, false, false, true},
    {cmNoteEnable, 0, false, false, false},
    {cmNoteMarkVisible, 0, false, false, false},
    {cmNoteMarkPositionMenu, cmNoteMarkPosition, true, true, true},
    {cmNotebar, 0, false, false, false},
};
// The format entry and its dialog come first; the three submenus below the line are built at run
// time. Their entries carry three different commands, so a pick with the day of the week is told
// from one without it.
const RMenuItemConst kInputDateTimeMenu[] = {
    {cmInputToDayTimeFormat, 0, false, false, false},
    {cmDayTimeFormatDialog, 0, false, false, true},
    {cmInputToDayWithoutWeekMenu, cmInputToDayWithoutWeek, true, true, false},
    {cmInputToDayWithWeekMenu, cmInputToDayWithWeek, true, true, false},
    {cmInputTimeMenu, cmInputTime, true, true, false},
};
// Groups of 2, 3 and 1 that mix all row forms: a constant submenu, two run-time submenus and three
// plain commands. The first row alone needs a table, kInputHashiraMenu.
const RMenuItemConst kInputScenarioMenu[] = {
    {cmInputHashiraMenu, 0, true, false, false},
    {cmInputScenarioSerifuMenu, cmInputScenarioSerifu, true, true, true},
    {cmInputScenarioBatuBatu, 0, false, false, false},
    {cmInputScenarioTenTen, 0, false, false, false},
    {cmInputScenarioSenSen, 0, false, false, true},
    {cmInputScenarioEndMenu, cmInputScenarioEnd, true, true, false},
};
// Twelve variants as twelve plain commands, with no line to divide them. It lies on the fourth
// level of the edit menu: edit, input, scenario, then this table. The variant is fixed by the
// command, so no carried command is needed.
const RMenuItemConst kInputHashiraMenu[] = {
    {cmInputHashiraEpisode, 0, false, false, false},
    {cmInputHashira, 0, false, false, false},
    {cmInputHashiraTitle, 0, false, false, false},
    {cmInputHashiraNoLine, 0, false, false, false},
    {cmInputHashiraShooted, 0, false, false, false},
    {cmInputHashiraNoShoot, 0, false, false, false},
    {cmInputHashiraANumber, 0, false, false, false},
    {cmInputHashiraDontShootAbumber, 0, false, false, false},
    {cmInputHashiraShootedANumber, 0, false, false, false},
    {cmInputHashiraAnumberNoLine, 0, false, false, false},
    {cmInputHashiraDontShootNoLineANumber, 0, false, false, false},
    {cmInputHashiraShootedNoLineANumber, 0, false, false, false},
};
// Insert and delete as a pair. Whether page breaks are in effect is a separate command,
// cmChangeWorkStyle_KaiPageEnable, found in kChangeWorkStyle_PaperMenu.
const RMenuItemConst kKaiPageMenu[] = {
    {cmKaiPageInput, 0, false, false, false},
    {cmKaiPageDelete, 0, false, false, false},
};
// Three opposite pairs and one single entry: groups of 2, 2, 2 and 1. The line sits on the second
// half of each pair, so a pair has to be moved as a whole or the grouping shifts.
const RMenuItemConst kHenkanMenu[] = {
    {cmZen, 0, false, false, false},
    {cmHan, 0, false, false, true},
    {cmHira, 0, false, false, false},
    {cmKata, 0, false, false, true},
    {cmUpCase, 0, false, false, false},
    {cmLowCase, 0, false, false, true},
    {cmCharTypeUnity, 0, false, false, false},
};
// Seven constant submenus and no direct command. Two of them begin with cmRestore but differ in
// table: cmRestoreMenu opens kRestoreMenu and cmRestoreScenarioMenu opens kRestoreScenarioMenu.
const RMenuItemConst kSeikeiMenu[] = {
    {cmIndentMenu, 0, true, false, false},
    {cmMadomidashiMenu, 0, true, false, false},
    {cmJizumeMenu, 0, true, false, false},
    {cmAlignmentMenu, 0, true, false, false},
    {cmRestoreMenu, 0, true, false, false},
    {cmConnectMenu, 0, true, false, false},
    {cmRestoreScenarioMenu, 0, true, false, false},
};
// Two blocks of four with the same order, Inc, Dec, Dialog, Clear: first for the indent, then for
// the top indent. Row n of the first block matches row n + 4 of the second.
const RMenuItemConst kIndentMenu[] = {
    {cmIndentInc, 0, false, false, false},
    {cmIndentDec, 0, false, false, false},
    {cmIndentDialog, 0, false, false, false},
    {cmIndentClear, 0, false, false, true},
    {cmTopIndentInc, 0, false, false, false},
    {cmTopIndentDec, 0, false, false, false},
    {cmTopIndentDialog, 0, false, false, false},
    {cmTopIndentClear, 0, false, false, false},
};
// A plain entry on either side of a constant submenu. The font scale table it opens is separate
// from kFontScaleMenu, because its commands are cmMadomidashiFontScale ones.
const RMenuItemConst kMadomidashiMenu[] = {
    {cmMadomidashiCharLength, 0, false, false, false},
    {cmMadomidashiFontScaleMenu, 0, true, false, false},
    {cmMadomidashiClear, 0, false, false, false},
};
// Takes the order Big5 to Big1 and Normal from kFontScaleMenu but has no Small steps, no dialog
// and no lines: six rows against twelve. A step added there does not appear here by itself.
const RMenuItemConst kMadomidashiFontScaleMenu[] = {
    {cmMadomidashiFontScaleBig5, 0, false, false, false},
    {cmMadomidashiFontScaleBig4, 0, false, false, false},
    {cmMadomidashiFontScaleBig3, 0, false, false, false},
    {cmMadomidashiFontScaleBig2, 0, false, false, false},
    {cmMadomidashiFontScaleBig1, 0, false, false, false},
    {cmMadomidashiFontScaleNormal, 0, false, false, false},
};
// The length entry and its clearing. Both commands are plain rows; whether one of them asks for a
// value is marked through the command table, not in this array.
const RMenuItemConst kJizumeMenu[] = {
    {cmJizumeHankakuLength, 0, false, false, false},
    {cmJizumeClear, 0, false, false, false},
};
// Groups of 3, 2 and 1. The first line hangs on cmAlignmentRight, the second on
// cmInLineJiyoseCharLength, which leaves clearing alone at the end.
const RMenuItemConst kAlignmentMenu[] = {
    {cmAlignmentLeft, 0, false, false, false},
    {cmAlignmentCenter, 0, false, false, false},
    {cmAlignmentRight, 0, false, false, true},
    {cmJiyoseHankakuLength, 0, false, false, false},
    {cmInLineJiyoseCharLength, 0, false, false, true},
    {cmAlignmentClear, 0, false, false, false},
};
// cmRestore stands above the line, four copying variants below. The last two are the
// InsertReturnUnenable forms of the two before them, in the same order, so rows 2 and 4 belong
// together, as do 3 and 5.
const RMenuItemConst kRestoreMenu[] = {
    {cmRestore, 0, false, false, true},
    {cmRestoreCopy, 0, false, false, false},
    {cmRestoreCopyAll, 0, false, false, false},
    {cmRestoreCopyInsertReturnUnenable, 0, false, false, false},
    {cmRestoreCopyAllInsertReturnUnenable, 0, false, false, false},
};
// The variant that also deletes spaces is a second command, so the choice is made in the menu and
// needs no stored option.
const RMenuItemConst kConnectMenu[] = {
    {cmConnect, 0, false, false, false},
    {cmConnectDeleteSpace, 0, false, false, false},
};
// Two variants as separate commands, the plain form first. Opened from the last row of
// kSeikeiMenu.
const RMenuItemConst kRestoreScenarioMenu[] = {
    {cmRestoreScenario, 0, false, false, false},
    {cmRestoreScenarioWithoutTogakiRenketu, 0, false, false, false},
};
// Four directions, with previous before next and top before bottom. The left button of the find
// input repeats just cmFindTop and cmFindBottom from this table, in an array of its own.
const RMenuItemConst kFindJumpMenu[] = {
    {cmFindPrev, 0, false, false, false},
    {cmFindNext, 0, false, false, false},
    {cmFindTop, 0, false, false, false},
    {cmFindBottom, 0, false, false, false},
};
// These four options stand in the same order in the popup of the find input's left button. The
// state shown comes from the command, so switching one in either menu is reflected in the other.
const RMenuItemConst kFindOptionMenu[] = {
    {cmFindOptionZenHan, 0, false, false, false},
    {cmFindOptionHiraKanna, 0, false, false, false},
    {cmFindOptionUpLowCase, 0, false, false, false},
    {cmFindOptionWord, 0, false, false, false},
};
// Five numbered slots as constant commands, which fixes their number at five. The setting command
// for internet search is placed elsewhere, in kChangeAppOption_NetMenu.
const RMenuItemConst kNetMenu[] = {
    {cmExecuteInternet1, 0, false, false, false},
    {cmExecuteInternet2, 0, false, false, false},
    {cmExecuteInternet3, 0, false, false, false},
    {cmExecuteInternet4, 0, false, false, false},
    {cmExecuteInternet5, 0, false, false, false},
};
// Groups of 8, 1 and 1: eight numbered slots, the stop entry between two lines, then the bar. The
// body search popup has eight slots too, but under commands of its own.
const RMenuItemConst kAiMenu[] = {
    {cmExecuteAi1, 0, false, false, false},
    {cmExecuteAi2, 0, false, false, false},
    {cmExecuteAi3, 0, false, false, false},
    {cmExecuteAi4, 0, false, false, false},
    {cmExecuteAi5, 0, false, false, false},
    {cmExecuteAi6, 0, false, false, false},
    {cmExecuteAi7, 0, false, false, false},
    {cmExecuteAi8, 0, false, false, true},
    {cmExecuteAiStop, 0, false, false, true},
    {cmAibar, 0, false, false, false},
};
// Both commands are listed together here, while the body popup takes them one at a time: kBodyUrl
// adds the first on a URL and kBodyMail the second on a mail address.
const RMenuItemConst kLinkMenu[] = {
    {cmExecuteUrl, 0, false, false, false},
    {cmExecuteMail, 0, false, false, false},
};
// Four bookmark actions and, below the line, the bar. The clearing entry draws the line, so a
// further action belongs before it.
const RMenuItemConst kBookmarkMenu[] = {
    {cmBookmarkOnOff, 0, false, false, false},
    {cmBookmarkPrev, 0, false, false, false},
    {cmBookmarkNext, 0, false, false, false},
    {cmBookmarkClear, 0, false, false, true},
    {cmBookmarkbar, 0, false, false, false},
};
// Six moves through the text, then three jumps to a given or remembered place: groups of 6 and 3.
// Opposite moves are neighbours, back before forward.
const RMenuItemConst kJumpkMenu[] = {
    {cmCaretTop, 0, false, false, false},
    {cmCaretBottom, 0, false, false, false},
    {cmCaretGamenBackOrPageBack, 0, false, false, false},
    {cmCaretGamenForwardOrPageForward, 0, false, false, false},
    {cmCaretHeadingBack, 0, false, false, false},
    {cmCaretHeadingForward, 0, false, false, true},
    {cmCaretInput, 0, false, false, false},
    {cmCaretLastEditPosition, 0, false, false, false},
    {cmCaretLastCaret, 0, false, false, false},
};
// The switch and the refresh come first, then four constant submenus. The first submenu picks the
// kind and the next three set up the kinds with headers, so choosing and configuring are split
// over different tables.
const RMenuItemConst kOutlineAnalyzeMenu[] = {
    {cmChangeWorkStyle_OutlineEnable, 0, false, false, false},
    {cmRefreshOutlinebar, 0, false, false, true},
    {cmChangeWorkStyle_OutlineKindMenu, 0, true, false, false},
    {cmChangeWorkStyle_OutlineKindLevelHeaderMenu, 0, true, false, false},
    {cmChangeWorkStyle_OutlineKindOneCharHeaderMenu, 0, true, false, false},
    {cmChangeWorkStyle_OutlineKindNumberHeaderMenu, 0, true, false, false},
};
// cmChangeWorkStyle_OutlineKindLevelHeader is a plain choice here, while
// cmChangeWorkStyle_OutlineKindLevelHeaderMenu opens a submenu one level up. The names differ by
// the ending alone, so take care which of them goes into a row.
const RMenuItemConst kChangeWorkStyle_OutlineKindMenu[] = {
    {cmChangeWorkStyle_OutlineKindLevelHeader, 0, false, false, false},
    {cmChangeWorkStyle_OutlineKindOnecharHeader, 0, false, false, false},
    {cmChangeWorkStyle_OutlineKindNumberHeader, 0, false, false, false},
    {cmChangeWorkStyle_OutlineKindMarkup, 0, false, false, false},
    {cmChangeWorkStyle_OutlineKindDaihon, 0, false, false, false},
};
// Four texts for the plain, folded, checked and folded plus checked cases, 2 x 2 = 4 combinations.
// The combined case has its own command and is not put together from the two before it.
const RMenuItemConst kChangeWorkStyle_OutlineKindLevelHeaderMenu[] = {
    {cmChangeWorkStyle_OutlineKindLevelHeaderText, 0, false, false, false},
    {cmChangeWorkStyle_OutlineKindLevelHeaderTextFolded, 0, false, false, false},
    {cmChangeWorkStyle_OutlineKindLevelHeaderTextChecked, 0, false, false, false},
    {cmChangeWorkStyle_OutlineKindLevelHeaderTextFoldedChecked, 0, false, false, false},
};
// A submenu with a single entry is valid: the array has one element and std::size gives 1. It
// keeps its own opener so that the three header kinds are set up in the same way.
const RMenuItemConst kChangeWorkStyle_OutlineKindOneCharHeaderMenu[] = {
    {cmChangeWorkStyle_OutlineKindOneCharHeaderText, 0, false, false, false},
};
// Text before and after the number, then a switch. Plain rows throughout, so the second value is 0
// and the commands arrive as written.
const RMenuItemConst kChangeWorkStyle_OutlineKindNumberHeaderMenu[] = {
    {cmChangeWorkStyle_OutlineKindNumberHeaderPrevText, 0, false, false, false},
    {cmChangeWorkStyle_OutlineKindNumberHeaderNextText, 0, false, false, false},
    {cmChangeWorkStyle_OutlineKindNumberHeaderIrohaniEnable, 0, false, false, false},
};
// Three plain settings followed by three constant submenus. The settings also stand in
// kChangeAppOption_OutlinebarMenu, but there the line space row comes before the head space row;
// the order belongs to the table.
const RMenuItemConst kOutlinebarAppearanceMenu[] = {
    {cmChangeAppOption_OutlinebarFontSize, 0, false, false, false},
    {cmChangeAppOption_OutlinebarHeadSpaceRatio, 0, false, false, false},
    {cmChangeAppOption_OutlinebarLineSpaceRatio, 0, false, false, false},
    {cmOutlinebarLineNoMenu, 0, true, false, false},
    {cmOutlinebarTreeAppearanceMenu, 0, true, false, false},
    {cmChangeWorkStyle_OutlinebarGraphMenu, 0, true, false, false},
};
// The switch for showing the numbers and the constant submenu that picks their kind. The first
// command is of the cmChangeWinStyle family, unlike those of the neighbouring tables.
const RMenuItemConst kOutlinebarLineNoMenu[] = {
    {cmChangeWinStyle_OutlinebarLineNoVisible, 0, false, false, false},
    {cmOutlinebarLineNoKindMenu, 0, true, false, false},
};
// Six kinds as separate constant commands. The body's line number kind is done differently: there
// kChangeWorkStyle_LineNoMenu opens a run-time submenu with one carried command.
const RMenuItemConst kOutlinebarLineNoKindMenu[] = {
    {cmOutlinebarLineNoKindSimpleIndex, 0, false, false, false},
    {cmOutlinebarLineNoKindLineNo, 0, false, false, false},
    {cmOutlinebarLineNoKindStringNo, 0, false, false, false},
    {cmOutlinebarLineNoKindHeadingNoWithLevel, 0, false, false, false},
    {cmOutlinebarLineNoKindChapter, 0, false, false, false},
    {cmOutlinebarLineNoKindSceneNumber, 0, false, false, false},
};
// A switch and two constant submenus, one for the lines and one for the knots. Their openers end
// in KindMenu and the choices inside carry the same stem with the kind appended.
const RMenuItemConst kOutlinebarTreeAppearanceMenu[] = {
    {cmChangeWorkStyle_OutlinebarTreelineVisible, 0, false, false, false},
    {cmChangeWorkStyle_OutlinebarTreelineKindMenu, 0, true, false, false},
    {cmChangeWorkStyle_OutlinebarTreeKnotKindMenu, 0, true, false, false},
};
// None is one of the four kinds, beside the separate visibility switch one level up. The two are
// different commands, so both can affect whether a line is seen.
const RMenuItemConst kChangeWorkStyle_OutlinebarTreelineKindMenu[] = {
    {cmChangeWorkStyle_OutlinebarTreelineKindNone, 0, false, false, false},
    {cmChangeWorkStyle_OutlinebarTreelineKindSolid, 0, false, false, false},
    {cmChangeWorkStyle_OutlinebarTreelineKindDot, 0, false, false, false},
    {cmChangeWorkStyle_OutlinebarTreelineKindFat, 0, false, false, false},
};
// Five knot shapes, each a constant command. Adding a shape takes a new command and a row here;
// Count follows from the array size.
const RMenuItemConst kChangeWorkStyle_OutlinebarTreeKnotKindMenu[] = {
    {cmChangeWorkStyle_OutlinebarTreeKnotKindPlusMinus, 0, false, false, false},
    {cmChangeWorkStyle_OutlinebarTreeKnotKindArrow, 0, false, false, false},
    {cmChangeWorkStyle_OutlinebarTreeKnotKindTriangle, 0, false, false, false},
    {cmChangeWorkStyle_OutlinebarTreeKnotKindSquare, 0, false, false, false},
    {cmChangeWorkStyle_OutlinebarTreeKnotKindCircle, 0, false, false, false},
};
// Switch, colour and opacity, the order that other tables of this kind use as well, for example
// kChangeWorkStyle_CaretLineBack rows in the caret line table.
const RMenuItemConst kChangeWorkStyle_OutlinebarGraphMenu[] = {
    {cmChangeWorkStyle_OutlinebarGraphVisible, 0, false, false, false},
    {cmChangeWorkStyle_OutlinebarGraphColor, 0, false, false, false},
    {cmChangeWorkStyle_OutlinebarGraphOpacity, 0, false, false, false},
};
// Ten entries without a line. The fifth opens a run-time submenu whose entries carry
// cmChangeWorkStyle_HeadingBodyFontName; the others are plain. This is styling for headings in the
// body, apart from the fixed heading in kHeadingFixMenu.
const RMenuItemConst kOutlineHeadingBodyMenu[] = {
    {cmChangeWorkStyle_HeadingBodyEnable, 0, false, false, false},
    {cmChangeWorkStyle_HeadingBodyHeaderHide, 0, false, false, false},
    {cmChangeWorkStyle_HeadingBodyNumberVisible, 0, false, false, false},
    {cmChangeWorkStyle_HeadingBodyFontScaleupEnable, 0, false, false, false},
    {cmChangeWorkStyle_HeadingBodyFontNameMenu, cmChangeWorkStyle_HeadingBodyFontName, true, true, false},
    {cmChangeWorkStyle_HeadingBodyFontBold, 0, false, false, false},
    {cmChangeWorkStyle_HeadingBodyFontItalic, 0, false, false, false},
    {cmChangeWorkStyle_HeadingBodyTextColor, 0, false, false, false},
    {cmChangeWorkStyle_HeadingBodyBackColor, 0, false, false, false},
    {cmChangeWorkStyle_HeadingBodyBackOpacity, 0, false, false, false},
};
// The line follows the close entry here, but in the sidebar's outline popup the same three
// commands have the line after the third. This shows that the flag belongs to the row and not to
// the command.
const RMenuItemConst kOutlinebarTreeMenu[] = {
    {cmOutlinebarTreeOpen, 0, false, false, false},
    {cmOutlinebarTreeClose, 0, false, false, true},
    {cmOutlinebarNodeOpenCloseToggle, 0, false, false, false},
};
// Groups of 4, 2 and 1: moves and levels, add and delete, then a constant submenu. The sidebar's
// outline popup repeats the first six commands but ends at cmNodeDel, so no line follows it there.
const RMenuItemConst kNodeEditMenu[] = {
    {cmNodeMovePrev, 0, false, false, false},
    {cmNodeMoveNext, 0, false, false, false},
    {cmNodeLevelUp, 0, false, false, false},
    {cmNodeLevelDown, 0, false, false, true},
    {cmNodeAdd, 0, false, false, false},
    {cmNodeDel, 0, false, false, true},
    {cmNodeOnlyMenu, 0, true, false, false},
};
// Groups of 1, 3 and 1. The mode switch stands alone at the top, the three frame settings in the
// middle, and cmNodeEmptyInputLine, which is not a style command by its prefix, at the bottom.
const RMenuItemConst kNodeOnlyMenu[] = {
    {cmChangeWorkStyle_NodeOnlyMode, 0, false, false, true},
    {cmChangeWorkStyle_NodeOnlyModeFrameVisible, 0, false, false, false},
    {cmChangeWorkStyle_NodeOnlyModeFrameWidth, 0, false, false, false},
    {cmChangeWorkStyle_NodeOnlyModeFrameColor, 0, false, false, true},
    {cmNodeEmptyInputLine, 0, false, false, false},
};
// Pairs the display switch with the action. The action command has no cmChangeWorkStyle_ prefix,
// so the two belong to different command families in spite of sharing a submenu.
const RMenuItemConst kOutlinebarCheckMenu[] = {
    {cmChangeWorkStyle_OutlinebarCheckVisible, 0, false, false, false},
    {cmHeadingCheckExecute, 0, false, false, false},
};
// Twelve entries in groups of 2, 4, 3, 2 and 1: place, font, spacing, colours and the level
// submenu. cmChangeWorkStyle_HeadingFixFontNameMenu is built at run time, while the direction and
// level submenus have tables.
const RMenuItemConst kHeadingFixMenu[] = {
    {cmChangeWorkStyle_HeadingFixVisible, 0, false, false, false},
    {cmChangeWorkStyle_HeadingFixDirectionMenu, 0, true, false, true},
    {cmChangeWorkStyle_HeadingFixFontNameMenu, cmChangeWorkStyle_HeadingFixFontName, true, true, false},
    {cmChangeWorkStyle_HeadingFixFontSizeRatio, 0, false, false, false},
    {cmChangeWorkStyle_HeadingFixFontBold, 0, false, false, false},
    {cmChangeWorkStyle_HeadingFixFontItalic, 0, false, false, true},
    {cmChangeWorkStyle_HeadingFixLineSpaceRatio, 0, false, false, false},
    {cmChangeWorkStyle_HeadingFixCharSpaceRatio, 0, false, false, false},
    {cmChangeWorkStyle_HeadingFixHeadMarginRatio, 0, false, false, true},
    {cmChangeWorkStyle_HeadingFixTextColor, 0, false, false, false},
    {cmChangeWorkStyle_HeadingFixBackColor, 0, false, false, true},
    {cmChangeWorkStyle_HeadingFixLevelMenu, 0, true, false, false},
};
// Four sides as four commands. Picking one replaces the need for a value, so the rows have no
// carried command.
const RMenuItemConst kChangeWorkStyle_HeadingFixDirectionMenu[] = {
    {cmChangeWorkStyle_HeadingFixDirectionTop, 0, false, false, false},
    {cmChangeWorkStyle_HeadingFixDirectionBottom, 0, false, false, false},
    {cmChangeWorkStyle_HeadingFixDirectionLeft, 0, false, false, false},
    {cmChangeWorkStyle_HeadingFixDirectionRight, 0, false, false, false},
};
// Groups of 3 and 1. The level has a run-time font submenu of its own, carrying
// cmChangeWorkStyle_HeadingFixLevelFontName, so a font picked here is kept apart from the one
// picked for the heading in the table above.
const RMenuItemConst kChangeWorkStyle_HeadingFixLevelMenu[] = {
    {cmChangeWorkStyle_HeadingFixLevelVisible, 0, false, false, false},
    {cmChangeWorkStyle_HeadingFixLevelKindMenu, 0, true, false, false},
    {cmChangeWorkStyle_HeadingFixLevelFontNameMenu, cmChangeWorkStyle_HeadingFixLevelFontName, true, true, true},
    {cmChangeWorkStyle_HeadingFixLevelFontSizeRatio, 0, false, false, false},
};
// Two kinds. The second command repeats HeadingFix within its name; it has to be written exactly
// so, as the rows refer to existing command constants.
const RMenuItemConst kChangeWorkStyle_HeadingFixLevelKindMenu[] = {
    {cmChangeWorkStyle_HeadingFixLevelKindChapter, 0, false, false, false},
    {cmChangeWorkStyle_HeadingFixHeadingFixLevelKindHeadingStr, 0, false, false, false},
};
// Fourteen entries in groups of 5, 4, 3 and 2: tab, custom styles with the edit dialog, files, and
// defaults. The style tab popup repeats nine of these commands in an array of its own, so an entry
// added here is not seen there.
const RMenuItemConst kChangeAppOption_StyleManagementMenu[] = {
    {cmChangeAppOption_StyleTabVisible, 0, false, false, false},
    {cmChangeAppOption_StyleTabAddStyleMenu, cmChangeAppOption_StyleTabAddStyle, true, true, false},
    {cmChangeAppOption_StyleTabAllVisible, 0, false, false, false},
    {cmChangeAppOption_StyleTabRemoveStyle, 0, false, false, false},
    {cmChangeAppOption_StyleTabMoveMenu, 0, true, false, true},
    {cmChangeAppOption_CustomStyleAdd, 0, false, false, false},
    {cmChangeAppOption_CustomStyleDelete, 0, false, false, false},
    {cmChangeAppOption_CustomStyleNameChange, 0, false, false, false},
    {cmChangeAppOption_StyleEditDialog, 0, false, false, true},
    {cmChangeAppOption_StyleLoadFromFile, 0, false, false, false},
    {cmChangeAppOption_StyleSaveToFile, 0, false, false, false},
    {cmChangeAppOption_Vellumo2StyleImport, 0, false, false, true},
    {cmChangeAppOption_StyleDefault, 0, false, false, false},
    {cmChangeAppOption_StyleAllDefault, 0, false, false, false},
};
// Opened from the style management submenu and from the style tab popup. Both rows use the same
// command, so one table serves both and a change shows in both.
const RMenuItemConst kChangeAppOption_StyleTabMoveMenu[] = {
    {cmChangeAppOption_StyleTabMoveTop, 0, false, false, false},
    {cmChangeAppOption_StyleTabMovePrev, 0, false, false, false},
    {cmChangeAppOption_StyleTabMoveNext, 0, false, false, false},
    {cmChangeAppOption_StyleTabMoveBottom, 0, false, false, false},
};
// Groups of 5, 4 and 2. Six of the entries open constant submenus; the last opens a run-time one
// whose entries carry cmChangeWorkStyle_PrintStyleName. The zoom submenu draws the first line.
const RMenuItemConst kChangeWorkStyle_PaperMenu[] = {
    {cmChangeWorkStyle_PaperVisible, 0, false, false, false},
    {cmChangeWorkStyle_PaperPortraitMenu, 0, true, false, false},
    {cmChangeWorkStyle_PaperArrangeMenu, 0, true, false, false},
    {cmChangeWorkStyle_PaperDivideMenu, 0, true, false, false},
    {cmChangeWorkStyle_ZoomMenu, 0, true, false, true},
    {cmChangeWorkStyle_PageMarginMenu, 0, true, false, false},
    {cmChangeWorkStyle_PageNombreMenu, 0, true, false, false},
    {cmChangeWorkStyle_PageRollEnable, 0, false, false, false},
    {cmChangeWorkStyle_KaiPageEnable, 0, false, false, true},
    {cmChangeWorkStyle_UsePrintStyle, 0, false, false, false},
    {cmChangeWorkStyle_PrintStyleNameMenu, cmChangeWorkStyle_PrintStyleName, true, true, false},
};
// The two orientations are separate commands, not one toggle, so a pick states the wanted result
// whatever the present state is.
const RMenuItemConst kChangeWorkStyle_PaperPortraitMenu[] = {
    {cmChangeWorkStyle_PaperPortrait, 0, false, false, false},
    {cmChangeWorkStyle_PaperNotPortrait, 0, false, false, false},
};
// Auto comes first, then the two fixed arrangements. Three commands for one setting, with no
// carried value.
const RMenuItemConst kChangeWorkStyle_PaperArrangeMenu[] = {
    {cmChangeWorkStyle_PaperArrangeAuto, 0, false, false, false},
    {cmChangeWorkStyle_PaperArrangeVertical, 0, false, false, false},
    {cmChangeWorkStyle_PaperArrangeHorizontal, 0, false, false, false},
};
// The choices are 1, 2, 4 and 9, written into the command names. They are not a running index: the
// fourth row is 9, so a row number cannot be used in place of the command.
const RMenuItemConst kChangeWorkStyle_PaperDivideMenu[] = {
    {cmChangeWorkStyle_PaperDivide1, 0, false, false, false},
    {cmChangeWorkStyle_PaperDivide2, 0, false, false, false},
    {cmChangeWorkStyle_PaperDivide4, 0, false, false, false},
    {cmChangeWorkStyle_PaperDivide9, 0, false, false, false},
};
// Thirteen entries in groups of 3, 4, 1, 3 and 2. The slider popup with paper takes the first
// eleven, the one without paper also drops the first three and so has eight. Both end at Zoom25
// without a line, as the toggle and cmChangeWorkStyle_Zoom are missing there.
const RMenuItemConst kChangeWorkStyle_ZoomMenu[] = {
    {cmChangeWorkStyle_ZoomNormal, 0, false, false, false},
    {cmChangeWorkStyle_ZoomWidth, 0, false, false, false},
    {cmChangeWorkStyle_ZoomHeight, 0, false, false, true},
    {cmChangeWorkStyle_Zoom400, 0, false, false, false},
    {cmChangeWorkStyle_Zoom200, 0, false, false, false},
    {cmChangeWorkStyle_Zoom150, 0, false, false, false},
    {cmChangeWorkStyle_Zoom125, 0, false, false, true},
    {cmChangeWorkStyle_Zoom100, 0, false, false, true},
    {cmChangeWorkStyle_Zoom75, 0, false, false, false},
    {cmChangeWorkStyle_Zoom50, 0, false, false, false},
    {cmChangeWorkStyle_Zoom25, 0, false, false, true},
    {cmChangeWorkStyle_ZoomToggle, 0, false, false, false},
    {cmChangeWorkStyle_Zoom, 0, false, false, false},
};
// A display switch, a line, then four sizes from big to minimum. Showing the margin and choosing
// its size are thus separate commands.
const RMenuItemConst kChangeWorkStyle_PageMarginMenu[] = {
    {cmChangeWorkStyle_PageMarginVisible, 0, false, false, true},
    {cmChangeWorkStyle_PageMarginBig, 0, false, false, false},
    {cmChangeWorkStyle_PageMarginNormal, 0, false, false, false},
    {cmChangeWorkStyle_PageMarginSmall, 0, false, false, false},
    {cmChangeWorkStyle_PageMarginMinimum, 0, false, false, false},
};
// The longest table, twenty entries: eight for the header, eight for the footer in the same order,
// four for numbering. Row n of the header matches row n + 8 of the footer, for example the
// template rows 3 and 11. Lines follow the two DistanceY rows, so a setting added to one block
// belongs in the other before its last row.
const RMenuItemConst kChangeWorkStyle_PageNombreMenu[] = {
    {cmChangeWorkStyle_PageNombreHeaderVisible, 0, false, false, false},
    {cmChangeWorkStyle_PageNombreHeaderNombreCommand, 0, false, false, false},
    {cmChangeWorkStyle_PageNombreHeaderTemplateMenu, 0, true, false, false},
    {cmChangeWorkStyle_PageNombreHeaderDecoMenu, 0, true, false, false},
    {cmChangeWorkStyle_PageNombreHeaderFontNameMenu, cmChangeWorkStyle_PageNombreHeaderFontName, true, true, false},
    {cmChangeWorkStyle_PageNombreHeaderFontSizeRatio, 0, false, false, false},
    {cmChangeWorkStyle_PageNombreHeaderDistanceX, 0, false, false, false},
    {cmChangeWorkStyle_PageNombreHeaderDistanceY, 0, false, false, true},
    {cmChangeWorkStyle_PageNombreFooterVisible, 0, false, false, false},
    {cmChangeWorkStyle_PageNombreFooterNombreCommand, 0, false, false, false},
    {cmChangeWorkStyle_PageNombreFooterTemplateMenu, 0, true, false, false},
    {cmChangeWorkStyle_PageNombreFooterDecoMenu, 0, true, false, false},
    {cmChangeWorkStyle_PageNombreFooterFontNameMenu, cmChangeWorkStyle_PageNombreFooterFontName, true, true, false},
    {cmChangeWorkStyle_PageNombreFooterFontSizeRatio, 0, false, false, false},
    {cmChangeWorkStyle_PageNombreFooterDistanceX, 0, false, false, false},
    {cmChangeWorkStyle_PageNombreFooterDistanceY, 0, false, false, true},
    {cmChangeWorkStyle_EditPageLineCount, 0, false, false, false},
    {cmChangeWorkStyle_PageNombrePageNumberStartOffset, 0, false, false, false},
    {cmChangeWorkStyle_PageNombrePageNumberTopNoNombrePageCount, 0, false, false, false},
    {cmChangeWorkStyle_PageNombreIsOnlyOneOnPaperDivide, 0, false, false, false},
};
// Left, centre and right each open a run-time submenu with a carried command of its own. The
// position is known from that command alone once an entry is picked.
const RMenuItemConst kChangeWorkStyle_PageNombreHeaderTemplateMenu[] = {
    {cmChangeWorkStyle_PageNombreHeaderTemplateLeftMenu, cmChangeWorkStyle_PageNombreHeaderTemplateLeft, true, true, false},
    {cmChangeWorkStyle_PageNombreHeaderTemplateCenterMenu, cmChangeWorkStyle_PageNombreHeaderTemplateCenter, true, true, false},
    {cmChangeWorkStyle_PageNombreHeaderTemplateRightMenu, cmChangeWorkStyle_PageNombreHeaderTemplateRight, true, true, false},
};
// The switch is plain and the kind is built at run time with entries carrying
// cmChangeWorkStyle_PageNombreHeaderDecoKind. This opener has no table, unlike the
// cmChangeWorkStyle_PageNombreHeaderDecoMenu that leads here.
const RMenuItemConst kChangeWorkStyle_PageNombreHeaderDecoMenu[] = {
    {cmChangeWorkStyle_PageNombreHeaderDecoVisible, 0, false, false, false},
    {cmChangeWorkStyle_PageNombreHeaderDecoKindMenu, cmChangeWorkStyle_PageNombreHeaderDecoKind, true, true, false},
};
// Counterpart of the header's template table with Footer commands. Mixing a Header command into a
// row would send the pick to the header, as the carried command is what decides.
const RMenuItemConst kChangeWorkStyle_PageNombreFooterTemplateMenu[] = {
    {cmChangeWorkStyle_PageNombreFooterTemplateLeftMenu, cmChangeWorkStyle_PageNombreFooterTemplateLeft, true, true, false},
    {cmChangeWorkStyle_PageNombreFooterTemplateCenterMenu, cmChangeWorkStyle_PageNombreFooterTemplateCenter, true, true, false},
    {cmChangeWorkStyle_PageNombreFooterTemplateRightMenu, cmChangeWorkStyle_PageNombreFooterTemplateRight, true, true, false},
};
// Footer version of the decoration switch and kind. The two tables hold separate commands, so
// header and footer can be set independently.
const RMenuItemConst kChangeWorkStyle_PageNombreFooterDecoMenu[] = {
    {cmChangeWorkStyle_PageNombreFooterDecoVisible, 0, false, false, false},
    {cmChangeWorkStyle_PageNombreFooterDecoKindMenu, cmChangeWorkStyle_PageNombreFooterDecoKind, true, true, false},
};
// Three general entries, a line, then eleven constant submenus for the single text kinds.
// cmFontbar and cmColorbar also stand at the head of the customize menu, where they are the second
// and third entries.
const RMenuItemConst kChangeWorkStyle_FontColorMenu[] = {
    {cmFontbar, 0, false, false, false},
    {cmColorbar, 0, false, false, false},
    {cmChangeWorkStyle_DarkModeMenu, 0, true, false, true},
    {cmChangeWorkStyle_FontColorNormalFontMenu, 0, true, false, false},
    {cmChangeWorkStyle_FontColorSelectFontMenu, 0, true, false, false},
    {cmChangeWorkStyle_FontColorFindFontMenu, 0, true, false, false},
    {cmChangeWorkStyle_FontColorKeywordFontMenu, 0, true, false, false},
    {cmChangeWorkStyle_FontColorMailFontMenu, 0, true, false, false},
    {cmChangeWorkStyle_FontColorUrlFontMenu, 0, true, false, false},
    {cmChangeWorkStyle_FontColorEmphasisFontMenu, 0, true, false, false},
    {cmChangeWorkStyle_FontColorRubiMenu, 0, true, false, false},
    {cmChangeWorkStyle_FontColorKanbunMenu, 0, true, false, false},
    {cmChangeWorkStyle_FontColorEmojiMenu, 0, true, false, false},
    {cmChangeWorkStyle_FontColorEtcMenu, 0, true, false, false},
};
// Two of three entries are run-time submenus. cmChangeAppOption_SunriseSunsetAreaMenu is an
// application option among style commands and is offered again in
// kChangeAppOption_PartsMainMenuMenu, with the same carried command.
const RMenuItemConst kChangeWorkStyle_DarkModeMenu[] = {
    {cmChangeWorkStyle_DarkModeEnable, 0, false, false, false},
    {cmChangeWorkStyle_DarkModeStyleNameMenu, cmChangeWorkStyle_DarkModeStyleName, true, true, false},
    {cmChangeAppOption_SunriseSunsetAreaMenu, cmChangeAppOption_SunriseSunsetArea, true, true, false},
};
// The font submenu is built at run time and heads the table; six plain settings follow. The size
// has two rows, a value and an automatic switch, which the selection font in the next table lacks.
const RMenuItemConst kChangeWorkStyle_FontColorNormalFontMenu[] = {
    {cmChangeWorkStyle_NormalFontNameMenu, cmChangeWorkStyle_NormalFontName, true, true, false},
    {cmChangeWorkStyle_NormalFontSize, 0, false, false, false},
    {cmChangeWorkStyle_NormalFontSizeAutoEnable, 0, false, false, false},
    {cmChangeWorkStyle_NormalFontBold, 0, false, false, false},
    {cmChangeWorkStyle_NormalFontItalic, 0, false, false, false},
    {cmChangeWorkStyle_NormalFontTextColor, 0, false, false, false},
    {cmChangeWorkStyle_NormalFontBackColor, 0, false, false, false},
};
// Close to the normal font table but without the size rows and with an added background opacity,
// so rows do not match by position: Bold is second here and fourth there.
const RMenuItemConst kChangeWorkStyle_FontColorSelectFontMenu[] = {
    {cmChangeWorkStyle_SelectFontNameMenu, cmChangeWorkStyle_SelectFontName, true, true, false},
    {cmChangeWorkStyle_SelectFontBold, 0, false, false, false},
    {cmChangeWorkStyle_SelectFontItalic, 0, false, false, false},
    {cmChangeWorkStyle_SelectFontTextColor, 0, false, false, false},
    {cmChangeWorkStyle_SelectFontBackColor, 0, false, false, false},
    {cmChangeWorkStyle_SelectFontBackOpacity, 0, false, false, false},
};
// Two blocks of five, Enable, TextColor, BackColor, BackOpacity and LineProperty, for a find hit
// and for the hit at the caret, then the print switch: 5, 5 and 1. The blocks use different
// commands, so the hit at the caret can look different.
const RMenuItemConst kChangeWorkStyle_FontColorFindFontMenu[] = {
    {cmChangeWorkStyle_FindFontEnable, 0, false, false, false},
    {cmChangeWorkStyle_FindFontTextColor, 0, false, false, false},
    {cmChangeWorkStyle_FindFontBackColor, 0, false, false, false},
    {cmChangeWorkStyle_FindFontBackOpacity, 0, false, false, false},
    {cmChangeWorkStyle_FindFontLineProperty, 0, false, false, true},
    {cmChangeWorkStyle_FindOnCaretFontEnable, 0, false, false, false},
    {cmChangeWorkStyle_FindOnCaretFontTextColor, 0, false, false, false},
    {cmChangeWorkStyle_FindOnCaretFontBackColor, 0, false, false, false},
    {cmChangeWorkStyle_FindOnCaretFontBackOpacity, 0, false, false, false},
    {cmChangeWorkStyle_FindOnCaretFontLineProperty, 0, false, false, true},
    {cmChangeWorkStyle_FindFontPrint, 0, false, false, false},
};
// The same five settings, in the same order, as one block of the find font table. The mail and URL
// tables after it follow the pattern as well, so a new property would have to be added in each.
const RMenuItemConst kChangeWorkStyle_FontColorKeywordFontMenu[] = {
    {cmChangeWorkStyle_KeywordFontEnable, 0, false, false, false},
    {cmChangeWorkStyle_KeywordFontTextColor, 0, false, false, false},
    {cmChangeWorkStyle_KeywordFontBackColor, 0, false, false, false},
    {cmChangeWorkStyle_KeywordFontBackOpacity, 0, false, false, false},
    {cmChangeWorkStyle_KeywordFontLineProperty, 0, false, false, false},
};
// Five Mail commands in the pattern of the keyword table. Enable comes first, ahead of the
// settings it concerns.
const RMenuItemConst kChangeWorkStyle_FontColorMailFontMenu[] = {
    {cmChangeWorkStyle_MailFontEnable, 0, false, false, false},
    {cmChangeWorkStyle_MailFontTextColor, 0, false, false, false},
    {cmChangeWorkStyle_MailFontBackColor, 0, false, false, false},
    {cmChangeWorkStyle_MailFontBackOpacity, 0, false, false, false},
    {cmChangeWorkStyle_MailFontLineProperty, 0, false, false, false},
};
// Third table of the pattern, after keyword and mail. It styles the text; opening the address is
// cmExecuteUrl, in kLinkMenu and in the body popup on a URL.
const RMenuItemConst kChangeWorkStyle_FontColorUrlFontMenu[] = {
    {cmChangeWorkStyle_UrlFontEnable, 0, false, false, false},
    {cmChangeWorkStyle_UrlFontTextColor, 0, false, false, false},
    {cmChangeWorkStyle_UrlFontBackColor, 0, false, false, false},
    {cmChangeWorkStyle_UrlFontBackOpacity, 0, false, false, false},
    {cmChangeWorkStyle_UrlFontLineProperty, 0, false, false, false},
};
// Has a run-time font submenu, which the keyword, mail and URL tables do not, and one colour
// instead of the text and background pair. Its four rows therefore cannot be lined up with theirs.
const RMenuItemConst kChangeWorkStyle_FontColorEmphasisFontMenu[] = {
    {cmChangeWorkStyle_EmphasisFontEnable, 0, false, false, false},
    {cmChangeWorkStyle_EmphasisFontNameMenu, cmChangeWorkStyle_EmphasisFontName, true, true, false},
    {cmChangeWorkStyle_EmphasisFontBold, 0, false, false, false},
    {cmChangeWorkStyle_EmphasisFontColor, 0, false, false, false},
};
// Two switches, SameNormalFont and SameColorEnable, stand just before the settings they relate to:
// the font submenu and the text colour. The font entries arrive as cmChangeWorkStyle_RubiFontName.
const RMenuItemConst kChangeWorkStyle_FontColorRubiMenu[] = {
    {cmChangeWorkStyle_RubiFontSameNormalFont, 0, false, false, false},
    {cmChangeWorkStyle_RubiFontNameMenu, cmChangeWorkStyle_RubiFontName, true, true, false},
    {cmChangeWorkStyle_RubiFontSizeRatio, 0, false, false, false},
    {cmChangeWorkStyle_RubiPositionRatio, 0, false, false, false},
    {cmChangeWorkStyle_RubiTextSameColorEnable, 0, false, false, false},
    {cmChangeWorkStyle_RubiTextColor, 0, false, false, false},
};
// As the table above but without a position row, so five entries against six. The run-time font
// submenu is again second, after the switch for using the normal font.
const RMenuItemConst kChangeWorkStyle_FontColorKanbunMenu[] = {
    {cmChangeWorkStyle_KanbunFontSameNormalFont, 0, false, false, false},
    {cmChangeWorkStyle_KanbunFontNameMenu, cmChangeWorkStyle_KanbunFontName, true, true, false},
    {cmChangeWorkStyle_KanbunFontSizeRatio, 0, false, false, false},
    {cmChangeWorkStyle_KanbunTextSameColorEnable, 0, false, false, false},
    {cmChangeWorkStyle_KanbunTextColor, 0, false, false, false},
};
// Three switches. The cache switch here is a style command; the cache file has its own settings
// under cmChangeAppOption_EmojiCashFileMenu in the customize menu.
const RMenuItemConst kChangeWorkStyle_FontColorEmojiMenu[] = {
    {cmChangeWorkStyle_EmojiColorEnable, 0, false, false, false},
    {cmChangeWorkStyle_EmojiColorCashEnable, 0, false, false, false},
    {cmChangeWorkStyle_EmojiColorPrintEnable, 0, false, false, false},
};
// Collects two switches that belong to none of the text kinds listed before it in the parent
// table. The first is named Toggle and the second Enable, but both are plain rows.
const RMenuItemConst kChangeWorkStyle_FontColorEtcMenu[] = {
    {cmChangeWorkStyle_NormalFontFixedPitchToggle, 0, false, false, false},
    {cmChangeWorkStyle_AdvancedUnicodeEnable, 0, false, false, false},
};
// Eight constant submenus in one group. Since no entry acts directly, each row depends on
// ConstantMenuTables: without the matching table row, FindMenuTable would give null for it.
const RMenuItemConst kChangeWorkStyle_TextFormatMenu[] = {
    {cmChangeWorkStyle_VerticalMenu, 0, true, false, false},
    {cmChangeWorkStyle_PartitionMenu, 0, true, false, false},
    {cmChangeWorkStyle_LineCountMenu, 0, true, false, false},
    {cmChangeWorkStyle_LineSpaceMenu, 0, true, false, false},
    {cmChangeWorkStyle_CharSpaceMenu, 0, true, false, false},
    {cmChangeWorkStyle_WrapMenu, 0, true, false, false},
    {cmChangeWorkStyle_WrapTailMenu, 0, true, false, false},
    {cmChangeWorkStyle_MarkupMenu, 0, true, false, false},
};
// The two directions are separate commands above the line; below it are seven settings for
// vertical text. The direction is chosen by picking the wanted one, not by toggling.
const RMenuItemConst kChangeWorkStyle_VerticalMenu[] = {
    {cmChangeWorkStyle_NotVertical, 0, false, false, false},
    {cmChangeWorkStyle_Vertical, 0, false, false, true},
    {cmChangeWorkStyle_VerticalRowAuto, 0, false, false, false},
    {cmChangeWorkStyle_VerticalRowChar, 0, false, false, false},
    {cmChangeWorkStyle_VerticalRowMaxCharLength, 0, false, false, false},
    {cmChangeWorkStyle_VerticalRowFontHeightNormal, 0, false, false, false},
    {cmChangeWorkStyle_VerticalRowSmallFontSizeCharCount, 0, false, false, false},
    {cmChangeWorkStyle_VerticalRowSmallFontSizeRatio, 0, false, false, false},
    {cmChangeWorkStyle_VerticalGreece, 0, false, false, false},
};
// Counts 1 to 3 are constant commands, then a line and the parallel switch. A fourth column count
// would need a new command and the line flag moved from PartitionCount3 to it.
const RMenuItemConst kChangeWorkStyle_PartitionMenu[] = {
    {cmChangeWorkStyle_PartitionCount1, 0, false, false, false},
    {cmChangeWorkStyle_PartitionCount2, 0, false, false, false},
    {cmChangeWorkStyle_PartitionCount3, 0, false, false, true},
    {cmChangeWorkStyle_PartitionParallel, 0, false, false, false},
};
// cmChangeWorkStyle_EditPageLineCount also stands in the page number table and in the page
// separator table, three places in all. It is one command, so all three change the same setting.
const RMenuItemConst kChangeWorkStyle_LineCountMenu[] = {
    {cmChangeWorkStyle_LineCountInPartition, 0, false, false, false},
    {cmChangeWorkStyle_EditPageLineCount, 0, false, false, false},
};
// Six fixed ratios, 0, 20, 40, 70, 100 and 150, a line, then the dialog for other values. The
// steps are uneven, so a ratio has to be read from its command and not computed from the row.
const RMenuItemConst kChangeWorkStyle_LineSpaceMenu[] = {
    {cmChangeWorkStyle_LineSpaceRatio0, 0, false, false, false},
    {cmChangeWorkStyle_LineSpaceRatio20, 0, false, false, false},
    {cmChangeWorkStyle_LineSpaceRatio40, 0, false, false, false},
    {cmChangeWorkStyle_LineSpaceRatio70, 0, false, false, false},
    {cmChangeWorkStyle_LineSpaceRatio100, 0, false, false, false},
    {cmChangeWorkStyle_LineSpaceRatio150, 0, false, false, true},
    {cmChangeWorkStyle_LineSpaceRatioDialog, 0, false, false, false},
};
// Five fixed ratios and a dialog. The numbers in the names are padded to three digits, from 000 to
// 050, unlike those of the line space table, which matters when a further constant is named.
const RMenuItemConst kChangeWorkStyle_CharSpaceMenu[] = {
    {cmChangeWorkStyle_CharSpaceRatio000, 0, false, false, false},
    {cmChangeWorkStyle_CharSpaceRatio002, 0, false, false, false},
    {cmChangeWorkStyle_CharSpaceRatio005, 0, false, false, false},
    {cmChangeWorkStyle_CharSpaceRatio020, 0, false, false, false},
    {cmChangeWorkStyle_CharSpaceRatio050, 0, false, false, true},
    {cmChangeWorkStyle_CharSpaceRatioDialog, 0, false, false, false},
};
// Groups of 3, 2 and 2: the way of wrapping, the area outside the wrap, and the wrap line. Each of
// the last two groups starts with its Visible switch.
const RMenuItemConst kChangeWorkStyle_WrapMenu[] = {
    {cmChangeWorkStyle_WrapNone, 0, false, false, false},
    {cmChangeWorkStyle_WrapAuto, 0, false, false, false},
    {cmChangeWorkStyle_WrapHankakuLength, 0, false, false, true},
    {cmChangeWorkStyle_WrapOutVisible, 0, false, false, false},
    {cmChangeWorkStyle_WrapOutBackColor, 0, false, false, true},
    {cmChangeWorkStyle_WraplineVisible, 0, false, false, false},
    {cmChangeWorkStyle_WraplineLineProperty, 0, false, false, false},
};
// Four settings, a line, then the clearing entry. The hanging length is offered as two commands, 1
// and 2, and not as a value to enter.
const RMenuItemConst kChangeWorkStyle_WrapTailMenu[] = {
    {cmChangeWorkStyle_WrapTailHangCharLength1, 0, false, false, false},
    {cmChangeWorkStyle_WrapTailHangCharLength2, 0, false, false, false},
    {cmChangeWorkStyle_WrapTailAdjustEnable, 0, false, false, false},
    {cmChangeWorkStyle_WrapWordWrapEnable, 0, false, false, true},
    {cmChangeWorkStyle_WrapTailAdjustClear, 0, false, false, false},
};
// Three switches and a run-time submenu for the kind, whose entries carry
// cmChangeWorkStyle_NovelKind. That submenu follows directly on the NovelMarkup switch it goes
// with.
const RMenuItemConst kChangeWorkStyle_MarkupMenu[] = {
    {cmChangeWorkStyle_VlMarkupEnable, 0, false, false, false},
    {cmChangeWorkStyle_AozoraMarkupEnable, 0, false, false, false},
    {cmChangeWorkStyle_NovelMarkupEnable, 0, false, false, false},
    {cmChangeWorkStyle_NovelKindMenu, cmChangeWorkStyle_NovelKind, true, true, false},
};
// Groups of 6, 2 and 2 with three run-time submenus: line number kind, font, and bookmark line
// number kind. The two kind submenus carry different commands, which is how a pick for the
// bookmark bar differs from one for the body.
const RMenuItemConst kChangeWorkStyle_LineNoMenu[] = {
    {cmChangeWorkStyle_LineNoVisible, 0, false, false, false},
    {cmChangeWorkStyle_LineNoKindMenu, cmChangeWorkStyle_LineNoKind, true, true, false},
    {cmChangeWorkStyle_LineNoFontNameMenu, cmChangeWorkStyle_LineNoFontName, true, true, false},
    {cmChangeWorkStyle_LineNoFontSizeRatio, 0, false, false, false},
    {cmChangeWorkStyle_LineNoFontTextColor, 0, false, false, false},
    {cmChangeWorkStyle_LineNoFontBackColor, 0, false, false, true},
    {cmChangeWorkStyle_LineNoCaretTextColor, 0, false, false, false},
    {cmChangeWorkStyle_LineNoCaretBackColor, 0, false, false, true},
    {cmChangeWorkStyle_BookmarkLineNoVisible, 0, false, false, false},
    {cmChangeWorkStyle_BookmarkLineNoKindMenu, cmChangeWorkStyle_BookmarkLineNoKind, true, true, false},
};
// Five constant submenus without direct entries. The blinking and system caret options are not
// below this table but in kChangeAppOption_CaretMenu, as those are application options and these
// belong to the style.
const RMenuItemConst kChangeWorkStyle_CaretImeMenu[] = {
    {cmChangeWorkStyle_CaretMenu, 0, true, false, false},
    {cmChangeWorkStyle_CaretLineMenu, 0, true, false, false},
    {cmChangeWorkStyle_CaretIndicatorMenu, 0, true, false, false},
    {cmChangeWorkStyle_FreeCaretMenu, 0, true, false, false},
    {cmChangeWorkStyle_ImeCaretMenu, 0, true, false, false},
};
// The automatic colour switch comes right before the fixed colour. Five plain rows, no line, no
// submenu.
const RMenuItemConst kChangeWorkStyle_CaretMenu[] = {
    {cmChangeWorkStyle_CaretWidthRatio, 0, false, false, false},
    {cmChangeWorkStyle_CaretOverHangRatio, 0, false, false, false},
    {cmChangeWorkStyle_CaretAutoColorEnable, 0, false, false, false},
    {cmChangeWorkStyle_CaretColor, 0, false, false, false},
    {cmChangeWorkStyle_CaretOpacity, 0, false, false, false},
};
// The background of the caret line takes three rows above the line, the drawn line two below.
// CaretLineBackVisible and CaretLineVisible are different switches, so either can be on without
// the other.
const RMenuItemConst kChangeWorkStyle_CaretLineMenu[] = {
    {cmChangeWorkStyle_CaretLineBackVisible, 0, false, false, false},
    {cmChangeWorkStyle_CaretLineBackColor, 0, false, false, false},
    {cmChangeWorkStyle_CaretLineBackOpacity, 0, false, false, true},
    {cmChangeWorkStyle_CaretLineVisible, 0, false, false, false},
    {cmChangeWorkStyle_CaretLineProperty, 0, false, false, false},
};
// The kind is picked from a run-time submenu, so its choices are not fixed by this array; only the
// carried command, cmChangeWorkStyle_CaretIndicatorKind, is.
const RMenuItemConst kChangeWorkStyle_CaretIndicatorMenu[] = {
    {cmChangeWorkStyle_CaretIndicatorVisible, 0, false, false, false},
    {cmChangeWorkStyle_CaretIndicatorKindMenu, cmChangeWorkStyle_CaretIndicatorKind, true, true, false},
};
// A switch and a colour with no opacity row, unlike the normal caret and the IME caret tables.
const RMenuItemConst kChangeWorkStyle_FreeCaretMenu[] = {
    {cmChangeWorkStyle_FreeCaretEnable, 0, false, false, false},
    {cmChangeWorkStyle_FreeCaretColor, 0, false, false, false},
};
// Caret colour and opacity first, then distance and colour of the underline. There is no switch in
// this table: the four rows set values.
const RMenuItemConst kChangeWorkStyle_ImeCaretMenu[] = {
    {cmChangeWorkStyle_ImeCaretColor, 0, false, false, false},
    {cmChangeWorkStyle_ImeCaretOpacity, 0, false, false, false},
    {cmChangeWorkStyle_ImeUnderlineDistanceRatio, 0, false, false, false},
    {cmChangeWorkStyle_ImeUnderlineColor, 0, false, false, false},
};
// The space symbols have their own submenu above the line; twelve entries follow. Return, Eof, Tab
// and CellEof come as pairs of a switch and a run-time kind, 4 x 2 = 8 rows, KaiPage has a switch
// alone, and colour, opacity and print close the table.
const RMenuItemConst kChangeWorkStyle_SymbolMenu[] = {
    {cmChangeWorkStyle_SymbolSpaceMenu, 0, true, false, true},
    {cmChangeWorkStyle_SymbolReturnVisible, 0, false, false, false},
    {cmChangeWorkStyle_SymbolReturnKindMenu, cmChangeWorkStyle_SymbolReturnKind, true, true, false},
    {cmChangeWorkStyle_SymbolEofVisible, 0, false, false, false},
    {cmChangeWorkStyle_SymbolEofKindMenu, cmChangeWorkStyle_SymbolEofKind, true, true, false},
    {cmChangeWorkStyle_SymbolTabVisible, 0, false, false, false},
    {cmChangeWorkStyle_SymbolTabKindMenu, cmChangeWorkStyle_SymbolTabKind, true, true, false},
    {cmChangeWorkStyle_SymbolCellEofVisible, 0, false, false, false},
    {cmChangeWorkStyle_SymbolCellEofKindMenu, cmChangeWorkStyle_SymbolCellEofKind, true, true, false},
    {cmChangeWorkStyle_SymbolKaiPageVisible, 0, false, false, false},
    {cmChangeWorkStyle_SymbolColor, 0, false, false, false},
    {cmChangeWorkStyle_SymbolOpacity, 0, false, false, false},
    {cmChangeWorkStyle_SymbolPrintEnable, 0, false, false, false},
};
// Two blocks of four in the same order, half width above the line and full width below: Visible,
// Kind, Color, Opacity. Both kinds are run-time submenus, told apart by their carried commands.
const RMenuItemConst kChangeWorkStyle_SymbolSpaceMenu[] = {
    {cmChangeWorkStyle_SymbolHankakuSpaceVisible, 0, false, false, false},
    {cmChangeWorkStyle_SymbolHankakuSpaceKindMenu, cmChangeWorkStyle_SymbolHankakuSpaceKind, true, true, false},
    {cmChangeWorkStyle_SymbolHankakuSpaceColor, 0, false, false, false},
    {cmChangeWorkStyle_SymbolHankakuSpaceOpacity, 0, false, false, true},
    {cmChangeWorkStyle_SymbolZenkakuSpaceVisible, 0, false, false, false},
    {cmChangeWorkStyle_SymbolZenkakuSpaceKindMenu, cmChangeWorkStyle_SymbolZenkakuSpaceKind, true, true, false},
    {cmChangeWorkStyle_SymbolZenkakuSpaceColor, 0, false, false, false},
    {cmChangeWorkStyle_SymbolZenkakuSpaceOpacity, 0, false, false, false},
};
// Switch, run-time kind and line property for the lines themselves, then two constant submenus for
// other kinds of lines. cmChangeWorkStyle_GaplineKindMenu thus has no table, while the last two
// openers must have one.
const RMenuItemConst kChangeWorkStyle_GaplineMenu[] = {
    {cmChangeWorkStyle_GaplineVisible, 0, false, false, false},
    {cmChangeWorkStyle_GaplineKindMenu, cmChangeWorkStyle_GaplineKind, true, true, false},
    {cmChangeWorkStyle_GaplineLineProperty, 0, false, false, false},
    {cmChangeWorkStyle_EditPageSeparatorMenu, 0, true, false, false},
    {cmChangeWorkStyle_InlineJitsukiJiyoseLineMenu, 0, true, false, false},
};
// Groups of 3 and 2: the page separator with its line count, then the deadline page separator. The
// line count row has the flag, so it has to stay last in its group.
const RMenuItemConst kChangeWorkStyle_EditPageSeparatorMenu[] = {
    {cmChangeWorkStyle_EditPageSeparatorVisible, 0, false, false, false},
    {cmChangeWorkStyle_EditPageSeparatorLineProperty, 0, false, false, false},
    {cmChangeWorkStyle_EditPageLineCount, 0, false, false, true},
    {cmChangeWorkStyle_EditDeadlinePageSeparatorVisible, 0, false, false, false},
    {cmChangeWorkStyle_EditDeadlinePageSeparatorLineProperty, 0, false, false, false},
};
// A switch and a line property, the smallest form of the pattern that the page separator table
// uses twice.
const RMenuItemConst kChangeWorkStyle_InlineJitsukiJiyoseLineMenu[] = {
    {cmChangeWorkStyle_InlineJitsukiJiyoseLineVisible, 0, false, false, false},
    {cmChangeWorkStyle_InlineJitsukiJiyoseLineProperty, 0, false, false, false},
};
// Splits the settings between the scroll bars of the body and those named All, which have colours.
// Both submenus are constant.
const RMenuItemConst kChangeWorkStyle_ScrollbarMenu[] = {
    {cmChangeWorkStyle_BodyScrollbarMenu, 0, true, false, false},
    {cmChangeWorkStyle_ScrollbarAllMenu, 0, true, false, false},
};
// Groups of 3, 3 and 2: visibility, size, and scrolling of the body and the sidebar. Automatic
// visibility is a command beside the two fixed directions and comes before them.
const RMenuItemConst kChangeWorkStyle_BodyScrollbarMenu[] = {
    {cmChangeWorkStyle_BodyScrollbarVisibleAuto, 0, false, false, false},
    {cmChangeWorkStyle_BodyScrollbarVerticalVisible, 0, false, false, false},
    {cmChangeWorkStyle_BodyScrollbarHorizontalVisible, 0, false, false, true},
    {cmChangeWorkStyle_BodyScrollbarSizeNoChange, 0, false, false, false},
    {cmChangeWorkStyle_BodyScrollbarActiveSize, 0, false, false, false},
    {cmChangeWorkStyle_BodyScrollbarDeactiveSize, 0, false, false, true},
    {cmChangeWorkStyle_BodySidebarScrollUnitIsLine, 0, false, false, false},
    {cmChangeWorkStyle_BodySidebarScrollbarNoOpacity, 0, false, false, false},
};
// One switch, then four pairs of colour and opacity for grab, bar, mark and triangle button: 1 + 4
// x 2 = 9 rows. A new part would add two rows to keep the pairs.
const RMenuItemConst kChangeWorkStyle_ScrollbarAllMenu[] = {
    {cmChangeWorkStyle_AllScrollbarColorIsStyleColor, 0, false, false, false},
    {cmChangeWorkStyle_AllScrollbarGrabColor, 0, false, false, false},
    {cmChangeWorkStyle_AllScrollbarGrabOpacity, 0, false, false, false},
    {cmChangeWorkStyle_AllScrollbarBarColor, 0, false, false, false},
    {cmChangeWorkStyle_AllScrollbarBarOpacity, 0, false, false, false},
    {cmChangeWorkStyle_AllScrollbarMarkColor, 0, false, false, false},
    {cmChangeWorkStyle_AllScrollbarMarkOpacity, 0, false, false, false},
    {cmChangeWorkStyle_AllScrollbarTriangleButtonColor, 0, false, false, false},
    {cmChangeWorkStyle_AllScrollbarTriangleButtonOpacity, 0, false, false, false},
};
// Two openers, cmChangeWorkStyle_Hashira and cmChangeWorkStyle_Togaki, have no Menu ending, yet
// their submenu flag is true and both have tables. Code that wants to know whether a row opens a
// submenu has to read the flag.
const RMenuItemConst kChangeWorkStyle_ScenarioMenu[] = {
    {cmChangeWorkStyle_ScenarioFormatMenu, 0, true, false, false},
    {cmChangeWorkStyle_Hashira, 0, true, false, false},
    {cmChangeWorkStyle_SerifuMenu, 0, true, false, false},
    {cmChangeWorkStyle_Togaki, 0, true, false, false},
};
// Lines per page and characters per line come first, then two switches. These are style commands;
// the deadline settings for scenarios are file options in another table.
const RMenuItemConst kChangeWorkStyle_ScenarioFormatMenu[] = {
    {cmChangeWorkStyle_ScenarioLineCountOfPage, 0, false, false, false},
    {cmChangeWorkStyle_ScenarioCharCountOfLine, 0, false, false, false},
    {cmChangeWorkStyle_ScenarioFontSizeAutoEnable, 0, false, false, false},
    {cmChangeWorkStyle_ScenarioPageSeparatorVisible, 0, false, false, false},
};
// Named after its opener, hence without Menu. Indent switch and length are followed by three
// background colours for the line number, which are kept here and not in
// kChangeWorkStyle_LineNoMenu.
const RMenuItemConst kChangeWorkStyle_Hashira[] = {
    {cmChangeWorkStyle_HashiraIndentEnable, 0, false, false, false},
    {cmChangeWorkStyle_HashiraIndentHankakuLength, 0, false, false, false},
    {cmChangeWorkStyle_LineNoHashiraEpisodeBackColor, 0, false, false, false},
    {cmChangeWorkStyle_LineNoHashiraShootedBackColor, 0, false, false, false},
    {cmChangeWorkStyle_LineNoHashiraDontShootBackColor, 0, false, false, false},
};
// Four constant submenus and one switch at the end. From the menu bar their contents lie on the
// fourth level: style, scenario, this table, then for example the trigger table.
const RMenuItemConst kChangeWorkStyle_SerifuMenu[] = {
    {cmChangeWorkStyle_SerifuTriggerMenu, 0, true, false, false},
    {cmChangeWorkStyle_SerifuIndentMenu, 0, true, false, false},
    {cmChangeWorkStyle_SerifuNameMenu, 0, true, false, false},
    {cmChangeWorkStyle_SerifuFontMenu, 0, true, false, false},
    {cmChangeWorkStyle_SerifuAcrossMultiStringEnable, 0, false, false, false},
};
// The trigger kind is chosen in a run-time submenu; the two rows after it are plain. An entry
// picked in the submenu arrives as cmChangeWorkStyle_SerifuTriggerKind.
const RMenuItemConst kChangeWorkStyle_SerifuTriggerMenu[] = {
    {cmChangeWorkStyle_SerifuTriggerKindMenu, cmChangeWorkStyle_SerifuTriggerKind, true, true, false},
    {cmChangeWorkStyle_SerifuKakko, 0, false, false, false},
    {cmChangeWorkStyle_SerifuDivider, 0, false, false, false},
};
// Switch before length, as in the first two rows of the Hashira and Togaki tables. The three
// indents are set by separate commands.
const RMenuItemConst kChangeWorkStyle_SerifuIndentMenu[] = {
    {cmChangeWorkStyle_SerifuIndentEnable, 0, false, false, false},
    {cmChangeWorkStyle_SerifuIndentHankakuLength, 0, false, false, false},
};
// Three rows for restoring the name, one for its alignment. The three character case is a command
// of its own beside the general switch and the length.
const RMenuItemConst kChangeWorkStyle_SerifuNameMenu[] = {
    {cmChangeWorkStyle_SerifuNameRestoreEnable, 0, false, false, false},
    {cmChangeWorkStyle_SerifuName3CharRestoreEnable, 0, false, false, false},
    {cmChangeWorkStyle_SerifuNameRestoreCharLength, 0, false, false, false},
    {cmChangeWorkStyle_SerifuNameBottomAlignmentEnable, 0, false, false, false},
};
// The font name is a run-time submenu, so this short table has three plain rows and one opener
// without a table. The colour offered is for text alone.
const RMenuItemConst kChangeWorkStyle_SerifuFontMenu[] = {
    {cmChangeWorkStyle_SerifuFontEnable, 0, false, false, false},
    {cmChangeWorkStyle_SerifuFontNameMenu, cmChangeWorkStyle_SerifuFontName, true, true, false},
    {cmChangeWorkStyle_SerifuFontBold, 0, false, false, false},
    {cmChangeWorkStyle_SerifuFontTextColor, 0, false, false, false},
};
// The table name follows its opener, as with Hashira. cmChangeWorkStyle_BatuSpaceCharLength is
// grouped here although its name has neither Togaki nor Indent in it.
const RMenuItemConst kChangeWorkStyle_Togaki[] = {
    {cmChangeWorkStyle_TogakiIndentEnable, 0, false, false, false},
    {cmChangeWorkStyle_TogakiIndentHankakuLength, 0, false, false, false},
    {cmChangeWorkStyle_BatuSpaceCharLength, 0, false, false, false},
};
// Mixes two families: the middle command is a window style one, the other two belong to the work
// style. Submenus may do this since each row stands for itself.
const RMenuItemConst kChangeWorkStyle_EtcMenu[] = {
    {cmChangeWorkStyle_SimpleSelectEnable, 0, false, false, false},
    {cmChangeWinStyle_ToolbarCommand, 0, false, false, false},
    {cmChangeWorkStyle_ReadOnly, 0, false, false, false},
};
// Backup and restore above the line, clearing below it, so the step that removes settings is set
// apart from the two that save and bring them back.
const RMenuItemConst kIniManageMenu[] = {
    {cmIniBackup, 0, false, false, false},
    {cmIniRestore, 0, false, false, true},
    {cmIniClear, 0, false, false, false},
};
// Five plain paths with two constant submenus among them, at rows four and six. Those two need
// more than a path, a count for one and a switch and clearing for the other, and so have tables.
const RMenuItemConst kChangeAppOption_FilePathMenu[] = {
    {cmChangeAppOption_DefaultDocumentPath, 0, false, false, false},
    {cmChangeAppOption_FileOptionPath, 0, false, false, false},
    {cmChangeAppOption_BackupPath, 0, false, false, false},
    {cmChangeAppOption_TrashMenu, 0, true, false, false},
    {cmChangeAppOption_ImagePath, 0, false, false, false},
    {cmChangeAppOption_EmojiCashFileMenu, 0, true, false, false},
    {cmChangeAppOption_DiaryPath, 0, false, false, false},
};
// Path and maximum count. Emptying is not offered here: cmTrashCleanup is in kFileCleanup, below
// the file menu.
const RMenuItemConst kChangeAppOption_TrashMenu[] = {
    {cmChangeAppOption_TrashPath, 0, false, false, false},
    {cmChangeAppOption_TrashMaxCount, 0, false, false, false},
};
// Switch, path and clearing. The last command has no cmChangeAppOption_ prefix, as it acts on the
// file and is not an option.
const RMenuItemConst kChangeAppOption_EmojiCashFileMenu[] = {
    {cmChangeAppOption_EmojiCashFileEnable, 0, false, false, false},
    {cmChangeAppOption_EmojiCashFilePath, 0, false, false, false},
    {cmEmojiCashFileClear, 0, false, false, false},
};
// The start kind is a run-time submenu above the line. cmChangeAppOption_ShowFilebarWithoutFile is
// also found in the file bar's table, where it is the fifth row.
const RMenuItemConst kChangeAppOption_ApplicationStartMenu[] = {
    {cmChangeAppOption_AppStartKindMenu, cmChangeAppOption_AppStartKind, true, true, true},
    {cmChangeAppOption_ShowFilebarWithoutFile, 0, false, false, false},
    {cmChangeAppOption_LastFileCloseTerminate, 0, false, false, false},
};
// Three pairs, divided by lines after the second and fourth rows. The first and last rows open
// run-time submenus, for the font and for the animation kind, each with its own carried command.
const RMenuItemConst kChangeAppOption_UiMenu[] = {
    {cmChangeAppOption_UiFontNameMenu, cmChangeAppOption_UiFontName, true, true, false},
    {cmChangeAppOption_UiFontSize, 0, false, false, true},
    {cmChangeAppOption_UiMenuScrollbarActiveSize, 0, false, false, false},
    {cmChangeAppOption_UiMenuScrollbarDeactiveSize, 0, false, false, true},
    {cmChangeAppOption_DialogAnimationEnable, 0, false, false, false},
    {cmChangeAppOption_DialogAnimationKindMenu, cmChangeAppOption_DialogAnimationKind, true, true, false},
};
// Nine constant submenus, one for each part of the window named in the openers. A part added here
// needs its table and its row in ConstantMenuTables before the entry can open.
const RMenuItemConst kChangeAppOption_PartsMenu[] = {
    {cmChangeAppOption_PartsMainMenuMenu, 0, true, false, false},
    {cmChangeAppOption_PartsFileTabMenu, 0, true, false, false},
    {cmChangeAppOption_PartsToolbarMenu, 0, true, false, false},
    {cmChangeAppOption_PartsActionbarMenu, 0, true, false, false},
    {cmChangeAppOption_PartsStatusbarMenu, 0, true, false, false},
    {cmChangeAppOption_PartsFindInputMenu, 0, true, false, false},
    {cmChangeAppOption_PartsDocumentInfoMenu, 0, true, false, false},
    {cmChangeAppOption_PartsStyleMenu, 0, true, false, false},
    {cmChangeAppOption_PartsZoomMenu, 0, true, false, false},
};
// Groups of 1, 10 and 1. Six rows open run-time submenus: two date kinds, the date font, two clock
// kinds and the sunrise area. Kind1 and Kind2 carry different commands, so the two settings stay
// separate even if their lists should look alike.
const RMenuItemConst kChangeAppOption_PartsMainMenuMenu[] = {
    {cmChangeAppOption_MainMenubarVisible, 0, false, false, true},
    {cmChangeAppOption_MainMenubarDateVisible, 0, false, false, false},
    {cmChangeAppOption_MainMenubarDateKind1Menu, cmChangeAppOption_MainMenubarDateKind1, true, true, false},
    {cmChangeAppOption_MainMenubarDateKind2Menu, cmChangeAppOption_MainMenubarDateKind2, true, true, false},
    {cmChangeAppOption_MainMenubarDateNengappiFormatText, 0, false, false, false},
    {cmChangeAppOption_MainMenubarDateNengappiFontNameMenu, cmChangeAppOption_MainMenubarDateNengappiFontName, true, true, false},
    {cmChangeAppOption_MainMenubarClockVisible, 0, false, false, false},
    {cmChangeAppOption_MainMenubarClockKind1Menu, cmChangeAppOption_MainMenubarClockKind1, true, true, false},
    {cmChangeAppOption_MainMenubarClockKind2Menu, cmChangeAppOption_MainMenubarClockKind2, true, true, false},
    {cmChangeAppOption_MainMenubarDateClockChangeByMouseHoverEnable, 0, false, false, false},
    {cmChangeAppOption_SunriseSunsetAreaMenu, cmChangeAppOption_SunriseSunsetArea, true, true, true},
    {cmChangeAppOption_MainMenuButtonVisible, 0, false, false, false},
};
// Three rows on behaviour, the last a run-time submenu that also draws the line, then four mark
// colours. The submenu and the switch before it differ in name by Enable against Menu.
const RMenuItemConst kChangeAppOption_PartsFileTabMenu[] = {
    {cmChangeAppOption_FileTabNewFileButtonVisible, 0, false, false, false},
    {cmChangeAppOption_FileTabClickKindForDocumentInfoEnable, 0, false, false, false},
    {cmChangeAppOption_FileTabClickKindForDocumentInfoMenu, cmChangeAppOption_FileTabClickKindForDocumentInfo, true, true, true},
    {cmChangeAppOption_FileTabMarkColorNew, 0, false, false, false},
    {cmChangeAppOption_FileTabMarkColorRegular, 0, false, false, false},
    {cmChangeAppOption_FileTabMarkColorModified, 0, false, false, false},
    {cmChangeAppOption_FileTabMarkColorModifiedAutoSave, 0, false, false, false},
};
// Two display switches, customizing and clearing. No line is set, so clearing directly follows
// customizing here.
const RMenuItemConst kChangeAppOption_PartsToolbarMenu[] = {
    {cmChangeAppOption_ToolbarVisible, 0, false, false, false},
    {cmChangeAppOption_ToolbarOnFileTab, 0, false, false, false},
    {cmChangeAppOption_ToolbarCustmize, 0, false, false, false},
    {cmChangeAppOption_ToolbarClear, 0, false, false, false},
};
// A switch and a width, both plain. The width is entered through its command and no fixed steps
// are listed.
const RMenuItemConst kChangeAppOption_PartsActionbarMenu[] = {
    {cmChangeAppOption_ActionbarVisible, 0, false, false, false},
    {cmChangeAppOption_ActionbarWidth, 0, false, false, false},
};
// A single row, kept as a submenu so that the status bar is found in the same way as the other
// window parts.
const RMenuItemConst kChangeAppOption_PartsStatusbarMenu[] = {
    {cmChangeAppOption_StatusbarVisible, 0, false, false, false},
};
// Groups of 4 and 2, find above the line and replace below. cmChangeAppOption_ReplaceInputVisible
// is repeated at the end of the popup on the find input's left button.
const RMenuItemConst kChangeAppOption_PartsFindInputMenu[] = {
    {cmChangeAppOption_FindInputVisible, 0, false, false, false},
    {cmChangeAppOption_FindInputWidth, 0, false, false, false},
    {cmChangeAppOption_FindInputPlaceMenu, 0, true, false, false},
    {cmChangeAppOption_FindInputFontNameMenu, cmChangeAppOption_FindInputFontName, true, true, true},
    {cmChangeAppOption_ReplaceInputVisible, 0, false, false, false},
    {cmChangeAppOption_ReplaceConfirm, 0, false, false, false},
};
// One of five place tables with the same order: file tab, tool bar, status bar. The places are
// separate commands, and the row order has no meaning beyond display.
const RMenuItemConst kChangeAppOption_FindInputPlaceMenu[] = {
    {cmChangeAppOption_FindInputOnFileTab, 0, false, false, false},
    {cmChangeAppOption_FindInputOnToolbar, 0, false, false, false},
    {cmChangeAppOption_FindInputOnStatusbar, 0, false, false, false},
};
// A switch and the constant place submenu. What the information shows is chosen elsewhere, in its
// own popup with eight kinds.
const RMenuItemConst kChangeAppOption_PartsDocumentInfoMenu[] = {
    {cmChangeAppOption_DocumentInfoVisible, 0, false, false, false},
    {cmChangeAppOption_DocumentInfoPlaceMenu, 0, true, false, false},
};
// Same three places as for the find input, with DocumentInfo commands. A further place would have
// to be added to all five place tables to be offered for each part.
const RMenuItemConst kChangeAppOption_DocumentInfoPlaceMenu[] = {
    {cmChangeAppOption_DocumentInfoOnFileTab, 0, false, false, false},
    {cmChangeAppOption_DocumentInfoOnToolbar, 0, false, false, false},
    {cmChangeAppOption_DocumentInfoOnStatusbar, 0, false, false, false},
};
// Tab settings above the line, the style menu below it, 4 and 2 entries. Three of the first four
// commands are shared with the style management table; StyleTabOnStatusbar is the one found here
// alone.
const RMenuItemConst kChangeAppOption_PartsStyleMenu[] = {
    {cmChangeAppOption_StyleTabVisible, 0, false, false, false},
    {cmChangeAppOption_StyleTabOnStatusbar, 0, false, false, false},
    {cmChangeAppOption_StyleTabAllVisible, 0, false, false, false},
    {cmChangeAppOption_StyleEditDialog, 0, false, false, true},
    {cmChangeAppOption_StyleMenuVisible, 0, false, false, false},
    {cmChangeAppOption_StyleMenuPlaceMenu, 0, true, false, false},
};
// Places for the style menu, in the usual order. The style tab has no such table: its place is the
// one switch cmChangeAppOption_StyleTabOnStatusbar in the parent.
const RMenuItemConst kChangeAppOption_StyleMenuPlaceMenu[] = {
    {cmChangeAppOption_StyleMenuOnFileTab, 0, false, false, false},
    {cmChangeAppOption_StyleMenuOnToolbar, 0, false, false, false},
    {cmChangeAppOption_StyleMenuOnStatusbar, 0, false, false, false},
};
// Groups of 3, 2 and 1: slider, menu, and the switch that concerns both by its name. Both place
// submenus carry the line flag, so each closes its group.
const RMenuItemConst kChangeAppOption_PartsZoomMenu[] = {
    {cmChangeAppOption_ZoomSliderVisible, 0, false, false, false},
    {cmChangeAppOption_ZoomSliderNumberVisible, 0, false, false, false},
    {cmChangeAppOption_ZoomSliderPlaceMenu, 0, true, false, true},
    {cmChangeAppOption_ZoomMenuVisible, 0, false, false, false},
    {cmChangeAppOption_ZoomMenuPlaceMenu, 0, true, false, true},
    {cmChangeAppOption_ZoomOnlyPaperVisible, 0, false, false, false},
};
// The slider and the zoom menu have separate place tables, so the two can be put in different
// parts of the window.
const RMenuItemConst kChangeAppOption_ZoomSliderPlaceMenu[] = {
    {cmChangeAppOption_ZoomSliderOnFileTab, 0, false, false, false},
    {cmChangeAppOption_ZoomSliderOnToolbar, 0, false, false, false},
    {cmChangeAppOption_ZoomSliderOnStatusbar, 0, false, false, false},
};
// Last of the five place tables. The three commands differ from the slider's by Menu against
// Slider, an easy slip when rows are copied.
const RMenuItemConst kChangeAppOption_ZoomMenuPlaceMenu[] = {
    {cmChangeAppOption_ZoomMenuOnFileTab, 0, false, false, false},
    {cmChangeAppOption_ZoomMenuOnToolbar, 0, false, false, false},
    {cmChangeAppOption_ZoomMenuOnStatusbar, 0, false, false, false},
};
// The common settings first, then thirteen tables for single bars, all constant. The thirteen
// begin with the command that shows the bar itself, so each bar can also be opened from its
// settings.
const RMenuItemConst kChangeAppOption_SidebarMenu[] = {
    {cmChangeAppOption_SidebarcommonMenu, 0, true, false, false},
    {cmChangeAppOption_FilebarMenu, 0, true, false, false},
    {cmChangeAppOption_OutlinebarMenu, 0, true, false, false},
    {cmChangeAppOption_FindbarMenu, 0, true, false, false},
    {cmChangeAppOption_BookmarkbarMenu, 0, true, false, false},
    {cmChangeAppOption_NotebarMenu, 0, true, false, false},
    {cmChangeAppOption_LibrarybarMenu, 0, true, false, false},
    {cmChangeAppOption_CharactorbarMenu, 0, true, false, false},
    {cmChangeAppOption_IdeabarMenu, 0, true, false, false},
    {cmChangeAppOption_AibarMenu, 0, true, false, false},
    {cmChangeAppOption_DiarybarMenu, 0, true, false, false},
    {cmChangeAppOption_FontbarMenu, 0, true, false, false},
    {cmChangeAppOption_ColorbarMenu, 0, true, false, false},
    {cmChangeAppOption_CustbarMenu, 0, true, false, false},
};
// Width and side are plain; the scroll bar settings are a constant submenu one level further down,
// the fifth from the menu bar.
const RMenuItemConst kChangeAppOption_SidebarcommonMenu[] = {
    {cmChangeAppOption_SidebarMinWidth, 0, false, false, false},
    {cmChangeAppOption_SidebarIsRight, 0, false, false, false},
    {cmChangeAppOption_SidebarScrollbarMenu, 0, true, false, false},
};
// Two sizes, then two opacities. Colours are missing because this table covers size and opacity
// for the side bar; scroll bar colours are in kChangeWorkStyle_ScrollbarAllMenu.
const RMenuItemConst kChangeAppOption_SidebarScrollbarMenu[] = {
    {cmChangeAppOption_SidebarScrollbarActiveSize, 0, false, false, false},
    {cmChangeAppOption_SidebarScrollbarDeactiveSize, 0, false, false, false},
    {cmChangeAppOption_SidebarScrollbarGrabOpacity, 0, false, false, false},
    {cmChangeAppOption_SidebarScrollbarBarOpacity, 0, false, false, false},
};
// cmFilebar is a plain row here, while in the file menu it is the carried command of the run-time
// submenu cmFilebarMenu. The handler therefore sees the command from two kinds of entries.
const RMenuItemConst kChangeAppOption_FilebarMenu[] = {
    {cmFilebar, 0, false, false, true},
    {cmChangeAppOption_FilebarFontSize, 0, false, false, false},
    {cmChangeAppOption_FilebarLineSpaceRatio, 0, false, false, false},
    {cmChangeAppOption_FilebarHeadSpaceRatio, 0, false, false, false},
    {cmChangeAppOption_ShowFilebarWithoutFile, 0, false, false, false},
    {cmChangeAppOption_FileGroupAddPathMenu, 0, true, false, false},
};
// Customizing and clearing of the added paths. Plain rows, reached through the last entry of the
// file bar's table.
const RMenuItemConst kChangeAppOption_FileGroupAddPathMenu[] = {
    {cmChangeAppOption_FileGroupAddPathCustomize, 0, false, false, false},
    {cmChangeAppOption_FileGroupAddPathClear, 0, false, false, false},
};
// The bar above the line, three sizes below. The same three size commands are in
// kOutlinebarAppearanceMenu under the outline menu, so either table changes the same options.
const RMenuItemConst kChangeAppOption_OutlinebarMenu[] = {
    {cmOutlinebar, 0, false, false, true},
    {cmChangeAppOption_OutlinebarFontSize, 0, false, false, false},
    {cmChangeAppOption_OutlinebarLineSpaceRatio, 0, false, false, false},
    {cmChangeAppOption_OutlinebarHeadSpaceRatio, 0, false, false, false},
};
// After the usual bar command and three sizes come three more switches, for the line number,
// running on opening and clearing on closing: groups of 1 and 6.
const RMenuItemConst kChangeAppOption_FindbarMenu[] = {
    {cmFindbar, 0, false, false, true},
    {cmChangeAppOption_FindbarFontSize, 0, false, false, false},
    {cmChangeAppOption_FindbarLineSpaceRatio, 0, false, false, false},
    {cmChangeAppOption_FindbarHeadSpaceRatio, 0, false, false, false},
    {cmChangeAppOption_FindbarLineNoVisible, 0, false, false, false},
    {cmChangeAppOption_FindbarOpenExecute, 0, false, false, false},
    {cmChangeAppOption_FindbarCloseClear, 0, false, false, false},
};
// The pattern of bar and three sizes with one more row, for the line number. The outline bar's
// matching switch is a window style command and is not in its table here.
const RMenuItemConst kChangeAppOption_BookmarkbarMenu[] = {
    {cmBookmarkbar, 0, false, false, true},
    {cmChangeAppOption_BookmarkbarFontSize, 0, false, false, false},
    {cmChangeAppOption_BookmarkbarLineSpaceRatio, 0, false, false, false},
    {cmChangeAppOption_BookmarkbarHeadSpaceRatio, 0, false, false, false},
    {cmChangeAppOption_BookmarkbarLineNoVisible, 0, false, false, false},
};
// Plain pattern of four rows: bar, a line, then font size, line space and head space. Six other
// bar tables have the same four steps.
const RMenuItemConst kChangeAppOption_NotebarMenu[] = {
    {cmNotebar, 0, false, false, true},
    {cmChangeAppOption_NotebarFontSize, 0, false, false, false},
    {cmChangeAppOption_NotebarLineSpaceRatio, 0, false, false, false},
    {cmChangeAppOption_NotebarHeadSpaceRatio, 0, false, false, false},
};
// cmLibrarybar is also the last entry of kLibraryMenu. There the line comes before it, here after
// it, which is again a matter of the row.
const RMenuItemConst kChangeAppOption_LibrarybarMenu[] = {
    {cmLibrarybar, 0, false, false, true},
    {cmChangeAppOption_LibrarybarFontSize, 0, false, false, false},
    {cmChangeAppOption_LibrarybarLineSpaceRatio, 0, false, false, false},
    {cmChangeAppOption_LibrarybarHeadSpaceRatio, 0, false, false, false},
};
// Row for row like the library bar's table with Charactorbar commands. The spelling has to follow
// the command constants, while the popup enumeration in the header writes Character.
const RMenuItemConst kChangeAppOption_CharactorbarMenu[] = {
    {cmCharactorbar, 0, false, false, true},
    {cmChangeAppOption_CharactorbarFontSize, 0, false, false, false},
    {cmChangeAppOption_CharactorbarLineSpaceRatio, 0, false, false, false},
    {cmChangeAppOption_CharactorbarHeadSpaceRatio, 0, false, false, false},
};
// Another table of the four row pattern. The sizes are separate commands for each bar, so changing
// one bar's font leaves the others as they are.
const RMenuItemConst kChangeAppOption_IdeabarMenu[] = {
    {cmIdeabar, 0, false, false, true},
    {cmChangeAppOption_IdeabarFontSize, 0, false, false, false},
    {cmChangeAppOption_IdeabarLineSpaceRatio, 0, false, false, false},
    {cmChangeAppOption_IdeabarHeadSpaceRatio, 0, false, false, false},
};
// Two run-time font submenus, for title and answer, each with a carried command of its own. Font
// size and line space exist for the answer alone, so this bar leaves the four row pattern.
const RMenuItemConst kChangeAppOption_AibarMenu[] = {
    {cmAibar, 0, false, false, true},
    {cmChangeAppOption_AibarTitleFontNameMenu, cmChangeAppOption_AibarTitleFontName, true, true, false},
    {cmChangeAppOption_AibarAnswerFontNameMenu, cmChangeAppOption_AibarAnswerFontName, true, true, false},
    {cmChangeAppOption_AibarAnswerFontSize, 0, false, false, false},
    {cmChangeAppOption_AibarAnswerLineSpaceRatio, 0, false, false, false},
};
// The bar and a run-time submenu for its style. No other menu table lists cmDiarybar, so removing
// this row would take the bar out of the menus.
const RMenuItemConst kChangeAppOption_DiarybarMenu[] = {
    {cmDiarybar, 0, false, false, true},
    {cmChangeAppOption_DiarybarStyleNameMenu, cmChangeAppOption_DiarybarStyleName, true, true, false},
};
// cmFontbar is offered here, in the customize menu and in the font and colour submenu, three rows
// for one command. The size rows follow the usual order.
const RMenuItemConst kChangeAppOption_FontbarMenu[] = {
    {cmFontbar, 0, false, false, true},
    {cmChangeAppOption_FontbarFontSize, 0, false, false, false},
    {cmChangeAppOption_FontbarLineSpaceRatio, 0, false, false, false},
    {cmChangeAppOption_FontbarHeadSpaceRatio, 0, false, false, false},
};
// One entry and no line, since nothing follows it. The table exists so that the colour bar is
// found beside the others in the sidebar settings.
const RMenuItemConst kChangeAppOption_ColorbarMenu[] = {
    {cmColorbar, 0, false, false, false},
};
// Last of the bar tables, again with the four row pattern. cmCustbar is also the first row of the
// customize menu, where it stands without a line.
const RMenuItemConst kChangeAppOption_CustbarMenu[] = {
    {cmCustbar, 0, false, false, true},
    {cmChangeAppOption_CustbarFontSize, 0, false, false, false},
    {cmChangeAppOption_CustbarLineSpaceRatio, 0, false, false, false},
    {cmChangeAppOption_CustbarHeadSpaceRatio, 0, false, false, false},
};
// Groups of 4 and 3: blinking with the system caret, then input method settings. These hold for
// the application; shape and colour of the caret are in the style's caret table.
const RMenuItemConst kChangeAppOption_CaretMenu[] = {
    {cmChangeAppOption_CaretFlashEnable, 0, false, false, false},
    {cmChangeAppOption_CaretFlashTimerInterval, 0, false, false, false},
    {cmChangeAppOption_CaretFlashTimerRestartInterval, 0, false, false, false},
    {cmChangeAppOption_SystemCaretEnable, 0, false, false, true},
    {cmChangeAppOption_ImeTrueInline, 0, false, false, false},
    {cmChangeAppOption_Oyayubi, 0, false, false, false},
    {cmChangeAppOption_GoogleImeVerticalAdjust, 0, false, false, false},
};
// Six plain settings in one group. The wheel has separate rows for lines, characters and the paper
// view, so none of them stands for the others.
const RMenuItemConst kChangeAppOption_MouseMenu[] = {
    {cmChangeAppOption_TripleClickEnable, 0, false, false, false},
    {cmChangeAppOption_MouseWheelLineCount, 0, false, false, false},
    {cmChangeAppOption_MouseWheelCharCount, 0, false, false, false},
    {cmChangeAppOption_MouseDragScrollTimerInterval, 0, false, false, false},
    {cmChangeAppOption_MouseWheelPaperWorkSizeRatio, 0, false, false, false},
    {cmChangeAppOption_MouseDragTimerScrollVolumePaperVisible, 0, false, false, false},
};
// Internet search above the line, AI settings below. The kind is picked in a run-time submenu,
// while the two service tables are constant, so offering a further service here needs a new table.
const RMenuItemConst kChangeAppOption_NetMenu[] = {
    {cmChangeAppOption_InternetSearch, 0, false, false, true},
    {cmChangeAppOption_AiKindMenu, cmChangeAppOption_AiKind, true, true, false},
    {cmChangeAppOption_ChatGPTMenu, 0, true, false, false},
    {cmChangeAppOption_GeminiMenu, 0, true, false, false},
    {cmChangeAppOption_AiPrompt, 0, false, false, false},
};
// Model and key, both plain rows. The array holds the commands alone; the values are no part of
// the menu.
const RMenuItemConst kChangeAppOption_ChatGPTMenu[] = {
    {cmChangeAppOption_ChatGptModel, 0, false, false, false},
    {cmChangeAppOption_ChatGptApiKey, 0, false, false, false},
};
// Same two rows as the table before it with commands of its own, so the settings of the two
// services do not overwrite each other through a shared command.
const RMenuItemConst kChangeAppOption_GeminiMenu[] = {
    {cmChangeAppOption_GeminiModel, 0, false, false, false},
    {cmChangeAppOption_GeminiApiKey, 0, false, false, false},
};
// Key settings above the line, a constant submenu and a switch below. Clearing the keys draws the
// line, which keeps it in the group it belongs to.
const RMenuItemConst kChangeAppOption_EtcMenu[] = {
    {cmChangeAppOption_KeyCustomize, 0, false, false, false},
    {cmChangeAppOption_KeyCustomizeClear, 0, false, false, true},
    {cmChangeAppOption_InputCharCountOneDayMenu, 0, true, false, false},
    {cmChangeAppOption_GdiEnable, 0, false, false, false},
};
// Two switches and a minimum count for the message. Showing today's input count in the document
// information is chosen by a different command, in that popup.
const RMenuItemConst kChangeAppOption_InputCharCountOneDayMenu[] = {
    {cmChangeAppOption_InputCharCountOneDayEnable, 0, false, false, false},
    {cmChangeAppOption_InputCharCountOneDayMessageDialogVisible, 0, false, false, false},
    {cmChangeAppOption_InputCharCountOneDayMessageDialogMinCharCount, 0, false, false, false},
};
// Opened from the last row of the body popup and from no top menu, yet kept with the constant
// tables because FindMenuTable searches just those. Two searches stand above the line and eight
// numbered slots below it.
const RMenuItemConst kPopupMenuEditorBodySearch[] = {
    {cmPopupMenuEditorBodySearchFindCaretWord, 0, false, false, false},
    {cmPopupMenuEditorBodySearchInternet, 0, false, false, true},
    {cmPopupMenuEditorBodySearchAi1, 0, false, false, false},
    {cmPopupMenuEditorBodySearchAi2, 0, false, false, false},
    {cmPopupMenuEditorBodySearchAi3, 0, false, false, false},
    {cmPopupMenuEditorBodySearchAi4, 0, false, false, false},
    {cmPopupMenuEditorBodySearchAi5, 0, false, false, false},
    {cmPopupMenuEditorBodySearchAi6, 0, false, false, false},
    {cmPopupMenuEditorBodySearchAi7, 0, false, false, false},
    {cmPopupMenuEditorBodySearchAi8, 0, false, false, false},
};
// Opened from the file tab popup alone. The order Top, Prev, Next, Bottom equals that of the style
// tab's move table, but the commands differ, so the two tabs do not move together.
const RMenuItemConst kFileTabMoveMenu[] = {
    {cmFileTabMoveTop, 0, false, false, false},
    {cmFileTabMovePrev, 0, false, false, false},
    {cmFileTabMoveNext, 0, false, false, false},
    {cmFileTabMoveBottom, 0, false, false, false},
};
// Main-menu button
const RMenuItemConst kMainMenuButton[] = {
    {cmTopMenuFile, 0, true, false, false},
    {cmTopMenuEdit, 0, true, false, false},
    {cmTopMenuFind, 0, true, false, false},
    {cmTopMenuOutline, 0, true, false, false},
    {cmTopMenuStyle, 0, true, false, false},
    {cmTopMenuCustomize, 0, true, false, false},
    {cmTopMenuHelp, 0, true, false, false},
};
// Body (pmkBody)
const RMenuItemConst kBody[] = {
    {cmCut, 0, false, false, false},
    {cmCopy, 0, false, false, false},
    {cmPaste, 0, false, false, false},
    {cmSelectAll, 0, false, false, true},
    {cmDecoPopupMenu, cmRegularDeco, true, true, false},
    {cmPopupMenuEditorBodySearch, 0, true, false, false},
};
// Body, appended when the caret lies on a URL
const RMenuItemConst kBodyUrl[] = {
    {cmExecuteUrl, 0, false, false, false},
};
// Body, appended when the caret lies on a mail address
const RMenuItemConst kBodyMail[] = {
    {cmExecuteMail, 0, false, false, false},
};
// Body, appended when the window style shows only the sidebar and the editor
const RMenuItemConst kBodyOnlySidebarEditor[] = {
    {cmChangeWinStyle_OnlySidebarEditorCancel, 0, false, false, false},
};
// File tab (pmkFileTab)
const RMenuItemConst kFileTab[] = {
    {cmFileClose, 0, false, false, false},
    {cmFileCloseOther, 0, false, false, false},
    {cmFileTabMoveMenu, 0, true, false, true},
    {cmChangeFileOption_FileAutoSaveEnable, 0, false, false, false},
    {cmFileEncodeMenu, 0, true, false, false},
    {cmFileRegularCustMenu, 0, true, false, false},
    {cmChangeFileOption_DocumentInfoMenu, 0, true, false, false},
    {cmChangeFileOption_DeadlineMenu, 0, true, false, false},
    {cmWrintingSupportMenu, 0, true, false, false},
};
// Left button of the find input (pmkFindInputInLeftButton)
const RMenuItemConst kFindInputLeftButton[] = {
    {cmFindTop, 0, false, false, false},
    {cmFindBottom, 0, false, false, true},
    {cmFindOptionZenHan, 0, false, false, false},
    {cmFindOptionHiraKanna, 0, false, false, false},
    {cmFindOptionUpLowCase, 0, false, false, false},
    {cmFindOptionWord, 0, false, false, true},
    {cmChangeAppOption_ReplaceInputVisible, 0, false, false, false},
};
// Style tab (pmkStyleTab)
const RMenuItemConst kStyleTab[] = {
    {cmChangeAppOption_StyleTabSelectMenu, cmChangeAppOption_StyleTabSelect, true, true, false},
    {cmChangeAppOption_StyleTabAddStyleMenu, cmChangeAppOption_StyleTabAddStyle, true, true, false},
    {cmChangeAppOption_StyleTabAllVisible, 0, false, false, false},
    {cmChangeAppOption_StyleTabRemoveStyle, 0, false, false, false},
    {cmChangeAppOption_StyleTabMoveMenu, 0, true, false, true},
    {cmChangeAppOption_CustomStyleAdd, 0, false, false, false},
    {cmChangeAppOption_CustomStyleDelete, 0, false, false, false},
    {cmChangeAppOption_CustomStyleNameChange, 0, false, false, true},
    {cmChangeAppOption_StyleDefault, 0, false, false, false},
    {cmChangeAppOption_StyleAllDefault, 0, false, false, false},
};
// Document information (pmkDocumentInfo)
const RMenuItemConst kDocumentInfo[] = {
    {cmChangeWorkStyle_DocumentInfoKindCaret, 0, false, false, false},
    {cmChangeWorkStyle_DocumentInfoKindCharCount, 0, false, false, false},
    {cmChangeWorkStyle_DocumentInfoKindInputCharCountOneDay, 0, false, false, false},
    {cmChangeWorkStyle_DocumentInfoKindPaperCount, 0, false, false, false},
    {cmChangeWorkStyle_DocumentInfoKindGenkoPaperCount, 0, false, false, false},
    {cmChangeWorkStyle_DocumentInfoKindDaihonPageCount, 0, false, false, false},
    {cmChangeWorkStyle_DocumentInfoKindScenarioTime, 0, false, false, false},
    {cmChangeWorkStyle_DocumentInfoKindDate, 0, false, false, false},
};
// Zoom slider without paper (pmkZoomSliderOnEdit)
const RMenuItemConst kZoomSliderOnEdit[] = {
    {cmChangeWorkStyle_Zoom400, 0, false, false, false},
    {cmChangeWorkStyle_Zoom200, 0, false, false, false},
    {cmChangeWorkStyle_Zoom150, 0, false, false, false},
    {cmChangeWorkStyle_Zoom125, 0, false, false, true},
    {cmChangeWorkStyle_Zoom100, 0, false, false, true},
    {cmChangeWorkStyle_Zoom75, 0, false, false, false},
    {cmChangeWorkStyle_Zoom50, 0, false, false, false},
    {cmChangeWorkStyle_Zoom25, 0, false, false, false},
};
// Zoom slider with paper (pmkZoomSliderOnPaper)
const RMenuItemConst kZoomSliderOnPaper[] = {
    {cmChangeWorkStyle_ZoomNormal, 0, false, false, false},
    {cmChangeWorkStyle_ZoomWidth, 0, false, false, false},
    {cmChangeWorkStyle_ZoomHeight, 0, false, false, true},
    {cmChangeWorkStyle_Zoom400, 0, false, false, false},
    {cmChangeWorkStyle_Zoom200, 0, false, false, false},
    {cmChangeWorkStyle_Zoom150, 0, false, false, false},
    {cmChangeWorkStyle_Zoom125, 0, false, false, true},
    {cmChangeWorkStyle_Zoom100, 0, false, false, true},
    {cmChangeWorkStyle_Zoom75, 0, false, false, false},
    {cmChangeWorkStyle_Zoom50, 0, false, false, false},
    {cmChangeWorkStyle_Zoom25, 0, false, false, false},
};
// Sidebar showing sbFile
const RMenuItemConst kSidebarFile[] = {
    {cmFilebarOpenFile, 0, false, false, false},
    {cmFilebarOpenFileAddWindow, 0, false, false, false},
};
// Sidebar showing sbOutline
const RMenuItemConst kSidebarOutline[] = {
    {cmOutlinebarTreeOpen, 0, false, false, false},
    {cmOutlinebarTreeClose, 0, false, false, false},
    {cmOutlinebarNodeOpenCloseToggle, 0, false, false, true},
    {cmNodeMovePrev, 0, false, false, false},
    {cmNodeMoveNext, 0, false, false, false},
    {cmNodeLevelUp, 0, false, false, false},
    {cmNodeLevelDown, 0, false, false, true},
    {cmNodeAdd, 0, false, false, false},
    {cmNodeDel, 0, false, false, false},
};
// Sidebar showing sbLibrary
const RMenuItemConst kSidebarLibrary[] = {
    {cmLibraryTop, 0, false, false, false},
    {cmLibraryUp, 0, false, false, false},
    {cmLibraryDown, 0, false, false, false},
    {cmLibraryBottom, 0, false, false, true},
    {cmLibraryAdd, 0, false, false, false},
    {cmLibraryDel, 0, false, false, false},
    {cmLibraryEdit, 0, false, false, false},
};
// Sidebar showing sbCharacter
const RMenuItemConst kSidebarCharacter[] = {
    {cmCharactorTop, 0, false, false, false},
    {cmCharactorUp, 0, false, false, false},
    {cmCharactorDown, 0, false, false, false},
    {cmCharactorBottom, 0, false, false, true},
    {cmCharactorAdd, 0, false, false, false},
    {cmCharactorDel, 0, false, false, false},
    {cmCharactorEdit, 0, false, false, false},
};
// Sidebar showing sbIdea
const RMenuItemConst kSidebarIdea[] = {
    {cmIdeaTop, 0, false, false, false},
    {cmIdeaUp, 0, false, false, false},
    {cmIdeaDown, 0, false, false, false},
    {cmIdeaBottom, 0, false, false, true},
    {cmIdeaAdd, 0, false, false, false},
    {cmIdeaDel, 0, false, false, false},
    {cmIdeaEdit, 0, false, false, false},
};

}  // namespace

// Must follow the item arrays, since std::size needs their complete types; each Count then tracks
// its array without a second edit. The const array gets external linkage from the extern
// declaration in the header. The declared size is a check in one direction: a row too many does
// not compile, but a missing one leaves a zeroed row with null Items and Count 0, so
// ConstantMenuTableCount has to change with the list. Commands must be unique, because the index
// in FindMenuTable keeps the last row for a command. The final two rows serve popups.
const RMenuTable ConstantMenuTables[ConstantMenuTableCount] = {
    {cmTopMenuFile, kTopMenuFile, std::size(kTopMenuFile)},
    {cmTopMenuEdit, kTopMenuEdit, std::size(kTopMenuEdit)},
    {cmTopMenuFind, kTopMenuFind, std::size(kTopMenuFind)},
    {cmTopMenuOutline, kTopMenuOutline, std::size(kTopMenuOutline)},
    {cmTopMenuStyle, kTopMenuStyle, std::size(kTopMenuStyle)},
    {cmTopMenuCustomize, kTopMenuCustomize, std::size(kTopMenuCustomize)},
    {cmTopMenuHelp, kTopMenuHelp, std::size(kTopMenuHelp)},
    {cmWindowMenu, kWindowMenu, std::size(kWindowMenu)},
    {cmWindowAddMenu, kWindowAddMenu, std::size(kWindowAddMenu)},
    {cmFileOperateMenu, kFileOperateMenu, std::size(kFileOperateMenu)},
    {cmFileEncodeMenu, kFileEncodeMenu, std::size(kFileEncodeMenu)},
    {cmFileRegularCustMenu, kFileRegularCustMenu, std::size(kFileRegularCustMenu)},
    {cmChangeFileOption_DocumentInfoMenu, kChangeFileOption_DocumentInfoMenu, std::size(kChangeFileOption_DocumentInfoMenu)},
    {cmChangeFileOption_DeadlineMenu, kChangeFileOption_DeadlineMenu, std::size(kChangeFileOption_DeadlineMenu)},
    {cmWrintingSupportMenu, kWrintingSupportMenu, std::size(kWrintingSupportMenu)},
    {cmSynopsisMenu, kSynopsisMenu, std::size(kSynopsisMenu)},
    {cmCharactorMenu, kCharactorMenu, std::size(kCharactorMenu)},
    {cmLibraryMenu, kLibraryMenu, std::size(kLibraryMenu)},
    {cmIdeaMenu, kIdeaMenu, std::size(kIdeaMenu)},
    {cmFileCleanup, kFileCleanup, std::size(kFileCleanup)},
    {cmPrintExportMenu, kPrintExportMenu, std::size(kPrintExportMenu)},
    {cmExportEtcMenu, kExportEtcMenu, std::size(kExportEtcMenu)},
    {cmFileCloseMenu, kFileCloseMenu, std::size(kFileCloseMenu)},
    {cmSelectMenu, kSelectMenu, std::size(kSelectMenu)},
    {cmEditEtcMenu, kEditEtcMenu, std::size(kEditEtcMenu)},
    {cmDecoMenu, kDecoMenu, std::size(kDecoMenu)},
    {cmFontStyleMenu, kFontStyleMenu, std::size(kFontStyleMenu)},
    {cmTextColorBackColorMenu, kTextColorBackColorMenu, std::size(kTextColorBackColorMenu)},
    {cmBosenMenu, kBosenMenu, std::size(kBosenMenu)},
    {cmBosenUnderMenu, kBosenUnderMenu, std::size(kBosenUnderMenu)},
    {cmBosenThickUnderMenu, kBosenThickUnderMenu, std::size(kBosenThickUnderMenu)},
    {cmBosenDoubleUnderMenu, kBosenDoubleUnderMenu, std::size(kBosenDoubleUnderMenu)},
    {cmBosenCenterMenu, kBosenCenterMenu, std::size(kBosenCenterMenu)},
    {cmBosenDoubleCenterMenu, kBosenDoubleCenterMenu, std::size(kBosenDoubleCenterMenu)},
    {cmBosenDotMenu, kBosenDotMenu, std::size(kBosenDotMenu)},
    {cmBosenThickDotMenu, kBosenThickDotMenu, std::size(kBosenThickDotMenu)},
    {cmBosenWaveMenu, kBosenWaveMenu, std::size(kBosenWaveMenu)},
    {cmBosenBigWaveMenu, kBosenBigWaveMenu, std::size(kBosenBigWaveMenu)},
    {cmBosenNarrowMarkerMenu, kBosenNarrowMarkerMenu, std::size(kBosenNarrowMarkerMenu)},
    {cmBosenMarkerMenu, kBosenMarkerMenu, std::size(kBosenMarkerMenu)},
    {cmBosenHandMenu, kBosenHandMenu, std::size(kBosenHandMenu)},
    {cmBosenBoxMenu, kBosenBoxMenu, std::size(kBosenBoxMenu)},
    {cmFontScaleMenu, kFontScaleMenu, std::size(kFontScaleMenu)},
    {cmSmallStrMenu, kSmallStrMenu, std::size(kSmallStrMenu)},
    {cmRubiMenu, kRubiMenu, std::size(kRubiMenu)},
    {cmBotenMenu, kBotenMenu, std::size(kBotenMenu)},
    {cmBotenReverseMenu, kBotenReverseMenu, std::size(kBotenReverseMenu)},
    {cmKanbunMenu, kKanbunMenu, std::size(kKanbunMenu)},
    {cmParagraphDecoMenu, kParagraphDecoMenu, std::size(kParagraphDecoMenu)},
    {cmDelDecoMenu, kDelDecoMenu, std::size(kDelDecoMenu)},
    {cmInputMenu, kInputMenu, std::size(kInputMenu)},
    {cmPhraseMenu, kPhraseMenu, std::size(kPhraseMenu)},
    {cmInputKakkoMenu, kInputKakkoMenu, std::size(kInputKakkoMenu)},
    {cmInputSpecialKanaMenu, kInputSpecialKanaMenu, std::size(kInputSpecialKanaMenu)},
    {cmItemizeMenu, kItemizeMenu, std::size(kItemizeMenu)},
    {cmNoteMenu, kNoteMenu, std::size(kNoteMenu)},
    {cmInputDateTimeMenu, kInputDateTimeMenu, std::size(kInputDateTimeMenu)},
    {cmInputScenarioMenu, kInputScenarioMenu, std::size(kInputScenarioMenu)},
    {cmInputHashiraMenu, kInputHashiraMenu, std::size(kInputHashiraMenu)},
    {cmKaiPageMenu, kKaiPageMenu, std::size(kKaiPageMenu)},
    {cmHenkanMenu, kHenkanMenu, std::size(kHenkanMenu)},
    {cmSeikeiMenu, kSeikeiMenu, std::size(kSeikeiMenu)},
    {cmIndentMenu, kIndentMenu, std::size(kIndentMenu)},
    {cmMadomidashiMenu, kMadomidashiMenu, std::size(kMadomidashiMenu)},
    {cmMadomidashiFontScaleMenu, kMadomidashiFontScaleMenu, std::size(kMadomidashiFontScaleMenu)},
    {cmJizumeMenu, kJizumeMenu, std::size(kJizumeMenu)},
    {cmAlignmentMenu, kAlignmentMenu, std::size(kAlignmentMenu)},
    {cmRestoreMenu, kRestoreMenu, std::size(kRestoreMenu)},
    {cmConnectMenu, kConnectMenu, std::size(kConnectMenu)},
    {cmRestoreScenarioMenu, kRestoreScenarioMenu, std::size(kRestoreScenarioMenu)},
    {cmFindJumpMenu, kFindJumpMenu, std::size(kFindJumpMenu)},
    {cmFindOptionMenu, kFindOptionMenu, std::size(kFindOptionMenu)},
    {cmNetMenu, kNetMenu, std::size(kNetMenu)},
    {cmAiMenu, kAiMenu, std::size(kAiMenu)},
    {cmLinkMenu, kLinkMenu, std::size(kLinkMenu)},
    {cmBookmarkMenu, kBookmarkMenu, std::size(kBookmarkMenu)},
    {cmJumpkMenu, kJumpkMenu, std::size(kJumpkMenu)},
    {cmOutlineAnalyzeMenu, kOutlineAnalyzeMenu, std::size(kOutlineAnalyzeMenu)},
    {cmChangeWorkStyle_OutlineKindMenu, kChangeWorkStyle_OutlineKindMenu, std::size(kChangeWorkStyle_OutlineKindMenu)},
    {cmChangeWorkStyle_OutlineKindLevelHeaderMenu, kChangeWorkStyle_OutlineKindLevelHeaderMenu, std::size(kChangeWorkStyle_OutlineKindLevelHeaderMenu)},
    {cmChangeWorkStyle_OutlineKindOneCharHeaderMenu, kChangeWorkStyle_OutlineKindOneCharHeaderMenu, std::size(kChangeWorkStyle_OutlineKindOneCharHeaderMenu)},
    {cmChangeWorkStyle_OutlineKindNumberHeaderMenu, kChangeWorkStyle_OutlineKindNumberHeaderMenu, std::size(kChangeWorkStyle_OutlineKindNumberHeaderMenu)},
    {cmOutlinebarAppearanceMenu, kOutlinebarAppearanceMenu, std::size(kOutlinebarAppearanceMenu)},
    {cmOutlinebarLineNoMenu, kOutlinebarLineNoMenu, std::size(kOutlinebarLineNoMenu)},
    {cmOutlinebarLineNoKindMenu, kOutlinebarLineNoKindMenu, std::size(kOutlinebarLineNoKindMenu)},
    {cmOutlinebarTreeAppearanceMenu, kOutlinebarTreeAppearanceMenu, std::size(kOutlinebarTreeAppearanceMenu)},
    {cmChangeWorkStyle_OutlinebarTreelineKindMenu, kChangeWorkStyle_OutlinebarTreelineKindMenu, std::size(kChangeWorkStyle_OutlinebarTreelineKindMenu)},
    {cmChangeWorkStyle_OutlinebarTreeKnotKindMenu, kChangeWorkStyle_OutlinebarTreeKnotKindMenu, std::size(kChangeWorkStyle_OutlinebarTreeKnotKindMenu)},
    {cmChangeWorkStyle_OutlinebarGraphMenu, kChangeWorkStyle_OutlinebarGraphMenu, std::size(kChangeWorkStyle_OutlinebarGraphMenu)},
    {cmOutlineHeadingBodyMenu, kOutlineHeadingBodyMenu, std::size(kOutlineHeadingBodyMenu)},
    {cmOutlinebarTreeMenu, kOutlinebarTreeMenu, std::size(kOutlinebarTreeMenu)},
    {cmNodeEditMenu, kNodeEditMenu, std::size(kNodeEditMenu)},
    {cmNodeOnlyMenu, kNodeOnlyMenu, std::size(kNodeOnlyMenu)},
    {cmOutlinebarCheckMenu, kOutlinebarCheckMenu, std::size(kOutlinebarCheckMenu)},
    {cmHeadingFixMenu, kHeadingFixMenu, std::size(kHeadingFixMenu)},
    {cmChangeWorkStyle_HeadingFixDirectionMenu, kChangeWorkStyle_HeadingFixDirectionMenu, std::size(kChangeWorkStyle_HeadingFixDirectionMenu)},
    {cmChangeWorkStyle_HeadingFixLevelMenu, kChangeWorkStyle_HeadingFixLevelMenu, std::size(kChangeWorkStyle_HeadingFixLevelMenu)},
    {cmChangeWorkStyle_HeadingFixLevelKindMenu, kChangeWorkStyle_HeadingFixLevelKindMenu, std::size(kChangeWorkStyle_HeadingFixLevelKindMenu)},
    {cmChangeAppOption_StyleManagementMenu, kChangeAppOption_StyleManagementMenu, std::size(kChangeAppOption_StyleManagementMenu)},
    {cmChangeAppOption_StyleTabMoveMenu, kChangeAppOption_StyleTabMoveMenu, std::size(kChangeAppOption_StyleTabMoveMenu)},
    {cmChangeWorkStyle_PaperMenu, kChangeWorkStyle_PaperMenu, std::size(kChangeWorkStyle_PaperMenu)},
    {cmChangeWorkStyle_PaperPortraitMenu, kChangeWorkStyle_PaperPortraitMenu, std::size(kChangeWorkStyle_PaperPortraitMenu)},
    {cmChangeWorkStyle_PaperArrangeMenu, kChangeWorkStyle_PaperArrangeMenu, std::size(kChangeWorkStyle_PaperArrangeMenu)},
    {cmChangeWorkStyle_PaperDivideMenu, kChangeWorkStyle_PaperDivideMenu, std::size(kChangeWorkStyle_PaperDivideMenu)},
    {cmChangeWorkStyle_ZoomMenu, kChangeWorkStyle_ZoomMenu, std::size(kChangeWorkStyle_ZoomMenu)},
    {cmChangeWorkStyle_PageMarginMenu, kChangeWorkStyle_PageMarginMenu, std::size(kChangeWorkStyle_PageMarginMenu)},
    {cmChangeWorkStyle_PageNombreMenu, kChangeWorkStyle_PageNombreMenu, std::size(kChangeWorkStyle_PageNombreMenu)},
    {cmChangeWorkStyle_PageNombreHeaderTemplateMenu, kChangeWorkStyle_PageNombreHeaderTemplateMenu, std::size(kChangeWorkStyle_PageNombreHeaderTemplateMenu)},
    {cmChangeWorkStyle_PageNombreHeaderDecoMenu, kChangeWorkStyle_PageNombreHeaderDecoMenu, std::size(kChangeWorkStyle_PageNombreHeaderDecoMenu)},
    {cmChangeWorkStyle_PageNombreFooterTemplateMenu, kChangeWorkStyle_PageNombreFooterTemplateMenu, std::size(kChangeWorkStyle_PageNombreFooterTemplateMenu)},
    {cmChangeWorkStyle_PageNombreFooterDecoMenu, kChangeWorkStyle_PageNombreFooterDecoMenu, std::size(kChangeWorkStyle_PageNombreFooterDecoMenu)},
    {cmChangeWorkStyle_FontColorMenu, kChangeWorkStyle_FontColorMenu, std::size(kChangeWorkStyle_FontColorMenu)},
    {cmChangeWorkStyle_DarkModeMenu, kChangeWorkStyle_DarkModeMenu, std::size(kChangeWorkStyle_DarkModeMenu)},
    {cmChangeWorkStyle_FontColorNormalFontMenu, kChangeWorkStyle_FontColorNormalFontMenu, std::size(kChangeWorkStyle_FontColorNormalFontMenu)},
    {cmChangeWorkStyle_FontColorSelectFontMenu, kChangeWorkStyle_FontColorSelectFontMenu, std::size(kChangeWorkStyle_FontColorSelectFontMenu)},
    {cmChangeWorkStyle_FontColorFindFontMenu, kChangeWorkStyle_FontColorFindFontMenu, std::size(kChangeWorkStyle_FontColorFindFontMenu)},
    {cmChangeWorkStyle_FontColorKeywordFontMenu, kChangeWorkStyle_FontColorKeywordFontMenu, std::size(kChangeWorkStyle_FontColorKeywordFontMenu)},
    {cmChangeWorkStyle_FontColorMailFontMenu, kChangeWorkStyle_FontColorMailFontMenu, std::size(kChangeWorkStyle_FontColorMailFontMenu)},
    {cmChangeWorkStyle_FontColorUrlFontMenu, kChangeWorkStyle_FontColorUrlFontMenu, std::size(kChangeWorkStyle_FontColorUrlFontMenu)},
    {cmChangeWorkStyle_FontColorEmphasisFontMenu, kChangeWorkStyle_FontColorEmphasisFontMenu, std::size(kChangeWorkStyle_FontColorEmphasisFontMenu)},
    {cmChangeWorkStyle_FontColorRubiMenu, kChangeWorkStyle_FontColorRubiMenu, std::size(kChangeWorkStyle_FontColorRubiMenu)},
    {cmChangeWorkStyle_FontColorKanbunMenu, kChangeWorkStyle_FontColorKanbunMenu, std::size(kChangeWorkStyle_FontColorKanbunMenu)},
    {cmChangeWorkStyle_FontColorEmojiMenu, kChangeWorkStyle_FontColorEmojiMenu, std::size(kChangeWorkStyle_FontColorEmojiMenu)},
    {cmChangeWorkStyle_FontColorEtcMenu, kChangeWorkStyle_FontColorEtcMenu, std::size(kChangeWorkStyle_FontColorEtcMenu)},
    {cmChangeWorkStyle_TextFormatMenu, kChangeWorkStyle_TextFormatMenu, std::size(kChangeWorkStyle_TextFormatMenu)},
    {cmChangeWorkStyle_VerticalMenu, kChangeWorkStyle_VerticalMenu, std::size(kChangeWorkStyle_VerticalMenu)},
    {cmChangeWorkStyle_PartitionMenu, kChangeWorkStyle_PartitionMenu, std::size(kChangeWorkStyle_PartitionMenu)},
    {cmChangeWorkStyle_LineCountMenu, kChangeWorkStyle_LineCountMenu, std::size(kChangeWorkStyle_LineCountMenu)},
    {cmChangeWorkStyle_LineSpaceMenu, kChangeWorkStyle_LineSpaceMenu, std::size(kChangeWorkStyle_LineSpaceMenu)},
    {cmChangeWorkStyle_CharSpaceMenu, kChangeWorkStyle_CharSpaceMenu, std::size(kChangeWorkStyle_CharSpaceMenu)},
    {cmChangeWorkStyle_WrapMenu, kChangeWorkStyle_WrapMenu, std::size(kChangeWorkStyle_WrapMenu)},
    {cmChangeWorkStyle_WrapTailMenu, kChangeWorkStyle_WrapTailMenu, std::size(kChangeWorkStyle_WrapTailMenu)},
    {cmChangeWorkStyle_MarkupMenu, kChangeWorkStyle_MarkupMenu, std::size(kChangeWorkStyle_MarkupMenu)},
    {cmChangeWorkStyle_LineNoMenu, kChangeWorkStyle_LineNoMenu, std::size(kChangeWorkStyle_LineNoMenu)},
    {cmChangeWorkStyle_CaretImeMenu, kChangeWorkStyle_CaretImeMenu, std::size(kChangeWorkStyle_CaretImeMenu)},
    {cmChangeWorkStyle_CaretMenu, kChangeWorkStyle_CaretMenu, std::size(kChangeWorkStyle_CaretMenu)},
    {cmChangeWorkStyle_CaretLineMenu, kChangeWorkStyle_CaretLineMenu, std::size(kChangeWorkStyle_CaretLineMenu)},
    {cmChangeWorkStyle_CaretIndicatorMenu, kChangeWorkStyle_CaretIndicatorMenu, std::size(kChangeWorkStyle_CaretIndicatorMenu)},
    {cmChangeWorkStyle_FreeCaretMenu, kChangeWorkStyle_FreeCaretMenu, std::size(kChangeWorkStyle_FreeCaretMenu)},
    {cmChangeWorkStyle_ImeCaretMenu, kChangeWorkStyle_ImeCaretMenu, std::size(kChangeWorkStyle_ImeCaretMenu)},
    {cmChangeWorkStyle_SymbolMenu, kChangeWorkStyle_SymbolMenu, std::size(kChangeWorkStyle_SymbolMenu)},
    {cmChangeWorkStyle_SymbolSpaceMenu, kChangeWorkStyle_SymbolSpaceMenu, std::size(kChangeWorkStyle_SymbolSpaceMenu)},
    {cmChangeWorkStyle_GaplineMenu, kChangeWorkStyle_GaplineMenu, std::size(kChangeWorkStyle_GaplineMenu)},
    {cmChangeWorkStyle_EditPageSeparatorMenu, kChangeWorkStyle_EditPageSeparatorMenu, std::size(kChangeWorkStyle_EditPageSeparatorMenu)},
    {cmChangeWorkStyle_InlineJitsukiJiyoseLineMenu, kChangeWorkStyle_InlineJitsukiJiyoseLineMenu, std::size(kChangeWorkStyle_InlineJitsukiJiyoseLineMenu)},
    {cmChangeWorkStyle_ScrollbarMenu, kChangeWorkStyle_ScrollbarMenu, std::size(kChangeWorkStyle_ScrollbarMenu)},
    {cmChangeWorkStyle_BodyScrollbarMenu, kChangeWorkStyle_BodyScrollbarMenu, std::size(kChangeWorkStyle_BodyScrollbarMenu)},
    {cmChangeWorkStyle_ScrollbarAllMenu, kChangeWorkStyle_ScrollbarAllMenu, std::size(kChangeWorkStyle_ScrollbarAllMenu)},
    {cmChangeWorkStyle_ScenarioMenu, kChangeWorkStyle_ScenarioMenu, std::size(kChangeWorkStyle_ScenarioMenu)},
    {cmChangeWorkStyle_ScenarioFormatMenu, kChangeWorkStyle_ScenarioFormatMenu, std::size(kChangeWorkStyle_ScenarioFormatMenu)},
    {cmChangeWorkStyle_Hashira, kChangeWorkStyle_Hashira, std::size(kChangeWorkStyle_Hashira)},
    {cmChangeWorkStyle_SerifuMenu, kChangeWorkStyle_SerifuMenu, std::size(kChangeWorkStyle_SerifuMenu)},
    {cmChangeWorkStyle_SerifuTriggerMenu, kChangeWorkStyle_SerifuTriggerMenu, std::size(kChangeWorkStyle_SerifuTriggerMenu)},
    {cmChangeWorkStyle_SerifuIndentMenu, kChangeWorkStyle_SerifuIndentMenu, std::size(kChangeWorkStyle_SerifuIndentMenu)},
    {cmChangeWorkStyle_SerifuNameMenu, kChangeWorkStyle_SerifuNameMenu, std::size(kChangeWorkStyle_SerifuNameMenu)},
    {cmChangeWorkStyle_SerifuFontMenu, kChangeWorkStyle_SerifuFontMenu, std::size(kChangeWorkStyle_SerifuFontMenu)},
    {cmChangeWorkStyle_Togaki, kChangeWorkStyle_Togaki, std::size(kChangeWorkStyle_Togaki)},
    {cmChangeWorkStyle_EtcMenu, kChangeWorkStyle_EtcMenu, std::size(kChangeWorkStyle_EtcMenu)},
    {cmIniManageMenu, kIniManageMenu, std::size(kIniManageMenu)},
    {cmChangeAppOption_FilePathMenu, kChangeAppOption_FilePathMenu, std::size(kChangeAppOption_FilePathMenu)},
    {cmChangeAppOption_TrashMenu, kChangeAppOption_TrashMenu, std::size(kChangeAppOption_TrashMenu)},
    {cmChangeAppOption_EmojiCashFileMenu, kChangeAppOption_EmojiCashFileMenu, std::size(kChangeAppOption_EmojiCashFileMenu)},
    {cmChangeAppOption_ApplicationStartMenu, kChangeAppOption_ApplicationStartMenu, std::size(kChangeAppOption_ApplicationStartMenu)},
    {cmChangeAppOption_UiMenu, kChangeAppOption_UiMenu, std::size(kChangeAppOption_UiMenu)},
    {cmChangeAppOption_PartsMenu, kChangeAppOption_PartsMenu, std::size(kChangeAppOption_PartsMenu)},
    {cmChangeAppOption_PartsMainMenuMenu, kChangeAppOption_PartsMainMenuMenu, std::size(kChangeAppOption_PartsMainMenuMenu)},
    {cmChangeAppOption_PartsFileTabMenu, kChangeAppOption_PartsFileTabMenu, std::size(kChangeAppOption_PartsFileTabMenu)},
    {cmChangeAppOption_PartsToolbarMenu, kChangeAppOption_PartsToolbarMenu, std::size(kChangeAppOption_PartsToolbarMenu)},
    {cmChangeAppOption_PartsActionbarMenu, kChangeAppOption_PartsActionbarMenu, std::size(kChangeAppOption_PartsActionbarMenu)},
    {cmChangeAppOption_PartsStatusbarMenu, kChangeAppOption_PartsStatusbarMenu, std::size(kChangeAppOption_PartsStatusbarMenu)},
    {cmChangeAppOption_PartsFindInputMenu, kChangeAppOption_PartsFindInputMenu, std::size(kChangeAppOption_PartsFindInputMenu)},
    {cmChangeAppOption_FindInputPlaceMenu, kChangeAppOption_FindInputPlaceMenu, std::size(kChangeAppOption_FindInputPlaceMenu)},
    {cmChangeAppOption_PartsDocumentInfoMenu, kChangeAppOption_PartsDocumentInfoMenu, std::size(kChangeAppOption_PartsDocumentInfoMenu)},
    {cmChangeAppOption_DocumentInfoPlaceMenu, kChangeAppOption_DocumentInfoPlaceMenu, std::size(kChangeAppOption_DocumentInfoPlaceMenu)},
    {cmChangeAppOption_PartsStyleMenu, kChangeAppOption_PartsStyleMenu, std::size(kChangeAppOption_PartsStyleMenu)},
    {cmChangeAppOption_StyleMenuPlaceMenu, kChangeAppOption_StyleMenuPlaceMenu, std::size(kChangeAppOption_StyleMenuPlaceMenu)},
    {cmChangeAppOption_PartsZoomMenu, kChangeAppOption_PartsZoomMenu, std::size(kChangeAppOption_PartsZoomMenu)},
    {cmChangeAppOption_ZoomSliderPlaceMenu, kChangeAppOption_ZoomSliderPlaceMenu, std::size(kChangeAppOption_ZoomSliderPlaceMenu)},
    {cmChangeAppOption_ZoomMenuPlaceMenu, kChangeAppOption_ZoomMenuPlaceMenu, std::size(kChangeAppOption_ZoomMenuPlaceMenu)},
    {cmChangeAppOption_SidebarMenu, kChangeAppOption_SidebarMenu, std::size(kChangeAppOption_SidebarMenu)},
    {cmChangeAppOption_SidebarcommonMenu, kChangeAppOption_SidebarcommonMenu, std::size(kChangeAppOption_SidebarcommonMenu)},
    {cmChangeAppOption_SidebarScrollbarMenu, kChangeAppOption_SidebarScrollbarMenu, std::size(kChangeAppOption_SidebarScrollbarMenu)},
    {cmChangeAppOption_FilebarMenu, kChangeAppOption_FilebarMenu, std::size(kChangeAppOption_FilebarMenu)},
    {cmChangeAppOption_FileGroupAddPathMenu, kChangeAppOption_FileGroupAddPathMenu, std::size(kChangeAppOption_FileGroupAddPathMenu)},
    {cmChangeAppOption_OutlinebarMenu, kChangeAppOption_OutlinebarMenu, std::size(kChangeAppOption_OutlinebarMenu)},
    {cmChangeAppOption_FindbarMenu, kChangeAppOption_FindbarMenu, std::size(kChangeAppOption_FindbarMenu)},
    {cmChangeAppOption_BookmarkbarMenu, kChangeAppOption_BookmarkbarMenu, std::size(kChangeAppOption_BookmarkbarMenu)},
    {cmChangeAppOption_NotebarMenu, kChangeAppOption_NotebarMenu, std::size(kChangeAppOption_NotebarMenu)},
    {cmChangeAppOption_LibrarybarMenu, kChangeAppOption_LibrarybarMenu, std::size(kChangeAppOption_LibrarybarMenu)},
    {cmChangeAppOption_CharactorbarMenu, kChangeAppOption_CharactorbarMenu, std::size(kChangeAppOption_CharactorbarMenu)},
    {cmChangeAppOption_IdeabarMenu, kChangeAppOption_IdeabarMenu, std::size(kChangeAppOption_IdeabarMenu)},
    {cmChangeAppOption_AibarMenu, kChangeAppOption_AibarMenu, std::size(kChangeAppOption_AibarMenu)},
    {cmChangeAppOption_DiarybarMenu, kChangeAppOption_DiarybarMenu, std::size(kChangeAppOption_DiarybarMenu)},
    {cmChangeAppOption_FontbarMenu, kChangeAppOption_FontbarMenu, std::size(kChangeAppOption_FontbarMenu)},
    {cmChangeAppOption_ColorbarMenu, kChangeAppOption_ColorbarMenu, std::size(kChangeAppOption_ColorbarMenu)},
    {cmChangeAppOption_CustbarMenu, kChangeAppOption_CustbarMenu, std::size(kChangeAppOption_CustbarMenu)},
    {cmChangeAppOption_CaretMenu, kChangeAppOption_CaretMenu, std::size(kChangeAppOption_CaretMenu)},
    {cmChangeAppOption_MouseMenu, kChangeAppOption_MouseMenu, std::size(kChangeAppOption_MouseMenu)},
    {cmChangeAppOption_NetMenu, kChangeAppOption_NetMenu, std::size(kChangeAppOption_NetMenu)},
    {cmChangeAppOption_ChatGPTMenu, kChangeAppOption_ChatGPTMenu, std::size(kChangeAppOption_ChatGPTMenu)},
    {cmChangeAppOption_GeminiMenu, kChangeAppOption_GeminiMenu, std::size(kChangeAppOption_GeminiMenu)},
    {cmChangeAppOption_EtcMenu, kChangeAppOption_EtcMenu, std::size(kChangeAppOption_EtcMenu)},
    {cmChangeAppOption_InputCharCountOneDayMenu, kChangeAppOption_InputCharCountOneDayMenu, std::size(kChangeAppOption_InputCharCountOneDayMenu)},
    {cmPopupMenuEditorBodySearch, kPopupMenuEditorBodySearch, std::size(kPopupMenuEditorBodySearch)},
    {cmFileTabMoveMenu, kFileTabMoveMenu, std::size(kFileTabMoveMenu)},
};

// Rows are found by position, not by command, so their order must equal that of TMenuTablePopup:
// mtFileTab is 5 and kFileTab is the sixth row, mtSidebarIdea is 15 and kSidebarIdea the last.
// Inserting a popup in the middle means changing both lists at the same place, and
// PopupMenuTableCount as well. All rows hold cmNone, and FindMenuTable does not read this array,
// so a popup cannot be reached by a command lookup; the constant submenus its rows open still are.
const RMenuTable PopupMenuTables[PopupMenuTableCount] = {
    {cmNone, kMainMenuButton, std::size(kMainMenuButton)},
    {cmNone, kBody, std::size(kBody)},
    {cmNone, kBodyUrl, std::size(kBodyUrl)},
    {cmNone, kBodyMail, std::size(kBodyMail)},
    {cmNone, kBodyOnlySidebarEditor, std::size(kBodyOnlySidebarEditor)},
    {cmNone, kFileTab, std::size(kFileTab)},
    {cmNone, kFindInputLeftButton, std::size(kFindInputLeftButton)},
    {cmNone, kStyleTab, std::size(kStyleTab)},
    {cmNone, kDocumentInfo, std::size(kDocumentInfo)},
    {cmNone, kZoomSliderOnEdit, std::size(kZoomSliderOnEdit)},
    {cmNone, kZoomSliderOnPaper, std::size(kZoomSliderOnPaper)},
    {cmNone, kSidebarFile, std::size(kSidebarFile)},
    {cmNone, kSidebarOutline, std::size(kSidebarOutline)},
    {cmNone, kSidebarLibrary, std::size(kSidebarLibrary)},
    {cmNone, kSidebarCharacter, std::size(kSidebarCharacter)},
    {cmNone, kSidebarIdea, std::size(kSidebarIdea)},
};
