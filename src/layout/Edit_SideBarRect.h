#pragma once
// The sidebar's geometry: the strip cut off the editor area at the window's left or right edge,
// the sidebar's own controls (title, selectors, inputs, buttons, colour chooser, option editor),
// the check, line-number and text columns with the close button and the splitter, and every list
// line with its text, character rectangles and outline buttons. Drawing and hit-testing work from
// these finished rectangles. The window rectangles (TEditRect) hold one record and keep the
// control rectangles the layout writes.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "layout/Edit_LineRect.h"

class TWinBase;

// The sidebar list's lines, each held on its own, indexed as a vector of them: a line inserted
// or removed moves the places of the lines after it, not their rectangles (a bookmark toggle in
// a list of 100,000 lines would otherwise move some hundred megabytes).
class ASidebarLines {
public:
    ASidebarLines() = default;
    ASidebarLines(const ASidebarLines& Other) { *this = Other; }
    ASidebarLines& operator=(const ASidebarLines& Other);
    ASidebarLines(ASidebarLines&&) = default;
    ASidebarLines& operator=(ASidebarLines&&) = default;

    RLineRects& operator[](size_t I) { return *FLines[I]; }
    const RLineRects& operator[](size_t I) const { return *FLines[I]; }
    size_t size() const { return FLines.size(); }
    bool empty() const { return FLines.empty(); }
    void clear() { FLines.clear(); }
    // Count lines, each empty.
    void Reset(size_t Count);
    // An empty line put before line At (at the end for At = size()), or line At taken out.
    void Insert(size_t At);
    void Erase(size_t At);

private:
    std::vector<std::unique_ptr<RLineRects>> FLines;
};

struct RSideBarRects {
    TRect InmarginRect;  // the inner area below the controls, inside a margin
    TRect CheckRect;     // outline check boxes (outline without tree only)
    TRect LineNoRect;
    TRect BodyRect;  // the line texts
    TRect VScrollBarRect;
    TRect HScrollBarRect;
    TRect BatuRect;        // the close button
    TRect BatuSensorRect;  // its enlarged hit area
    TRect SplitRect;       // the splitter at the inner edge
    // One per list line. After a bookmark toggle the lines past the toggled one may still hold
    // the rectangles of their place before it: read a line through Line(I).
    ASidebarLines LineRects;
    // Per list line, beside the lines so that finding the widest walks no line's rectangles: its
    // length (characters, or the elements of a plain text) and its drawn width less a font
    // height (a plain text's measured only when it may be the widest).
    AInteger LineLengths;
    AInteger LineWidths;
    ARect NodeButtons;
    ARect NodeButtonSensors;
    ARect CheckButtons;
    TWinBase* FWin = nullptr;

    // Keeps the window, empties the rectangles and arrays.
    void Init(TWinBase* Win);
    // Splits ClientRect into the editor's share (EditorRect) and the sidebar's (SidebarRect) and
    // lays out the sidebar's controls and columns.
    void DivideSidebarRect(const TRect& ClientRect, TRect& EditorRect, TRect& SidebarRect);
    // Lays out every list line.
    void RefreshSideBarLinesRectAndLineText();
    // The bookmark list after one bookmark was set (line Row inserted, Inserted) or taken away
    // (line Row removed): the lines after Row move one line down or up and keep their layout, so
    // that a toggle costs no layout of the whole list; those out of view move when read (Line),
    // so that it costs no walk of the lines either; the result is the same as laying out every
    // line. False, changing nothing, for another list or when the lines do not match the
    // list one apart: the caller lays out every line then.
    bool MoveLinesAfter(int32_t Row, bool Inserted);
    // Line I of the list at its place: a line a toggle left at its former place (its
    // PainLineNo) is moved to I, or laid out anew where its rubies show (in view before or
    // after), so that it is what laying out every line gives.
    const RLineRects& Line(int32_t I);
    // The first line the body shows (the list's lines stand one line height apart from the top).
    int32_t FirstLineInView() const;
    // The line whose fold button is at P when its heading has children; -1 otherwise.
    int32_t IncludeNodeButtonRect(const TPoint& P) const;
    // The line whose check box is at P; -1 otherwise.
    int32_t IncludeCheckButton(const TPoint& P) const;
    // The text band of a line rectangle.
    TRect GetSidebarTextRect(const TRect& R) const;
    // Lines of the current kind; Texts receives the text list of kinds that show plain texts
    // (owned elsewhere), else null.
    int32_t GetSidebarLineCount(TStringList*& Texts) const;
};
