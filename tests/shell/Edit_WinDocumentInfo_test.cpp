// The document-information label bound to its window's focused pane: it shows that pane, follows
// the current document, and lets go of a pane that goes (its document closed, a count still on
// its way back) and of a window that closes, so it never reads freed memory (scripts/asan runs
// these).
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ShellTestApp.h"
#include "document/Edit_WorkAnalyze.h"
#include "drawing/All_Draw.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_SidebarScroll.h"
#include "layout/Edit_Work.h"
#include "parts/Parts_DocumentInfo.h"
#include "parts/Parts_Rect.h"
#include "platform/Vcl_Application.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_WinDocumentInfo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "editing/Parts_Sidebar.h"
#include "base/Unit_Rect.h"
#include "parts/FormEvents.h"

namespace {

struct LabelWindow {
    explicit LabelWindow(TPartsPlace Place = ppOnFileTab) {
        TAppOption& O = T.App->Option();
        O.DocumentInfoVisible = true;
        O.DocumentInfoPlace = Place;
        T.Start({T.User.Document("a.txt", "吾輩は猫である。"), T.User.Document("b.txt", "名前はまだ無い。")});
        Win = T.Main->Win();
        Win->ReflectWinStyle(false, false, false, false, true);
    }
    TPartsDocumentInfo* Label() const { return dynamic_cast<TPartsDocumentInfo*>(Win->DocumentInfo); }
    const TWork* Bound() const { return Win->DocumentInfoBinding ? Win->DocumentInfoBinding->BoundWork() : nullptr; }
    ShellTestApp T;
    TWin* Win = nullptr;
};

}  // namespace

// The label reads the current document's main pane and shows its caret place.
TEST(DocumentInfoLabel, ShowsTheMainPaneOfTheCurrentDocument) {
    LabelWindow X;
    ASSERT_NE(X.Label(), nullptr);
    EXPECT_EQ(X.Bound(), X.Win->MainWork());
    EXPECT_TRUE(X.Label()->Info().PassesMouseDown());
    EXPECT_FALSE(X.Label()->Text().empty()) << "the caret's place";
    TWork* First = X.Win->MainWork();
    X.Win->EditFile->ChangeFileIndex(X.Win->EditFile->FileIndex() == 0 ? 1 : 0);
    EXPECT_NE(X.Win->MainWork(), First);
    EXPECT_EQ(X.Bound(), X.Win->MainWork());
}

// The label takes the width its kind needs, on the status bar before the style tabs as well as
// on the file-tab row, so its text is drawn inside its own area.
TEST(DocumentInfoLabel, TakesTheWidthOfItsText) {
    for (TPartsPlace Place : {ppOnStatusbar, ppOnFileTab}) {
        SCOPED_TRACE(int(Place));
        LabelWindow X(Place);
        ASSERT_NE(X.Label(), nullptr);
        const TEditRect& R = *X.Win->EditRect;
        EXPECT_GT(X.Win->Now.DocumentInfoWidth, 0);
        const RCust& C = X.Label()->Cust();
        EXPECT_LE(GetTextDrawWidth(X.Label()->Text(), C.FontName, C.FontHeight, false), RectW(R.DocumentInfoBackRect));
        if (Place == ppOnStatusbar) {
            EXPECT_GE(R.StyleTabRect.Left, R.DocumentInfoBackRect.Right);
        }
    }
}

// Closing documents frees their panes: the label moves to the pane left, and with none left it
// is unbound; using it then reads nothing freed.
TEST(DocumentInfoLabel, LetsGoOfAClosedDocumentsPane) {
    LabelWindow X;
    TPartsDocumentInfo& L = *X.Label();
    ASSERT_TRUE(X.Win->EditFile->CloseFileIndex(X.Win->EditFile->FileIndex()));
    ASSERT_EQ(X.Win->EditFile->FileCount(), 1);
    EXPECT_EQ(X.Bound(), X.Win->MainWork());
    ASSERT_TRUE(X.Win->EditFile->CloseAllFile());
    EXPECT_EQ(X.Bound(), nullptr);
    EXPECT_FALSE(L.Info().PassesMouseDown());
    L.RefreshDocumentInfo();
    L.ToggleDocumentInfoKind();
    L.GetPartsWidth();
}

// A whole-document count on its way back when the pane goes is dropped, not written into the
// freed analysis.
TEST(DocumentInfoLabel, ACountInFlightOutlivesItsPane) {
    LabelWindow X;
    TPartsDocumentInfo& L = *X.Label();
    L.Info().DocumentInfoKind = dikCharCount;
    X.Win->MainWork()->Analyze->AllCharCountDone = false;
    L.RefreshDocumentInfo();
    const uint64_t Asked = L.Info().CountGeneration();
    EXPECT_GT(Asked, 0u);
    ASSERT_TRUE(X.Win->EditFile->CloseFileIndex(X.Win->EditFile->FileIndex()));
    for (int i = 0; i < 20; ++i) Vcl_ProcessMessages();
    // The label now reads the other document's pane, which counts afresh.
    EXPECT_EQ(X.Bound(), X.Win->MainWork());
    EXPECT_NE(L.Info().CountGeneration(), Asked);
}

// A window that closes while its label shows: the label (the form's) lets go of the window and
// its panes first.
TEST(DocumentInfoLabel, AClosingWindowUnbindsItsLabel) {
    LabelWindow X;
    ExecuteCommand(X.Win, cmWindowAddFileNew);
    TWin* Second = X.T.Form(1)->Win();
    Second->ReflectWinStyle(false, false, false, false, true);
    auto* L = dynamic_cast<TPartsDocumentInfo*>(Second->DocumentInfo);
    ASSERT_NE(L, nullptr);
    L->Info().DocumentInfoKind = dikCharCount;
    Second->MainWork()->Analyze->AllCharCountDone = false;
    L->RefreshDocumentInfo();
    const std::weak_ptr<const bool> Alive = Second->LifeToken();
    ExecuteCommand(Second, cmWindowClose);
    for (int i = 0; i < 20 && !Alive.expired(); ++i) Vcl_ProcessMessages();
    ASSERT_TRUE(Alive.expired());
    for (int i = 0; i < 20; ++i) Vcl_ProcessMessages();
    EXPECT_EQ(X.Bound(), X.Win->MainWork());
}

// The label that shows the caret's line and column follows every move, also those that are no
// edit and no selection: a page move by key, a jump from the outline, a jump to the text's end.
TEST(DocumentInfoLabel, FollowsTheCaretAfterJumps) {
    ShellTestApp T;
    T.App->Option().DocumentInfoVisible = true;
    T.App->Option().DocumentInfoPlace = ppOnFileTab;
    std::string Text;
    for (int I = 0; I < 60; ++I) Text += "□見出し" + std::to_string(I) + "\n本文の一行\n";
    T.Start({T.User.Document("a.txt", Text)});
    TWin* Win = T.Main->Win();
    // The label shows the kind its style names: the caret's place.
    T.App->Option().StyleTabOnStatusbar = true;
    RWinStyle Style = T.App->Option().StyleList().GetWinStyle(Win->WinStyle.StyleName);
    Style.WorkStyles[wpMain].DocumentInfoKind = dikCaret;
    T.App->Option().StyleList().UpdateWinStyle(Style);
    Win->ReflectWinStyle(false, false, false, false, true);
    TPartsDocumentInfo* Label = dynamic_cast<TPartsDocumentInfo*>(Win->DocumentInfo);
    ASSERT_NE(Label, nullptr);
    ASSERT_EQ(Label->Info().DocumentInfoKind, dikCaret);
    TWork& Work = *Win->MainWork();
    const auto Shown = [&] { return StringToUtf8(Label->Text()); };
    const auto CaretPlace = [&] { return StringToUtf8(Work.Caret->Caret().ReadableText(crtkKanji)); };
    Win->Now.Pain = pnBody;
    const std::string Start = Shown();
    ASSERT_EQ(Start, CaretPlace());

    formtest::KeyDown(*T.Main, Qt::Key_PageDown);
    formtest::KeyUp(*T.Main, Qt::Key_PageDown);
    ASSERT_NE(CaretPlace(), Start) << "the page move moved the caret";
    EXPECT_EQ(Shown(), CaretPlace()) << "after PageDown";

    formtest::KeyDown(*T.Main, Qt::Key_End, Qt::ControlModifier);
    formtest::KeyUp(*T.Main, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Shown(), CaretPlace()) << "after Ctrl+End";

    // A click on an outline heading: the caret jumps to it.
    auto* Part = Win->Form()->CreatePartsOf<TPartsSidebar>();
    Part->Win = Win;
    Win->Sidebar = Part;
    Win->ChangeSidebar(sbOutline, true);
    Win->Now.SideBarDivideLineSize = Win->CustUi.HalfFontHeight;
    Win->Now.SidebarHeadSpace = Win->CustUi.HeadSpace;
    Win->Now.SidebarButtonWidth = static_cast<int32_t>(1.3 * Win->CustUi.FontHeight);
    Win->RefreshSidebar();
    // The outline follows the caret to the text's end; from the list's top a row leads elsewhere.
    if (Win->ScrollbarSidebar) Win->ScrollbarSidebar->SetSidebarScrollY(0);
    Win->RefreshSidebar();
    const RSideBarRects& SR = Win->EditRect->SideBarRects;
    ASSERT_GE(SR.LineRects.size(), 3u);
    const TRect& Row = SR.LineRects[2].LineTextRect;
    const TPoint H{(Row.Left + Row.Right) / 2, (Row.Top + Row.Bottom) / 2};
    const std::string Before = CaretPlace();
    Part->PartsMouseDown(mbLeft, {}, H, H);
    Part->PartsMouseUp(mbLeft, {}, H, H);
    ASSERT_NE(CaretPlace(), Before) << "the outline jump moved the caret";
    EXPECT_EQ(Shown(), CaretPlace()) << "after the outline jump";
}

// A selection that grows over a line is redrawn in that line alone, and the bar that holds the
// document information with it: the count of the selected characters shows at once, as a full
// paint shows it, wherever the label stands.
TEST(DocumentInfoLabel, ARedrawOfSelectedLinesRedrawsTheLabelsBar) {
    for (TPartsPlace Place : {ppOnStatusbar, ppOnFileTab}) {
        SCOPED_TRACE(int(Place));
        LabelWindow X(Place);
        TWin& Win = *X.Win;
        // The place as asked (the options the application read at its start may name another).
        X.T.App->Option().DocumentInfoPlace = Place;
        Win.ReflectWinStyle(false, false, false, false, true);
        ASSERT_NE(X.Label(), nullptr);
        X.Label()->Info().DocumentInfoKind = dikCharCount;
        TWork& Work = *Win.MainWork();
        Win.Now.Pain = pnBody;
        Win.FormPaint();
        Vcl_ProcessMessages();
        // Selected without a paint, as a selecting caret move leaves it before its line redraw.
        Win.BeginStopDraw();
        Work.Select->SelectStartEndStringPoint(RStringPoint{1, 0}, RStringPoint{4, 0});
        Win.EndStopNoDraw();
        const TBitmap Stale = X.T.Main->BackBuffer();
        Win.DrawStartEndLineNo(0, 0);
        const TBitmap Partial = X.T.Main->BackBuffer();
        Win.FormPaint();
        const TBitmap& Fresh = X.T.Main->BackBuffer();
        const TRect Bar = Place == ppOnStatusbar ? Win.EditRect->StatusbarRect : Win.EditRect->FileTabRect;
        ASSERT_TRUE(IsRectOverlap(Win.EditRect->DocumentInfoRect, Bar)) << "the label is not on its bar";
        int32_t WasStale = 0, Differing = 0;
        for (int32_t Y = Bar.Top; Y < Bar.Bottom; ++Y)
            for (int32_t X0 = Bar.Left; X0 < Bar.Right; ++X0) {
                WasStale += Stale.Pixel(X0, Y) != Fresh.Pixel(X0, Y);
                Differing += Partial.Pixel(X0, Y) != Fresh.Pixel(X0, Y);
            }
        ASSERT_GT(WasStale, 0) << "the selection did not change the label";
        EXPECT_EQ(Differing, 0) << "the bar shows the count before the selection";
    }
}

// A style that reads another notation (here "シンプル", with the program's own markup off) asks
// for a fresh count of the whole text while it applies; the count starts once it is applied, so
// the label shows the number again and not "計算中..." for good.
TEST(DocumentInfoLabel, CountsAgainAfterAStyleOfAnotherNotation) {
    LabelWindow X(ppOnStatusbar);
    TPartsDocumentInfo& L = *X.Label();
    const auto Settle = [&] {
        for (int i = 0; i < 200 && !X.Win->MainWork()->Analyze->AllCharCountDone; ++i) {
            Vcl_ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        for (int i = 0; i < 5; ++i) Vcl_ProcessMessages();
    };
    for (const char16_t* Style : {u"文字数", u"シンプル", u"標準"}) {
        SCOPED_TRACE(StringToUtf8(Style));
        X.Win->CurrentTextFile->Option()->FileStyleName = Style;
        X.Win->ReflectWinStyle(false, false, false, false, true);
        Settle();
        EXPECT_TRUE(X.Win->MainWork()->Analyze->AllCharCountDone);
        EXPECT_NE(StringToUtf8(L.Text()).find("8文字"), std::string::npos) << StringToUtf8(L.Text());
    }
}

// In a divided window the label shows the pane the writer works in: focused on the second pane,
// it follows that pane's caret, and back in the first pane it shows the first pane's again.
TEST(DocumentInfoLabel, ShowsTheFocusedPaneOfADividedWindow) {
    ShellTestApp T;
    T.App->Option().DocumentInfoVisible = true;
    T.App->Option().DocumentInfoPlace = ppOnFileTab;
    T.App->Option().StyleTabOnStatusbar = true;
    std::string Text;
    for (int I = 0; I < 30; ++I) Text += "本文の" + std::to_string(I) + "行目\n";
    T.Start({T.User.Document("a.txt", Text)});
    TWin* Win = T.Main->Win();
    for (RWorkStyle& S : Win->WinStyle.WorkStyles) S.DocumentInfoKind = dikCaret;
    Win->WinStyle.WorkDivideKind = wdVert2;
    Win->ReflectWinStyle(true);
    ASSERT_NE(Win->GetWork(wpSub1), nullptr);
    auto* Label = dynamic_cast<TPartsDocumentInfo*>(Win->DocumentInfo);
    ASSERT_NE(Label, nullptr);
    ASSERT_EQ(Label->Info().DocumentInfoKind, dikCaret);
    const auto CaretOf = [&](TWorkPain P) {
        return StringToUtf8(Win->GetWork(P)->Caret->Caret().ReadableText(crtkKanji));
    };
    Win->Now.Pain = pnBody;
    ExecuteCommand(Win, cmChangeWork);
    ASSERT_EQ(Win->FFocusWorkPain, wpSub1);
    EXPECT_EQ(Win->DocumentInfoBinding->BoundWork(), Win->GetWork(wpSub1));
    Win->GetWork(wpSub1)->Caret->JumpStringPoint(RStringPoint{20, 3}, cdNone, mcNormal);
    EXPECT_EQ(StringToUtf8(Label->Text()), CaretOf(wpSub1));
    ExecuteCommand(Win, cmChangeWork);
    ASSERT_EQ(Win->FFocusWorkPain, wpMain);
    EXPECT_EQ(Win->DocumentInfoBinding->BoundWork(), Win->GetWork(wpMain));
    EXPECT_EQ(StringToUtf8(Label->Text()), CaretOf(wpMain));
}
