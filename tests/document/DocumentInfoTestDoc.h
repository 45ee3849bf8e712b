#pragma once
// A small document shown in one pane, and a window, as the document-info label sees them; shared
// by the label's tests in the document model and the tests of its part.

#include <chrono>
#include <memory>
#include <thread>

#include "document/Unit_DocumentInfo.h"
#include "platform/Vcl_Application.h"

namespace documentinfotest {

// A fixed-pitch pane wrapping at Columns half-width columns.
struct RPane : TWorkAnalyzePane {
    TWrap Breaker;
    explicit RPane(bool Markup, int32_t Columns = 20) {
        Style.Init();
        Style.VlMarkupEnable = Markup;
        Style.AozoraMarkupEnable = Markup;
        Style.OutlineEnable = true;
        Style.HeadingBodyHeaderHide = true;
        Style.WrapKind = wrLength;
        Style.WrapHankakuLength = Columns;
        Breaker.WrapOption.WrapKind = wrLength;
        Breaker.WrapOption.WrapHankakuLength = Columns;
        Breaker.WrapOption.FixedPitch = true;
        Breaker.WrapOption.MarkupStatus.Reflect(Markup, Markup, false, nlkNarou);
        Breaker.SetFixedPitchWrapHankakuLength(Columns);
        Wrap = &Breaker;
        FixedPitch = true;
        RMarkupStatus Status;
        Status.Reflect(Markup, Markup, false, nlkNarou);
        ReflectStringOption(Status);
    }
};

// A document shown in one pane, as the label sees it.
struct RDoc : TDocumentInfoWork {
    RPane Pane;
    TStringList SL;
    TNumberList Bookmarks;
    TEditWorkAnalyze A{&Pane};
    bool Gengko = false, Grid = false, Scenario = false, Select = false;
    int32_t SheetLines = 20, PaperLines = 0;
    RDoc(bool Markup, const AString& Lines, int32_t Columns = 20) : Pane(Markup, Columns) {
        for (const String& L : Lines) SL.Add(L);
        A.TextList = &SL;
        A.BookmarkList = &Bookmarks;
        A.CreateCellLineHeadingList(true, false);
        A.AnalyzeAll();
    }
    TEditWorkAnalyze* WorkAnalyze() override { return &A; }
    TWorkAnalyzePane* AnalyzePane() override { return &Pane; }
    String CaretText() override { return u"1行 1字"; }
    bool Selected() override { return Select; }
    int32_t SelectCharCount() override { return 5; }
    int32_t LineCountInPaper() override { return PaperLines; }
    int32_t GenkoLineCountInSheet() override { return SheetLines; }
    bool IsGengko() override { return Gengko; }
    bool ShowsGenkoGrid() override { return Grid || Gengko; }
    bool IsScenario() override { return Scenario; }
    std::unique_ptr<TStringList> ScenarioTexts() override { return std::make_unique<TStringList>(SL.Items()); }
};

struct RWin : TDocumentInfoWin {
    TEditFileOption Option;
    RDate Day{2026, 3, 10};
    int32_t Invalidated = 0;
    TEditFileOption* FileOption() override { return &Option; }
    RDate Today() const override { return Day; }
    void Invalidate() override { ++Invalidated; }
};

// Runs the main thread's messages until Done or a generous time has passed.
template <typename F>
inline bool RunUntil(F Done) {
    const auto End = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!Done()) {
        if (std::chrono::steady_clock::now() > End) return false;
        Vcl_ProcessMessages();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace documentinfotest
