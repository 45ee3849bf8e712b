// - Command status (`Edit_CommandStatus`): `GetCommandStatus` answers for every command (enabled,
//   checked, caption, icon, shortcuts); `MenuOwnerKind` says for which place. Rules built: windows
//   and documents (window list, full screen worded by the full-screen state, divided window, file
//   lists, save, print and export with a pane, close captions), selection and clipboard (range
//   commands, box mode, cut/copy/paste, undo/redo), input commands while editable, phrases, bars
//   (checked and worded only in the main menu), find (by the window's `FindText`, the find options,
//   the histories; the word search worded by place), web searches, and the option rows' check from
//   the option they name in its store (window, pane, document, application); the outline settings,
//   tree and node commands need the pane's outline on. The delete and cut range commands are
//   enabled only while editable, as `cmCut`. Decorations at the caret: a command is checked when an
//   own-markup run holding the caret carries its kind (valued kinds such as a text colour by any
//   value; font scales by their step, the normal size when no run scales; side lines by kind and
//   colour; a regular decoration by its code text) and enabled when editable with own markup and
//   checked or selected; paragraph and kanbun entries and the decoration menus likewise. Ruby
//   entries are enabled wherever the pane's notation can write a ruby (an own run, or the Aozora or
//   web-novel form written into the text; the other side needs an own run, the Aozora-form entry
//   the text form), the emphasis menu also for a site with the double-angle emphasis.
//   Writing-support entries by the document's list (edit and delete need an item, moves two and
//   room at the sidebar's selected line), AI prompts by their marks and a running query, links by
//   the address at the caret, the style entry of the current style, custom-style captions, page
//   margins and page numbers worded "編集画面" without paper and enabled while margins and their side
//   show. Also the document's lists (history without open documents, regular add and delete),
//   encoding checks by the entry's index, deadlines, tab moves (the current tab stands for the file
//   tab's clicked one until that part exists), backup and trash clean-ups (a folder count),
//   alignment worded by the writing direction, itemizing, notes and the script restore; the
//   style-tab entries worded and enabled by the tab in question (the application's
//   `StyleTabIndexForPopupMenu` stands for the style tab part's clicked tab, the current style's
//   tab otherwise); the outline bar's node toggle enabled only when the heading on the bar's
//   selected line has children (what the command acts on), level moves only for the level-header
//   and markup kinds, the check commands only with the outline bar shown; the style and pane-style
//   menus and dialogs that need only a pane (their Boolean option still checks them). Option rows:
//   one table (`OptionGates`) of command ranges against the option that is their group's switch and
//   the value it must hold (the find, keyword, mail, URL, emphasis and serif fonts, ruby and kanbun
//   with own markup and their same-font and same-colour switches, each symbol's kinds, line
//   numbers, bookmark marks, the caret indicator, free caret, the IME caret by `ImeTrueInline`,
//   scrollbar colours and switches, the script format for the script outline kind, serif brackets
//   or dividers by the trigger, the indent lengths by their switches, the outline's per-kind texts,
//   heading body, fixed heading and its level, the node-only frame, the outline bar's line-number
//   kinds, print and dark-mode style names, the menu bar's date and clock, the parts' places, the
//   style tab, input counts), plus the view conditions (paper entries need paper, page roll and the
//   edit-page separators need none, a place on the toolbar needs the toolbar off the file tab, one
//   on the status bar the status bar). Checks come from the option-command row: a Boolean row
//   checks the value it sets (so "portrait" and "not portrait" are never both checked), an integer
//   row its fixed value or the entry's index, a float row its value, a font row the entry whose
//   name is the option's font, 100 % also the normal zoom without paper. Own rules: read-only by
//   the pane's stopped editing, the wrap length worded "半角数で指定（N桁）", the print style by the index
//   among the paper styles, the document-information kinds (manuscript and script kinds only for
//   such documents, the deadline kind with a deadline date), the toolbar reset only while the list
//   differs from the default, the caret-flash intervals checked by the system caret. The file bar's
//   open entries are enabled unless the file on the sidebar's selected line is open;
//   `cmNodeEmptyInputLine` while the caret's node is empty (`IsEmptyNode`); the window-heading
//   commands while editable with nothing selected, their scale entries checked by the caret's
//   paragraph tag. Of the rules only the two clean-up entries touch the disk (a folder count).
//   Every toggle shows its state where it is offered: the document's auto-save switch by the
//   document's own option, and the character, library, idea and AI bars ticked in the main menu
//   while shown, as the other bars are.

#include "shell/Edit_CommandStatus.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include "base/All_File.h"
#include "base/Unit_LineProperty.h"
#include "base/Unit_Str.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_Markup.h"
#include "document/Unit_VlMarkup.h"
#include "document/Unit_WritingSupport.h"
#include "editing/Edit_Find.h"
#include "layout/Edit_WorkStartEnd.h"
#include "editing/Parts_Sidebar.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Parts.h"
#include "parts/Form_Sdi.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionCommandTable.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_StyleList.h"
#include "settings/Unit_TabStyleList.h"
#include "shell/Edit_OptionStyle.h"
#include "shell/Edit_App.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_CommandDispatch.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Key.h"
#include "shell/Edit_Win.h"
#include "shell/Edit_Parts.h"
#include "parts/Parts_Buttonbar.h"
#include "parts/Parts_Tab.h"

TMenuOwnerKind MenuOwnerKind = pmkMainMenu;

namespace {

// The option an option row names: the part of its name after the underscore with "oi" before
// it; oiNone-like -1 when no option has that identifier.
int32_t OptionOfCommand(TCommand Command) {
    static const std::array<int32_t, TCommandCount> ByCommand = [] {
        std::unordered_map<String, int32_t> ByName;
        for (int32_t i = 0; i < TOptionIndexCount; ++i) ByName.emplace(OptionIdentifiers[i], i);
        std::array<int32_t, TCommandCount> Table;
        Table.fill(-1);
        for (int32_t c = 0; c < TCommandCount; ++c) {
            const String Name = CommandNameTable[c];
            const size_t Bar = Name.find(u'_');
            if (Bar == String::npos || Name.compare(0, 6, u"Change") != 0) continue;
            const auto It = ByName.find(u"oi" + Name.substr(Bar + 1));
            if (It != ByName.end()) Table[c] = It->second;
        }
        return Table;
    }();
    return ByCommand[Command];
}

// The current value of an option in its store for the window (false when the store is absent).
bool OptionValue(const TWin* Win, const TWork* Work, int32_t Option, RValue& Value) {
    const TOptionIndex O = TOptionIndex(Option);
    if (IsWindowOption(O)) Value = Win->WinStyle.GetValue(O);
    else if (IsPaneOption(O)) {
        if (!Work) return false;
        Value = Work->WorkStyle.GetValue(O);
    } else if (IsDocumentOption(O)) {
        if (!Work || !Work->TextFile || !Work->TextFile->Option()) return false;
        Value = Work->TextFile->Option()->GetValue(O);
    } else if (IsApplicationOption(O)) Value = AppOption().GetValue(O);
    else return false;
    return true;
}

struct RContext {
    const TWin* Win;
    TWork* Work;
    bool Pane, Editable, OwnMarkup, Selected;
};

// What a web-search or AI caption puts for "＊＊＊": the selected text or the word at the caret,
// cut to its first 6 characters.
String CaptionWord(const RContext& X, const TWork* W) {
    return X.Pane ? W->Select->GetSelectTextOrCaretWordTextLimitCharCount(6) : String();
}

// The phrase entry's caption: the part before "|" (the whole entry when that part is empty),
// at most 20 characters. Entry is the phrase as the writer typed it, not its stored form (which
// doubles each backslash).
String PhraseCaption(const String& Entry) {
    const size_t Bar = Entry.find(u'|');
    String Caption = Bar == String::npos ? Entry : Entry.substr(0, Bar);
    if (Caption.empty()) Caption = Entry;
    return LeftChars(Caption, 20, true, 0);
}

// Menus and settings of the pane's style that need a pane and nothing else (their option, where
// they have one, still checks them).
bool NeedsOnlyAPane(TCommand C) {
    static const std::unordered_set<int32_t> Commands = {
        cmChangeAppOption_StyleSelectMenu, cmChangeAppOption_StyleEditDialog, cmChangeAppOption_StyleLoadFromFile,
        cmChangeAppOption_StyleSaveToFile, cmChangeAppOption_Vellumo2StyleImport, cmChangeAppOption_StyleAllDefault,
        cmChangeWorkStyle_PaperMenu, cmChangeWorkStyle_ZoomMenu, cmChangeWorkStyle_ZoomToggle,
        cmChangeWorkStyle_Zoom, cmChangeWorkStyle_FontColorMenu, cmChangeWorkStyle_DarkModeMenu,
        cmChangeWorkStyle_FontColorNormalFontMenu, cmChangeWorkStyle_NormalFontNameMenu,
        cmChangeWorkStyle_NormalFontTextColor, cmChangeWorkStyle_NormalFontBackColor,
        cmChangeWorkStyle_FontColorSelectFontMenu, cmChangeWorkStyle_SelectFontNameMenu,
        cmChangeWorkStyle_SelectFontTextColor, cmChangeWorkStyle_SelectFontBackColor,
        cmChangeWorkStyle_SelectFontBackOpacity, cmChangeWorkStyle_FontColorFindFontMenu,
        cmChangeWorkStyle_FontColorKeywordFontMenu, cmChangeWorkStyle_FontColorMailFontMenu,
        cmChangeWorkStyle_FontColorUrlFontMenu, cmChangeWorkStyle_FontColorEmojiMenu,
        cmChangeWorkStyle_FontColorEtcMenu, cmChangeWorkStyle_NormalFontFixedPitchToggle,
        cmChangeWorkStyle_TextFormatMenu, cmChangeWorkStyle_VerticalMenu, cmChangeWorkStyle_PartitionMenu,
        cmChangeWorkStyle_LineCountMenu, cmChangeWorkStyle_LineCountInPartition, cmChangeWorkStyle_LineSpaceMenu,
        cmChangeWorkStyle_LineSpaceRatioDialog, cmChangeWorkStyle_LineSpaceRatioToggle,
        cmChangeWorkStyle_CharSpaceMenu, cmChangeWorkStyle_CharSpaceRatioDialog,
        cmChangeWorkStyle_CharSpaceRatioToggle, cmChangeWorkStyle_WrapMenu, cmChangeWorkStyle_WrapTailMenu,
        cmChangeWorkStyle_WrapTailToggle, cmChangeWorkStyle_WrapTailAdjustClear, cmChangeWorkStyle_MarkupMenu,
        cmChangeWorkStyle_MarkupToggle, cmChangeWorkStyle_LineNoMenu, cmChangeWorkStyle_CaretImeMenu,
        cmChangeWorkStyle_CaretMenu, cmChangeWorkStyle_CaretWidthRatio, cmChangeWorkStyle_CaretOverHangRatio,
        cmChangeWorkStyle_CaretColor, cmChangeWorkStyle_CaretOpacity, cmChangeWorkStyle_CaretLineMenu,
        cmChangeWorkStyle_CaretLineBackColor, cmChangeWorkStyle_CaretLineBackOpacity,
        cmChangeWorkStyle_CaretLineProperty, cmChangeWorkStyle_CaretIndicatorMenu,
        cmChangeWorkStyle_CaretIndicatorKindMenu, cmChangeWorkStyle_FreeCaretMenu, cmChangeWorkStyle_ImeCaretMenu,
        cmChangeWorkStyle_SymbolMenu, cmChangeWorkStyle_SymbolSpaceMenu, cmChangeWorkStyle_SymbolReturnKindMenu,
        cmChangeWorkStyle_SymbolEofKindMenu, cmChangeWorkStyle_SymbolTabKindMenu,
        cmChangeWorkStyle_SymbolCellEofKindMenu, cmChangeWorkStyle_SymbolColor, cmChangeWorkStyle_SymbolOpacity,
        cmChangeWorkStyle_GaplineMenu, cmChangeWorkStyle_InlineJitsukiJiyoseLineMenu,
        cmChangeWorkStyle_InlineJitsukiJiyoseLineProperty, cmChangeWorkStyle_BodyScrollbarMenu,
        cmChangeWorkStyle_BodyScrollbarActiveSize, cmChangeWorkStyle_ScenarioMenu, cmChangeWorkStyle_SerifuMenu,
        cmChangeWorkStyle_SerifuTriggerMenu, cmChangeWorkStyle_SerifuTriggerKindMenu,
        cmChangeWorkStyle_SerifuIndentMenu, cmChangeWorkStyle_SerifuNameMenu, cmChangeWorkStyle_SerifuFontMenu,
        cmChangeWorkStyle_Togaki, cmChangeWorkStyle_EtcMenu};
    return Commands.count(C) > 0;
}

// True when an own-markup run that holds the caret satisfies Test.
template <typename TTest>
bool CaretInRun(TWork* W, TTest Test) {
    if (!W) return false;
    const RStringPoint P = W->Caret->StringPoint();
    const String S = W->Analyze->StringNoText(P.StringNo);
    if (S.find(u"[<") == String::npos) return false;
    for (const RVlMarkupInfo& R : GetVlMarkupInfos(S, W->Analyze->GetHiddenElements(P.StringNo, pnBody)))
        if (R.MarkupHeaderStartElement < P.ElementIndex && R.MarkupFooterEndElement >= P.ElementIndex && Test(R))
            return true;
    return false;
}

// Whether the caret lies in a decoration the command writes; false for a command that writes none.
bool InsideDecoOfCommand(TWork* W, TCommand C, int32_t Index) {
    switch (C) {
        case cmBold: return CaretInRun(W, [](const RVlMarkupInfo& R) { return R.Bold; });
        case cmItalic: return CaretInRun(W, [](const RVlMarkupInfo& R) { return R.Italic; });
        case cmEmphasis: return CaretInRun(W, [](const RVlMarkupInfo& R) { return R.Emphasis; });
        case cmVerticalRow: return CaretInRun(W, [](const RVlMarkupInfo& R) { return R.VerticalRow; });
        case cmTextColor: return CaretInRun(W, [](const RVlMarkupInfo& R) { return R.TextColor != 0; });
        case cmTextOpacity: return CaretInRun(W, [](const RVlMarkupInfo& R) { return R.TextOpacity > 0; });
        case cmBackColor: return CaretInRun(W, [](const RVlMarkupInfo& R) { return R.BackColor != 0; });
        case cmBackOpacity: return CaretInRun(W, [](const RVlMarkupInfo& R) { return R.BackOpacity > 0; });
        case cmFontScaleDialog: return CaretInRun(W, [](const RVlMarkupInfo& R) { return R.FontScale != 0; });
        case cmSmallStrUpper: return CaretInRun(W, [](const RVlMarkupInfo& R) { return R.SmallCharKind == sckSmallUpper; });
        case cmSmallStrUnder: return CaretInRun(W, [](const RVlMarkupInfo& R) { return R.SmallCharKind == sckSmallUnder; });
        case cmWarichu:
            return CaretInRun(W, [](const RVlMarkupInfo& R) { return R.Warichu || R.SmallCharKind == sckWarichu; });
        default: break;
    }
    if (C >= cmBotenGoma && C <= cmBotenBatu) {
        const auto Kind = TBotenKind(C - cmBotenMenu);
        return CaretInRun(W, [Kind](const RVlMarkupInfo& R) { return R.BotenKind == Kind; });
    }
    if (C >= cmBotenReverseGoma && C <= cmBotenReverseBatu) {
        const auto Kind = TBotenKind(C - cmBotenReverseMenu);
        return CaretInRun(W, [Kind](const RVlMarkupInfo& R) { return R.BotenKindReverse == Kind; });
    }
    if (C >= cmFontScaleBig5 && C <= cmFontScaleSmall5) {
        // Normal is the one checked outside every font-scale decoration.
        const int32_t Scale = cmFontScaleNormal - C;
        if (Scale == 0) return !CaretInRun(W, [](const RVlMarkupInfo& R) { return R.FontScale != 0; });
        return CaretInRun(W, [Scale](const RVlMarkupInfo& R) { return R.FontScale == Scale; });
    }
    int32_t Kind = 0, ColorIndex = 0;
    if (C == cmBosenDialog)
        return CaretInRun(W, [](const RVlMarkupInfo& R) { return LinePropertyHasLine(R.LineProperty); });
    if (BosenKindAndColorOfCommand(C, Kind, ColorIndex)) {
        RVlMarkupInfo Wanted;
        CodeTextToVlMarkupInfo(Wanted, u"lp" + BosenCommandMarkupText(C));
        return CaretInRun(W, [&Wanted](const RVlMarkupInfo& R) { return R.LineProperty.Equal(Wanted.LineProperty); });
    }
    if (C == cmRegularDeco || (C >= cmRegularDeco1 && C <= cmRegularDeco7)) {
        // cmRegularDeco is the submenu entry: its index names the regular decoration.
        RVlMarkupInfo Wanted;
        CodeTextToVlMarkupInfo(Wanted, AppOption().GetRegularDecoCommandText(C == cmRegularDeco ? Index : C - cmRegularDeco1));
        if (!Wanted.Enable) return false;
        return CaretInRun(W, [&Wanted](const RVlMarkupInfo& R) { return R.Include(Wanted, true); });
    }
    return false;
}

// The writing-support list of a command's kind (characters 83-96, library 97-110, ideas 111-124).
TWritingSupportList* WritingSupportListOf(const TWin& Win, TCommand C, TCommand& First) {
    TEditTextFile* Doc = Win.EditFile ? Win.EditFile->GetTextFile() : nullptr;
    if (C >= cmCharactorMenu && C <= cmCharactorBottom) First = cmCharactorMenu;
    else if (C >= cmLibraryMenu && C <= cmLibraryBottom) First = cmLibraryMenu;
    else if (C >= cmIdeaMenu && C <= cmIdeaBottom) First = cmIdeaMenu;
    else return nullptr;
    if (!Doc) return nullptr;
    if (First == cmCharactorMenu) return Doc->CharactorList();
    if (First == cmLibraryMenu) return Doc->LibraryList();
    return Doc->IdeaList();
}

bool OptionRowChecked(const RContext& X, TCommand C, int32_t Index, int32_t Option);

// The notations the pane's style switches on.
RMarkupStatus PaneMarkupStatus(const TWork& W) {
    const RWorkStyle& S = W.WorkStyle;
    RMarkupStatus M;
    M.Reflect(S.VlMarkupEnable, S.AozoraMarkupEnable, S.NovelMarkupEnable, S.NovelKind);
    return M;
}

// A web-novel site whose syntax has the double-angle emphasis "《《…》》".
bool KakuyomuBotenSite(const TWork& W) {
    const RMarkupStatus M = W.Now.MarkupStatus;
    static constexpr TNovelKind DoubleAngle[] = {nlkKakuyomu, nlkAlphapolis, nlkEverystar, nlkSolispia,
                                                 nlkHameln,   nlkNeopage,    nlkCaita,     nlkTales};
    return M.NovelMarkupEnable &&
           std::find(std::begin(DoubleAngle), std::end(DoubleAngle), M.NovelKind) != std::end(DoubleAngle);
}

// Decorations at the caret, AI, links, writing support, styles and page numbers; false when the
// command has no rule here.
bool ApplyCaretAndDocumentRules(const RContext& X, TCommand C, int32_t Index, RCommandStatus& S) {
    const TWin& Win = *X.Win;
    TWork* W = X.Work;
    const bool EditOwn = X.Editable && X.OwnMarkup;
    const TEditTextFile* Doc = Win.EditFile ? Win.EditFile->GetTextFile() : nullptr;

    // --- Document lists, encodings, deadlines, clean-ups.
    const TEditFileOption* DocOption = Doc ? Doc->Option() : nullptr;
    switch (C) {
        case cmFileHistoryMenu:
            S.Enabled = Win.EditFile && Win.EditFile->GetFileHistoryCountWithoutOpenFile() > 0;
            return true;
        case cmFilebar:
            S.Checked = Win.Now.ShowFilebar;
            if (Index == 0) S.Caption = u"文書バー表示";
            return true;
        case cmFilebarAddPath: case cmFilebarDefaultDocumentPath: case cmFilebarRegular: case cmFilebarHistory:
        case cmFilebarBackup: case cmFilebarTrash:
            S.Checked = Win.Now.ShowFileGroup && Index == AppOption().FilebarGroupIndex;
            return true;
        case cmFileTabMoveMenu: case cmFileTabMoveTop: case cmFileTabMovePrev: case cmFileTabMoveBottom:
        case cmFileTabMoveNext: {
            // In the file tab's menu the clicked tab, elsewhere the current document's.
            const int32_t Count = Win.EditFile ? Win.EditFile->FileCount() : 0;
            const TPartsTab* FileTab = Win.EditParts ? Win.EditParts->FileTab : nullptr;
            const int32_t Tab = MenuOwnerKind == pmkFileTab && FileTab && FileTab->MouseUpTabIndex() >= 0
                                    ? FileTab->MouseUpTabIndex()
                                    : Win.EditFile ? Win.EditFile->FileIndex() : -1;
            S.Enabled = Doc && Count > 1;
            if (C == cmFileTabMoveTop || C == cmFileTabMovePrev) S.Enabled = S.Enabled && Tab > 0;
            if (C == cmFileTabMoveBottom || C == cmFileTabMoveNext) S.Enabled = S.Enabled && Tab < Count - 1;
            return true;
        }
        case cmFileEncodeReopen: case cmFileEncodeSave:
            S.Enabled = Doc != nullptr;
            S.Checked = Doc && Doc->EncodeKind == TEncodeKind(Index + 1);
            return true;
        case cmFileRegularAdd: case cmFileRegularDel: {
            const bool Regular = Doc && AppOption().FindFileRegular(Doc->FileNameWithPathWithExt()) >= 0;
            S.Enabled = C == cmFileRegularDel ? Regular : Doc && !Doc->IsNewEmpty && !Regular;
            return true;
        }
        case cmChangeFileOption_FileAutoSaveEnable:
            S.Enabled = Doc != nullptr;
            S.Checked = DocOption && DocOption->AutoSave;
            return true;
        case cmChangeFileOption_DeadlineDate: case cmChangeFileOption_DeadlineCharCount:
            S.Enabled = Doc != nullptr;
            if (DocOption)
                S.Checked = C == cmChangeFileOption_DeadlineDate ? !DocOption->DocumentDeadlineDate.IsEmpty()
                                                                 : DocOption->DocumentDeadlineCharCount > 0;
            return true;
        case cmChangeFileOption_DeadlinePaperCount: case cmChangeFileOption_DeadlineGenkoPaperCount:
        case cmChangeFileOption_DeadlineDaihonPageCount: case cmChangeFileOption_DeadlineScenarioTime:
            S.Enabled = X.Pane;
            if (DocOption) {
                const float Value = C == cmChangeFileOption_DeadlinePaperCount        ? DocOption->DocumentDeadlinePaperCount
                                    : C == cmChangeFileOption_DeadlineGenkoPaperCount ? DocOption->DocumentDeadlineGenkoPaperCount
                                    : C == cmChangeFileOption_DeadlineDaihonPageCount ? DocOption->DocumentDeadlineDaihonPageCount
                                                                                       : DocOption->DocumentDeadlineScenarioTime;
                S.Checked = Value > 0;
            }
            return true;
        case cmChangeFileOption_ScenarioPageTime: case cmChangeFileOption_ScenarioTitleTime:
            S.Enabled = X.Pane;
            return true;
        case cmChangeFileOption_DeadlineClear:
            S.Enabled = DocOption && (!DocOption->DocumentDeadlineDate.IsEmpty() ||
                                      !DocOption->DocumentDeadlineInputDate.IsEmpty() ||
                                      DocOption->DocumentDeadlineCharCount > 0 || DocOption->DocumentDeadlinePaperCount > 0 ||
                                      DocOption->DocumentDeadlineDaihonPageCount > 0 ||
                                      DocOption->DocumentDeadlineGenkoPaperCount > 0 ||
                                      DocOption->DocumentDeadlineScenarioTime > 0);
            return true;
        case cmScenarioInfoView:
            S.Enabled = Doc && X.Pane && W->Now.HeadingIsSceneNumber;
            return true;
        case cmBackupCleanup:
            S.Enabled = All_FileCount(AppOption().BackupPath) > 0;
            return true;
        case cmTrashCleanup:
            S.Enabled = All_FileCount(AppOption().TrashPath) > 0;
            return true;
        case cmFileSaveAs:
            // The toolbar asks while a document is being put into the pane: no document yet.
            S.Enabled = X.Pane && W->TextFile && !W->TextFile->IsImage;
            return true;
        case cmExportEtcFind:
            S.Enabled = X.Pane && Win.EditFind && Win.EditFind->FindCount() > 0;
            return true;
        case cmExportEtcHeading:
            S.Enabled = X.Pane && W->WorkStyle.OutlineEnable && W->Analyze->HeadingInfoList() &&
                        W->Analyze->HeadingInfoList()->HeadingCount() > 0;
            return true;
        default:
            break;
    }

    // --- Layout of paragraphs, itemizing, notes, script restore.
    switch (C) {
        // Alignment, indents and character limits are written as own paragraph tags: the Aozora
        // notes count whole characters, not the half-width steps these commands take, and the
        // web-novel sites have none. Where own tags are off, a tag written would stand in the text.
        case cmAlignmentLeft: case cmAlignmentRight: case cmJiyoseHankakuLength: case cmInLineJiyoseCharLength: {
            S.Enabled = X.Editable && X.OwnMarkup;
            const bool Vertical = !X.Pane || W->WorkStyle.Vertical;
            static const Char* const Captions[4][2] = {{u"天付き", u"左寄せ"},
                                                       {u"地付き", u"右寄せ"},
                                                       {u"半角数指定して地寄せ", u"半角数指定して右寄せ"},
                                                       {u"行の途中から地寄せ文字数", u"行の途中から右寄せ文字数"}};
            const int32_t Row = C == cmAlignmentLeft ? 0 : C == cmAlignmentRight ? 1 : C == cmJiyoseHankakuLength ? 2 : 3;
            S.Caption = Captions[Row][Vertical ? 0 : 1];
            return true;
        }
        case cmIndentMenu: case cmIndentInc: case cmIndentDec: case cmIndentDialog: case cmIndentClear:
        case cmTopIndentInc: case cmTopIndentDec: case cmTopIndentDialog: case cmTopIndentClear:
        case cmJizumeMenu: case cmJizumeHankakuLength: case cmJizumeClear: case cmAlignmentMenu: case cmAlignmentCenter:
        case cmAlignmentClear:
            S.Enabled = X.Editable && X.OwnMarkup;
            return true;
        case cmRestoreMenu: case cmRestore: case cmConnectMenu: case cmConnect:
        case cmConnectDeleteSpace:
            S.Enabled = X.Editable;
            return true;
        case cmItemizeListmarkEnable: case cmItemizeNumberEnable:
            S.Enabled = X.Editable;
            S.Checked = X.Pane && (C == cmItemizeListmarkEnable ? W->WorkStyle.ItemizeListmarkEnable
                                                                : W->WorkStyle.ItemizeNumberEnable);
            return true;
        case cmItemizeListmarkInputMenu: case cmItemizeListmarkInput:
            S.Enabled = X.Editable && W->WorkStyle.ItemizeListmarkEnable;
            return true;
        case cmItemizeNumberIrohaniEnable:
            S.Enabled = X.Editable && W->WorkStyle.ItemizeNumberEnable;
            S.Checked = X.Pane && W->WorkStyle.ItemizeNumberIrohaniEnable;
            return true;
        case cmInputNote:
            S.Enabled = X.Editable && W->WorkStyle.NoteEnable && X.Selected;
            return true;
        case cmNoteMenu:
            S.Enabled = X.Pane;
            return true;
        case cmDeleteNote:
            S.Enabled = X.Editable && W->WorkStyle.NoteEnable && W->Edit->IsCaretInVlMarkup();
            return true;
        case cmNoteEnable:
            S.Enabled = X.Pane;
            S.Checked = X.Pane && W->WorkStyle.NoteEnable;
            return true;
        case cmNoteMarkVisible:
            S.Enabled = X.Pane;
            S.Checked = X.Pane && W->WorkStyle.NoteEnable && W->WorkStyle.NotemarkVisible;
            return true;
        case cmNoteMarkPositionMenu: case cmNoteMarkPosition:
            S.Enabled = X.Pane && W->WorkStyle.NoteEnable;
            S.Checked = C == cmNoteMarkPosition && X.Pane && W->WorkStyle.NotemarkPosition == Index;
            return true;
        case cmRestoreScenarioMenu: case cmRestoreScenario: case cmRestoreScenarioWithoutTogakiRenketu:
            S.Enabled = X.Editable && W->Now.HeadingIsSceneNumber;
            return true;
        default:
            break;
    }

    // --- Writing support and the document's own commands.
    switch (C) {
        case cmChangeFileOption_DeadlineMenu: case cmChangeFileOption_DocumentInfoMenu:
        case cmChangeFileOption_DocumentInfo: case cmChangeFileOption_Keyword: case cmChangeFileOption_ResetUseCount:
        case cmDocumentInfoView: case cmWrintingSupportMenu: case cmSynopsisMenu: case cmSynopsisOpen:
        case cmSynopsisDelete: case cmSynopsisAi200: case cmSynopsisAi400: case cmSynopsisAi1000:
        case cmCharactorMenu: case cmCharactorbar: case cmCharactorAdd: case cmLibraryMenu: case cmLibrarybar:
        case cmLibraryAdd: case cmIdeaMenu: case cmIdeabar: case cmIdeaAdd:
            S.Enabled = Doc != nullptr;
            // The three bars show and hide like the other bars: ticked while shown, in the main menu.
            if (MenuOwnerKind == pmkMainMenu && Win.Now.ShowSidebar) {
                if (C == cmCharactorbar) S.Checked = Win.Now.SidebarKind == sbCharacter;
                if (C == cmLibrarybar) S.Checked = Win.Now.SidebarKind == sbLibrary;
                if (C == cmIdeabar) S.Checked = Win.Now.SidebarKind == sbIdea;
            }
            return true;
        default:
            break;
    }
    TCommand First = cmNone;
    if (TWritingSupportList* L = WritingSupportListOf(Win, C, First); L || First != cmNone) {
        const int32_t Count = L ? L->GetItemCount() : 0;
        const int32_t Selected = Win.Now.SidebarSelectViewLineNo;
        // The moves go by the bar's lines, which show the chosen category only.
        const int32_t Lines = L ? L->GetLongCaptionTexts().Count() : 0;
        // Within a kind's block: +3 DelMenu, +4 DelIndex, +5 Del, +6 EditMenu, +7 EditIndex, +8 Edit,
        // +9 MoveMenu, +10 Top, +11 Up, +12 Down, +13 Bottom.
        const int32_t Offset = C - First;
        if (Offset >= 3 && Offset <= 8) S.Enabled = Count > 0;
        else if (Offset == 9) S.Enabled = Lines >= 2;
        else if (Offset == 10 || Offset == 11) S.Enabled = Lines >= 2 && Selected > 0 && Selected < Lines;
        else if (Offset == 12 || Offset == 13) S.Enabled = Lines >= 2 && Selected >= 0 && Selected < Lines - 1;
        return true;
    }

    // --- Decoration menus and decorations at the caret.
    switch (C) {
        case cmFontStyleMenu: case cmTextColorBackColorMenu: case cmFontScaleMenu: case cmSmallStrMenu:
        case cmBotenReverseMenu: case cmKanbunMenu: case cmParagraphDecoMenu:
        case cmParagraphTextColor: case cmParagraphTextOpacity: case cmParagraphTextColorClear:
        case cmParagraphBackColor: case cmParagraphBackOpacity: case cmParagraphBackColorClear:
        case cmParagraphLineProperty: case cmParagraphLinePropertyClear: case cmDelDecoMenu: case cmDelDecoAll:
            S.Enabled = EditOwn;
            return true;
        case cmChangeAppOption_RegularDecoCustomize: case cmRegularDecoMenu:
            S.Enabled = X.Pane && X.OwnMarkup;
            return true;
        // Ruby goes in an own run with own tags on, else into the text in the notation the pane
        // reads (Aozora, the web-novel site's); the other side needs an own run.
        case cmRubiMenu: case cmRubi: case cmRubiReverse: case cmRubiAozora: case cmRubiVlMarkupOrAozora:
        case cmDecoPopupMenu: {
            const bool TextRubi = X.Pane && TextRubiNotation(PaneMarkupStatus(*W)).Enable;
            const bool Can = C == cmRubiReverse ? X.OwnMarkup : C == cmRubiAozora ? TextRubi : X.OwnMarkup || TextRubi;
            S.Enabled = X.Editable && Can && W->Select->SelectOrWordTextExists();
            return true;
        }
        // The emphasis menu holds the web-novel sites' emphasis too.
        case cmBotenMenu:
            S.Enabled = EditOwn || (X.Editable && KakuyomuBotenSite(*W));
            return true;
        case cmParagraphBold: case cmParagraphItalic:
            S.Enabled = EditOwn;
            S.Checked = EditOwn && (C == cmParagraphBold ? W->Edit->IsParagraphBold() : W->Edit->IsParagraphItalic());
            return true;
        case cmParagraphKeikakomi:
            S.Enabled = EditOwn && W->Caret->StringPoint().StringNo < W->Analyze->StringCount() - 1;
            return true;
        case cmDelDeco:
            S.Enabled = EditOwn && (W->Edit->IsCaretInVlMarkup() || X.Selected);
            return true;
        case cmDelDecoParagraph:
            S.Enabled = EditOwn && W->Edit->IsVlMarkupParagraphEnableOfCaret();
            return true;
        case cmDelDecoParagraphAll:
            S.Enabled = EditOwn && W->Edit->IsVlMarkupParagraphExistsOfCaret();
            return true;
        case cmFontChangeMenu:
            S.Enabled = EditOwn && X.Selected;
            return true;
        case cmFontChange: {
            // The font list is the window's cache, made on first use.
            const TStringList* Fonts = const_cast<TWin&>(Win).GetFontNameList();
            S.Checked = X.Pane && Fonts && Index >= 0 && Index < Fonts->Count() &&
                        CaretInRun(W, [&](const RVlMarkupInfo& R) { return R.FontName == Fonts->Strings(Index); });
            S.Enabled = EditOwn && (S.Checked || X.Selected);
            return true;
        }
        case cmBotenKakuyomu: {
            S.Checked = X.Pane && W->Edit->CaretIsKakuyomuBoten();
            S.Enabled = X.Pane && KakuyomuBotenSite(*W) && X.Editable && (S.Checked || X.Selected);
            return true;
        }
        default:
            break;
    }
    if (C >= cmKanbunRe && C <= cmKanbunDelete) {
        S.Enabled = EditOwn;
        return true;
    }
    if (C >= cmBosenMenu && C <= 340) {
        int32_t Kind = 0, ColorIndex = 0;
        if (!BosenKindAndColorOfCommand(C, Kind, ColorIndex)) {  // a submenu header
            S.Enabled = EditOwn;
            return true;
        }
    }
    {
        const bool IsDeco = C == cmBold || C == cmItalic || C == cmEmphasis || C == cmVerticalRow || C == cmTextColor ||
                            C == cmTextOpacity || C == cmBackColor || C == cmBackOpacity || C == cmFontScaleDialog ||
                            C == cmSmallStrUpper || C == cmSmallStrUnder || C == cmWarichu || C == cmBosenDialog ||
                            (C >= cmBotenGoma && C <= cmBotenBatu) ||
                            (C >= cmBotenReverseGoma && C <= cmBotenReverseBatu) ||
                            (C >= cmFontScaleBig5 && C <= cmFontScaleSmall5) || (C >= cmBosenMenu && C <= 340) ||
                            C == cmRegularDeco || (C >= cmRegularDeco1 && C <= cmRegularDeco7);
        if (IsDeco) {
            S.Checked = X.Pane && InsideDecoOfCommand(W, C, Index);
            S.Enabled = EditOwn && (S.Checked || X.Selected);
            if (C == cmRegularDeco || (C >= cmRegularDeco1 && C <= cmRegularDeco7)) {
                const String Caption = AppOption().GetRegularDecoCaptionText(C == cmRegularDeco ? Index : C - cmRegularDeco1);
                if (!Caption.empty()) S.Caption = Caption;
            }
            return true;
        }
    }

    // --- AI and links.
    const bool AiRunning = Win.EditFind && Win.EditFind->AiExecutingFlag();
    if (C >= cmExecuteAi1 && C <= cmExecuteAi8) {
        const int32_t I = C - cmExecuteAi1;
        const String Prompt = AppOption().GetAiPrompt(I);
        const String Word = X.Pane ? W->Select->GetSelectTextOrCaretWordText() : String();
        const bool WholeText = Prompt.find(u"＃＃＃") != String::npos;
        if (!X.Pane || AiRunning) S.Enabled = false;
        else if (WholeText) S.Enabled = true;
        else if (Prompt.find(u"＊＊＊") != String::npos) S.Enabled = !Word.empty();
        else if (Prompt.find(u"※※※") != String::npos) S.Enabled = !W->Select->CaretRangeText(rkOneChar).empty();
        // A caption shows only the start of the text it asks about, so the menu keeps its width.
        S.Caption = WholeText && !X.Selected ? String(u"（※全文対象）")
                                             : AppOption().GetAiCaption(CaptionWord(X, W), false, I);
        return true;
    }
    if (C >= cmPopupMenuEditorBodySearchAi1 && C <= cmPopupMenuEditorBodySearchAi8) {
        const String Word = X.Pane ? W->Select->GetSelectTextOrCaretWordText() : String();
        S.Enabled = !Word.empty() && !AiRunning;
        S.Caption = AppOption().GetAiCaption(CaptionWord(X, W), true, C - cmPopupMenuEditorBodySearchAi1);
        return true;
    }
    if (C == cmExecuteAiStop) {
        S.Enabled = X.Pane && AiRunning && Win.Now.ShowAibar;
        return true;
    }
    if (C == cmLinkMenu || C == cmExecuteUrl || C == cmExecuteMail) {
        String Line;
        int32_t At = 0;
        if (X.Pane) {
            const RStringPoint P = W->Caret->StringPoint();
            Line = W->Analyze->StringNoText(P.StringNo);
            At = P.ElementIndex;
        }
        const bool Url = X.Pane && !GetUrlAt(Line, At).empty();
        const bool Mail = X.Pane && !GetMailAddressAt(Line, At).empty();
        S.Enabled = C == cmExecuteUrl ? Url : C == cmExecuteMail ? Mail : Url || Mail;
        return true;
    }

    // --- Styles.
    if (C == cmChangeAppOption_StyleSelect) {
        S.Enabled = X.Pane;
        S.Checked = X.Pane && AppOption().StyleList().AllStyleIndexToStyleName(Index) == Win.WinStyle.StyleName;
        return true;
    }
    if (C >= cmChangeAppOption_StyleTabSelect && C <= cmChangeAppOption_StyleTabMoveNext &&
        C != cmChangeAppOption_StyleManagementMenu) {
        TTabStyleList& Tabs = AppOption().StyleTabList();
        const bool Shown = X.Pane && Win.Now.ShowStyleTab;
        const int32_t Current = EditApp ? EditApp->GetStyleTabIndex() : -1;
        const int32_t Clicked = EditApp ? EditApp->StyleTabIndexForPopupMenu : -1;
        switch (C) {
            case cmChangeAppOption_StyleTabSelect:
                S.Enabled = Shown;
                return true;
            case cmChangeAppOption_StyleTabAddStyleMenu:
                S.Enabled = Shown && !AppOption().StyleTabAllVisible;
                return true;
            case cmChangeAppOption_StyleTabAddStyle:
                // Index counts in the add-style list, which holds only styles without a tab.
                S.Enabled = Index >= 0 && Index < static_cast<int32_t>(StyleNamesNotOnATab().size());
                return true;
            default:
                break;
        }
        // Remove and move: the clicked tab while the style tab's menu is used, else the current one.
        const TStringList& Names = Tabs.Texts();
        const int32_t CaptionTab = Clicked >= 0 ? Clicked : Current;
        const String Quoted = CaptionTab >= 0 && CaptionTab < Names.Count() ? u"\"" + Names[CaptionTab] + u"\"" : String();
        if (C == cmChangeAppOption_StyleTabRemoveStyle || C == cmChangeAppOption_StyleTabMoveMenu) {
            S.Enabled = Shown;
            if (!Quoted.empty())
                S.Caption = Quoted + (C == cmChangeAppOption_StyleTabRemoveStyle ? u" をスタイルタブから外す" : u" タブを移動する");
            return true;
        }
        const int32_t Tab = MenuOwnerKind == pmkStyleTab ? Clicked : Current;
        const bool Several = Shown && Tabs.Count() > 1;
        if (C == cmChangeAppOption_StyleTabMoveTop || C == cmChangeAppOption_StyleTabMovePrev)
            S.Enabled = Several && Tab > 0;
        else
            S.Enabled = Several && Tab >= 0 && Tab < Tabs.Count() - 1;
        if (!Quoted.empty()) S.Caption = Quoted + u" タブを" + CommandItemTable[C].Caption;
        return true;
    }
    if (C == cmChangeAppOption_CustomStyleAdd || C == cmChangeAppOption_CustomStyleDelete ||
        C == cmChangeAppOption_CustomStyleNameChange || C == cmChangeAppOption_StyleDefault) {
        const RWinStyle& Style = Win.WinStyle;
        const String Quoted = u"\"" + Style.StyleName + u"\"";
        const bool BuiltIn = Style.IsDefaultStyle();
        if (C == cmChangeAppOption_StyleDefault) {
            S.Enabled = Style.IsCustomized();
            S.Caption = Quoted + u" を初期状態に戻す";
        } else if (C == cmChangeAppOption_CustomStyleAdd) {
            S.Enabled = X.Pane && BuiltIn && Style.IsCustomized();
            if (S.Enabled) S.Caption = u"変更した " + Quoted + u" をカスタムスタイルとして追加する";
        } else {
            S.Enabled = X.Pane && !BuiltIn && Style.IsCustomized();
            if (S.Enabled)
                S.Caption = u"カスタムスタイル " + Quoted +
                            (C == cmChangeAppOption_CustomStyleDelete ? u" を削除する" : u" の名前を変更する");
        }
        return true;
    }

    // --- Page margins and page numbers: worded by paper or edit view, enabled while margins show.
    if (C >= cmChangeWorkStyle_PageMarginMenu && C <= cmChangeWorkStyle_PageNombreIsOnlyOneOnPaperDivide) {
        const bool Paper = X.Pane && W->Now.PaperVisible;
        const bool Margins = MarginsShown(W);
        const String Table = CommandItemTable[C].Caption;
        if (C == cmChangeWorkStyle_PageMarginMenu || C == cmChangeWorkStyle_PageMarginVisible) {
            S.Enabled = X.Pane;
            if (!Paper) S.Caption = C == cmChangeWorkStyle_PageMarginMenu ? u"編集画面余白" : u"編集画面余白表示";
            S.Checked = C == cmChangeWorkStyle_PageMarginVisible && Margins;
            return true;
        }
        if (C >= cmChangeWorkStyle_PageMarginBig && C <= cmChangeWorkStyle_PageMarginMinimum) {
            S.Enabled = Margins;
            S.Checked = Margins && W->WorkStyle.GetPageMarginSizeKind() ==
                                       TPageMarginSizeKind(pmskBig + (C - cmChangeWorkStyle_PageMarginBig));
            return true;
        }
        if (C == cmChangeWorkStyle_PageNombreIsOnlyOneOnPaperDivide) {
            S.Enabled = Paper && W->WorkStyle.PaperDivideKind != 0;
            S.Checked = X.Pane && W->WorkStyle.PageNombreIsOnlyOneOnPaperDivide;
            return true;
        }
        // The decoration kinds and font names are the entries of their lists: each shows its choice
        // ("下線", a font name), never the command's own wording.
        const bool ListChoice =
            C == cmChangeWorkStyle_PageNombreHeaderDecoKind || C == cmChangeWorkStyle_PageNombreFooterDecoKind ||
            C == cmChangeWorkStyle_PageNombreHeaderFontName || C == cmChangeWorkStyle_PageNombreFooterFontName;
        if (!Paper && !ListChoice && Table.rfind(u"ページ", 0) == 0) S.Caption = u"編集画面" + Table.substr(3);
        const bool Header = C >= cmChangeWorkStyle_PageNombreHeaderNombreCommand &&
                            C <= cmChangeWorkStyle_PageNombreHeaderDistanceY;
        const bool Footer = C >= cmChangeWorkStyle_PageNombreFooterNombreCommand &&
                            C <= cmChangeWorkStyle_PageNombreFooterDistanceY;
        const bool HeaderShown = X.Pane && W->WorkStyle.PageNombreHeaderVisible;
        const bool FooterShown = X.Pane && W->WorkStyle.PageNombreFooterVisible;
        if (Header) S.Enabled = Margins && HeaderShown;
        else if (Footer) S.Enabled = Margins && FooterShown;
        else if (C == cmChangeWorkStyle_PageNombrePageNumberStartOffset ||
                 C == cmChangeWorkStyle_PageNombrePageNumberTopNoNombrePageCount)
            S.Enabled = Margins && (HeaderShown || FooterShown);
        else S.Enabled = Margins;
        if (C == cmChangeWorkStyle_PageNombreHeaderVisible) S.Checked = HeaderShown;
        if (C == cmChangeWorkStyle_PageNombreFooterVisible) S.Checked = FooterShown;
        const auto Template = [&](bool IsHeader, TNombleAlignment A) {
            S.Checked = X.Pane && W->WorkStyle.GetNombreTemplateIndex(IsHeader, A) == Index;
        };
        switch (C) {
            case cmChangeWorkStyle_PageNombreHeaderTemplateLeft: Template(true, naLeft); break;
            case cmChangeWorkStyle_PageNombreHeaderTemplateCenter: Template(true, naCenter); break;
            case cmChangeWorkStyle_PageNombreHeaderTemplateRight: Template(true, naRight); break;
            case cmChangeWorkStyle_PageNombreFooterTemplateLeft: Template(false, naLeft); break;
            case cmChangeWorkStyle_PageNombreFooterTemplateCenter: Template(false, naCenter); break;
            case cmChangeWorkStyle_PageNombreFooterTemplateRight: Template(false, naRight); break;
            default:
                // The other rows (deco shown, the font names) are checked by their value.
                if (C != cmChangeWorkStyle_PageNombreHeaderVisible && C != cmChangeWorkStyle_PageNombreFooterVisible)
                    S.Checked = OptionRowChecked(X, C, Index, OptionOfCommand(C));
                break;
        }
        return true;
    }
    return false;
}

// --- Option rows: group switches and the values their entries check.

// An option row is enabled only while another option, its group's switch, holds a value (a
// Boolean: 1 on, 0 off; any other kind: the number). A command under several rows needs them all.
struct ROptionGate {
    TCommand First, Last;
    TOptionIndex Switch;
    int32_t Value;
};
constexpr ROptionGate OptionGates[] = {
    // Outline: the texts of each heading kind, heading body, fixed heading, node-only frame.
    {cmChangeWorkStyle_OutlineKindLevelHeaderMenu, cmChangeWorkStyle_OutlineKindLevelHeaderTextFoldedChecked, oiOutlineKind, okLevelHeader},
    {cmChangeWorkStyle_OutlineKindOneCharHeaderMenu, cmChangeWorkStyle_OutlineKindOneCharHeaderText, oiOutlineKind, okOneCharHeader},
    {cmChangeWorkStyle_OutlineKindNumberHeaderMenu, cmChangeWorkStyle_OutlineKindNumberHeaderIrohaniEnable, oiOutlineKind, okNumberHeader},
    {cmOutlinebarLineNoKindMenu, cmOutlinebarLineNoKindSceneNumber, oiOutlinebarLineNoVisible, 1},
    {cmChangeWorkStyle_HeadingBodyHeaderHide, cmChangeWorkStyle_HeadingBodyBackOpacity, oiHeadingBodyEnable, 1},
    {cmChangeWorkStyle_NodeOnlyModeFrameVisible, cmChangeWorkStyle_NodeOnlyModeFrameColor, oiNodeOnlyMode, 1},
    {cmChangeWorkStyle_HeadingFixDirectionMenu, cmChangeWorkStyle_HeadingFixLevelFontSizeRatio, oiHeadingFixVisible, 1},
    {cmChangeWorkStyle_HeadingFixLevelKindMenu, cmChangeWorkStyle_HeadingFixLevelFontSizeRatio, oiHeadingFixLevelVisible, 1},
    // Print style and dark mode.
    {cmChangeWorkStyle_PrintStyleName, cmChangeWorkStyle_PrintStyleName, oiUsePrintStyle, 1},
    {cmChangeWorkStyle_DarkModeStyleName, cmChangeWorkStyle_DarkModeStyleName, oiDarkModeEnable, 1},
    // Fonts and colours.
    {cmChangeWorkStyle_FindFontTextColor, cmChangeWorkStyle_FindOnCaretFontLineProperty, oiFindFontEnable, 1},
    {cmChangeWorkStyle_FindOnCaretFontTextColor, cmChangeWorkStyle_FindOnCaretFontLineProperty, oiFindOnCaretFontEnable, 1},
    {cmChangeWorkStyle_KeywordFontTextColor, cmChangeWorkStyle_KeywordFontLineProperty, oiKeywordFontEnable, 1},
    {cmChangeWorkStyle_MailFontTextColor, cmChangeWorkStyle_MailFontLineProperty, oiMailFontEnable, 1},
    {cmChangeWorkStyle_UrlFontTextColor, cmChangeWorkStyle_UrlFontLineProperty, oiUrlFontEnable, 1},
    {cmChangeWorkStyle_EmphasisFontNameMenu, cmChangeWorkStyle_EmphasisFontColor, oiEmphasisFontEnable, 1},
    {cmChangeWorkStyle_FontColorRubiMenu, cmChangeWorkStyle_KanbunTextColor, oiVlMarkupEnable, 1},
    {cmChangeWorkStyle_RubiFontNameMenu, cmChangeWorkStyle_RubiFontName, oiRubiFontSameNormalFont, 0},
    {cmChangeWorkStyle_RubiTextColor, cmChangeWorkStyle_RubiTextColor, oiRubiTextSameColorEnable, 0},
    {cmChangeWorkStyle_KanbunFontNameMenu, cmChangeWorkStyle_KanbunFontName, oiKanbunFontSameNormalFont, 0},
    {cmChangeWorkStyle_SerifuFontNameMenu, cmChangeWorkStyle_SerifuFontTextColor, oiSerifuFontEnable, 1},
    // Symbols, line numbers, carets, scrollbars.
    {cmChangeWorkStyle_SymbolHankakuSpaceKindMenu, cmChangeWorkStyle_SymbolHankakuSpaceOpacity, oiSymbolHankakuSpaceVisible, 1},
    {cmChangeWorkStyle_SymbolZenkakuSpaceKindMenu, cmChangeWorkStyle_SymbolZenkakuSpaceOpacity, oiSymbolZenkakuSpaceVisible, 1},
    {cmChangeWorkStyle_SymbolReturnKind, cmChangeWorkStyle_SymbolReturnKind, oiSymbolReturnVisible, 1},
    {cmChangeWorkStyle_SymbolEofKind, cmChangeWorkStyle_SymbolEofKind, oiSymbolEofVisible, 1},
    {cmChangeWorkStyle_SymbolTabKind, cmChangeWorkStyle_SymbolTabKind, oiSymbolTabVisible, 1},
    {cmChangeWorkStyle_SymbolCellEofKind, cmChangeWorkStyle_SymbolCellEofKind, oiSymbolCellEofVisible, 1},
    {cmChangeWorkStyle_LineNoKindMenu, cmChangeWorkStyle_LineNoCaretBackColor, oiLineNoVisible, 1},
    {cmChangeWorkStyle_BookmarkLineNoKindMenu, cmChangeWorkStyle_BookmarkLineNoKind, oiBookmarkLineNoVisible, 1},
    {cmChangeWorkStyle_CaretIndicatorKind, cmChangeWorkStyle_CaretIndicatorKind, oiCaretIndicatorVisible, 1},
    {cmChangeWorkStyle_FreeCaretColor, cmChangeWorkStyle_FreeCaretColor, oiFreeCaretEnable, 1},
    {cmChangeWorkStyle_ImeCaretColor, cmChangeWorkStyle_ImeUnderlineColor, oiImeTrueInline, 1},
    {cmChangeWorkStyle_BodyScrollbarVerticalVisible, cmChangeWorkStyle_BodyScrollbarHorizontalVisible, oiBodyScrollbarVisibleAuto, 0},
    {cmChangeWorkStyle_AllScrollbarGrabColor, cmChangeWorkStyle_AllScrollbarTriangleButtonOpacity, oiAllScrollbarColorIsStyleColor, 0},
    // Scripts: the format for the script outline kind; brackets or dividers by the trigger;
    // each indent length by its switch.
    {cmChangeWorkStyle_ScenarioFormatMenu, cmChangeWorkStyle_LineNoHashiraDontShootBackColor, oiOutlineKind, okDaihon},
    {cmChangeWorkStyle_HashiraIndentHankakuLength, cmChangeWorkStyle_HashiraIndentHankakuLength, oiHashiraIndentEnable, 1},
    {cmChangeWorkStyle_SerifuKakko, cmChangeWorkStyle_SerifuKakko, oiSerifuTriggerKind, 0},
    {cmChangeWorkStyle_SerifuDivider, cmChangeWorkStyle_SerifuDivider, oiSerifuTriggerKind, 1},
    {cmChangeWorkStyle_SerifuIndentHankakuLength, cmChangeWorkStyle_SerifuIndentHankakuLength, oiSerifuIndentEnable, 1},
    {cmChangeWorkStyle_TogakiIndentHankakuLength, cmChangeWorkStyle_TogakiIndentHankakuLength, oiTogakiIndentEnable, 1},
    // The document-information kind of the daily input count.
    {cmChangeWorkStyle_DocumentInfoKindInputCharCountOneDay, cmChangeWorkStyle_DocumentInfoKindInputCharCountOneDay, oiInputCharCountOneDayEnable, 1},
    // The menu bar's date and clock.
    {cmChangeAppOption_MainMenubarDateVisible, cmChangeAppOption_MainMenubarDateClockChangeByMouseHoverEnable, oiMainMenubarVisible, 1},
    {cmChangeAppOption_MainMenubarClockVisible, cmChangeAppOption_MainMenubarClockKind2, oiMainMenubarDateVisible, 1},
    {cmChangeAppOption_MainMenubarClockKind1Menu, cmChangeAppOption_MainMenubarClockKind2, oiMainMenubarClockVisible, 1},
    // The window's parts and their places: a place needs its part and the bar it goes to.
    {cmChangeAppOption_FileTabClickKindForDocumentInfoMenu, cmChangeAppOption_FileTabClickKindForDocumentInfo, oiFileTabClickKindForDocumentInfoEnable, 1},
    {cmChangeAppOption_ToolbarOnFileTab, cmChangeAppOption_ToolbarOnFileTab, oiToolbarVisible, 1},
    {cmChangeAppOption_FindInputPlaceMenu, cmChangeAppOption_FindInputOnStatusbar, oiFindInputVisible, 1},
    {cmChangeAppOption_DocumentInfoPlaceMenu, cmChangeAppOption_DocumentInfoOnStatusbar, oiDocumentInfoVisible, 1},
    {cmChangeAppOption_StyleMenuPlaceMenu, cmChangeAppOption_StyleMenuOnStatusbar, oiStyleMenuVisible, 1},
    {cmChangeAppOption_ZoomSliderPlaceMenu, cmChangeAppOption_ZoomSliderOnStatusbar, oiZoomSliderVisible, 1},
    {cmChangeAppOption_ZoomMenuPlaceMenu, cmChangeAppOption_ZoomMenuOnStatusbar, oiZoomMenuVisible, 1},
    {cmChangeAppOption_StyleTabOnStatusbar, cmChangeAppOption_StyleTabAllVisible, oiStyleTabVisible, 1},
    // Input.
    {cmChangeAppOption_Oyayubi, cmChangeAppOption_Oyayubi, oiImeTrueInline, 1},
    {cmChangeAppOption_InputCharCountOneDayMessageDialogVisible, cmChangeAppOption_InputCharCountOneDayMessageDialogMinCharCount, oiInputCharCountOneDayEnable, 1},
};

// The place entries that go to the toolbar and to the status bar, by part (file tab, toolbar,
// status bar in this order from each first).
constexpr TCommand PlaceEntries[] = {cmChangeAppOption_FindInputOnFileTab, cmChangeAppOption_DocumentInfoOnFileTab,
                                     cmChangeAppOption_StyleMenuOnFileTab, cmChangeAppOption_ZoomSliderOnFileTab,
                                     cmChangeAppOption_ZoomMenuOnFileTab};

bool GateOpen(const RContext& X, TOptionIndex Switch, int32_t Wanted) {
    RValue Value;
    if (!OptionValue(X.Win, X.Work, Switch, Value)) return false;
    return OptionDefaults[Switch].Kind == ovkBoolean ? Value.B == (Wanted != 0) : Value.N == Wanted;
}

// Whether every group switch over an option row is on, and the conditions of paper and view.
bool OptionRowGatesOpen(const RContext& X, TCommand C) {
    for (const ROptionGate& G : OptionGates)
        if (C >= G.First && C <= G.Last && !GateOpen(X, G.Switch, G.Value)) return false;
    const bool Paper = X.Pane && X.Work->Now.PaperVisible;
    if ((C >= cmChangeWorkStyle_PaperPortraitMenu && C <= cmChangeWorkStyle_PaperDivideToggle) ||
        (C >= cmChangeWorkStyle_ZoomNormal && C <= cmChangeWorkStyle_ZoomHeight) ||
        C == cmChangeWorkStyle_DocumentInfoKindPaperCount)
        return Paper;
    if (C == cmChangeWorkStyle_PageRollEnable || C == cmChangeWorkStyle_UsePrintStyle ||
        (C >= cmChangeWorkStyle_EditPageSeparatorMenu && C <= cmChangeWorkStyle_EditDeadlinePageSeparatorLineProperty))
        return X.Pane && !Paper;
    if (C == cmChangeWorkStyle_KaiPageEnable) return Paper || (X.Pane && X.Work->WorkStyle.PageRollEnable);
    if (C == cmOutlinebarLineNoKindSceneNumber) return X.Pane && X.Work->Now.IsScenario;
    for (const TCommand First : PlaceEntries) {
        if (C == First + 1) return GateOpen(X, oiToolbarVisible, 1) && GateOpen(X, oiToolbarOnFileTab, 0);
        if (C == First + 2) return GateOpen(X, oiStatusbarVisible, 1);
    }
    return true;
}

// Whether an option row's entry shows the option's value: a Boolean when on (or, for a row that
// sets a fixed Boolean, when it holds that), a kind or fixed value when equal, a font name when
// the entry at Index is that font. Rows of a dialog check nothing.
bool OptionRowChecked(const RContext& X, TCommand C, int32_t Index, int32_t Option) {
    const ROptionCommand* Row = FindOptionCommand(C);
    if (Row) Option = Row->Option;
    RValue Value;
    if (Option < 0 || !OptionValue(X.Win, X.Work, Option, Value)) return false;
    if (!Row) return OptionDefaults[Option].Kind == ovkBoolean && Value.B;
    switch (Row->Routine) {
        case orBoolean: return Row->ArgumentN == 1 ? !Value.B : Value.B;
        case orInteger: return Value.N == (Row->ArgumentIsMenuIndex ? Index : Row->ArgumentN);
        case orFloat: return std::fabs(Value.F - Row->ArgumentF) < 1e-6f;
        case orFontName: {
            const TStringList* Fonts = const_cast<TWin*>(X.Win)->GetFontNameList();
            return Fonts && Index >= 0 && Index < Fonts->Count() && Fonts->Strings(Index) == Value.S;
        }
        case orZoom100: return Value.N == 100 || (Value.N == 0 && X.Pane && !X.Work->Now.PaperVisible);
        default: return false;
    }
}

// Rules of single option rows and of the commands built after the others; false when the command
// has no rule here.
bool ApplyLaterRules(const RContext& X, TCommand C, int32_t Index, RCommandStatus& S) {
    const TWin& Win = *X.Win;
    TWork* W = X.Work;
    if (C >= cmMadomidashiMenu && C <= cmMadomidashiClear) {
        // Window headings: on the caret's paragraph, so nothing may be selected.
        S.Enabled = X.Editable && !X.Selected;
        if (X.Pane && C >= cmMadomidashiFontScaleBig5 && C <= cmMadomidashiFontScaleNormal) {
            const RVlMarkupParagraphInfo P = W->Edit->GetVlMarkupParagraphOfCaret();
            S.Checked = P.Enable && P.Indent.Madomidashi.MadomidashiFontScale == cmMadomidashiFontScaleNormal - C;
        }
        return true;
    }
    if (C >= cmChangeWorkStyle_DocumentInfoKindCaret && C <= cmChangeWorkStyle_DocumentInfoKindDate) {
        const TDocumentInfoKind Kind = TDocumentInfoKind(dikCaret + (C - cmChangeWorkStyle_DocumentInfoKindCaret));
        const TEditTextFile* Doc = Win.EditFile ? Win.EditFile->GetTextFile() : nullptr;
        S.Enabled = X.Pane && OptionRowGatesOpen(X, C);
        if (Kind == dikGenkoPaperCount) S.Enabled = S.Enabled && W->Now.IsGengko;
        if (Kind == dikDaihonPageCount || Kind == dikScenarioTime) S.Enabled = S.Enabled && W->Now.IsScenario;
        if (Kind == dikDeadlineDate)
            S.Enabled = S.Enabled && Doc && Doc->Option() && !Doc->Option()->DocumentDeadlineDate.IsEmpty();
        S.Checked = X.Pane && W->WorkStyle.DocumentInfoKind == Kind;
        return true;
    }
    for (const TCommand First : PlaceEntries) {
        if (C < First || C > First + 2) continue;
        RValue Place;
        const TOptionIndex Option = First == cmChangeAppOption_FindInputOnFileTab      ? oiFindInputPlace
                                    : First == cmChangeAppOption_DocumentInfoOnFileTab ? oiDocumentInfoPlace
                                    : First == cmChangeAppOption_StyleMenuOnFileTab    ? oiStyleMenuPlace
                                    : First == cmChangeAppOption_ZoomSliderOnFileTab   ? oiZoomSliderPlace
                                                                                       : oiZoomMenuPlace;
        S.Enabled = OptionRowGatesOpen(X, C);
        S.Checked = OptionValue(X.Win, W, Option, Place) && Place.N == C - First;
        return true;
    }
    switch (C) {
        case cmFilebarOpenFile: case cmFilebarOpenFileAddWindow: {
            // What the command opens: the file on the sidebar's selected line, unless it is open.
            auto* Bar = static_cast<TPartsSidebar*>(Win.Sidebar);
            S.Enabled = !(Bar && Bar->FilebarSelectFileIsOpened());
            return true;
        }
        case cmNodeEmptyInputLine:
            S.Enabled = X.Pane && W->StartEnd->IsEmptyNode();
            return true;
        case cmChangeWorkStyle_ReadOnly:
            S.Enabled = X.Pane;
            S.Checked = X.Pane && W->Now.StopEdit;
            return true;
        case cmChangeWorkStyle_WrapHankakuLength: {
            S.Enabled = X.Pane;
            if (!X.Pane) return true;
            const int32_t Length = W->WorkStyle.WrapHankakuLength < 0 ? OptionDefaults[oiWrapHankakuLength].DefaultN
                                                                      : W->WorkStyle.WrapHankakuLength;
            S.Checked = W->WorkStyle.WrapKind == wrLength;
            S.Caption = u"半角数で指定（" + IntToStr(Length) + u"桁）";
            return true;
        }
        case cmChangeWorkStyle_PrintStyleName: {
            S.Enabled = X.Pane && OptionRowGatesOpen(X, C);
            if (!X.Pane) return true;
            // Index counts the styles whose main pane shows paper.
            const TEditStyleList& Styles = AppOption().StyleList();
            for (int32_t i = 0, Paper = 0; i < Styles.AllStyleNameList().Count(); ++i) {
                if (!Styles.GetWinStyleByIndex(i).WorkStyles[wpMain].PaperVisible) continue;
                if (Paper++ == Index) {
                    S.Checked = Styles.AllStyleNameList()[i] == W->WorkStyle.PrintStyleName;
                    break;
                }
            }
            return true;
        }
        case cmChangeWorkStyle_DarkModeStyleName:
            S.Enabled = OptionRowGatesOpen(X, C);
            S.Checked = Index >= 0 && Index < AppOption().StyleList().AllStyleCount() &&
                        AppOption().StyleList().AllStyleIndexToStyleName(Index) == Win.WinStyle.DarkModeStyleName;
            return true;
        case cmChangeAppOption_ToolbarClear:
            S.Enabled = AppOption().ToolbarCommandNameTexts.CommaText() != ToolbarDefaultOnFileTab;
            return true;
        case cmChangeAppOption_ZoomSliderNumberVisible:
            S.Enabled = Win.Now.ShowZoomSlider;
            S.Checked = AppOption().ZoomSliderNumberVisible;
            return true;
        case cmChangeAppOption_FindInputFontNameMenu: case cmChangeAppOption_FindInputFontName:
            S.Enabled = Win.Now.ShowFindInput || Win.Now.ShowFindbar;
            S.Checked = C == cmChangeAppOption_FindInputFontName && OptionRowChecked(X, C, Index, -1);
            return true;
        case cmChangeAppOption_FileGroupAddPathClear:
            S.Enabled = AppOption().FilebarGroupAddPathTexts.Count() > 0;
            return true;
        case cmChangeAppOption_SunriseSunsetArea:
            S.Enabled = X.Pane;
            S.Checked = OptionRowChecked(X, C, Index, -1);
            return true;
        case cmChangeAppOption_CaretFlashTimerInterval: case cmChangeAppOption_CaretFlashTimerRestartInterval:
            // Checked like the system caret's switch, which they belong to.
            S.Checked = AppOption().SystemCaretEnable;
            return true;
        default:
            return false;
    }
}

void ApplyRules(const RContext& X, TCommand C, int32_t Index, RCommandStatus& S) {
    const TWin& Win = *X.Win;
    TWork* W = X.Work;
    if (ApplyCaretAndDocumentRules(X, C, Index, S)) return;
    if (ApplyLaterRules(X, C, Index, S)) return;
    if (NeedsOnlyAPane(C)) {
        S.Enabled = X.Pane;
        const int32_t Option = OptionOfCommand(C);
        RValue Value;
        if (Option >= 0 && OptionDefaults[Option].Kind == ovkBoolean && OptionValue(X.Win, W, Option, Value))
            S.Checked = Value.B;
        return;
    }
    // --- Windows and documents.
    switch (C) {
        case cmSelectMenu: case cmSelectingByNoShiftKey: case cmEditEtcMenu: case cmDecoMenu: case cmInputMenu:
        case cmChangeAppOption_KakkoCandidateCust: case cmInputDateTimeMenu: case cmDayTimeFormatDialog:
        case cmSeikeiMenu: case cmChangeWinStyle_OnlySidebarEditorToggle:
            S.Enabled = X.Pane;
            return;
        case cmWindowChangeMenu:
            S.Enabled = SdiManager && SdiManager->FormCount() > 1;
            return;
        case cmWindowChange:
            S.Enabled = !SdiManager || Index != SdiManager->FormIndex();
            return;
        case cmWindowFullScreenToggle: {
            // Worded by the full-screen state the command toggles.
            const bool Full = Win.Form() && Win.Form()->IsFullScreen();
            S.Caption = Full ? u"全画面解除" : u"全画面";
            S.Icon = Full ? u"\uE73F" : u"\uE740";
            return;
        }
        case cmChangeWork:
            S.Enabled = X.Pane && Win.WinStyle.WorkDivideKind != wdNoDivide;
            return;
        case cmFileRegularMenu: case cmFileRegularClear:
            S.Enabled = AppOption().FileRegularTexts.Count() > 0;
            return;
        case cmFileUseCountMenu:
            S.Enabled = AppOption().GetFileUseCountLength() > 0;
            return;
        case cmFileHistoryCleanup:
            S.Enabled = AppOption().FileHistoryTexts.Count() > 0;
            return;
        case cmFileSave:
            S.Enabled = W && W->TextFile && W->TextFile->Modified;
            return;
        case cmFileAllSaveFile: case cmExportPdfAllFile:
            S.Enabled = Win.EditFile && Win.EditFile->FileCount() > 1;
            // Saving every document takes the panes' own files too.
            if (C == cmFileAllSaveFile && Win.EditFile)
                for (const TEditTextFile* Own : Win.EditFile->PaneFiles()) S.Enabled = S.Enabled || Own->Modified;
            return;
        case cmPrint: case cmExportPdfFile: case cmExportOoxmlFile: case cmExportImageFile: case cmExportDiff:
        case cmExportEtcMenu: case cmExportEtcDeleteMarkup: case cmExportEtcRestore: case cmFileCloseMenu:
        case cmFileEncodeMenu: case cmFileEncodeReopenMenu: case cmFileEncodeSaveMenu:
            S.Enabled = X.Pane;
            return;
        case cmPrintPreview:
            S.Enabled = X.Pane;
            S.Checked = W && W->Preview();
            return;
        case cmFileClose: {
            const TEditTextFile* Doc = Win.EditFile ? Win.EditFile->GetTextFile() : nullptr;
            S.Enabled = Doc != nullptr;
            if (Doc && MenuOwnerKind == pmkMainMenu)
                S.Caption = u"\"" + Doc->FileNameWithoutPathWithoutExt() + u"\" を閉じる";
            return;
        }
        case cmFileCloseOther: case cmFileCloseAll:
            S.Enabled = Win.EditFile && Win.EditFile->FileCount() > 1;
            if (SdiManager && SdiManager->FormCount() >= 2)
                S.Caption = C == cmFileCloseOther ? u"このウィンドウの他の文書をすべて閉じる" : u"このウィンドウのすべての文書を閉じる";
            return;
        default:
            break;
    }
    // --- Selection and clipboard.
    if ((C >= cmSelectOneChar && C <= cmSelectPaper) || (C >= cmCopyOneChar && C <= cmCopyPaper) || C == cmSelectAll) {
        const TRangeKind Kind = C == cmSelectAll             ? rkAll
                                : C <= cmSelectPaper         ? TRangeKind(rkOneChar + (C - cmSelectOneChar))
                                                             : TRangeKind(rkOneChar + (C - cmCopyOneChar));
        S.Enabled = X.Pane && !X.Selected && W->Select->CaretRangeTextEnable(Kind);
        if (C == cmSelectAll && MenuOwnerKind != pmkMainMenu) S.Caption = u"すべて選択";
        return;
    }
    // The delete and cut range commands edit the text: like cmCut, only while editable.
    if ((C >= cmDeleteOneChar && C <= cmDeleteAll) || (C >= cmCutOneChar && C <= cmCutAll) ||
        C == cmCutAllWithoutVlMarkup) {
        S.Enabled = X.Editable;
        return;
    }
    switch (C) {
        case cmSelectBoxMode:
            S.Enabled = X.Pane;
            S.Checked = W && W->Select->BoxSelectMode();
            return;
        case cmSelectClear: case cmCopy: case cmCopyWithoutVlMarkup: case cmRestoreCopy:
        case cmRestoreCopyInsertReturnUnenable: case cmChangeAppOption_AddPhraseSelectedText:
            S.Enabled = X.Selected;
            return;
        case cmCut: case cmCutWithoutVlMarkup:
            S.Enabled = X.Selected && X.Editable;
            return;
        case cmCopyAll:
            S.Enabled = X.Pane && !X.Selected;
            return;
        case cmCopyAllWithoutVlMarkup: case cmRestoreCopyAll: case cmRestoreCopyAllInsertReturnUnenable:
            S.Enabled = X.Pane;
            return;
        case cmPaste: case cmPasteWithoutVlMarkup:
            S.Enabled = X.Editable && W->Edit->CanPaste();
            return;
        case cmUndo: case cmRedo: {
            const TEditUndo* U = X.Editable ? W->Edit->Undo() : nullptr;
            S.Enabled = U && (C == cmUndo ? U->CanUndo() : U->CanRedo());
            return;
        }
        case cmOverWrite:
            S.Enabled = X.Editable;
            S.Checked = W && W->OverWrite();
            return;
        case cmChangeAppOption_ClearPhrase:
            S.Enabled = AppOption().PhraseTexts.Count() > 0;
            return;
        case cmBookmarkbarLineNoVisible:
            S.Enabled = X.Pane;
            S.Checked = AppOption().BookmarkbarLineNoVisible;
            return;
        case cmChangeAppOption_KeyCustomizeClear:
            S.Enabled = !AppOption().KeyData().empty();
            return;
        default:
            break;
    }
    if (C >= cmPhrase1 && C <= cmPhrase9) {
        const int32_t I = C - cmPhrase1;
        const TStringList& P = AppOption().PhraseTexts;
        const bool Exists = I < P.Count();
        S.Enabled = Exists && X.Editable;
        if (Exists) S.Caption = PhraseCaption(AppOption().GetPhrase(I));
        return;
    }
    // The input commands type into the text.
    switch (C) {
        case cmInputReturn: case cmInputKakkoMenu: case cmInputKakko: case cmDeleteKakko: case cmInputEmojiMenu:
        case cmInputEmojiRegularMenu: case cmInputEmojiRegular: case cmInputEmojiHistoryMenu: case cmInputEmojiHistory:
        case cmInputEmojiCategoryMenu: case cmInputEmojiCategory: case cmInputSpecialKanaMenu:
        case cmInputDakuonKanaMenu: case cmInputDakuonKana: case cmInputHanDakuonKanaMenu: case cmInputHanDakuonKana:
        case cmInputSmallKanaMenu: case cmInputSmallKana: case cmInputOldKanaMenu: case cmInputOldKana:
        case cmItemizeMenu: case cmInputToDayTimeFormat: case cmInputToDayWithoutWeekMenu: case cmInputToDayWithoutWeek:
        case cmInputToDayWithWeekMenu: case cmInputToDayWithWeek: case cmInputTimeMenu: case cmInputTime:
        case cmInputScenarioMenu: case cmInputHashiraMenu: case cmInputScenarioSerifuMenu: case cmInputScenarioSerifu:
        case cmInputScenarioBatuBatu: case cmInputScenarioTenTen: case cmInputScenarioSenSen:
        case cmInputScenarioEndMenu: case cmInputScenarioEnd:
        case cmChangeAppOption_SeparatorMenuCust: case cmHenkanMenu: case cmReplace: case cmCharTypeUnity:
            S.Enabled = X.Editable;
            return;
        // A separator line exists only as an own tag; a page break also as the Aozora note
        // ［＃改ページ］. Where the pane reads neither, a tag written would stand in the text.
        case cmInputSeparatorMenu: case cmInputSeparator: case cmInputSeparatorDialog:
            S.Enabled = X.Editable && X.OwnMarkup;
            return;
        case cmKaiPageMenu: case cmKaiPageInput: case cmKaiPageDelete:
            S.Enabled = X.Editable && (X.OwnMarkup || X.Work->WorkStyle.AozoraMarkupEnable);
            return;
        default:
            break;
    }
    if (C >= cmInputHashiraEpisode && C <= cmInputHashiraShootedNoLineANumber) {
        S.Enabled = X.Editable;
        return;
    }
    if (C >= cmZen && C <= cmLowCase) {
        S.Enabled = X.Selected && X.Editable;
        return;
    }
    // --- Bars: a pane; checked and worded only in the main menu.
    struct RBar {
        TCommand Command;
        const Char* Caption;
        TSidebarKind Kind;
    };
    static const RBar Bars[] = {
        {cmFindbar, u"検索バー表示", sbFind},       {cmFindbarWithFindExecute, u"検索バー表示", sbFind},
        {cmBookmarkbar, u"しおりバー表示", sbBookmark}, {cmOutlinebar, u"アウトラインバー表示", sbOutline},
        {cmNotebar, u"注釈バー表示", sbNote},       {cmFontbar, u"フォントバー表示", sbFont},
        {cmColorbar, u"カラーバー表示", sbColor},    {cmCustbar, u"設定バー表示", sbCust},
    };
    for (const RBar& B : Bars) {
        if (B.Command != C) continue;
        S.Enabled = X.Pane;
        if (MenuOwnerKind == pmkMainMenu) {
            S.Caption = B.Caption;
            S.Checked = Win.Now.ShowSidebar && Win.Now.SidebarKind == B.Kind;
        }
        return;
    }
    if (C == cmAibar || C == cmBookmarkMenu) {
        S.Enabled = X.Pane;
        // The AI bar shows and hides like the bars above: ticked while shown, in the main menu.
        if (C == cmAibar && MenuOwnerKind == pmkMainMenu) S.Checked = Win.Now.ShowSidebar && Win.Now.SidebarKind == sbAi;
        return;
    }
    // --- Find and web search.
    switch (C) {
        case cmFindJumpMenu: case cmFindPrev: case cmFindNext: case cmFindTop: case cmFindBottom: case cmFindExecute:
        case cmFindClear:
            S.Enabled = X.Pane && !Win.FindText.empty();
            return;
        case cmFindByHistoryMenu: case cmFindByHistory:
            S.Enabled = X.Pane && AppOption().FindHistoryTexts.Count() > 0;
            return;
        case cmFindOptionMenu:
            S.Enabled = X.Pane;
            return;
        case cmFindOptionZenHan: case cmFindOptionHiraKanna: case cmFindOptionUpLowCase: case cmFindOptionWord:
            S.Enabled = X.Pane;
            S.Checked = AppOption().FindOptions().Contains(TFindOption(C - cmFindOptionZenHan));
            return;
        case cmFindReplaceHidtoryClear:
            S.Enabled = AppOption().FindHistoryTexts.Count() > 0 || AppOption().ReplaceHistoryTexts.Count() > 0;
            return;
        case cmFindCaretOrSelectWord: case cmPopupMenuEditorBodySearchFindCaretWord: {
            // The selection or the word at the caret, at most six characters.
            const String T = X.Pane ? W->Select->GetSelectTextOrCaretWordTextLimitCharCount(6) : String();
            S.Enabled = !T.empty();
            if (!T.empty())
                S.Caption = u"\"" + T + (MenuOwnerKind == pmkBody ? u"\" を この文書内で検索" : u"\" を 検索");
            else if (C == cmPopupMenuEditorBodySearchFindCaretWord)
                S.Caption = u"検索";
            return;
        }
        default:
            break;
    }
    if ((C >= cmExecuteInternet1 && C <= cmExecuteInternet8) || C == cmNetMenu ||
        C == cmPopupMenuEditorBodySearchInternet) {
        S.Enabled = X.Pane && W->Select->SelectOrWordTextExists();
        if (C != cmNetMenu) {
            const int32_t I = C == cmPopupMenuEditorBodySearchInternet ? 0 : C - cmExecuteInternet1;
            S.Caption = AppOption().GetNetSearchCaption(CaptionWord(X, W), I);
        }
        return;
    }
    // --- Outline: the tree and node commands and every outline setting need the outline on.
    const bool OutlineOn = X.Pane && W->WorkStyle.OutlineEnable;
    switch (C) {
        case cmOutlinebarTreeMenu: case cmOutlinebarTreeOpen: case cmOutlinebarTreeClose:
        case cmOutlinebarTreeOpenCloseToggle:
            S.Enabled = OutlineOn && !W->Now.StopEdit && Win.Now.OutlinebarTreeEnable;
            return;
        case cmOutlinebarNodeOpenCloseToggle:
            // The heading on the outline bar's selected line, which the command acts on.
            S.Enabled = OutlineOn && !W->Now.StopEdit && Win.Now.OutlinebarTreeEnable && W->Analyze->HeadingInfoList() &&
                        W->Analyze->HeadingInfoList()->ExistsChildNode(Win.Now.SidebarSelectViewLineNo);
            return;
        case cmNodeEditMenu: case cmNodeMovePrev: case cmNodeMoveNext: case cmNodeAdd: case cmNodeDel:
            S.Enabled = OutlineOn && X.Editable;
            return;
        case cmNodeLevelUp: case cmNodeLevelDown:
            S.Enabled = OutlineOn && X.Editable &&
                        (W->WorkStyle.OutlineKind == okLevelHeader || W->WorkStyle.OutlineKind == okMarkup);
            return;
        case cmOutlinebarCheckMenu: case cmChangeWorkStyle_OutlinebarCheckVisible: case cmHeadingCheckExecute:
            S.Enabled = OutlineOn && X.Editable && Win.Now.ShowOutlinebar;
            S.Checked = C == cmChangeWorkStyle_OutlinebarCheckVisible && X.Pane && W->WorkStyle.OutlinebarCheckVisible;
            return;
        default:
            break;
    }
    // --- Option rows: a pane option needs a pane; a Boolean option is checked by its value.
    const int32_t Option = OptionOfCommand(C);
    if (C > cmOutlineAnalyzeMenu && C <= cmChangeWorkStyle_HeadingFixLevelFontSizeRatio &&
        C != cmChangeWorkStyle_OutlineEnable && CommandDispatch(C).Kind == cdOption) {
        S.Enabled = OutlineOn && OptionRowGatesOpen(X, C);
        S.Checked = OptionRowChecked(X, C, Index, Option);
        return;
    }
    if (C == cmOutlineAnalyzeMenu) {
        S.Enabled = X.Pane;
        return;
    }
    const ROptionCommand* Row = FindOptionCommand(C);
    if (Option < 0 && !Row) return;
    if (IsPaneOption(Row ? Row->Option : Option)) S.Enabled = X.Pane;
    S.Enabled = S.Enabled && OptionRowGatesOpen(X, C);
    S.Checked = OptionRowChecked(X, C, Index, Option);
}

}  // namespace

RCommandStatus GetCommandStatus(const TWin* Win, TCommand Command, int32_t Index) {
    RCommandStatus S;
    if (!Win || Command >= TCommandCount) return S;
    GetShortcutsOfCommand(Win, Command, S.DefaultShortcut, S.CustomShortcut);
    RContext X{Win, Win->FocusWork(), false, false, false, false};
    X.Pane = X.Work != nullptr;
    X.Editable = X.Pane && !X.Work->Now.StopEdit;
    X.OwnMarkup = X.Pane && X.Work->WorkStyle.VlMarkupEnable;
    X.Selected = X.Pane && X.Work->Select->Selected();
    ApplyRules(X, Command, Index, S);
    return S;
}

void GetCommandStatus(const TWin* Win, TCommand Command, int32_t Index, bool& Enabled, bool& Checked, String& Caption,
                      String& Icon, TShortCut& DefaultShortcut, TShortCut& CustomShortcut) {
    const RCommandStatus S = GetCommandStatus(Win, Command, Index);
    Enabled = S.Enabled;
    Checked = S.Checked;
    Caption = S.Caption;
    Icon = S.Icon;
    DefaultShortcut = S.DefaultShortcut;
    CustomShortcut = S.CustomShortcut;
}

void GetCommandEnabledChecked(const TWin* Win, TCommand Command, int32_t Index, bool& Enabled, bool& Checked) {
    MenuOwnerKind = pmkToolbar;
    const RCommandStatus S = GetCommandStatus(Win, Command, Index);
    Enabled = S.Enabled;
    Checked = S.Checked;
}

String GetCommandCaption(const TWin* Win, TCommand Command, int32_t Index) {
    const RCommandStatus S = GetCommandStatus(Win, Command, Index);
    if (!S.Caption.empty() || Command >= TCommandCount) return S.Caption;
    return CommandItemTable[Command].Caption;
}

bool MarginsShown(const TWork* Work) {
    if (!Work) return false;
    return Work->Now.PaperVisible ? Work->WorkStyle.PageMarginVisible : Work->WorkStyle.EditMarginVisible;
}

String BosenCommandMarkupText(TCommand Command) {
    int32_t Kind = 0, ColorIndex = 0;
    if (!BosenKindAndColorOfCommand(Command, Kind, ColorIndex)) return String();
    RLineProperty L;
    L.BosenKind = TBosenKind(Kind);
    L.Color = BosenCommandColors[ColorIndex];
    return LinePropertyToMarkupText(L);
}

bool TWin::RefreshToolbar() {
    ++ToolbarRefreshCount;
    // The toolbar part is asked button by button: a slot without a command keeps its place.
    if (TPartsButtonbar* Bar = EditParts ? EditParts->Toolbar : nullptr; Bar && Now.ShowToolbar) {
        bool Changed = false;
        for (int32_t i = 0; i < Bar->ButtonCount(); ++i) {
            const int32_t Command = Bar->GetButtonCommandNo(i);
            if (Command <= 0 || Command >= TCommandCount) continue;
            bool Enabled = true, Checked = false;
            GetCommandEnabledChecked(this, TCommand(Command), i, Enabled, Checked);
            if (Enabled == Bar->GetButtonEnable(i) && Checked == Bar->GetButtonCheck(i)) continue;
            Bar->ReflectButtonStatus(i, Enabled, Checked);
            Changed = true;
        }
        const TAlphaColor OldText = Bar->ChangeColorButtonTextColor, OldBack = Bar->ChangeColorButtonBackColor;
        EditParts->ReflectToolbarSaveButtonColor();
        return Changed || OldText != Bar->ChangeColorButtonTextColor || OldBack != Bar->ChangeColorButtonBackColor;
    }
    const std::vector<TCommand> Commands = AppOption().GetToolbarCommands(WinStyle.ToolbarCommand);
    std::vector<RToolbarButtonState> States;
    States.reserve(Commands.size());
    for (size_t i = 0; i < Commands.size(); ++i) {
        RToolbarButtonState B{Commands[i], true, false};
        GetCommandEnabledChecked(this, Commands[i], static_cast<int32_t>(i), B.Enabled, B.Checked);
        States.push_back(B);
    }
    if (States == FToolbarStates) return false;
    FToolbarStates = std::move(States);
    return true;
}
