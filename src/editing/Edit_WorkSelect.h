#pragma once
// The selection of a pane: a stream (all text between two places, line breaks included) or a box
// (a rectangle of half-width columns over consecutive view lines). It is kept as two string
// points, the anchor (where selecting began) and the moving end (the caret); they are not ordered,
// the Get...StartEnd... queries order them. Every pane of the window that shows the same document
// shares the two points and the flag; box mode is per pane.
//
// The box routines turn a box into one piece per view line (RBoxPositions), give its text
// (each piece followed by CRLF), delete it and insert a multi-line text as a box. The edit step
// and the undo use them; they change the document's strings directly and re-analyse nothing.
//
// Every method does nothing (or returns its empty result) when the pane is null. Main thread only.

#include <cstdint>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "layout/Edit_WorkPlace.h"

class TWinBase;
class TWork;

class TEditWorkSelect final : public TWorkSelectPlace {
public:
    TEditWorkSelect(TWinBase* Win, TWork* Work) : FWin(Win), FWork(Work) {}
    TEditWorkSelect(const TEditWorkSelect&) = delete;
    TEditWorkSelect& operator=(const TEditWorkSelect&) = delete;
    ~TEditWorkSelect() override = default;

    void SetSelected(bool Value) { FSelected = Value; }
    bool BoxSelectMode() const { return FBoxSelectMode; }
    void SetBoxSelectMode(bool Value) { FBoxSelectMode = Value; }
    const RStringPoint& SelectStartStringPoint() const { return FSelectStartStringPoint; }
    void SetSelectStartStringPoint(const RStringPoint& Value) { FSelectStartStringPoint = Value; }
    const RStringPoint& SelectEndStringPoint() const { return FSelectEndStringPoint; }
    void SetSelectEndStringPoint(const RStringPoint& Value) { FSelectEndStringPoint = Value; }
    // The carets of the two points; in box mode the end is the pane's caret itself, so that a box
    // end may stand past a line's end (free caret).
    RCaret SelectStartCaret() const;
    RCaret SelectEndCaret() const;

    // Called by the caret's move after the caret has moved.
    void SelectByJumpCaret();
    // Whether the current caret move extends the selection.
    bool GetIsSelecting() const;
    void ChangeSelectingByNonDragAndNonKeyShift();
    // Clears the selection of every pane that shows the document (the bracket's end repaints).
    void ClearSelect(bool DrawExecute);
    void SelectStartEndStringPoint(const RStringPoint& StartStringPoint, const RStringPoint& EndStringPoint);
    void SelectStartEndStringNo(int32_t StartStringNo, int32_t EndStringNo);
    void SelectStartEndCaret(const RCaret& StartCaret, const RCaret& EndCaret);
    void SelectCaretRange(TRangeKind RangeKind);
    void SelectAll() { SelectCaretRange(rkAll); }

    // Ordered ends.
    void GetSelectStartEndCaret(RCaret& StartCaret, RCaret& EndCaret) const override;
    void GetSelectStartEndStringPoint(RStringPoint& StartStringPoint, RStringPoint& EndStringPoint) const;
    void GetSelectStartEndStringNo(int32_t& StartStringNo, int32_t& EndStringNo) const;
    // The range of a kind around the caret; both points empty (element 0) when there is none.
    void GetCaretRange(TRangeKind RangeKind, RStringPoint& StartStringPoint, RStringPoint& EndStringPoint) const;
    void GetRangeParagraph(int32_t ParagraphStringNo, RStringPoint& StartStringPoint,
                           RStringPoint& EndStringPoint) const;
    String CaretRangeText(TRangeKind RangeKind) const;
    bool CaretRangeTextEnable(TRangeKind RangeKind) const;

    // The text from Start (inclusive) to End (exclusive), strings joined by CRLF.
    String GetRangeStr(const RStringPoint& StartStringPoint, const RStringPoint& EndStringPoint) const;
    String SelectedText() const;
    int32_t SelectCharCount() const;
    String GetSelectTextOrCaretWordText() const { return GetSelectTextOrCaretWordTextLimitCharCount(0); }
    String GetSelectTextOrCaretWordTextLimitCharCount(int32_t TopCharCount) const;
    bool SelectOrWordTextExists() const { return !GetSelectTextOrCaretWordText().empty(); }

    // For the renderer: the character CharIndex of the view line LineNo is selected; the line's
    // break lies inside a stream selection.
    bool IsSelected(int32_t LineNo, int32_t CharIndex) const;
    bool IsLineTailSeleced(int32_t LineNo) const;
    // The selection may be drawn as one band per line: the antialiased screen, the style's simple
    // selection look, markup off and a stream selection.
    bool IsSimpleDrawSelect() const;
    // For mouse handling: the caret lies in the stream selection, both ends included.
    bool IsCaretInSelectRange(const RCaret& Caret) const;

    // Box routines.
    ABoxPositions GetBoxSelectStringPoints() const;
    ABoxPositions GetBoxPositions(const RCaret& StartCaret, const RCaret& EndCaret) const;
    static String GetBoxText(const ABoxPositions& Pieces);
    String GetBoxSelectText(const RCaret& StartCaret, const RCaret& EndCaret) const;
    void DeleteBoxPositions(const ABoxPositions& Pieces);
    ABoxPositions GetBoxInsertPoints(const RCaret& Caret, int32_t LineCount) const;
    // Inserts the lines of Text (each ended by CRLF; a part after the last CRLF is kept as one
    // more line) one below the other at the caret's column; a line shorter than that column is
    // padded with spaces up to it. The pieces inserted, top to bottom, EndElement exclusive.
    ABoxPositions InsertBoxText(const RCaret& Caret, const String& Text);
    // The same from view line LineNo at half-width column Column (indent included).
    ABoxPositions InsertBoxTextAt(int32_t LineNo, int32_t Column, const String& Text);
    // The half-width column of a caret: its line's indent plus the column its character starts
    // at; past the line's characters (free caret) the line's width plus the cells beyond.
    int32_t CaretHankakuColumn(const RCaret& Caret) const;

private:
    // The element of view line LineNo at half-width column Col (indent included).
    int32_t LineColumnToElement(int32_t LineNo, int32_t Col) const;
    ABoxPositions GetBoxInsertPointsAt(int32_t LineNo, int32_t Column, int32_t LineCount) const;
    void RefreshDocumentInfo();

    TWinBase* FWin;
    TWork* FWork;
    bool FBoxSelectMode = false;
    RStringPoint FSelectStartStringPoint;
    RStringPoint FSelectEndStringPoint;
};

// Orders two string points (by string, then element).
bool StringPointLess(const RStringPoint& A, const RStringPoint& B);
