// The sidebar of the program itself on a real display (xcb under Xvfb). One start of the program
// on a work with three heading levels, notes, side files of all three kinds and a file group
// serves every check: bookmarks are set with the program's keys, every sidebar kind is shown
// through a key, an action-bar button or a toolbar button (the toolbar's commands are set in the
// settings file) and its picture is taken from the X server and checked in its pixels; then, with
// xdotool, the split is dragged, a fold knot and a heading are clicked, the wheel is turned over
// the list and the close button is pressed; last the program ends by its own command and its
// settings file is read. The AI bar's answer comes from VELLUMO_TEST_AI_ANSWER: no service is
// asked. Where the program stands is read from its layout report (VELLUMO_LAYOUT_REPORT).
// The pictures are written as PNG files in "sidebar-shots" beside the program.
// Skipped without a display or without xdotool.
//
// - tests/shell_window/Vellumo3_sidebar_window_test.cpp starts the real program once on a work with
//   three heading levels, notes, bookmarks (set with Ctrl+F2), side files and a file group (written
//   into its settings file with the toolbar's commands), shows every sidebar kind through a key, an
//   action-bar or a toolbar button, and checks each picture from the X server against the layout
//   report (line ink, selection, knots, check boxes, line numbers, diary tints, the palette); then
//   drags the split, clicks a knot, a heading and the close button, turns the wheel, ends the
//   program with Alt+F4 and reads the settings and option files. Its pictures go to
//   build/sidebar-shots/.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../shell/ShellTestApp.h"
#include "ProgramRun.h"
#include "XdotoolRun.h"
#include "document/Unit_WritingSupport.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Form.h"
#include "platform/Vcl_IniFile.h"

namespace {

using namespace program_run;
using xdotool_run::Xdo;

// Three heading levels (the first chapter's first section has a child: its knot folds it), two
// notes, a word found twice, and enough chapters after them that the outline scrolls.
std::string WorkText() {
    std::string Text =
        "□第一章　始まり\n"
        "本文[<1]注[>1=nt注釈]の一行目。Vellum\n"
        "□□第一節\n"
        "節の本文。\n"
        "□□□小見出し\n"
        "小見出しの本文。Vellum\n"
        "□□第二節\n"
        "二節の本文[<2]二[>2=nt二つ目]。\n";
    for (int i = 2; i <= 41; ++i) Text += "□第" + std::to_string(i) + "章\n章の本文。\n";
    return Text;
}

// Outline lines of WorkText: the headings, in order.
constexpr int OutlineLines = 4 + 40;
// The string of the heading "□□第二節".
constexpr int SecondSectionString = 6;

// The rectangles of a report list ("L,T,R,B" or "line:L,T,R,B" joined by "/"; "-" an empty one).
std::vector<TRect> Rects(const std::string& Text) {
    std::vector<TRect> Out;
    size_t At = 0;
    while (At <= Text.size() && !Text.empty() && Text != "-") {
        const size_t End = std::min(Text.find('/', At), Text.size());
        const std::string Item = Text.substr(At, End - At);
        TRect R;
        if (Item == "-" || std::sscanf(Item.c_str() + (Item.find(':') == std::string::npos ? 0 : Item.find(':') + 1),
                                       "%d,%d,%d,%d", &R.Left, &R.Top, &R.Right, &R.Bottom) != 4)
            R = TRect();
        Out.push_back(R);
        At = End + 1;
    }
    return Out;
}

// The fold knots of the report by outline line.
std::map<int, TRect> Knots(const RLayout& L) {
    std::map<int, TRect> Out;
    const std::string& Text = L.Fields.at("sideknots");
    size_t At = 0;
    while (Text != "-" && At < Text.size()) {
        const size_t End = std::min(Text.find('/', At), Text.size());
        int Line = 0;
        TRect R;
        if (std::sscanf(Text.c_str() + At, "%d:%d,%d,%d,%d", &Line, &R.Left, &R.Top, &R.Right, &R.Bottom) == 5)
            Out[Line] = R;
        At = End + 1;
    }
    return Out;
}

int Int(const RLayout& L, const std::string& Name) { return L.Fields.count(Name) ? std::atoi(L.Fields.at(Name).c_str()) : -1; }

TPoint Middle(const TRect& R) { return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

int Channel(uint32_t C, int Shift) { return int((C >> Shift) & 0xFF); }

int Distance(uint32_t A, uint32_t B) {
    int D = 0;
    for (int Shift : {0, 8, 16}) D = std::max(D, std::abs(Channel(A, Shift) - Channel(B, Shift)));
    return D;
}

// A picture of the screen with the region's most frequent colour and its ink (pixels far from a
// back colour).
struct RShot {
    TBitmap Bitmap;
    TPoint Origin;  // the client point of the bitmap's top left

    uint32_t At(int32_t X, int32_t Y) const { return Bitmap.Pixel(X - Origin.X, Y - Origin.Y) & 0xFFFFFFu; }
    TRect Clip(const TRect& R) const {
        return TRect{std::max(R.Left, Origin.X), std::max(R.Top, Origin.Y),
                     std::min(R.Right, Origin.X + Bitmap.Width()), std::min(R.Bottom, Origin.Y + Bitmap.Height())};
    }
    uint32_t Dominant(const TRect& Region) const {
        std::map<uint32_t, int> Count;
        const TRect R = Clip(Region);
        for (int32_t Y = R.Top; Y < R.Bottom; ++Y)
            for (int32_t X = R.Left; X < R.Right; ++X) ++Count[At(X, Y)];
        uint32_t Most = 0;
        int N = 0;
        for (const auto& [C, K] : Count)
            if (K > N) N = K, Most = C;
        return Most;
    }
    int Ink(const TRect& Region, uint32_t Back, int Far = 80) const {
        int N = 0;
        const TRect R = Clip(Region);
        for (int32_t Y = R.Top; Y < R.Bottom; ++Y)
            for (int32_t X = R.Left; X < R.Right; ++X) N += Distance(At(X, Y), Back) > Far;
        return N;
    }
    int Colours(const TRect& Region) const {
        std::set<uint32_t> Seen;
        const TRect R = Clip(Region);
        for (int32_t Y = R.Top; Y < R.Bottom; ++Y)
            for (int32_t X = R.Left; X < R.Right; ++X) Seen.insert(At(X, Y));
        return static_cast<int>(Seen.size());
    }
};

// The program on the fixture, with what it last reported.
class SidebarProgram {
public:
    ShellScratchUser User;
    String Work;
    std::string Log;
    std::unique_ptr<Child> Program;
    RLayout L;

    SidebarProgram() {
        Work = User.Document("作品.txt", WorkText());
        // Side files of the three kinds, each with items.
        const std::pair<const Char*, const char*> SideFiles[] = {
            {CharactorKindText, "■ 主人公\n人物\n\nしゅじんこう\n■ 相棒\n人物\n■ 敵役\n人物\n"},
            {LibraryKindText, "■ 地図\n場所\n\nmap.png\n■ 年表\n"},
            {IdeaKindText, "■ 伏線\n筋\n\n\n\n\n鍵の在処\n■ 結末\n■ 題名\n"},
        };
        for (const auto& [Kind, Text] : SideFiles)
            User.Document(StringToUtf8(All_FileNameWithoutPathWithExt(WritingSupportFileName(Work, Kind))), Text);
        // The settings file: the regular files as the file bar's group, the toolbar below the tabs
        // with the bars that have no key and no action-bar button.
        const std::string DataFolder = User.Folder + "/data/Vellumo3";
        ::mkdir((User.Folder + "/data").c_str(), 0700);
        ::mkdir(DataFolder.c_str(), 0700);
        IniFile = DataFolder + "/Vellumo3.ini";
        TMemIniFile Ini(Utf8ToString(IniFile));
        Ini.WriteString(u"Option", u"ToolbarOnFileTab", u"0");
        Ini.WriteString(u"Option", u"ToolbarCommandNameTexts", u"Aibar,Fontbar,Colorbar");
        Ini.WriteString(u"Option", u"FilebarGroupIndex", u"1");  // the regular files (no added folders)
        Ini.WriteString(u"FileRegular", u"1", Work);
        Ini.WriteString(u"FileRegular", u"2", User.Document("短編.txt", "短い話。\n"));
        Ini.UpdateFile();
    }

    void Start() {
        LogFile = User.Folder + "/program.log";
        std::vector<std::string> Args{VELLUMO_PROGRAM, StringToUtf8(Work)};
        Program = std::make_unique<Child>(Args, LogFile,
                                          std::vector<std::pair<std::string, const char*>>{
                                              {"VELLUMO_LAYOUT_REPORT", "1"}, {"VELLUMO_TEST_AI_ANSWER", AiAnswer}});
    }

    // Waits until the report has settled (no new line for 0.4 s) with Accept true; false after
    // 20 seconds (L then holds the last report).
    bool Settle(const std::function<bool(const RLayout&)>& Accept) {
        std::string Last;
        const bool Settled =
            !SettledReport(LogFile, Accept, std::chrono::milliseconds(400), std::chrono::seconds(20), &Last).empty();
        L = ParseLayout(Last);
        return Settled;
    }
    bool SettleKind(int Kind) {
        return Settle([Kind](const RLayout& R) { return R.Has("sidebar") && Int(R, "sidekind") == Kind; });
    }

    // A click into the text first (the window's keys reach the editor while it is the active
    // part; the keys go to the window under the pointer), then the keys.
    bool Keys(const std::vector<std::string>& Keys) {
        std::vector<std::string> Args{"key", "--delay", "40"};
        Args.insert(Args.end(), Keys.begin(), Keys.end());
        return Click(Middle(L.Rect("body0"))) && Xdo(Args, 100);
    }
    bool Click(const TPoint& ClientPoint, const char* Button = "1") {
        const TPoint P = Screen(ClientPoint);
        return Xdo({"mousemove", std::to_string(P.X + 1), std::to_string(P.Y)}) &&
               Xdo({"mousemove", std::to_string(P.X), std::to_string(P.Y)}) && Xdo({"click", Button}, 150);
    }
    // Presses at From, moves to To in steps and releases there.
    bool Drag(const TPoint& From, const TPoint& To) {
        const TPoint A = Screen(From), B = Screen(To);
        bool Ok = Xdo({"mousemove", std::to_string(A.X), std::to_string(A.Y)}) && Xdo({"mousedown", "1"}, 100);
        for (int i = 1; i <= 5; ++i)
            Ok = Ok && Xdo({"mousemove", std::to_string(A.X + (B.X - A.X) * i / 5), std::to_string(A.Y + (B.Y - A.Y) * i / 5)}, 60);
        return Xdo({"mouseup", "1"}, 150) && Ok;
    }
    TPoint Screen(const TPoint& ClientPoint) const {
        const TPoint O = L.Origin();
        return TPoint{O.X + ClientPoint.X, O.Y + ClientPoint.Y};
    }

    // The sidebar as it stands on the screen, also written as a PNG file.
    RShot Shot(const std::string& Name) const {
        const TRect S = L.Rect("sidebar");
        const TPoint O = L.Origin();
        RShot Result{Vcl_GrabScreen(TRect{O.X + S.Left, O.Y + S.Top, O.X + S.Right, O.Y + S.Bottom}), TPoint{S.Left, S.Top}};
        const std::string Program = VELLUMO_PROGRAM;
        const std::string Folder = Program.substr(0, Program.rfind('/') + 1) + "sidebar-shots";
        ::mkdir(Folder.c_str(), 0755);
        Result.Bitmap.SaveToPngFile(Utf8ToString(Folder + "/" + Name + ".png"));
        return Result;
    }

    // The band of list line I of the report.
    TRect LineBand(int I, const TRect& Column) const {
        const int Top = L.Rect("sidebody").Top + I * Int(L, "sideline") - Int(L, "sidetop");
        return TRect{Column.Left, Top, Column.Right, Top + Int(L, "sideline")};
    }

    // The program's last words on standard error (its layout report lines left out).
    std::string LogTail() const {
        std::istringstream In(ReadFile(LogFile));
        std::string Line, Tail;
        while (std::getline(In, Line))
            if (Line.rfind("vellumo-layout ", 0) != 0) Tail += Line + "\n";
        return Tail.size() > 3000 ? Tail.substr(Tail.size() - 3000) : Tail;
    }

    std::string IniFile;
    std::string LogFile;
    static constexpr const char* AiAnswer = "あらすじ：猫が名前を探す話。";
};

// Every line of the list that the body shows has ink in its band; the band after the last line
// (when the body shows it) has none. A list scrolled to its selected line (the font bar) is
// checked from its first whole line in view.
void ExpectLinesInked(const SidebarProgram& P, const RShot& Shot, uint32_t Back, int Lines) {
    // The bands stop short of the body's right edge, where the list's scrollbar stands.
    TRect Body = P.L.Rect("sidebody");
    Body.Right = Body.Left + (Body.Right - Body.Left) * 4 / 5;
    const int LH = Int(P.L, "sideline");
    const int ScrollTop = Int(P.L, "sidetop");
    const int First = (ScrollTop + LH - 1) / LH;
    const int Shown = std::min(Lines - First, (Body.Bottom - Body.Top - (First * LH - ScrollTop)) / LH);
    for (int I = First; I < First + Shown; ++I) EXPECT_GT(Shot.Ink(P.LineBand(I, Body), Back), 5) << "line " << I;
    if (Lines > 0 && Lines * LH + LH <= Body.Bottom - Body.Top) {
        EXPECT_EQ(Shot.Ink(P.LineBand(Lines, Body), Back), 0) << "after the last line";
    }
}

struct RKindCase {
    const char* Name;
    int Kind;
    int Lines;  // -1: any number above 0
};

TEST(SidebarProgramWindow, EveryKindOnTheScreenAndTheMouseOnTheBar) {
    if (!OnDisplay() || !xdotool_run::HaveXdotool()) GTEST_SKIP() << "needs an X display and xdotool (scripts/test runs this under xvfb-run)";
    SidebarProgram P;
    P.Start();
    ASSERT_TRUE(P.Settle([](const RLayout& R) { return R.Has("body0") && R.Has("actionbuttons") && R.Has("toolbuttons"); }))
        << ReadFile(P.LogFile);
    ASSERT_FALSE(P.L.Has("sidebar")) << "the work opens without its sidebar";

    // Bookmarks on the first chapter's body line and on the first section's body line.
    ASSERT_TRUE(P.Keys({"ctrl+Home", "Down", "ctrl+F2", "Down", "Down", "ctrl+F2", "ctrl+Home"}));

    ASSERT_EQ(Rects(P.L.Fields.at("toolbuttons")).size(), 3u);
    // How each kind is reached: a key, or a button of the action bar or the toolbar (its place
    // read when it is clicked: buttons come and go with the document's bookmarks and notes).
    struct RWay {
        int Kind;
        std::string Key;
        const char* Bar;
        int Button;
    };
    const std::vector<RWay> Ways = {
        {sbFile, "ctrl+j", "", 0},           {sbOutline, "ctrl+Home ctrl+l", "", 0}, {sbFind, "ctrl+f", "", 0},
        {sbBookmark, "ctrl+b", "", 0},       {sbNote, "", "actionbuttons", 4},       {sbCharacter, "", "actionbuttons", 5},
        {sbLibrary, "", "actionbuttons", 6}, {sbIdea, "", "actionbuttons", 7},       {sbAi, "", "toolbuttons", 0},
        {sbFont, "", "toolbuttons", 1},      {sbColor, "", "toolbuttons", 2},        {sbCust, "ctrl+q", "", 0},
    };
    const RKindCase Cases[] = {
        {"file", sbFile, 2},        {"outline", sbOutline, OutlineLines}, {"find", sbFind, 2},
        {"bookmark", sbBookmark, 2}, {"note", sbNote, 2},                 {"character", sbCharacter, 3},
        {"library", sbLibrary, 2},  {"idea", sbIdea, 3},                  {"settings", sbCust, -1},
        // After the settings: its command closes the font and colour bars.
        {"ai", sbAi, 0},            {"font", sbFont, -1},                {"colour", sbColor, 0},
    };
    for (const RKindCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const RWay& Way = *std::find_if(Ways.begin(), Ways.end(), [&](const RWay& W) { return W.Kind == C.Kind; });
        if (!Way.Key.empty()) {
            std::vector<std::string> Keys;
            std::istringstream In(Way.Key);
            for (std::string K; In >> K;) Keys.push_back(K);
            ASSERT_TRUE(P.Keys(Keys));
        } else {
            const TRect Button = Rects(P.L.Fields.at(Way.Bar)).at(static_cast<size_t>(Way.Button));
            ASSERT_TRUE(IsRectNotEmpty(Button)) << "the button is shown";
            ASSERT_TRUE(P.Click(Middle(Button)));
        }
        ASSERT_TRUE(P.SettleKind(C.Kind)) << "last report: sidekind=" << Int(P.L, "sidekind")
                                          << " sidebar=" << P.L.Fields["sidebar"] << "\n" << P.LogTail();
        if (C.Kind == sbFind) {
            // The find input has the keyboard: a word typed and entered lists its hits.
            ASSERT_TRUE(Xdo({"type", "--delay", "40", "Vellum"}) && Xdo({"key", "Return"}, 200));
            ASSERT_TRUE(P.Settle([](const RLayout& R) { return Int(R, "sidelines") == 2; }))
                << "hits: " << Int(P.L, "sidelines") << P.Shot("2-find-typed").Bitmap.Width();
        }
        if (C.Lines >= 0) EXPECT_EQ(Int(P.L, "sidelines"), C.Lines);
        else EXPECT_GT(Int(P.L, "sidelines"), 0);
        const RShot Shot = P.Shot(std::to_string(C.Kind) + "-" + C.Name);
        const TRect Sidebar = P.L.Rect("sidebar");
        const uint32_t Back = Shot.Dominant(P.L.Rect("sidebody"));
        ExpectLinesInked(P, Shot, Back, C.Lines >= 0 ? C.Lines : Int(P.L, "sidelines"));

        switch (C.Kind) {
            case sbOutline: {
                // A knot on each heading with children, line numbers, and the caret's heading
                // selected in the number column.
                const std::map<int, TRect> K = Knots(P.L);
                EXPECT_EQ(K.size(), 2u);
                for (const auto& [Line, R] : K) EXPECT_GT(Shot.Ink(R, Back), 3) << "knot of line " << Line;
                ASSERT_TRUE(P.L.Has("sidelineno"));
                const TRect No = P.L.Rect("sidelineno");
                for (int I = 0; I < 5; ++I) EXPECT_GT(Shot.Ink(P.LineBand(I, No), Back), 3) << "number of line " << I;
                EXPECT_NE(Shot.Dominant(P.LineBand(0, No)), Shot.Dominant(P.LineBand(2, No))) << "the caret's heading";
                // The check boxes (their style switch on Shift+Alt+X): a box beside each heading,
                // and a click checks one.
                ASSERT_TRUE(Xdo({"key", "shift+alt+x"}, 100));
                ASSERT_TRUE(P.Settle([](const RLayout& R) {
                    const std::vector<TRect> Boxes = Rects(R.Fields.count("sidechecks") ? R.Fields.at("sidechecks") : "-");
                    return !Boxes.empty() && IsRectNotEmpty(Boxes[0]);
                }));
                const std::vector<TRect> Boxes = Rects(P.L.Fields["sidechecks"]);
                const RShot Boxed = P.Shot("1-outline-checks");
                for (int I = 0; I < 5; ++I) EXPECT_GT(Boxed.Ink(Boxes[static_cast<size_t>(I)], Back, 60), 3) << "box " << I;
                const int Empty = Boxed.Ink(Boxes[0], Back, 60);
                ASSERT_TRUE(P.Click(Middle(Boxes[0])));
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                EXPECT_GT(P.Shot("1-outline-checked").Ink(Boxes[0], Back, 60), Empty) << "the checked box";
                break;
            }
            case sbFile: {
                // A click selects a file's line: its band takes the selection colour, the other
                // lines the list's own.
                const TRect Body = P.L.Rect("sidebody");
                const uint32_t Plain = Shot.Dominant(P.LineBand(3, Body));
                EXPECT_EQ(Shot.Dominant(P.LineBand(1, Body)), Plain);
                ASSERT_TRUE(P.Click(Middle(P.LineBand(1, Body))));
                const RShot Selected = P.Shot("0-file-selected");
                EXPECT_NE(Selected.Dominant(P.LineBand(1, Body)), Plain);
                EXPECT_EQ(Selected.Dominant(P.LineBand(0, Body)), Plain);
                break;
            }
            case sbAi:
            case sbColor: {
                // No list: the answer's text, or the palette's many colours, below the title.
                TRect Below = Sidebar;
                Below.Top = P.L.Rect("sidebody").Top;
                if (C.Kind == sbAi) {
                    EXPECT_GT(Shot.Ink(Below, Back), 100) << "the answer's text";
                } else {
                    EXPECT_GT(Shot.Colours(Below), 500) << "the palette";
                }
                break;
            }
            default: break;
        }
    }

    // --- The outline under the mouse, the caret in the second chapter's text (string 9: below
    // the heading to be folded, and the outline keeps its top).
    std::vector<std::string> ToChapterTwo{"ctrl+Home"};
    ToChapterTwo.insert(ToChapterTwo.end(), 9, "Down");
    ToChapterTwo.push_back("ctrl+l");
    ASSERT_TRUE(P.Keys(ToChapterTwo));
    ASSERT_TRUE(P.SettleKind(sbOutline));
    const int Dpi = Int(P.L, "dpi");
    ASSERT_GT(Dpi, 0);

    // The split: never below the least width, never over 80 % of the sidebar and editor, else
    // where it is let go.
    {
        const TRect Side = P.L.Rect("sidebar"), Editor = P.L.Rect("editor");
        const int Least = 200 * Dpi / 96;  // the default SidebarMinWidth
        const int Most = static_cast<int>(0.8 * (Editor.Right - Side.Left));
        const struct {
            const char* Name;
            int ToX, Width;
        } Drags[] = {
            {"below the least", Side.Left + 40, Least},
            {"over 80 %", Editor.Right - 4, Most},
            {"between", Side.Left + 300, 300},
        };
        for (const auto& D : Drags) {
            SCOPED_TRACE(D.Name);
            const TRect Split = P.L.Rect("sidesplit");
            const TPoint Grip = Middle(Split);
            // The width is the pointer's distance from the sidebar's outer edge.
            ASSERT_TRUE(P.Drag(Grip, TPoint{D.ToX, Grip.Y}));
            EXPECT_TRUE(P.Settle([&](const RLayout& R) {
                return R.Has("sidebar") && R.Rect("sidebar").Right - R.Rect("sidebar").Left == D.Width;
            })) << "width " << P.L.Rect("sidebar").Right - P.L.Rect("sidebar").Left;
        }
    }
    P.Shot("1-outline-300");

    // A fold knot folds its heading (its child leaves the outline) and the caret stays.
    const std::string Caret = P.L.Fields["caret"];
    ASSERT_EQ(Caret, "9,1");
    {
        const std::map<int, TRect> K = Knots(P.L);
        ASSERT_TRUE(K.count(1)) << "the first section has a child";
        ASSERT_TRUE(P.Click(Middle(K.at(1))));
        EXPECT_TRUE(P.Settle([](const RLayout& R) { return Int(R, "sidelines") == OutlineLines - 1; }));
        EXPECT_EQ(P.L.Fields["caret"], Caret);
        P.Shot("1-outline-folded");
    }

    // A heading's text moves the caret there and hands the keyboard to the editor: typing goes
    // into the text.
    {
        const TRect Body = P.L.Rect("sidebody");
        ASSERT_TRUE(P.Click(Middle(P.LineBand(2, Body))));  // the second section, below the folded one
        EXPECT_TRUE(P.Settle([](const RLayout& R) { return R.Fields.at("caret").rfind(std::to_string(SecondSectionString) + ",", 0) == 0; }))
            << P.L.Fields["caret"];
        ASSERT_TRUE(Xdo({"key", "End"}) && Xdo({"type", "--delay", "40", "Q"}) && Xdo({"key", "ctrl+s"}, 300));
        std::istringstream Saved(ReadFile(StringToUtf8(P.Work)));
        std::string Line;
        for (int I = 0; I <= SecondSectionString && std::getline(Saved, Line); ++I) {}
        EXPECT_NE(Line.find('Q'), std::string::npos) << Line;
    }

    // A wheel notch over the list scrolls two UI lines, back up it returns.
    {
        ASSERT_EQ(Int(P.L, "sidetop"), 0);
        const int Step = 2 * Int(P.L, "uiline");
        const TPoint Over = Middle(P.L.Rect("sidebody"));
        ASSERT_TRUE(P.Click(Over, "5"));
        EXPECT_TRUE(P.Settle([&](const RLayout& R) { return Int(R, "sidetop") == Step; })) << Int(P.L, "sidetop");
        ASSERT_TRUE(P.Click(Over, "4"));
        EXPECT_TRUE(P.Settle([](const RLayout& R) { return Int(R, "sidetop") == 0; })) << Int(P.L, "sidetop");
    }

    // The close button hides the sidebar (on the bookmark bar: the outline's list runs up beside
    // the button, and its scrollbar, woken by the pointer, keeps the button from lighting up).
    ASSERT_TRUE(P.Keys({"ctrl+b"}));
    ASSERT_TRUE(P.SettleKind(sbBookmark));
    ASSERT_TRUE(P.Click(Middle(P.L.Rect("sidebatu"))));
    EXPECT_TRUE(P.Settle([](const RLayout& R) { return !R.Has("sidebar"); }));

    // The diary: this year's days, weekends and holidays tinted (the list shows today in its
    // middle: the lines in view are checked).
    ASSERT_TRUE(P.Click(Middle(Rects(P.L.Fields.at("actionbuttons")).at(11))));
    ASSERT_TRUE(P.SettleKind(sbDiary));
    {
        const RShot Shot = P.Shot("9-diary");
        const TRect Body = P.L.Rect("sidebody");
        const uint32_t Back = Shot.Dominant(Body);
        const int LH = Int(P.L, "sideline");
        const int Rows = (Body.Bottom - Body.Top) / LH - 1;
        const int First = (Int(P.L, "sidetop") + LH - 1) / LH;
        ExpectLinesInked(P, Shot, Back, Int(P.L, "sidelines"));
        int Reddish = 0, Bluish = 0;
        for (int I = First; I < First + Rows && I < Int(P.L, "sidelines"); ++I) {
            const uint32_t C = Shot.Dominant(P.LineBand(I, Body));
            if (C == Back) continue;
            // Red minus blue against the list's own.
            const int Tint = (Channel(C, 16) - Channel(C, 0)) - (Channel(Back, 16) - Channel(Back, 0));
            Reddish += Tint > 4;
            Bluish += Tint < -4;
        }
        EXPECT_GE(Reddish, 2) << "Sundays";
        EXPECT_GE(Bluish, 2) << "Saturdays";
    }

    // The program ends by its own command and has stored the split's width at 96 DPI.
    ASSERT_TRUE(P.Keys({"alt+F4"}));
    EXPECT_EQ(P.Program->Wait(std::chrono::seconds(20)), 0) << ReadFile(P.LogFile).substr(0, 2000);
    const TMemIniFile Ini(Utf8ToString(P.IniFile));
    EXPECT_EQ(Ini.ReadInteger(u"Option", u"OutlinebarWidth", 0), 300 * 96 / Dpi);
    // Each document keeps whether its sidebar was shown: the work's was closed, the diary's was
    // open when the program ended.
    int Documents = 0;
    for (const auto& Entry : std::filesystem::directory_iterator(P.User.Folder.path + "/Documents/Vellumo3/FileOption")) {
        const std::string Name = Entry.path().filename().string();
        const bool IsWork = Name.find("_作品.ini") != std::string::npos, IsDiary = Name.find("_Diary") != std::string::npos;
        if (!IsWork && !IsDiary) continue;
        ++Documents;
        const TMemIniFile Option(Utf8ToString(Entry.path().string()));
        TStringList Sections;
        Option.ReadSections(Sections);
        ASSERT_EQ(Sections.Count(), 1) << Name;
        EXPECT_EQ(Option.ReadString(Sections[0], u"SidebarVisibleOfFile", u"0"), IsDiary ? u"1" : u"0") << Name;
    }
    EXPECT_EQ(Documents, 2);
}

}  // namespace
