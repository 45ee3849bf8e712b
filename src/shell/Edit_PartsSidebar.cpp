// The parts of the sidebar's panels (title, drop-downs, memos, font and colour bars, settings bar)
// and their handlers; the bars of the window are in Edit_Parts.cpp.

#include <algorithm>
#include <cmath>

#include "base/Unit_Color.h"
#include "base/Unit_DateTime.h"
#include "base/Unit_Str.h"
#include "dialogs/Form_Execute.h"
#include "document/Edit_TextFile.h"
#include "document/Unit_WritingSupport.h"
#include "drawing/All_Draw.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Parts_Sidebar.h"
#include "layout/Edit_SidebarScroll.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Menu.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_ColorPalette.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_LabelDrop.h"
#include "parts/Parts_Memo.h"
#include "parts/Parts_OptionEdit.h"
#include "parts/Parts_RadioButton.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_StyleDefault.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Menu.h"
#include "shell/Edit_OptionChange.h"
#include "shell/Edit_OptionStyle.h"
#include "shell/Edit_Parts.h"
#include "shell/Edit_Win.h"

namespace {

// The order fixes each group's index: the added folders come first, then these five. The number of
// names is also written as the literal 5 in RefreshFileGroup, so adding or removing a name here
// means changing the count there.
constexpr const Char* FileGroupFixedTexts = u"既定の文書フォルダ,常用,履歴,バックアップ,くずかご";
// Both the builder of the year list and DiaryYearChoose use this constant, because the choice is
// recognised by comparing the entry's text with it.
constexpr const Char* TodayText = u"今日";
// The order is the index TargetColor switches on: 0 text, 1 back, 2 selection back, 3 caret.
// Moving a name without moving its case would make a button edit another colour.
constexpr const Char* ColorTargetTexts = u"文字色,背景色,選択色,テキストカーソル色";
// The icon font's plus and minus, which the lists' add and delete buttons share.
constexpr const Char* IconFontSizeUp = u"\uF8AA";
constexpr const Char* IconFontSizeDown = u"\uF8AB";
// The option categories the settings bar filters by: the basic ones first, every option last.
constexpr const Char* OptionCategoryTexts =
    u"基本的な設定項目,ワークスペース,色,用紙,ノンブル,線装飾,ページ,段,セル形式,アウトライン,行番号,書体,"
    u"フォント名,文字拡大縮小と小文字,インデント,折り返し,縦書き,脚本,記号,罫線,テキストカーソル,しおり,検索,"
    u"編集画面,スクロール,サイドバー,IME,マウス,場所,ウィンドウ,その他,すべての設定項目";

// Builds a look on top of the defaults set by Init. An empty font name, a size of 0 or less and a
// negative ratio mean "keep the default"; a ratio of 0 is a real value and is taken. So Look(F, B,
// B, String(), 0, 0.5f, -1) sets the colours and the half line space and leaves font, size and
// head space as Init gave them.
RCust Look(TAlphaColor Front, TAlphaColor Back, TAlphaColor Ground, const String& FontName, float Size,
           float HalfLineSpace, float HeadSpace, float LineWidth = -1) {
    RCust C;
    C.Init();
    C.FrontColor = Front;
    C.BackColor = Back;
    C.GroundColor = Ground;
    if (!FontName.empty()) C.FontName = FontName;
    if (Size > 0) C.FontSize = Size;
    if (HalfLineSpace >= 0) C.HalfLineSpaceRatio = HalfLineSpace;
    if (HeadSpace >= 0) C.HeadSpaceRatio = HeadSpace;
    if (LineWidth >= 0) C.LineWidthRatio = LineWidth;
    // Comes after all the fields, since it works out the derived values from them; a caller that
    // changes a field afterwards has to call it again, as the AI answer's look does for its accent
    // colour.
    C.CalcOption();
    return C;
}

// Returns a reference, so one mapping serves both reading and writing a target. Index 0 and every
// index outside 1 to 3 give the text colour, so a caller that writes should bring the index into
// range first, as ColorPaletteChange does.
TAlphaColor& TargetColor(RWorkStyle& S, int32_t Target) {
    switch (Target) {
        case 1: return S.NormalFontBackColor;
        case 2: return S.SelectFontBackColor;
        case 3: return S.CaretColor;
        default: return S.NormalFontTextColor;
    }
}

// The size, half line space and head space of the sidebar's list for a bar (-1: unchanged).
struct RSidebarLook {
    float Size, HalfLineSpace, HeadSpace;
};
// The options store the whole line space while the look takes half of it, hence the division by 2:
// a stored 0.6 becomes 0.3. The AI and diary bars give no head space, and the colour bar gives
// nothing at all, so -1 leaves the application's UI look in force for those values.
RSidebarLook SidebarLookOf(TSidebarKind Kind, const TAppOption& O) {
    switch (Kind) {
        case sbFile: return {O.FilebarFontSize, O.FilebarLineSpaceRatio / 2, O.FilebarHeadSpaceRatio};
        case sbOutline: return {O.OutlinebarFontSize, O.OutlinebarLineSpaceRatio / 2, O.OutlinebarHeadSpaceRatio};
        case sbFind: return {O.FindbarFontSize, O.FindbarLineSpaceRatio / 2, O.FindbarHeadSpaceRatio};
        case sbBookmark: return {O.BookmarkbarFontSize, O.BookmarkbarLineSpaceRatio / 2, O.BookmarkbarHeadSpaceRatio};
        case sbNote: return {O.NotebarFontSize, O.NotebarLineSpaceRatio / 2, O.NotebarHeadSpaceRatio};
        case sbLibrary: return {O.LibrarybarFontSize, O.LibrarybarLineSpaceRatio / 2, O.LibrarybarHeadSpaceRatio};
        case sbCharacter:
            return {O.CharactorbarFontSize, O.CharactorbarLineSpaceRatio / 2, O.CharactorbarHeadSpaceRatio};
        case sbIdea: return {O.IdeabarFontSize, O.IdeabarLineSpaceRatio / 2, O.IdeabarHeadSpaceRatio};
        case sbAi: return {O.AibarFontSize, O.AibarLineSpaceRatio / 2, -1};
        case sbDiary: return {O.DiarybarFontSize, O.DiarybarLineSpaceRatio / 2, -1};
        case sbFont: return {O.FontbarFontSize, O.FontbarLineSpaceRatio / 2, O.FontbarHeadSpaceRatio};
        case sbColor: return {-1, -1, -1};
        case sbCust: return {O.CustbarFontSize, O.CustbarLineSpaceRatio / 2, O.CustbarHeadSpaceRatio};
    }
    return {-1, -1, -1};
}

// The texts with a count are built anew at each call, so they are right only for the moment of the
// call. A kind without a case, such as the outline bar, gets an empty title.
String SidebarTitleText(TWin& Win, TSidebarKind Kind) {
    switch (Kind) {
        case sbFile: {
            // Through the window, which sizes the groups first: the title may be drawn before the list.
            const TStringList* Names = Win.GetFileNameListOfFileGroup(AppOption().FilebarGroupIndex);
            // The list may be null, which is shown as 0 files.
            return u"ファイル一覧　" + IntToStr(Names ? Names->Count() : 0) + u"個";
        }
        case sbFind: return u"検索";
        case sbBookmark: return u"しおり";
        case sbNote: return u"注釈一覧";
        case sbLibrary: return u"資料";
        case sbCharacter: return u"登場人物";
        case sbIdea: return u"アイデア";
        case sbAi: return u"AI";
        case sbDiary: return u"日記";
        case sbFont: return u"フォントの変更";
        case sbColor: return u"色の変更";
        case sbCust:
            // The name list is filtered again before it is counted, so the number matches the
            // filter now in force. OptionCategoryApply writes the same text when the filter
            // changes; the two should be kept alike.
            RefreshOptionNameList();
            return u"設定　" + IntToStr(OptionNameList().Count()) + u"項目";
        default: return String();
    }
}

// Kinds other than characters and ideas map to the library, so the result has a meaning only while
// one of the three writing-support bars is shown.
TWritingSupportKind WritingSupportKindOf(TSidebarKind Kind) {
    switch (Kind) {
        case sbCharacter: return wskCharacter;
        case sbIdea: return wskIdea;
        default: return wskLibrary;
    }
}

// The option bar's colour or line button: the colour dialog, or the line-property dialog titled
// by the option's shortened name.
bool AskOptionValue(TForm* Owner, const String& Name, RValue& Value, AGridColor& Regular, AGridColor& History) {
    // Kind 3 is edited through Value.C and kind 5, further down, through Value.L. The dialog's own
    // result is returned, and both dialogs are handed the caller's two colour grids.
    if (Value.Kind == 3)
        return ExecuteDialogColor(Owner, Name, u"色を選択してください。", String(), 0, 0, Regular, History, Value.C);
    // A value of any other kind opens no dialog and reports false.
    if (Value.Kind != 5) return false;
    RDialogInfo Info;
    Info.BigTitle = TPartsOptionEdit::LinePropertyDialogTitle(Name);
    Info.Mes = u"線種を選択してください。";
    return ExecuteDialogLineProperty(Owner, Info, String(), Regular, History, Value.L);
}

}  // namespace

// Builds the list's look in layers: the application's UI look (the window's copy when there is no
// application object), the window's colours, the diary's own font, then the size and spacing of
// the current bar. The layout's measures are read from the result, so they follow CalcOption;
// taken earlier they would belong to the previous font size.
void TEditParts::UpdateSidebarCust() {
    RWinNow& N = FWin->Now;
    const TAppOption& O = AppOption();
    const RCust Ui = EditApp ? EditApp->CustUi() : FWin->CustUi;
    RCust C = Ui;
    C.ReflectColor(N.WinFrontColor, N.WinBackColor, 0, 0);
    // The diary bar is the one kind with a font name of its own here; with that option empty it
    // keeps the UI font like the others.
    if (N.SidebarKind == sbDiary && !O.DiarybarFontName.empty()) C.FontName = O.DiarybarFontName;
    const RSidebarLook L = SidebarLookOf(N.SidebarKind, O);
    if (L.Size > 0) C.FontSize = L.Size;
    if (L.HalfLineSpace >= 0) C.HalfLineSpaceRatio = L.HalfLineSpace;
    if (L.HeadSpace >= 0) C.HeadSpaceRatio = L.HeadSpace;
    C.CalcOption();
    FWin->SidebarCust = C;
    if (Sidebar) Sidebar->SetCust(C);
    N.SidebarHeadSpace = C.HeadSpace;
    // Truncated, not rounded: a font height of 15 gives 19.5 and so a button 19 wide, a height of
    // 20 gives 26.
    N.SidebarButtonWidth = static_cast<int32_t>(std::trunc(1.3 * C.FontHeight));
    N.SidebarHankakuCharWidth = C.FontHeight / 2;
    // Line numbers are drawn smaller by a ratio of the list's font height, and their half-width
    // character is half of that: height 20 with a ratio of 0.8 gives 16 and 8.
    N.SidebarLineNoFontHeight = static_cast<int32_t>(std::trunc(C.FontHeight * O.SidebarLineNoFontSizeRatio));
    N.SidebarLineNoHankakuCharWidth = N.SidebarLineNoFontHeight / 2;
    N.SidebarFontFallbackCharWidth = C.FontHeight;
    // Taken from the UI look and not from the bar's own, so the dividing line keeps its size when
    // the writer switches between bars with different font sizes.
    N.SideBarDivideLineSize = Ui.HalfFontHeight;
}

// Each block has the same two stages. The lambda given to Prepare runs once, when the part is
// made, and holds the wiring and fixed properties; the body after it runs on every call while the
// part is shown and renews what depends on the style or the options. Prepare returns null for a
// part that is not shown, so the body is skipped and the part keeps its last look.
void TEditParts::UpdateSidebarParts() {
    RWinNow& N = FWin->Now;
    const TAppOption& O = AppOption();
    const TAlphaColor F = N.WinFrontColor, B = N.WinBackColor, A = N.WinAccentColor;
    const String IconFont = IconFontName;

    Prepare(Sidebar, FWin->Sidebar, N.ShowSidebar, u"Sidebar", [this](TPartsSidebar& P) {
        P.Win = FWin;
        P.SetActiveEnable(true);
        P.HintEnable = false;
        P.MouseDragEnable = P.MouseWheelEnable = P.MouseHolddownEnable = true;
        P.OnPaintCue = [this] { FWin->Form()->FormPaintCue(); };
        P.OnPopupMenuShowExecute = [this](TPoint Q) { FWin->EditMenu->ExecutePopupMenuSidebarAtMouse(Q); };
        // A font picked in the font bar becomes the body font of the window's style.
        P.OnChangeOptionFontName = [this](const String& FontName) {
            // The change takes a position in the window's font list, not a name, so the name is
            // looked up first; without a list the pick is ignored.
            if (TStringList* Fonts = FWin->GetFontNameList()) ChangeOptionFontName(oiNormalFontName, Fonts->IndexOf(FontName));
        };
    });
    // After the sidebar is prepared, so that one made just now gets its look in the same pass.
    if (N.ShowSidebar) UpdateSidebarCust();

    if (auto* P = Prepare(SidebarTitle, FWin->SidebarTitle, N.ShowSidebarTitle, u"SidebarTitle",
                          [](TPartsLabel& P) { P.MouseDownTextDown = false; })) {
        P->SetCust(Look(F, B, 0, N.SidebarKind == sbAi ? O.AibarTitleFontName : O.SidebarTitleFontName, 14, 0.2f, -1));
        // Set on every pass, since the text depends on the current bar and on counts that change.
        P->SetText(SidebarTitleText(*FWin, N.SidebarKind));
    }

    if (auto* P = Prepare(FileGroup, FWin->FileGroup, N.ShowFileGroup, u"FileGroup", [this](TPartsLabelDrop& P) {
            P.Alignment = amJituki;
            P.FrameVisible = true;
            P.DropMenuCheckVisible = true;
            P.OnDropMenuExecute = [this] { FileGroupBeforeDropMenu(); };
            P.OnDropMenuClick = [this](const RMenuItem& Item) { FileGroupChoose(Item.Index); };
        })) {
        P->SetCust(Look(F, B, B, String(), 0, 0.5f, -1));
        // HalfColor belongs to the look given in the line above, so the frame colour has to be
        // taken after SetCust to follow a colour change.
        P->FrameColor = P->Cust().HalfColor;
        RefreshFileGroup();
        // The stored group is selected after the list is filled: RefreshFileGroup passes the
        // drop-down its previous index, and the option has the last word.
        P->SetDropMenuIndex(O.FilebarGroupIndex);
    }

    if (auto* P = Prepare(AiAnswer, FWin->AiAnswer, N.ShowAibar, u"AiAnswer", [this](TPartsMemo& P) {
            P.ReadOnly = true;
            // The answer's font is the writer's setting (ＡＩバー回答フォント名).
            P.KeepsGivenFontName = true;
            // An answer that came before the bar was first shown.
            if (FWin->EditFind) P.SetText(FWin->EditFind->AiAnswerText());
        })) {
        // Front and back are swapped against the list: the answer is written in the window's back
        // colour on its front colour. The line space is halved as in SidebarLookOf.
        RCust C = Look(B, F, B, O.AibarAnswerFontName, O.AibarFontSize, O.AibarLineSpaceRatio / 2, 0.8f);
        C.AccentColor = A;
        // The accent colour is no parameter of Look and is set after Look has calculated, so the
        // derived values are calculated once more before the look is handed over.
        C.CalcOption();
        P->SetCust(C);
    }

    if (auto* P = Prepare(NoteReference, FWin->NoteReference, N.ShowNotebar, u"NoteReference",
                          [this](TPartsMemo& P) {
                              P.OnEdit = [this] { NoteReferenceEdited(); };
                              P.KeepsGivenFontName = true;
                          })) {
        P->SetCust(Look(B, F, B, u"BIZ UDPゴシック", 12, 0.3f, 0.8f));
        // Cleared first, so that the text of an earlier note does not stay when the refresh below
        // has no note to show.
        P->ClearMemo();
        // The memo shows the reference of the note selected in the bar (the first one at first).
        FWin->RefreshNotebar(FWin->MainWork(), std::max(FWin->Now.SidebarSelectViewLineNo, 0));
    }

    if (auto* P = Prepare(WritingSupportCategory, FWin->WritingSupportCategory, N.ShowWritingSupportCategory,
                          u"WritingSupportCategory", [this](TPartsLabelDrop& P) {
                              P.Alignment = amJituki;
                              P.FrameVisible = true;
                              P.DropMenuCheckVisible = true;
                              P.OnDropMenuClick = [this](const RMenuItem& Item) {
                                  WritingSupportCategoryChoose(Item.Index);
                              };
                          })) {
        P->SetCust(Look(F, B, B, String(), 0, 0.5f, -1));
        // The categories are filled in before the index is set below, because the index refers to
        // the list of the current bar; the previous bar's list may have other entries.
        RefreshWritingSupportCategory(WritingSupportKindOf(N.SidebarKind));
        // The choice the list filters by: the stored one, or "すべて" past this list's categories.
        const TWritingSupportList* List = FWin->GetWritingSupportList(N.SidebarKind);
        // Without a list the first entry is selected.
        P->SetDropMenuIndex(List ? List->CategoryIndex() : 0);
        P->FrameColor = P->Cust().HalfColor;
    }

    if (auto* P = Prepare(DiaryYearSelect, FWin->DiaryYearSelect, N.ShowDiaryYearSelect, u"DiaryYearSelect",
                          [this](TPartsLabelDrop& P) {
                              P.Alignment = amJituki;
                              P.FrameVisible = true;
                              P.DropMenuCheckVisible = true;
                              P.OnDropMenuExecute = [this] { DiaryYearBeforeDropMenu(); };
                              P.OnDropMenuClick = [this](const RMenuItem& Item) { DiaryYearChoose(Item.Index); };
                          })) {
        P->SetCust(Look(F, B, B, String(), 0, 0.5f, -1));
        // With no handler set, or no years to offer, the entries the drop-down already has are
        // left as they are.
        const TStringList* Years = OnDiaryYearTexts ? OnDiaryYearTexts() : nullptr;
        if (Years && Years->Count() > 0) {
            TStringList Entries;
            Entries.AddStrings(*Years);
            // "今日" has to be the last entry: DiaryYearBeforeDropMenu finds the last year by
            // counting back from it, and DiaryYearChoose looks for it at the end.
            Entries.Add(TodayText);
            P->SetDropMenuCommaText(Entries.CommaText());
        }
        TAppOption& Options = AppOption();
        // A stored year of 0 stands for the current year. It is replaced in the options themselves
        // here, so later readers of DiaryYear see a real year.
        if (Options.DiaryYear == 0) Options.DiaryYear = GetTodayDate().Year;
        const String Text = IntToStr(Options.DiaryYear) + u"年";
        P->SetText(Text);
        // The entry is found by its full text, so the years handed in must be written like "2024年"
        // to be found.
        P->SetDropMenuIndex(P->ListTexts().IndexOf(Text));
        // Set again after the selection, so the label shows the stored year even when the list has
        // no entry for it.
        P->SetText(Text);
        P->FrameColor = P->Cust().HalfColor;
    }

    // The first two members are references to pointers, so Prepare, called in the loop, writes the
    // new part into this object's field and the window's field and not into copies.
    struct RSizeButton {
        TPartsLabel*& Part;
        TPartsBase*& WinField;
        bool Show;
        const char16_t* Name;
        TFontSizeButtonKind Kind;
    };
    for (const RSizeButton& S :
         {RSizeButton{FontSizeUpButton, FWin->FontSizeUpButton, N.ShowFontSizeUpButton, u"FontSizeUpButton", fsbUp},
          RSizeButton{FontSizeDownButton, FWin->FontSizeDownButton, N.ShowFontSizeDownButton, u"FontSizeDownButton",
                      fsbDown},
          RSizeButton{FontSizeStandardButton, FWin->FontSizeStandardButton, N.ShowFontSizeStandardButton,
                      u"FontSizeStandardButton", fsbStandard}}) {
        // Copied into a local because the click handler below captures it by value and lives as
        // long as the button, whereas the table of the loop is gone when the loop ends.
        const TFontSizeButtonKind Kind = S.Kind;
        if (auto* P = Prepare(S.Part, S.WinField, S.Show, S.Name, [this, Kind](TPartsLabel& P) {
                switch (Kind) {
                    case fsbUp: P.SetText(IconFontSizeUp); P.FontName = IconFontName; break;
                    case fsbDown: P.SetText(IconFontSizeDown); P.FontName = IconFontName; break;
                    case fsbStandard: P.SetText(u"元の文字サイズ"); P.FontName = u"Yu Gothic UI"; break;
                }
                P.HoverColorEnable = P.HoverBackVisible = true;
                P.OnMouseClick = [this, Kind] { FontSizeButtonClick(Kind); };
            }))
            P->SetCust(Look(B, F, B, IconFont, Kind == fsbStandard ? 10 : 12, 0.3f, 0.8f));
    }

    if (auto* P = Prepare(ColorTarget, FWin->ColorTarget, N.ShowColorbar, u"ColorTarget", [this](TPartsRadioButton& P) {
            P.SetButtonCommaTexts(ColorTargetTexts);
            // The first target is selected before the change handler is attached, so setting up
            // the part does not run ColorTargetChange.
            P.SelectIndex = 0;
            P.OnSelectChange = [this] { ColorTargetChange(); };
        })) {
        P->SetCust(Look(B, F, B, IconFont, 12, 0.8f, 0.8f));
        // The pane's own style is read, so the buttons show the colours the pane is drawn with;
        // without a main pane they keep the colours they had.
        if (TWork* Main = FWin->MainWork()) {
            RWorkStyle& S = Main->WorkStyle;
            for (int32_t i = 0; i < 4; ++i) P->SetButtonColor(i, TargetColor(S, i));
        }
    }

    if (auto* P = Prepare(ColorPalette, FWin->ColorPalette, N.ShowColorbar, u"ColorPalette",
                          [this](TPartsColorPalette& P) { P.OnChange = [this] { ColorPaletteChange(); }; })) {
        P->SetCust(Look(B, F, B, IconFont, 10, 0.3f, 0.8f));
        // Depends on the block above: the target buttons must have their colours before the
        // palette takes the selected one, so the two blocks cannot change places.
        if (ColorTarget) P->SetSelectColor(ColorTarget->GetButtonColor(ColorTarget->SelectIndex));
    }

    if (auto* P = Prepare(ColorTemplate, FWin->ColorTemplate, N.ShowColorbar, u"ColorTemplate",
                          [this](TPartsLabelDrop& P) {
                              P.Caption = u"配色テンプレート";
                              // The menu gets a number of items and no texts, because each item is
                              // drawn by the function below as a strip of four colours.
                              P.SetDropMenuItemCount(ColorTemplateCount);
                              P.IsRoundRect = true;
                              P.OnCustomDrawMenuItem = [this](const TRect& R, const RMenuItem& Item, bool IsSelect,
                                                              const RCust& Cust) {
                                  int32_t Index = Item.Index;
                                  // An index outside the table falls back to the template now
                                  // selected. If that is outside too, as when none has been
                                  // chosen, the area is filled with the back colour and
                                  // ColorTemplates is not read.
                                  if (Index < 0 || Index >= ColorTemplateCount) Index = ColorTemplate->DropMenuIndex();
                                  if (Index < 0 || Index >= ColorTemplateCount) {
                                      AllDrawFillRect(R, ColorTemplate->Cust().BackColor);
                                      return;
                                  }
                                  // The margin is a fifth of the item's height on all four sides:
                                  // an item 30 high and 122 wide leaves a strip 18 high and 110
                                  // wide.
                                  const int32_t Inset = static_cast<int32_t>((R.Bottom - R.Top) * 0.2);
                                  const TRect In{R.Left + Inset, R.Top + Inset, R.Right - Inset, R.Bottom - Inset};
                                  const RColorTemplate& T = ColorTemplates[static_cast<size_t>(Index)];
                                  const TAlphaColor Colors[] = {T.Text, T.Back, T.SelectBack, T.Caret};
                                  // The division drops the remainder, so the last swatch runs to
                                  // the right edge instead of taking this width: a strip of 110
                                  // gives three swatches of 27 and a last one of 29, with no gap.
                                  const int32_t W = (In.Right - In.Left) / 4;
                                  for (int32_t i = 0; i < 4; ++i)
                                      AllDrawFillRect(TRect{In.Left + i * W, In.Top, i == 3 ? In.Right : In.Left + (i + 1) * W,
                                                            In.Bottom},
                                                      Colors[i]);
                                  // At least one pixel, so the selected item is still marked when
                                  // the line width comes out as 0.
                                  if (IsSelect) AllDrawFrameRectSolid(In, std::max(Cust.LineWidth, 1), Cust.FrontColor);
                              };
                              P.OnDropMenuClick = [this](const RMenuItem& Item) { ColorTemplateChoose(Item.Index); };
                          }))
        P->SetCust(Look(F, B, B, u"游ゴシック", 12, 0.5f, 0.8f, 0.05f));

    if (auto* P = Prepare(ColorDefaultButton, FWin->ColorDefaultButton, N.ShowColorbar, u"ColorDefaultButton",
                          [this](TPartsLabel& P) {
                              P.SetText(u"色を初期状態に戻す");
                              P.FontName = u"Yu Gothic UI";
                              P.HoverColorEnable = P.HoverBackVisible = true;
                              P.OnMouseClick = [this] { ColorDefaultClick(); };
                          }))
        P->SetCust(Look(B, F, B, u"游ゴシック", 11, 0.3f, 0.8f));

    if (auto* P = Prepare(OptioneCategory, FWin->OptioneCategory, N.ShowOptionCategory, u"OptioneCategory",
                          [this](TPartsEditDrop& P) {
                              P.EditEnable = false;
                              P.Alignment = amJituki;
                              P.NoActiveIsAnotherColor = false;
                              P.SetButtonVisible(ebkInRight, true);
                              P.SetButtonEnable(ebkInRight, true);
                              P.EmptyMes = u"設定項目の検索";
                              P.DropMenuHalfLineSpaceRatio = 0.3f;
                              P.SetDropMenuCommaText(OptionCategoryTexts);
                              // The box opens with the filter already in force. An empty filter is
                              // shown under the name of the first category, without changing the
                              // stored filter.
                              P.SetText(OptionNameFilter.empty() ? String(u"基本的な設定項目") : OptionNameFilter);
                              P.OnPaintCue = [this] { FWin->Form()->FormPaintCue(); };
                              P.OnEdit = [this] { OptionCategoryApply(); };
                              P.OnReturn = [this] { OptionCategoryApply(); };
                              P.OnDropMenuClick = [this](const RMenuItem& Item) {
                                  // The text goes into the box first, because OptionCategoryApply
                                  // reads the filter from the box and not from the menu item.
                                  OptioneCategory->SetText(Item.Caption);
                                  OptionCategoryApply();
                              };
                          }))
        P->SetCust(Look(F, B, B, String(), 0, 0.5f, -1));

    if (auto* P = Prepare(OptionEdit, FWin->OptionEdit, N.ShowOptionEdit, u"OptionEdit", [this](TPartsOptionEdit& P) {
            P.SetActiveEnable(true);
            P.OnPaintCue = [this] { FWin->Form()->FormPaintCue(); };
            P.OnOptionEditChanged = [this](TOptionIndex Index, const RValue& Value, const AGridColor& Regular,
                                           const AGridColor& History) {
                OptionEditChanged(Index, Value, Regular, History);
            };
            P.OnAsk = AskOptionValue;
        })) {
        P->SetCust(Look(F, B, B, String(), 11, 0.4f, -1));
        P->ColorRegular = O.ColorRegular;
        P->ColorHistory = O.ColorHistory;
    }
}

// --- Drop-down contents ------------------------------------------------------------------------------

void TEditParts::RefreshFileGroup() {
    if (!FileGroup) return;
    const TAppOption& O = AppOption();
    const int32_t Added = O.FilebarGroupAddPathTexts.Count();
    TStringList Entries;
    // The added folders take the first indexes and the fixed groups follow. With two added
    // folders, index 0 and 1 are the folders, 2 is the default document folder and 6 the trash.
    for (int32_t i = 0; i < Added; ++i) Entries.Add(u"\"" + O.GetFileGroupAddPathName(i) + u"\"");
    TStringList Fixed;
    Fixed.SetCommaText(FileGroupFixedTexts);
    Entries.AddStrings(Fixed);
    // Read before the entries are replaced and handed back with them, so a refresh by itself does
    // not move the selection. The index is kept, not the name: after a folder is added, the same
    // index may mean another group.
    const int32_t Index = FileGroup->DropMenuIndex();
    FileGroup->ReflectOption(String(), &Entries, Index);
    FWin->EditFile->ReflectFileGroupCount(Added + 5);
}

void TEditParts::RefreshWritingSupportCategory(TWritingSupportKind WritingSupportKind) {
    if (!WritingSupportCategory) return;
    const TStringList* Texts = FWin->GetWritingSupportCategoryTexts(WritingSupportKind);
    WritingSupportCategory->ReflectOption(String(), Texts, WritingSupportCategory->DropMenuIndex());
}

void TEditParts::FileGroupBeforeDropMenu() {
    const int32_t Added = AppOption().FilebarGroupAddPathTexts.Count();
    TFormMenu* Menu = FileGroup ? FileGroup->DropMenuForm() : nullptr;
    // The menu may have fewer entries than the options have folders if it was filled earlier; the
    // check keeps the access below inside the list. With no added folder there is nothing to set
    // apart.
    if (!Menu || Added < 1 || Menu->MenuItemCount() < Added) return;
    Menu->MenuItem[static_cast<size_t>(Added - 1)].Separator = true;
}

void TEditParts::FileGroupChoose(int32_t Index) {
    // Choosing the current group again does nothing. The option is not written here: the handler
    // is what makes the switch.
    if (Index != AppOption().FilebarGroupIndex && OnChangeFilebarGroup) OnChangeFilebarGroup(Index);
}

void TEditParts::DiaryYearBeforeDropMenu() {
    TFormMenu* Menu = DiaryYearSelect ? DiaryYearSelect->DropMenuForm() : nullptr;
    if (!Menu || Menu->MenuItemCount() < 2) return;
    // The last entry is "今日", so the last year is the one before it: with three entries, item 1 is
    // marked. Fewer than two entries leave no year to mark.
    Menu->MenuItem[static_cast<size_t>(Menu->MenuItemCount() - 2)].Separator = true;
}

void TEditParts::DiaryYearChoose(int32_t Index) {
    if (!DiaryYearSelect || Index < 0 || Index >= DiaryYearSelect->DropMenuItemCount()) return;
    const String Entry = DiaryYearSelect->ListTexts().Strings(Index);
    // 0 is the value OnDiaryYearChange takes for this year and today.
    int32_t Year = 0;
    // Both the place and the text must match, so a list that ends with a year instead of "今日"
    // still has its last entry read as a year.
    if (Index != DiaryYearSelect->DropMenuItemCount() - 1 || Entry != TodayText) {
        const size_t Nen = Entry.find(u'年');
        // "2024年" is cut at position 4 and gives 2024; an entry without "年" is read whole. Text
        // that is no number gives -1. That and a 0 are refused below, because a 0 passed on would
        // mean today.
        Year = StrToIntDef(Entry.substr(0, Nen), -1);
        if (Year <= 0) return;
    }
    if (OnDiaryYearChange) OnDiaryYearChange(Year);
}

void TEditParts::WritingSupportCategoryChoose(int32_t Index) {
    // Bars without categories are ignored here, whereas WritingSupportKindOf would treat them as
    // the library and change its category.
    switch (FWin->Now.SidebarKind) {
        case sbLibrary: FWin->WritingSupportChangeCategory(wskLibrary, Index); break;
        case sbCharacter: FWin->WritingSupportChangeCategory(wskCharacter, Index); break;
        case sbIdea: FWin->WritingSupportChangeCategory(wskIdea, Index); break;
        default: break;
    }
}

// --- Note memo -------------------------------------------------------------------------------------

void TEditParts::NoteReferenceEdited() {
    TWork* Work = FWin->FocusWork();
    if (!Work || !NoteReference) return;
    String Text = NoteReference->GetText();
    // The break and its replacement are both two characters long, so the search goes on two past
    // the place found and the rest of the text does not shift: "a\r\nb" becomes "a||b" and the
    // next search starts at 3. A line feed without a carriage return is left as it is.
    for (size_t At = Text.find(u"\r\n"); At != String::npos; At = Text.find(u"\r\n", At + 2)) Text.replace(At, 2, u"||");
    Work->Edit->EditNote(Text);
}

// --- Font size ---------------------------------------------------------------------------------------

void TEditParts::FontSizeButtonClick(TFontSizeButtonKind Kind) {
    // The size changes in the window's style record, not in the pane; the pane takes it when the
    // style is applied at the end, which needs the application object.
    RWorkStyle& S = FWin->WinStyle.WorkStyles[wpMain];
    switch (Kind) {
        case fsbUp: S.NormalFontSizeUp(); break;
        case fsbDown: S.NormalFontSizeDown(); break;
        case fsbStandard: S.NormalFontSizeStandard(); break;
    }
    if (EditApp) EditApp->RefreshChangeAppOptionWinStyle(true);
}

// --- Colours -----------------------------------------------------------------------------------------

void TEditParts::AfterColorChange() {
    TWork* Main = FWin->MainWork();
    // The order matters. The UI colours come from the window's style, the sidebar and the parts
    // are then coloured from them, and the painting follows once all have their new looks. Callers
    // must already have put the new colours into both the pane's style and the window's style,
    // since the style list below is fed from the window's.
    FWin->WinStyle.RefreshUiColor();
    FWin->ReflectWinStyleToUiColor();
    FWin->ReflectMainWorkStyleToSidebar(Main);
    AllPartsCreateAndUpdate();
    FWin->FormPaint();
    const RWorkStyle& S = FWin->WinStyle.WorkStyles[wpMain];
    TAppOption& O = AppOption();
    // The list's record is found by the style's name and takes the same four colours the targets
    // stand for; the ini file is written after it, so it holds the new colours.
    O.StyleList().ChangeColor(FWin->WinStyle.StyleName, S.NormalFontTextColor, S.NormalFontBackColor,
                              S.SelectFontBackColor, S.CaretColor);
    O.WriteIniAppOption();
}

void TEditParts::ColorTargetChange() {
    // The colour comes from the button and not from the style, so whoever changes a style colour
    // must also update its button, as the colour handlers here do.
    if (ColorTarget && ColorPalette) ColorPalette->SetSelectColor(ColorTarget->GetButtonColor(ColorTarget->SelectIndex));
}

void TEditParts::ColorPaletteChange() {
    TWork* Main = FWin->MainWork();
    if (!Main || !ColorPalette || !ColorTarget) return;
    const TAlphaColor Color = ColorPalette->SelectColor();
    // Kept within the four targets, so that the button and the two styles below are addressed by
    // the same index: a selection of -1 acts on the text colour.
    const int32_t Target = std::clamp(ColorTarget->SelectIndex, 0, 3);
    ColorTarget->SetButtonColor(Target, Color);
    // The colour goes into the pane's style, which is on screen, and into the window's style,
    // which AfterColorChange reads. With one of them left out, the pane and the stored style would
    // differ.
    TargetColor(Main->WorkStyle, Target) = Color;
    TargetColor(FWin->WinStyle.WorkStyles[wpMain], Target) = Color;
    AfterColorChange();
}

void TEditParts::ColorTemplateChoose(int32_t Index) {
    TWork* Main = FWin->MainWork();
    if (!Main || Index < 0 || Index >= ColorTemplateCount) return;
    const RColorTemplate& T = ColorTemplates[static_cast<size_t>(Index)];
    Main->WorkStyle.ChangeColor(T.Text, T.Back, T.SelectBack, T.Caret);
    // All four buttons change at once, and the palette is set from the selected one afterwards;
    // the other way round it would show the colour from before the template.
    if (ColorTarget)
        for (int32_t i = 0; i < 4; ++i) ColorTarget->SetButtonColor(i, TargetColor(Main->WorkStyle, i));
    if (ColorPalette && ColorTarget) ColorPalette->SetSelectColor(ColorTarget->GetButtonColor(ColorTarget->SelectIndex));
    // Before AfterColorChange, which derives the UI colours and the stored style from this record.
    FWin->WinStyle.ChangeColor(T.Text, T.Back, T.SelectBack, T.Caret);
    AfterColorChange();
}

void TEditParts::ColorDefaultClick() {
    if (!ExecuteDialogOkCancel(FWin->Form(), u"カラーバーの設定を初期状態に戻します。よろしいですか？")) return;
    // Drawing is held until EndStopDraw at the end, so the steps between are not painted singly. A
    // return added in between would have to end it too.
    FWin->BeginStopDraw();
    TAppOption& O = AppOption();
    O.StyleList().InitStyle(FWin->WinStyle.StyleName);
    // The window holds a copy of the style, so resetting the list's record does not reach it; the
    // copy is fetched again under the same name.
    FWin->WinStyle = O.StyleList().GetWinStyle(FWin->WinStyle.StyleName);
    // The same name applied again: the pane takes the reset style.
    if (EditApp) EditApp->RefreshChangeAppOptionWinStyle(true);
    else O.WriteIniAppOption();
    FWin->EndStopDraw();
}

void TEditParts::ReflectMainWorkToSidebarPanels(TWork* Main) {
    if (!Main) return;
    RWorkStyle& S = Main->WorkStyle;
    // Left alone while the colour bar is hidden: UpdateSidebarParts sets the same button and
    // palette colours when the bar is shown.
    if (ColorTarget && FWin->Now.ShowColorbar) {
        for (int32_t i = 0; i < 4; ++i) ColorTarget->SetButtonColor(i, TargetColor(S, i));
        if (ColorPalette) ColorPalette->SetSelectColor(ColorTarget->GetButtonColor(ColorTarget->SelectIndex));
    }
    if (FWin->Now.ShowCustbar) {
        if (Sidebar) Sidebar->RefreshPanelOptionItem();
        if (OptionEdit) OptionEdit->NormalBackColor = S.NormalFontBackColor;
    }
}

// --- Settings bar ------------------------------------------------------------------------------------

void TEditParts::OptionCategoryApply() {
    RWinNow& N = FWin->Now;
    // Another filter gives another list, so the old row and scroll position no longer mean
    // anything; both return to the start before the list is built again.
    N.SidebarSelectViewLineNo = 0;
    FWin->SidebarScrollX = FWin->SidebarScrollY = 0;
    // The filter is stored before the name list is refreshed, because that list depends on it and
    // the title, the view and the option editor below depend on the list. Without the box the
    // filter stays and the rest is still refreshed.
    if (OptioneCategory) OptionNameFilter = OptioneCategory->Text();
    RefreshOptionNameList();
    if (SidebarTitle) SidebarTitle->SetText(u"設定　" + IntToStr(OptionNameList().Count()) + u"項目");
    if (TWork* Main = FWin->MainWork()) FWin->RefreshView(Main, false, false, true, false, true);
    if (Sidebar) Sidebar->RefreshPanelOptionItem();
    if (OptionEdit) OptionEdit->ChangeActive(true);
}

void TEditParts::OptionEditChanged(TOptionIndex OptionIndex, const RValue& AValue, const AGridColor& ColorRegular,
                                   const AGridColor& ColorHistory) {
    // The style's name is its key in the style list: a new name is a rename of the style. Set
    // into the window's copy alone it named no style of the list, the window fell back to a fresh
    // built-in record, and the next change stored that record over the writer's style.
    if (OptionIndex == oiStyleName) {
        // The new name is passed on as typed, before the value is clamped and without holding the
        // drawing, since this branch returns early.
        RenameWindowStyle(AValue.S);
        if (Sidebar) Sidebar->RefreshPanelOptionItem();
        return;
    }
    // The document's style is the one its window shows, and every change writes the window's
    // style name back into the document: a name given here switches the window to that style,
    // as a pick on the style tab does (an empty name is the first built-in style, as a document
    // without a style of its own opens in; a name no style has changes nothing).
    if (OptionIndex == oiFileStyleName) {
        const String Name = AValue.S.empty() ? String(DefaultStyleNames[0]) : AValue.S;
        // Needs an open document and a name the style list knows. The panel is refreshed in either
        // case, so after a refused name it shows the option's present value again.
        if (FWin->CurrentTextFile && AppOption().StyleList().ExistsStyleNameAll(Name)) ChangeAppOptionStyleSelect(Name);
        if (Sidebar) Sidebar->RefreshPanelOptionItem();
        return;
    }
    // From here on the clamped value is what gets stored; the two name options above have already
    // returned with the value as it came.
    const RValue Value = ClampOptionValue(OptionIndex, AValue);
    FWin->BeginStopDraw();
    // Applying the style resets the list's place, so the row and the scroll position are kept here
    // and put back once the style has been applied.
    const int32_t SelectLine = FWin->Now.SidebarSelectViewLineNo;
    const int32_t ScrollY = FWin->SidebarScrollY;
    TAppOption& O = AppOption();
    // The stored style never takes the dark-mode colours laid over the window (else dark mode
    // turned on after sunset and off again leaves the style the dark style's colours).
    if ((IsWindowOption(OptionIndex) || IsPaneOption(OptionIndex)) && FWin->Now.DarkModeExecuting)
        FWin->WinStyle = O.StyleList().GetWinStyle(FWin->WinStyle.StyleName);
    // The kinds are tested in turn and the first match takes the value. The two style-tab options
    // stand ahead of the general application branch on purpose: stored there, their value would
    // change without the tab list being rebuilt.
    if (IsWindowOption(OptionIndex)) {
        FWin->WinStyle.SetValue(OptionIndex, Value);
    } else if (IsPaneOption(OptionIndex)) {
        // The value goes into the main pane's style in the window's record; the pane itself gets
        // it when the style is applied below.
        FWin->WinStyle.WorkStyles[wpMain].SetValue(OptionIndex, Value);
    } else if (IsDocumentOption(OptionIndex)) {
        // Written now, as the option commands write it: nothing else writes the document's
        // options before it is saved or closed, and a crash would lose the change.
        if (TEditTextFile* File = FWin->CurrentTextFile) {
            File->Option()->SetValue(OptionIndex, Value);
            File->Option()->WriteIniFileOption();
        }
    } else if (OptionIndex == oiStyleTabAllVisible) {
        // The tab list is rebuilt as the menu's toggle rebuilds it.
        ChangeAppOptionStyleTabAllVisible(Value.B);
    } else if (OptionIndex == oiStyleTabCommaText) {
        ChangeAppOptionStyleTabCommaText(Value.S);
    } else if (IsApplicationOption(OptionIndex)) {
        O.SetValue(OptionIndex, Value);
        // The dialogs keep their own copy of the animation choice, as the menu's toggle sets it.
        if (OptionIndex == oiDialogAnimationEnable || OptionIndex == oiDialogAnimationKind) AfterChangeDialogAnimation();
        // The system caret is made or taken away as the menu's toggle does it.
        if (OptionIndex == oiSystemCaretEnable) AfterChangeSystemCaretEnable();
    }
    if (EditApp) EditApp->RefreshChangeAppOptionWinStyle(true);
    if (OptionEdit) OptionEdit->ChangeActive(true);
    FWin->Now.Pain = pnSidebar;
    // Set back after the style was applied and before the panel is refreshed, so the writer stays
    // on the option just edited.
    FWin->Now.SidebarSelectViewLineNo = SelectLine;
    if (Sidebar) Sidebar->RefreshPanelOptionItem();
    // Through the sidebar's bar, which lays the lines out again for the place (the style's
    // application put the list back at its top).
    if (FWin->ScrollbarSidebar) FWin->ScrollbarSidebar->SetSidebarScrollY(ScrollY);
    else FWin->SidebarScrollY = ScrollY;
    if (Value.Kind == ovkColor) {
        O.ColorRegular = ColorRegular;
        O.ColorHistory = ColorHistory;
    }
    FWin->EndStopDraw();
}
