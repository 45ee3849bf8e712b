// - Returns at once on dpPrint and dpExport. Lines of the outline, find and bookmark bars use the
//   document-line layers, horizontally; other kinds draw plain texts. Marks and ruby are drawn at
//   the row's fitted height (RLineRects::MarkFontHeight).
// - The library, character and idea lines start with their kind's icon, drawn in the icon font (the
//   bar's own font showed a missing-glyph box). Knots and marks name icon code points (AllDrawIcon).
// - Simple heading numbers count from 1. The large messages are 24 pixels at 96 DPI scaled with
//   the screen (SidebarMessageFontHeight); a failed AI query draws its reason (AiFailureText) in
//   the answer's place at 0.8 of that height, never in the answer's memo.
// - Sub-parts are drawn when they exist; the find, file and bookmark bars' titles are set at each
//   drawing when the title part is a label ("検索　N件", "文書一覧　N個", "しおり　N枚").

#include "render/Edit_SidebarDraw.h"

#include <algorithm>
#include <vector>

#include "base/Unit_Color.h"
#include "base/Unit_Notemark.h"
#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"
#include "base/All_File.h"
#include "base/All_Mouse.h"
#include "base/Unit_TypeInfo.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_LineInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawIcon.h"
#include "drawing/Unit_FontData.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_LineNoText.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_SidebarScroll.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "parts/Parts_Base.h"
#include "parts/Parts_Label.h"
#include "platform/Vcl_Screen.h"
#include "render/Edit_Draw.h"
#include "render/Edit_DrawBack.h"
#include "render/Edit_DrawChar.h"
#include "render/Edit_DrawLine.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_OptionIndex.h"

namespace {

// These three colours are fixed and do not follow the sidebar's colour settings: the boxes of the
// flat outline, the frame of today's diary line, and the disc behind an open circle knot or a
// markup heading's sign.
constexpr TAlphaColor CheckBoxColor = 0xFF555555;
constexpr TAlphaColor TodayFrameColor = 0xFFDD6666;
constexpr TAlphaColor KnotFillColor = 0xFFF8F8F4;
// The offsets and height ratios in DrawKnot were set against the glyphs of this font. Another font
// may seat ▶ or ○ elsewhere in its cell, so a change here means checking those numbers again.
const char16_t* const KnotFontName = u"BIZ UDゴシック";
// Messages are measured and drawn in this same font. Centring and line breaking both rest on that,
// so the measuring and drawing calls have to change together.
const char16_t* const MessageFontName = u"BIZ UDPゴシック";

int32_t Width(const TRect& R) { return R.Right - R.Left; }
int32_t Height(const TRect& R) { return R.Bottom - R.Top; }

// The sidebar part's colour and size set (the window's own until the part exists).
const RCust& BarCust(const TWinBase* Win) { return Win->Sidebar ? Win->Sidebar->Cust() : Win->SidebarCust; }
// The title part's set (the sidebar's without a title part).
const RCust& TitleCust(const TWinBase* Win) { return Win->SidebarTitle ? Win->SidebarTitle->Cust() : BarCust(Win); }

bool Overlaps(const TRect& A, const TRect& B) { return IsRectOverlap(A, B); }

// The selection fill of a line; the text colour it is then drawn in.
TAlphaColor SelectionFill(const RWinNow& N, const RLineRects& L, const TRect& Clip) {
    // Filling and choosing the colour happen in one call. Callers pass the result as the text's
    // colour argument or store it first, so the fill is on screen before the text; calling it
    // after the text would paint over it.
    AllDrawFillRectClip(L.LineHeightRect, Clip, N.SidebarSelectBackColor, N.SidebarSelectBackOpacity);
    // A colour of 0 stands for "not set", and the line then keeps the bar's normal text colour.
    return N.SidebarSelectTextColor != 0 ? N.SidebarSelectTextColor : N.SidebarTextColor;
}

// One line of a list's own text, cut at the list's edge: a name longer than the bar would run on
// over the editor area (nothing covers it there while no document is open).
void ListText(const String& Text, int32_t X, int32_t Y, const RCust& C, TAlphaColor Color, const TRect& List) {
    if (Text.empty() || !IsRectNotEmpty(List)) return;
    RAllDrawTextOption& r = AllDrawTextOption;
    // The options live in a shared record that AllDrawText() reads, since the call itself passes
    // nothing. Init comes first so that settings of an earlier text do not carry over into this
    // one.
    r.Init();
    r.Text = Text;
    SetDrawTextOptionFont(r, C.FontName);
    r.FontHeight = C.FontHeight;
    r.X = X;
    r.Y = Y;
    r.TextColor = Color;
    r.TextOpacity = 1.0f;
    r.Leading = GetFontLeading(C.FontName, false, DrawPlatform);
    // X and Y may lie outside the list when a line is scrolled partly out of view. The rectangle
    // and Clipping together cut the text at the edge without moving it.
    r.DrawRect = List;
    r.ClipRect = List;
    r.Clipping = true;
    AllDrawText();
}

void PlainText(const TWinBase* Win, const RLineRects& L, int32_t X, TAlphaColor Color, const TRect& List) {
    ListText(L.SimpleText, X, L.LineTextRect.Top, BarCust(Win), Color, List);
}

// The string under the focused pane's caret; -1 without one.
int32_t CaretStringNo(TWork& Work) {
    // Callers compare the result with a line's string number only when it is 0 or more, so -1
    // selects nothing.
    if (!Work.Caret || !Work.Analyze || !Work.Analyze->LineInfoList()) return -1;
    return Work.Analyze->LineInfoList()->LineNoToStringNo(Work.Caret->Caret().LineNo);
}

// An option line differs from its base value: the window's style against its built-in base,
// the document's options against theirs (only with a document), the application's against the
// descriptors.
bool OptionDiffersFromBase(TWinBase* Win, TOptionIndex Index) {
    // The option indexes run in order: window style, document, application. Each test relies on
    // the one before it, so an index reaching the second is already known to lie above
    // LastPaneOption.
    if (Index <= LastPaneOption) return !Win->WinStyle.EqualOptionBaseStyleOption(Index);
    if (Index <= LastDocumentOption) {
        const TEditTextFile* Doc = Win->CurrentTextFile;
        // With no document, or one without options, there is nothing to compare and the line
        // counts as unchanged.
        return Doc && Doc->Option() && !Doc->Option()->EqualOptionBaseFileOption(Index);
    }
    return !AppOption().EqualOptionBaseAppOption(Index);
}

}  // namespace

int32_t SidebarMessageFontHeight() { return ScreenDpiScale(24); }

String SidebarNotFoundText(const String& FindText) {
    // An empty result tells DrawSidebarParts to draw no message, so a find bar with nothing typed
    // shows no complaint.
    if (FindText.empty()) return String();
    // The message is drawn as one vertical line without wrapping, so a long find text has to be
    // cut. Ten characters with the quotes and the fixed words make 24 full-width characters,
    // roughly 576 pixels at 96 DPI.
    return u"〝" + LeftChars(FindText, 10, true, 1) + u"〟 は見つかりませんでした。";
}

// --- Lines ------------------------------------------------------------------------------------

void DrawSidebarLine(TWinBase* Win, TWork& Work, const RLineRects& L, bool Selected, const TRect& Clip,
                     std::unique_ptr<TEmojiCash>& EmojiCash) {
    const RWinNow& N = Win->Now;
    const RCust& C = BarCust(Win);
    TAlphaColor TextColor = N.SidebarTextColor;
    if (Selected) {
        // In tree mode DrawOutlineTree has already drawn the knots and connecting lines when the
        // rows are drawn. The band therefore comes from the text's rectangle there, and from the
        // main line's rectangle in the flat list.
        const TRect& Band = N.OutlinebarTreeEnable ? L.LineTextLineHeightRect : L.LineMainLineHeightRect;
        AllDrawFillRectClip(Band, Clip, N.SidebarSelectBackColor, N.SidebarSelectBackOpacity);
        if (N.SidebarSelectTextColor != 0) TextColor = N.SidebarSelectTextColor;
    }
    // This runs after the selection colour is chosen, so either colour is adjusted. The
    // characters, front decoration, marks and ruby below all take the changed value.
    if (N.DarkModeExecuting) DarkenTooBrightAlphaColor(TextColor);
    const RWorkStyle& S = Work.WorkStyle;
    const RWorkNow& WN = Work.Now;
    const TRect& Bound = Win->EditRect->SideBarRect;
    // The order of the calls is the layering: character backgrounds, decoration behind the text,
    // characters, decoration in front, then marks and ruby. Moving a background call later would
    // cover what is already drawn.
    DrawLineCharsBack(Work, L, false, N.SidebarBackColor, Clip);
    DrawViewDecoLines(Work, L, Bound, stBack, false, C.FontHeight, S.BosenLineColor, N.SidebarTextColor,
                      N.SidebarBackColor, Clip);
    RDrawFontStatus Font;
    Font.FontName = C.FontName;
    Font.TextColor = TextColor;
    Font.BackColor = N.SidebarBackColor;
    RDrawLeadings Leadings;
    // The bar has a single leading for its font, so the three directions share it. The emphasis
    // and fallback leadings belong to other fonts and come from the pane.
    Leadings.Normal = C.Leading;
    Leadings.HorzOnVert = C.Leading;
    Leadings.Rotate90 = C.Leading;
    Leadings.Emphasis = WN.EmphasisLeading;
    Leadings.Fallback = WN.FallbackLeading;
    Leadings.FallbackHorz = WN.FallbackHorzLeading;
    TAlphaColor Last = TextColor;
    DrawLineChars(Work, L, false, false, N.SideBarDivideLineSize < C.FontHeight, Font, C.FontHeight, 400, Leadings,
                  EmojiCash, Clip, Last);
    DrawViewDecoLines(Work, L, Bound, stFront, false, C.FontHeight, S.BosenLineColor, TextColor, N.SidebarBackColor,
                      Clip);
    // The marks at the size the row's layout fitted them to.
    const int32_t MarkHeight = L.MarkFontHeight > 0 ? L.MarkFontHeight : C.FontHeight;
    DrawLineBoten(Work, L, false, false, N.SidebarFontName, MarkHeight, N.SidebarBotenGothicLeading,
                  N.SidebarBotenMincyoLeading, TextColor, Clip);
    DrawLineRubi(Work, L, false, false, N.SidebarFontName, MarkHeight, 400, C.Leading, TextColor, Clip);
}

// Only the file and option lists get marks. The kind decides the icon, and a line whose Mark stays
// empty is left at the check before drawing.
void DrawSidebarLineMark(TWinBase* Win, const RLineRects& L, int32_t LineIndex, const TRect& Clip) {
    const RWinNow& N = Win->Now;
    String Mark;
    TAlphaColor Color = N.SidebarLineNoTextColor;
    if (N.SidebarKind == sbFile) {
        TStringList* Names = Win->GetFileNameListOfFileGroup(AppOption().FilebarGroupIndex);
        const TFileInfo* Info = nullptr;
        // A line index outside the group's name list leaves Info null, and the line gets no mark.
        if (Names && LineIndex >= 0 && LineIndex < Names->Count())
            Info = Names->ObjectAs<TFileInfo>(LineIndex);
        if (Info && !Info->FileNameWithPathWithExt.empty()) {
            // The current document is tested before the open ones, so a file that is both gets the
            // current document's icon. Full paths are compared, which keeps files of the same name
            // in different folders apart.
            const TEditTextFile* Doc = Win->CurrentTextFile;
            if (Doc && Doc->FileNameWithPathWithExt() == Info->FileNameWithPathWithExt)
                Mark = u"\uF000";
            else if (Win->FileIsOpened(Info->FileNameWithPathWithExt))
                Mark = u"\uE7C3";
        }
    } else if (N.SidebarKind == sbCust) {
        Color = N.SidebarTextColor;
        // The range test must come first, because the line index is turned into an option index
        // through the same name list.
        if (LineIndex >= 0 && LineIndex < OptionNameList().Count() &&
            OptionDiffersFromBase(Win, OptionNameListIndex(LineIndex)))
            Mark = u"\uEC61";
    }
    // AllDrawIcon is given no clip rectangle, so a line that lies wholly outside Clip has to be
    // turned away here.
    if (Mark.empty() || !Overlaps(L.LineHeightRect, Clip)) return;
    const int32_t Size = BarCust(Win).FontHeight;
    // The icon is a square of the font's height, centred in the space before the text. With a
    // space of 40 and a font height of 16 it starts 12 pixels in.
    const int32_t X = L.LineHeadSpaceRect.Left + (Width(L.LineHeadSpaceRect) - Size) / 2;
    AllDrawIcon(Mark, X, L.LineTextRect.Top, Size, Color, 1.0f);
}

String GetSidebarLineNoText(TWinBase* Win, TWork& Work, const RLineRects& L, int32_t LineIndex) {
    const RWinNow& N = Win->Now;
    const RWorkStyle& S = Work.WorkStyle;
    TAllLineNoKind Kind = nkLineNo;
    // The outline's own numbering style applies only while the outline is shown; the other bars
    // number their lines as nkLineNo.
    if (N.ShowOutlinebar) Kind = OutlinebarLineNoKindToAllLineNoKind(S.OutlinebarLineNoKind);
    int32_t StringNo = L.StringNo;
    THeadingInfoList* Headings = Work.Analyze ? Work.Analyze->HeadingInfoList() : nullptr;
    // These two kinds count by heading, so the line's string number is exchanged for that of its
    // heading before the number text is made.
    if ((Kind == nkHeadingNoWithLevel || Kind == nkSceneNumber) && Headings)
        StringNo = Headings->StringNoToHeadingStringNo(StringNo);
    // The number text counts the index from one itself: the first line reads 1.
    String Text = GetLineNoText(Work, true, StringNo, L.LineNoOfBody, LineIndex, Kind, N.ShowOutlinebar);
    if (Kind == nkChapter && Headings) {
        // Depth is shown by leading spaces: level 1 gets one half-width space, level 2 one
        // full-width space, level 3 two. Level 0 or below leaves the text as it is.
        const int32_t Level = Headings->HeadingViewLineNoToOutlineLevel(LineIndex);
        if (Level == 1)
            Text = u" " + Text;
        else if (Level > 1)
            Text = String(static_cast<size_t>(Level - 1), u'　') + Text;
    }
    // In this outline kind a line without a number reads "-". The text is then not empty, so
    // DrawSidebarLineNo goes on to draw it.
    if (Text.empty() && S.OutlineKind == okDaihon) Text = u"-";
    return Text;
}

void DrawSidebarLineNo(TWinBase* Win, TWork& Work, const RLineRects& L, int32_t LineIndex, int32_t& Bottom,
                       const TRect& Clip) {
    const RWinNow& N = Win->Now;
    const RWorkStyle& S = Work.WorkStyle;
    // Returning here leaves Bottom untouched, so DrawSidebar fills the number column itself from
    // where the last painted row ended, or from the top.
    if (N.ShowOutlinebar && !S.OutlineEnable) return;
    const RSideBarRects& SR = Win->EditRect->SideBarRects;
    // The band takes its sides from the number column and its top and bottom from the line, so the
    // rows join into one unbroken column.
    TRect Band = SR.LineNoRect;
    Band.Top = L.LineHeightRect.Top;
    Band.Bottom = L.LineHeightRect.Bottom;
    TRect List;
    if (!ClipToRect(SR.InmarginRect, Clip, List) || !Overlaps(Band, List)) return;
    // The test for 0 or more keeps a line without a string number from matching a pane whose
    // HeadingStringNo is negative too.
    const bool Selected = N.ShowOutlinebar && L.StringNo >= 0 && L.StringNo == Work.Now.HeadingStringNo;
    if (Selected)
        AllDrawFillRectClip(Band, Clip, N.SidebarSelectBackColor, N.SidebarSelectBackOpacity);
    else
        AllDrawFillRectClip(Band, Clip, N.SidebarLineNoBackColor, N.SidebarLineNoBackOpacity);
    // Bottom tells DrawSidebar how far down the column is painted. It is set before the return for
    // an empty text, because such a row has its background already.
    Bottom = Band.Bottom;
    THeadingInfoList* Headings = Work.Analyze ? Work.Analyze->HeadingInfoList() : nullptr;
    if (Work.Now.HeadingIsSceneNumber && Headings && N.ShowOutlinebar) {
        const TSceneHashiraKind K = Headings->HeadingViewLineNoToRHeadingInfo(LineIndex).SceneHashiraKind;
        TAlphaColor Back = 0;
        // Kinds not listed leave Back at 0 and the row keeps its normal or selected band. A style
        // colour of 0 has the same effect, so 0 cannot be used as a visible tint.
        switch (K) {
            case hkEpisode: Back = S.LineNoHashiraEpisodeBackColor; break;
            case hkShooted:
            case hkShootedANumber:
            case hkShootedNoLineANumber: Back = S.LineNoHashiraShootedBackColor; break;
            case hkDontShoot:
            case hkDontShootAbumber:
            case hkhoDontShootNoLineANumber: Back = S.LineNoHashiraDontShootBackColor; break;
            default: break;
        }
        // The tint goes over the band and under the number, so it also shows on the selected row.
        if (Back != 0) AllDrawFillRectClip(L.LineNoLineHeightRect, Clip, Back, 1.0f);
    }
    const String Text = GetSidebarLineNoText(Win, Work, L, LineIndex);
    if (Text.empty()) return;
    const TAllLineNoKind Kind =
        N.ShowOutlinebar ? OutlinebarLineNoKindToAllLineNoKind(S.OutlinebarLineNoKind) : nkLineNo;
    int32_t X = SR.LineNoRect.Left;
    // Headings with level and chapters start at the left unless cells are on; right alignment
    // would hide the leading spaces that show a chapter's depth. Other numbers end one half-width
    // character before the right edge: with an edge at 60, a text 24 wide and a character of 8, X
    // is 28.
    if (!((Kind == nkHeadingNoWithLevel || Kind == nkChapter) && !S.CellEnable))
        X = SR.LineNoRect.Right -
            GetTextDrawWidth(Text, N.SidebarLineNoFontName, N.SidebarLineNoFontHeight, false) -
            N.SidebarHankakuCharWidth;
    AllDrawTextOut(Text, X, L.LineRect.Top, false, N.SidebarLineNoFontName, N.SidebarLineNoFontHeight,
                   Selected ? N.SidebarTextColor : N.SidebarLineNoTextColor, 1.0f);
}

// --- The outline tree ----------------------------------------------------------------------------

namespace {

void DrawKnot(TWinBase* Win, TWork& Work, int32_t I, const TRect& Clip) {
    const RWinNow& N = Win->Now;
    const RSideBarRects& SR = Win->EditRect->SideBarRects;
    const THeadingInfoList& H = *Work.Analyze->HeadingInfoList();
    const TAlphaColor Color = N.SidebarOutlineTreeLineProperty.Color;
    const TRect Node = SR.NodeButtons[static_cast<size_t>(I)];
    const TRect Sensor = SR.NodeButtonSensors[static_cast<size_t>(I)];
    const bool Folded = H.IsFolded(I);
    // Places a glyph by fractions of the knot's box, so knots keep their look at any size. For a
    // box of 20 by 20, ▶ with 0.2, -0.2 and 1.5 is drawn 4 pixels right and 4 up, at a height of
    // 30.
    const auto Glyph = [&](const char16_t* G, double Dx, double Dy, double Hr) {
        const int32_t w = Width(Node), h = Height(Node);
        AllDrawTextOut(G, Node.Left + static_cast<int32_t>(w * Dx), Node.Top + static_cast<int32_t>(h * Dy), false,
                       KnotFontName, static_cast<int32_t>(h * Hr), Color, 1.0f);
    };
    switch (Work.WorkStyle.OutlinebarTreeKnotKind) {
        case obPlusMinus: {
            const int32_t w = Width(Node), h = Height(Node);
            // The box is filled first to hide the tree line running behind it; otherwise that line
            // would read as part of the sign.
            AllDrawFillRectClip(Node, Clip, N.SidebarBackColor, 1.0f);
            AllDrawFrameRectSolidClip(Node, Clip, 1, Color, 1.0f);
            // The horizontal stroke is common to both states. A folded node adds the vertical one
            // and shows a plus; an open node stays a minus.
            AllDrawSolidLine(Node.Left + 2, Node.Top + h / 2 + 1, Node.Right - 2, Node.Top + h / 2 + 1, 1, Color);
            if (Folded)
                AllDrawSolidLine(Node.Left + w / 2 + 1, Node.Top + 2, Node.Left + w / 2 + 1, Node.Bottom - 2, 1, Color);
            break;
        }
        case obArrow:
            // The arrow is drawn at the height of the sensor area, not of the smaller knot, so the
            // area cleared behind it must be the sensor's too.
            AllDrawFillRectClip(Sensor, Clip, N.SidebarBackColor, 1.0f);
            AllDrawIcon(Folded ? u"\uE76C" : u"\uE70D", Sensor.Left, Sensor.Top, Height(Sensor), Color, 1.0f);
            break;
        case obTriangle:
            if (Folded)
                Glyph(u"▶", 0.2, -0.2, 1.5);
            else
                Glyph(u"▼", 0.08, 0.16, 0.88);
            break;
        case obSquare:
            if (Folded)
                Glyph(u"◆", 0.05, 0.18, 0.88);
            else
                Glyph(u"■", 0.08, 0.13, 0.86);
            break;
        case obCircle:
            if (Folded) {
                Glyph(u"●", 0.055, 0.18, 0.88);
            } else {
                const int32_t w = Width(Node), h = Height(Node);
                // The open ring is hollow, so a disc is laid under it to keep the tree line from
                // showing through. Disc and ring share one square: a box of 20 by 20 gives an
                // offset of 1 and 2 pixels and a side of 15.
                TRect R{Node.Left + static_cast<int32_t>(w * 0.085), Node.Top + static_cast<int32_t>(h * 0.13),
                        Node.Right, Node.Bottom};
                const int32_t Side = static_cast<int32_t>(Height(R) * 0.86);
                R.Right = R.Left + Side;
                R.Bottom = R.Top + Side;
                AllDrawFillEllipseClip(R, Clip, KnotFillColor, 1.0f);
                AllDrawTextOut(u"○", R.Left, R.Top, false, KnotFontName, Side, Color, 1.0f);
            }
            break;
        default: break;
    }
}

}  // namespace

// Works in two passes, connecting lines first and knots and check boxes after, so that the boxes
// cover the lines passing behind them. Rows are placed by index times line height and not read
// from LineRects, so this drawing holds only while the outline's rows are equally high.
void DrawOutlineTree(TWinBase* Win, TWork& Work, const TRect& Clip) {
    const RWinNow& N = Win->Now;
    const RWorkStyle& S = Work.WorkStyle;
    const RSideBarRects& SR = Win->EditRect->SideBarRects;
    THeadingInfoList* Headings = Work.Analyze ? Work.Analyze->HeadingInfoList() : nullptr;
    if (!Headings) return;
    const RCust& C = BarCust(Win);
    const int32_t LH = C.LineHeight, FH = C.FontHeight, HS = N.SidebarHeadSpace, BW = N.SidebarButtonWidth;
    const int32_t HalfSpace = C.HalfLineSpace;
    // The loops stop once a row passes the bottom of the clip, which relies on Y growing with the
    // index. A height of 0 or less would break that.
    if (LH <= 0) return;
    const int32_t X0 = SR.BodyRect.Left - Win->SidebarScrollX;
    // Turns a row index into a screen position. With rows of 24 and a scroll of 60, row 3 starts
    // 12 pixels below the body's top.
    const auto Y = [&](int32_t I) { return SR.BodyRect.Top + I * LH - Win->SidebarScrollY; };
    const int32_t Count = N.SidebarLineCount;

    // 1. Tree lines: an L from the parent's knot down and across to each line.
    if (S.OutlinebarTreelineVisible && Headings->MaxOutlineLevel > 0) {
        const int32_t Levels = Headings->MaxOutlineLevel;
        // Conn holds one rectangle for each level, carried from row to row as the list is walked;
        // its left side is the trunk and its bottom the branch. Index 0 is unused because levels
        // count from 1.
        std::vector<TRect> Conn(static_cast<size_t>(Levels + 1));
        std::vector<bool> TopSet(static_cast<size_t>(Levels + 1), false);
        for (int32_t k = 1; k <= Levels; ++k) {
            TRect& R = Conn[static_cast<size_t>(k)];
            // The trunk stands under the knot of the level above and the branch ends at this
            // level's own column. With a head space of 4, buttons of 20 and a font height of 16,
            // level 2 runs from 32 to 44, or to 36 for the fat kind.
            R.Left = X0 + HS + (k - 1) * BW + FH / 2;
            R.Right = X0 + HS + k * BW - (S.OutlinebarTreelineKind == tlkFat ? FH / 2 : 0);
        }
        // Drawing starts at the last level 1 row at or above the clip's top. The trunks of visible
        // rows may begin at parents scrolled out of view, so their tops have to be built up from
        // that row on.
        int32_t Start = 0;
        for (int32_t I = 0; I < Count; ++I)
            if (Headings->HeadingViewLineNoToOutlineLevel(I) == 1 && Y(I) <= Clip.Top) Start = I;
        int32_t Prev = 0;
        bool FirstTop = true;
        for (int32_t I = Start; I < Count; ++I) {
            const int32_t g = Headings->HeadingViewLineNoToOutlineLevel(I);
            // A row without a usable level is passed over before Prev is set, so the next row
            // still connects to the last proper heading.
            if (g <= 0 || g > Levels) continue;
            const int32_t y = Y(I);
            TRect& R = Conn[static_cast<size_t>(g)];
            if (g == 1) {
                if (FirstTop) {
                    R.Top = y;
                    TopSet[1] = true;
                    FirstTop = false;
                } else {
                    R.Bottom = y + LH / 2;
                }
            } else {
                // A step down starts a new trunk just below the parent's text. The left side
                // follows the real parent, so a jump from level 1 to 3 hangs from the level 1
                // knot: 32 in the example above, where an unbroken descent gives 52.
                if (Prev > 0 && Prev < g) {
                    R.Top = y - HalfSpace;
                    R.Left = X0 + HS + Prev * BW + FH / 2;
                    TopSet[static_cast<size_t>(g)] = true;
                } else if (!TopSet[static_cast<size_t>(g)]) {
                    R.Top = y - LH / 2;
                    TopSet[static_cast<size_t>(g)] = true;
                }
                // Top stays where the trunk began while Bottom moves to the middle of this row.
                // Each further sibling thus draws the trunk again from the parent down to itself,
                // which makes the line continuous.
                R.Bottom = y + LH / 2;
                // The very first row has nothing above it to connect to, so it gets the branch
                // without the trunk.
                AllDrawFrameRectByLineProperty(R, Clip, N.SidebarOutlineTreeLineProperty, FH,
                                               I == 0 ? FrameSideBottom : FrameSideLeft | FrameSideBottom);
            }
            if (g == 1) {
                Conn[1].Top = y + LH / 2;
                // A new level 1 heading ends the trunks of the chapter before. Every deeper level
                // now starts below this row's text: for y 100, a row height of 24 and a half space
                // of 4, at 120.
                for (int32_t k = 2; k <= Levels; ++k) {
                    Conn[static_cast<size_t>(k)].Top = y + LH - HalfSpace;
                    TopSet[static_cast<size_t>(k)] = true;
                }
                // The walk may stop below the view only at a level 1 row. A deeper row beneath the
                // clip can still own a trunk that passes through the visible part.
                if (y >= Clip.Bottom) break;
            }
            Prev = g;
        }
    }

    // 2. Knots and check boxes.
    if (SR.NodeButtons.empty() || SR.NodeButtonSensors.empty()) return;
    // The headings may outnumber the buttons laid out so far, so the smaller count bounds the
    // loop.
    const int32_t Lines = std::min<int32_t>(Count, static_cast<int32_t>(SR.NodeButtons.size()));
    for (int32_t I = 0; I < Lines; ++I) {
        const int32_t y = Y(I);
        if (y + LH < Clip.Top) continue;
        if (y >= Clip.Bottom) break;
        if (S.OutlineKind == okMarkup) {
            // This outline kind has neither folding knots nor check boxes; its level 1 rows carry
            // a sign instead, and the loop goes on before either is considered.
            if (Headings->HeadingViewLineNoToOutlineLevel(I) == 1) {
                const TRect R = SR.NodeButtonSensors[static_cast<size_t>(I)];
                AllDrawFillEllipseClip(R, Clip, KnotFillColor, 1.0f);
                AllDrawTextOut(u"◇", R.Left, R.Top, false, KnotFontName, Height(R), N.SidebarTextColor, 1.0f);
            }
            continue;
        }
        // CheckButtons has its own length and is tested apart from the knots, so a row can have a
        // knot without a box.
        if (S.OutlinebarCheckVisible && I < static_cast<int32_t>(SR.CheckButtons.size())) {
            const TRect Box = SR.CheckButtons[static_cast<size_t>(I)];
            if (Headings->IsChecked(I)) {
                // A checked box is filled with a blend of the text and background colours, and the
                // tick is drawn in the background colour to stand out against it.
                AllDrawFillRectClip(Box, Clip, BlendAlphaColor(N.SidebarTextColor, N.SidebarBackColor, 0.25f), 1.0f);
                AllDrawIcon(u"\uE8FB", Box.Left, Box.Top, Height(Box), N.SidebarBackColor, 1.0f);
            } else {
                AllDrawFrameRectSolidClip(Box, Clip, 1, C.BackColor, 1.0f);
            }
        }
        if (Headings->ExistsChildNode(I)) DrawKnot(Win, Work, I, Clip);
    }
}

// --- Parts and messages ---------------------------------------------------------------------------

namespace {

void DrawPart(TPartsBase* Part, bool Show = true) {
    // Parts that do not exist or are hidden are passed over here, so callers can name a bar's
    // parts without testing them. Show adds a condition of the moment, such as whether the replace
    // input is wanted.
    if (Part && Show && Part->Visible) Part->Draw();
}

void SetTitle(TWinBase* Win, const String& Text) {
    // The cast gives null both for an absent title and for one that is not a label, so either case
    // leaves the title alone.
    if (auto* Label = dynamic_cast<TPartsLabel*>(Win->SidebarTitle)) Label->SetText(Text);
}

// Text in lines of at most Along pixels across, broken between characters; a character that
// may not begin a line (a closing mark, a long vowel mark) stays at the end of the line before.
std::vector<String> LinesAcross(const String& Text, int32_t Along, int32_t FontHeight) {
    static const String NoLineStart = u"、。，．）」』】ーっゃゅょッャュョ";
    std::vector<String> Lines;
    String Line;
    for (int32_t I = 0; I < static_cast<int32_t>(Text.size()); ++I) {
        // A surrogate pair is taken as one character; cutting between its halves would leave two
        // invalid pieces. The loop's own step accounts for the first unit and the addition at the
        // end for the second.
        const int32_t N = IsHighSurrogateAt(Text, I) ? 2 : 1;
        const String Char = Text.substr(I, N);
        // A line breaks only if it already holds something, so a character wider than Along still
        // gets a line and the loop moves on. A mark barred from starting a line is added even when
        // it does not fit, so a line can run past Along by such marks.
        if (!Line.empty() && NoLineStart.find(Char) == String::npos &&
            GetTextDrawWidth(Line + Char, MessageFontName, FontHeight, false) > Along) {
            Lines.push_back(Line);
            Line.clear();
        }
        Line += Char;
        I += N - 1;
    }
    if (!Line.empty()) Lines.push_back(Line);
    return Lines;
}

// The AI bar's title is what was asked about, in the query's title font, sized to fill about
// four fifths of the bar's width (9 to 26 points; 12 for an empty title).
void SetAiTitle(TWinBase* Win, TEditFind& Find) {
    auto* Label = dynamic_cast<TPartsLabel*>(Win->SidebarTitle);
    if (!Label) return;
    const String& Title = Find.AiTitleText();
    float Size = 12;
    if (!Title.empty()) {
        // The two extra characters leave room at the ends. A bar 300 wide and a title length of 10
        // give 240 / 12 = 20 dots, which is 15 points at 96 DPI.
        const int32_t Dots = static_cast<int32_t>(0.8 * Width(Win->EditRect->SidebarTitleRect) /
                                                  (GetCharLength(Title) + 2));
        Size = static_cast<float>(std::clamp(DotToPoint(static_cast<float>(Dots), ScreenPixelsPerInch, 1), 9, 26));
    }
    const String Font = Find.AiTitleFontName();
    // This runs at each drawing, so the label is touched only when something differs. The change
    // is made on a copy of its whole set, which keeps its colours.
    if (Label->Cust().FontName != Font || Label->Cust().FontSize != Size) {
        RCust C = Label->Cust();
        C.ReflectFontName(Font);
        C.ReflectFontSize(Size);
        Label->SetCust(C);
    }
    if (Label->Text() != Title) Label->SetText(Title);
}

// Stands in for the answer while there is none, in three forms: a failure with its reason, a
// timeout, and a query still running. A timeout wins over a failure text when both are present.
void DrawAiProgress(TWinBase* Win, TEditFind& Find) {
    const TRect& R = Win->EditRect->AiAnswerRect;
    // DrawSidebar fills the list with the title's half colour while there is no answer, so the
    // text takes the answer part's background colour to stand out from it.
    const TAlphaColor Color = Win->AiAnswer ? Win->AiAnswer->Cust().BackColor : Win->Now.WinBackColor;
    const int32_t Big = SidebarMessageFontHeight();
    const int32_t K = static_cast<int32_t>(Big * 0.8);
    const TAppOption& O = AppOption();
    const String Model = O.AiKind == akChatGpt ? O.ChatGPTModel : O.GeminiModel;
    if (!Find.AiTimeoutFlag() && !Find.AiFailureText().empty()) {
        // A query that failed: why, across the bar in the answer's place, and the model asked.
        const std::vector<String> Lines = LinesAcross(Find.AiFailureText(), std::max(Width(R) - 2 * K, K), K);
        // Lines stand one and a half heights apart. At 96 DPI K is 19 and the step 28.
        const int32_t Step = K * 3 / 2;
        // The block sits at two fifths of the free height: three lines in 400 pixels leave 316 and
        // start 126 down. A block taller than the area starts at its top instead of above it.
        int32_t Y = R.Top + std::max((Height(R) - static_cast<int32_t>(Lines.size()) * Step) * 2 / 5, 0);
        for (const String& Line : Lines) {
            AllDrawTextOut(Line, R.Left + K, Y, false, MessageFontName, K, Color, 1.0f);
            Y += Step;
        }
        const int32_t W = GetTextDrawWidth(Model, MessageFontName, K, false);
        AllDrawTextOut(Model, R.Left + (Width(R) - W) / 2, R.Bottom - 4 * K, false, MessageFontName, K, Color, 1.0f);
        return;
    }
    const String Message = Find.AiTimeoutFlag() ? String(u"時間がかかるため問い合わせを中止しました")
                                                : String(u"ＡＩに問い合わせ中 ――");
    // Measured along the vertical, since the message is one upright column; this length places it
    // in height, while its width is simply Big.
    const int32_t Along = GetTextDrawWidth(Message, MessageFontName, Big, true);
    AllDrawTextOut(Message, R.Left + (Width(R) - Big) / 2,
                   R.Top + static_cast<int32_t>((Height(R) - Along) * 0.4), true, MessageFontName, Big, Color, 1.0f);
    const String Lines[3] = {Find.AiCaptionText(), Model, IntToText(Find.AiTimeCountSecond()) + u"秒経過"};
    // Distances from the bottom in units of K for the caption, the model and the elapsed time.
    // With K at 19 they are 152, 114 and 76 pixels; the model of a failed query is drawn 4 units
    // up, in the place of the time.
    const int32_t Offsets[3] = {8, 6, 4};
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t W = GetTextDrawWidth(Lines[i], MessageFontName, K, false);
        AllDrawTextOut(Lines[i], R.Left + (Width(R) - W) / 2, R.Bottom - Offsets[i] * K, false, MessageFontName, K,
                       Color, 1.0f);
    }
}

}  // namespace

// DrawSidebar calls this after the backgrounds and lines, so the parts lie on top of them. A kind
// without a case here, the outline among them, has no parts to draw.
void DrawSidebarParts(TWinBase* Win, const TRect& Clip) {
    const RWinNow& N = Win->Now;
    TEditRect& E = *Win->EditRect;
    const bool HasPane = Win->FocusWork() != nullptr;
    switch (N.SidebarKind) {
        case sbFile: {
            // The title counts the documents of the group the list shows.
            const TStringList* Names = Win->GetFileNameListOfFileGroup(AppOption().FilebarGroupIndex);
            SetTitle(Win, u"文書一覧　" + IntToText(Names ? Names->Count() : 0) + u"個");
            DrawPart(Win->SidebarTitle);
            DrawPart(Win->FileGroup);
            break;
        }
        case sbFind: {
            TEditFind* Find = Win->SidebarFind();
            // Without a find object the count is 0, so the title still reads 0件 and the message
            // below is considered.
            const int32_t Count = Find ? Find->FindCount() : 0;
            SetTitle(Win, u"検索　" + IntToText(Count) + u"件");
            DrawPart(Win->SidebarTitle);
            DrawPart(Win->FindInput);
            DrawPart(Win->ReplaceInput, N.ShowReplaceInput);
            // The message needs both no hits and a find text; SidebarNotFoundText returns an empty
            // string when nothing is typed.
            const String Text = Count == 0 ? SidebarNotFoundText(Win->FindText) : String();
            if (!Text.empty()) {
                const TRect& R = E.SideBarRects.InmarginRect;
                const int32_t Big = SidebarMessageFontHeight();
                const int32_t Along = GetTextDrawWidth(Text, MessageFontName, Big, true);
                AllDrawTextOut(Text, R.Left + (Width(R) - Big) / 2, R.Top + (Height(R) - Along) / 2, true,
                               MessageFontName, Big, N.WinFrontColor, 1.0f);
            }
            break;
        }
        case sbBookmark:
            // The title counts the bookmarks of the focused pane's document as they are now.
            if (TWork* Work = Win->FocusWork(); Work && Work->Analyze)
                SetTitle(Win, Work->Analyze->GetBookmarkbarLabelText());
            DrawPart(Win->SidebarTitle);
            break;
        case sbNote:
            DrawPart(Win->SidebarTitle);
            if (HasPane && Overlaps(E.NoteReferenceRect, Clip)) {
                DrawPart(Win->NoteReference);
                // Both strips are filled after the reference has been drawn, so whatever it put
                // into them is covered.
                AllDrawFillRectClip(E.NoteReferenceUpperRect, Clip, N.WinBackColor, 1.0f);
                AllDrawFillRectClip(E.NoteReferenceUnderRect, Clip, N.WinBackColor, 1.0f);
            }
            if (HasPane && Overlaps(E.NoteMarkRect, Clip) && !Win->FNoteMarkText.empty()) {
                const RCust& T = TitleCust(Win);
                // The mark is measured and drawn in the reference's font so that it matches the
                // note shown above; its size and colour come from the title's set.
                const String Font = Win->NoteReference ? Win->NoteReference->Cust().FontName : T.FontName;
                const int32_t W = GetTextDrawWidth(Win->FNoteMarkText, Font, T.FontHeight, false);
                AllDrawTextOut(Win->FNoteMarkText, E.NoteMarkRect.Left + (Width(E.NoteMarkRect) - W) / 2,
                               E.SideBarRects.InmarginRect.Bottom + (Height(E.NoteMarkRect) - T.FontHeight) / 2,
                               false, Font, T.FontHeight, T.FrontColor, 1.0f);
            }
            break;
        case sbLibrary:
        case sbCharacter:
        case sbIdea:
            DrawPart(Win->SidebarTitle);
            DrawPart(Win->WritingSupportCategory);
            break;
        case sbAi: {
            TEditFind* Find = Win->SidebarFind();
            if (Find) SetAiTitle(Win, *Find);
            DrawPart(Win->SidebarTitle);
            if (!Find) break;
            // An answer text takes precedence over the query's state: once some text exists the
            // answer part is drawn, even during a running or failed query. The progress text
            // appears only while the answer is empty.
            const bool Waiting =
                Find->AiExecutingFlag() || Find->AiTimeoutFlag() || !Find->AiFailureText().empty();
            if (!Waiting || !Find->AiAnswerText().empty())
                DrawPart(Win->AiAnswer);
            else
                DrawAiProgress(Win, *Find);
            break;
        }
        case sbDiary:
            DrawPart(Win->SidebarTitle);
            DrawPart(Win->DiaryYearSelect);
            break;
        case sbFont:
            DrawPart(Win->SidebarTitle);
            DrawPart(Win->FontSizeUpButton);
            DrawPart(Win->FontSizeDownButton);
            DrawPart(Win->FontSizeStandardButton);
            break;
        case sbColor:
            DrawPart(Win->SidebarTitle);
            DrawPart(Win->ColorTarget);
            DrawPart(Win->ColorPalette);
            DrawPart(Win->ColorTemplate);
            DrawPart(Win->ColorDefaultButton);
            break;
        case sbCust:
            if (Overlaps(E.SidebarTitleRect, Clip)) DrawPart(Win->SidebarTitle);
            DrawPart(Win->OptioneCategory);
            DrawPart(Win->OptionEdit);
            break;
        default: break;
    }
}

// Shows normal text, selected text and the caret side by side in the pane's present style, so a
// colour being edited can be judged. It reads the style at each drawing and stores nothing.
void DrawColorSample(TWinBase* Win, TWork& Work, const TRect& Clip) {
    const TRect& R = Win->EditRect->ColorSampleRect;
    const RWorkStyle& S = Work.WorkStyle;
    const RWorkNow& WN = Work.Now;
    AllDrawFillRectClip(R, Clip, S.NormalFontBackColor, 1.0f);
    const int32_t h = WN.FontHeight;
    const String Sample = u"あ漢Ａ■", Select = u"選択";
    // An empty selection font means the normal one. The resolved name is used for measuring and
    // for drawing, otherwise the background and caret would miss the text.
    const String SelectFont = S.SelectFontName.empty() ? S.NormalFontName : S.SelectFontName;
    const int32_t W1 = GetTextDrawWidth(Sample, S.NormalFontName, h, false);
    const int32_t W2 = GetTextDrawWidth(Select, SelectFont, h, false);
    // The two texts are centred as one run and the caret hangs on behind: in 300 pixels, widths of
    // 80 and 40 start 90 in.
    const int32_t X = R.Left + (Width(R) - W1 - W2) / 2;
    const int32_t Yt = R.Top + (Height(R) - h) / 2;
    AllDrawTextOut(Sample, X, Yt, false, S.NormalFontName, h, S.NormalFontTextColor, 1.0f);
    // The selection covers the full line height, not just the glyphs. With a font of 20, a line of
    // 30 and a half space of 5, it reaches from 5 above the text's top to 25 below it.
    const TRect Back{X + W1, Yt - WN.HalfLineSpace, X + W1 + W2, Yt + WN.LineHeight - WN.HalfLineSpace};
    AllDrawFillRectClip(Back, Clip, S.SelectFontBackColor, S.SelectFontBackOpacity);
    AllDrawTextOut(Select, X + W1, Yt, false, SelectFont, h, S.SelectFontTextColor, 1.0f);
    // The caret sticks out by this amount at both ends: a font height of 20 and a ratio of 0.1
    // give 2 pixels. Its width is kept at 1 or more so that it cannot vanish.
    const int32_t Over = static_cast<int32_t>(h * S.CaretOverHangRatio);
    const TRect Caret{X + W1 + W2, Yt - Over, X + W1 + W2 + std::max(1, WN.InsertCaretSize), Yt + h + Over};
    AllDrawFillRectClip(Caret, Clip, S.CaretColor, S.CaretOpacity);
}

void DrawSidebarCloseButton(TWinBase* Win, bool AlwaysVisible, const TRect& SidebarRect) {
    const RWinNow& N = Win->Now;
    const TRect& B = Win->EditRect->SideBarRects.BatuRect;
    // DrawSidebar passes AlwaysVisible for every kind but the outline, where the button therefore
    // appears only under the mouse.
    if (!(N.SidebarCloseButtonHover || AlwaysVisible) || !Overlaps(B, SidebarRect)) return;
    const bool Outline = N.SidebarKind == sbOutline;
    const RCust& C = BarCust(Win);
    if (N.SidebarCloseButtonHover)
        AllDrawFrameRectSolidClip(B, SidebarRect, ScreenDpiScale(4), Outline ? C.BackColor : C.QuarterBackColor,
                                  1.0f);
    const int32_t e = static_cast<int32_t>(0.6 * Height(B));
    const String Glyph = u"≪";
    const char16_t* Font = u"ＭＳ ゴシック";
    int32_t X = B.Left + (Width(B) - GetTextDrawWidth(Glyph, Font, e, false)) / 2;
    int32_t Y = B.Top + (Height(B) - e) / 2;
    // In the outline the button is shifted left by a tenth of its width and fitted to the file
    // tab's font: a half height of 8 gives 1 - 4, so 3 pixels up. Without a file tab the bar's own
    // font is used.
    if (Outline) {
        X -= static_cast<int32_t>(0.1 * Width(B));
        const int32_t Half = Win->FileTab ? Win->FileTab->Cust().HalfFontHeight : C.HalfFontHeight;
        Y += 1 - Half / 2;
    }
    // Added after both placements, so a pressed button moves by the same amount in the outline and
    // elsewhere.
    if (N.SidebarCloseButtonDown) Y += MouseDownOffset;
    AllDrawTextOut(Glyph, X, Y, false, Font, e, N.WinToolFrontColor, N.SidebarCloseButtonHover ? 1.0f : 0.5f);
}

// --- The whole sidebar --------------------------------------------------------------------------

void DrawSidebar(TWinBase* Win, TWork* Work, const TRect& Clip, std::unique_ptr<TEmojiCash>& EmojiCash) {
    // What follows is painted back to front: backgrounds, outline tree, lines with their numbers,
    // the rest of the number column, the margins, then parts, scrollbar and close button. Later
    // steps cover what earlier ones drew past their area, so the order has to stay.
    if (!Win || DrawPlatform == dpPrint || DrawPlatform == dpExport) return;
    const RWinNow& N = Win->Now;
    if (!N.ShowSidebar) return;
    const TEditRect& E = *Win->EditRect;
    const RSideBarRects& SR = E.SideBarRects;
    TRect List, Body;
    if (!ClipToRect(SR.InmarginRect, Clip, List)) return;
    // Body may come out empty even when List does not; the find lines, which use it as their clip,
    // test its width first.
    ClipToRect(SR.BodyRect, Clip, Body);
    const RCust& Title = TitleCust(Win);
    TEditFind* Find = Win->SidebarFind();
    const bool Lines = N.SidebarLineCount > 0;

    if (N.SidebarKind == sbAi) {
        AllDrawFillRectExcept(E.SideBarRect, SR.InmarginRect, Clip, Title.BackColor, 1.0f);
        // With no answer yet the area takes the half colour that DrawAiProgress is drawn on; the
        // bar's own background returns with the first answer text.
        const bool Answer = Find && !Find->AiAnswerText().empty();
        AllDrawFillRectClip(List, Clip, Answer ? N.SidebarBackColor : Title.HalfColor, 1.0f);
    } else if (N.SidebarKind == sbFind && (!Find || Find->FindCount() == 0)) {
        // A search without hits has no lines, so only the ground for the message is laid here.
        // DrawSidebarParts writes the message.
        AllDrawFillRectExcept(E.SideBarRect, SR.InmarginRect, Clip, Title.BackColor, 1.0f);
        AllDrawFillRectClip(List, Clip, Title.HalfColor, 1.0f);
    } else {
        if (N.ShowColorbar) {
            // The colour bar skips the line block and with it the later filling of the margins, so
            // the whole sidebar is filled at once here.
            AllDrawFillRectClip(E.SideBarRect, Clip, N.WinBackColor, 1.0f);
            if (Work) DrawColorSample(Win, *Work, Clip);
        } else {
            AllDrawFillRectClip(List, Clip, N.SidebarBackColor, 1.0f);
        }
        // The tree goes before the lines so that their text and selection bands lie over it.
        if (N.OutlinebarTreeEnable && Work) DrawOutlineTree(Win, *Work, Clip);
        // When check boxes stand beside line numbers, their column takes the number column's
        // background and the two read as one strip.
        if (N.ShowOutlinebar && Work && Work->WorkStyle.OutlineKind != okLevelHeader &&
            Work->WorkStyle.OutlinebarCheckVisible && Work->WorkStyle.OutlinebarLineNoVisible)
            AllDrawFillRectClip(SR.CheckRect, Clip, N.SidebarLineNoBackColor, N.SidebarLineNoBackOpacity);
        int32_t Bottom = 0;
        if (!N.ShowColorbar) {
            // Rows paint their own piece of the number column, so an empty list needs the whole
            // column filled here.
            if (N.SideBarLineNoVisible && !Lines)
                AllDrawFillRectClip(SR.LineNoRect, Clip, N.SidebarLineNoBackColor, N.SidebarLineNoBackOpacity);
            const int32_t CaretString = Work ? CaretStringNo(*Work) : -1;
            const int32_t CaretLine = Work && Work->Caret ? Work->Caret->Caret().LineNo : -1;
            // The line count and the rectangles laid out can differ for a moment, so the smaller
            // bounds the loop.
            const int32_t Count = std::min<int32_t>(N.SidebarLineCount, static_cast<int32_t>(SR.LineRects.size()));
            // From the line before the first in view, each read at its place (a bookmark toggle
            // leaves the lines out of view where they were).
            RSideBarRects& Placed = Win->EditRect->SideBarRects;
            for (int32_t I = std::max(0, SR.FirstLineInView() - 1); I < Count; ++I) {
                const RLineRects& L = Placed.Line(I);
                // Rows run from top to bottom, so those above the body are skipped and the first
                // one below it ends the loop.
                if (L.LineHeightRect.Bottom <= SR.BodyRect.Top) continue;
                if (L.LineHeightRect.Top >= SR.BodyRect.Bottom) break;
                // Used by the lists with a selected line of their own. Outline, find and bookmark
                // lines are instead marked by the pane's current heading, caret line and caret
                // string.
                const bool Sel = I == N.SidebarSelectViewLineNo;
                const int32_t TextX = L.LineTextRect.Left;
                switch (N.SidebarKind) {
                    case sbFile:
                        PlainText(Win, L, TextX, Sel ? SelectionFill(N, L, Clip) : N.SidebarTextColor, List);
                        if (Work) DrawSidebarLineMark(Win, L, I, Clip);
                        break;
                    case sbOutline:
                        if (!Work) break;
                        if (Work->WorkStyle.OutlinebarGraphVisible && Work->Analyze &&
                            Work->Analyze->MaxLineCountOfChapter() > 0) {
                            // The longest chapter fills nine tenths of the width and the others
                            // are in proportion: in a body of 300, a chapter of 50 lines against a
                            // longest of 200 gets 270 * 50 / 200 = 67. The product is taken in 64
                            // bits so it cannot overflow, and the test above keeps the divisor
                            // from being 0.
                            const int32_t Full = static_cast<int32_t>(0.9 * Width(SR.BodyRect));
                            const int32_t W = static_cast<int32_t>(int64_t(Full) *
                                                                   Work->Analyze->LineCountOfChapter(L.StringNo) /
                                                                   Work->Analyze->MaxLineCountOfChapter());
                            TRect Bar = L.LineHeightRect;
                            Bar.Right = Bar.Left + W;
                            AllDrawFillRectClip(Bar, Clip, Work->WorkStyle.OutlinebarGraphColor,
                                                Work->WorkStyle.OutlinebarGraphOpacity);
                        }
                        DrawSidebarLine(Win, *Work, L, L.StringNo >= 0 && L.StringNo == Work->Now.HeadingStringNo,
                                        Clip, EmojiCash);
                        // Tree mode draws its boxes in DrawOutlineTree, so these belong to the
                        // flat list only.
                        if (!N.OutlinebarTreeEnable && Work->WorkStyle.OutlinebarCheckVisible &&
                            I < static_cast<int32_t>(SR.CheckButtons.size())) {
                            const TRect Box = SR.CheckButtons[static_cast<size_t>(I)];
                            // The box column was given the number background earlier, so the box
                            // is cleared to the bar's own colour before its frame is drawn.
                            if (Work->WorkStyle.OutlineKind != okLevelHeader && Work->WorkStyle.OutlinebarLineNoVisible)
                                AllDrawFillRectClip(Box, Clip, N.SidebarBackColor, 1.0f);
                            AllDrawFrameRectSolidClip(Box, Clip, 1, CheckBoxColor, 1.0f);
                            const THeadingInfoList* H = Work->Analyze ? Work->Analyze->HeadingInfoList() : nullptr;
                            if (H && H->IsChecked(I))
                                AllDrawIcon(u"\uE8FB", Box.Left, Box.Top, Height(Box), CheckBoxColor, 1.0f);
                        }
                        break;
                    case sbFind:
                        // The lines are clipped to the body and not just to Clip, which keeps a
                        // long hit from being drawn outside it.
                        if (Work && Body.Right > Body.Left)
                            DrawSidebarLine(Win, *Work, L, CaretLine >= 0 && L.LineNoOfBody == CaretLine, Body,
                                            EmojiCash);
                        break;
                    case sbBookmark:
                        if (Work)
                            DrawSidebarLine(Win, *Work, L, CaretString >= 0 && L.StringNo == CaretString, Clip,
                                            EmojiCash);
                        break;
                    case sbNote:
                        PlainText(Win, L, TextX + N.SidebarHeadSpace,
                                  Sel ? SelectionFill(N, L, Clip) : N.SidebarTextColor, List);
                        break;
                    case sbLibrary:
                    case sbCharacter:
                    case sbIdea: {
                        // The colour is taken before the test for an empty text, so a selected
                        // line without text still shows its selection fill.
                        const TAlphaColor Color = Sel ? SelectionFill(N, L, Clip) : N.SidebarTextColor;
                        if (L.SimpleText.empty()) break;
                        const RCust& C = BarCust(Win);
                        const String First = GetCharAtCharIndex(L.SimpleText, 1);
                        // The lists' icons are pictures of the icon set; in the bar's own font
                        // they are missing-glyph boxes.
                        const bool Icon = AllDrawIconKnown(First);
                        AllDrawMark(First, Icon ? IconFontName : C.FontName, TextX, L.LineTextRect.Top, C.FontHeight,
                                    Color);
                        // The first character was drawn as the icon, so the text continues after
                        // it, by its length in units in case it is a surrogate pair. The text
                        // starts one and a half font heights in: 24 pixels for a font of 16.
                        ListText(L.SimpleText.substr(First.size()), TextX + C.FontHeight + C.HalfFontHeight,
                                 L.LineTextRect.Top, C, Color, List);
                        break;
                    }
                    case sbDiary: {
                        TAlphaColor Color = N.SidebarTextColor;
                        // Selection comes before the day's own background, so the two translucent
                        // fills are not laid over each other.
                        if (Sel)
                            Color = SelectionFill(N, L, Clip);
                        else if (L.LineBackColor != 0)
                            AllDrawFillRectClip(L.LineHeightRect, Clip, L.LineBackColor, N.SidebarSelectBackOpacity);
                        PlainText(Win, L, TextX, Color, List);
                        if (I == Win->FDiarybarTodayIndex) {
                            TRect R = L.LineHeightRect;
                            // The frame stops short of the scrollbar and then shrinks by 3 on each
                            // side. A row from 0 to 200 with a scrollbar of 10 is framed from 3 to
                            // 187.
                            R.Right -= N.SidebarScrollbarDeactiveSize;
                            R = TRect{R.Left + 3, R.Top + 3, R.Right - 3, R.Bottom - 3};
                            AllDrawFrameRectSolidClip(R, Clip, 3, TodayFrameColor, N.SidebarSelectBackOpacity);
                        }
                        break;
                    }
                    case sbFont:
                        PlainText(Win, L, TextX, Sel ? SelectionFill(N, L, Clip) : N.SidebarTextColor, List);
                        break;
                    case sbCust: {
                        const TAlphaColor Color = Sel ? SelectionFill(N, L, Clip) : N.SidebarTextColor;
                        const RCust& C = BarCust(Win);
                        String Text = L.SimpleText;
                        const int32_t Room = C.FontHeight + Width(L.LineTextRect);
                        // The drawing call below takes no clip, so the text is shortened from its
                        // end until it fits the text area plus one font height.
                        while (!Text.empty() && GetTextDrawWidth(Text, C.FontName, C.FontHeight, false) > Room)
                            Text.pop_back();
                        AllDrawTextOut(Text, TextX, L.LineTextRect.Top, false, C.FontName, C.FontHeight, Color, 1.0f);
                        if (Work) DrawSidebarLineMark(Win, L, I, Clip);
                        break;
                    }
                    default: break;
                }
                if (N.ShowSidebarUseWork && N.SideBarLineNoVisible && Work)
                    DrawSidebarLineNo(Win, *Work, L, I, Bottom, Clip);
            }
            if (N.ShowSidebarUseWork && N.SideBarLineNoVisible && Lines && Work) {
                TRect Rest = SR.LineNoRect;
                // Fills the column below the last numbered row. If no row was numbered Bottom is
                // still 0, and the whole column is filled from its own top.
                Rest.Top = std::max(Rest.Top, Bottom);
                AllDrawFillRectClip(Rest, Clip, N.SidebarLineNoBackColor, N.SidebarLineNoBackOpacity);
                // The dividing line is drawn after the column's fill, which could otherwise cover
                // it.
                if (Work->WorkStyle.LineNoDivideLineVisible)
                    AllDrawLineByLineProperty(SR.LineNoRect.Right, SR.LineNoRect.Top, SR.LineNoRect.Right,
                                              SR.LineNoRect.Bottom, N.SidebarLineNoDivideLine, BarCust(Win).FontHeight,
                                              BarCust(Win).BackColor, Clip);
            }
            // The margins are filled after the lines, so anything a line drew beyond the inner
            // area disappears under the window's background.
            AllDrawFillRectExcept(E.SideBarRect, SR.InmarginRect, Clip, N.WinBackColor, 1.0f);
        }
    }
    DrawSidebarParts(Win, Clip);
    // Drawn after the lines and parts so that it stays on top of them; a bar without lines has
    // nothing to scroll.
    if (!N.ShowColorbar && Lines && Win->ScrollbarSidebar) Win->ScrollbarSidebar->DrawScrollbar();
    DrawSidebarCloseButton(Win, N.SidebarKind != sbOutline, E.SideBarRect);
}
