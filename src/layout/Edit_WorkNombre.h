#pragma once
// Page numbers of a pane: the header and footer lines of papers, pages and partitions (columns of
// text on a page), each with a left, a centre and a right text. The texts come from six templates
// of the pane style in which "&" and the character after it stand for a value: page numbers,
// counts, headings, scene numbers, file names, dates. "&b" separates the left, centre and right
// sections.
//
// TEditWorkNombre (one per pane, made by TWork::ReflectWork when the style first needs it) splits
// the templates, finds out which values they need (RNombreData's Need flags), computes the
// document-wide values once per style application and edit step (RefreshNombreFirst) and the
// per-place values for each paper, page and partition the renderer draws, then expands the
// templates. The renderer calls, per drawn paper, RefreshNombrePaper; per drawn page,
// RefreshNombrePage (drawing the page texts only when it answers true); per drawn partition,
// RefreshNombrePartition; and then reads the text properties.
//
// The values belong to the pane: every TEditWorkNombre holds its own RNombreData, so applying one
// pane's style never clears the flags or values another pane or window draws with.
//
// What the numbering reads of the pane's view ranges, papers and pages, caret and selection comes
// through TNombrePaneState (the window's view and caret engines answer it); the analysis tables,
// the document and the style are read from the pane directly.

#include <cstdint>
#include <memory>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"

class TWinBase;
class TWork;
class TEditWorkNombre;
struct RWorkStyle;

// Which values the templates need, and the values. Numbers are 0 and texts empty until computed.
struct RNombreData {
    bool NeedPaperCount = false;
    bool NeedPaperNumber = false;
    bool NeedPageCount = false;
    bool NeedPageNumber = false;
    bool NeedPageCountInChapter = false;
    bool NeedPageNumberInChapter = false;
    bool NeedSceneNumberInPage = false;
    bool NeedPartitionCount = false;
    bool NeedPartitionNumber = false;
    bool NeedPartitionCountInPage = false;
    bool NeedPartitionNumberInPage = false;
    bool NeedHeadingNumber = false;
    bool NeedHeadingViewText = false;
    bool NeedStringCount = false;
    bool NeedLineNo = false;
    bool NeedLineCount = false;
    bool NeedCharCountWithoutSpace = false;
    bool NeedCaretPercent = false;
    bool NeedStringPoint = false;
    bool NeedCaret = false;
    bool NeedFileNameWithoutPathWithExt = false;
    bool NeedFileNameWithoutPathWithoutExt = false;
    bool NeedFileNameWithPathWithExt = false;
    bool NeedDocumentTitle = false;
    bool NeedFileComment = false;
    bool NeedFileEncode = false;
    bool NeedFileStampDate = false;
    bool NeedNowDate1 = false;
    bool NeedNowTime1 = false;
    bool NeedNowTime2 = false;

    int32_t PaperCount = 0;
    int32_t PaperNumber = 0;
    int32_t PageCount = 0;
    int32_t PageCountInChapter = 0;
    int32_t PageNumber = 0;
    int32_t PageNumberInChapter = 0;
    String SceneNumberInPageText;  // 1-based scene numbers joined by ","
    int32_t PartitionNumber = 0;
    int32_t PartitionNumberInPage = 0;
    int32_t PartitionCountTotal = 0;
    int32_t PartitionCountInPage = 0;
    int32_t HeadingNumber = 0;
    String HeadingViewText;
    int32_t StringCount = 0;
    int32_t LineNo = 0;  // the caret's view line, 0-based
    int32_t LineCount = 0;
    int32_t CharCountWithoutSpace = 0;
    RStringPoint StringPoint;
    RCaret Caret;
    int32_t CaretPercent = 0;  // the first visible line's place in the text, 1 .. 100; 0 without lines
    String FileNameWithoutPathWithExt;
    String FileNameWithoutPathWithoutExt;
    String FileNameWithPathWithExt;
    String DocumentTitle;
    String Comment;
    TEncodeKind FileEncode = etResearch;  // etResearch: not known, writes nothing
    RDate FileStampDate;
    String NowDate1;
    String NowTime1;
    String NowTime2;
};

// The header and footer texts of one kind of place (paper, page or partition): the expanded texts
// first, then the template sections they are expanded from.
struct RNombreHeaderFooter {
    String NombreHeaderTextLeft;
    String NombreHeaderTextCenter;
    String NombreHeaderTextRight;
    String NombreFooterTextLeft;
    String NombreFooterTextCenter;
    String NombreFooterTextRight;
    String NombreHeaderCommandTextLeft;
    String NombreHeaderCommandTextCenter;
    String NombreHeaderCommandTextRight;
    String NombreFooterCommandTextLeft;
    String NombreFooterCommandTextCenter;
    String NombreFooterCommandTextRight;
    // The numbering object the record belongs to: its values are what the codes expand to.
    const TEditWorkNombre* FNombre = nullptr;
};

// What page numbering reads of the pane's view and caret. The window answers it from the pane's
// edit and view ranges, its caret and its selection; every answer has a default for a pane that
// has none of them: no papers or pages, nothing in view, no caret, no selection.
// Lines are 0-based view lines of the pane, papers and pages 0-based over the whole text.
class TNombrePaneState {
public:
    virtual ~TNombrePaneState() = default;
    // Papers and pages of the laid-out text.
    virtual int32_t PaperCount() const { return 0; }
    virtual int32_t PageCount() const { return 0; }
    // The first paper in view (paper view).
    virtual int32_t ViewStartPaperNo() const { return 0; }
    // The first and last visible line, and the string point of the first visible line.
    virtual int32_t ViewStartLineNo() const { return 0; }
    virtual int32_t ViewEndLineNo() const { return -1; }
    virtual RStringPoint ViewStartStringPoint() const { return RStringPoint(); }
    // The page of the whole text that holds the line (forced page breaks counted).
    virtual int32_t LineNoToPageNoInTotal(int32_t /*LineNo*/) const { return 0; }
    // The first and last line of a page of the whole text; -1 when the page holds none.
    virtual void GetStartEndLineNoOfPage(int32_t /*PageNoInTotal*/, int32_t& PageStartLineNo,
                                         int32_t& PageEndLineNo) const {
        PageStartLineNo = -1;
        PageEndLineNo = -1;
    }
    // The caret, and its place in the text; empty records when the pane has no caret.
    virtual RCaret Caret() const {
        RCaret C;
        C.Empty();
        return C;
    }
    virtual RStringPoint CaretStringPoint() const {
        RStringPoint P;
        P.Empty();
        return P;
    }
    virtual bool SelectionExists() const { return false; }
};

// The answers of a laid-out pane: its range keeper (papers, pages, view range, page lines), its
// caret and its selection. A pane without those engines gives the defaults.
class TWorkNombrePaneState : public TNombrePaneState {
public:
    explicit TWorkNombrePaneState(const TWork* Work) : FWork(Work) {}
    int32_t PaperCount() const override;
    int32_t PageCount() const override;
    int32_t ViewStartPaperNo() const override;
    int32_t ViewStartLineNo() const override;
    int32_t ViewEndLineNo() const override;
    RStringPoint ViewStartStringPoint() const override;
    int32_t LineNoToPageNoInTotal(int32_t LineNo) const override;
    void GetStartEndLineNoOfPage(int32_t PageNoInTotal, int32_t& PageStartLineNo,
                                 int32_t& PageEndLineNo) const override;
    RCaret Caret() const override;
    RStringPoint CaretStringPoint() const override;
    bool SelectionExists() const override;

private:
    const TWork* FWork;
};

class TEditWorkNombre {
public:
    // Either may be null (the corresponding values stay unset).
    TEditWorkNombre(TWinBase* Win, TWork* Work);
    TEditWorkNombre(const TEditWorkNombre&) = delete;
    TEditWorkNombre& operator=(const TEditWorkNombre&) = delete;
    virtual ~TEditWorkNombre();

    RNombreHeaderFooter NombrePaper;
    RNombreHeaderFooter NombrePage;
    RNombreHeaderFooter NombrePartition;

    TWinBase* Win() const { return FWin; }
    TWork* Work() const { return FWork; }
    // The values of this pane's last refresh.
    const RNombreData& Data() const { return FNombreData; }
    // The 0-based page index over the whole text of the page last refreshed.
    int32_t PageIndexTotalZeroStart() const { return FPageIndexTotalZeroStart; }
    // The page whose numbers the continuous view shows now (it follows the caret inside the
    // view); -1 in paper view or when no page header or footer depends on the page.
    int32_t ContinuousViewPageIndex() const;

    // The view and caret of the pane; not owned. Null restores the default answers.
    void SetPaneState(const TNombrePaneState* State);
    // The same with a state the numbering keeps (the pane's own, TWorkNombrePaneState).
    void SetPaneState(std::unique_ptr<TNombrePaneState> State);
    const TNombrePaneState& PaneState() const { return *FPaneState; }

    // Clears the data and the twelve strings of each of the three records.
    void Init();
    // Sets the Need flag of every code NombreStr holds; never clears a flag. The paper and page
    // numbers are needed only when the text has at least the style's minimum of papers or pages.
    void RefreshNeed(const String& NombreStr);
    // Init, the flags of the six templates, their sections, then RefreshNombreFirst. The window
    // calls it when it applies the pane's style.
    void ReflectWorkStyleToNombre(const RWorkStyle& WorkStyle);
    // The document-wide values; after every style application and edit step.
    void RefreshNombreFirst();
    // The paper and page number flags again from the pane style's six templates and the counts
    // as they stand: an edit step that takes the text across the style's minimum of papers or
    // pages shows or hides the numbers, as the style applied anew does.
    void RefreshCountedNeed();
    // Whether a paper or page number of WorkStyle's shown header and footer texts is shown only
    // from a minimum count of papers or pages that the tables as they stand do not reach: a pane
    // whose tables end early shows its first page from them only when this is false.
    bool WaitsForMinimumCount(const RWorkStyle& WorkStyle) const;
    // Whether the pane's tables end early (its first page shown before the rest is analysed): a
    // header or footer section that shows a total of the whole text is then left out.
    bool TotalsPending() const;
    // Paper view: the paper number and the paper texts of the ViewPaperNo-th visible paper.
    // RefreshNombrePage and RefreshNombrePartition set the paper number of their paper as well.
    void RefreshNombrePaper(int32_t ViewPaperNo);
    // The page values and page texts; false when this page carries no numbers (one of the style's
    // leading unnumbered pages), and the renderer then draws no page texts.
    bool RefreshNombrePage(int32_t ViewPaperNo, int32_t PageNoInPaper);
    // Paper view: the partition values and partition texts.
    void RefreshNombrePartition(int32_t ViewPaperNo, int32_t PageNoInPaper, int32_t PartitionNoInPage);

    const String& PaperNombreHeaderTextLeft() const { return NombrePaper.NombreHeaderTextLeft; }
    const String& PaperNombreHeaderTextCenter() const { return NombrePaper.NombreHeaderTextCenter; }
    const String& PaperNombreHeaderTextRight() const { return NombrePaper.NombreHeaderTextRight; }
    const String& PaperNombreFooterTextLeft() const { return NombrePaper.NombreFooterTextLeft; }
    const String& PaperNombreFooterTextCenter() const { return NombrePaper.NombreFooterTextCenter; }
    const String& PaperNombreFooterTextRight() const { return NombrePaper.NombreFooterTextRight; }
    const String& PageNombreHeaderTextLeft() const { return NombrePage.NombreHeaderTextLeft; }
    const String& PageNombreHeaderTextCenter() const { return NombrePage.NombreHeaderTextCenter; }
    const String& PageNombreHeaderTextRight() const { return NombrePage.NombreHeaderTextRight; }
    const String& PageNombreFooterTextLeft() const { return NombrePage.NombreFooterTextLeft; }
    const String& PageNombreFooterTextCenter() const { return NombrePage.NombreFooterTextCenter; }
    const String& PageNombreFooterTextRight() const { return NombrePage.NombreFooterTextRight; }
    const String& PartitionNombreHeaderTextLeft() const { return NombrePartition.NombreHeaderTextLeft; }
    const String& PartitionNombreHeaderTextCenter() const { return NombrePartition.NombreHeaderTextCenter; }
    const String& PartitionNombreHeaderTextRight() const { return NombrePartition.NombreHeaderTextRight; }
    const String& PartitionNombreFooterTextLeft() const { return NombrePartition.NombreFooterTextLeft; }
    const String& PartitionNombreFooterTextCenter() const { return NombrePartition.NombreFooterTextCenter; }
    const String& PartitionNombreFooterTextRight() const { return NombrePartition.NombreFooterTextRight; }

private:
    // Paper view: the number of the ViewPaperNo-th visible paper, which "&k" of any template shows
    // (a page or partition template too, whether or not the paper's own texts are shown).
    void RefreshPaperNumber(int32_t ViewPaperNo);
    // The page index of a paper-view page, or of the continuous view's page.
    int32_t PageIndexOf(int32_t ViewPaperNo, int32_t PageNoInPaper) const;
    // The string the page's values are taken from: the page's first line in paper view, the
    // first visible string in the continuous view; -1 when unknown.
    int32_t PageTopStringNo(int32_t PageIndex) const;
    void RefreshChapterValues(int32_t PageIndex, int32_t TopStringNo);
    void RefreshHeadingValues(int32_t TopStringNo);
    void RefreshSceneNumbers(int32_t PageIndex);

    TWinBase* FWin;
    TWork* FWork;
    RNombreData FNombreData;
    const TNombrePaneState* FPaneState;
    std::unique_ptr<TNombrePaneState> FOwnedPaneState;
    int32_t FPageIndexTotalZeroStart = 0;
};

// All flags false, numbers 0, texts empty, the string point and caret empty, the encoding
// etResearch, the stamp date empty.
void InitNombreData(RNombreData& Data);
// The twelve strings empty (the back reference stays).
void ClearNombreHeaderFooter(RNombreHeaderFooter& HF);
// Splits a template at its first two "&b": none, all of it is Left; one, Left before and Center
// after; two, Left, Center and Right (a third "&b" stays in Right). Sections without a part keep
// their value.
void SplitNombreCommand(const String& Source, String& Left, String& Center, String& Right);
// The header template into the header sections when HeaderVisible, the footer likewise.
void ReflectNombreCommands(RNombreHeaderFooter& HF, bool HeaderVisible, bool FooterVisible, const String& HeaderStr,
                           const String& FooterStr);
// The text of one code (the character after "&") from the values of HF's numbering object;
// empty for an unknown code, a value not positive, or a record without numbering object.
String GetNombreCodeText(const RNombreHeaderFooter& HF, Char Code);
// Every "&" and the character after it replaced by that code's text; text that came from a value
// is never expanded again, and a trailing "&" disappears.
String ExpandNombreText(const RNombreHeaderFooter& HF, const String& Source);
// Kind 1 paper, 2 page, 3 partition: the six texts expanded; with HeaderReverse (FooterReverse)
// the left and right header (footer) texts exchanged on an even paper, page or partition number
// (facing pages; a number not computed counts as 0).
void RefreshNombreHeaderFooterTexts(RNombreHeaderFooter& HF, int32_t Kind, bool HeaderReverse, bool FooterReverse);
