// The form base: input sequences of the toolkit's own events against the hooks they call.

#include <gtest/gtest.h>

#include <QDir>
#include <sstream>
#include <string>
#include <vector>

#include "FormEvents.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Screen.h"
#include "parts/Form_Base.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Ime.h"
#include "platform/Vcl_Screen.h"

using namespace formtest;

namespace {

// Goes through QString so that the log holds UTF-8 and compares byte for byte with the narrow
// literals of the expected hooks.
std::string Utf8(const String& s) { return QString::fromStdU16String(s).toStdString(); }

// Logs every hook as a short word with its arguments, the clock time at hold-downs.
class TRecordForm : public TFormBase {
public:
    // The bounds are set before any show, with room for the points the sequences use, such as
    // 30,10.
    explicit TRecordForm(bool sizable) : TFormBase(nullptr) {
        SetSizable(sizable);
        SetBounds(100, 100, 300, 200);
    }
    std::vector<std::string> Log;
    // Milliseconds waited so far. RunSteps raises it in step with the timer clock, and
    // FormMouseHolddown stamps its word with it.
    int64_t Clock = 0;
    bool DoubleEnable = true;
    int CueMode = 0;          // in FormMouseMove: 1 two cues, 2 cue, cancel, cue
    bool StopOnKeyA = false;  // FormKeyDown of 'A' stops its character
    // Off at first, so hooks that run while a test builds and shows its form leave no words. A
    // test turns it on just before the input it checks.
    bool Logging = false;
    // This field and the next are filled inside FormDpiChanged, so a test can see what the hook
    // itself saw and not merely the state after it returned.
    int DpiInHook = 0;
    int ScaleInHook = 0;

    // Goes through the Logging switch. The tests also call it directly to put a marker between
    // hooks.
    void Add(const std::string& s) {
        if (Logging) Log.push_back(s);
    }
    static std::string Pt(TPoint p) { return std::to_string(p.X) + "," + std::to_string(p.Y); }

    bool GetMouseDoubleClickEnable(TMouseButton, TShiftState, TPoint, TPoint) override { return DoubleEnable; }
    // The fill of the client area must come first, because the second rectangle lies on top of it.
    // The grab test reads one pixel of each colour, so a changed rectangle or colour must be
    // changed there too.
    void FormPaintBack() override {
        AllDrawFillRect(GetFormClientRect(), 0xFF336699);
        AllDrawFillRect(TRect{10, 10, 60, 40}, 0xFFCC3300);
        Add("paint");
    }
    // A button other than the left one is logged as rdown. FormMouseUp does not tell the buttons
    // apart.
    void FormMouseDown(TMouseButton b, TShiftState, TPoint p, TPoint) override {
        Add(std::string(b == mbLeft ? "down " : "rdown ") + Pt(p));
    }
    void FormMouseUp(TMouseButton, TShiftState, TPoint p, TPoint) override { Add("up " + Pt(p)); }
    // Mode 1 asks twice and expects one paint after the move. Mode 2 asks again after the cancel
    // and still expects none, which shows that a cancel covers later cues of the same event as
    // well as earlier ones.
    void FormMouseMove(TShiftState, TPoint p, TPoint) override {
        Add("move " + Pt(p));
        if (CueMode == 1) {
            FormPaintCue();
            FormPaintCue();
        } else if (CueMode == 2) {
            FormPaintCue();
            CancelFormPaintCue();
            FormPaintCue();
        }
    }
    void FormMouseDrag(TShiftState, TPoint p, TPoint) override { Add("drag " + Pt(p)); }
    void FormMouseDoubleClick(TPoint p, TPoint) override { Add("double " + Pt(p)); }
    void FormMouseTripleClick(TPoint p, TPoint) override { Add("triple " + Pt(p)); }
    void FormMouseHolddown(TPoint p, TPoint) override { Add("hold " + Pt(p) + " @" + std::to_string(Clock)); }
    void FormMouseWheel(TShiftState, int32_t d, TPoint, TPoint) override { Add("wheel " + std::to_string(d)); }
    void FormMouseWheelLevel(bool right) override { Add(right ? "level right" : "level left"); }
    // One keystroke can arrive as two calls: first the key code, then key 0 with the character.
    // The code decides which word is logged, so B gives key 66 and then char b. A tab is spelled
    // #9 to stay readable in a failure message.
    void FormKeyDown(uint16_t key, const String& ch, TShiftState) override {
        if (key) Add("key " + std::to_string(key));
        else Add("char " + (ch == u"\t" ? std::string("#9") : Utf8(ch)));
        // Set during the key call, before the character call would come. The flag is not cleared
        // here, and the row with A and then B expects B to type again, so the form has to drop it
        // after one keystroke.
        if (StopOnKeyA && key == 0x41) StopKeyPress = true;
    }
    void FormKeyUp(uint16_t key, TShiftState) override { Add("keyup " + std::to_string(key)); }
    void FormMenuKeyUp(uint16_t key, TShiftState) override { Add("menukeyup " + std::to_string(key)); }
    // In mode 1 the start, execute and end hooks each ask for a paint. A commit typed straight in
    // runs the three of them within one event, and its row expects a single paint after the last.
    void FormImeStart(void*) override {
        Add("imestart");
        if (CueMode == 1) FormPaintCue();
    }
    // The texts are read from the shared report while the hook runs, composition before the bar
    // and result after it. An update without a result therefore ends in a bare bar.
    void FormImeExecute(void*) override {
        Add("ime " + Utf8(Vcl_ImeReport().CompositionStr) + "|" + Utf8(Vcl_ImeReport().ResultStr));
        if (CueMode == 1) FormPaintCue();
    }
    void FormImeEnd(void*) override {
        Add("imeend");
        if (CueMode == 1) FormPaintCue();
    }
    void FormDropFile(const String& name) override { Add("drop " + Utf8(name)); }
    void FormDpiChanged(int32_t oldDpi) override {
        Add("dpi " + std::to_string(oldDpi));
        DpiInHook = DpiOfForm();
        ScaleInHook = ScreenDpiScale(100);
    }
    // Hands the new DPI to the form directly, so the test needs no second monitor.
    void SimulateDpiChange(int32_t dpi) { WindowDpiChanged(dpi); }
};

class FormBaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With the manual clock, time passes for the form timers only through
        // Vcl_AdvanceTimerClock, so the millisecond limits do not depend on how fast the machine
        // runs.
        Vcl_SetManualTimerClock(true);
        Vcl_EnsureApplication();
        ScreenPixelsPerInch = 96;
    }
    // The DPI is a global that a form at another DPI changes. Putting it back here keeps tests
    // outside this fixture from scaling by a leftover value.
    void TearDown() override { ScreenPixelsPerInch = 96; }
};

// Steps separated by ";": press/release/rpress/dbl X,Y (dbl: the toolkit's double-click event),
// move X,Y (with the left button held while pressed), wait MS, key [Mods+]Name, keyup Name,
// wheel DX,DY, ime PREEDIT|COMMIT, ime-end.
int QtKeyOf(const std::string& name) {
    if (name == "Tab") return Qt::Key_Tab;
    if (name == "F4") return Qt::Key_F4;
    if (name == "F5") return Qt::Key_F5;
    if (name == "F9") return Qt::Key_F9;
    if (name == "F10") return Qt::Key_F10;
    if (name == "Alt") return Qt::Key_Alt;
    if (name == "Enter") return Qt::Key_Return;
    // Reads a single capital letter: B is one past A and gives Key_B. Only the first character
    // counts, so a longer name without a line above would silently turn into a letter; F8 would
    // become Key_F.
    return Qt::Key_A + (name[0] - 'A');
}

// Plays the steps in order. Each event is sent synchronously, so the hooks it calls directly have
// been logged before the next step is read. An unknown verb is skipped without a message, so a
// misspelt step shows up only as missing hooks.
void RunSteps(TRecordForm& form, const std::string& steps) {
    std::stringstream all(steps);
    std::string step;
    bool held = false;
    while (std::getline(all, step, ';')) {
        std::stringstream one(step);
        std::string verb, arg;
        one >> verb;
        // Takes the rest of the step with its inner spaces. A verb without an argument, such as
        // ime-end, leaves arg empty.
        std::getline(one >> std::ws, arg);
        int x = 0, y = 0;
        // A single number, as in wait 400, fills x and leaves y at 0. Arguments that are not
        // numbers leave both at 0, and their verbs do not use them.
        sscanf(arg.c_str(), "%d,%d", &x, &y);
        if (verb == "press") {
            Press(form, x, y);
            held = true;
        } else if (verb == "dbl") {
            DoubleClickEvent(form, x, y);
            held = true;
        } else if (verb == "rpress") {
            // Leaves held alone, because that flag stands for the left button in later moves.
            Press(form, x, y, Qt::RightButton);
        } else if (verb == "release") {
            Release(form, x, y);
            held = false;
        } else if (verb == "move") {
            Move(form, x, y, held ? Qt::LeftButton : Qt::NoButton);
        } else if (verb == "wait") {
            // Step in 1 ms so that the recorded clock is exact at each tick.
            for (int i = 0; i < x; ++i) {
                // The clock is raised before the timers run, so a hook called in the 480th
                // millisecond logs 480 and not 479.
                ++form.Clock;
                Vcl_AdvanceTimerClock(1);
            }
        } else if (verb == "wheel") {
            // Here x and y are the wheel deltas. The pointer itself stays at 20,20.
            Wheel(form, 20, 20, x, y);
        } else if (verb == "key" || verb == "keyup") {
            Qt::KeyboardModifiers mods;
            std::string name = arg;
            for (;;) {
                // Each pass strips one prefix, so prefixes may come in any order: Ctrl+Shift+A
                // sets two flags and leaves A. The comma keeps flag and cut in one statement, as
                // the else below needs.
                if (name.rfind("Alt+", 0) == 0) mods |= Qt::AltModifier, name = name.substr(4);
                else if (name.rfind("Ctrl+", 0) == 0) mods |= Qt::ControlModifier, name = name.substr(5);
                else if (name.rfind("Shift+", 0) == 0) mods |= Qt::ShiftModifier, name = name.substr(6);
                else break;
            }
            const int key = QtKeyOf(name);
            QString text;
            // Adding 32 turns a capital ASCII letter into its small one, so B types b, and with
            // Shift it stays B. The text is sent with Alt held as well, which leaves it to the
            // form to type nothing then. Function keys and Alt alone carry no text.
            if (name.size() == 1) text = QString(QChar(mods & Qt::ShiftModifier ? name[0] : name[0] + 32));
            if (name == "Tab") text = "\t";
            if (name == "Enter") text = "\r";
            if (verb == "key") KeyDown(form, key, mods, text);
            else KeyUp(form, key, mods);
        } else if (verb == "ime") {
            // The part before the bar is the composition, the part after it the commit. In "|漢"
            // the composition is empty and 漢 is committed; without a bar the whole argument is
            // composition.
            const auto bar = arg.find('|');
            Ime(form, QString::fromStdString(arg.substr(0, bar)),
                bar == std::string::npos ? QString() : QString::fromStdString(arg.substr(bar + 1)));
        } else if (verb == "ime-end") {
            // An empty composition with no commit is how a cancelled input arrives.
            Ime(form, QString());
        }
    }
}

// Joining the words lets one comparison check hooks, arguments and order together, and a failure
// prints both sequences whole.
std::string Joined(const std::vector<std::string>& log) {
    std::string s;
    for (const std::string& e : log) s += (s.empty() ? "" : "; ") + e;
    return s;
}

// One row of the table: how the form is set up, the steps for RunSteps, and the joined log they
// must give.
struct RSequence {
    const char* Name;
    // Decides more than the frame: the rows expect Tab as a character in a sizable form and as a
    // key in a dialog.
    bool Sizable;
    bool Triple;
    int CueMode;
    bool StopOnKeyA;
    const char* Steps;
    const char* Hooks;
};

// Several rows stand on both sides of a limit. A second press after 400 ms doubles and one after
// 600 ms does not; 5 pixels away still doubles and 8 does not; a third press after 300 ms is a
// triple and after 500 ms a plain press. In the hold-down row the waits add up to 641 ms, just
// past the calls at 480, 560 and 640 and short of 720, and the wait after the release shows that
// the calls have stopped.
const RSequence Sequences[] = {
    // Clicks: 500 ms and 8 pixels.
    {"double within 500 ms", true, false, 0, false, "press 10,10; release 10,10; wait 400; dbl 15,10; release 15,10; wait 700",
     "down 10,10; up 10,10; double 15,10; up 15,10"},
    {"presses 600 ms apart", true, false, 0, false, "press 10,10; release 10,10; wait 600; press 15,10; release 15,10",
     "down 10,10; up 10,10; down 15,10; up 15,10"},
    {"second press 8 pixels away", true, false, 0, false, "press 10,10; release 10,10; press 18,10; release 18,10",
     "down 10,10; up 10,10; down 18,10; up 18,10"},
    {"right presses never double", true, false, 0, false, "rpress 10,10; wait 100; rpress 10,10",
     "rdown 10,10; rdown 10,10"},
    {"triple click", true, true, 0, false,
     "press 10,10; release 10,10; press 10,10; release 10,10; wait 300; press 11,10; release 11,10",
     "down 10,10; up 10,10; double 10,10; up 10,10; triple 11,10; up 11,10"},
    {"triple window after 500 ms", true, true, 0, false,
     "press 10,10; release 10,10; press 10,10; release 10,10; wait 500; press 11,10; release 11,10",
     "down 10,10; up 10,10; double 10,10; up 10,10; down 11,10; up 11,10"},
    {"third press without triple clicks", true, false, 0, false,
     "press 10,10; release 10,10; press 10,10; release 10,10; press 10,10; release 10,10",
     "down 10,10; up 10,10; double 10,10; up 10,10; down 10,10; up 10,10"},
    // Hold-down: first call at 480 ms, then every 80 ms, at the press point.
    {"hold-down", true, false, 0, false, "press 10,10; move 12,12; wait 479; wait 162; release 12,12; wait 300",
     "down 10,10; move 12,12; hold 10,10 @480; hold 10,10 @560; hold 10,10 @640; up 12,12"},
    {"no hold-down after a double click", true, false, 0, false, "press 10,10; release 10,10; press 10,10; wait 700",
     "down 10,10; up 10,10; double 10,10"},
    // Drags start beyond 8 pixels.
    {"drag at 9 pixels, not 8", true, false, 0, false, "press 10,10; move 18,10; move 19,10; move 30,10; release 30,10",
     "down 10,10; move 18,10; drag 19,10; drag 30,10; up 30,10"},
    // Paint cues: many give one repaint after the hook; a cancel drops the rest of the event.
    {"paint cues merged", true, false, 1, false, "move 10,10; move 11,10", "move 10,10; paint; move 11,10; paint"},
    {"paint cue cancelled", true, false, 2, false, "move 10,10; move 11,10", "move 10,10; move 11,10"},
    // Keys: the key, then its character.
    {"key then character", true, false, 0, false, "key B; keyup B", "key 66; char b; keyup 66"},
    {"StopKeyPress drops the character once", true, false, 0, true, "key A; key B", "key 65; key 66; char b"},
    {"Tab in a sizable form", true, false, 0, false, "key Tab", "char #9"},
    {"Tab in a dialog", false, false, 0, false, "key Tab", "key 9"},
    {"F10 in a sizable form", true, false, 0, false, "key Alt+F10", "key 121"},
    {"F10 in a dialog", false, false, 0, false, "key F10", ""},
    {"F9 released", true, false, 0, false, "key F9; keyup F9", "key 120"},
    {"Alt with function keys", true, false, 0, false, "key Alt+F5; key Alt+F4", "key 115"},
    {"Alt alone", true, false, 0, false, "key Alt; keyup Alt", "menukeyup 18"},
    {"Alt released after a letter is no menu key", true, false, 0, false, "key Alt; key Alt+B; keyup Alt", "key 66"},
    {"Alt released after a press is no menu key", true, false, 0, false, "key Alt; press 10,10; keyup Alt",
     "down 10,10"},
    {"Alt with a letter types nothing", true, false, 0, false, "key Alt+B", "key 66"},
    // Wheels: the horizontal direction is the sign of the step.
    {"vertical wheel", true, false, 0, false, "wheel 0,120; wheel 0,-240", "wheel 120; wheel -240"},
    {"horizontal wheel", true, false, 0, false, "wheel -120,0; wheel -240,0; wheel 120,0",
     "level right; level right; level left"},
    // Input method: the first composition starts it, the commit (or an empty composition) ends it.
    {"IME start, execute, end", true, false, 0, false, "ime か; ime かん; ime |漢",
     "imestart; ime か|; ime かん|; ime |漢; imeend"},
    // A commit typed straight in starts, updates and ends the composition in one event: one paint.
    {"IME commit painted once", true, false, 1, false, "ime か; ime |漢; ime |字",
     "imestart; ime か|; paint; ime |漢; imeend; paint; imestart; ime |字; imeend; paint"},
    {"IME cancelled", true, false, 0, false, "ime か; ime-end", "imestart; ime か|; ime |; imeend"},
};

// Joins the fixture with the table, so each row runs as a test of its own, with a fresh SetUp and
// a fresh form.
class FormBaseSequence : public FormBaseTest, public ::testing::WithParamInterface<RSequence> {};

TEST_P(FormBaseSequence, HooksCalled) {
    const RSequence& row = GetParam();
    TRecordForm form(row.Sizable);
    form.SetTripleClickEnable(row.Triple);
    form.CueMode = row.CueMode;
    form.StopOnKeyA = row.StopOnKeyA;
    form.Show();
    form.FormPaint();  // the show drew the form: this one is skipped
    // Switched on after the show and the skipped paint, so a paint in the log comes from the
    // steps.
    form.Logging = true;
    RunSteps(form, row.Steps);
    // The row's name is added because the generated tests are known only by their index.
    EXPECT_EQ(Joined(form.Log), row.Hooks) << row.Name;
}

INSTANTIATE_TEST_SUITE_P(Sequences, FormBaseSequence, ::testing::ValuesIn(Sequences));

// Both files travel in one drop event, yet the hook must run once for each, in the order given.
// The space in the second name checks that it comes back from its URL unescaped. The files are not
// created; only their names matter.
TEST_F(FormBaseTest, DroppedFilesArriveOneByOne) {
    TRecordForm form(true);
    form.Show();
    form.Logging = true;
    Drop(form, {"/tmp/a.txt", "/tmp/b c.txt"});
    EXPECT_EQ(Joined(form.Log), "drop /tmp/a.txt; drop /tmp/b c.txt");
}

TEST_F(FormBaseTest, ShownFormGrabbedEqualsItsBackBuffer) {
    TRecordForm form(true);
    form.Show();
    form.FormPaint();  // skipped: the show drew the form
    // This second call really paints, so the buffer holds what FormPaintBack draws.
    form.FormPaint();
    const TBitmap grabbed = form.GrabWindow();
    const TBitmap& buffer = form.BackBuffer();
    // The sizes are asserted, not just expected, because the loop reads both bitmaps at the same
    // coordinates.
    ASSERT_EQ(grabbed.Width(), buffer.Width());
    ASSERT_EQ(grabbed.Height(), buffer.Height());
    // Counting gives one failure with a number instead of one for each wrong pixel.
    int differing = 0;
    for (int y = 0; y < buffer.Height(); ++y)
        for (int x = 0; x < buffer.Width(); ++x)
            if (grabbed.Pixel(x, y) != buffer.Pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
    // Two blank images would be equal too, so known colours are checked: 20,20 lies inside the
    // small rectangle and 100,100 outside it.
    EXPECT_EQ(buffer.Pixel(20, 20), 0xFFCC3300u);
    EXPECT_EQ(buffer.Pixel(100, 100), 0xFF336699u);
}

// The back buffer is made when the form is first drawn on or painted, at the size it has then:
// a form never drawn on shows white, and one sized while hidden draws on its whole client area.
TEST_F(FormBaseTest, BackBufferHasTheSizeOfTheFirstDrawing) {
    // A plain TForm is used because the recording form would paint its own colours.
    TForm plain(nullptr);
    plain.SetBounds(40, 40, 230, 170);
    plain.Show();
    const TBitmap grabbed = plain.GrabWindow();
    ASSERT_EQ(grabbed.Width(), plain.ClientWidth());
    ASSERT_EQ(grabbed.Height(), plain.ClientHeight());
    EXPECT_EQ(grabbed.Pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(grabbed.Pixel(grabbed.Width() - 1, grabbed.Height() - 1), 0xFFFFFFFFu);

    TForm hidden(nullptr);
    hidden.SetBounds(10, 10, 310, 190);
    // Asking for the canvas counts as the first drawing and makes the buffer, although the form is
    // never shown.
    ASSERT_NE(hidden.Canvas(), nullptr);
    EXPECT_EQ(hidden.BackBuffer().Width(), hidden.ClientWidth());
    EXPECT_EQ(hidden.BackBuffer().Height(), hidden.ClientHeight());
}

TEST_F(FormBaseTest, DpiChangeStaysWithItsForm) {
    TRecordForm a(true), b(true);
    a.Show();
    b.Show();
    a.SimulateDpiChange(144);
    EXPECT_EQ(a.DpiOfForm(), 144);
    EXPECT_EQ(a.DpiInHook, 144);
    // 144 is one and a half times 96, so 100 scales to 150.
    EXPECT_EQ(a.ScaleInHook, 150);  // ScreenDpiScale already uses the new DPI in the hook
    // Drawing the other form scales at its own DPI again.
    b.FormPaint();
    // The first call after a show is skipped, so it takes this second one to draw and bring the
    // global DPI back to that of b.
    b.FormPaint();
    EXPECT_EQ(ScreenPixelsPerInch, 96);
    EXPECT_EQ(b.DpiOfForm(), 96);
}

// The first resize starts the press and each further one restarts the 300 ms of quiet that end it.
// The 200 ms waited before the second resize therefore do not count, and the release comes 300 ms
// after that second one.
TEST_F(FormBaseTest, ResizeByTheUserIsAFramePressUntilQuiet) {
    struct TFrameForm : TRecordForm {
        TFrameForm() : TRecordForm(true) {}
        void FormNonClientMouseDown() override { Add("frame down"); }
        void FormNonClientMouseUp() override { Add("frame up"); }
        void FormResize(int32_t w, int32_t) override { Add("resize " + std::to_string(w)); }
        // Paints nothing and logs nothing, so the repaints caused by resizing stay out of the
        // expected list.
        void FormPaintBack() override {}
    } form;
    form.Show();
    form.Logging = true;
    // Resizing the widget itself, past the form's own methods, is what the form takes for the
    // user's doing.
    WidgetOf(form)->resize(310, 200);
    RunSteps(form, "wait 200");
    WidgetOf(form)->resize(320, 200);
    RunSteps(form, "wait 299");
    // The marker pins the moment: frame up must be absent after 299 ms and present one millisecond
    // later.
    form.Add("-");
    RunSteps(form, "wait 1");
    form.SetClientSize(200, 100);  // the program's own sizing is no press
    EXPECT_EQ(Joined(form.Log), "frame down; resize 310; resize 320; -; frame up; resize 200");
}

// A dialog-like form sized before its first show is centred on its visible owner, else on the
// primary monitor; a sizable form or one shown before keeps its place.
TEST_F(FormBaseTest, SizeDotCentresOnlyAFormNotShownYet) {
    struct TOwnedForm : TFormBase {
        explicit TOwnedForm(TForm* Owner) : TFormBase(Owner) {}
    };
    TForm owner(nullptr);
    owner.SetBounds(100, 100, 800, 600);
    // The monitor is asked for its size, since that differs between the machines the test runs on.
    const RDim Monitor = GetPrimaryMonitorDim();
    // For the first row the centre on the owner is 100 + (800 - 200) / 2 = 400 across and 100 +
    // (600 - 100) / 2 = 350 down.
    struct Row {
        const char* Name;
        bool Sizable, OwnerShown, ShownBefore;
        TPoint Expected;
    } rows[] = {
        {"on the owner", false, true, false, {100 + 300, 100 + 250}},
        {"owner hidden", false, false, false, {(Monitor.Width - 200) / 2, (Monitor.Height - 100) / 2}},
        {"sizable", true, true, false, {30, 40}},
        {"shown before", false, true, true, {30, 40}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        // The owner is shared by the rows, so its visibility is set anew each time.
        if (r.OwnerShown) owner.Show();
        else owner.Hide();
        TOwnedForm form(&owner);
        form.SetSizable(r.Sizable);
        // The size differs from the 200 by 100 asked for below, so the last two checks prove that
        // the sizing took effect.
        form.SetBounds(30, 40, 300, 200);
        if (r.ShownBefore) {
            form.Show();
            form.Hide();
        }
        form.ChangeFormSizeDot(200, 100);
        form.Show();  // a hidden form's outer place is known once it is shown
        EXPECT_EQ((TPoint{form.Left(), form.Top()}), r.Expected);
        EXPECT_EQ(form.Width(), 200);
        EXPECT_EQ(form.Height(), 100);
    }
}

TEST_F(FormBaseTest, TimersStopWithTheirForm) {
    int holds = 0;
    struct THoldForm : TFormBase {
        // Points to a counter outside the form, so the count can still be read after the form is
        // freed.
        int* Count;
        explicit THoldForm(int* c) : TFormBase(nullptr), Count(c) {}
        void FormMouseHolddown(TPoint, TPoint) override { ++*Count; }
    };
    auto form = std::make_unique<THoldForm>(&holds);
    form->SetBounds(0, 0, 100, 100);
    form->Show();
    // The button is never released, so the hold-down timer is still running when the form is
    // destroyed.
    Press(*form, 10, 10);
    // 500 ms pass the first call at 480 but not the next at 560, hence one hold.
    Vcl_AdvanceTimerClock(500);
    EXPECT_EQ(holds, 1);
    form.reset();
    Vcl_AdvanceTimerClock(1000);  // no tick reaches the freed form
    EXPECT_EQ(holds, 1);
}

}  // namespace

namespace {

TEST_F(FormBaseTest, InputMethodFollowsTheReceiverAndStops) {
    TRecordForm form(true);
    form.Show();
    form.SetImeCursorRect(TRect{10, 20, 12, 40});
    // The form's rectangle gives right and bottom edges while QRect takes width and height: 12 -
    // 10 = 2 and 40 - 20 = 20.
    EXPECT_EQ(WidgetOf(form)->inputMethodQuery(Qt::ImCursorRectangle).toRect(), QRect(10, 20, 2, 20));
    form.SetStopIme(true);
    EXPECT_FALSE(WidgetOf(form)->inputMethodQuery(Qt::ImEnabled).toBool());
    form.Logging = true;
    // With input stopped, neither a composition nor a commit may reach a hook, so the log stays
    // empty.
    Ime(form, "か");
    Ime(form, "", "可");
    EXPECT_EQ(Joined(form.Log), "");
    form.SetStopIme(false);
    EXPECT_TRUE(WidgetOf(form)->inputMethodQuery(Qt::ImEnabled).toBool());
}

}  // namespace
