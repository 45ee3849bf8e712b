// Bookmarks set the way a writer sets them: the caret put on a paragraph and the bookmark command
// of the editing engine run there (the flag in every pane, the view refreshed, the document's
// option file written), in random order over a document of 200,000 paragraphs. A command costs
// milliseconds (the view refresh and the file's sync to disk), so the command row sets the
// bookmarks up to Count - 100 through the document (no refresh, no write) and times the last
// 100 commands: the time per command at 10,000, 30,000 and 100,000 bookmarks shows whether it
// grows with the list (then setting them all is quadratic); the second row does the same with
// the sidebar showing the bookmark list, as a writer stepping through bookmarks has it. The write row times one write of
// the option file holding Count bookmarks; the list row adds all Count bookmarks to the option's
// list alone. Wall times, the median of three runs; ratio = against
// the count before it (3x and 3.3x the bookmarks: a per-command time that does not grow gives 1).
//
// Run: build/bench_bookmark [largest count, default 100000]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "../tests/TestFiles.h"
#include "../tests/layout/LayoutTestWindow.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WinBase.h"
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

// The bookmark command on each paragraph of Order in a window whose document has an option file.
double ThroughCommand(const std::vector<int32_t>& Order, const String& Folder, int32_t& Count, bool Sidebar) {
    std::vector<String> Text(Paragraphs, u"吾輩は猫である。");
    LayoutTestWindow W(u"標準", Text);
    if (Sidebar) {
        W.Win.ChangeSidebar(sbBookmark, true);
        W.Win.Now.ShowSidebar = true;
        W.Win.Now.ShowSidebarUseWork = true;
        W.Win.Now.SidebarKind = sbBookmark;
    }
    // A new name each run: the option file of an earlier run would bring its bookmarks along.
    static int32_t Run = 0;
    W.Doc->Option()->SetOwnerFileNameWithPathWithExt(Folder + u"novel" + IntToStr(++Run) + u".txt");
    TEditFind& Find = *W.Win.EditFind;
    TWork* Pane = &W.Work();
    for (size_t I = 0; I + Timed < Order.size(); ++I) W.Doc->SetBookmark(Pane, Order[I], true);
    const double S = Seconds([&] {
        for (size_t I = Order.size() - std::min<size_t>(Order.size(), Timed); I < Order.size(); ++I) {
            const int32_t N = Order[I];
            W.Work().Caret->JumpStringPoint(MakeStringPoint(0, N), cdNone, mcLeap);
            Find.BookmarkOnOff();
        }
    });
    Count = W.Doc->Option()->BookmarkCount();
    // The sidebar must list them all, or the row measured no sidebar.
    if (Sidebar && W.Win.Now.SidebarLineCount != Count) Count = -W.Win.Now.SidebarLineCount;
    return S;
}

// One write of the option file holding Count bookmarks (what every command does after the flag).
double OptionWrite(const std::vector<int32_t>& Order, const String& Folder) {
    TEditFileOption Option;
    Option.SetOwnerFileNameWithPathWithExt(Folder + u"written.txt");
    for (const int32_t N : Order) Option.AddBookmark(N);
    return Seconds([&] { Option.WriteIniFileOption(); });
}

double OptionOnly(const std::vector<int32_t>& Order) {
    TEditFileOption Option;
    return Seconds([&] {
        for (const int32_t N : Order) Option.AddBookmark(N);
    });
}

}  // namespace

int main(int argc, char** argv) {
    const int32_t Largest = argc > 1 ? std::atoi(argv[1]) : 100000;
    const TempFolder Folder("vellumo-bookmark-");
    TAppOption Option;
    Option.FileOptionPath = Folder.Name() + u"/FileOption/";
    SetAppOption(&Option);
    std::printf("%-36s | %8s | %12s | %6s\n", "path: bookmarks in random order", "count", "us per add", "ratio");
    std::printf("(the write row: us per write of the whole file)\n");
    enum Path { Command, CommandSidebar, Write, List };
    constexpr const char* Names[] = {"bookmark command (BookmarkOnOff)", "the same, bookmark list in sidebar",
                                     "option file written, one write", "option list (AddBookmark)"};
    for (const Path P : {Command, CommandSidebar, Write, List}) {
        double Before = 0;
        for (const int32_t Count : {10000, 30000, 100000}) {
            if (Count > Largest) break;
            const std::vector<int32_t> Order = RandomParagraphs(Count);
            std::vector<double> Runs;
            int32_t Set = Count;
            for (int Run = 0; Run < 3; ++Run) {
                const double S = P == Command || P == CommandSidebar
                                     ? ThroughCommand(Order, Folder.Name() + u"/", Set, P == CommandSidebar)
                                 : P == Write ? OptionWrite(Order, Folder.Name() + u"/")
                                              : OptionOnly(Order);
                Runs.push_back(S * 1e6 / (P == Command || P == CommandSidebar ? std::min<int32_t>(Count, Timed) : P == Write ? 1 : Count));
            }
            std::sort(Runs.begin(), Runs.end());
            const double Us = Runs[1];
            std::printf("%-36s | %8d | %12.2f | %6.2f%s\n", Names[P], Count, Us,
                        Before > 0 ? Us / Before : 0.0, Set == Count ? "" : "  (sidebar rows differ!)");
            if (Set != Count) std::printf("  sidebar rows %d\n", -Set);
            std::fflush(stdout);
            Before = Us;
        }
    }
    SetAppOption(nullptr);
    return 0;
}
