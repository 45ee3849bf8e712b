// The parts form: which parts get the input, the active part, Tab moves and the hint window.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FormEvents.h"
#include "PartsImageForm.h"
#include "parts/Form_Hint.h"
#include "parts/Form_Parts.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Screen.h"

using namespace formtest;

namespace {

std::vector<std::string>* partsLog = nullptr;

class TLogParts : public TPartsBase {
public:
    explicit TLogParts(TFormBase* Form) : TPartsBase(Form) {}
    std::string Tag() const { return Name.empty() ? "?" : std::string(Name.begin(), Name.end()); }
    void Add(const std::string& s) {
        if (partsLog) partsLog->push_back(Tag() + " " + s);
    }
    void PartsMouseMove(TShiftState, TPoint, TPoint) override { Add("move"); }
    void PartsMouseDrag(TShiftState, TPoint, TPoint) override { Add("drag"); }
    void PartsMouseWheel(TShiftState, int32_t, TPoint, TPoint) override { Add("wheel"); }
    void PartsMouseHolddown(TPoint, TPoint) override { Add("hold"); }
    void PartsKeyDown(uint16_t key, const String& ch, TShiftState) override {
        Add(key ? "key " + std::to_string(key) : "char " + std::string(ch.begin(), ch.end()));
    }
    void PartsKeyUp(uint16_t key, TShiftState) override { Add("keyup " + std::to_string(key)); }
    void PartsImeStart(void*) override { Add("imestart"); }
    void PartsImeExecute(void*) override { Add("ime"); }
    void PartsImeEnd(void*) override { Add("imeend"); }
};

// Active-enabled from its construction, as the focusable controls are.
class TActiveLogParts : public TLogParts {
public:
    explicit TActiveLogParts(TFormBase* Form) : TLogParts(Form) { SetActiveEnable(true); }
};

class TTestPartsForm : public TFormParts {
public:
    TTestPartsForm() : TFormParts(nullptr, u"TDialogNumber") {
        SetSizable(false);
        SetBounds(200, 200, 400, 300);
    }
    TLogParts* Add(const char16_t* name, TRect r, bool activeEnable) {
        TLogParts* p = activeEnable ? CreatePartsOf<TActiveLogParts>() : CreatePartsOf<TLogParts>();
        p->Name = name;
        p->SetAllRect(r);
        return p;
    }
};

class FormPartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Vcl_SetManualTimerClock(true);
        Vcl_EnsureApplication();
        partsLog = &log;
    }
    void TearDown() override { partsLog = nullptr; }
    std::string Log() {
        std::string s;
        for (const std::string& e : log) s += (s.empty() ? "" : "; ") + e;
        log.clear();
        return s;
    }
    std::vector<std::string> log;
};

TEST_F(FormPartsTest, NewPartHasAnEmptyRectangle) {
    TTestPartsForm form;
    auto* p = form.CreatePartsOf<TLogParts>();
    EXPECT_EQ(p->AllRect(), TRect{});
    EXPECT_FALSE(p->Include(TPoint{150, 75}));
}

TEST_F(FormPartsTest, PressActivatesOnlyTheInnermostPart) {
    TTestPartsForm form;
    auto* outer = form.Add(u"Outer", {10, 10, 300, 200}, true);
    auto* label = form.Add(u"Label", {10, 250, 100, 280}, false);
    auto* inner = form.Add(u"Inner", {50, 50, 150, 100}, true);
    auto* beside = form.Add(u"Beside", {200, 50, 290, 100}, true);
    form.Show();
    EXPECT_EQ(form.ActivePartsIndex(), 0);  // the first active-enabled part made

    Press(form, 60, 60);
    Release(form, 60, 60);
    EXPECT_EQ(form.ActivePartsIndex(), inner->PartsIndex);
    EXPECT_FALSE(outer->Active());
    EXPECT_TRUE(inner->Active());

    Press(form, 210, 60);  // inside Outer and Beside: Beside lies inside Outer
    Release(form, 210, 60);
    EXPECT_EQ(form.ActivePartsIndex(), beside->PartsIndex);
    EXPECT_FALSE(outer->Active());

    // A press on a label keeps the active part.
    Press(form, 20, 260);
    Release(form, 20, 260);
    EXPECT_EQ(form.ActivePartsIndex(), beside->PartsIndex);
    EXPECT_TRUE(beside->Active());
    EXPECT_FALSE(label->Active());
}

TEST_F(FormPartsTest, MouseHooksFollowTheFilters) {
    TTestPartsForm form;
    auto* a = form.Add(u"A", {10, 10, 100, 100}, true);
    auto* b = form.Add(u"B", {200, 10, 300, 100}, true);
    auto* c = form.Add(u"C", {10, 150, 100, 200}, false);
    b->Enable = false;
    b->MouseWheelEnable = true;
    c->Visible = false;
    c->MouseWheelEnable = true;
    a->MouseDragEnable = true;
    a->MouseHolddownEnable = true;
    form.Show();
    Log();
    Move(form, 20, 20);
    EXPECT_EQ(Log(), "A move");  // every visible, enabled part, wherever the pointer is
    Wheel(form, 20, 20, 0, 120);
    EXPECT_EQ(Log(), "B wheel");  // a disabled part with the wheel on gets it; hidden ones not
    Press(form, 20, 20);
    Move(form, 40, 20, Qt::LeftButton);
    Vcl_AdvanceTimerClock(480);
    Release(form, 40, 20);
    EXPECT_EQ(Log(), "A drag; A hold");
}

// A part whose handler shows parts for the first time (a button whose command opens a bar):
// the form's list grows while the event is handed round.
class TGrowingParts : public TLogParts {
public:
    using TLogParts::TLogParts;
    std::function<void()> Grow;
    void PartsMouseMove(TShiftState, TPoint, TPoint) override { Event("move"); }
    void PartsMouseUp(TMouseButton, TShiftState, TPoint, TPoint) override { Event("up"); }

private:
    void Event(const char* What) {
        Add(What);
        if (Grow) Grow();
    }
};

// The parts there when the event came get it, each once; parts made meanwhile get the next one.
TEST_F(FormPartsTest, PartsMadeDuringAnEventGetTheNextOne) {
    TTestPartsForm form;
    auto* g = form.CreatePartsOf<TGrowingParts>();
    g->Name = u"G";
    g->SetAllRect({10, 10, 100, 100});
    auto* b = form.CreatePartsOf<TGrowingParts>();
    b->Name = u"B";
    b->SetAllRect({200, 10, 300, 100});
    const auto Grow = [&] {
        for (int i = 0; i < 64; ++i) form.Add(u"N", {0, 0, 0, 0}, false);
    };
    form.Show();
    Log();
    for (const char* Event : {"move", "up"}) {
        SCOPED_TRACE(Event);
        const int32_t Before = form.PartsCount();
        g->Grow = Grow;
        if (std::string(Event) == "move") {
            Move(form, 20, 20);
        } else {
            Press(form, 20, 20);
            Log();
            Release(form, 20, 20);
        }
        g->Grow = nullptr;
        EXPECT_EQ(form.PartsCount(), Before + 64);
        EXPECT_EQ(Log(), std::string("G ") + Event + "; B " + Event);
    }
    Move(form, 22, 20);
    EXPECT_EQ(static_cast<int32_t>(log.size()), form.PartsCount());
}

TEST_F(FormPartsTest, KeysAndImeReachOnlyTheActivePart) {
    TTestPartsForm form;
    form.Add(u"A", {10, 10, 100, 100}, true);
    form.Add(u"B", {200, 10, 300, 100}, true);
    form.Show();
    Press(form, 210, 20);
    Release(form, 210, 20);
    Log();
    KeyDown(form, Qt::Key_X, Qt::NoModifier, "x");
    KeyUp(form, Qt::Key_X);
    KeyUp(form, Qt::Key_F9);
    Ime(form, "か");
    Ime(form, "", "可");
    EXPECT_EQ(Log(), "B key 88; B char x; B keyup 88; B imestart; B ime; B ime; B imeend");
}

TEST_F(FormPartsTest, TabMovesTheFocus) {
    TTestPartsForm form;
    auto* a = form.Add(u"A", {10, 10, 100, 100}, true);
    form.Add(u"L", {10, 110, 100, 120}, false);
    auto* b = form.Add(u"B", {200, 10, 300, 100}, true);
    auto* c = form.Add(u"C", {200, 110, 300, 200}, true);
    form.Show();
    struct Row {
        bool Previous;
        int Expected;
    } rows[] = {{false, b->PartsIndex}, {false, c->PartsIndex}, {false, a->PartsIndex}, {true, c->PartsIndex}};
    for (const Row& r : rows) {
        form.ChangeActivePartsByTab(r.Previous);
        EXPECT_EQ(form.ActivePartsIndex(), r.Expected);
        int active = 0;
        for (int i = 0; i < form.PartsCount(); ++i) active += form.Parts(i)->Active();
        EXPECT_EQ(active, 1);
    }
}

TEST_F(FormPartsTest, TabWithTheOnlyOtherPartHiddenLeavesNoneActive) {
    TTestPartsForm form;
    auto* a = form.Add(u"A", {10, 10, 100, 100}, true);
    auto* b = form.Add(u"B", {200, 10, 300, 100}, true);
    b->Visible = false;
    form.ChangeActivePartsByTab(false);
    EXPECT_EQ(form.ActivePartsIndex(), 0);
    EXPECT_FALSE(a->Active());
    EXPECT_FALSE(b->Active());
}

TEST_F(FormPartsTest, OneHintWindowAfterTheDelay) {
    TTestPartsForm form;
    form.HintVisible = true;
    auto* a = form.Add(u"Ok", {10, 10, 100, 40}, true);
    a->HintText = u"決定します";
    form.Add(u"Other", {200, 10, 300, 40}, true)->HintText = u"別のヒント";
    form.Show();
    form.SetFocusForm();
    ProcessEvents();
    if (!form.Active()) GTEST_SKIP() << "the headless platform did not activate the form";
    Move(form, 20, 20);
    Vcl_AdvanceTimerClock(HintDelay - 1);
    EXPECT_TRUE(HintForm == nullptr || !HintForm->NoActiveFormShowing());
    Vcl_AdvanceTimerClock(1);
    ASSERT_NE(HintForm, nullptr);
    TFormHint* first = HintForm;
    EXPECT_TRUE(HintForm->NoActiveFormShowing());
    EXPECT_EQ(HintForm->HintText(), u"決定します");
    // Below the part, kept while the pointer stays over the part or the hint.
    const TPoint below = form.ClientToScreen(TPoint{10, 40 + ScreenDpiScale(2)});
    EXPECT_EQ(HintForm->Left(), below.X);
    EXPECT_EQ(HintForm->Top(), below.Y);
    EXPECT_EQ(HintForm->HintShowRect().Bottom, HintForm->Top() + HintForm->Height());

    // Over another part: the hint hides, and the next one uses the same window.
    Move(form, 210, 20);
    EXPECT_FALSE(HintForm->NoActiveFormShowing());
    Vcl_AdvanceTimerClock(HintDelay);
    EXPECT_EQ(HintForm, first);
    EXPECT_EQ(HintForm->HintText(), u"別のヒント");

    // A move with a button held never starts the timer.
    form.HintHide();
    Move(form, 20, 20, Qt::LeftButton);
    Vcl_AdvanceTimerClock(HintDelay * 2);
    EXPECT_FALSE(HintForm->NoActiveFormShowing());
}

// An ordinary hint's text is HintFontSize points high, turned into pixels as every font size is.
TEST_F(FormPartsTest, HintsTakeTheirFontSize) {
    TTestPartsForm form;
    form.HintVisible = true;
    form.Add(u"Ok", {10, 10, 100, 40}, true)->HintText = u"決定します";
    form.Add(u"Other", {200, 10, 300, 40}, true)->HintText = u"別のヒント";
    form.Show();
    form.SetFocusForm();
    ProcessEvents();
    if (!form.Active()) GTEST_SKIP() << "the headless platform did not activate the form";
    const float Saved = HintFontSize;
    for (const float Size : {9.5f, 18.0f}) {
        HintFontSize = Size;
        Move(form, Size < 10 ? 20 : 210, 20);
        Vcl_AdvanceTimerClock(HintDelay);
        ASSERT_NE(HintForm, nullptr);
        EXPECT_EQ(HintForm->HintFontHeight(), static_cast<int32_t>(Size * ScreenPixelsPerInch / 72.0)) << Size;
    }
    HintFontSize = Saved;
}

TEST_F(FormPartsTest, LongHintsAreAtLeastTheMinimumWidth) {
    TFormHint hint(nullptr);
    const int32_t margin = ScreenDpiScale(10);
    const int32_t noLimit = std::numeric_limits<int32_t>::max();
    // Window width for a text measured on one line (no limit) or wrapped at a given width.
    struct Row {
        String Text;
        int32_t WindowWidth;
        int32_t Least, Most;
    } rows[] = {
        {String(20, u'あ'), noLimit, 1, HintWindowMinWidth},  // 20 characters keep their width
        {String(25, u'あ'), noLimit, HintWindowMinWidth + 2 * margin, 100000},
        // Under a 100-pixel part: wrapped at the minimum width less the margins.
        {String(30, u'あ'), 100, HintWindowMinWidth, HintWindowMinWidth},
    };
    for (const Row& r : rows) {
        RHintInfo info;
        info.Init();
        info.HintText = r.Text;
        info.HintWindowWidth = r.WindowWidth;
        info.HintWindowPointOnScreen = TPoint{10, 10};
        hint.HintExecute(info);
        EXPECT_GE(hint.Width(), r.Least) << r.Text.size() << " characters";
        EXPECT_LE(hint.Width(), r.Most) << r.Text.size() << " characters";
        hint.HideHintWindow();
    }
}

// The dictionary look puts a title one and a half times the body's height above the body, one
// margin apart; entering the hint and leaving it again hides it.
TEST_F(FormPartsTest, DictionaryHintsAddATitleAndLeavingTheHintHidesIt) {
    TFormHint hint(nullptr);
    int hidden = 0;
    hint.OnHideHintForm = [&] { ++hidden; };
    RHintInfo info;
    info.Init();
    info.HintText = u"本文";
    info.HintWindowPointOnScreen = TPoint{10, 10};
    hint.HintExecute(info);
    const int32_t plain = hint.Height();
    info.HintAppearanceKind = hakDictionary;
    info.HintTitleText = u"見出し";
    hint.HintExecute(info);
    EXPECT_EQ(hint.Height(), plain + info.HintWindowMargin + info.HintFontHeight * 3 / 2);
    // The title is written in the band above the body, the body below it.
    hint.FormDraw();
    const TBitmap& Buffer = hint.BackBuffer();
    TDrawImage Image(Buffer.Width(), Buffer.Height());
    CopyBitmapPixels(0, 0, &Buffer, Image.Image.get());
    Image.Save("hint-dictionary");
    const int32_t m = info.HintWindowMargin, title = info.HintFontHeight * 3 / 2, w = Buffer.Width();
    const TRect Title = BoxNot(Image, TRect{1, 1, w - 1, m + title}, HintBackColor);
    const TRect Body = BoxNot(Image, TRect{1, m + title, w - 1, Buffer.Height() - 1}, HintBackColor);
    EXPECT_GT(Title.Bottom - Title.Top, info.HintFontHeight / 2);
    EXPECT_GE(Body.Top, 2 * m + title - 1);
    EXPECT_GT(Body.Bottom - Body.Top, info.HintFontHeight / 3);
    // A title wider than its body widens the window: it is never cut.
    EXPECT_GE(hint.Width(), 2 * m + GetTextDrawWidth(info.HintTitleText, HintFontName, title, false));
    EXPECT_TRUE(hint.NoActiveFormShowing());
    hint.FormMouseLeave({}, {});  // never entered: stays
    EXPECT_TRUE(hint.NoActiveFormShowing());
    hint.FormMouseEnter({}, {});
    hint.FormMouseLeave({}, {});
    EXPECT_FALSE(hint.NoActiveFormShowing());
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(hint.HintText().empty());
}

TEST_F(FormPartsTest, HintNearTheScreenEdgeMovesOntoIt) {
    TFormHint hint(nullptr);
    RHintInfo info;
    info.Init();
    info.HintText = u"右端のヒント";
    const TRect screen = GetPrimaryMonitorBounds();
    info.HintWindowPointOnScreen = TPoint{screen.Right - 20, 10};
    hint.HintExecute(info);
    EXPECT_EQ(hint.Left() + hint.Width(), screen.Right);
}

// The border is drawn as thick as the layout leaves room for, in whatever order the owner set the
// width and the minimum border (a sub menu takes its parent's width before its minimum flag).
TEST_F(FormPartsTest, BorderWidthFollowsTheSettingsOfItsLayout) {
    constexpr TAlphaColor Ground = 0xFFFFFFFF;
    struct Row {
        const char* Name;
        bool MinimumBefore, MinimumAfter;
        int32_t Width;
        int32_t Inset;
    } rows[] = {
        {"full border after a minimum one", true, false, 3, 3},
        {"minimum border after a full one", false, true, 3, 1},
        {"full border", false, false, 3, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Name);
        TImageForm form(120, 80, Ground);
        RCust C = form.Cust();
        C.FrontColor = 0xFF204080;
        form.SetCust(C);
        form.BorderLineVisible = true;
        form.BorderLineCornerWidth = 0;
        form.IsBorderLineMinimum = r.MinimumBefore;
        form.SetBorderLineWidth(r.Width);
        form.IsBorderLineMinimum = r.MinimumAfter;
        form.FormResize(120, 80);
        EXPECT_EQ(form.InFrameRect(), (TRect{r.Inset, r.Inset, 120 - r.Inset, 80 - r.Inset}));
        const TDrawImage Image = form.Drawn();
        // The frame's ink on the left edge, half-way down, fills the room the layout left.
        const TRect Ink = BoxNot(Image, TRect{0, 40, 20, 41}, Ground);
        EXPECT_EQ(Ink.Left, 0);
        EXPECT_EQ(Ink.Right, r.Inset);
    }
}

TEST_F(FormPartsTest, RightClickOpensThePopupMenuWhenNear) {
    TTestPartsForm form;
    auto* a = form.Add(u"A", {10, 10, 200, 200}, true);
    int shown = 0;
    a->OnPopupMenuShowExecute = [&](TPoint) { ++shown; };
    form.Show();
    struct Row {
        int Dx;
        int Expected;
    } rows[] = {{19, 1}, {20, 0}};
    for (const Row& r : rows) {
        shown = 0;
        Press(form, 50, 50, Qt::RightButton);
        Release(form, 50 + r.Dx, 50, Qt::RightButton);
        EXPECT_EQ(shown, r.Expected) << r.Dx;
    }
}

}  // namespace
