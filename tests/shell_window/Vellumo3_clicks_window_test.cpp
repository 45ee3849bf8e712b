// The program itself on a real display (xcb under Xvfb), driven from outside with xdotool: a
// child process with its XDG folders in a temporary directory, its ini file written before it
// starts, its parts found through its layout report (VELLUMO_LAYOUT_REPORT), and what it does
// read back from the screen, its ini file and the documents on disk. One start serves the
// toolbar, the action bar, the file list, the colour palette and the settings bar; another types
// into the find bar with a real input method. Skipped without a display or without xdotool.
// With VELLUMO_SHOTS set to a folder, every screen grab is also written there as a PNG.

#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../shell/ShellTestApp.h"
#include "ProgramRun.h"
#include "XdotoolRun.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_Form.h"
#include "platform/Vcl_IniFile.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_StyleList.h"

namespace {

using namespace program_run;
using xdotool_run::Pump;
using xdotool_run::Xdo;

bool Ready() { return OnDisplay() && xdotool_run::HaveXdotool(); }

// The program's ini file under the scratch user's data folder.
String IniName(const ShellScratchUser& User) { return Utf8ToString(User.Folder + "/data/Vellumo3/Vellumo3.ini"); }

// The running program: its latest layout report and clicks at the rectangles it names.
class TProgram {
public:
    TProgram(const ShellScratchUser& User, const std::vector<std::string>& Args,
             const std::vector<std::pair<std::string, const char*>>& Env = {})
        : FErrorFile(User.Folder + "/program.log"), FProgram(WithProgram(Args), FErrorFile, WithReport(Env)) {}

    // The latest report once it satisfies Accept (waits up to Seconds); an empty report when it
    // never did.
    RLayout Await(const std::function<bool(const RLayout&)>& Accept, int Seconds = 15) {
        const auto Until = Clock::now() + std::chrono::seconds(Seconds);
        while (Clock::now() < Until) {
            const RLayout L = Latest();
            if (!L.Fields.empty() && Accept(L)) {
                FLast = L;
                return L;
            }
            Pump(50);
        }
        return RLayout();
    }
    RLayout Latest() const {
        std::istringstream In(ReadFile(FErrorFile));
        std::string Line, Last;
        while (std::getline(In, Line))
            if (Line.rfind("vellumo-layout ", 0) == 0) Last = Line;
        return ParseLayout(Last);
    }
    TPoint Screen(const TPoint& Client) const {
        const TPoint O = FLast.Origin();
        return TPoint{O.X + Client.X, O.Y + Client.Y};
    }
    static TPoint Middle(const TRect& R) { return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }
    void MoveTo(const TPoint& Client) {
        const TPoint P = Screen(Client);
        // A pixel beside it first, so the form sees a move onto the target.
        Xdo({"mousemove", std::to_string(P.X + 1), std::to_string(P.Y + 1)});
        Xdo({"mousemove", std::to_string(P.X), std::to_string(P.Y)}, 100);
    }
    void Click(const TRect& R, int Count = 1) {
        MoveTo(Middle(R));
        Xdo({"click", "--repeat", std::to_string(Count), "--delay", "80", "1"}, 400);
    }
    // The named rectangle of the last report (its middle clicked), failing the test when absent.
    bool ClickNamed(const std::string& Name, int Count = 1) {
        if (!FLast.Has(Name)) {
            ADD_FAILURE() << Name << " is not in the report: " << Report();
            return false;
        }
        Click(FLast.Rect(Name), Count);
        return true;
    }
    // The client area as the X server shows it.
    TBitmap Shot() const {
        const TPoint O = FLast.Origin();
        const TRect C = FLast.Rect("client");
        TBitmap B = Vcl_GrabScreen(TRect{O.X, O.Y, O.X + C.Right, O.Y + C.Bottom});
        if (const char* Dir = std::getenv("VELLUMO_SHOTS")) {
            static int N = 0;
            B.SaveToPngFile(Utf8ToString(std::string(Dir) + "/shot" + std::to_string(++N) + ".png"));
        }
        return B;
    }
    // Its top-level window gets the keyboard.
    void Focus() {
        Xdo({"search", "--sync", "--onlyvisible", "--pid", std::to_string(FProgram.Pid()), ".*", "windowfocus", "--sync"}, 200);
    }
    const RLayout& Last() const { return FLast; }
    // The report's words and what else the program wrote on its standard error.
    std::string Report() const {
        std::istringstream In(ReadFile(FErrorFile));
        std::string Text, Line;
        while (std::getline(In, Line))
            if (Line.rfind("vellumo-layout ", 0) != 0) Text += Line + "\n";
        for (const auto& [K, V] : FLast.Fields) Text += K + "=" + V + " ";
        return Text;
    }
    const std::string& ErrorFile() const { return FErrorFile; }

private:
    // The program built with the tests, or a copy of it named by VELLUMO_PROGRAM (the real
    // input method's session runs a copy its user can read).
    static std::vector<std::string> WithProgram(std::vector<std::string> Args) {
        const char* Copy = std::getenv("VELLUMO_PROGRAM");
        Args.insert(Args.begin(), Copy && *Copy ? Copy : VELLUMO_PROGRAM);
        return Args;
    }
    static std::vector<std::pair<std::string, const char*>> WithReport(std::vector<std::pair<std::string, const char*>> Env) {
        Env.emplace_back("VELLUMO_LAYOUT_REPORT", "1");
        return Env;
    }
    std::string FErrorFile;
    Child FProgram;
    RLayout FLast;
};

std::string ButtonName(const char* Bar, TCommand Command) {
    return std::string("part:") + Bar + "#" + std::to_string(static_cast<int32_t>(Command));
}

uint32_t Rgb(TAlphaColor C) { return C & 0xFFFFFFu; }

int Distance(uint32_t A, uint32_t B) {
    int D = 0;
    for (int Shift : {0, 8, 16}) D = std::max(D, std::abs(int((A >> Shift) & 0xFF) - int((B >> Shift) & 0xFF)));
    return D;
}

// The most frequent colour of a region (its back), the colour farthest from it among those of a
// few pixels at least (the core of the text's strokes: their edges blend towards the back), the
// number of pixels far from the back and the lowest row that has some.
struct RInk {
    uint32_t Back = 0, Ink = 0;
    int InkPixels = 0;
    int32_t InkBottom = -1;
};

RInk InkOf(const TBitmap& Shot, const TRect& R) {
    std::map<uint32_t, int> Count;
    for (int32_t Y = std::max(R.Top, 0); Y < std::min(R.Bottom, Shot.Height()); ++Y)
        for (int32_t X = std::max(R.Left, 0); X < std::min(R.Right, Shot.Width()); ++X) ++Count[Rgb(Shot.Pixel(X, Y))];
    RInk Result;
    int Most = 0;
    for (const auto& [C, N] : Count)
        if (N > Most) Most = N, Result.Back = C;
    int Far = 0;
    for (const auto& [C, N] : Count) {
        const int D = Distance(C, Result.Back);
        if (D > 96) Result.InkPixels += N;
        if (N >= 3 && D > Far) Far = D, Result.Ink = C;
    }
    for (int32_t Y = std::max(R.Top, 0); Y < std::min(R.Bottom, Shot.Height()); ++Y) {
        int Row = 0;
        for (int32_t X = std::max(R.Left, 0); X < std::min(R.Right, Shot.Width()); ++X)
            Row += Distance(Rgb(Shot.Pixel(X, Y)), Result.Back) > 96;
        if (Row >= 3) Result.InkBottom = Y;
    }
    return Result;
}

// Where a pane's text lies: right of the line numbers, clear of the bars along its edges.
TRect TextColumn(const TRect& Body) {
    const int32_t W = Body.Right - Body.Left;
    return TRect{Body.Left + W / 8, Body.Top, Body.Left + W / 2, Body.Bottom - 10};
}

// A few lines of text: enough ink in the body to find the text colour on the screen.
std::string BodyText(const char* Line, int Count) {
    std::string Text;
    for (int i = 0; i < Count; ++i) Text += Line;
    return Text;
}

// The options of the first start: both bars shown, the toolbar with the save and colour-bar
// buttons, the file list on the folder of the documents.
void WriteStartIni(const ShellScratchUser& User, const std::function<void(TAppOption&)>& Also = {}) {
    ForceFolders(Utf8ToString(User.Folder + "/data/Vellumo3"));
    TMemIniFile Ini(IniName(User));
    TAppOption O(&Ini);
    O.ReadIniAppOption();
    O.ToolbarVisible = O.ActionbarVisible = true;
    O.ToolbarOnFileTab = false;
    O.ToolbarCommandNameTexts.SetCommaText(u"FileSave,Colorbar,Copy");
    O.DefaultDocumentPath = Utf8ToString(User.Folder + "/docs/");
    O.FilebarGroupAddPathTexts.Clear();
    O.FilebarGroupIndex = 0;  // the first group after the added folders: the default document folder
    if (Also) Also(O);
    ASSERT_TRUE(O.WriteIniAppOption());
}

// The stored options as the program left them.
struct RStored {
    explicit RStored(const ShellScratchUser& User) : Ini(IniName(User)), Option(&Ini) { Option.ReadIniAppOption(); }
    TMemIniFile Ini;
    TAppOption Option;
};

TEST(ProgramClicks, BarsFileListPaletteAndSettingsRunInTheRealProgram) {
    if (!Ready()) GTEST_SKIP() << "needs an X display and xdotool (scripts/test runs this under xvfb-run)";
    Vcl_EnsureApplication();
    ShellScratchUser User;
    const String A = User.Document("a.txt", BodyText("吾輩は猫である。名前はまだ無い。\n", 6));
    User.Document("b.txt", BodyText("どこで生れたかとんと見当がつかぬ。\n", 20));
    User.Document("c.txt", "三つ目\n");
    WriteStartIni(User);
    TProgram P(User, {StringToUtf8(A)});
    const std::string Save = ButtonName("Toolbar", cmFileSave);
    RLayout L = P.Await([&](const RLayout& L) { return L.Has(Save) && L.Has("part:Actionbar"); }, 30);
    ASSERT_FALSE(L.Fields.empty()) << ReadFile(P.ErrorFile());
    P.Focus();

    // 1. Typing makes the document modified; the toolbar's save button writes it.
    P.Click(L.Rect("body0"));
    ASSERT_TRUE(Xdo({"type", "--delay", "40", "xyz"}, 300));
    ASSERT_TRUE(P.ClickNamed(Save));
    EXPECT_NE(ReadFile(StringToUtf8(A)).find("xyz"), std::string::npos) << "the save button saved the typed text";

    // 2. The action bar's first button shows the file list: three documents of the folder.
    ASSERT_TRUE(P.ClickNamed(ButtonName("Actionbar", cmFilebar)));
    L = P.Await([](const RLayout& L) { return L.Has("sidebar") && L.Fields.at("sidekind") == std::to_string(sbFile); });
    ASSERT_FALSE(L.Fields.empty()) << "the file list did not show: " << P.Report();
    EXPECT_EQ(L.Fields.at("sidelines"), "3") << P.Report();
    ASSERT_TRUE(L.Has("side1"));
    // Its lines carry the names: ink in the second line.
    EXPECT_GT(InkOf(P.Shot(), L.Rect("side1")).InkPixels, 20);

    // 3. A double-click on "b" opens it: the body shows its twenty lines where a had six.
    const TRect BodyOfA = L.Rect("body0");
    const int32_t BottomOfA = InkOf(P.Shot(), TextColumn(BodyOfA)).InkBottom - BodyOfA.Top;
    ASSERT_TRUE(P.ClickNamed("side1", 2));
    L = P.Await([](const RLayout& L) { return !L.Has("sidebar"); }) ;
    ASSERT_FALSE(L.Fields.empty()) << "opening a file from the list closes the list: " << P.Report();
    const TRect BodyOfB = L.Rect("body0");
    EXPECT_GT(InkOf(P.Shot(), TextColumn(BodyOfB)).InkBottom - BodyOfB.Top, 3 * BottomOfA) << "b's twenty lines on the screen";
    EXPECT_EQ(std::system(("xdotool search --onlyvisible --name 'b\\.txt' >/dev/null 2>&1")), 0)
        << "the window's caption names the opened document";

    // 4. The toolbar's colour-bar button shows the palette; a drag over its square recolours the
    // pane's text on the screen and in the ini file.
    ASSERT_TRUE(P.ClickNamed(ButtonName("Toolbar", cmColorbar)));
    L = P.Await([](const RLayout& L) { return L.Has("part:ColorPalette.square"); });
    ASSERT_FALSE(L.Fields.empty()) << "the colour bar did not show: " << P.Report();
    const TRect Text = TextColumn(L.Rect("body0"));
    const RInk Before = InkOf(P.Shot(), Text);
    std::map<String, TAlphaColor> StoredBefore;
    {
        RStored S(User);
        for (int32_t i = 0; i < S.Option.StyleList().AllStyleCount(); ++i) {
            const RWinStyle W = S.Option.StyleList().GetWinStyleByIndex(i);
            StoredBefore[W.StyleName] = W.WorkStyles[wpMain].NormalFontTextColor;
        }
    }
    const TRect Sq = L.Rect("part:ColorPalette.square");
    const TPoint From = P.Screen(TPoint{Sq.Right - 3, Sq.Top + 3});
    const TPoint To = P.Screen(TPoint{Sq.Left + (Sq.Right - Sq.Left) * 3 / 4, Sq.Top + (Sq.Bottom - Sq.Top) / 3});
    Xdo({"mousemove", std::to_string(From.X), std::to_string(From.Y)});
    Xdo({"mousedown", "1"}, 100);
    for (int i = 1; i <= 4; ++i)
        Xdo({"mousemove", std::to_string(From.X + (To.X - From.X) * i / 4), std::to_string(From.Y + (To.Y - From.Y) * i / 4)},
            80);
    Xdo({"mouseup", "1"}, 600);
    const RInk After = InkOf(P.Shot(), Text);
    EXPECT_GT(Distance(After.Ink, Before.Ink), 40) << std::hex << Before.Ink << " -> " << After.Ink;
    {
        RStored S(User);
        int Changed = 0;
        for (int32_t i = 0; i < S.Option.StyleList().AllStyleCount(); ++i) {
            const RWinStyle W = S.Option.StyleList().GetWinStyleByIndex(i);
            const TAlphaColor C = W.WorkStyles[wpMain].NormalFontTextColor;
            if (StoredBefore.count(W.StyleName) && StoredBefore[W.StyleName] == C) continue;
            ++Changed;
            EXPECT_LE(Distance(Rgb(C), After.Ink), 8) << "the stored colour is the one on the screen";
        }
        EXPECT_EQ(Changed, 1) << "the window's style, and only it, keeps the new colour";
    }

    // 5. The settings bar: the toolbar's command list typed into the option editor and applied
    // leaves two buttons on the toolbar and keeps the list in the window's style.
    // The settings button first closes the colour bar (an option bar of its own), then opens.
    ASSERT_TRUE(P.ClickNamed(ButtonName("Actionbar", cmCustbar)));
    ASSERT_FALSE(P.Await([](const RLayout& L) { return !L.Has("sidebar"); }).Fields.empty());
    ASSERT_TRUE(P.ClickNamed(ButtonName("Actionbar", cmCustbar)));
    L = P.Await([](const RLayout& L) { return L.Has("sidebar") && L.Fields.at("sidekind") == std::to_string(sbCust); });
    ASSERT_FALSE(L.Fields.empty()) << "the settings bar did not show: " << P.Report();
    // It opens on the basic options; the toolbar's command list is listed under all of them (the
    // category list's last entry, chosen by keys in the opened list).
    ASSERT_TRUE(P.ClickNamed("part:OptioneCategory.b" + std::to_string(ebkInRight)));
    P.Focus();
    ASSERT_TRUE(Xdo({"key", "--repeat", "40", "--delay", "20", "Down"}, 100));
    ASSERT_TRUE(Xdo({"key", "Return"}, 300));
    const String Filter = OptionNameFilter;
    OptionNameFilter = u"すべての設定項目";
    RefreshOptionNameList();
    OptionNameFilter = Filter;
    // Every option the bar offers: all but the internal ones.
    const std::string AllOffered = std::to_string(OptionNameList().Count());
    L = P.Await([&](const RLayout& L) { return L.Has("sidelines") && L.Fields.at("sidelines") == AllOffered; });
    ASSERT_FALSE(L.Fields.empty()) << "the settings bar did not list every option: " << P.Report();
    int32_t Row = -1;
    for (int32_t i = 0; i < OptionNameList().Count(); ++i)
        if (OptionNameListIndex(i) == oiToolbarCommand) Row = i;
    ASSERT_GE(Row, 0);
    ASSERT_TRUE(P.ClickNamed("side" + std::to_string(Row)));
    L = P.Await([](const RLayout& L) { return L.Has("part:OptionEdit.edit") && L.Has("part:OptionEdit.b0"); });
    ASSERT_FALSE(L.Fields.empty()) << "the option editor shows no text box with an apply button: " << P.Report();
    ASSERT_TRUE(P.ClickNamed("part:OptionEdit.edit"));
    // The keys go to the option editor, not into the document.
    EXPECT_FALSE(P.Await([](const RLayout& L) { return L.Fields.count("active") && L.Fields.at("active") == "OptionEdit"; }, 3)
                     .Fields.empty())
        << P.Report();
    ASSERT_TRUE(Xdo({"key", "ctrl+a"}, 100));
    ASSERT_TRUE(Xdo({"type", "--delay", "30", "FileSave,Copy"}, 300));
    ASSERT_TRUE(P.ClickNamed("part:OptionEdit.b0"));
    L = P.Await([&](const RLayout& L) { return !L.Has(ButtonName("Toolbar", cmColorbar)); });
    ASSERT_FALSE(L.Fields.empty()) << "the toolbar kept its buttons: " << P.Report();
    EXPECT_TRUE(L.Has(Save));
    EXPECT_TRUE(L.Has(ButtonName("Toolbar", cmCopy)));
    {
        RStored S(User);
        int Found = 0;
        for (int32_t i = 0; i < S.Option.StyleList().AllStyleCount(); ++i)
            Found += S.Option.StyleList().GetWinStyleByIndex(i).ToolbarCommand == u"FileSave,Copy";
        EXPECT_EQ(Found, 1) << "the window's style keeps the typed list";
    }
}

// A program a window test starts runs as the tests' own user (tests/TestMain.cpp): its HOME and
// XDG folders are the scratch ones, not the account's, wherever the test gives no folders itself.
TEST(ProgramClicks, AStartedProgramKeepsToTheTestsOwnUser) {
    TempFolder Scratch("vellumo-env-");
    const std::string Out = Scratch + "/env.txt";
    Child Shell({"/bin/sh", "-c",
                 "for v in HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME; do eval echo \"\\$$v\"; done >&2"},
                Out);
    ASSERT_EQ(Shell.Wait(std::chrono::seconds(10)), 0);
    const passwd* Account = ::getpwuid(::getuid());
    ASSERT_NE(Account, nullptr);
    const std::filesystem::path AccountHome = std::filesystem::weakly_canonical(Account->pw_dir);
    std::istringstream In(ReadFile(Out));
    std::string Home;
    ASSERT_TRUE(std::getline(In, Home));
    ASSERT_FALSE(Home.empty());
    EXPECT_NE(std::filesystem::weakly_canonical(Home), AccountHome);
    for (std::string Folder; std::getline(In, Folder);)
        EXPECT_EQ(Folder.rfind(Home + "/", 0), 0u) << Folder << " lies outside " << Home;
}

// The canvas style names its cloth by a bare file name: started from a folder that does not hold
// it, the program shows the cloth it ships (copied into the user's data folder), not a plain page.
TEST(ProgramClicks, TheCanvasStyleShowsItsClothFromAnyFolder) {
    if (!Ready()) GTEST_SKIP() << "needs an X display and xdotool (scripts/test runs this under xvfb-run)";
    Vcl_EnsureApplication();
    ShellScratchUser User;
    WriteStartIni(User, [](TAppOption& O) { O.NewFileStyle = u"帆布"; });
    const std::filesystem::path Started = std::filesystem::current_path();
    std::filesystem::current_path(User.Folder + "/docs");
    TProgram P(User, {});
    std::filesystem::current_path(Started);
    RLayout L = P.Await([](const RLayout& L) { return L.Has("body0"); }, 30);
    ASSERT_FALSE(L.Fields.empty()) << ReadFile(P.ErrorFile());
    // A text-free part of the page: plain, one colour fills nearly all of it; the cloth's
    // threads give it many.
    const TRect Body = L.Rect("body0");
    const TRect Part{Body.Left + 10, (Body.Top + Body.Bottom) / 2, (Body.Left + Body.Right) / 2, Body.Bottom - 10};
    int Share = 100;
    for (int Attempt = 0; Attempt < 10 && Share > 30; ++Attempt) {
        if (Attempt) Pump(300);
        const TBitmap Shot = P.Shot();
        std::map<uint32_t, int> Count;
        int All = 0, Most = 0;
        for (int32_t Y = Part.Top; Y < std::min(Part.Bottom, Shot.Height()); ++Y)
            for (int32_t X = Part.Left; X < std::min(Part.Right, Shot.Width()); ++X, ++All)
                Most = std::max(Most, ++Count[Rgb(Shot.Pixel(X, Y))]);
        ASSERT_GT(All, 1000);
        Share = Most * 100 / All;
    }
    EXPECT_LE(Share, 30) << "one colour fills " << Share << "% of the page: no cloth";
    EXPECT_TRUE(FileExists(Utf8ToString(User.Folder + "/data/Vellumo3/Asa.png")));
}

// A real input method (IBus with Mozc) typing into the find input of the program's find bar:
// "nihongo", Space, Return search for 日本語 and the bar lists its three hits, one line each.
// Runs only inside the session that tests/scripts/ime_real_test.sh starts (VELLUMO_REAL_IME=1).
TEST(ProgramRealIme, FindInputTypedWithMozcListsItsHits) {
    if (!std::getenv("VELLUMO_REAL_IME")) GTEST_SKIP() << "runs inside tests/scripts/ime_real_test.sh";
    if (!Ready()) GTEST_SKIP() << "needs an X display and xdotool";
    Vcl_EnsureApplication();
    // The program's folders are in a scratch HOME: the input-method daemon's address file of this
    // session goes there too, where the toolkit's input-method client looks for it.
    const std::string SessionBus = std::string(std::getenv("HOME") ?: "") + "/.config/ibus";
    ASSERT_TRUE(std::filesystem::is_directory(SessionBus)) << "no input-method daemon in this session";
    ShellScratchUser User;
    std::filesystem::create_directories(User.Folder + "/config");
    std::filesystem::copy(SessionBus, User.Folder + "/config/ibus", std::filesystem::copy_options::recursive);
    const String Doc = User.Document("a.txt", "日本語の本。\n英語の本。\n日本語と日本語。\n");
    WriteStartIni(User, [](TAppOption& O) { O.FindbarOpenExecute = false; });
    TProgram P(User, {StringToUtf8(Doc)}, {{"QT_IM_MODULE", "ibus"}});
    const std::string Find = ButtonName("Actionbar", cmFindbar);
    RLayout L = P.Await([&](const RLayout& L) { return L.Has(Find); }, 30);
    ASSERT_FALSE(L.Fields.empty()) << ReadFile(P.ErrorFile());
    P.Focus();
    // Right after the first page the rest of the start (the whole analysis, the fonts measured in
    // full) is still finishing and may lay the bars out again: a click that landed on the bar as
    // it moved is given again.
    for (int Attempt = 0; Attempt < 3; ++Attempt) {
        ASSERT_TRUE(P.ClickNamed(Find));
        L = P.Await(
            [](const RLayout& L) {
                return L.Has("sidebar") && L.Fields.at("sidekind") == std::to_string(sbFind) &&
                       L.Has("part:FindInput.edit");
            },
            8);
        if (!L.Fields.empty()) break;
    }
    ASSERT_FALSE(L.Fields.empty()) << "the find bar did not show: " << P.Report();
    ASSERT_TRUE(P.ClickNamed("part:FindInput.edit"));
    for (const char* K : {"n", "i", "h", "o", "n", "g", "o"}) ASSERT_TRUE(Xdo({"key", "--delay", "60", K}, 300));
    Pump(300);
    ASSERT_TRUE(Xdo({"key", "space"}, 300));
    ASSERT_TRUE(Xdo({"key", "Return"}, 600));
    L = P.Await([](const RLayout& L) { return L.Fields.count("sidelines") && L.Fields.at("sidelines") == "3"; });
    ASSERT_FALSE(L.Fields.empty()) << "the find bar does not list three hits: " << P.Report();
    // Each listed line shows its text.
    const TBitmap Shot = P.Shot();
    for (const char* Line : {"side0", "side1", "side2"}) {
        ASSERT_TRUE(L.Has(Line)) << Line;
        EXPECT_GT(InkOf(Shot, L.Rect(Line)).InkPixels, 20) << Line;
    }
}

}  // namespace
