// The editor form and its window object: caption, the hand-over of a later start, input gating,
// re-layout on resize, the stop-draw bracket, focus, window layout and closing.

#include <gtest/gtest.h>

#include "ShellTestApp.h"
#include "parts/FormEvents.h"
#include "dialogs/Form_Execute.h"
#include "dialogs/Form_ExecuteScript.h"
#include "parts/Form_Hint.h"
#include "parts/Parts_Tab.h"
#include "shell/Edit_Menu.h"
#include "shell/Edit_Timer.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Rect.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_HeadingInfo.h"
#include "layout/Edit_WorkScroll.h"
#include "drawing/All_Screen.h"
#include "layout/Edit_Work.h"
#include "parts/Parts_Base.h"
#include "platform/Vcl_Dialog.h"
#include "settings/Edit_StyleDefault.h"

namespace {

// --- Caption and hand-over ----------------------------------------------------------------------

TEST(FormEdit, CaptionNamesTheWindowOnlyWhileSeveralAreOpen) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    T.Main->CaptionbarChange(u"a.txt");
    EXPECT_EQ(T.Main->Caption(), u"Vellumo 3　a.txt");
    T.Main->CaptionbarChange(String());
    EXPECT_EQ(T.Main->Caption(), u"Vellumo 3");
    T.App->WindowAddFile(T.User.Document("b.txt"));
    EXPECT_EQ(T.Form(1)->Caption(), u"Vellumo 3　ウィンドウ 2　b.txt");
    EXPECT_EQ(T.Main->Caption(), u"Vellumo 3　ウィンドウ 1　a.txt");
}

// The main form closed while another window stays open is only hidden, with no document left:
// a later start opens its files in the active window and leaves the main form closed; one
// without parameters brings the open window forward and leaves it closed too (shown, it was an
// empty window).
TEST(FormEdit, HandOverOpensInTheActiveWindowAndLeavesAClosedMainFormClosed) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    T.App->WindowAddFileNew(false);
    TWin* Further = T.App->Win;
    EXPECT_FALSE(T.Main->Close());
    EXPECT_FALSE(T.Main->Visible());
    ASSERT_EQ(T.Sdi->FormCount(), 1);
    const String B = T.User.Document("b.txt"), C = T.User.Document("c.txt");
    T.Main->HandOver({B, C});
    EXPECT_FALSE(T.Main->Visible());
    EXPECT_TRUE(Further->Form()->Visible());
    EXPECT_EQ(ShellTestApp::Documents(Further), (std::vector<String>{B, C}));
    EXPECT_EQ(Further->EditFile->FileIndex(), 1) << "the last handed-over document is current";
    T.Main->HandOver({});
    EXPECT_FALSE(T.Main->Visible());
    EXPECT_EQ(T.Sdi->FormCount(), 1);
    EXPECT_TRUE(Further->Form()->Visible());
    EXPECT_EQ(Further->EditFile->FileCount(), 2);
}

// A later start brings the running program to the front: the window its files opened in, or the
// main form when it named none.
TEST(FormEdit, HandOverBringsItsWindowToTheFront) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    T.App->WindowAddFileNew(false);
    TWin* Further = T.App->Win;
    ASSERT_NE(static_cast<TForm*>(Further->Form()), static_cast<TForm*>(T.Main.get()));
    Further->Form()->BringToFront();
    Vcl_ProcessMessages();
    ASSERT_TRUE(Further->Form()->Active());

    const String B = T.User.Document("b.txt");
    T.Main->HandOver({B});
    Vcl_ProcessMessages();
    EXPECT_EQ(ShellTestApp::Documents(Further), (std::vector<String>{B}));
    EXPECT_TRUE(Further->Form()->Active()) << "the window holding the handed-over file stays in front";

    Further->Form()->BringToFront();
    Vcl_ProcessMessages();
    T.Main->HandOver({});
    Vcl_ProcessMessages();
    EXPECT_TRUE(T.Main->Active()) << "a start without files brings the main form to the front";
    EXPECT_FALSE(Further->Form()->Active());
}

TEST(FormEdit, DroppedFileOpensInItsWindow) {
    ShellTestApp T;
    T.Start();
    const String A = T.User.Document("a.txt");
    const int32_t Paints = T.Main->Win()->PaintCount;
    T.Main->FormDropFile(A);
    EXPECT_EQ(ShellTestApp::Documents(T.Main->Win()), std::vector<String>{A});
    EXPECT_EQ(T.Main->Win()->PaintCount, Paints + 1) << "one repaint at the end of the bracket";
}

// --- Input gating -------------------------------------------------------------------------------

class TKeyCountParts : public TPartsBase {
public:
    using TPartsBase::TPartsBase;
    void PartsKeyDown(uint16_t, const String&, TShiftState) override { ++Keys; }
    int Keys = 0;
};

TEST(FormEdit, KeysNeverReachTheWindowUnderADialogOrWhileBusy) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    auto* Part = T.Main->CreatePartsOf<TKeyCountParts>();
    Part->SetActiveEnable(true);
    T.Main->SetActivePartsIndex(Part->PartsIndex);
    auto Press = [&] { T.Main->FormKeyDown(u'A', String(), TShiftState()); };
    Press();
    ASSERT_EQ(Part->Keys, 1);
    {
        // A dialog opened from inside another: when the inner one returns the outer still runs.
        const TDialogExecutingScope Outer;
        {
            const TDialogExecutingScope Inner;
        }
        EXPECT_TRUE(static_cast<bool>(DialogExecuting));
        Press();
    }
    EXPECT_FALSE(static_cast<bool>(DialogExecuting));
    T.Main->Win()->FFileLoading = true;
    Press();
    T.Main->Win()->FFileLoading = false;
    T.App->SetPrinting(true);
    Press();
    EXPECT_FALSE(T.Main->Win()->EnableMouseKey());
    T.App->SetPrinting(false);
    T.Main->FormKeyDown(229, String(), TShiftState());  // the input method's own key
    EXPECT_EQ(Part->Keys, 1);
    Press();
    EXPECT_EQ(Part->Keys, 2);
}

TEST(FormEdit, FacadeCountsItsDialogWhileItRuns) {
    bool SeenRunning = false;
    Vcl_SetModalDialogHook([&] {
        SeenRunning = static_cast<bool>(DialogExecuting);
        Vcl_AnswerActiveModalDialog(true);
    });
    EXPECT_TRUE(ExecuteDialogYesNo(nullptr, u"上書きしますか？"));
    EXPECT_TRUE(SeenRunning);
    EXPECT_FALSE(static_cast<bool>(DialogExecuting));
}

// --- Re-layout on resize ------------------------------------------------------------------------

// The main pane's line count after a resize shows whether the resize analysed again: a paragraph
// added behind the analysis's back appears only after a new analysis.
TEST(FormEdit, HeightOnlyResizeOfAHorizontalAutoWrapWindowDoesNotAnalyse) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "一行目\n")});
    TWin* Win = T.Main->Win();
    TWork* Main = Win->MainWork();
    ASSERT_NE(Main, nullptr);
    ASSERT_FALSE(Main->WorkStyle.Vertical);
    ASSERT_EQ(Main->WorkStyle.WrapKind, wrAuto);
    const int32_t Lines = Main->Analyze->LineCount();
    Win->CurrentTextFile->TextList()->Add(u"足した行");

    T.Main->FormResize(T.Main->ClientWidth(), T.Main->ClientHeight() - 40);
    EXPECT_EQ(Win->MainWork()->Analyze->LineCount(), Lines);
    T.Main->FormResize(T.Main->ClientWidth() - 40, T.Main->ClientHeight() - 40);
    EXPECT_GT(Win->MainWork()->Analyze->LineCount(), Lines);
}

TEST(FormEdit, SidebarWiderThanFourFifthsIsHalvedOnTheNextResize) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin* Win = T.Main->Win();
    Win->Now.ShowSidebar = true;
    Win->Now.SidebarKind = sbOutline;
    Win->Now.SidebarWidth = T.Main->ClientWidth();
    T.Main->FormResize(T.Main->ClientWidth(), T.Main->ClientHeight() - 10);
    EXPECT_EQ(T.App->Option().OutlinebarWidth, T.Main->ClientWidth() / 2);
}

// A resize keeps the caret in view only when the writer could see it before: a caret scrolled
// out of view stays where it is and the view with it.
TEST(FormEdit, ResizeFollowsTheCaretOnlyWhenItWasInView) {
    ShellTestApp T;
    std::string Text;
    for (int i = 0; i < 300; ++i) Text += "行\n";
    T.Start({T.User.Document("a.txt", Text)});
    TWin* Win = T.Main->Win();
    TWork* Main = Win->MainWork();
    ASSERT_NE(Main, nullptr);
    ASSERT_FALSE(Main->WorkStyle.Vertical);
    const int32_t LineHeight = Main->Now.LineHeight;
    ASSERT_GT(LineHeight, 0);

    // Caret on the last line in view, then the window loses a third of its height.
    const int32_t LastInView = Main->StartEnd->FViewEndLineNo - 1;
    ASSERT_GT(LastInView, 10);
    Main->Caret->JumpCaret(RCaret{1, LastInView, false}, cdNone, mcNormal);
    ASSERT_TRUE(Win->EditRect->IsCaretRectInWorkWrea());
    T.Main->FormResize(T.Main->ClientWidth(), T.Main->ClientHeight() * 2 / 3);
    EXPECT_TRUE(Win->EditRect->IsCaretRectInWorkWrea()) << "a caret the writer saw stays in view";

    // Caret at the top, view scrolled far below it: the resize leaves the view alone.
    Main = Win->MainWork();
    Main->Caret->JumpCaret(RCaret{1, 0, false}, cdNone, mcNormal);
    Main->Scroll->SetScrollLineVolume(LineHeight * 100);
    Win->RefreshView(Main, false, false, false, false, true);
    ASSERT_FALSE(Win->EditRect->IsCaretRectInWorkWrea());
    const int32_t Volume = Main->Scroll->ScrollLineVolume();
    T.Main->FormResize(T.Main->ClientWidth(), T.Main->ClientHeight() + 40);
    EXPECT_FALSE(Win->EditRect->IsCaretRectInWorkWrea());
    EXPECT_EQ(Win->MainWork()->Scroll->ScrollLineVolume(), Volume);
}

// Arrow keys pressed on the form reach the focused pane in a vertical manuscript-paper window:
// Shift+Alt selects a box, Shift alone a stream, a bare arrow moves and drops the selection.
TEST(FormEdit, ShiftAltArrowsSelectABoxThroughTheKeys) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "吾輩は猫である。\n名前はまだ無い。\nどこで生れたか。\n")});
    TWin* Win = T.Main->Win();
    SetDefaultWinStyle(u"原稿用紙", Win->WinStyle);
    Win->ReflectWinStyle(true);
    Win->Now.Pain = pnBody;
    TWork& W = *Win->FocusWork();
    ASSERT_TRUE(W.WorkStyle.Vertical);
    W.Caret->JumpStringPoint(RStringPoint{2, 0}, cdNone, mcNormal);  // after 吾
    const auto Keys = [&](Qt::KeyboardModifiers Mods, std::initializer_list<int> Presses) {
        for (int K : Presses) formtest::KeyDown(*T.Main, K, Mods);
        formtest::KeyUp(*T.Main, Qt::Key_Alt);
    };

    // Down twice along the column, Left once to the next column.
    Keys(Qt::ShiftModifier | Qt::AltModifier, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Left});
    ASSERT_TRUE(W.Select->Selected());
    EXPECT_TRUE(W.Select->BoxSelectMode());
    EXPECT_EQ(StringToUtf8(W.Select->SelectedText()), "輩は\r\n前は\r\n");

    W.Select->ClearSelect(false);
    W.Caret->JumpStringPoint(RStringPoint{2, 0}, cdNone, mcNormal);
    Keys(Qt::ShiftModifier, {Qt::Key_Down, Qt::Key_Left});
    ASSERT_TRUE(W.Select->Selected());
    EXPECT_FALSE(W.Select->BoxSelectMode());
    EXPECT_EQ(StringToUtf8(W.Select->SelectedText()), "輩は猫である。\r\n名前");

    Keys(Qt::NoModifier, {Qt::Key_Up});
    EXPECT_FALSE(W.Select->Selected());
    EXPECT_EQ(W.Caret->StringPoint().ElementIndex, 2);
    EXPECT_EQ(W.Caret->StringPoint().StringNo, 1);
}

// Enter typed on the form continues a list paragraph; with Shift it only breaks the line.
TEST(FormEdit, ShiftEnterDoesNotContinueAList) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "・項目")});
    AppOption().ItemizeListmarkText = String(u"・");
    TWin* Win = T.Main->Win();
    Win->WinStyle.WorkStyles[wpMain].ItemizeListmarkEnable = true;
    Win->ReflectWinStyle(true);
    Win->Now.Pain = pnBody;
    TWork& W = *Win->FocusWork();
    const auto Text = [&] {
        String R;
        for (int32_t I = 0; I < W.TextFile->TextList()->Count(); ++I) R += (I ? u"|" : u"") + (*W.TextFile->TextList())[I];
        return StringToUtf8(R);
    };
    W.Caret->JumpStringPoint(RStringPoint{4, 0}, cdNone, mcNormal);
    formtest::KeyDown(*T.Main, Qt::Key_Return, Qt::ShiftModifier, QStringLiteral("\r"));
    formtest::KeyUp(*T.Main, Qt::Key_Shift);
    EXPECT_EQ(Text(), "・項目|");
    W.Caret->JumpStringPoint(RStringPoint{4, 0}, cdNone, mcNormal);
    formtest::KeyDown(*T.Main, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(Text(), "・項目|・|");
}

// --- The window object --------------------------------------------------------------------------

TEST(EditWin, NestedStopDrawPaintsOnceAtTheLastEnd) {
    ShellTestApp T;
    T.Start();
    TWin& Win = *T.Main->Win();
    const int32_t Paints = Win.PaintCount;
    Win.BeginStopDraw();
    Win.BeginStopDraw();
    Win.BeginStopDraw();
    Win.EndStopNoDraw();
    Win.EndStopDraw();
    EXPECT_EQ(Win.PaintCount, Paints);
    EXPECT_TRUE(Win.StopDraw());
    Win.EndStopDraw();
    EXPECT_EQ(Win.PaintCount, Paints + 1);
    Win.EndStopDraw();  // unbalanced: stays at 0, paints as the end of a bracket
    EXPECT_EQ(Win.StopDrawCount(), 0);
}

TEST(EditWin, EndStopDrawForceDropsTheCuedRepaint) {
    ShellTestApp T;
    T.Start();
    TWin& Win = *T.Main->Win();
    Win.BeginStopDraw();
    Win.PaintCue();
    EXPECT_TRUE(T.Main->FormPaintCueEnable());
    Win.EndStopDrawForce();
    EXPECT_FALSE(T.Main->FormPaintCueEnable());
    EXPECT_FALSE(Win.StopDraw());
    Win.PaintCue();
    EXPECT_FALSE(T.Main->FormPaintCueEnable()) << "cues are ignored until the input event ends";
}

TEST(EditWin, FocusOfPanesAndOfTheEditor) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.Main->Win();
    Win.Now.Pain = pnFindInput;
    Win.BeginDontActiveEditor();
    Win.ActiveEditor();
    EXPECT_EQ(Win.Now.Pain, pnFindInput);
    Win.EndDontActiveEditor();
    Win.ActiveEditor();
    EXPECT_EQ(Win.Now.Pain, pnBody);
    Win.FFocusWorkPain = wpSub2;
    Win.NextWork();
    EXPECT_EQ(Win.FFocusWorkPain, wpMain);
    EXPECT_TRUE(Win.IsFocusWork(Win.MainWork()));
    Win.NextWork();
    EXPECT_EQ(Win.FFocusWorkPain, wpMain) << "the style shows no first sub pane: the main pane keeps the focus";
    EXPECT_NE(Win.GetFocusWorkTextFile(), nullptr);
}

TEST(EditWin, CheckOverWriteAsksOnlyForAnExistingFile) {
    ShellTestApp T;
    T.Start();
    TWin& Win = *T.Main->Win();
    int Asked = 0;
    Vcl_SetModalDialogHook([&] {
        ++Asked;
        Vcl_AnswerActiveModalDialog(false);
    });
    EXPECT_FALSE(Win.CheckOverWrite(String()));
    EXPECT_TRUE(Win.CheckOverWrite(Utf8ToString(T.User.Folder + "/docs/new.txt")));
    EXPECT_EQ(Asked, 0);
    EXPECT_FALSE(Win.CheckOverWrite(T.User.Document("a.txt")));
    EXPECT_EQ(Asked, 1);
    Vcl_SetModalDialogHook(nullptr);
}

TEST(EditWin, EmptyLayoutWithEmptyNewFileLayoutLeavesTheWindowWhereItIs) {
    ShellTestApp T;
    T.Start();
    T.Main->SetBounds(60, 70, 500, 400);
    const RWindowLayout Before = GetFormWindowLayout(T.Main->Handle());
    T.App->Option().NewFileWindowLayout = RWindowLayout();
    T.Main->Win()->RefreshWindowLayout(RWindowLayout());
    const RWindowLayout After = GetFormWindowLayout(T.Main->Handle());
    EXPECT_EQ(After.Left, Before.Left);
    EXPECT_EQ(After.Width, Before.Width);
    // An empty layout takes the new-file layout when there is one.
    RWindowLayout NewFile;
    NewFile.ReflectLayout(0, 20, 30, 600, 450);
    T.App->Option().NewFileWindowLayout = NewFile;
    T.Main->Win()->RefreshWindowLayout(RWindowLayout());
    EXPECT_EQ(GetFormWindowLayout(T.Main->Handle()).Width, 600);
    EXPECT_EQ(T.Main->Win()->WindowRect.Right, T.Main->ClientWidth());
}

// --- Activation, the frame and the end of a big document's boot ---------------------------------

// A window becoming active closes the menus of the window it takes over from and brings the hint
// colours of its own style; a press on the frame closes the window's own menus.
TEST(FormEdit, ActivationAndFramePressCloseMenus) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin* MainWin = T.Main->Win();
    T.App->WindowAddFileNew(false);
    TFormEdit* Second = T.Form(1);
    ASSERT_NE(Second, nullptr);
    T.Main->FormActivate();
    ASSERT_EQ(T.App->Win, MainWin);
    MainWin->EditMenu->ExecutePopupMenuBodyAtMouse(T.Main->ClientToScreen(TPoint{40, 60}));
    ASSERT_TRUE(MainWin->EditMenu->MenuShowing());
    HintBackColor = 0xFF010203u;
    Second->FormActivate();
    EXPECT_EQ(T.App->Win, Second->Win());
    EXPECT_FALSE(MainWin->EditMenu->MenuShowing()) << "the menus of the window left behind close";
    EXPECT_NE(HintBackColor, 0xFF010203u) << "the hints take the active window's colours";

    Second->Win()->EditMenu->ExecutePopupMenuBodyAtMouse(Second->ClientToScreen(TPoint{40, 60}));
    ASSERT_TRUE(Second->Win()->EditMenu->MenuShowing());
    Second->FormNonClientMouseDown();
    EXPECT_FALSE(Second->Win()->EditMenu->MenuShowing());
    Second->FormNonClientMouseUp();
}

// A window carried by its caption to a screen of another DPI keeps the caret the writer saw in
// view, and the view near where it was, at the new scale.
TEST(FormEdit, MoveToAScreenOfAnotherDpiKeepsTheCaretInView) {
    ShellTestApp T;
    std::string Text;
    for (int i = 0; i < 400; ++i) Text += "行" + std::to_string(i) + "\n";
    T.Start({T.User.Document("a.txt", Text)});
    TWin* Win = T.Main->Win();
    TWork* Main = Win->MainWork();
    ASSERT_NE(Main, nullptr);
    const int32_t LineHeight = Main->Now.LineHeight;
    ASSERT_GT(LineHeight, 0);
    Main->Scroll->SetScrollLineVolume(LineHeight * 300);
    Win->RefreshView(Main, false, false, false, false, true);
    const int32_t FirstLine = Main->StartEnd->FViewStartLineNo;
    ASSERT_GT(FirstLine, 100);
    Main->Caret->JumpCaret(RCaret{1, FirstLine + 3, false}, cdNone, mcNormal);
    const int32_t OldDpi = T.Main->DpiOfForm();

    T.Main->MoveByCaptionToDpi(OldDpi * 3 / 2);
    Main = Win->MainWork();
    EXPECT_GT(Main->Now.LineHeight, LineHeight) << "the lines follow the new DPI";
    EXPECT_TRUE(Win->EditRect->IsCaretRectInWorkWrea());
    EXPECT_NEAR(Main->StartEnd->FViewStartLineNo, FirstLine, 10);
    T.Main->MoveByCaptionToDpi(OldDpi);
    EXPECT_EQ(Win->MainWork()->Now.LineHeight, LineHeight);
}

// The first layout of a super-big document, after the window is shown, ends its boot: the caption
// says it is read, with the line count and the seconds it took, and clears itself later.
TEST(FormEdit, SuperBigBootEndsWithTheReadCaption) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "一行目\n二行目\n")});
    TWin* Win = T.Main->Win();
    Win->FSuperBigSizeFileBootLoading = true;
    Win->EditFile->TimeCountOfLoadEnable = true;
    TimerCaptionbarTextClearStop(Win);
    T.Main->FormResize(T.Main->ClientWidth(), T.Main->ClientHeight());
    EXPECT_FALSE(Win->FSuperBigSizeFileBootLoading);
    const std::string Caption = StringToUtf8(T.Main->Caption());
    EXPECT_EQ(Caption.rfind("Vellumo 3　a.txt　【読み込み完了】　", 0), 0u) << Caption;
    const int32_t Lines = Win->MainWork()->Analyze->LineCount();
    EXPECT_NE(Caption.find("　" + std::to_string(Lines) + "行　"), std::string::npos) << Caption;
    EXPECT_EQ(Caption.substr(Caption.size() - 3), "秒") << Caption;
    EXPECT_TRUE(TimerCaptionbarTextClearEnabled());
    EXPECT_FALSE(Win->StopHighSpeedScroll()) << "fast scrolling comes back after the resize";
}

// A resize keeps the current document's tab in view.
TEST(FormEdit, ResizeKeepsTheCurrentTabInView) {
    ShellTestApp T;
    std::vector<String> Docs;
    for (int i = 0; i < 14; ++i) Docs.push_back(T.User.Document("長い名前の原稿その" + std::to_string(i) + ".txt"));
    T.Start(Docs);
    TWin* Win = T.Main->Win();
    auto* Tab = dynamic_cast<TPartsTab*>(Win->FileTab);
    ASSERT_NE(Tab, nullptr);
    ASSERT_EQ(Tab->TabCount(), 14);
    Tab->SetTabIndex(13);
    Tab->SetStartTabIndex(0);
    T.Main->SetClientSize(T.Main->ClientWidth() - 30, T.Main->ClientHeight());
    T.Main->FormResize(T.Main->ClientWidth(), T.Main->ClientHeight());
    const TRect R = Tab->TabRectOnWindow(13);
    EXPECT_GT(Tab->StartTabIndex(), 0);
    EXPECT_LE(R.Right, Tab->InMarginRect().Right) << "the current tab is in view";
}

// A press in the sidebar opens a double click only in the lists whose lines open or edit on one;
// in the outline two quick presses on a fold knot fold and unfold the heading.
TEST(FormEdit, SidebarDoubleClicksOnlyInTheListsThatTakeThem) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "□第一章\n本文\n□□一節\n本文\n□第二章\n本文\n")});
    TWin* Win = T.Main->Win();
    const struct {
        TSidebarKind Kind;
        bool InList;
    } Rows[] = {{sbFile, true}, {sbOutline, false}, {sbFind, false}, {sbBookmark, false}, {sbCharacter, true}};
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Kind);
        Win->ChangeSidebar(Row.Kind, true);
        ASSERT_TRUE(Win->Now.ShowSidebar);
        const TRect& List = Win->EditRect->SideBarRects.InmarginRect;
        const TPoint P{(List.Left + List.Right) / 2, List.Top + 4};
        EXPECT_EQ(T.Main->GetMouseDoubleClickEnable(mbLeft, TShiftState(), P, T.Main->ClientToScreen(P)), Row.InList);
        const TRect& Side = Win->EditRect->SideBarRect;
        const TPoint Above{(Side.Left + Side.Right) / 2, (Side.Top + List.Top) / 2};
        if (List.Top > Side.Top + 2)
            EXPECT_FALSE(T.Main->GetMouseDoubleClickEnable(mbLeft, TShiftState(), Above, T.Main->ClientToScreen(Above)))
                << "above the list";
    }

    Win->ChangeSidebar(sbOutline, true);
    const RSideBarRects& SR = Win->EditRect->SideBarRects;
    ASSERT_FALSE(SR.NodeButtonSensors.empty());
    const TRect Knot = SR.NodeButtonSensors[0];
    const TPoint K{(Knot.Left + Knot.Right) / 2, (Knot.Top + Knot.Bottom) / 2};
    const THeadingInfoList& Headings = *Win->MainWork()->Analyze->HeadingInfoList();
    formtest::Press(*T.Main, K.X, K.Y);
    formtest::Release(*T.Main, K.X, K.Y);
    ASSERT_TRUE(Headings.IsFolded(0));
    formtest::Press(*T.Main, K.X, K.Y);
    formtest::Release(*T.Main, K.X, K.Y);
    EXPECT_FALSE(Headings.IsFolded(0)) << "the second quick press unfolds";
}

// --- Closing ------------------------------------------------------------------------------------

// While the current window analyses its lines, closing another window asks first; the window
// that analyses is never closed under its analysis.
TEST(FormEdit, CloseWhileTheCurrentWindowAnalysesAsks) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    T.App->WindowAddFileNew(false);
    TFormEdit* Second = T.Form(1);
    ASSERT_NE(Second, nullptr);
    T.App->Win = T.Main->Win();
    T.Main->Win()->FAnalyzing = true;
    {
        TDialogScript Script({DialogAnswer(mrNo)});
        EXPECT_FALSE(Second->Close());
        ASSERT_EQ(Script.Calls().size(), 1u);
        EXPECT_EQ(StringToUtf8(Script.Calls()[0].Mes), "現在文書の行解析中です。ウィンドウを閉じてもよろしいですか？");
        EXPECT_EQ(T.Sdi->FormCount(), 2);
    }
    {
        TDialogScript Script({DialogAnswer(mrYes)});
        EXPECT_TRUE(Second->Close());
        EXPECT_EQ(Script.Calls().size(), 1u);
    }
    T.Main->Win()->FAnalyzing = false;
}

TEST(FormEdit, CloseWhileAnalysingIsRefusedAndKeepsTheDocuments) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    T.Main->Win()->FAnalyzing = true;
    EXPECT_FALSE(T.Main->Close());
    EXPECT_EQ(T.Main->Win()->EditFile->FileCount(), 1);
    EXPECT_EQ(T.Ended, 0);
    T.Main->Win()->FAnalyzing = false;
    EXPECT_TRUE(T.Main->Close());
    EXPECT_EQ(T.Main->Win()->EditFile->FileCount(), 0);
    EXPECT_GT(T.Ended, 0);
}

}  // namespace

// Keys on the form run their commands through the executor and type the rest: a key used as a
// command types no character after it.
TEST(FormEdit, KeysRunCommandsAndTypeText) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "本文")});
    TWin* Win = T.Main->Win();
    Win->Now.Pain = pnBody;
    TWork& W = *Win->FocusWork();
    const auto Text = [&] {
        String R;
        for (int32_t I = 0; I < W.TextFile->TextList()->Count(); ++I) R += (I ? u"|" : u"") + (*W.TextFile->TextList())[I];
        return StringToUtf8(R);
    };
    const auto Press = [&](int Key, Qt::KeyboardModifiers Mods, const QString& Text) {
        formtest::KeyDown(*T.Main, Key, Mods, Text);
        formtest::KeyUp(*T.Main, Key, Mods);
    };
    W.Caret->JumpStringPoint(RStringPoint{3, 0}, cdNone, mcNormal);
    Press(Qt::Key_A, Qt::NoModifier, "a");
    Press(Qt::Key_Return, Qt::ControlModifier, "\r");  // nothing
    Press(Qt::Key_QuoteLeft, Qt::NoModifier, "`");     // not in the typing set
    Press(Qt::Key_Tab, Qt::NoModifier, "\t");
    Press(Qt::Key_M, Qt::ControlModifier, "\r");       // a line break through cmInputReturn
    EXPECT_EQ(Text(), "本文a\t|");
    Press(Qt::Key_Z, Qt::ControlModifier, "\x1a");  // the typing is one undo step
    EXPECT_EQ(Text(), "本文");
    EXPECT_EQ(Win->Now.ExecutedCommand, cmUndo);
    Press(Qt::Key_Tab, Qt::ControlModifier, "\t");  // cmChangeWork: one pane, the focus stays
    EXPECT_EQ(Win->FocusWork(), &W);
    Press(Qt::Key_A, Qt::ControlModifier, "\x01");
    EXPECT_EQ(StringToUtf8(W.Select->SelectedText()), "本文");
    Press(Qt::Key_Delete, Qt::NoModifier, "\x7f");
    EXPECT_EQ(Text(), "");
}
