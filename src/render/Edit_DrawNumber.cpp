// Numbers on the page: the paper's and the page's headers and footers (page numbers), the
// partitions' page numbers, the line-number column of a partition with its bookmark marks, and
// the row numbers of table rows.
//
// - TWork::GetLineNoText answers with GetLineNoText (layout/Edit_LineNoText: the pane ranks below
//   the renderer), so the fixed-heading and heading-body numbers and the number column read one
//   numbering.
// - Kinds dividing by lines per partition or page give no number while that count is 0 (nkPageNo,
//   nkPageNoWithLineNoInPage; nk10LineNo drops only its partition-top clause): no division by 0.
// - The bookmark flag is the icon U+E129 (AllDrawMark without a font name); pins and ribbons are
//   colour emoji or one-colour emoji tinted with the mark colour, through the drawing layer's own
//   emoji cache (the pane has none for bookmarks).
// - A line-number text's width is measured in the direction it is drawn and kept in the view
//   table's per-row cache. Vertical cell row numbers are centred on the row's first line by the
//   text's extent across the line (vertical digits: the font height; upright: the width).
// - LineNoHeadingBackColor and the hashira colours are drawn at opacity 1.
// - Page numbers use the pane's numbering after RefreshNombrePaper, RefreshNombrePage (none when it
//   answers false) and RefreshNombrePartition. Number texts are clipped to the pass's clip, so one
//   straddling a partial redraw paints nothing beyond it.
#include "render/Edit_DrawNumber.h"

#include <algorithm>
#include <cmath>

#include "base/Unit_Color.h"
#include "base/Unit_Notemark.h"
#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_CellInfo.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_LineInfo.h"
#include "drawing/All_Draw.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_LineRect.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkNombre.h"
#include "layout/Edit_WorkRect.h"
#include "layout/Edit_WorkView.h"
#include "platform/Vcl_Screen.h"
#include "render/Edit_Draw.h"
#include "layout/Edit_WinBase.h"

namespace {

// Drops the fraction toward zero: 16.8 gives 16 and -2.7 gives -2. Sizes therefore round down,
// while a negative offset moves closer to zero instead of further out.
int32_t Trunc(float Value) { return static_cast<int32_t>(std::trunc(Value)); }

// Only print and export fail this test, so the GDI target counts as a screen. Callers use it to
// skip whatever lies outside BodyRect, a test that printing and export do not apply.
bool IsScreenTarget() { return DrawPlatform != dpPrint && DrawPlatform != dpExport; }

// A negative start line stands for "no range". The null test comes first, so a caller that got
// true may read W.StartEnd without testing it again.
bool HasEditRange(const TWork& W) { return W.StartEnd && W.StartEnd->FEditStartLineNo >= 0; }

// Answers -1 when the work has no caret. A caller comparing line numbers must also require its own
// number to be >= 0, or a line numbered -1 would pass for the caret line.
int32_t CaretLineNo(const TWork& W) { return W.Caret ? W.Caret->Caret().LineNo : -1; }

// A negative StringNo is turned away before the lookup, so a row without a string behind it counts
// as not bookmarked.
bool IsBookmarked(TWork& W, int32_t StringNo) {
    return StringNo >= 0 && W.TextFile && W.TextFile->GetBookmark(&W, StringNo);
}

// Tells the first row of a wrapped paragraph from its continuation rows. DrawLineNo needs this to
// place a shape or icon mark once per paragraph.
bool IsFirstLineOfParagraph(TWork& W, int32_t LineNo) {
    return W.Analyze && W.Analyze->LineInfoList()->LineIsTopOfString(LineNo);
}

// The options of one header or footer.
struct RNombreFace {
    // FontName and DecoLineProperty are references, so a face is valid only as long as the style
    // it was built from. NOMBRE_FACE builds it as a temporary inside the drawing call; do not
    // store one.
    const String& FontName;
    int32_t FontHeight;
    bool Bold;
    bool Italic;
    RLeading Leading;
    TAlphaColor TextColor;
    float TextOpacity;
    bool DecoVisible;
    TNombreDecoKind DecoKind;
    const RLineProperty& DecoLineProperty;
};

// The options of one place's header or footer: the style's Place...FontName and its kin, the
// state's Place...FontHeight and Place...Leading.
#define NOMBRE_FACE(W, Place)                                                                                    \
    RNombreFace {                                                                                                \
        (W).WorkStyle.Place##FontName, (W).Now.Place##FontHeight, (W).WorkStyle.Place##FontBold,                 \
            (W).WorkStyle.Place##FontItalic, (W).Now.Place##Leading, (W).WorkStyle.Place##TextColor,             \
            (W).WorkStyle.Place##TextOpacity, (W).WorkStyle.Place##DecoVisible, (W).WorkStyle.Place##DecoKind,   \
            (W).WorkStyle.Place##DecoLineProperty                                                                \
    }

// Level is 1 for the paper, 2 for a page and 3 for a partition. DrawNombreTexts changes its layout
// for level 3 alone.
void DrawNombreFace(TWork& W, int32_t Level, bool IsHeader, const TRect& Rect, const TRect& Clip,
                    const String& Left, const String& Center, const String& Right, const RNombreFace& F) {
    DrawNombreTexts(W, Level, IsHeader, Rect, Clip, Left, Center, Right, F.FontName, F.FontHeight, F.Bold, F.Italic,
                    F.Leading, F.TextColor, F.TextOpacity, F.DecoVisible, F.DecoKind, F.DecoLineProperty);
}

// Divided papers may show the page numbers on one page only.
bool PageShowsNombre(const RWorkStyle& S, int32_t PageNoInPaper) {
    // Without the option, or on an undivided paper, every page shows its numbers, so the index
    // rules below matter only for a divided paper.
    if (!S.PageNombreIsOnlyOneOnPaperDivide || S.PaperDivideKind == pdkNoDivide) return true;
    if (!S.Vertical) return PageNoInPaper == 0;
    // In vertical writing the chosen page is not the first one: index 1 when divided by 2 or 4,
    // index 2 when divided by 9. With pdkDivide9, page 2 gets the numbers and page 0 gets none.
    // Other divisions show them on every page.
    switch (S.PaperDivideKind) {
        case pdkDivide2:
        case pdkDivide4: return PageNoInPaper == 1;
        case pdkDivide9: return PageNoInPaper == 2;
        default: return true;
    }
}

// A text request with the clip, font, colours and leading of the numbers.
void PrepareText(const TRect& DrawRect, const TRect& Clip, const String& Text, int32_t X, int32_t Y, bool Vertical,
                 const String& FontName, int32_t FontHeight, bool Bold, bool Italic, const RLeading& Leading,
                 TAlphaColor TextColor, TAlphaColor BackColor, float TextOpacity) {
    // The request is one global shared by all text drawing. Init clears what an earlier text left
    // in it, so it must come before the assignments. A caller may still change a field between
    // this function and AllDrawText, but must not prepare another text in between.
    RAllDrawTextOption& T = AllDrawTextOption;
    T.Init();
    SetDrawTextOptionFont(T, FontName);
    T.DrawRect = DrawRect;
    T.ClipRect = Clip;
    T.X = X;
    T.Y = Y;
    T.Text = Text;
    T.Vertical = Vertical;
    T.FontHeight = FontHeight;
    T.Bold = Bold;
    T.Italic = Italic;
    T.Leading = Leading;
    T.TextColor = TextColor;
    T.BackColor = BackColor;
    T.Transparent = true;
    T.TextOpacity = TextOpacity;
    // A number that straddles the clip of a partial redraw must not paint beyond it.
    T.Clipping = true;
}

}  // namespace

// Solid fills and borders cover MarkAreaRect, the whole band of the line; circles, triangles and
// icons are placed inside NumberRect. DrawLineNo calls this after filling the band and before
// drawing the number, so the number ends up on top.
void DrawBookmarkMark(TWork& W, const TRect& MarkAreaRect, const TRect& NumberRect, const TRect& Clip, bool Vertical,
                      bool IsCaretLine) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    const TAlphaColor C = S.BookmarkLineNoColor;
    const float Opacity = S.BookmarkLineNoOpacity;
    const TRect& B = NumberRect;
    switch (S.BookmarkLineNoKind) {
        case bkSolid:
            // The caret line is left out because an opaque fill here would hide the caret back
            // colour that DrawLineNo may just have painted on the same band.
            if (!IsCaretLine) AllDrawFillRectClip(MarkAreaRect, Clip, C, Opacity);
            return;
        case bkCircle: {
            // The box is cut to a square at the line's start, using its extent across the line as
            // the side. A side of 20 gives an inset D of 2 and so a circle 16 across.
            TRect R = B;
            if (Vertical)
                R.Bottom = R.Top + (R.Right - R.Left);
            else
                R.Right = R.Left + (R.Bottom - R.Top);
            const int32_t D = Trunc((R.Right - R.Left) * 0.1f);
            AllDrawFillEllipseClip(TRect{R.Left + D, R.Top + D, R.Right - D, R.Bottom - D}, Clip, C, Opacity);
            return;
        }
        case bkTriangle:
            if (Vertical) {
                // The base lies on the edge where the line starts and the tip reaches half the
                // line's thickness inward. In horizontal writing a box 20 high has its tip 10 to
                // the right of and 10 below its top left corner.
                const int32_t Half = (B.Right - B.Left) / 2;
                AllDrawFillTriangleClip(TPoint{B.Left, B.Top}, TPoint{B.Right, B.Top}, TPoint{B.Left + Half, B.Top + Half},
                                        C, Opacity, Clip);
            } else {
                const int32_t Half = (B.Bottom - B.Top) / 2;
                AllDrawFillTriangleClip(TPoint{B.Left, B.Top}, TPoint{B.Left, B.Bottom},
                                        TPoint{B.Left + Half, B.Top + Half}, C, Opacity, Clip);
            }
            return;
        case bkFlag:
        case bkPin:
        case bkPinColor:
        case bkShiori:
        case bkShioriColor: {
            // The icon follows the line-number font, not the box: a font height of 20 gives a flag
            // of 28, and an emoji is cut to 80 percent of that, 22.
            const int32_t Size = Trunc(N.LineNoFontHeight * 1.4f);
            const TAlphaColor Color = IsCaretLine ? S.LineNoCaretTextColor : C;
            const bool Flag = S.BookmarkLineNoKind == bkFlag;
            const int32_t M = Flag ? Size : Trunc(Size * 0.8f);
            // Beside a number the mark takes the head space; alone it is centred in the box.
            const bool HeadSpace = S.LineNoKind != blnkOnlyBookamrkMark;
            // The free space is halved on both axes. With a head space of 30 and an emoji of 22, a
            // horizontal line puts the mark 4 in from the left. A mark larger than its space gives
            // a negative offset and overhangs both sides equally instead of being shrunk.
            int32_t X, Y;
            if (Vertical) {
                X = B.Left + (B.Right - B.Left - M) / 2;
                Y = B.Top + ((HeadSpace ? N.LineNoHeadSpaceWidth : B.Bottom - B.Top) - M) / 2;
            } else {
                X = B.Left + ((HeadSpace ? N.LineNoHeadSpaceWidth : B.Right - B.Left) - M) / 2;
                Y = B.Top + (B.Bottom - B.Top - M) / 2;
            }
            if (Flag) {
                AllDrawMark(u"\uE129", String(), X, Y, M, Color);
                return;
            }
            // The five icon kinds come down to two questions: which emoji, and whether it keeps
            // its own colours. The caret or bookmark colour is passed in both cases, but the cache
            // flag can be true only for an emoji in its own colours.
            const bool Pin = S.BookmarkLineNoKind == bkPin || S.BookmarkLineNoKind == bkPinColor;
            const bool OwnColours = S.BookmarkLineNoKind == bkPinColor || S.BookmarkLineNoKind == bkShioriColor;
            AllDrawEmoji(Pin ? u"📌" : u"🔖", X, Y, M, OwnColours, Color, S.NormalFontBackColor,
                         OwnColours && N.EmojiColorCashEnable);
            return;
        }
        case bkHeadBorder:
        case bkBorder: {
            // The width is a 96-DPI size, scaled to the screen like the pane's other pixel sizes.
            const int32_t T = Trunc(ScreenDpiScale(S.BookmarkLineNoBorderWidth) * N.ZoomRatio);
            // Truncation can bring a thin border to nothing: a scaled width of 1 at a zoom of 0.5
            // gives 0. Then no bar is drawn at all.
            if (T <= 0) return;
            TRect R = MarkAreaRect;
            const bool Head = S.BookmarkLineNoKind == bkHeadBorder;
            // The bar is a slice of the band, T thick. bkHeadBorder keeps the side where the line
            // starts (top in vertical writing, left in horizontal) and bkBorder the side where it
            // ends (bottom or right).
            if (Vertical) {
                if (Head)
                    R.Bottom = R.Top + T;
                else
                    R.Top = R.Bottom - T;
            } else {
                if (Head)
                    R.Right = R.Left + T;
                else
                    R.Left = R.Right - T;
            }
            AllDrawFillRectClip(R, Clip, C, Opacity);
            return;
        }
    }
}

// Draws one line's share of the column in a fixed order: band, bookmark mark, number. lnlBand
// stops short of the number and lnlText draws the number alone; any other layer value does both in
// one call. Both passes work out the same colours and position, so the number fits the band
// painted earlier.
void DrawLineNo(TWinBase* /*Win*/, TWork& W, const RLineRects& L, const TRect& Clip, bool CaretHighlight, bool AfterKaiPage,
                bool HorizontalOnVertical, const String& FontName, int32_t FontHeight, bool Bold, bool Italic,
                float FontSizeRatio, const RLeading& Leading, TLineNoLayer Layer) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    const TRect& Band = L.LineNoLineHeightRect;
    const bool DrawBand = Layer != lnlText, DrawNumber = Layer != lnlBand;
    if (!IsRectOverlap(Band, Clip)) return;
    if (IsScreenTarget() && !IsRectOverlap(Band, W.BodyRect())) return;
    const bool EditRange = HasEditRange(W);
    // With page roll, a row past the bottom takes the wrap-out colour and gets neither mark nor
    // number. This applies only where the column has a colour of its own; otherwise the row goes
    // on through the normal path.
    if (!N.PaperVisible && S.PageRollEnable && L.IsLineBottomOver && EditRange &&
        !S.LineNoBackColorIsSameNormalFontBackColor && S.LineNoBackColor != S.NormalFontBackColor) {
        if (DrawBand) AllDrawFillRectClip(Band, Clip, S.WrapOutBackColor, 1);
        return;
    }
    const TAllLineNoKind Kind = BodyLineNoKindToAllLineNoKind(S.LineNoKind);
    // The test for >= 0 is needed because CaretLineNo answers -1 when there is no caret.
    const bool IsCaretLine = L.PainLineNo >= 0 && L.PainLineNo == CaretLineNo(W);
    TAlphaColor TextColor = S.LineNoTextColor;
    TAlphaColor BackColor = S.LineNoBackColorIsSameNormalFontBackColor ? S.NormalFontBackColor : S.LineNoBackColor;
    float BackOpacity = S.LineNoBackOpacity;
    // EditRange is tested first because W.StartEnd may be null without it. Lines past the end of
    // the range keep the plain column colours.
    const bool InRange = EditRange && L.PainLineNo <= W.StartEnd->FEditEndLineNo;
    if (L.Enable && InRange && !AfterKaiPage) {
        // The caret line is decided before headings, so a heading under the caret shows the caret
        // colours. A caret colour of 0 counts as not set and leaves the normal one in place.
        // Read-only works and printing do not highlight the caret line.
        if (CaretHighlight && S.LineNoCaretVisible && !S.ReadOnly && IsCaretLine && DrawPlatform != dpPrint) {
            if (S.LineNoCaretTextColor != 0) TextColor = S.LineNoCaretTextColor;
            if (S.LineNoCaretBackColor != 0) BackColor = S.LineNoCaretBackColor;
        } else if (S.LineNoHeadingEnable && L.StringNo >= 0 && W.Analyze && W.Analyze->HeadingInfoList()) {
            const THeadingInfoList& Headings = *W.Analyze->HeadingInfoList();
            // A string is a heading when the lookup answers with the string itself. Text under a
            // heading answers with another number and keeps the normal colours, so only the
            // heading's own rows are coloured.
            if (Headings.StringNoToHeadingStringNo(L.StringNo) == L.StringNo) {
                if (Kind == nkHeadingNoWithLevel) {
                    BackColor = S.LineNoHeadingBackColor;
                    BackOpacity = 1;
                } else if (Kind == nkSceneNumber) {
                    // The three shooted kinds share one colour and so do the three don't-shoot
                    // kinds. A kind not listed keeps both the normal colour and the normal
                    // opacity.
                    switch (Headings.SceneHashiraKind(L.StringNo)) {
                        case hkEpisode: BackColor = S.LineNoHashiraEpisodeBackColor; BackOpacity = 1; break;
                        case hkShooted:
                        case hkShootedANumber:
                        case hkShootedNoLineANumber: BackColor = S.LineNoHashiraShootedBackColor; BackOpacity = 1; break;
                        case hkDontShoot:
                        case hkDontShootAbumber:
                        case hkhoDontShootNoLineANumber:
                            BackColor = S.LineNoHashiraDontShootBackColor;
                            BackOpacity = 1;
                            break;
                        default: break;
                    }
                }
            }
        }
    }
    const bool Bookmarked = IsBookmarked(W, L.StringNo);
    // A band in the normal back colour is not filled unless the line is bookmarked or
    // N.OutTextToLineNoPartitionInterval is set. Without focus the opacity is halved, for example
    // from 0.8 to 0.4, and this applies to heading and caret bands too.
    if (DrawBand && (Bookmarked || N.OutTextToLineNoPartitionInterval || BackColor != S.NormalFontBackColor))
        AllDrawFillRectClip(Band, Clip, BackColor, W.IsFocused() ? BackOpacity : BackOpacity / 2);
    // This comes after the fill on purpose: such a row still gets its band, but no mark and no
    // number.
    if ((L.IsLineBottomOver && N.LinePositionFix) || !EditRange) return;
    const String Text = GetLineNoText(W, false, L.StringNo, L.PainLineNo, L.PainLineNo, Kind);
    // An empty text ends the work only when marks are switched off as well, since a bookmarked row
    // without a number can still need its mark.
    if (Text.empty() && !S.BookmarkLineNoVisible) return;

    const bool Vertical = S.Vertical;
    const bool DrawVertical = Vertical && !HorizontalOnVertical;
    const int32_t H = Trunc(FontHeight * FontSizeRatio);
    int32_t Width = 0;
    if (!Text.empty()) {
        // A cached width of 0 or less counts as a miss and is measured again. The key holds only
        // the pane and the line, not the font, size, direction or text, so whatever changes one of
        // those has to empty the cache, or the number is placed by an old width.
        Width = W.View ? W.View->GetViewLineNoTextWidthCash(L.Pain, L.PainLineNo) : 0;
        if (Width <= 0) {
            Width = GetTextDrawWidth(Text, FontName, H, DrawVertical);
            if (W.View) W.View->SetViewLineNoTextWidthCash(L.Pain, L.PainLineNo, Width);
        }
    }
    // Heading and chapter texts start at the head of the column. The other kinds are set against
    // its end, so that numbers of different length line up on their last digit.
    const bool AtStart = Kind == nkHeadingNoWithLevel || Kind == nkChapter;
    const TRect& B = L.LineNoRect;
    int32_t X, Y;
    // Horizontal example: a box from 100 to 130 and a text height of 16 give Y = 107; a right edge
    // of 60, a margin of 4 and a width of 24 give X = 32. In vertical writing the left margin
    // serves at the top and the right one at the bottom. Upright digits are centred across the
    // line by their width and sit at the bottom for every kind.
    if (!Vertical) {
        Y = B.Top + (B.Bottom - B.Top - H) / 2;
        X = AtStart ? B.Left + N.LineNoMarginLeft : B.Right - N.LineNoMarginRight - Width;
    } else if (HorizontalOnVertical) {
        X = B.Left + (B.Right - B.Left - Width) / 2;
        Y = B.Bottom - N.LineNoMarginRight - H;
    } else {
        X = B.Left + (B.Right - B.Left - H) / 2;
        Y = AtStart ? B.Top + N.LineNoMarginLeft : B.Bottom - N.LineNoMarginRight - Width;
    }

    // Marks belong to the band pass, so in a two-pass column no mark can cover a number. Solid
    // fills and borders repeat on each row of a wrapped paragraph, while shapes and icons appear
    // on its first row only.
    if (DrawBand && Bookmarked && S.BookmarkLineNoVisible) {
        const TBookMarkKind BK = S.BookmarkLineNoKind;
        const bool EveryLine = BK == bkSolid || BK == bkHeadBorder || BK == bkBorder;
        if (EveryLine || IsFirstLineOfParagraph(W, L.PainLineNo))
            DrawBookmarkMark(W, Band, B, Clip, Vertical, IsCaretLine);
    }
    if (!DrawNumber || Text.empty() || Kind == nkOnlyBookamrkMark) return;
    // The number may be wider than its line (upright digits in narrow vertical lines): it keeps
    // its whole extent across the lines, so that "100" does not read "00"; along the column it
    // stays in its band. Only the GDI target, which draws it on its back colour, cuts it.
    TRect Area = Band;
    if (DrawPlatform != dpGdi) {
        if (Vertical) {
            Area.Left = std::min(Area.Left, X);
            Area.Right = std::max(Area.Right, X + (DrawVertical ? H : Width));
        } else {
            Area.Top = std::min(Area.Top, Y);
            Area.Bottom = std::max(Area.Bottom, Y + H);
        }
    }
    PrepareText(Area, Clip, Text, X, Y, DrawVertical, FontName, H, Bold, Italic, Leading, TextColor, BackColor, 1);
    // PrepareText sets Transparent to true, so this has to follow it. On GDI the number is drawn
    // with its back colour, except on a bookmarked line, where that would paint over the mark
    // underneath.
    if (DrawPlatform == dpGdi) AllDrawTextOption.Transparent = Bookmarked;
    AllDrawText();
}

// Paints the strip of one table row and then its number. A negative RowNo asks for the colour
// alone: the strip is filled before the number is looked up, so a row without a number still gets
// its background.
void DrawCellRowNumber(TWork& W, int32_t RowNo, int32_t CellSpace, const TRect& StripRect, const TRect& PartitionRect,
                       const TRect& Clip, const String& FontName, int32_t FontHeight, bool Bold, bool Italic,
                       bool HorizontalOnVertical, TAlphaColor BackColor, float BackOpacity, float FontSizeRatio,
                       const RLeading& Leading) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (IsScreenTarget() && !IsRectOverlap(StripRect, W.BodyRect())) return;
    if (!N.PaperVisible && S.PageRollEnable && HasEditRange(W)) {
        AllDrawFillRectClip(StripRect, Clip, S.WrapOutBackColor, 1);
        return;
    }
    AllDrawFillRectClip(StripRect, Clip, BackColor, BackOpacity);
    if (RowNo < 0 || !W.Analyze || !W.Analyze->CellInfoList()) return;
    const String Text = W.Analyze->CellInfoList()->RowNumberText(RowNo);
    if (Text.empty()) return;
    const bool DrawVertical = S.Vertical && !HorizontalOnVertical;
    const int32_t G = Trunc(FontHeight * FontSizeRatio);
    const int32_t Width = GetTextDrawWidth(Text, FontName, G, DrawVertical);
    const TRect& R = StripRect;
    int32_t X, Y;
    if (S.Vertical) {
        // Centred on the row's first line; upright digits are Width wide, vertical ones G.
        const int32_t Across = DrawVertical ? G : Width;
        const int32_t Along = DrawVertical ? Width : G;
        // The row's first line starts half the cell space in from the right edge. With R.Right
        // 500, CellSpace 10, LineHeight 30 and Across 16, that line covers 465 to 495 and X
        // becomes 500 + 7 - 5 - 30 = 472, so the number fills 472 to 488 around the same centre,
        // 480.
        X = R.Right + (N.LineHeight - Across) / 2 - CellSpace / 2 - N.LineHeight;
        Y = R.Top + (R.Bottom - R.Top - Along) / 2;
        if (X > PartitionRect.Right) return;
    } else {
        // The same centring downward: a top of 100, a cell space of 10, a line height of 30 and G
        // of 16 give 100 + 5 + 7 = 112. A number that would start above the partition is left out
        // whole, not cut.
        Y = R.Top + CellSpace / 2 + (N.LineHeight - G) / 2;
        if (Y < PartitionRect.Top) return;
        X = R.Right - N.LineNoMarginLeft - Width;
    }
    PrepareText(R, Clip, Text, X, Y, DrawVertical, FontName, G, Bold, Italic, Leading, S.LineNoTextColor, BackColor, 1);
    AllDrawText();
}

// Fills the number column of a table partition row by row, then colours what remains after the
// last row. Each row's background is settled here and handed to DrawCellRowNumber, which paints it
// and adds the number.
void DrawCellRowNumbers(TWork& W, const RPartitionRects& P, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (!W.Analyze || !W.Analyze->CellInfoList() || !IsRectOverlap(P.PartitionLineNoRect, Clip)) return;
    const TCellInfoList& Cells = *W.Analyze->CellInfoList();
    const bool Vertical = S.Vertical;
    const TRect& Column = P.PartitionLineNoRect;
    const RRowRects* Last = nullptr;
    for (const RRowRects& Row : P.CellRowsRects) {
        if (N.PaperVisible && Row.RowNo > P.CellPartitionBottomRowNo) break;
        // The loop takes 1 as "not reached yet" and 2 as "already past", so CellRowsRects has to
        // be in line order; an unsorted list would end the loop too early.
        const int32_t Order = CompareRectLineOrder(Vertical, Row.FRowRect, P.FPartitionRect);
        if (Order == 1) continue;
        if (Order == 2) break;
        // The strip is the row's extent cut to the column, so a row reaching beyond the column
        // paints nothing outside it.
        TRect Strip = Column;
        if (Vertical) {
            Strip.Left = std::max(Column.Left, Row.FRowRect.Left);
            Strip.Right = std::min(Column.Right, Row.FRowRect.Right);
        } else {
            Strip.Top = std::max(Column.Top, Row.FRowRect.Top);
            Strip.Bottom = std::min(Column.Bottom, Row.FRowRect.Bottom);
        }
        TAlphaColor Color = S.LineNoBackColor;
        float Opacity = 1;
        // With the check pattern, the column's usual look is laid down first and the check colour
        // goes over it at 5 or 15 percent, alternating through GinghamCheckToggle. For
        // N.GdiOrPrintingPaper that mix is worked out in advance and filled at full opacity. The
        // blend reads Opacity, so it must come before the reset to 1.
        if (S.CellGinghamCheckVisible) {
            AllDrawFillRectClip(Strip, Clip, S.NormalFontBackColor, 1);
            AllDrawFillRectClip(Strip, Clip, S.LineNoBackColor, S.LineNoBackOpacity);
            Color = S.CellGinghamCheckColor;
            Opacity = Cells.GinghamCheckToggle(Row.RowNo, 0) ? 0.05f : 0.15f;
            if (N.GdiOrPrintingPaper) {
                Color = BlendAlphaColor(S.NormalFontBackColor, S.CellGinghamCheckColor, Opacity);
                Opacity = 1;
            }
        }
        int32_t RowNo = Row.RowNo;
        // On paper a row can be split between partitions. A top row that begins past its first
        // line (TopLineNoInRow > 0) is a continuation and gets no number again; a bottom row whose
        // bottom line number is negative gets none either. The -1 still lets its strip be
        // coloured.
        if (N.PaperVisible && ((Row.RowNo == P.CellPartitionTopRowNo && P.CellPartitionTopRowTopLineNoInRow > 0) ||
                               (Row.RowNo == P.CellPartitionBottomRowNo && P.CellPartitionBottomRowBottomLineNoInRow < 0)))
            RowNo = -1;
        DrawCellRowNumber(W, RowNo, Row.CellSpace, Strip, P.FPartitionRect, Clip, S.LineNoFontName, N.FontHeight,
                          S.LineNoFontBold, S.LineNoFontItalic, S.LineNoHorizontalWritingOnVertical, Color, Opacity,
                          S.LineNoFontSizeRatio, N.LineNoLeading);
        Last = &Row;
    }
    // If no row was drawn, the column stays as it is. Otherwise the rest runs from the last row to
    // the column's end, leftward in vertical writing and downward in horizontal, and is dropped
    // when that row already reaches the edge.
    if (!Last) return;
    TRect Rest = Column;
    if (Vertical) {
        Rest.Right = Last->FRowRect.Left;
        if (Rest.Right <= Column.Left) return;
    } else {
        Rest.Top = Last->FRowRect.Bottom;
        if (Rest.Top >= Column.Bottom) return;
        AllDrawFillRectClip(Rest, Clip, S.NormalFontBackColor, 1);
    }
    AllDrawFillRectClip(Rest, Clip, S.LineNoBackColor, S.LineNoBackOpacity);
}

// W is the length of the text along its line, not its width on the page. When Stacked is set the
// underline becomes a vertical line at X, running beside the text from above Y to below Y + W.
void DrawNombreDeco(TNombreDecoKind DecoKind, bool Stacked, int32_t X, int32_t Y, int32_t W, int32_t FontHeight,
                    TAlphaColor BackColor, const RLineProperty& P, const TRect& Clip) {
    const float H = static_cast<float>(FontHeight);
    // The shift is a share of the font height: a positive ratio moves the line down, or to the
    // right when stacked.
    const int32_t Shift = Trunc(H * P.PositionRatio);
    if (DecoKind == nbSideLine) {
        // With a font height of 30 the dashes lie 16 below Y, start 24 away from the text and are
        // 39 long: from X - 63 to X - 24 on the left, and the mirror image on the right.
        const int32_t LineY = Y + Trunc(H * 0.55f) + Shift;
        const int32_t Gap = Trunc(H * 0.8f), Dash = Trunc(H * 1.3f);
        AllDrawLineByLineProperty(X - Gap - Dash, LineY, X - Gap, LineY, P, FontHeight, BackColor, Clip);
        AllDrawLineByLineProperty(X + W + Gap, LineY, X + W + Gap + Dash, LineY, P, FontHeight, BackColor, Clip);
    } else if (DecoKind == nbUnderLine) {
        // The two parts are truncated separately, so the sum can fall below three font heights: a
        // height of 15 gives 7 + 37 = 44, not 45.
        const int32_t Reach = Trunc(H * 0.5f) + Trunc(H * 2.5f);
        if (Stacked) {
            const int32_t LineX = X + Shift;
            AllDrawLineByLineProperty(LineX, Y - Reach, LineX, Y + W + Reach, P, FontHeight, BackColor, Clip);
        } else {
            const int32_t LineY = Y + Trunc(H * 1.2f) + Shift;
            AllDrawLineByLineProperty(X - Reach, LineY, X + W + Reach, LineY, P, FontHeight, BackColor, Clip);
        }
    }
}

void DrawNombreTexts(TWork& W, int32_t Level, bool /*IsHeader*/, const TRect& NombreRect, const TRect& Clip,
                     const String& LeftText, const String& CenterText, const String& RightText,
                     const String& FontName, int32_t FontHeight, bool Bold, bool Italic, const RLeading& Leading,
                     TAlphaColor TextColor, float TextOpacity, bool DecoVisible, TNombreDecoKind DecoKind,
                     const RLineProperty& DecoLineProperty) {
    if (LeftText.empty() && CenterText.empty() && RightText.empty()) return;
    const TRect& R = NombreRect;
    // A text may overhang its rectangle (a long header), and its decoration reaches some font
    // heights past the text: a repaint of a strip beside the rectangle (a scroll's) that left them
    // out kept half an underline from before the scroll. What a text covers is measured first.
    const int32_t Reach = DecoVisible ? 4 * FontHeight : 0;
    // Partition texts in horizontal writing are placed one above the other at the right edge: the
    // left text at the bottom, the centre one in the middle, the right one at the top. All other
    // texts share one row.
    const bool Stacked = Level == 3 && !W.WorkStyle.Vertical;
    // 0 left, 1 centre, 2 right.
    const String* Texts[3] = {&LeftText, &CenterText, &RightText};
    for (int32_t I = 0; I < 3; ++I) {
        const String& Text = *Texts[I];
        if (Text.empty()) continue;
        const int32_t Width = GetTextDrawWidth(Text, FontName, FontHeight, Stacked);
        int32_t X, Y;
        if (Stacked) {
            X = R.Right - Width;
            Y = I == 0 ? R.Bottom - FontHeight : I == 1 ? R.Top + (R.Bottom - R.Top - FontHeight) / 2 : R.Top;
        } else {
            X = I == 0 ? R.Left : I == 1 ? R.Left + (R.Right - R.Left - Width) / 2 : R.Right - Width;
            Y = R.Top;
        }
        // The tested box is a square on the longer side, so it holds the text whichever way it
        // runs. A width of 200, a height of 20 and a reach of 80 test from X - 80 to X + 280. A
        // box that is too large costs a needless draw; one that is too small would leave stale
        // pixels.
        const int32_t Extent = std::max(Width, FontHeight);
        if (!IsRectOverlap(TRect{X - Reach, Y - Reach, X + Extent + Reach, Y + Extent + Reach}, Clip)) continue;
        // The text may overhang its rectangle (a long header); only the clip cuts it.
        PrepareText(Clip, Clip, Text, X, Y, false, FontName, FontHeight, Bold, Italic, Leading, TextColor, 0,
                    TextOpacity);
        AllDrawText();
        if (DecoVisible)
            DrawNombreDeco(DecoKind, Stacked, Stacked ? R.Right : X, Y, Width, FontHeight,
                           W.WorkStyle.NormalFontBackColor, DecoLineProperty, Clip);
    }
}

void TEditDraw::DrawPaperNombre(TWorkPain WorkPain, int32_t ViewPaperNo, const TRect& Clip) {
    TWork* WP = Work(WorkPain);
    if (!WP || !WP->Nombre) return;
    TWork& W = *WP;
    const RWorkStyle& S = W.WorkStyle;
    if (!S.PaperNombreHeaderVisible && !S.PaperNombreFooterVisible) return;
    TEditWorkNombre& Nombre = *W.Nombre;
    // The refresh fills Nombre.NombrePaper for this paper, so it must come before the texts are
    // read; T only refers to that shared record.
    Nombre.RefreshNombrePaper(ViewPaperNo);
    const RNombreHeaderFooter& T = Nombre.NombrePaper;
    if (S.PaperNombreHeaderVisible)
        DrawNombreFace(W, 1, true, FWin->EditRect->GetPaperNombreHeaderRect(WorkPain, ViewPaperNo), Clip,
                       T.NombreHeaderTextLeft, T.NombreHeaderTextCenter, T.NombreHeaderTextRight,
                       NOMBRE_FACE(W, PaperNombreHeader));
    if (S.PaperNombreFooterVisible)
        DrawNombreFace(W, 1, false, FWin->EditRect->GetPaperNombreFooterRect(WorkPain, ViewPaperNo), Clip,
                       T.NombreFooterTextLeft, T.NombreFooterTextCenter, T.NombreFooterTextRight,
                       NOMBRE_FACE(W, PaperNombreFooter));
}

// Draws a page's own header and footer and then those of its partitions. Exported images get
// neither. Both indices are checked against the current rectangles, so a paper or page that is not
// laid out is skipped.
void TEditDraw::DrawPageNombre(TWorkPain WorkPain, int32_t ViewPaperNo, int32_t PageNoInPaper, const TRect& Clip) {
    TWork* WP = Work(WorkPain);
    if (!WP || !WP->Nombre || DrawPlatform == dpExport) return;
    const APapersRects& Papers = FWin->EditRect->WorksRects[WorkPain].PapersRects;
    if (ViewPaperNo < 0 || ViewPaperNo >= static_cast<int32_t>(Papers.size())) return;
    const APagesRects& Pages = Papers[ViewPaperNo].PagesRects;
    if (PageNoInPaper < 0 || PageNoInPaper >= static_cast<int32_t>(Pages.size())) return;
    const RPageRects& Page = Pages[PageNoInPaper];
    if (!IsRectOverlap(Page.FPageRect, Clip)) return;
    TWork& W = *WP;
    const RWorkStyle& S = W.WorkStyle;
    TEditWorkNombre& Nombre = *W.Nombre;
    const TEditRect& ER = *FWin->EditRect;
    // The cheap tests come first, so the numbering is refreshed only when something will be shown.
    // A false answer drops the page's texts only; the partitions below are still drawn.
    if ((S.PageNombreHeaderVisible || S.PageNombreFooterVisible) && PageShowsNombre(S, PageNoInPaper) &&
        Nombre.RefreshNombrePage(ViewPaperNo, PageNoInPaper)) {
        const RNombreHeaderFooter& T = Nombre.NombrePage;
        if (S.PageNombreHeaderVisible)
            DrawNombreFace(W, 2, true, ER.GetPageNombreHeaderRect(WorkPain, ViewPaperNo, PageNoInPaper), Clip,
                           T.NombreHeaderTextLeft, T.NombreHeaderTextCenter, T.NombreHeaderTextRight,
                           NOMBRE_FACE(W, PageNombreHeader));
        if (S.PageNombreFooterVisible)
            DrawNombreFace(W, 2, false, ER.GetPageNombreFooterRect(WorkPain, ViewPaperNo, PageNoInPaper), Clip,
                           T.NombreFooterTextLeft, T.NombreFooterTextCenter, T.NombreFooterTextRight,
                           NOMBRE_FACE(W, PageNombreFooter));
    }
    if (!(S.PartitionNombreFooterVisible || (W.Now.PaperVisible && S.PartitionNombreHeaderVisible))) return;
    // T is a reference to the record that each refresh in the loop fills again. A copy taken here
    // would give every partition the same texts.
    const RNombreHeaderFooter& T = Nombre.NombrePartition;
    for (int32_t K = 0; K < static_cast<int32_t>(Page.PartitionsRects.size()); ++K) {
        Nombre.RefreshNombrePartition(ViewPaperNo, PageNoInPaper, K);
        if (S.PartitionNombreHeaderVisible)
            DrawNombreFace(W, 3, true, ER.GetPartitionNombreHeaderRect(WorkPain, ViewPaperNo, PageNoInPaper, K), Clip,
                           T.NombreHeaderTextLeft, T.NombreHeaderTextCenter, T.NombreHeaderTextRight,
                           NOMBRE_FACE(W, PartitionNombreHeader));
        if (S.PartitionNombreFooterVisible)
            DrawNombreFace(W, 3, false, ER.GetPartitionNombreFooterRect(WorkPain, ViewPaperNo, PageNoInPaper, K),
                           Clip, T.NombreFooterTextLeft, T.NombreFooterTextCenter, T.NombreFooterTextRight,
                           NOMBRE_FACE(W, PartitionNombreFooter));
    }
}

// Paints the column background, then the lines in two passes through DrawLineNo, and for an
// exported image clears what lies past the last line.
void TEditDraw::DrawLineNoColumn(TWork& W, RPartitionRects& P, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (!S.LineNoVisible || !IsRectOverlap(P.PartitionLineNoRect, Clip)) return;
    // The fill is left out only when the column looks the same as the page and
    // N.DrawPageBackEnable is set, in which case it would add nothing to see.
    if ((!S.LineNoBackColorIsSameNormalFontBackColor && S.LineNoBackColor != S.NormalFontBackColor) ||
        !N.DrawPageBackEnable)
        AllDrawFillRectClip(P.PartitionLineNoRect, Clip, S.LineNoBackColor, S.LineNoBackOpacity);
    const bool KaiPage = W.StartEnd && W.StartEnd->ExistsKaiPage();
    const int32_t LastInPartition = P.PartitionEndLineNo - P.PartitionStartLineNo;
    const TAllDrawTextRun Run;  // the column's numbers written in runs
    // Every band first, then the numbers: a number wider than its line (upright digits in narrow
    // vertical lines) reaches into its neighbours' bands and must not be covered by them.
    for (TLineNoLayer Layer : {lnlBand, lnlText})
        for (int32_t I = 0; I < static_cast<int32_t>(P.LinesRects.size()); ++I) {
            const RLineRects& L = P.LinesRects[I];
            if (!L.Enable) continue;
            // Lines wholly before the clip are skipped and the first one past it ends the pass,
            // which needs LinesRects in line order. The break leaves only the inner loop, so the
            // text pass still runs after the band pass has stopped.
            const int32_t Order = CompareRectLineOrder(S.Vertical, L.LineHeightRectWithPrevNext, Clip);
            if (Order == 1) continue;
            if (Order == 2) break;
            DrawLineNo(FWin, W, L, Clip, FDrawCaretEnable, KaiPage && I > LastInPartition,
                       S.LineNoHorizontalWritingOnVertical, S.LineNoFontName, N.FontHeight, S.LineNoFontBold,
                       S.LineNoFontItalic, S.LineNoFontSizeRatio, N.LineNoLeading, Layer);
        }
    // An exported image ends with its last line: the column beyond it shows no numbers.
    if (DrawPlatform != dpExport || FWin->Now.ExportTransparentBack) return;
    // Finds the last enabled line that holds a string and is not over the bottom. Without one
    // there is no edge to clear from, and the column is left alone.
    const RLineRects* LastLine = nullptr;
    for (const RLineRects& L : P.LinesRects)
        if (L.Enable && L.StringNo >= 0 && !L.IsLineBottomOver) LastLine = &L;
    if (!LastLine) return;
    TRect Rest = P.PartitionLineNoRect;
    if (S.Vertical)
        Rest.Right = LastLine->LineHeightRect.Left;
    else
        Rest.Top = LastLine->LineHeightRect.Bottom;
    // The rest is empty when the last line already reaches the end of the column.
    if (!IsRectNotEmpty(Rest)) return;
    // The opaque normal colour goes first because the column colour may be translucent and would
    // let numbers drawn there show through.
    AllDrawFillRectClip(Rest, Clip, S.NormalFontBackColor, 1);
    AllDrawFillRectClip(Rest, Clip, S.LineNoBackColor, S.LineNoBackOpacity);
}

#undef NOMBRE_FACE
