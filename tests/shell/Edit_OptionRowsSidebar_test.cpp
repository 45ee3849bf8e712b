// The sidebar's options, each read where the writer meets it: the bar it sizes or letters shown
// in the window, its rectangle and its picture as the window paints it, or what the bar does
// when it opens or closes. Each option is set as the settings bar sets it, and its effect must
// show at once, without the bar being opened again.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "OptionWindow.h"
#include "ShellTestApp.h"
#include "document/Unit_WritingSupport.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_SidebarScroll.h"
#include "parts/Unit_Scrollbar.h"
#include "editing/Parts_Sidebar.h"
#include "parts/Parts_Memo.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_File.h"
#include "layout/Edit_Rect.h"
#include "parts/Parts_Base.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Bitmap.h"
#include "shell/Edit_Parts.h"
#include "shell/Edit_Win.h"

namespace OptionCheck {
namespace {

void Settle() {
    for (int32_t I = 0; I < 3; ++I) Vcl_ProcessMessages();
}

// FNV-1a over the pixels of a rectangle of a picture.
uint64_t Hash(const TBitmap& B, const TRect& R) {
    uint64_t H = 1469598103934665603ull;
    for (int32_t Y = std::max(R.Top, 0); Y < std::min(R.Bottom, B.Height()); ++Y)
        for (int32_t X = std::max(R.Left, 0); X < std::min(R.Right, B.Width()); ++X) {
            H ^= B.Pixel(X, Y);
            H *= 1099511628211ull;
        }
    return H;
}

std::string RectText(const TRect& R) {
    std::ostringstream S;
    S << R.Left << ',' << R.Top << '-' << R.Right << ',' << R.Bottom;
    return S.str();
}

// Something for each bar to list: the sample's folder as the file bar's first group, items of
// two categories in each writing-support list, a note (before the bar opens); a found word, a
// bookmark, an answer as after a question to the AI (after).
void GiveTheBarLines(OptionWindow& W, TSidebarKind Kind, bool Opened) {
    TWin& Win = *W.Win;
    if (!Opened) {
        if (Kind == sbFile) W.O().DefaultDocumentPath = Utf8ToString(W.T.User.Folder + "/docs");
        if (Kind == sbLibrary || Kind == sbCharacter || Kind == sbIdea)
            if (TWritingSupportList* L = Win.GetWritingSupportList(Kind); L && L->GetItemCount() == 0) {
                L->AddItem(u"■ 太郎\r\n主役\r\n20240101120000,0\r\n\r\n\r\n\r\n一人目");
                L->AddItem(u"■ 花子\r\n脇役\r\n20240101120000,0\r\n\r\n\r\n\r\n二人目");
            }
        if (Kind == sbNote && Win.CurrentTextFile->TextList()->Strings(0).find(u"[<1]") == String::npos) {
            Win.FocusWork()->Edit->Input(u"[<1]注[>1=nt注釈]");
            Settle();
        }
        return;
    }
    if (Kind == sbFind && Win.EditFind && Win.EditFind->FindCount() == 0) Win.EditFind->ExecuteFindByText(u"は");
    if (Kind == sbBookmark && Win.EditFind && Win.Now.SidebarLineCount == 0) Win.EditFind->BookmarkOnOff();
    if (auto* Memo = dynamic_cast<TPartsMemo*>(Win.AiAnswer); Kind == sbAi && Memo && Memo->GetText().empty())
{
        // Set as the answer sets it; the memo draws it from the window's next layout of its
        // parts, which a settings change with the same value gives.
        Memo->SetText(u"吾輩は猫である。名前はまだ無い。");
        W.Set(oiAibarFontSize, W.Value(oiAibarFontSize));
    }
}

// The window's picture with the one-line inputs blanked: their caret flashes.
TBitmap GrabWithoutCarets(TWin& Win) {
    TBitmap Picture = Win.Form()->GrabWindow();
    for (const TRect& R : {Win.EditRect->FindInputRect, Win.EditRect->ReplaceInputRect})
        for (int32_t Y = std::max(R.Top, 0); Y < std::min(R.Bottom, Picture.Height()); ++Y)
            for (int32_t X = std::max(R.Left, 0); X < std::min(R.Right, Picture.Width()); ++X) Picture.SetPixel(X, Y, 0);
    return Picture;
}

// The bar of that kind as the window shows it: the sidebar's place, and the picture of the
// window's column the sidebar takes (its title, lists and controls).
std::string BarReading(OptionWindow& W, TSidebarKind Kind) {
    TWin& Win = *W.Win;
    if (!Win.Now.ShowSidebar || Win.Now.SidebarKind != Kind) {
        GiveTheBarLines(W, Kind, false);
        Win.ChangeSidebar(Kind, true);
        GiveTheBarLines(W, Kind, true);
    }
    // The caret of the bar's input or answer flashes: the keyboard goes to the text.
    Win.ActiveEditor();
    Settle();
    const TEditRect& E = *Win.EditRect;
    const TRect& S = E.SideBarRect;
    const TBitmap Picture = GrabWithoutCarets(Win);
    const TRect Column{S.Left, E.SidebarEditorRect.Top, S.Right, E.SidebarEditorRect.Bottom};
    std::ostringstream Out;
    Out << "kind " << Win.Now.SidebarKind << (Win.Now.ShowSidebar ? " shown " : " hidden ") << RectText(S) << " lines "
        << Win.Now.SidebarLineCount << " picture " << std::hex << Hash(Picture, Column);
    return Out.str();
}

std::function<std::string(OptionWindow&)> Bar(TSidebarKind Kind) {
    return [Kind](OptionWindow& W) { return BarReading(W, Kind); };
}

// The options that size and letter one bar each: its width, font size, line space and head
// space (oiStyleName where the bar has none of that kind).
struct BarLook {
    TSidebarKind Kind;
    const char* Name;
    TOptionIndex Width, FontSize, LineSpace, HeadSpace;
};
const BarLook BarLooks[] = {
    {sbFile, "the file bar", oiFilebarWidth, oiFilebarFontSize, oiFilebarLineSpaceRatio, oiFilebarHeadSpaceRatio},
    {sbOutline, "the outline bar", oiOutlinebarWidth, oiOutlinebarFontSize, oiOutlinebarLineSpaceRatio,
     oiOutlinebarHeadSpaceRatio},
    {sbFind, "the find bar with its hits", oiFindbarWidth, oiFindbarFontSize, oiFindbarLineSpaceRatio,
     oiFindbarHeadSpaceRatio},
    {sbBookmark, "the bookmark bar with a bookmark", oiBookmarkbarWidth, oiBookmarkbarFontSize,
     oiBookmarkbarLineSpaceRatio, oiBookmarkbarHeadSpaceRatio},
    {sbNote, "the note bar", oiNotebarWidth, oiNotebarFontSize, oiNotebarLineSpaceRatio, oiNotebarHeadSpaceRatio},
    {sbCharacter, "the character bar", oiCharactorbarWidth, oiCharactorbarFontSize, oiCharactorbarLineSpaceRatio,
     oiCharactorbarHeadSpaceRatio},
    {sbLibrary, "the library bar", oiLibrarybarWidth, oiLibrarybarFontSize, oiLibrarybarLineSpaceRatio,
     oiLibrarybarHeadSpaceRatio},
    {sbIdea, "the idea bar", oiIdeabarWidth, oiIdeabarFontSize, oiIdeabarLineSpaceRatio, oiIdeabarHeadSpaceRatio},
    {sbAi, "the AI bar", oiAibarWidth, oiAibarFontSize, oiAibarLineSpaceRatio, oiStyleName},
    {sbDiary, "the diary bar", oiDiarybarWidth, oiDiarybarFontSize, oiDiarybarLineSpaceRatio, oiStyleName},
    {sbFont, "the font bar", oiFontbarWidth, oiFontbarFontSize, oiFontbarLineSpaceRatio, oiFontbarHeadSpaceRatio},
    {sbColor, "the colour bar", oiColorbarWidth, oiStyleName, oiStyleName, oiStyleName},
    {sbCust, "the settings bar", oiCustbarWidth, oiCustbarFontSize, oiCustbarLineSpaceRatio,
     oiCustbarHeadSpaceRatio},
};

TPartsSidebar& SidebarPart(TWin& Win) { return *dynamic_cast<TPartsSidebar*>(Win.Sidebar); }

// The settings bar's long list with the pointer over its scrollbar: the bar drawn at its active
// size. The pointer then leaves the bar.
std::string ScrollbarUnderPointer(OptionWindow& W) {
    BarReading(W, sbCust);
    TWin& Win = *W.Win;
    const TScrollbar& Bar = *Win.ScrollbarSidebar->VScrollbar;
    const TRect D = Bar.DeactiveBarRect();
    const TPoint P{(D.Left + D.Right) / 2, (D.Top + D.Bottom) / 2};
    SidebarPart(Win).PartsMouseMove({}, P, P);
    const std::string Reading = BarReading(W, sbCust);
    SidebarPart(Win).PartsMouseLeave(P, P);
    Settle();
    return std::string(Bar.Active() ? "active " : "at rest ") + RectText(Bar.ActiveBarRect()) + " " + Reading;
}

// The outline bar's split dragged to the window's edge: the width the drag stops at. The split
// is let go where it was pressed, so the bar keeps its width.
std::string SplitDraggedToTheEdge(OptionWindow& W) {
    BarReading(W, sbOutline);
    TWin& Win = *W.Win;
    const TRect S = Win.EditRect->SideBarRects.SplitRect;
    const TPoint Split{(S.Left + S.Right) / 2, (S.Top + S.Bottom) / 2};
    TPartsSidebar& Part = SidebarPart(Win);
    Part.PartsMouseDown(mbLeft, {}, Split, Split);
    const int32_t Edge = AppOption().SidebarIsRight ? Win.EditRect->SideBarRect.Right - 2 : Win.EditRect->SideBarRect.Left + 2;
    Part.PartsMouseDrag({}, TPoint{Edge, Split.Y}, {});
    const std::string Reading = "dragged to " + std::to_string(Win.Now.MouseDraggingSidebarWidth);
    Part.PartsMouseDrag({}, Split, {});
    Part.PartsMouseUp(mbLeft, {}, Split, Split);
    Settle();
    return Reading;
}

std::string FindState(TWin& Win) {
    return "hits " + std::to_string(Win.EditFind->FindCount()) + (Win.Now.ShowSidebar ? " bar shown" : " bar hidden");
}

// The find bar opened by its command from the start of the text (a bar already open is closed
// first): whether the word at the caret is looked for at once. The bar is closed again.
std::string FindbarOpened(OptionWindow& W) {
    TWin& Win = *W.Win;
    if (Win.Now.ShowSidebar) Win.CloseSidebar();
    Win.EditFind->FindClear();
    RStringPoint Word;  // 吾輩 of the second line
    Word.Input(2, 1);
    Win.FocusWork()->Caret->JumpStringPoint(Word, cdNone, mcLeap);
    DoExecuteCommand(&Win, cmFindbar);
    Settle();
    const std::string Reading = FindState(Win);
    DoExecuteCommand(&Win, cmFindbar);
    Win.EditFind->FindClear();
    Settle();
    return Reading;
}

// A word found in the find bar, then the bar closed by its command: whether the hits stay marked.
std::string FindbarClosed(OptionWindow& W) {
    TWin& Win = *W.Win;
    Win.ChangeSidebar(sbFind, true);
    Win.EditFind->ExecuteFindByText(u"は");
    ExecuteCommand(&Win, cmFindbar);
    Settle();
    const std::string Reading = FindState(Win);
    Win.EditFind->FindClear();
    return Reading;
}

// The diary command run twice: what the first run shows (the bar, the document's style), the
// second closing the diary again.
std::string DiaryOpened(OptionWindow& W) {
    TWin& Win = *W.Win;
    ExecuteCommand(&Win, cmDiarybar);
    Settle();
    std::string Reading = (Win.Now.ShowSidebar ? "bar " + std::to_string(Win.Now.SidebarKind) : std::string("no bar")) +
                          " style " + StringToUtf8(Win.WinStyle.StyleName) + " documents " +
                          std::to_string(Win.EditFile->FileCount());
    ExecuteCommand(&Win, cmDiarybar);
    Settle();
    return Reading;
}

// The window's one document closed: whether the file bar shows in the empty window. The
// document is opened again.
std::string LastDocumentClosed(OptionWindow& W) {
    TWin& Win = *W.Win;
    const String Name = Win.CurrentTextFile->FileNameWithPathWithExt();
    Win.EditFile->CloseFileIndex(0);
    Settle();
    const std::string Reading = std::string(Win.Now.ShowSidebar ? "bar " + std::to_string(Win.Now.SidebarKind) : "no bar") +
                                " documents " + std::to_string(Win.EditFile->FileCount());
    Win.EditFile->LoadFile(Name, etUTF8N);
    Settle();
    return Reading;
}

RValue Year2020(const RValue& V) {
    RValue R = V;
    R.N = 2020;
    return R;
}

RValue FirstCategory(const RValue& V) {
    RValue R = V;
    R.N = 1;
    return R;
}

RValue StyleVertical(const RValue& V) {
    RValue R = V;
    R.S = u"縦書き";
    return R;
}

}  // namespace

std::vector<OptionRow> SidebarRows() {
    std::vector<OptionRow> Rows;
    for (const BarLook& L : BarLooks)
        for (TOptionIndex I : {L.Width, L.FontSize, L.LineSpace, L.HeadSpace})
            if (I != oiStyleName) Rows.push_back({I, u"標準", L.Name, Bar(L.Kind)});
    const std::vector<OptionRow> Own = {
        {oiSidebarIsRight, u"標準", "the outline bar's side of the window", Bar(sbOutline)},
        {oiSidebarTitleFontName, u"標準", "the file bar's title", Bar(sbFile)},
        {oiSidebarLineNoFontSizeRatio, u"標準", "the line numbers of the find bar's hits", Bar(sbFind)},
        {oiSidebarScrollbarDeactiveSize, u"標準", "the settings bar's scrollbar at rest", Bar(sbCust)},
        {oiSidebarScrollbarActiveSize, u"標準", "the settings bar's scrollbar under the pointer", ScrollbarUnderPointer},
        {oiSidebarMinWidth, u"標準", "the outline bar's split dragged to the window's edge", SplitDraggedToTheEdge},
        {oiFilebarGroupIndex, u"標準", "the file bar's group (the documents folder, then the regular files)", Bar(sbFile)},
        {oiShowFilebarWithoutFile, u"標準", "the window once its last document is closed", LastDocumentClosed},
        {oiFindbarLineNoVisible, u"標準", "the line numbers of the find bar's hits", Bar(sbFind)},
        {oiFindbarOpenExecute, u"標準", "the find bar opened by its command", FindbarOpened},
        {oiFindbarCloseClear, u"標準", "the find bar closed by its command after a find", FindbarClosed},
        {oiBookmarkbarLineNoVisible, u"標準", "the bookmark bar's line numbers", Bar(sbBookmark)},
        {oiWritingSupportCategoryIndex, u"標準", "the character bar's category and its items", Bar(sbCharacter),
         FirstCategory},
        {oiAibarTitleFontName, u"標準", "the AI bar's title", Bar(sbAi)},
        {oiAibarAnswerFontName, u"標準", "the AI bar's answer", Bar(sbAi)},
        {oiDiarybarFontName, u"標準", "the diary bar", Bar(sbDiary)},
        {oiDiaryYear, u"標準", "the diary bar's year", Bar(sbDiary), Year2020},
        {oiDiarybarShowWithDiaryLoad, u"標準", "the diary command: the diary bar beside the diary", DiaryOpened},
        {oiDiaryStyleName, u"標準", "the diary command: the diary's style", DiaryOpened, StyleVertical},
    };
    Rows.insert(Rows.end(), Own.begin(), Own.end());
    return Rows;
}

std::vector<OptionWithoutEffect> SidebarWithoutEffect() { return {}; }

TEST(OptionRows, SidebarBarsShowTheirOptionsAtOnce) { CheckOptionRows(SidebarRows()); }

}  // namespace OptionCheck
