// A seeded walk of a writer's actions in an editor window of this process on a real display
// (xcb under Xvfb): typing and input-method commits, caret keys and clicks, selections by key and
// mouse, wheel, line, page and jump scrolls, style switches (a divided style among them), sidebar
// and bar toggles, window resizes, zoom, undo and redo; the paper walks add scroll-bar presses,
// sideways and Ctrl wheels and key scrolls, and switch among paper and continuous views of both
// writing directions. The window's picture is taken from the X server twice a step and compared
// with the picture the same window draws once everything is laid out anew from the text (the
// style applied again with a fresh analysis, then a full paint): the picture a newly opened window
// draws for the same text, style, size, caret, selection and scroll. First at once, when the
// step's input has been handled and before any timer fires (a picture that is right only after a
// timer is wrong); then once settled, after the timers' clock has run on by a random time (the
// caret's flash, its restart, the clock), which also leaves the caret in either half of its flash
// for the next step. The caret's flash phase is the display's in both pictures.
//
// The timers run on the test clock (ShellTestApp): none fires unless the walk moves the clock.
//
// The seeds: VELLUMO_WALK_SEED (one seed) or the kept list below; the steps of a walk:
// VELLUMO_WALK_STEPS. A difference fails with the seed, the step and the actions so far, and
// writes both pictures and the difference to VELLUMO_WALK_DIR (default: walk-failures in the
// build folder). scripts/soak runs the walks with fresh seeds for a given time. Skipped without
// a display or without xdotool.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../parts/FormEvents.h"
#include "../shell/ShellTestApp.h"
#include "ScreenDiff.h"
#include "XdotoolRun.h"
#include "base/Unit_Rect.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_SidebarScroll.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "layout/Edit_WorkStartEnd.h"
#include "parts/Form_Menu.h"
#include "parts/Unit_Scrollbar.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_Timer.h"
#include "render/Edit_Draw.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_OptionStyle.h"
#include "platform/Vcl_DateTime.h"
#include "shell/Edit_Timer.h"

#ifndef WALK_FAILURES
#define WALK_FAILURES "walk-failures"
#endif

namespace {

using xdotool_run::Pump;
using xdotool_run::Xdo;

bool Skip() { return xdotool_run::CannotDriveWindow(); }

// A novel's opening with headings, ruby and dialogue, long enough to scroll far.
std::string NovelText() {
    const char* Lines[] = {"□第一章　猫",
                           "　吾輩は猫である。名前はまだ無い。",
                           "　どこで生れたかとんと見当がつかぬ。何でも薄暗いじめじめした所でニャーニャー泣いていた事だけは記憶している。",
                           "「そうか」と彼は言った。",
                           "　｜書生《しょせい》という人間中で一番獰悪な種族であったそうだ。",
                           "",
                           "□第二章　家",
                           "　この家の主人は滅多に吾輩と顔を合せる事がない。職業は教師だそうだ。"};
    std::string Text;
    for (int i = 0; i < 240; ++i) Text += std::string(Lines[i % 8]) + (i % 8 == 3 ? std::to_string(i) : "") + "\n";
    return Text;
}

std::string Box(const TRect& R) {
    return "(" + std::to_string(R.Left) + ", " + std::to_string(R.Top) + ", " + std::to_string(R.Right) + ", " +
           std::to_string(R.Bottom) + ")";
}

std::string Point(const RStringPoint& P) { return std::to_string(P.StringNo) + ":" + std::to_string(P.ElementIndex); }

// What a fresh window must match besides the picture: caret, selection and the view's top.
std::string Place(TWork* Work) {
    if (!Work) return "no pane";
    std::string S = "caret " + Point(Work->Caret->StringPoint()) + ", top line " +
                    std::to_string(Work->StartEnd->ViewStartLineNo());
    if (Work->Select->Selected()) {
        RStringPoint A, B;
        Work->Select->GetSelectStartEndStringPoint(A, B);
        S += ", selection " + Point(A) + ".." + Point(B);
    }
    return S;
}

// The styles a style switch picks among (besides the walk's own, picked twice as often).
const std::vector<const char16_t*> ContinuousStyles{u"標準", u"縦書き", u"原稿用紙升目", u"分割縦", u"分割横"};
// Papers side by side and stacked, in both writing directions, and the continuous views.
const std::vector<const char16_t*> PaperStyles{u"A4印刷",       u"A4印刷 用紙縦並び", u"原稿用紙印刷", u"A4縦書き3段",
                                               u"原稿用紙印刷横並び", u"標準", u"縦書き"};

// Differences found by kept walks whose cause is not mended yet: the walk of such a seed ends
// at that comparison with a note instead of a failure, so every other difference still fails.
// Each entry: the walk's name, the seed, the step, whether the difference shows only once the
// timers ran, and what differs.
struct OpenFault {
    const char* Case;
    uint32_t Seed;
    int Step;
    bool Settled;
    const char* What;
};
const std::vector<OpenFault> OpenFaults{
};

struct WalkCase {
    const char* Name;
    const char16_t* Style;
    // The seeds every run walks: each found fault's seed is kept here once it is mended.
    std::vector<uint32_t> KeptSeeds;
    const std::vector<const char16_t*>* Styles = &ContinuousStyles;
    // Scroll-bar presses, sideways and Ctrl wheels and key scrolls among the actions.
    bool MoreScrolls = false;
};

class Walker {
public:
    Walker(const WalkCase& C, uint32_t Seed)
        : FCase(C), FSeed(Seed), FRandom(SeedOf(C, Seed)), FClock(SeedOf(C, Seed ^ 0x9E3779B9u)) {
        // The menu bar's clock stands still: a minute turning between the display's picture and
        // the fresh one would be a difference of the clock, not of the drawing.
        OnClockNow = [At = Now()] { return At; };
        T.Start({T.User.Document("a.txt", NovelText())});
        Form = T.Main.get();
        Win = Form->Win();
        MenuExecuteShowTime = 0;
        Form->SetBounds(20, 20, 1400, 900);
        Form->Show();
        Pump(400);
        Form->SetFocus();
        Pump(200);
        ChangeFileStyle(C.Style, true);
        Win->ActiveEditor();
        Form->FormDraw();
        Pump(300);
    }
    ~Walker() {
        MenuExecuteShowTime = 100;
        OnClockNow = nullptr;
    }

    // Runs Steps steps; "" when every picture matched, else the failure's description.
    std::string Walk(int Steps) {
        if (!PointAtPane()) return "xdotool could not move the pointer";
        for (int Step = 1; Step <= Steps; ++Step) {
            const std::string Action = RandomAction();
            FLog.push_back(std::to_string(Step) + " " + Action);
            const std::string Fault = CompareAtOnceAndSettled(Step);
            if (!Fault.empty() || FOpenMet) return Fault;
        }
        return "";
    }

    // One given action, then the comparisons: "" when the display matched a fresh window at once
    // and once settled.
    std::string After(const std::string& Action, const std::function<void()>& Do) {
        Do();
        FLog.push_back(std::to_string(FLog.size() + 1) + " " + Action);
        return CompareAtOnceAndSettled(static_cast<int>(FLog.size()));
    }

    // Runs the timers' clock on by Milliseconds (the timers due meanwhile fire in order), then
    // handles what they sent.
    static void RunTimers(int Milliseconds) {
        Vcl_AdvanceTimerClock(Milliseconds);
        Pump(100);
    }

    ShellTestApp T;
    TFormEdit* Form = nullptr;
    TWin* Win = nullptr;

private:
    // The walks of the styles differ for the same seed.
    static std::mt19937 SeedOf(const WalkCase& C, uint32_t Seed) {
        std::seed_seq Seq{Seed, static_cast<uint32_t>(std::hash<std::string>()(C.Name))};
        return std::mt19937(Seq);
    }
    TWork* Work() const { return Win->FocusWork(); }
    int Pick(int N) { return std::uniform_int_distribution<int>(0, N - 1)(FRandom); }
    // How long the timers run after a step: often past the caret flash's restart (3 s) into its
    // flashing, so the next input finds the caret lit or dark; drawn from a generator of its own,
    // so the actions of a kept seed stay what they were.
    int ClockRun() {
        auto P = [&](int N) { return std::uniform_int_distribution<int>(0, N - 1)(FClock); };
        return P(2) ? 3000 + P(1600) : P(2000);
    }
    template <class V>
    const typename V::value_type& PickOf(const V& Values) {
        return Values[Pick(static_cast<int>(Values.size()))];
    }

    // A point of the focused pane's body on the screen (Inset: fraction kept from the edges).
    TPoint BodyPoint() {
        const TRect R = Work() ? Work()->BodyRect() : TRect{0, 0, Form->ClientWidth(), Form->ClientHeight()};
        const int W = std::max(1, R.Right - R.Left), H = std::max(1, R.Bottom - R.Top);
        const int X = R.Left + W / 10 + Pick(std::max(1, W * 8 / 10));
        const int Y = R.Top + H / 10 + Pick(std::max(1, H * 8 / 10));
        return Form->ClientToScreen(TPoint{X, Y});
    }
    bool MoveTo(const TPoint& P) { return Xdo({"mousemove", std::to_string(P.X), std::to_string(P.Y)}, 60); }
    bool PointAtPane() { return MoveTo(BodyPoint()); }
    void Key(const std::vector<std::string>& Keys) {
        std::vector<std::string> A{"key", "--delay", "30"};
        A.insert(A.end(), Keys.begin(), Keys.end());
        Xdo(A, 120);
    }
    void Repeat(const std::string& K, int N) { Key(std::vector<std::string>(N, K)); }
    void Command(TCommand C) {
        ExecuteCommand(Win, C);
        Pump(120);
    }

    // One of the writer's actions, done; its description.
    std::string RandomAction() {
        const std::vector<std::string> Along = {"Left", "Right", "Up", "Down", "Home", "End"};
        switch (Pick(FCase.MoreScrolls ? 23 : 20)) {
        case 0: {
            const std::string Word = PickOf(std::vector<std::string>{"abc", "Vellumo", "x y", "12"});
            Xdo({"type", "--delay", "30", Word}, 150);
            return "type " + Word;
        }
        case 1:
        case 2: {
            // An input method: a composition shown, then committed.
            const std::vector<std::pair<QString, QString>> Words{
                {QString::fromUtf8("ねこ"), QString::fromUtf8("猫")}, {QString::fromUtf8("にほんご"), QString::fromUtf8("日本語")}, {QString::fromUtf8("「"), QString::fromUtf8("「")}, {QString::fromUtf8("かな"), QString::fromUtf8("仮名")}};
            const auto& W = PickOf(Words);
            formtest::Ime(*Form, W.first);
            Pump(100);
            formtest::Ime(*Form, QString(), W.second);
            Pump(150);
            return "input method commits " + W.second.toUtf8().toStdString();
        }
        case 3: {
            const std::string K = PickOf(std::vector<std::string>{"Return", "BackSpace", "Delete"});
            Repeat(K, 1 + Pick(2));
            return "key " + K;
        }
        case 4:
        case 5: {
            const std::string K = PickOf(Along);
            const int N = 1 + Pick(6);
            Repeat(K, N);
            return "caret " + K + " x" + std::to_string(N);
        }
        case 6: {
            const TPoint P = BodyPoint();
            MoveTo(P);
            Xdo({"click", "1"}, 150);
            return "click at " + std::to_string(P.X) + "," + std::to_string(P.Y);
        }
        case 7: {
            const std::string K = PickOf(Along);
            const int N = 1 + Pick(8);
            Repeat("shift+" + K, N);
            return "select shift+" + K + " x" + std::to_string(N);
        }
        case 8: {
            const TPoint A = BodyPoint(), B = BodyPoint();
            MoveTo(A);
            Xdo({"mousedown", "1"}, 80);
            MoveTo(TPoint{(A.X + B.X) / 2, (A.Y + B.Y) / 2});
            MoveTo(B);
            Xdo({"mouseup", "1"}, 150);
            return "drag from " + std::to_string(A.X) + "," + std::to_string(A.Y) + " to " + std::to_string(B.X) +
                   "," + std::to_string(B.Y);
        }
        case 9: {
            PointAtPane();
            const std::string Button = Pick(2) ? "5" : "4";
            const int N = 1 + Pick(3);
            Xdo({"click", "--repeat", std::to_string(N), "--delay", "60", Button}, 200);
            return "wheel " + Button + " x" + std::to_string(N);
        }
        case 10: {
            const std::vector<std::pair<TCommand, std::string>> Scrolls{
                {cmScrollLineDownOneLine, "line down"}, {cmScrollLineUpOneLine, "line up"},
                {cmScrollCharDownOneChar, "char down"}, {cmScrollCharUpOneChar, "char up"},
                {cmScrollLineDownGamenOrPage, "screen down"}};
            const auto& S = PickOf(Scrolls);
            Command(S.first);
            return "scroll " + S.second;
        }
        case 11: {
            const std::string K = PickOf(std::vector<std::string>{"Next", "Prior"});
            Repeat(K, 1 + Pick(2));
            return "page " + K;
        }
        case 12: {
            if (Pick(2)) {
                const std::string K = PickOf(std::vector<std::string>{"ctrl+End", "ctrl+Home"});
                Key({K});
                return "jump " + K;
            }
            const std::vector<std::pair<TCommand, std::string>> Jumps{
                {cmCaretHeadingForward, "next heading"}, {cmCaretHeadingBack, "previous heading"},
                {cmCaretLastEditPosition, "last edit"}, {cmCaretGamenForwardOrPageForward, "next screen"}};
            const auto& J = PickOf(Jumps);
            Command(J.first);
            return "jump to " + J.second;
        }
        case 13: {
            std::vector<std::u16string> Styles{FCase.Style, FCase.Style};
            for (const char16_t* Other : *FCase.Styles) Styles.push_back(Other);
            const std::u16string& S = PickOf(Styles);
            ChangeFileStyle(String(S), true);
            Win->ActiveEditor();
            Pump(200);
            return "style " + StringToUtf8(String(S));
        }
        case 14: {
            const std::vector<std::pair<TCommand, std::string>> Bars{
                {cmOutlinebar, "outline bar"}, {cmBookmarkbar, "bookmark bar"}, {cmFilebar, "file bar"}};
            const auto& B = PickOf(Bars);
            Command(B.first);
            Win->ActiveEditor();
            Pump(100);
            return "toggle " + B.second;
        }
        case 15: {
            const std::vector<std::pair<TCommand, std::string>> Bars{
                {cmChangeAppOption_StatusbarVisible, "status bar"}, {cmChangeAppOption_ToolbarVisible, "toolbar"}};
            const auto& B = PickOf(Bars);
            Command(B.first);
            Win->ActiveEditor();
            return "toggle " + B.second;
        }
        case 16: {
            if (Win->FHighWorkPain != wpMain && Pick(2)) {
                Key({"ctrl+Tab"});
                Pump(150);
                return "other pane";
            }
            const int W = 900 + Pick(900), H = 560 + Pick(440);
            Form->SetBounds(20, 20, W, H);
            Pump(400);
            return "resize to " + std::to_string(W) + "x" + std::to_string(H);
        }
        case 17: {
            const std::vector<std::pair<TCommand, std::string>> Zooms{
                {cmChangeWorkStyle_Zoom150, "150"}, {cmChangeWorkStyle_Zoom100, "100"},
                {cmChangeWorkStyle_Zoom75, "75"}, {cmChangeWorkStyle_Zoom125, "125"}};
            const auto& Z = PickOf(Zooms);
            Command(Z.first);
            return "zoom " + Z.second;
        }
        case 18: {
            const int N = 1 + Pick(3);
            for (int i = 0; i < N; ++i) Command(cmUndo);
            return "undo x" + std::to_string(N);
        }
        case 19: {
            Command(cmRedo);
            return "redo";
        }
        case 20: return PressScrollbar();
        case 21: {
            // The wheel turned sideways, or with Ctrl held (along the other axis of the papers,
            // along the lines in the continuous view).
            PointAtPane();
            const int N = 1 + Pick(2);
            if (Pick(2)) {
                const std::string Button = Pick(2) ? "7" : "6";
                Xdo({"click", "--repeat", std::to_string(N), "--delay", "60", Button}, 200);
                return "wheel sideways " + Button + " x" + std::to_string(N);
            }
            const std::string Button = Pick(2) ? "5" : "4";
            Xdo({"keydown", "ctrl"}, 30);
            Xdo({"click", "--repeat", std::to_string(N), "--delay", "60", Button}, 100);
            Xdo({"keyup", "ctrl"}, 150);
            return "ctrl+wheel " + Button + " x" + std::to_string(N);
        }
        default: {
            // The scroll keys: a screen or a paper on (Ctrl+Page Down, Ctrl+Page Up).
            const std::string K = PickOf(std::vector<std::string>{"ctrl+Next", "ctrl+Prior"});
            Repeat(K, 1 + Pick(2));
            return "key scroll " + K;
        }
        }
    }

    // A press on one of the focused pane's scroll bars: an arrow button (a step) or the track on
    // either side of the grab (half way to that end). The pointer rests on the bar first, as a
    // writer's does, so the bar is the active one.
    std::string PressScrollbar() {
        TWork* W = Work();
        std::vector<TScrollbar*> Bars;
        if (W && W->ScrollbarBody)
            for (TScrollbar* B : {W->ScrollbarBody->VScrollbar.get(), W->ScrollbarBody->HScrollbar.get()})
                if (B && B->Visible && B->Max() != B->Min()) Bars.push_back(B);
        if (Bars.empty()) return "no scroll bar to press";
        TScrollbar* Bar = PickOf(Bars);
        const bool Vertical = Bar == W->ScrollbarBody->VScrollbar.get();
        TRect Along = Bar->ActiveBarRect();
        std::vector<std::pair<TRect, std::string>> Places;
        for (const auto& [R, Name] : {std::pair{Bar->TriangleButtonPrevRect(), "back arrow"},
                                      std::pair{Bar->TriangleButtonNextRect(), "forward arrow"}})
            if (IsRectNotEmpty(R)) Places.emplace_back(R, Name);
        // The track before and after the grab (the arrows' rectangles lie at the ends).
        const int32_t Start = Vertical ? Along.Top : Along.Left, End = Vertical ? Along.Bottom : Along.Right;
        const int32_t GrabFrom = Start + Bar->GrabPosition(), GrabTo = GrabFrom + Bar->GrabSize();
        auto Track = [&](int32_t From, int32_t To) {
            return Vertical ? TRect{Along.Left, From, Along.Right, To} : TRect{From, Along.Top, To, Along.Bottom};
        };
        const int32_t Arrow = IsRectNotEmpty(Bar->TriangleButtonPrevRect())
                                  ? (Vertical ? Bar->TriangleButtonPrevRect().Bottom - Bar->TriangleButtonPrevRect().Top
                                              : Bar->TriangleButtonPrevRect().Right - Bar->TriangleButtonPrevRect().Left)
                                  : 0;
        if (GrabFrom - (Start + 2 * Arrow) > 8) Places.emplace_back(Track(Start + 2 * Arrow, GrabFrom - 2), "track before the grab");
        if ((End - 2 * Arrow) - GrabTo > 8) Places.emplace_back(Track(GrabTo + 2, End - 2 * Arrow), "track after the grab");
        if (Places.empty()) return "no place on the scroll bar to press";
        const auto& [R, Name] = PickOf(Places);
        const TPoint P = Form->ClientToScreen(TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
        MoveTo(P);
        Pump(100);
        Xdo({"click", "1"}, 200);
        // The pointer goes back to the text, as after any press (a bar under the pointer stays
        // wide).
        PointAtPane();
        return std::string(Vertical ? "vertical" : "horizontal") + " scroll bar, " + Name;
    }

    // The display's picture once what was sent has arrived (no timer fires meanwhile).
    TBitmap Shot() {
        Pump(150);
        return Form->GrabWindowFromScreen();
    }

    // The comparison right after the step's input, then, with the timers run on, once settled.
    std::string CompareAtOnceAndSettled(int Step) {
        std::string Fault = Compare(Step, "at once");
        if (!Fault.empty()) return Open(Step, false, Fault);
        const int Run = ClockRun();
        RunTimers(Run);
        return Open(Step, true, Compare(Step, "settled after " + std::to_string(Run) + " ms of timers"));
    }

    // "" for a difference on the list of open faults (noted on the test's output), else Fault.
    std::string Open(int Step, bool Settled, const std::string& Fault) {
        if (Fault.empty()) return Fault;
        for (const OpenFault& F : OpenFaults)
            if (FCase.Name == std::string(F.Case) && FSeed == F.Seed && Step == F.Step && Settled == F.Settled) {
                std::cout << "open fault, not mended yet (" << F.What << "): " << Fault << std::endl;
                FOpenMet = true;
                return "";
            }
        return Fault;
    }

    std::string Compare(int Step, const std::string& When) {
        const TBitmap Shown = Shot();
        const std::string Before = Place(Work());
        // The caret's flash phase is the display's: the fresh window shows the caret as lit or
        // as dark as the display does.
        const bool CaretOn = Win->EditDraw->DrawCaretFlashOn(), CaretEnabled = Win->EditDraw->DrawCaretEnable();
        // Laid out anew from the text, then scrolled back to where each pane and the sidebar
        // stood (a window opened on the same scroll positions: a new application puts the
        // sidebar's list back at its top, as it does the panes).
        std::vector<RScrollVolume> Volumes;
        for (int32_t P = 0; P <= Win->FHighWorkPain; ++P)
            Volumes.push_back(Win->GetWork(TWorkPain(P)) ? Win->GetWork(TWorkPain(P))->Scroll->ScrollVolume() : RScrollVolume());
        const int32_t SidebarX = Win->SidebarScrollX, SidebarY = Win->SidebarScrollY;
        const TWorkPain Focus = Win->FFocusWorkPain;
        const bool Flashing = TimerFlashCaretEnabled();
        Win->ReflectWinStyle(true, false, false, false, true);
        // Applying the style starts the caret's flash. A display whose flash stood still (an
        // input's restart pending) keeps it still: the comparison leaves the next input the
        // timers it found, not a flash the writer's window never had.
        // Applying the style focuses the main pane; a window opened on the divided text with
        // the other pane focused is what the writer's window stands for.
        if (Focus != Win->FFocusWorkPain && Win->GetWork(Focus)) Win->ChangeWork(Focus);
        for (int32_t P = 0; P <= Win->FHighWorkPain && P < static_cast<int32_t>(Volumes.size()); ++P)
            if (TWork* W = Win->GetWork(TWorkPain(P))) W->Scroll->SetScrollVolume(Volumes[P]);
        if (Win->ScrollbarSidebar) {
            Win->ScrollbarSidebar->SetSidebarScrollX(SidebarX);
            Win->ScrollbarSidebar->SetSidebarScrollY(SidebarY);
        }
        if (!Flashing && TimerFlashCaretEnabled()) TimerFlashCaretStop(Win);
        Win->EditDraw->SetDrawCaretFlashOn(CaretOn);
        Win->EditDraw->SetDrawCaretEnable(CaretEnabled);
        Form->FormDraw();
        Pump(150);
        const TBitmap Fresh = Shot();
        const std::string After = Place(Work());
        const TRect Stale = screen_diff::Changed(Shown, Fresh);
        const bool SameSize = Shown.Width() == Fresh.Width() && Shown.Height() == Fresh.Height();
        if (Stale.Left > Stale.Right && SameSize && Before == After) return "";
        std::ostringstream Out;
        Out << "seed " << FSeed << " (" << FCase.Name << "), step " << Step << ", " << When << ": ";
        if (Before != After) Out << "laid out anew, the pane's place moved from [" << Before << "] to [" << After << "]; ";
        if (!SameSize) Out << "the display's picture is " << Shown.Width() << "x" << Shown.Height() << ", a fresh one "
                           << Fresh.Width() << "x" << Fresh.Height() << "; ";
        if (Stale.Left <= Stale.Right) Out << "the display differs from a fresh window within " << Box(Stale) << "; ";
        const char* Env = std::getenv("VELLUMO_WALK_DIR");
        const std::string Dir = std::string(Env ? Env : WALK_FAILURES) + "/" + FCase.Name + "-seed" +
                                std::to_string(FSeed) + "-step" + std::to_string(Step) +
                                (When == "at once" ? "-at-once" : "-settled");
        std::filesystem::create_directories(Dir);
        Shown.SaveToPngFile(Utf8ToString(Dir + "/display.png"));
        Fresh.SaveToPngFile(Utf8ToString(Dir + "/fresh.png"));
        TBitmap Diff = Fresh;
        for (int32_t Y = 0; Y < std::min(Diff.Height(), Shown.Height()); ++Y)
            for (int32_t X = 0; X < std::min(Diff.Width(), Shown.Width()); ++X)
                if ((Fresh.Pixel(X, Y) & 0xFFFFFF) != (Shown.Pixel(X, Y) & 0xFFFFFF)) Diff.SetPixel(X, Y, 0xFFFF00FF);
        Diff.SaveToPngFile(Utf8ToString(Dir + "/diff.png"));
        Out << "pictures in " << std::filesystem::absolute(Dir).string() << "\nsteps:";
        for (const std::string& L : FLog) Out << "\n  " << L;
        return Out.str();
    }

    const WalkCase FCase;
    const uint32_t FSeed;
    std::mt19937 FRandom;
    std::mt19937 FClock;
    std::vector<std::string> FLog;
    // A listed open fault ended the walk.
    bool FOpenMet = false;
};

class ScreenWalk : public testing::TestWithParam<WalkCase> {};

}  // namespace

// Each seed's walk from a newly opened window: after every step the display shows what a fresh
// window shows.
TEST_P(ScreenWalk, TheScreenIsAFreshRepaint) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    std::vector<uint32_t> Seeds = GetParam().KeptSeeds;
    if (const char* S = std::getenv("VELLUMO_WALK_SEED")) Seeds = {static_cast<uint32_t>(std::strtoul(S, nullptr, 10))};
    int Steps = 20;
    if (const char* S = std::getenv("VELLUMO_WALK_STEPS")) Steps = std::max(1, std::atoi(S));
    for (const uint32_t Seed : Seeds) {
        SCOPED_TRACE("seed " + std::to_string(Seed));
        Walker W(GetParam(), Seed);
        ASSERT_NE(W.Win, nullptr);
        const std::string Fault = W.Walk(Steps);
        if (!Fault.empty()) ADD_FAILURE() << Fault;
    }
}

// Ctrl+Tab moves the focus to the other pane of a divided window: the caret, its line and the
// focused pane's line number leave the one pane and show in the other at once.
TEST(ScreenWalkSteps, SwitchingPanesByKeyRepaintsBothPanes) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    for (const char16_t* Style : {u"分割横", u"分割縦"}) {
        Walker W(WalkCase{"divided", Style, {}}, 1);
        ASSERT_NE(W.Win->GetWork(wpSub1), nullptr);
        for (int i = 0; i < 2; ++i) {
            const TWorkPain Before = W.Win->FFocusWorkPain;
            EXPECT_EQ(W.After("other pane", [] {
                Xdo({"key", "ctrl+Tab"}, 120);
                Pump(150);
            }),
                      "");
            EXPECT_NE(W.Win->FFocusWorkPain, Before);
        }
    }
}

// A switch from the manuscript grid to a divided style, then the caret's flash: every tick turns
// the carets of both panes, so the display shows neither lit in the dark half and both in the lit
// half, as a fresh window does (a tick that redrew the focused pane alone left the other pane's
// caret in the phase of the last full paint).
TEST(ScreenWalkSteps, TheFlashAfterASwitchToADividedStyleTurnsBothPanesCarets) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    for (const char16_t* Divided : {u"分割縦", u"分割横"}) {
        Walker W(WalkCase{"manuscript_divided", u"原稿用紙升目", {}}, 1);
        EXPECT_EQ(W.After("style " + StringToUtf8(String(Divided)),
                          [&] {
                              ChangeFileStyle(String(Divided), true);
                              W.Win->ActiveEditor();
                              Pump(200);
                          }),
                  "");
        ASSERT_NE(W.Win->GetWork(wpSub1), nullptr);
        // At least one tick from the other half into the asked one.
        auto FlashTo = [&](bool Lit) {
            auto In = [&](bool On) { return TimerFlashCaretEnabled() && W.Win->EditDraw->DrawCaretFlashOn() == On; };
            for (int i = 0; i < 60 && !In(!Lit); ++i) Walker::RunTimers(100);
            for (int i = 0; i < 60 && !In(Lit); ++i) Walker::RunTimers(100);
            ASSERT_TRUE(In(Lit));
        };
        for (const bool Lit : {false, true, false})
            EXPECT_EQ(W.After(Lit ? "flash lit" : "flash dark", [&] { FlashTo(Lit); }), "");
    }
}

// The outline list centres the caret's chapter at every caret move: when the outline bar opened
// with that row already in view, the first move inside the chapter scrolls the list, and the
// display shows the scrolled list, not the one from before the move.
TEST(ScreenWalkSteps, ACaretMoveThatScrollsTheOutlineRepaintsIt) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    for (const char16_t* Style : {u"縦書き", u"標準"}) {
        Walker W(WalkCase{"outline", Style, {}}, 1);
        // A chapter in the list's lower half, the caret inside its first paragraph; the pointer
        // on the text, away from the list.
        W.Win->FocusWork()->Caret->JumpStringPoint(RStringPoint{3, 81}, cdNone, mcLeap);
        const TRect Body = W.Win->FocusWork()->BodyRect();
        const TPoint P = W.Form->ClientToScreen(TPoint{(Body.Left + Body.Right) / 2, (Body.Top + Body.Bottom) / 2});
        Xdo({"mousemove", std::to_string(P.X), std::to_string(P.Y)}, 100);
        EXPECT_EQ(W.After("toggle outline bar",
                          [&] {
                              ExecuteCommand(W.Win, cmOutlinebar);
                              W.Win->ActiveEditor();
                              Pump(100);
                          }),
                  "");
        ASSERT_TRUE(W.Win->Now.ShowOutlinebar);
        ASSERT_EQ(W.Win->SidebarScrollY, 0);
        EXPECT_EQ(W.After("caret End", [] { Xdo({"key", "End"}, 120); }), "");
        EXPECT_GT(W.Win->SidebarScrollY, 0);
    }
}

// A wheel notch in a paper view while the caret flashes, in its dark half: the scroll stops the
// flash, which turns the caret on, and the display shows the text one step on at once (the
// caret drawn before the picture's shift stood, with the whole new page, a second step on).
TEST(ScreenWalkSteps, AWheelNotchWhileTheCaretIsDarkShowsOneStepOn) {
    if (Skip()) GTEST_SKIP() << "needs an X display and xdotool";
    for (const char16_t* Style : {u"A4印刷", u"原稿用紙印刷"}) {
        Walker W(WalkCase{"paper_wheel", Style, {}}, 1);
        const TRect Body = W.Win->FocusWork()->BodyRect();
        const TPoint P = W.Form->ClientToScreen(TPoint{(Body.Left + Body.Right) / 2, (Body.Top + Body.Bottom) / 2});
        Xdo({"mousemove", std::to_string(P.X), std::to_string(P.Y)}, 100);
        for (const char* Button : {"5", "5", "4"}) {
            // The flash runs on until the caret stands dark.
            for (int i = 0; i < 40 && !(TimerFlashCaretEnabled() && !W.Win->EditDraw->DrawCaretFlashOn()); ++i)
                Walker::RunTimers(100);
            ASSERT_TRUE(TimerFlashCaretEnabled());
            ASSERT_FALSE(W.Win->EditDraw->DrawCaretFlashOn());
            EXPECT_EQ(W.After(std::string("wheel ") + Button, [&] { Xdo({"click", Button}, 200); }), "");
        }
    }
}

// A horizontal, a vertical and a manuscript style to start from (the walk switches among them),
// and papers side by side and stacked (among papers of both writing directions and the
// continuous views).
INSTANTIATE_TEST_SUITE_P(Styles, ScreenWalk,
                         testing::Values(WalkCase{"horizontal", u"標準", {3, 4, 11, 5002, 5006}},
                                         WalkCase{"vertical", u"縦書き", {3, 9, 7, 7001}},
                                         WalkCase{"manuscript", u"原稿用紙升目", {2, 5, 5005, 5006, 5002, 557921370, 905726723, 185857769}},
                                         WalkCase{"paper_side_by_side", u"A4印刷", {1, 2, 3, 4, 910322442, 660664578, 103790270},
                                                  &PaperStyles, true},
                                         WalkCase{"paper_stacked", u"原稿用紙印刷", {2, 3, 133633676, 660664578, 377639214, 760392433},
                                                  &PaperStyles, true}),
                         [](const testing::TestParamInfo<WalkCase>& I) { return std::string(I.param.Name); });
