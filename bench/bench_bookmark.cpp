// Bookmarks set the way a writer sets them: the caret put on a paragraph and the bookmark command
// of the editing engine run there (the flag in every pane, the view refreshed, the document's
// option file written), in random order over a document of 200,000 paragraphs, in two built-in
// styles (標準 horizontal, 縦書き vertical).
//
// Per command: the bookmarks are set up to Count - 100 through the document (no refresh, no
// write), the view made once, and the last 100 commands timed: the time per command at 10,000,
// 30,000 and 100,000 bookmarks shows whether it grows with the list (then setting them all is
// quadratic). With the sidebar showing the bookmark list, as a writer stepping through bookmarks
// has it, "before" is the command as it was (the whole list made anew: view rows, character
// sizes and line layout of every line) and "after" the command as it is (the one line inserted
// or removed); the two alternate run by run. The series row sets all Count bookmarks through the
// command with the sidebar shown, the option file not written (its write is the write row),
// and prints the time per command over the whole series. Then the other paths that touch every
// bookmark, once each at Count with the sidebar shown: the clear command, the jump command (per
// jump), an edit that moves every bookmark (a line break typed at the top, then undone; per edit
// and undo), the option file read as a document opens (the bookmark list read and sorted), one
// write of the option file, and the option's list alone (per add). The phases rows split the
// command (no sidebar, sidebar) into the flag and the document's list, the view with the
// sidebar's line, and the option file's write.
// Wall times, the median of three runs; ratio = against the count before it (3x and 3.3x the
// bookmarks: a per-command time that does not grow gives 1).
//
// Run: build/bench_bookmark [largest count, default 100000] [rows: "all" (default), "sidebar" (the
// command with the sidebar before and after, and the series), "after" (the command as it is),
// "phases" (the command's phases), "series" (the series alone) or "rest" (the command as it is and
// the other paths)]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "../tests/TestFiles.h"
#include "../tests/editing/EditTestPane.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_StringInfo.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_WorkWrap.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"

namespace {

constexpr int32_t Paragraphs = 200000;
constexpr int32_t Timed = 100;

double Seconds(const std::function<void()>& F) {
    const auto Start = std::chrono::steady_clock::now();
    F();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
}

// Count distinct paragraph numbers in random order (the same for every run).
std::vector<int32_t> RandomParagraphs(int32_t Count) {
    std::vector<int32_t> All(Paragraphs);
    std::iota(All.begin(), All.end(), 0);
    std::shuffle(All.begin(), All.end(), std::mt19937(7));
    All.resize(static_cast<size_t>(Count));
    return All;
}

// The bookmark command as it was before the sidebar's list changed by one line: every line of
// the list made anew on each toggle.
void BookmarkOnOffRebuildingTheList(TWin& Win) {
    TWork* W = Win.MainWork();
    TEditTextFile* Doc = Win.CurrentTextFile;
    Win.BeginStopDraw();
    const int32_t StringNo = W->Caret->StringPoint().StringNo;
    const bool Value = !W->Analyze->StringInfoList()->GetBookmark(StringNo);
    Doc->SetBookmark(W, StringNo, Value);
    Win.RefreshView(W, true, true, true, true, false);
    Doc->Option()->WriteIniFileOption();
    Win.EndStopDraw();
}

// A window on the 200,000 paragraphs; its document's option file in Folder (none: not written).
struct Window {
    EditTestPane P;
    Window(const String& Style, const String& Folder, bool Sidebar)
        : P(std::vector<String>(Paragraphs, u"吾輩は猫である。名前はまだ無い。"), nullptr, Style) {
        if (Sidebar) {
            // Shown as a style application with the bookmark list shown makes it; the sizes the
            // window's parts give the sidebar (a test window has none).
            TWin& Win = P.Win;
            Win.ChangeSidebar(sbBookmark, true);
            Win.Now.ShowSidebar = Win.Now.ShowSidebarUseWork = true;
            Win.Now.SidebarKind = sbBookmark;
            Win.Now.SidebarWidth = 320;
            Win.Now.SideBarDivideLineSize = Win.CustUi.HalfFontHeight;
            Win.Now.SidebarHeadSpace = Win.CustUi.HeadSpace;
            Win.Now.SidebarButtonWidth = static_cast<int32_t>(1.3 * Win.CustUi.FontHeight);
            Win.Now.SidebarLineNoFontHeight = Win.CustUi.FontHeight;
            Win.Now.SidebarHankakuCharWidth = Win.CustUi.FontHeight / 2;
            InitOptionOfWork(Win, P.Work());
            Win.RefreshSidebar();
        }
        // A new name each run: the option file of an earlier run would bring its bookmarks along.
        static int32_t Run = 0;
        if (!Folder.empty())
            P.Doc->Option()->SetOwnerFileNameWithPathWithExt(Folder + u"novel" + IntToStr(++Run) + u".txt");
    }
    TEditFind& Find() { return *P.Win.EditFind; }
    void Go(int32_t StringNo) { P.Work().Caret->JumpStringPoint(MakeStringPoint(1, StringNo), cdNone, mcLeap); }
    // All but the last Timed of Order set through the document, the view made once.
    void SetAllButTimed(const std::vector<int32_t>& Order) {
        for (size_t I = 0; I + Timed < Order.size(); ++I) P.Doc->SetBookmark(&P.Work(), Order[I], true);
        P.Win.RefreshView(&P.Work(), true, true, true, true, false);
    }
    // The sidebar must list and lay out them all, or the row measured no sidebar (negative: the
    // lines laid out).
    int32_t Listed(bool Sidebar) const {
        const int32_t Count = P.Doc->Option()->BookmarkCount();
        const int32_t Lines = static_cast<int32_t>(P.Win.EditRect->SideBarRects.LineRects.size());
        return Sidebar && (P.Win.Now.SidebarLineCount != Count || Lines != Count) ? -Lines : Count;
    }
};

// The bookmark command in its three phases, each timed over the Timed commands: the flag and the
// document's list, the view (with the sidebar: its one line), the option file written.
void BookmarkOnOffInPhases(TWin& Win, double (&Phase)[3]) {
    TWork* W = Win.MainWork();
    TEditTextFile* Doc = Win.CurrentTextFile;
    TEditFileOption* O = Doc->Option();
    Win.BeginStopDraw();
    auto Start = std::chrono::steady_clock::now();
    auto Lap = [&](double& Into) {
        const auto Now = std::chrono::steady_clock::now();
        Into += std::chrono::duration<double>(Now - Start).count();
        Start = Now;
    };
    const int32_t StringNo = W->Caret->StringPoint().StringNo;
    const bool Value = !W->Analyze->StringInfoList()->GetBookmark(StringNo);
    const int32_t RemovedRow = O->BookmarkIndexOf(StringNo);
    Doc->SetBookmark(W, StringNo, Value);
    Lap(Phase[0]);
    Win.RefreshViewAfterBookmark(W, Value ? O->BookmarkIndexOf(StringNo) : RemovedRow, Value);
    Lap(Phase[1]);
    O->WriteIniFileOption();
    Lap(Phase[2]);
    Win.EndStopDraw();
}

enum TPath { pCommand, pBefore, pAfter, pSeries, pClear, pJump, pEdit, pRead, pWrite, pList, pPhases, pPhasesSidebar };
constexpr const char* Names[] = {"command, no sidebar",
                                 "command, sidebar: before (list anew)",
                                 "command, sidebar: after (one line)",
                                 "series of Count commands, sidebar",
                                 "clear command, sidebar (per clear)",
                                 "jump command (per jump)",
                                 "edit moving all + undo, sidebar",
                                 "option file read at open",
                                 "option file written, one write",
                                 "option list alone (AddBookmark)",
                                 "command in phases, no sidebar",
                                 "command in phases, sidebar"};
constexpr const char* PhaseNames[] = {"  phase: flag and list", "  phase: view (and sidebar line)",
                                      "  phase: option file written"};

// The phases of the last run of pPhases / pPhasesSidebar, microseconds per command.
double Phases[3];

// One run of a path at Count bookmarks: microseconds per command (per write, read, edit...).
// Set receives the bookmarks the list holds afterwards (negative: the sidebar's rows, differing).
double RunPath(TPath P, const String& Style, const std::vector<int32_t>& Order, const String& Folder, int32_t& Set) {
    const int32_t Count = static_cast<int32_t>(Order.size());
    const bool Sidebar = P != pCommand && P != pJump && P != pRead && P != pWrite && P != pList && P != pPhases;
    switch (P) {
        case pPhases:
        case pPhasesSidebar: {
            Window W(Style, Folder, Sidebar);
            W.SetAllButTimed(Order);
            double Phase[3] = {0, 0, 0};
            const size_t First = Order.size() - std::min<size_t>(Order.size(), Timed);
            for (size_t I = First; I < Order.size(); ++I) {
                W.Go(Order[I]);
                BookmarkOnOffInPhases(W.P.Win, Phase);
            }
            Set = W.Listed(Sidebar);
            const double N = static_cast<double>(Order.size() - First);
            for (int K = 0; K < 3; ++K) Phases[K] = Phase[K] * 1e6 / N;
            return (Phase[0] + Phase[1] + Phase[2]) * 1e6 / N;
        }
        case pCommand:
        case pBefore:
        case pAfter: {
            Window W(Style, Folder, Sidebar);
            W.SetAllButTimed(Order);
            const double S = Seconds([&] {
                for (size_t I = Order.size() - std::min<size_t>(Order.size(), Timed); I < Order.size(); ++I) {
                    W.Go(Order[I]);
                    if (P == pBefore)
                        BookmarkOnOffRebuildingTheList(W.P.Win);
                    else
                        W.Find().BookmarkOnOff();
                }
            });
            Set = W.Listed(Sidebar);
            return S * 1e6 / std::min<int32_t>(Count, Timed);
        }
        case pSeries: {
            Window W(Style, String(), true);
            W.P.Win.RefreshView(&W.P.Work(), true, true, true, true, false);
            const double S = Seconds([&] {
                for (const int32_t N : Order) {
                    W.Go(N);
                    W.Find().BookmarkOnOff();
                }
            });
            Set = W.Listed(true);
            return S * 1e6 / Count;
        }
        case pClear:
        case pJump:
        case pEdit: {
            Window W(Style, Folder, Sidebar);
            for (const int32_t N : Order) W.P.Doc->SetBookmark(&W.P.Work(), N, true);
            W.P.Win.RefreshView(&W.P.Work(), true, true, true, true, false);
            Set = W.Listed(Sidebar);
            if (P == pClear) return Seconds([&] { W.Find().BookmarkClear(); }) * 1e6;
            if (P == pJump) {
                W.Go(0);
                return Seconds([&] {
                           for (int32_t I = 0; I < Timed; ++I) W.Find().BookmarkNext();
                       }) *
                       1e6 / Timed;
            }
            const RStringPoint Top{1, 0};
            return Seconds([&] {
                       W.P.Edit().ExecuteEdit(Top, Top, Top, u"\r\n", eckNormal);
                       W.P.Undo().UndoEdit();
                   }) *
                   1e6;
        }
        case pRead:
        case pWrite: {
            // A new file each run, as a document's first write makes it.
            static int32_t Written = 0;
            const String Name = Folder + u"written" + IntToStr(++Written) + u".txt";
            TEditFileOption Option;
            Option.SetOwnerFileNameWithPathWithExt(Name);
            for (const int32_t N : Order) Option.AddBookmark(N);
            const double Write = Seconds([&] { Option.WriteIniFileOption(); });
            if (P == pWrite) return Write * 1e6;
            TEditFileOption Opened;
            Opened.SetOwnerFileNameWithPathWithExt(Name);
            const double Read = Seconds([&] { Opened.ReadIniFileOption(); });
            Set = Opened.BookmarkCount();
            return Read * 1e6;
        }
        case pList: {
            TEditFileOption Option;
            return Seconds([&] {
                       for (const int32_t N : Order) Option.AddBookmark(N);
                   }) *
                   1e6 / Count;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const int32_t Largest = argc > 1 ? std::atoi(argv[1]) : 100000;
    const std::string Rows = argc > 2 ? argv[2] : "all";
    const TempFolder Folder("vellumo-bookmark-");
    TAppOption Option;
    Option.FileOptionPath = Folder.Name() + u"/FileOption/";
    SetAppOption(&Option);
    const String Dir = Folder.Name() + u"/";
    std::printf("%-38s | %-6s | %7s | %12s | %6s\n", "path: bookmarks in random order", "style", "count",
                "us per cmd", "ratio");
    std::vector<std::vector<TPath>> Groups = {{pBefore, pAfter}, {pSeries}, {pCommand}, {pClear}, {pJump},
                                              {pEdit},           {pRead},   {pWrite},   {pList},
                                              {pPhases},         {pPhasesSidebar}};
    if (Rows == "sidebar") Groups.resize(2);
    if (Rows == "after") Groups = {{pAfter}};
    if (Rows == "phases") Groups = {{pPhases}, {pPhasesSidebar}};
    if (Rows == "series") Groups = {{pSeries}};
    if (Rows == "rest") Groups = {{pAfter}, {pCommand}, {pClear}, {pJump}, {pEdit}, {pRead}, {pWrite}, {pList}};
    for (const String& Style : {String(u"標準"), String(u"縦書き")}) {
        for (const std::vector<TPath>& Group : Groups) {
            // The paths of a group alternate run by run (before, after, before, after...).
            std::vector<double> Before(Group.size(), 0);
            for (const int32_t Count : {10000, 30000, 100000}) {
                if (Count > Largest) break;
                const std::vector<int32_t> Order = RandomParagraphs(Count);
                std::vector<std::vector<double>> Runs(Group.size());
                std::vector<std::vector<std::vector<double>>> PhaseRuns(Group.size(),
                                                                      std::vector<std::vector<double>>(3));
                std::vector<int32_t> Set(Group.size(), Count);
                for (int Run = 0; Run < 3; ++Run)
                    for (size_t K = 0; K < Group.size(); ++K) {
                        int32_t S = Count;
                        Runs[K].push_back(RunPath(Group[K], Style, Order, Dir, S));
                        for (int F = 0; F < 3; ++F) PhaseRuns[K][F].push_back(Phases[F]);
                        if (S != Count) Set[K] = S;
                    }
                for (size_t K = 0; K < Group.size(); ++K) {
                    std::sort(Runs[K].begin(), Runs[K].end());
                    const double Us = Runs[K][1];
                    std::printf("%-38s | %-6s | %7d | %12.2f | %6.2f%s\n", Names[Group[K]],
                                StringToUtf8(Style).c_str(), Count, Us, Before[K] > 0 ? Us / Before[K] : 0.0,
                                Set[K] == Count ? "" : "  (list differs!)");
                    if (Set[K] != Count) std::printf("  listed %d\n", Set[K]);
                    Before[K] = Us;
                    if (Group[K] == pPhases || Group[K] == pPhasesSidebar)
                        for (int F = 0; F < 3; ++F) {
                            std::sort(PhaseRuns[K][F].begin(), PhaseRuns[K][F].end());
                            std::printf("%-38s | %-6s | %7d | %12.2f |\n", PhaseNames[F],
                                        StringToUtf8(Style).c_str(), Count, PhaseRuns[K][F][1]);
                        }
                }
                std::fflush(stdout);
            }
        }
    }
    SetAppOption(nullptr);
    return 0;
}
