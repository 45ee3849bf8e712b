// The options of the program's interface outside the editor's picture, each read where the writer
// meets it: what the find finds, the menu bar's date and clock, the file tab's marks, the toolbar,
// the find and replace inputs, the style tab, the menus' scrollbars, the caret's flash, what the
// input method is told, the mouse wheel and the hint window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OptionWindow.h"
#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_ExecuteScript.h"
#include "document/Edit_TextFile.h"
#include "drawing/All_Ime.h"
#include "drawing/All_SystemCaret.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_Ime.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_WorkScroll.h"
#include "parts/FormEvents.h"
#include "parts/Form_Hint.h"
#include "parts/Form_ImeComposition.h"
#include "parts/Form_Menu.h"
#include "parts/Form_Parts.h"
#include "parts/Unit_Scrollbar.h"
#include "parts/Parts_Base.h"
#include "parts/Parts_Buttonbar.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_Menubar.h"
#include "parts/Parts_Tab.h"
#include "platform/Vcl_Ime.h"
#include "platform/Vcl_Timer.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Parts.h"
#include "shell/Edit_Timer.h"

namespace OptionCheck {

namespace {

// Turns what an option changes in the window into a short text, so that readings taken under
// different values can be compared. Helpers first bring the window into the state an option needs,
// such as an open find bar, a changed document or a long text. They then send mouse, wheel or key
// input, and write pictures as fingerprints and positions as numbers. The rows near the end tie
// each option to a style name, a description and one such reading, and the test hands them to
// CheckOptionRows. Readings can follow one another in the same OptionWindow, so lasting set-up is
// guarded to happen once, while clicks, scrolling and compositions are undone.
std::string Num(int64_t N) { return std::to_string(N); }

// A short fingerprint of a rectangle of a picture (FNV-1a over its pixels), with its size.
std::string Fingerprint(const TBitmap& B, TRect R) {
    // The rectangle is a copy, cut down to the picture before a pixel is read: one running from -5
    // to 10 is read from 0 to 10 and reported as 10 wide.
    R.Left = std::max(R.Left, 0);
    R.Top = std::max(R.Top, 0);
    R.Right = std::min(R.Right, B.Width());
    R.Bottom = std::min(R.Bottom, B.Height());
    // A rectangle without area and one wholly outside the picture give the same reading, and no
    // size is printed for them.
    if (R.Right <= R.Left || R.Bottom <= R.Top) return "empty";
    uint64_t H = 1469598103934665603ull;
    for (int32_t Y = R.Top; Y < R.Bottom; ++Y)
        for (int32_t X = R.Left; X < R.Right; ++X) {
            // A pixel goes in as one whole value and the multiplication follows, so the result
            // depends on the order of the pixels as well as on their colours. The same pixels
            // moved by one column give another number.
            H ^= B.Pixel(X, Y);
            H *= 1099511628211ull;
        }
    // The remainder keeps the number to ten digits at most and within the signed type Num takes.
    // The size stands in front, so pictures of different sizes differ even if their remainders
    // happen to agree.
    return Num(R.Right - R.Left) + "x" + Num(R.Bottom - R.Top) + ":" + Num(static_cast<int64_t>(H % 1000000007));
}

// The window drawn afresh and the rectangle of it as the writer sees it.
std::string WindowPicture(OptionWindow& W, const TRect& R) {
    // Pending messages run before the paint, so that work a changed option has queued is done by
    // the time the back buffer is read.
    Vcl_ProcessMessages();
    W.Win->FormPaint();
    return Fingerprint(W.Win->Form()->BackBuffer(), R);
}

// A bar of the window as it is drawn ("hidden" when the window shows none).
std::string PartPicture(OptionWindow& W, TPartsBase* P) {
    // A bar that does not exist and one that is switched off read alike, so an option that hides a
    // bar shows as a change from a fingerprint to this word.
    if (!P || !P->Visible) return "hidden";
    return WindowPicture(W, P->AllRect());
}

TEditParts& Parts(OptionWindow& W) { return *W.Win->EditParts; }
TWork* Main(OptionWindow& W) { return W.Win->MainWork(); }
// The current document is looked up at each call, so a helper that runs after a row has opened
// another file does not work on the earlier one.
TEditTextFile& Doc(OptionWindow& W) { return *W.Win->CurrentTextFile; }

// Declared ahead because NoteHint calls it before its body, which stands further down beside the
// other hint helpers.
std::string NoteHintOnce(OptionWindow& W);

std::string NoteHint(OptionWindow& W) {
    // The first reading is thrown away: it puts the note into the text if need be and uses up the
    // first, slightly smaller showing of the hint window. The second finds the note in place and
    // only rests the mouse on it.
    NoteHintOnce(W);
    return NoteHintOnce(W);
}

RValue Bool(bool B) {
    RValue V;
    // Kind says which field of the value counts, so it is set together with B.
    V.Kind = ovkBoolean;
    V.B = B;
    return V;
}

// The find bar opened (once), as the writer opens it to find and replace.
void OpenFindbar(OptionWindow& W) {
    // The check keeps a second reading from opening the bar again; a bar that is already open is
    // left as it is.
    if (!W.Win->Now.ShowFindbar) W.Win->EditFind->ShowFindbar(false);
    Vcl_ProcessMessages();
}

// A switch of the application turned on (once) through the settings bar: the bar a row looks at.
void TurnOn(OptionWindow& W, TOptionIndex I) {
    // A switch that is already on is not set again, so a repeated reading makes no further change
    // to the settings.
    if (!W.Value(I).B) W.Set(I, Bool(true));
}

// How many matches the find input's search gives for Text.
std::string Matches(OptionWindow& W, const String& Text) {
    // Only the number of matches is kept. The rows search for a spelling that differs from the
    // text in one respect, such as abc for ABC, so the count tells whether the option lets that
    // difference pass.
    W.Win->EditFind->ExecuteFindByText(Text);
    return Num(W.Win->EditFind->FindCount());
}

// The document made changed (once): what the marks and the save button tell.
void Modify(OptionWindow& W) {
    // A document that is already changed gets no further letter. Without this check each reading
    // would lengthen the first line, and pictures could differ for a reason other than the option.
    if (Doc(W).Modified) return;
    // A RStringPoint holds the position in the line first, counted from 1, and then the line's
    // index, counted from 0: {1, 0} is the start of the first line and {1, 1} the start of the
    // second.
    Main(W)->Caret->JumpStringPoint(RStringPoint{1, 0}, cdNone, mcNormal);
    Main(W)->Edit->Input(u"加");
    Vcl_ProcessMessages();
}

// The document saved automatically and made changed: the marks and the button of that state.
void ModifyAutoSaved(OptionWindow& W) {
    // Automatic saving is switched on before the letter is typed, so the change is made in that
    // state. If the document was changed earlier, Modify types nothing and only the switch takes
    // effect.
    if (!Doc(W).AutoSaveEnable()) {
        RValue On;
        On.Kind = ovkBoolean;
        On.B = true;
        W.Set(oiAutoSave, On);
    }
    Modify(W);
}

// The text made long enough (once) for a wheel notch to scroll by whatever the option says.
void MakeLong(OptionWindow& W) {
    // One pass adds 400 line breaks, so a document of 3 lines ends with 403 and the next call
    // returns here.
    if (Doc(W).TextList()->Count() > 400) return;
    String Lines;
    for (int32_t I = 0; I < 400; ++I) Lines += u"行が続きます。行が続きます。行が続きます。\n";
    // The filler goes in front of the document's own text, which moves down by 400 lines. After
    // this, indexes 0 to 399 hold filler, which matters to whatever reads a line by its index.
    Main(W)->Caret->JumpStringPoint(RStringPoint{1, 0}, cdNone, mcNormal);
    Main(W)->Edit->Input(Lines);
    Vcl_ProcessMessages();
}

TPoint EditorCentre(OptionWindow& W) {
    // The middle of the main pane is used so that the wheel event lands on the text and not on a
    // bar at its edge.
    const TRect R = Main(W)->WorkRect();
    return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
}

// What one notch of the wheel (with Mods held) scrolls the main pane by; the scroll is put back.
std::string WheelNotch(OptionWindow& W, Qt::KeyboardModifiers Mods = Qt::NoModifier) {
    MakeLong(W);
    TEditWorkScroll& S = *Main(W)->Scroll;
    // The volume is copied, not referenced, because the wheel event changes the scroller's own
    // state before the difference is taken.
    const RScrollVolume Before = S.ScrollVolume();
    const TPoint P = EditorCentre(W);
    // In Qt's units 120 is one notch, and the negative sign turns the wheel towards the writer.
    // The opposite notch below carries the same Mods, since a notch without them could scroll
    // something else and leave the pane displaced.
    formtest::Wheel(*W.Win->Form(), P.X, P.Y, 0, -120, Mods);
    const RScrollVolume After = S.ScrollVolume();
    formtest::Wheel(*W.Win->Form(), P.X, P.Y, 0, 120, Mods);
    // The four differences come in a fixed order: lines, characters, then the sheets' X and Y. A
    // notch that moves the text by three lines and nothing else reads "3,0,0,0", so the reading
    // also tells which kind of scrolling took place.
    return Num(After.ScrollLineVolume - Before.ScrollLineVolume) + "," +
           Num(After.ScrollCharVolume - Before.ScrollCharVolume) + "," +
           Num(After.ScrollPaperXVolume - Before.ScrollPaperXVolume) + "," +
           Num(After.ScrollPaperYVolume - Before.ScrollPaperYVolume);
}

TPartsMenubar* Menubar(OptionWindow& W) { return Parts(W).MainMenuBar; }

// The menu bar's date and clock after the writer's click on them (the click is undone by a
// second click): the second kinds of date and clock.
std::string DateClockAfterClick(OptionWindow& W) {
    TPartsMenubar* M = Menubar(W);
    if (!M) return "no menu bar";
    const TRect R = M->DateClockMouseRect();
    // The point is worked out once and serves both clicks, so the second lands where the first did
    // even if the date's rectangle changes in between.
    const TPoint P{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    formtest::Press(*W.Win->Form(), P.X, P.Y);
    formtest::Release(*W.Win->Form(), P.X, P.Y);
    // The menu bar is fetched again after the click, so the reading does not rest on a pointer
    // held across it.
    M = Menubar(W);
    // The two kinds are written as numbers because the picture covers the date's rectangle only; a
    // change in the clock's kind shows in the second number. This has to be read before the second
    // click puts the kinds back.
    const std::string Shown = Num(M->DrawDateKind()) + "," + Num(M->DrawClockKind()) + " " +
                              WindowPicture(W, M->DateRect());
    formtest::Press(*W.Win->Form(), P.X, P.Y);
    formtest::Release(*W.Win->Form(), P.X, P.Y);
    return Shown;
}

// The hint window once the mouse has rested on the toolbar's first button for Wait ms.
std::string HintOnce(OptionWindow& W, int32_t Wait) {
    TPartsBase* Bar = Parts(W).Toolbar;
    if (!Bar || !Bar->Visible) return "no toolbar";
    // A hint left over from an earlier reading would be taken for the one awaited here. HintForm
    // can be null, hence the check here and again at the end.
    if (HintForm) HintForm->HideHintWindow();
    TFormParts& F = *W.Win->Form();
    F.SetFocusForm();
    Vcl_ProcessMessages();
    const TRect R = Bar->AllRect();
    // The point lies half the bar's height in from its left end, which is the middle of a square
    // first button. A bar from 0,30 to 800,70 gives 20,50.
    const TPoint P{R.Left + (R.Bottom - R.Top) / 2, (R.Top + R.Bottom) / 2};
    // Two moves one pixel apart make the mouse arrive at the point by a real movement, even if it
    // already stood there.
    formtest::Move(F, P.X - 1, P.Y);
    formtest::Move(F, P.X, P.Y);
    // The timers' clock is moved on by Wait instead of sleeping, so a hint comes out only if its
    // interval has run off within that time.
    Vcl_AdvanceTimerClock(Wait);
    std::string S;
    // The absence of a hint is a reading of its own: the rows for the hint's visibility and its
    // interval depend on it.
    if (!HintForm || !HintForm->NoActiveFormShowing()) S = "no hint";
    else {
        Vcl_ProcessMessages();
        HintForm->FormPaint();
        S = "hint " + Num(HintForm->Width()) + "x" + Num(HintForm->Height()) + " " +
            Fingerprint(HintForm->BackBuffer(), TRect{0, 0, HintForm->BackBuffer().Width(), HintForm->BackBuffer().Height()});
    }
    // The mouse leaves the bar and the hint is hidden, so the next call starts from a window
    // without a hint and waits the full time again.
    formtest::Move(F, 1, R.Bottom + 200);
    if (HintForm) HintForm->HideHintWindow();
    return S;
}

// A composition through the input method at the start of the second line: what the platform's
// input-method layer is told and what the text holds meanwhile; the composition is dropped after.
struct RComposed {
    String Line;
    bool Popup = false;
    // Whether a paint was waiting after the composition. It means something only because Compose
    // empties the paint cue beforehand.
    bool Painted = false;
    TRect CursorRect;
};
RComposed Compose(OptionWindow& W, const String& Preedit) {
    TWork* M = Main(W);
    // The writer comes back to the text from the settings bar to type.
    W.Win->ActiveEditor();
    W.Win->Now.Pain = pnBody;
    M->Caret->JumpStringPoint(RStringPoint{1, 1}, cdNone, mcNormal);
    TFormParts& F = *W.Win->Form();
    // Paints still waiting from the caret's jump are done now, so that a cue found after the
    // composition comes from the composition itself.
    F.FlushPaintCue();
    RVclImeReport R;
    R.CompositionStr = Preedit;
    // The cursor stands at the end of the composition: 2 for the two letters of にほ.
    R.CursorPos = static_cast<int32_t>(Preedit.size());
    // The report has to be in the platform's layer before EditImeExecute runs, since that call is
    // given only the window and the handle and not the composition.
    Vcl_ImeTakeReport(R);
    EditImeStart(W.Win, F.Handle());
    EditImeExecute(W.Win, F.Handle());
    RComposed C;
    // Line, popup, paint cue and rectangle are read while the composition is still open; the calls
    // that follow take it away again.
    C.Line = (*Doc(W).TextList())[1];
    C.Popup = W.Win->ImeCompositionForm() && W.Win->ImeCompositionForm()->Visible();
    C.Painted = F.FormPaintCueEnable();
    C.CursorRect = Vcl_ImeCursorRect();
    // An empty report followed by another execute removes the composition from the text. Only then
    // is the input ended and the layer reset; otherwise the next reading would start from a line
    // that still holds these letters.
    Vcl_ImeTakeReport(RVclImeReport());
    EditImeExecute(W.Win, F.Handle());
    EditImeEnd(W.Win);
    Vcl_ImeReset();
    F.FlushPaintCue();
    return C;
}

std::string RectText(const TRect& R) {
    // The four edges are written instead of a size, so a bar that moves without changing its width
    // or height still gives another reading.
    return Num(R.Left) + "," + Num(R.Top) + "," + Num(R.Right) + "," + Num(R.Bottom);
}

// A drag held past the bottom of the main pane for Wait ms: the drag's own timer with the pane's
// tick towards the bottom, as the editor starts it when the dragging mouse leaves the pane; how
// far the pane scrolled meanwhile. The scroll is put back.
std::string DragPastTheEdge(OptionWindow& W, int32_t Wait) {
    MakeLong(W);
    W.Win->ActiveEditor();
    TWork* M = Main(W);
    TEditWorkScroll& S = *M->Scroll;
    // The caret goes to the start of the text first and the scroll is reset after it, because a
    // jump may itself scroll the pane. Before is taken after both, so the differences count from
    // this common start.
    M->Caret->JumpStringPoint(RStringPoint{1, 0}, cdNone, mcNormal);
    S.SetScrollVolume(RScrollVolume{});
    const RScrollVolume Before = S.ScrollVolume();
    // The timer's function holds this plain pointer by value. It stays good after the function
    // returns, but the caret must outlive the timer, which is stopped below.
    auto* Caret = &*M->Caret;
    // The direction is set before the timer starts, so that the first tick already knows which way
    // to go. At the end the timer stops before the direction is cleared, so no tick runs without
    // one.
    Caret->SetTimerScrollDirection(drBottom);
    TimerJumpCaretStart(W.Win, M->WorkPain, [Caret] { Caret->TimerJumpCaretEvent(); });
    // The ticks all fall within this call. With an interval of 50 ms, a Wait of 200 has room for
    // four, and a longer interval leaves the caret nearer to the start.
    Vcl_AdvanceTimerClock(Wait);
    TimerJumpCaretStop();
    Caret->SetTimerScrollDirection(drNone);
    const RScrollVolume After = S.ScrollVolume();
    // The caret's place is taken before the scroll is put back, so that it is read in the state
    // the drag left behind.
    const RStringPoint Reached = M->Caret->StringPoint();
    S.SetScrollVolume(Before);
    return "caret " + Num(Reached.StringNo) + ":" + Num(Reached.ElementIndex) + " scroll " +
           Num(After.ScrollLineVolume - Before.ScrollLineVolume) + "," +
           Num(After.ScrollCharVolume - Before.ScrollCharVolume) + "," +
           Num(After.ScrollPaperXVolume - Before.ScrollPaperXVolume) + "," +
           Num(After.ScrollPaperYVolume - Before.ScrollPaperYVolume);
}

// Whether a single and a double click on the current file's tab open its document information.
std::string DocumentInfoOnClicks(OptionWindow& W) {
    TPartsTab* Tab = Parts(W).FileTab;
    if (!Tab) return "no file tab";
    int32_t Shown = 0;
    // Both kinds of information view count into the same number, so the reading does not depend on
    // which kind the current file has. The counter is a local variable held by reference.
    W.T.FileDialogs.DocumentInfoView = [&Shown](const RDocumentInfo&) { ++Shown; };
    W.T.FileDialogs.ScenarioInfoView = [&Shown](const RScenarioInfo&) { ++Shown; };
    const int32_t Index = W.Win->EditFile->FileIndex();
    // The tab's handlers are called directly, so the result depends on the options and not on
    // where the tab is drawn.
    Tab->OnTabClick(Index, u"");
    const int32_t Single = Shown;
    Tab->OnTabDoubleClick(Index, u"");
    // The counter runs on through both calls, so the double click's share is the rest: 0 after the
    // single click and 1 after the double click reads "single 0 double 1".
    const int32_t Double = Shown - Single;
    // Views that do nothing take the place of the counting ones before the function returns,
    // because those refer to a variable that ends with it.
    W.T.FileDialogs.DocumentInfoView = [](const RDocumentInfo&) {};
    W.T.FileDialogs.ScenarioInfoView = [](const RScenarioInfo&) {};
    return "single " + Num(Single) + " double " + Num(Double);
}

// The first hint of a window comes out a few pixels smaller than every later one under the
// headless platform: the reading is the second.
std::string HintAfter(OptionWindow& W, int32_t Wait) {
    // The reading thrown away waits 5000 ms whatever Wait is, so that a hint has time to come out
    // and use up the first showing even when the real reading is short.
    HintOnce(W, 5000);
    return HintOnce(W, Wait);
}

// The note's dictionary hint: a note put on "吾輩" (once), the mouse rested on it until the hint
// shows; the hint window's size and picture.
std::string NoteHintOnce(OptionWindow& W) {
    TWork* M = Main(W);
    const String Line = (*Doc(W).TextList())[1];
    // The note's own words in the line tell whether it is already there, so a second call adds no
    // second note.
    if (Line.find(u"注釈の本文") == String::npos) {
        // The selection runs from position 2 up to position 4 and so takes in two characters, the
        // second and third of the line.
        M->Select->SelectStartEndStringPoint(RStringPoint{2, 1}, RStringPoint{4, 1});
        M->Edit->InputNoteText(u"注釈の本文。長い注釈が二行三行と続いて、ヒントの行間と余白が見えるようにする。");
        Vcl_ProcessMessages();
    }
    // The line is read again because the note has changed it, and the word may no longer stand
    // where it was selected.
    const String Now = (*Doc(W).TextList())[1];
    const size_t At = Now.find(u"吾輩");
    if (At == String::npos) return "no note";
    // At counts from 0 and the position from 1, so At + 1 is the first character of the word and
    // At + 2 the second. A word found at 1 gives position 3, which rests the mouse inside the word
    // and not on its edge.
    const TRect R = W.Win->EditRect->StringPointToBodyRect(wpMain, RStringPoint{static_cast<int32_t>(At) + 2, 1});
    if (HintForm) HintForm->HideHintWindow();
    TFormParts& F = *W.Win->Form();
    F.SetFocusForm();
    Vcl_ProcessMessages();
    const TPoint P{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
    formtest::Move(F, P.X - 1, P.Y);
    formtest::Move(F, P.X, P.Y);
    Vcl_AdvanceTimerClock(5000);
    std::string S;
    if (!HintForm || !HintForm->NoActiveFormShowing()) S = "no hint";
    else {
        Vcl_ProcessMessages();
        HintForm->FormPaint();
        const TBitmap& B = HintForm->BackBuffer();
        // The hint's appearance kind stands in front, so a hint of another kind shows as a number
        // and not only as a different picture.
        S = "hint " + Num(HintForm->HintAppearanceKind()) + " " + Num(HintForm->Width()) + "x" + Num(HintForm->Height()) +
            " " + Fingerprint(B, TRect{0, 0, B.Width(), B.Height()});
    }
    formtest::Move(F, 1, 1);
    if (HintForm) HintForm->HideHintWindow();
    return S;
}


// The style menu's drop list opened (the writer's own styles and the built-in ones, more than it
// shows at once): its scrollbar's rectangles and the picture of the list's scrollbar side.
std::string MenuScrollbarOnce(OptionWindow& W) {
    TurnOn(W, oiStyleMenuVisible);
    TPartsEditDrop* Menu = Parts(W).StyleMenu;
    if (!Menu || !Menu->Visible) return "no style menu";
    // The call that opens the list can fail or leave no form; both cases end here, before the form
    // is used.
    if (!Menu->ShowDropMenu() || !Menu->DropMenuForm()) return "no drop list";
    TFormMenu& F = *Menu->DropMenuForm();
    Vcl_ProcessMessages();
    F.FormPaint();
    std::string S = "no scrollbar";
    if (const TScrollbar* Bar = F.ScrollBar(); Bar && Bar->Visible) {
        // The strip starts at whichever bar rectangle reaches further left and runs to the form's
        // right edge. With lefts of 190 and 196 and a width of 204 it covers 190 to 204, so both
        // states of the bar are compared over the same area, apart from the rest of the list.
        const TRect Strip{std::min(Bar->ActiveBarRect().Left, Bar->DeactiveBarRect().Left), 0, F.BackBuffer().Width(),
                          F.BackBuffer().Height()};
        S = RectText(Bar->ActiveBarRect()) + " " + RectText(Bar->DeactiveBarRect()) + " at rest " +
            Fingerprint(F.BackBuffer(), Strip);
        // The mouse over the bar: it widens and shows its arrows.
        const TRect A = Bar->ActiveBarRect();
        formtest::Move(F, (A.Left + A.Right) / 2, (A.Top + A.Bottom) / 2);
        Vcl_ProcessMessages();
        F.FormPaint();
        S += " under the mouse " + Fingerprint(F.BackBuffer(), Strip);
        // The mouse leaves the bar before the list closes, so that the next opening does not begin
        // with the bar widened.
        formtest::Move(F, 2, 2);
    }
    Menu->HideDropMenu();
    return S;
}

// As with the hints, the first showing of a popup form is read from a back buffer a few pixels
// smaller under the headless platform: the reading is the second.
std::string MenuScrollbar(OptionWindow& W) {
    MenuScrollbarOnce(W);
    return MenuScrollbarOnce(W);
}

}  // namespace

std::vector<OptionRow> InterfaceRows() {
    // A row holds the option, the style it is looked at in, a description and the reading. Some
    // rows add a function that makes the other value out of a given one, where a text or number
    // has to be chosen to fit the reading.
    return {
        // --- Find and replace ---------------------------------------------------------------------
        {oiFindRotation, u"標準", "find next past the last match: back to the first, or stays",
         [](OptionWindow& W) {
             // The search goes to its last match and then one step on. The caret's line and
             // position then tell whether it went round to the first match or stayed where it was.
             W.Win->EditFind->ExecuteFindByText(u"とても長い行");
             W.Win->EditFind->FindBottom();
             W.Win->EditFind->FindNext();
             return Num(Main(W)->Caret->StringPoint().StringNo) + ":" + Num(Main(W)->Caret->StringPoint().ElementIndex);
         }},
        {oiFindOptionZenHan, u"標準", "the find input's matches of full-width １２ (the text has 12)",
         [](OptionWindow& W) { return Matches(W, u"１２"); }},
        {oiFindOptionHiraKana, u"標準", "the find input's matches of ネコ (the text has ねこ)",
         [](OptionWindow& W) { return Matches(W, u"ネコ"); }},
        {oiFindOptionUpLowCase, u"標準", "the find input's matches of abc (the text has ABC)",
         [](OptionWindow& W) { return Matches(W, u"abc"); }},
        {oiFindOptionWord, u"標準", "the find input's matches of wor (the text has word)",
         [](OptionWindow& W) { return Matches(W, u"wor"); }},
        {oiReplaceHistoryTexts, u"標準", "the replace input's drop list",
         [](OptionWindow& W) {
             // The replace input has to be switched on and the find bar open before its drop list
             // can be asked for.
             TurnOn(W, oiReplaceInputVisible);
             OpenFindbar(W);
             TPartsEditDrop* R = Parts(W).ReplaceInput;
             return R && R->Visible ? StringToUtf8(R->DropMenuCommaText()) : std::string("no replace input");
         },
         [](const RValue& V) {
             // The copy keeps the value's Kind, and only its text is replaced, with one entry to a
             // line.
             RValue N = V;
             N.S = u"置換前\r\n置換後";
             return N;
         }},
        {oiFindInputFontName, u"標準", "the find input's text as drawn",
         [](OptionWindow& W) {
             TPartsEditDrop* F = Parts(W).FindInput;
             // The literal is made a std::string because a lambda without a stated return type
             // must return the same type at each return.
             if (!F) return std::string("no find input");
             // An empty input would draw no letters for the font to show on. Text that is already
             // there is kept, so both readings draw the same words.
             if (F->Text().empty()) F->SetText(u"吾輩は猫である");
             return PartPicture(W, F);
         }},
        {oiReplaceInputVisible, u"標準", "the replace input beside the find input",
         [](OptionWindow& W) {
             OpenFindbar(W);
             return PartPicture(W, Parts(W).ReplaceInput) + " " + Num(W.Win->Now.ShowReplaceInput);
         }},
        {oiReplaceConfirm, u"標準", "the question asked before the replace input replaces",
         [](OptionWindow& W) {
             TurnOn(W, oiReplaceInputVisible);
             OpenFindbar(W);
             TEditParts& P = Parts(W);
             if (!P.FindInput || !P.ReplaceInput) return std::string("no inputs");
             P.FindInput->SetText(u"猫");
             P.ReplaceInput->SetText(u"犬");
             // The script answers a question with Cancel and counts what was asked, so it has to
             // live across the replace. A question that was cancelled reads "asked 1 replaced 0",
             // and a replacement made without asking reads "asked 0 replaced 1".
             TDialogScript Script({DialogAnswerCancel()});
             W.Win->EditFind->ReplaceInputExecute();
             const std::string Asked = Num(static_cast<int64_t>(Script.Calls().size()));
             const bool Replaced = (*Doc(W).TextList())[1].find(u"犬") != String::npos;
             // A replacement that went through is turned back, so that the next reading finds 猫 in
             // the text again.
             if (Replaced) W.Win->EditFind->ExecuteReplace(u"犬", u"猫", W.O().FindOptions(), true);
             return "asked " + Asked + " replaced " + Num(Replaced);
         }},

        // --- Menu bar -------------------------------------------------------------------------------
        {oiMainMenubarDateKind2, u"標準", "the menu bar's date after a click on it",
         [](OptionWindow& W) { return DateClockAfterClick(W); }},
        {oiMainMenubarClockKind2, u"標準", "the menu bar's clock after a click on it",
         [](OptionWindow& W) { return DateClockAfterClick(W); }},
        {oiMainMenubarDateNengappiFormatText, u"標準", "the menu bar's date text",
         [](OptionWindow& W) {
             TPartsMenubar* M = Menubar(W);
             if (!M) return std::string("no menu bar");
             std::string S;
             // The bar after each piece keeps the division visible: two formats that join to the
             // same text but are split differently still read differently.
             for (const String& Piece : M->DatePieces()) S += StringToUtf8(Piece) + "|";
             return S;
         },
         [](const RValue& V) {
             RValue N = V;
             N.S = u"yyyy年m月d日";
             return N;
         }},
        {oiMainMenubarDateFontName, u"標準", "the menu bar's date in year-month-day as drawn (after a click)",
         [](OptionWindow& W) { return DateClockAfterClick(W); }},
        {oiMainMenubarDateClockChangeByMouseHoverEnable, u"標準", "the menu bar's date kind with the mouse over it",
         [](OptionWindow& W) {
             TPartsMenubar* M = Menubar(W);
             if (!M) return std::string("no menu bar");
             const TRect R = M->DateClockMouseRect();
             formtest::Move(*W.Win->Form(), (R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2);
             const std::string S = Num(Menubar(W)->DrawDateKind()) + "," + Num(Menubar(W)->DrawClockKind());
             // The mouse is taken 300 pixels below the date, so the next reading begins without it
             // hovering there.
             formtest::Move(*W.Win->Form(), 2, R.Bottom + 300);
             return S;
         }},

        // --- File tab and toolbar ---------------------------------------------------------------------
        {oiFileTabMarkColorNew, u"標準", "the file tab of a new document",
         [](OptionWindow& W) {
             // A new file is opened only if the current one is not new already; a further tab
             // would change the picture whatever the option says.
             if (!Doc(W).IsNew) W.Win->EditFile->NewFile();
             return PartPicture(W, Parts(W).FileTab);
         }},
        {oiFileTabMarkColorRegular, u"標準", "the file tab of a regular document",
         [](OptionWindow& W) {
             // This is the options' own list, taken by reference. The name is added to it directly
             // and not through the settings, so the tab's mark has to be refreshed by hand.
             TStringList& Regular = W.O().FileRegularTexts;
             const String Name = Doc(W).FileNameWithPathWithExt();
             if (Regular.IndexOf(Name) < 0) {
                 Regular.Add(Name);
                 W.Win->EditFile->RefreshFileTabMark(W.Win->EditFile->FileIndex());
             }
             return PartPicture(W, Parts(W).FileTab);
         }},
        {oiFileTabMarkColorModified, u"標準", "the file tab of a changed document",
         [](OptionWindow& W) {
             Modify(W);
             return PartPicture(W, Parts(W).FileTab);
         }},
        {oiFileTabMarkColorModifiedAutoSave, u"標準", "the file tab of a changed document saved automatically",
         [](OptionWindow& W) {
             ModifyAutoSaved(W);
             return PartPicture(W, Parts(W).FileTab);
         }},
        {oiToolbarSaveButtonTextColor, u"標準", "the toolbar's save button of a changed document",
         [](OptionWindow& W) {
             Modify(W);
             return PartPicture(W, Parts(W).Toolbar);
         }},
        {oiToolbarSaveButtonBackColor, u"標準", "the toolbar's save button of a changed document",
         [](OptionWindow& W) {
             Modify(W);
             return PartPicture(W, Parts(W).Toolbar);
         }},
        {oiToolbarAutoSaveButtonTextColor, u"標準", "the toolbar's save button of a changed document saved automatically",
         [](OptionWindow& W) {
             ModifyAutoSaved(W);
             return PartPicture(W, Parts(W).Toolbar);
         }},
        {oiToolbarAutoSaveButtonBackColor, u"標準", "the toolbar's save button of a changed document saved automatically",
         [](OptionWindow& W) {
             ModifyAutoSaved(W);
             return PartPicture(W, Parts(W).Toolbar);
         }},
        {oiToolbarCommandNameTexts, u"標準", "the toolbar's buttons",
         [](OptionWindow& W) {
             // The number of buttons stands beside the picture, so a changed command list shows
             // even where the bar itself is hidden.
             TPartsButtonbar* B = Parts(W).Toolbar;
             return B ? Num(B->ButtonCount()) + " " + PartPicture(W, B) : std::string("no toolbar");
         },
         [](const RValue& V) {
             RValue N = V;
             N.S = u"FileSave\r\nFileOpen";
             return N;
         }},

        // --- Style and zoom -----------------------------------------------------------------------
        {oiStyleMenuPlace, u"標準", "where the style menu stands",
         [](OptionWindow& W) {
             TurnOn(W, oiStyleMenuVisible);
             // A missing menu is read as a default rectangle, and the number after it tells
             // whether the window means to show the menu.
             return RectText(Parts(W).StyleMenu ? Parts(W).StyleMenu->AllRect() : TRect{}) + " " +
                    Num(W.Win->Now.ShowStyleMenu);
         }},
        {oiZoomMenuPlace, u"標準", "where the zoom menu stands",
         [](OptionWindow& W) {
             TurnOn(W, oiZoomMenuVisible);
             return RectText(W.Win->ZoomMenu ? W.Win->ZoomMenu->AllRect() : TRect{}) + " " +
                    Num(W.Win->Now.ShowZoomMenu);
         }},
        {oiStyleTabAllVisible, u"標準", "the style tab's tabs",
         [](OptionWindow& W) {
             TPartsTab* T = Parts(W).StyleTab;
             return T ? Num(T->TabCount()) + " " + PartPicture(W, T) : std::string("no style tab");
         }},

        {oiFileTabClickKindForDocumentInfoEnable, u"標準", "a click on the current file's tab: its document information",
         [](OptionWindow& W) { return DocumentInfoOnClicks(W); }},
        {oiFileTabClickKindForDocumentInfo, u"標準", "which click on the current file's tab opens its information",
         [](OptionWindow& W) { return DocumentInfoOnClicks(W); }},
        {oiStyleTabCommaText, u"標準", "the style tab's tabs (the writer's own selection)",
         [](OptionWindow& W) {
             // The writer's own selection matters only while the tab is not showing its full set,
             // so that switch is turned off first.
             if (W.Value(oiStyleTabAllVisible).B) W.Set(oiStyleTabAllVisible, Bool(false));
             TPartsTab* T = Parts(W).StyleTab;
             return T ? Num(T->TabCount()) + " " + PartPicture(W, T) : std::string("no style tab");
         },
         [](const RValue& V) {
             RValue N = V;
             N.S = u"標準,縦書き";
             return N;
         }},
        {oiMouseDragScrollTimerInterval, u"標準", "how far a drag held past the pane's edge takes the caret in 200 ms",
         [](OptionWindow& W) { return DragPastTheEdge(W, 200); }},
        {oiMouseDragTimerScrollVolumePaperVisible, u"原稿用紙", "how far a drag held past the sheets' edge scrolls in 200 ms",
         [](OptionWindow& W) {
             // The sheets are switched on only if they are off; with them shown, the scrolling is
             // expected in the last two numbers of the reading.
             if (!W.Value(oiPaperVisible).B) W.Set(oiPaperVisible, Bool(true));
             return DragPastTheEdge(W, 200);
         }},

        // --- Caret --------------------------------------------------------------------------------
        {oiCaretFlashEnable, u"標準", "the caret's flash timer",
         [](OptionWindow& W) { return Num(TimerFlashCaretEnabled() && TimerFlashCaretWindow() == W.Win); }},
        {oiCaretFlashTimerInterval, u"標準", "the caret's flash interval",
         [](OptionWindow&) { return Num(TimerFlashCaretInterval()); }},
        {oiCaretFlashTimerRestartInterval, u"標準", "the wait after a keystroke before the caret flashes again",
         [](OptionWindow& W) {
             TFormParts& F = *W.Win->Form();
             W.Win->ActiveEditor();
             // The key moves the caret and so starts the wait. The timer is read before the
             // opposite key, which brings the caret back to where it was.
             formtest::KeyDown(F, Qt::Key_Right);
             formtest::KeyUp(F, Qt::Key_Right);
             const std::string S = Num(TimerRestartCaretFlashEnabled()) + " " + Num(TimerRestartCaretFlashInterval());
             formtest::KeyDown(F, Qt::Key_Left);
             formtest::KeyUp(F, Qt::Key_Left);
             return S;
         }},
        {oiSystemCaretEnable, u"標準", "the system caret at the text caret",
         [](OptionWindow&) { return Num(SystemCaretExists()) + " " + RectText(SystemCaretRect()); }},

        // --- Input method --------------------------------------------------------------------------
        {oiImeTrueInline, u"標準", "a composition: in the text, or in the system's popup",
         [](OptionWindow& W) {
             const RComposed C = Compose(W, u"にほ");
             return StringToUtf8(C.Line) + " popup " + Num(C.Popup);
         }},
        {oiOyayubi, u"標準", "a thumb-shift composition ending in a full-width letter: painted or not",
         [](OptionWindow& W) { return Num(Compose(W, u"かｋ").Painted); }},
        {oiGoogleImeVerticalAdjust, u"縦書き", "where the input method's candidate list is placed in vertical writing",
         [](OptionWindow& W) { return RectText(Compose(W, u"にほ").CursorRect); }},

        // --- Mouse ---------------------------------------------------------------------------------
        {oiTripleClickEnable, u"標準", "what three clicks on the second line select",
         [](OptionWindow& W) {
             TFormParts& F = *W.Win->Form();
             W.Win->ActiveEditor();
             const TRect R = W.Win->EditRect->StringPointToBodyRect(wpMain, RStringPoint{4, 1});
             const TPoint P{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2};
             // The clock moves on 2000 ms before the clicks and again after them, so that they are
             // not counted together with clicks of another reading.
             Vcl_AdvanceTimerClock(2000);
             for (int32_t I = 0; I < 3; ++I) {
                 formtest::Press(F, P.X, P.Y);
                 formtest::Release(F, P.X, P.Y);
             }
             TEditWorkSelect& S = *Main(W)->Select;
             // The selected text is copied out before the selection is dropped below.
             const std::string Selected = S.Selected() ? StringToUtf8(S.SelectedText()) : std::string("nothing");
             Vcl_AdvanceTimerClock(2000);
             S.SetSelected(false);
             return Selected;
         }},
        {oiMouseWheelLineCount, u"標準", "the lines a wheel notch scrolls",
         [](OptionWindow& W) { return WheelNotch(W); }},
        {oiMouseWheelCharCount, u"標準", "the characters a wheel notch with Ctrl scrolls along unwrapped lines",
         [](OptionWindow& W) {
             if (W.Value(oiWrapKind).N != 0) {
                 // The value is copied from the present one, so its Kind stays and only the number
                 // changes to 0, the setting for unwrapped lines that this row needs.
                 RValue NoWrap = W.Value(oiWrapKind);
                 NoWrap.N = 0;
                 W.Set(oiWrapKind, NoWrap);
             }
             return WheelNotch(W, Qt::ControlModifier);
         }},
        {oiMouseWheelPaperWorkSizeRatio, u"原稿用紙", "how far a wheel notch scrolls the sheets",
         [](OptionWindow& W) {
             if (!W.Value(oiPaperVisible).B) W.Set(oiPaperVisible, Bool(true));
             return WheelNotch(W);
         }},

        // --- Hints ---------------------------------------------------------------------------------
        {oiHintVisible, u"標準", "the hint over a toolbar button",
         [](OptionWindow& W) { return HintAfter(W, 5000); }},
        {oiHintFontName, u"標準", "the hint window's picture",
         [](OptionWindow& W) { return HintAfter(W, 5000); }},
        {oiHintFontSize, u"標準", "the hint window's picture",
         [](OptionWindow& W) { return HintAfter(W, 5000); }},
        {oiHintInterval, u"標準", "the hint a moment after the mouse came to rest",
         [](OptionWindow& W) { return HintAfter(W, 1100); },
         [](const RValue& V) {
             RValue N = V;
             // The value lies above the 1100 ms this row waits, so with it the hint is not yet due
             // when the reading is taken.
             N.N = 3000;
             return N;
         }},
        {oiHintTextColor, u"標準", "the hint window's picture",
         [](OptionWindow& W) { return HintAfter(W, 5000); }},
        {oiHintBackColor, u"標準", "the hint window's picture",
         [](OptionWindow& W) { return HintAfter(W, 5000); }},

        {oiHintWindowMarginRatio, u"標準", "the note's hint window: its margins",
         [](OptionWindow& W) { return NoteHint(W); }},
        {oiHintLineSpaceRatio, u"標準", "the note's hint window: its line space",
         [](OptionWindow& W) { return NoteHint(W); }},

        // --- Dialogs and menus --------------------------------------------------------------------
        {oiDialogAnimationEnable, u"標準", "whether a dialog slides in",
         [](OptionWindow&) { return Num(DialogAnimationEnable); }},
        {oiDialogAnimationKind, u"標準", "how a dialog comes in",
         [](OptionWindow&) { return Num(DialogAnimationKind); }},
        {oiUiMenuScrollbarActiveSize, u"標準", "the width of a menu's scrollbar under the mouse (the style menu's drop list)",
         [](OptionWindow& W) { return MenuScrollbar(W); }},
        {oiUiMenuScrollbarDeactiveSize, u"標準", "the width of a menu's scrollbar at rest (the style menu's drop list)",
         [](OptionWindow& W) { return MenuScrollbar(W); }},
        {oiPartsMenuScrollbarGrabOpacity, u"標準", "the opacity of a menu's scrollbar grab (the style menu's drop list)",
         [](OptionWindow& W) { return MenuScrollbar(W); }},
        {oiPartsMenuScrollbarBarOpacity, u"標準", "the opacity of a menu's scrollbar (the style menu's drop list)",
         [](OptionWindow& W) { return MenuScrollbar(W); }},
        {oiPartsMenuScrollbarMarkOpacity, u"標準", "the opacity of a menu's scrollbar marks (the style menu's drop list)",
         [](OptionWindow& W) { return MenuScrollbar(W); }},
        {oiPartsMenuScrollbarTriangleButtonOpacity, u"標準", "the opacity of a menu's scrollbar arrows (the style menu's drop list)",
         [](OptionWindow& W) { return MenuScrollbar(W); }},
    };
}

std::vector<OptionWithoutEffect> InterfaceWithoutEffect() {
    // The list is empty: no option of this group is named as one without an effect.
    return {};
}

TEST(OptionRows, Interface) { CheckOptionRows(InterfaceRows()); }

}  // namespace OptionCheck
