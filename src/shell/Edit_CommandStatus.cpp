#include "shell/Edit_CommandStatus.h"

#include <array>
#include <unordered_map>

#include "base/Unit_LineProperty.h"
#include "base/Unit_Str.h"
#include "document/Edit_TextFile.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Parts.h"
#include "parts/Form_Sdi.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionDefault.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_CommandDispatch.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Key.h"
#include "shell/Edit_Win.h"
#include "shell/Edit_Parts.h"
#include "parts/Parts_Buttonbar.h"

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

// The phrase entry's caption: the part before "|" (the whole entry when that part is empty),
// at most 20 characters.
String PhraseCaption(const String& Entry) {
    const size_t Bar = Entry.find(u'|');
    String Caption = Bar == String::npos ? Entry : Entry.substr(0, Bar);
    if (Caption.empty()) Caption = Entry;
    return LeftChars(Caption, 20, true, 0);
}

void ApplyRules(const RContext& X, TCommand C, int32_t Index, RCommandStatus& S) {
    const TWin& Win = *X.Win;
    TWork* W = X.Work;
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
        if (Exists) S.Caption = PhraseCaption(P[I]);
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
        case cmInputScenarioEndMenu: case cmInputScenarioEnd: case cmInputSeparatorMenu: case cmInputSeparator:
        case cmChangeAppOption_SeparatorMenuCust: case cmInputSeparatorDialog: case cmKaiPageMenu: case cmKaiPageInput:
        case cmKaiPageDelete: case cmHenkanMenu: case cmReplace: case cmCharTypeUnity:
            S.Enabled = X.Editable;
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
            S.Caption = AppOption().GetNetSearchCaption(X.Pane ? W->Select->GetSelectTextOrCaretWordText() : String(), I);
        }
        return;
    }
    // --- Outline: the tree and node commands and every outline setting need the outline on.
    const bool OutlineOn = X.Pane && W->WorkStyle.OutlineEnable;
    switch (C) {
        case cmOutlinebarTreeMenu: case cmOutlinebarTreeOpen: case cmOutlinebarTreeClose:
        case cmOutlinebarTreeOpenCloseToggle: case cmOutlinebarNodeOpenCloseToggle:
            S.Enabled = OutlineOn && !W->Now.StopEdit && Win.Now.OutlinebarTreeEnable;
            return;
        case cmNodeEditMenu: case cmNodeMovePrev: case cmNodeMoveNext: case cmNodeAdd: case cmNodeDel:
        case cmNodeLevelUp: case cmNodeLevelDown:
            S.Enabled = OutlineOn && X.Editable;
            return;
        default:
            break;
    }
    // --- Option rows: a pane option needs a pane; a Boolean option is checked by its value.
    const int32_t Option = OptionOfCommand(C);
    if (C > cmOutlineAnalyzeMenu && C <= cmChangeWorkStyle_HeadingFixLevelFontSizeRatio &&
        C != cmChangeWorkStyle_OutlineEnable && CommandDispatch(C).Kind == cdOption) {
        S.Enabled = OutlineOn;
        RValue Value;
        if (Option >= 0 && OptionDefaults[Option].Kind == ovkBoolean && OptionValue(X.Win, W, Option, Value))
            S.Checked = Value.B;
        return;
    }
    if (C == cmOutlineAnalyzeMenu) {
        S.Enabled = X.Pane;
        return;
    }
    if (Option < 0) return;
    if (IsPaneOption(Option)) S.Enabled = X.Pane;
    RValue Value;
    if (OptionDefaults[Option].Kind == ovkBoolean && OptionValue(X.Win, W, Option, Value)) S.Checked = Value.B;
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
