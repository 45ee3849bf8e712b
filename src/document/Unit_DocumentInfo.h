#pragma once
// TDocumentInfo: the status-line label that shows one piece of information about the current
// document at a time (caret place, character count, characters typed today, papers, manuscript
// sheets, script pages, running time, days to the deadline); a click moves on to the next kind.
//
// This module keeps the label's state and texts and the counting of the whole document; the
// window and the pane it reads are above the document model, so it sees them through
// TDocumentInfoWin and TDocumentInfoWork. The count of the whole document runs on the label's
// TThreadAllCharCount over a snapshot; its result comes back on the main thread and is taken
// only when it is the newest request's and the pane's text is still the counted text (else a
// new count starts), so the label shows the count of the current text once editing pauses.
// Everything here is for the main thread.

#include <cstdint>
#include <memory>

#include "base/Unit_Cust.h"
#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_AllCharCount.h"
#include "settings/Edit_FileOption.h"

// What the label reads of its window.
class TDocumentInfoWin {
public:
    virtual ~TDocumentInfoWin() = default;
    virtual TEditFileOption* FileOption() = 0;  // the current document's options; may be nullptr
    virtual bool Booting() const { return false; }
    virtual bool OnlySidebarEditor() const { return false; }
    virtual bool ReflectStyleExecuting() const { return false; }
    virtual bool IsBigSizeFile() const { return false; }
    virtual bool StopDraw() const { return false; }
    virtual int32_t InputCharCountOneDay() const { return 0; }
    virtual bool InputCharCountOneDayEnable() const { return false; }
    virtual RDate Today() const;
    // The window's surface repainted; the window style applied again with drawing only.
    virtual void Invalidate() {}
    virtual void ReflectWinStyle() {}
};

// What the label reads of the pane it shows.
class TDocumentInfoWork {
public:
    virtual ~TDocumentInfoWork() = default;
    virtual TEditWorkAnalyze* WorkAnalyze() = 0;
    virtual TWorkAnalyzePane* AnalyzePane() = 0;
    // The caret's readable place (kind 2).
    virtual String CaretText() { return String(); }
    virtual bool Selected() { return false; }
    virtual int32_t SelectCharCount() { return 0; }
    virtual int32_t LineCountInPaper() { return 0; }
    // The manuscript grid's lines per sheet (20 on the common 20 x 20 sheet).
    virtual int32_t GenkoLineCountInSheet() { return 20; }
    virtual bool IsGengko() { return false; }
    // The pane draws the manuscript squares, with or without a fixed line length.
    virtual bool ShowsGenkoGrid() { return false; }
    virtual bool IsScenario() { return false; }
    // The pane's edit range as formatted plain lines, for the script summary.
    virtual std::unique_ptr<TStringList> ScenarioTexts() { return std::make_unique<TStringList>(); }
};

// The kind after Kind for a click.
TDocumentInfoKind NextDocumentInfoKind(TDocumentInfoKind Kind, bool InputCharCountOneDayEnable, bool Deadline,
                                       bool Scenario, bool Manuscript, bool PaperVisible);
// Days from Today to Deadline (negative: past).
int32_t DaysBetweenDates(const RDate& Today, const RDate& Deadline);
// "本日〆切", "〆切まであと 3日", "〆切から 2日経過".
String DeadlineDateText(int32_t Days);
// The frame colour of papers, sheets and pages by percentage, and of the running time.
TAlphaColor PaperFrameColor(int32_t Percent);
TAlphaColor ScenarioTimeFrameColor(int32_t Percent);
TAlphaColor CharCountFrameColor(int32_t Percent);
TAlphaColor DeadlineDateFrameColor(int32_t DaysLeft);

class TDocumentInfo {
public:
    TDocumentInfo();
    ~TDocumentInfo();
    TDocumentInfo(const TDocumentInfo&) = delete;
    TDocumentInfo& operator=(const TDocumentInfo&) = delete;

    // Binding; nullptr unbinds. Rebinding drops a count made for the pane bound before, so a
    // pane (or window) is unbound before it is destroyed; a label may be destroyed at any time.
    void ReflectWin(TDocumentInfoWin* Win);
    void ReflectWork(TDocumentInfoWork* Work);

    TDocumentInfoKind DocumentInfoKind = dikCaret;
    bool DocumentInfoKindToggling = false;
    RCust FCust;  // the label's colour set

    // The label as drawn.
    String Caption;
    bool FFrameVisible = false;
    TAlphaColor FFrameColor = 0;
    bool FFrameFat = false;
    int32_t FGraphPercent = 0;
    bool FGraphVisible = false;

    // The counted values.
    float FPaperCount = 0;
    float FDaihonPageCount = 0;
    float FSerifuAverage = 0;
    float FScenarioTime = 0;
    float FGenkoPaperCount = 0;

    int32_t GetPartsWidth() const;
    void RefreshDocumentInfo();
    void ToggleDocumentInfoKind();
    void ClearLabel() { Caption.clear(); }
    // Whether the press goes on to the label's own handling.
    bool PassesMouseDown() const { return FWork != nullptr && DocumentInfoKind != dikAll; }
    // The generation of the newest count asked for (0: none yet).
    uint64_t CountGeneration() const { return FGeneration; }

private:
    void StartAllCharCount();
    void Counted(uint64_t Generation, int32_t Count);
    String CharCountText();
    TEditFileOption* FileOption() const { return FWin ? FWin->FileOption() : nullptr; }

    TDocumentInfoWin* FWin = nullptr;
    TDocumentInfoWork* FWork = nullptr;
    uint64_t FGeneration = 0;
    RAllCharCountSnapshot FCounting;  // the text of the newest request (its strings)
    bool FCountRunning = false;
    std::unique_ptr<TThreadAllCharCount> ThreadAllCharCount;
};
