#pragma once
// The laid-out form of one view line: the bands that painting fills across the line (pitch box,
// glyph band, line spaces) and along it (line number, head space, text, tail margin), the
// rectangle of every character and of the space after it, the return or end-of-file mark, the
// ruby and the manuscript grid. A partition makes one per line slot, the fixed heading one for its
// single line, table cells theirs through the cell engine, the sidebar one per list line; painting,
// hit-testing, caret placement and the editing engine's half-width column conversions read them.
//
// Along the line means down in vertical writing and right in horizontal writing; across means the
// line-advance direction. "LineHeight" rectangles span the whole pitch box across, the others the
// glyph band. All rectangles are device pixels of the current draw target; an empty rectangle is
// (0, 0, 0, 0).
//
// The character placement (RefreshLineCharRects and its helpers) fills only the character fields
// of a record: CharRects, CharLineHeightRects, CharSpaceRects, CharSpaceLineHeightRects, CharsRect,
// CharsLineHeightRect, CharsSize, CharLength and RubiRects.

#include <cstdint>
#include <vector>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "document/Unit_ViewChar.h"

class TWinBase;
class TWork;
struct RWorkStyle;

// One ruby of a view line.
struct RRubiRect {
    int32_t RubiIndex = 0;  // index of the ruby in the view line
    TRect Rect;
    bool operator==(const RRubiRect&) const = default;
};
using ARubiRects = std::vector<RRubiRect>;

struct RLineRects {
    bool Enable = false;  // between the partition's first and last line to lay out
    TPain Pain = pnNone;  // pnBody, or pnHeadingFix for the fixed heading
    int32_t PainLineNo = -1;
    int32_t StringNo = -1;
    int32_t ElementIndex = 0;
    int32_t LineNoOfBody = -1;  // set by the sidebar's line layout only
    TRect BlockRect;            // the partition's (or cell's) whole rectangle
    TRect BlockTextRect;        // the partition's text area
    bool IsStartLineNoInBlock = false;
    bool IsEndLineNoInBlock = false;
    bool IsLineBottomOver = false;  // past the last line that fits: characters not laid out
    int32_t JitukiJiyoseCenteringIndentHankakuLength = 0;
    int32_t JitukiJiyoseIndentSize = 0;
    TRect LineHeightRectWithPrevNext;
    TRect LineHeightRect;  // the pitch box
    TRect LineRect;        // the glyph band
    TRect UpperHalfLineSpaceRect;
    TRect UnderHalfLineSpaceRect;
    TRect UpperLineSpaceRect;
    TRect UnderLineSpaceRect;
    TRect LineNoLineHeightRect;
    TRect LineNoRect;
    TRect LineMainLineHeightRect;
    TRect LineMainRect;
    TRect LineMainUpperLineSpaceRect;
    TRect LineMainUpperHalfLineSpaceRect;
    TRect LineMainUnderHalfLineSpaceRect;
    TRect LineHeadSpaceLineHeightRect;
    TRect LineHeadSpaceRect;
    int32_t LineHeadSpaceWithoutIndentWidth = 0;
    int32_t LineHeadSpaceWidth = 0;
    bool LineTextHeadMarginEnable = false;
    TRect LineTextLineHeightRect;
    TRect LineTextRect;
    TRect CharsLineHeightRect;
    TRect CharsRect;
    // One per character, index = character index (1-based; entry 0 stays empty).
    ARect CharLineHeightRects;
    ARect CharRects;
    // The space after each character; entry 0 is the half space before the first.
    ARect CharSpaceLineHeightRects;
    ARect CharSpaceRects;
    int32_t CharsSize = 0;
    TRect ReturnLineHeightRect;
    TRect ReturnRect;
    TRect ReturnLineHeightRectWithHalfCharSpace;
    TRect ReturnRectWithHalfCharSpace;
    int32_t ReturnWidth = 0;
    bool KaiPageEnable = false;
    bool ReturnEnable = false;
    bool EofEnable = false;
    TRect LineTextTailMarginLineHeightRect;
    TRect LineTextTailMarginRect;
    bool LineTextTailMarginEnable = false;
    int32_t CharLength = 0;
    int32_t ViewCharLength = 0;
    ARubiRects RubiRects;
    // The font height the ruby and emphasis marks are laid out and drawn at; 0: the text's (a
    // sidebar row makes them smaller where they do not fit in its line space).
    int32_t MarkFontHeight = 0;
    TRect InLineJitsukiJiyoseIntervalRect;
    AInteger PageGenkoLineCharLinePositions;
    String SimpleText;
    TAlphaColor LineTextColor = 0;
    TAlphaColor LineBackColor = 0;

    // Disabled, no line, empty rectangles and arrays, zero sizes.
    void Init();
    // The line's laid-out rectangles moved Dy dots down (a list line moving to another row);
    // empty ones stay empty, the block's rectangles and the positions along a horizontal line
    // do not change.
    void MoveDown(int32_t Dy);
    bool operator==(const RLineRects&) const = default;
    // Lays the line out in its pitch box A (LineHeightRect) and glyph band G (LineRect) inside the
    // partition's rectangles; nothing when Work is null or A is empty.
    void RefreshLineRects(TWinBase* Win, TWork* Work, const TRect& PartitionRect, const TRect& PartitionLineNoRect,
                          const TRect& PartitionTextRect, const TRect& PartitionWrapOutRect, const TRect& A,
                          const TRect& G, int32_t AStringNo, int32_t LineNo, int32_t StartLineNo, int32_t EndLineNo,
                          int32_t FixedPitchWrapHankakuLength, int32_t JiyoseCount, int32_t InLineJiyoseCharLength,
                          TAlignment Alignment, bool LineNoVisible, bool AIsLineBottomOver, bool WrapOutVisible);
    // Shifts an aligned line's characters along the line; the shift comes back in Dx
    // (horizontal writing) or Dy (vertical writing), both 0 when nothing moves.
    void AdjustAlignment(TWinBase* Win, TWork* Work, TAlignment Alignment, int32_t IndentSize, int32_t JiyoseCount,
                         int32_t InLineJiyoseCharLength, int32_t& Dx, int32_t& Dy);
    // The return-mark rectangles and KaiPageEnable, ReturnEnable, EofEnable.
    void RefreshLineReturnRect(TWork* Work, bool Vertical);
    // Sum of the lengths along the line of CharRects[i] and CharSpaceRects[i], i = 1 .. n (Right -
    // Left unless Vertical).
    int32_t GetTotalWidth(bool Vertical = false) const;
    // Where character CharIndex lies against the line and block (rsNotEnable, rsEnable, rsEnd);
    // VC and CharRect receive the view character and its rectangle.
    TResultEnable GetCharRectResultEnable(TWork* Work, int32_t CharIndex, bool Vertical, RViewChar& VC,
                                          TRect& CharRect) const;
    // The same with the view character read in place (null where it has none).
    TResultEnable CharRectResultEnable(TWork* Work, int32_t CharIndex, bool Vertical, const RViewChar*& VC,
                                       TRect& CharRect) const;
    // The last character's rectangle when its text is S; empty otherwise.
    TRect GetLineBottomCharRect(TWork* AWork, const String& S) const;
    // First / last manuscript grid position; 0 when there are none.
    int32_t GetPageGenkoLineCharLinePositionTop() const;
    int32_t GetPageGenkoLineCharLinePositionBottom() const;
    // Half-width columns of the line, of its characters up to CharIndex, and the character at
    // which the running count reaches HankakuIndex.
    int32_t GetHankakuLengthOfLine(TWork* Work) const;
    int32_t CharIndexToHankakuIndex(TWork* Work, int32_t CharIndex) const;
    int32_t HankakuIndexToCharIndex(TWork* Work, int32_t HankakuIndex) const;
};
using ALinesRects = std::vector<RLineRects>;

// Character and ruby placement of one view line of an area (body, fixed heading or sidebar).

// The character fields of LR from its LineTextLineHeightRect and LineTextRect; nothing when Work
// is null.
void RefreshLineCharRects(TWinBase* Win, TWork* Work, TPain Pain, int32_t LineNo, bool FixedPitch, bool Vertical,
                          const String& FontName, int32_t FontHeight, int32_t HankakuCharWidth, int32_t CharSpace,
                          int32_t HalfCharSpace, int32_t WrapHankakuLength, RLineRects& LR);
// One rectangle per character from StartRect (index 1 .. n; entry 0 empty).
ARect GetLineCharRects(TWinBase* Win, TWork* Work, const TRect& StartRect, TPain Pain, int32_t LineNo, bool FixedPitch,
                       bool Vertical, const String& FontName, int32_t FontHeight, int32_t HankakuCharWidth,
                       int32_t CharSpace, int32_t HalfCharSpace, int32_t WrapHankakuLength);
// The rectangles of the character group (vertical row, small characters, two-line note) that
// starts at CharIndex in the cell Cur; EndX, EndY receive where the group ends.
void GetMultiCharRects(TWork* Work, const TRect& Cur, TPain Pain, int32_t LineNo, const RViewChar& VC,
                       int32_t CharIndex, bool FixedPitch, bool Vertical, const String& FontName, int32_t FontHeight,
                       ARect& Rects, int32_t& EndX, int32_t& EndY);
// The space after each character (entry 0: the half space before the first).
ARect GetLineCharSpaceRects(TWork* Work, const ARect& CharRects, TPain Pain, int32_t LineNo, bool Vertical,
                            int32_t HalfCharSpace);
// The ruby rectangles of LR.
void RefreshLineRubiRects(TWork* Work, int32_t FontHeight, bool Vertical, RLineRects& LR);
// The size of an emphasis mark of Kind beside text of FontHeight (the circles and triangles are
// smaller).
int32_t BotenMarkSize(const RWorkStyle& Style, TBotenKind Kind, int32_t FontHeight);
// Where a mark of Size stands beside its character CR in text of FontHeight: across the lines a
// band of Size whose middle lies a quarter of FontHeight out of the character, right of it in
// vertical writing and above it in horizontal writing (Reverse: left of it, below it); along the
// line the character's extent, the glyph centred in it. BotenMarkReach: how far that band reaches
// out of the character.
TRect BotenMarkRect(const TRect& CR, bool Vertical, bool Reverse, int32_t FontHeight, int32_t Size);
int32_t BotenMarkReach(int32_t FontHeight, int32_t Size);
// How far the ruby and emphasis marks of a horizontal view line reach above and below its text of
// FontHeight (0 on a side without any).
void GetLineMarkReach(TWork* Work, TPain Pain, int32_t LineNo, int32_t FontHeight, int32_t& Above, int32_t& Below);
