/*
 * Implements small value records and the free functions around them: caret positions, sizes,
 * scroll volumes, screen areas, window placement, font scales and simple arrays. The Make
 * functions build a filled record in one expression, and the array helpers change the caller's own
 * array in place. The one outside source is the primary monitor's bounds, read when a default
 * window layout is made without a given size.
 */
#include "base/Unit_TypeRecord.h"

#include <algorithm>
#include <cmath>

#include "base/Unit_Str.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_String.h"

namespace {

// Line and column grouped by three with ",", as the caret position text shows them.
String GroupedNumber(int32_t value) { return IntToTextFormat(value, 0, true, false); }

}  // namespace

String RCaret::ReadableText(TCaretReadableTextKind Kind) const {
    String r;
    switch (Kind) {
    case crtkNone:
        return r;
    case crtkSimple:
        r = GroupedNumber(LineNo + 1) + u" : " + GroupedNumber(CharIndex);
        break;
    case crtkKanji:
        r = GroupedNumber(LineNo + 1) + u"行  " + GroupedNumber(CharIndex) + u"桁";
        break;
    }
    if (AfterIsMarkup) r += u'*';
    return r;
}

void RScrollVolume::ChangeScrollVolumeRatio(double ChangeRatio) {
    // Truncation goes toward zero, so 7 and -7 at ratio 0.5 become 3 and -3; scaling back by 2
    // gives 6, not 7.
    auto scale = [ChangeRatio](int32_t v) { return static_cast<int32_t>(std::trunc(v * ChangeRatio)); };
    ScrollLineVolume = scale(ScrollLineVolume);
    ScrollCharVolume = scale(ScrollCharVolume);
    ScrollPaperXVolume = scale(ScrollPaperXVolume);
    ScrollPaperYVolume = scale(ScrollPaperYVolume);
}

void RPositionInfo::Init() {
    Pain = pnNone;
    WorkPain = wpMain;
    Areas.Clear();
    RowCol.Init();
    Caret.Init();
    StringPoint.Init();
    RubiRect = TRect{};
    NoteRect = TRect{};
    LineNoInSideBar = 0;
}

void RPositionInfo::Empty() {
    // Init has to run first, since it would overwrite the emptied positions and the -1 set below.
    Init();
    RowCol.Empty();
    Caret.Empty();
    StringPoint.Empty();
    LineNoInSideBar = -1;
}

bool RPositionInfo::IncludeAreaScrollbar() const {
    return Areas.Contains(arBodyScrollBarMain) || Areas.Contains(arBodyScrollBarSub1) ||
           Areas.Contains(arBodyScrollBarSub2);
}

// Areas gather over several calls, but Pain holds only the pane of the latest one, so the order of
// calls decides it. arNone joins the set and leaves Pain as it was.
void RPositionInfo::AddArea(TArea Area) {
    Areas.Include(Area);
    if (Area == arNone) return;
    if (Area >= arMainMenuBar && Area <= arActionbar) {
        // The menu, file-tab, toolbar and action-bar members run parallel in both enumerations.
        Pain = static_cast<TPain>(pnMainMenuBar + (Area - arMainMenuBar));
    } else if (Area >= arSidebar && Area <= arSidebarScrollBar) {
        Pain = pnSidebar;
    } else if (Area >= arFindInput && Area <= arZoomMenuParts) {
        // Maps by offset: the area two members after arFindInput gives the pane two after
        // pnFindInput, so both enumerations must keep the same order here.
        Pain = static_cast<TPain>(pnFindInput + (Area - arFindInput));
    } else if (Area == arHeadingFix) {
        Pain = pnHeadingFix;
    } else {
        // The pane areas and everything inside a body.
        Pain = pnBody;
    }
}

void REditResult::Init() {
    for (RScrollVolume& v : OldScrollVolume) v.Init();
    for (RScrollVolume& v : NewScrollVolume) v.Init();
    OldCaretSP.Init();
    NewCaretSP.Init();
    DelStartSP.Init();
    DelEndSP.Init();
    InputStartSP.Init();
    InputEndSP.Init();
    OldSelectStartSP.Init();
    OldSelectEndSP.Init();
    DelStr.clear();
    InputStr.clear();
    OldSelected = false;
    BoxDelPositions.clear();
    BoxInputPositions.clear();
}

void RWindowLayout::ReflectLayout(int32_t AMonitorIndex, int32_t ALeft, int32_t ATop, int32_t AWidth,
                                  int32_t AHeight) {
    MonitorIndex = AMonitorIndex;
    Left = ALeft;
    Top = ATop;
    Width = AWidth;
    Height = AHeight;
    Maximized = false;
}

void RWindowLayout::NewWindowLayout() {
    const TRect primary = GetPrimaryMonitorBounds();
    NewWindowLayout(RDim{primary.Right - primary.Left, primary.Bottom - primary.Top});
}

// Only the height picks the case; 1920 by 1080 falls in the middle one and gives left 288, top 54,
// width 1152 and height 972.
void RWindowLayout::NewWindowLayout(const RDim& PrimaryMonitorDim) {
    const double w = PrimaryMonitorDim.Width;
    const double h = PrimaryMonitorDim.Height;
    auto part = [](double size, double ratio) { return static_cast<int32_t>(std::trunc(size * ratio)); };
    // Large screens get a narrower window in the middle, small ones nearly all of the screen.
    if (PrimaryMonitorDim.Height >= 2000)
        ReflectLayout(0, part(w, 0.3), part(h, 0.15), part(w, 0.4), part(h, 0.7));
    else if (PrimaryMonitorDim.Height >= 1000)
        ReflectLayout(0, part(w, 0.15), part(h, 0.05), part(w, 0.6), part(h, 0.9));
    else
        ReflectLayout(0, part(w, 0.05), part(h, 0.02), part(w, 0.9), part(h, 0.96));
}

String RDate::KanjiText() const {
    return IntToText(Year) + u"年" + IntToText(Month) + u"月" + IntToText(Day) + u"日";
}

float RFontSizeRatios::GetFontSizeRatio(int32_t FontScale) const {
    switch (FontScale) {
    case 5: return BigScale5FontSizeRatio;
    case 4: return BigScale4FontSizeRatio;
    case 3: return BigScale3FontSizeRatio;
    case 2: return BigScale2FontSizeRatio;
    case 1: return BigScale1FontSizeRatio;
    case -1: return SmallScale1FontSizeRatio;
    case -2: return SmallScale2FontSizeRatio;
    case -3: return SmallScale3FontSizeRatio;
    case -4: return SmallScale4FontSizeRatio;
    case -5: return SmallScale5FontSizeRatio;
    default: return 1.0f;
    }
}

int32_t RFontSizeRatios::IndexToFontScale(int32_t Index) {
    // Index 0 is scale 5, index 5 is scale 0 and index 10 is scale -5. An index outside falls back
    // to 0, for which GetFontSizeRatio returns 1.
    return (Index >= 0 && Index <= 10) ? 5 - Index : 0;
}

RStringPoint GetDocumentLocationStringPoint(const RDocumentLocation& Location) {
    return MakeStringPoint(Location.ElementIndex, Location.StringNo);
}

void SetDocumentLocationStringPoint(RDocumentLocation& Location, const RStringPoint& StringPoint) {
    // Only these two fields change; the rest of Location keeps its values.
    Location.ElementIndex = StringPoint.ElementIndex;
    Location.StringNo = StringPoint.StringNo;
}

bool IsDimPortrait(const RDim& Dim) { return Dim.Height >= Dim.Width; }

void SetDimPortrait(RDim& Dim, bool Portrait) {
    // A square counts as portrait, so a request for landscape merely swaps two equal sides.
    if (IsDimPortrait(Dim) != Portrait) Dim.ExchangeWidthHeight();
}

String DimToText(const RDim& Dim) { return IntToText(Dim.Width) + u":" + IntToText(Dim.Height); }

void TextToDim(RDim& Dim, const String& Text) {
    // Positions count from 1, and 0 means no colon, which leaves Dim untouched. In "210:297" the
    // colon is at 4, so the first three characters make the width and the text from 5 on the
    // height.
    const int32_t colon = Pos(u":", Text);
    if (colon == 0) return;
    Dim.Width = TextToInt(Copy(Text, 1, colon - 1), 0);
    Dim.Height = TextToInt(Copy(Text, colon + 1, Length(Text)), 0);
}

RRange MakeRange(int32_t StartPosition, int32_t EndPosition) {
    RRange r;
    r.RelfectRange(StartPosition, EndPosition);
    return r;
}

RDim MakeDim(int32_t Width, int32_t Height) {
    RDim r;
    r.ReflectDim(Width, Height);
    return r;
}

RCaret MakeCaret(int32_t CharIndex, int32_t LineNo) {
    RCaret r;
    r.ReflectCaret(CharIndex, LineNo);
    r.AfterIsMarkup = false;
    return r;
}

RStringPoint MakeStringPoint(int32_t ElementIndex, int32_t StringNo) {
    RStringPoint r;
    r.Input(ElementIndex, StringNo);
    return r;
}

RRowCol MakeRowCol(int32_t RowNo, int32_t ColNo, bool IsSubCell) {
    RRowCol r;
    r.RowNo = RowNo;
    r.ColNo = ColNo;
    r.IsSubCell = IsSubCell;
    return r;
}

bool CaretIsAfter(const RCaret& A, const RCaret& B) {
    return A.LineNo > B.LineNo || (A.LineNo == B.LineNo && A.CharIndex > B.CharIndex);
}

// Both cases share one index, so C and c give 2; full-width letters give -1.
int32_t AlphabetIndex(Char Ch) {
    if (Ch >= u'A' && Ch <= u'Z') return Ch - u'A';
    if (Ch >= u'a' && Ch <= u'z') return Ch - u'a';
    return -1;
}

bool IntegerExists(int32_t Value, const AInteger& Array) {
    return std::find(Array.begin(), Array.end(), Value) != Array.end();
}

void AddInteger(AInteger& Array, int32_t Value) { Array.push_back(Value); }
void AddPoint(APoint& Array, const TPoint& Point) { Array.push_back(Point); }
void AddSingle(ASingle& Array, float Value) { Array.push_back(Value); }
void AddString(AString& Array, const String& Text) { Array.push_back(Text); }
void AddRange(ARange& Array, const RRange& Range) { Array.push_back(Range); }

// Removes the first match only: deleting 4 from 4, 7, 4 leaves 7, 4. Later elements move down one
// place, so indices held by a caller shift too.
void DelInteger(AInteger& Array, int32_t Value) {
    const auto it = std::find(Array.begin(), Array.end(), Value);
    if (it != Array.end()) Array.erase(it);
}
