/*
 * Maps a command number to the routine that changes an option. ExecuteOptionCommand asks the
 * generated table first, and RunRow turns the row found there into one call of a generic change
 * routine, translating the row's after-procedure code and dialog texts on the way. A command
 * without a row is looked up in TNamedHandlers, an array of function pointers indexed by command
 * and built once on first use. Several handlers read LastMenuItemIndex or LastMenuItemCaption at
 * the moment they run, so the menu pick must be recorded before the command is executed.
 */
#include "shell/Edit_OptionCommand.h"

#include <array>

#include "layout/Edit_Work.h"
#include "parts/Form_Menu.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_OptionCommandTable.h"
#include "shell/Edit_App.h"
#include "shell/Edit_OptionChange.h"
#include "shell/Edit_OptionHandler.h"
#include "shell/Edit_OptionStyle.h"
#include "shell/Edit_OptionWorkStyle.h"
#include "shell/Edit_Win.h"

namespace {

// The rows name their after-procedure by an enum value, which is turned into a function pointer
// here. The result may be null, which the change routines also have as their default and which
// means that nothing extra runs between storing the value and applying the style.
FOptionAfterProc AfterProcOf(TOptionAfterProc AfterProc) {
    switch (AfterProc) {
        case apOutlineKind: return &AfterChangeOutlineKind;
        case apWrapHankakuLength: return &AfterChangeWrapHankakuLength;
        case apLineCountInPartition: return &AfterChangeLineCountInPartition;
        case apMainMenubarVisible: return &AfterChangeMainMenubarVisible;
        case apMainMenuButtonVisible: return &AfterChangeMainMenuButtonVisible;
        case apSystemCaretEnable: return &AfterChangeSystemCaretEnable;
        case apImeTrueInline: return &AfterChangeImeTrueInline;
        case apDialogAnimation: return &AfterChangeDialogAnimation;
        // A TOptionAfterProc value without a case above ends here without any sign, so a new
        // after-procedure needs its own case or its rows will run without it.
        default: return nullptr;
    }
}

// Carries over just the texts, the unit and the number of decimals. The limits of a number dialog
// do not come from the row: OptionNumberDialogInfo derives them from the option's range.
RDialogInfo DialogInfoOf(const ROptionCommand& Row) {
    RDialogInfo Info;
    Info.BigTitle = Row.BigTitle;
    Info.Mes = Row.Mes;
    Info.UnitStr = Row.UnitStr;
    Info.Decimal = Row.Decimal;
    return Info;
}

// Reads the main pane whichever pane has the focus, because pane options are kept in the main
// pane's style. Win must not be null; ExecuteOptionCommand has checked it before RunRow gets here.
bool MainPaneShowsPaper(TWin* Win) { return Win->WinStyle.WorkStyles[wpMain].PaperVisible; }

// Win serves just the two cases that depend on the paper. The generic change routines take no
// window and act on the application's active one, so a different Win would have its paper tested
// while another window's option changed. A Routine value without a case does nothing, yet the
// command still counts as executed.
void RunRow(TWin* Win, const ROptionCommand& Row) {
    const FOptionAfterProc After = AfterProcOf(Row.AfterProc);
    // The menu index replaces the fixed argument for the integer and font rows alone. With the
    // last pick at index 3, a row marked ArgumentIsMenuIndex passes 3 and its ArgumentN is
    // ignored.
    const int32_t N = Row.ArgumentIsMenuIndex ? LastMenuItemIndex : Row.ArgumentN;
    switch (Row.Routine) {
        // ArgumentN is the mode here, never the menu index. The cast keeps the low eight bits, so
        // the table must hold 0, 1 or 2: a 256 would arrive as 0 and toggle.
        case orBoolean: ChangeOptionBoolean(Row.Option, static_cast<uint8_t>(Row.ArgumentN), After); break;
        case orInteger: ChangeOptionInteger(Row.Option, N, After); break;
        case orFloat: ChangeOptionFloat(Row.Option, Row.ArgumentF, After); break;
        case orIntegerDialog: ChangeOptionIntegerDialog(Row.Option, DialogInfoOf(Row), After); break;
        case orFloatDialog: ChangeOptionFloatDialog(Row.Option, DialogInfoOf(Row), After); break;
        case orColorDialog:
            ChangeOptionColorDialog(Row.Option, Row.SampleOption, Row.SampleAsBackColor, DialogInfoOf(Row), After);
            break;
        case orLinePropertyDialog: ChangeOptionLinePropertyDialog(Row.Option, DialogInfoOf(Row), After); break;
        case orStringDialog: ChangeOptionStringDialog(Row.Option, DialogInfoOf(Row), After); break;
        // ChangeOptionFontName and ChangeOptionDateTimeFormatDialog take no after-procedure, so
        // one named in such a row is not run.
        case orFontName: ChangeOptionFontName(Row.Option, N); break;
        case orDateTimeFormatDialog: ChangeOptionDateTimeFormatDialog(Row.Option, DialogInfoOf(Row)); break;
        // The margin shown around the paper, or around the text without paper.
        case orPageMarginVisible:
            // Mode 0 toggles the option that matches the present view, and the other one keeps its
            // value. The row's own Option and ArgumentN are not used.
            ChangeOptionBoolean(MainPaneShowsPaper(Win) ? oiPageMarginVisible : oiEditMarginVisible, 0, After);
            break;
        // Without paper the actual size is the normal zoom.
        case orZoom100: ChangeOptionInteger(oiZoom, MainPaneShowsPaper(Win) ? 100 : 0, After); break;
    }
}

// The option commands with a handler of their own, by command.
using FNamedHandler = void (*)(TCommand Command);

// The array index is the command number and a null slot means that the command has no handler. The
// lambdas capture nothing, which lets them convert to plain function pointers; a handler shared by
// several commands must therefore work out its case from the command it is given.
class TNamedHandlers {
public:
    TNamedHandlers() {
        // The array member has no initializer, so its pointers would hold arbitrary values without
        // this. It must come before the first Set, since both the test for a handler and the call
        // rely on null in the unused slots.
        FTable.fill(nullptr);
        // The pane style.
        Set(cmChangeWorkStyle_DarkModeStyleName, [](TCommand) { ChangeWorkStyleDarkModeStyleName(LastMenuItemIndex); });
        Set(cmChangeWorkStyle_PaperDivideToggle, [](TCommand) { ChangeWorkStylePaperDivideToggle(); });
        Range(cmChangeWorkStyle_PageMarginBig, cmChangeWorkStyle_PageMarginMinimum, [](TCommand C) {
            // The distance from the first command is added to the first kind: the command two
            // places after PageMarginBig gives pmskBig + 2. Commands and kinds must keep the same
            // order, with nothing else between them.
            ChangeWorkStylePageMargin(TPageMarginSizeKind(pmskBig + (C - cmChangeWorkStyle_PageMarginBig)));
        });
        // Each alignment by its own command: the submenu headers lie between them in the
        // command order, so the alignment is not the distance from the left one.
        Set(cmChangeWorkStyle_PageNombreHeaderTemplateLeft,
            [](TCommand) { ChangeWorkStylePageNombreTemplate(true, LastMenuItemIndex, naLeft); });
        Set(cmChangeWorkStyle_PageNombreHeaderTemplateCenter,
            [](TCommand) { ChangeWorkStylePageNombreTemplate(true, LastMenuItemIndex, naCenter); });
        Set(cmChangeWorkStyle_PageNombreHeaderTemplateRight,
            [](TCommand) { ChangeWorkStylePageNombreTemplate(true, LastMenuItemIndex, naRight); });
        // The first argument chooses between header (true) and footer (false), here and in the
        // distance and command handlers below. The template itself is the menu index.
        Set(cmChangeWorkStyle_PageNombreFooterTemplateLeft,
            [](TCommand) { ChangeWorkStylePageNombreTemplate(false, LastMenuItemIndex, naLeft); });
        Set(cmChangeWorkStyle_PageNombreFooterTemplateCenter,
            [](TCommand) { ChangeWorkStylePageNombreTemplate(false, LastMenuItemIndex, naCenter); });
        Set(cmChangeWorkStyle_PageNombreFooterTemplateRight,
            [](TCommand) { ChangeWorkStylePageNombreTemplate(false, LastMenuItemIndex, naRight); });
        Set(cmChangeWorkStyle_PageNombreHeaderDistanceX, [](TCommand) { ChangeWorkStylePageNombreDistanceX(true); });
        Set(cmChangeWorkStyle_PageNombreFooterDistanceX, [](TCommand) { ChangeWorkStylePageNombreDistanceX(false); });
        Set(cmChangeWorkStyle_PageNombreHeaderDistanceY, [](TCommand) { ChangeWorkStylePageNombreDistanceY(true); });
        Set(cmChangeWorkStyle_PageNombreFooterDistanceY, [](TCommand) { ChangeWorkStylePageNombreDistanceY(false); });
        Set(cmChangeWorkStyle_PageNombreHeaderNombreCommand, [](TCommand) { ChangeWorkStylePageNombreCommand(true); });
        Set(cmChangeWorkStyle_PageNombreFooterNombreCommand, [](TCommand) { ChangeWorkStylePageNombreCommand(false); });
        Set(cmChangeWorkStyle_PageNombrePageNumberStartOffset,
            [](TCommand) { ChangeWorkStylePageNombrePageNumberStartOffset(); });
        Set(cmChangeWorkStyle_PageNombrePageNumberTopNoNombrePageCount,
            [](TCommand) { ChangeWorkStylePageNombrePageNumberTopNoNombrePageCount(); });
        Set(cmChangeWorkStyle_PrintStyleName, [](TCommand) { ChangeWorkStylePrintStyleName(LastMenuItemIndex); });
        Set(cmChangeWorkStyle_ZoomToggle, [](TCommand) { ChangeWorkStyleZoomToggle(); });
        Set(cmChangeWorkStyle_NormalFontFixedPitchToggle, [](TCommand) { ChangeWorkStyleNormalFontFixedPitchToggle(); });
        Set(cmChangeWorkStyle_MarkupToggle, [](TCommand) { ChangeWorkStyleMarkupToggle(); });
        Set(cmChangeWorkStyle_WrapToggle, [](TCommand) { ChangeWorkStyleWrapToggle(); });
        Set(cmChangeWorkStyle_WrapTailToggle, [](TCommand) { ChangeWorkStyleWrapTailToggle(); });
        Set(cmChangeWorkStyle_WrapTailAdjustClear, [](TCommand) { ChangeWorkStyleWrapTailAdjustClear(); });
        Set(cmChangeWorkStyle_PartitionCountToggle, [](TCommand) { ChangeWorkStylePartitionCountToggle(); });
        Set(cmChangeWorkStyle_LineSpaceRatioToggle, [](TCommand) { ChangeWorkStyleLineSpaceRatioToggle(); });
        Set(cmChangeWorkStyle_CharSpaceRatioToggle, [](TCommand) { ChangeWorkStyleCharSpaceRatioToggle(); });
        // The menu index is cast straight to the enum, so the order of the menu items must match
        // TNotemarkPosition: a pick at index 1 becomes the position with value 1.
        Set(cmNoteMarkPosition, [](TCommand) { ChangeWorkStyleNoteMarkPosition(TNotemarkPosition(LastMenuItemIndex)); });
        Set(cmChangeWorkStyle_OutlinebarTreeKindToggle, [](TCommand) { ChangeWorkStyleOutlinebarTreeKindToggle(); });
        Set(cmChangeWorkStyle_OutlinebarTreeKnotKindToggle,
            [](TCommand) { ChangeWorkStyleOutlinebarTreeKnotKindToggle(); });
        Set(cmChangeWorkStyle_NodeOnlyMode, [](TCommand) { ChangeWorkStyleNodeOnlyMode(); });
        Set(cmChangeWorkStyle_ScenarioCharCountOfLine, [](TCommand) { ChangeWorkStyleScenarioCharCountOfLine(); });
        // Each kind command sets its own kind, whatever the last menu pick was.
        Range(cmChangeWorkStyle_DocumentInfoKindCaret, cmChangeWorkStyle_DocumentInfoKindDate, [](TCommand C) {
            // The second command of the range gives dikCaret + 1, so a kind added in the middle of
            // the enum needs its command at the same place in the command list.
            ChangeWorkStyleDocumentInfoKind(TDocumentInfoKind(dikCaret + (C - cmChangeWorkStyle_DocumentInfoKindCaret)));
        });

        // Styles.
        Set(cmChangeAppOption_StyleSelect, [](TCommand) { ChangeAppOptionStyleSelect(LastMenuItemCaption); });
        // Shares its handler with StyleSelect. Both pass the caption of the picked item, so the
        // text must be the one the handler expects and the item's position plays no part.
        // StyleTabAddStyle below passes the position instead.
        Set(cmChangeAppOption_StyleTabSelect, [](TCommand) { ChangeAppOptionStyleSelect(LastMenuItemCaption); });
        Set(cmChangeAppOption_StyleTabAddStyle, [](TCommand) { ChangeAppOptionStyleTabAddStyle(LastMenuItemIndex); });
        Set(cmChangeAppOption_StyleTabRemoveStyle, [](TCommand) { ChangeAppOptionStyleTabRemoveStyle(); });
        Set(cmChangeAppOption_StyleTabMoveTop, [](TCommand) { ChangeAppOptionStyleTabMoveTop(); });
        Set(cmChangeAppOption_StyleTabMoveBottom, [](TCommand) { ChangeAppOptionStyleTabMoveBottom(); });
        Set(cmChangeAppOption_StyleTabMovePrev, [](TCommand) { ChangeAppOptionStyleTabMovePrev(); });
        Set(cmChangeAppOption_StyleTabMoveNext, [](TCommand) { ChangeAppOptionStyleTabMoveNext(); });
        Set(cmChangeAppOption_CustomStyleAdd, [](TCommand) { ChangeAppOptionCustomStyleAdd(); });
        Set(cmChangeAppOption_CustomStyleDelete, [](TCommand) { ChangeAppOptionCustomStyleDelete(); });
        Set(cmChangeAppOption_CustomStyleNameChange, [](TCommand) { ChangeAppOptionCustomStyleNameChange(); });
        Set(cmChangeAppOption_StyleEditDialog, [](TCommand) { ChangeAppOptionStyleEditDialog(); });
        Set(cmChangeAppOption_StyleLoadFromFile, [](TCommand) { ChangeAppOptionStyleLoadFromFile(); });
        Set(cmChangeAppOption_StyleSaveToFile, [](TCommand) { ChangeAppOptionStyleSaveToFile(); });
        Set(cmChangeAppOption_Vellumo2StyleImport, [](TCommand) { ChangeAppOptionVellumo2StyleImport(); });
        Set(cmChangeAppOption_StyleDefault, [](TCommand) { ChangeAppOptionStyleDefault(); });
        Set(cmChangeAppOption_StyleAllDefault, [](TCommand) { ChangeAppOptionStyleAllDefault(); });
        // The handler takes the wanted state rather than toggling, so the opposite of the current
        // value is worked out here. Without an application nothing changes, though the command
        // still counts as executed.
        Set(cmChangeAppOption_StyleTabAllVisible, [](TCommand) {
            if (EditApp) ChangeAppOptionStyleTabAllVisible(!EditApp->Option().StyleTabAllVisible);
        });

        // Document options.
        Set(cmChangeFileOption_DocumentInfo, [](TCommand) { ChangeFileOptionDocumentInfo(); });
        // The document option handlers look up the focused document themselves and return without
        // a change when there is none.
        Set(cmChangeFileOption_Keyword, [](TCommand) { ChangeFileOptionKeyword(); });
        Set(cmChangeFileOption_ResetUseCount, [](TCommand) { ChangeFileOptionResetUseCount(); });
        Set(cmChangeFileOption_DeadlineDate, [](TCommand) { ChangeFileOptionDeadlineDate(); });
        // A stored count of 0 opens the dialog at 1000, and confirming it untouched stores that
        // number within the option's range. This differs from the generic number dialogs, where
        // confirming the number shown changes nothing.
        Set(cmChangeFileOption_DeadlineCharCount, [](TCommand) { ChangeFileOptionDeadlineCharCount(); });
        Set(cmChangeFileOption_DeadlinePaperCount, [](TCommand) { ChangeFileOptionDeadlinePaperCount(); });
        Set(cmChangeFileOption_DeadlineGenkoPaperCount, [](TCommand) { ChangeFileOptionDeadlineGenkoPaperCount(); });
        Set(cmChangeFileOption_DeadlineDaihonPageCount, [](TCommand) { ChangeFileOptionDeadlineDaihonPageCount(); });
        Set(cmChangeFileOption_DeadlineScenarioTime, [](TCommand) { ChangeFileOptionDeadlineScenarioTime(); });
        Set(cmChangeFileOption_DeadlineClear, [](TCommand) { ChangeFileOptionDeadlineClear(); });
        Set(cmChangeFileOption_FileAutoSaveEnable, [](TCommand) { ChangeFileOptionFileAutoSaveEnable(); });

        // Application options.
        Set(cmChangeAppOption_RegularDecoCustomize, [](TCommand) { ChangeAppOptionRegularDecoCustomize(); });
        Set(cmChangeAppOption_PhraseDialog, [](TCommand) { ChangeAppOptionPhraseDialog(); });
        Set(cmChangeAppOption_ClearPhrase, [](TCommand) {
            if (EditApp) EditApp->Option().ClearPhrase();
        });
        Set(cmChangeAppOption_KakkoCandidateCust, [](TCommand) { ChangeAppOptionKakkoCandidateCust(); });
        Set(cmChangeAppOption_SeparatorMenuCust, [](TCommand) { ChangeAppOptionSeparatorMenuCust(); });
        // The folder commands from here to DiaryPath share one routine, AskFolder, and differ just
        // in the TAppOption field they hand to it.
        Set(cmChangeAppOption_DefaultDocumentPath, [](TCommand) { ChangeAppOptionDefaultDocumentPath(); });
        Set(cmChangeAppOption_FileOptionPath, [](TCommand) { ChangeAppOptionFileOptionPath(); });
        Set(cmChangeAppOption_BackupPath, [](TCommand) { ChangeAppOptionBackupPath(); });
        Set(cmChangeAppOption_TrashPath, [](TCommand) { ChangeAppOptionTrashPath(); });
        Set(cmChangeAppOption_ImagePath, [](TCommand) { ChangeAppOptionImagePath(); });
        Set(cmChangeAppOption_EmojiCashFilePath, [](TCommand) { ChangeAppOptionEmojiCashFilePath(); });
        Set(cmChangeAppOption_DiaryPath, [](TCommand) { ChangeAppOptionDiaryPath(); });
        Set(cmChangeAppOption_ToolbarOnFileTab, [](TCommand) { ChangeAppOptionToolbarOnFileTab(); });
        Set(cmChangeAppOption_ToolbarCustmize, [](TCommand) { ChangeAppOptionToolbarCustmize(); });
        Set(cmChangeAppOption_ToolbarClear, [](TCommand) { ChangeAppOptionToolbarClear(); });
        // The three places of each part: file tab, toolbar, status bar, by the command.
        Range(cmChangeAppOption_FindInputOnFileTab, cmChangeAppOption_FindInputOnStatusbar, [](TCommand C) {
            // The three commands give the offsets 0, 1 and 2. SetPlace ignores a value outside the
            // TPartsPlace range, so a command beyond the last place would change nothing.
            ChangeAppOptionFindInputPlace(TPartsPlace(C - cmChangeAppOption_FindInputOnFileTab));
        });
        Range(cmChangeAppOption_DocumentInfoOnFileTab, cmChangeAppOption_DocumentInfoOnStatusbar, [](TCommand C) {
            // Each block counts from its own first command. The blocks may therefore lie apart in
            // the command order, but the three commands of one block must stay together.
            ChangeAppOptionDocumentInfoPlace(TPartsPlace(C - cmChangeAppOption_DocumentInfoOnFileTab));
        });
        Range(cmChangeAppOption_StyleMenuOnFileTab, cmChangeAppOption_StyleMenuOnStatusbar, [](TCommand C) {
            ChangeAppOptionStyleMenuPlace(TPartsPlace(C - cmChangeAppOption_StyleMenuOnFileTab));
        });
        Range(cmChangeAppOption_ZoomSliderOnFileTab, cmChangeAppOption_ZoomSliderOnStatusbar, [](TCommand C) {
            ChangeAppOptionZoomSliderPlace(TPartsPlace(C - cmChangeAppOption_ZoomSliderOnFileTab));
        });
        Range(cmChangeAppOption_ZoomMenuOnFileTab, cmChangeAppOption_ZoomMenuOnStatusbar, [](TCommand C) {
            ChangeAppOptionZoomMenuPlace(TPartsPlace(C - cmChangeAppOption_ZoomMenuOnFileTab));
        });
        Set(cmChangeAppOption_ShowFilebarWithoutFile, [](TCommand) { ChangeAppOptionShowFilebarWithoutFile(); });
        Set(cmChangeAppOption_FileGroupAddPathCustomize, [](TCommand) { ChangeAppOptionFileGroupAddPathCustomize(); });
        Set(cmChangeAppOption_FileGroupAddPathClear, [](TCommand) { ChangeAppOptionFileGroupAddPathClear(); });
        Set(cmChangeAppOption_DiarybarStyleName,
            [](TCommand) { ChangeAppOptionDiarybarStyleName(LastMenuItemCaption); });
        Set(cmChangeAppOption_InternetSearch, [](TCommand) { ChangeAppOptionInternetSearch(); });
        // The AI keys are kept in EditApp->UserInfo and written by WriteUserInfo, not through
        // SetOptionValue as the option of a table row is.
        Set(cmChangeAppOption_ChatGptApiKey, [](TCommand) { ChangeAppOptionChatGptApiKey(); });
        Set(cmChangeAppOption_GeminiApiKey, [](TCommand) { ChangeAppOptionGeminiApiKey(); });
        Set(cmChangeAppOption_AiPrompt, [](TCommand) { ChangeAppOptionAiPrompt(); });
    }
    // The index is not checked, so the caller must have passed the command through ValidCommand.
    // Null is returned for a command without a handler.
    FNamedHandler operator[](TCommand Command) const { return FTable[Command]; }

private:
    // A second Set for the same command silently replaces the first, so a command inside a Range
    // must not be listed again elsewhere.
    void Set(TCommand Command, FNamedHandler Handler) { FTable[Command] = Handler; }
    // Both ends are included: First 10 and Last 12 fill slots 10, 11 and 12 with the same handler.
    // A Last below First fills nothing.
    void Range(TCommand First, TCommand Last, FNamedHandler Handler) {
        for (int32_t C = First; C <= Last; ++C) Set(TCommand(C), Handler);
    }
    std::array<FNamedHandler, TCommandCount> FTable;
};

// The table is built at the first call and lives until the program ends. Being local, it does not
// depend on the order in which the static objects of different source files are initialized.
const TNamedHandlers& NamedHandlers() {
    static const TNamedHandlers Table;
    return Table;
}

// TCommandCount itself is already outside: with a count of 5, command 4 passes and 5 does not.
// This test has to come before any access to the handler table.
bool ValidCommand(TCommand Command) { return Command < TCommandCount; }

}  // namespace

bool HasOptionCommand(TCommand Command) {
    // Asks the same two tables as ExecuteOptionCommand, and the two functions must stay in step.
    // The && guards the array access against a command outside the table. True says that the
    // command is known here, not that running it would change anything.
    return ValidCommand(Command) && (FindOptionCommand(Command) || NamedHandlers()[Command]);
}

// True means that a row or a handler was found and called, even if the user cancelled its dialog
// or the value was already the current one. False leaves the command unhandled, with nothing
// changed.
bool ExecuteOptionCommand(TWin* Win, TCommand Command) {
    if (!Win || !ValidCommand(Command)) return false;
    // The generated row wins: a handler registered for a command that also has a row is never
    // reached.
    if (const ROptionCommand* Row = FindOptionCommand(Command)) {
        RunRow(Win, *Row);
        return true;
    }
    if (FNamedHandler Handler = NamedHandlers()[Command]) {
        // The command is passed along for the handlers set by Range, which compute their offset
        // from it. Win is not passed; handlers that need the window obtain it through OptionWin.
        Handler(Command);
        return true;
    }
    return false;
}
