/*
 * Fills one view line in steps and splits a ruby text over two lines. ReflectViewLine comes first,
 * since it wipes every span already added. Spans are then opened and closed in pairs: a ruby span
 * is closed through the index its opening returned, a decoration span by being the last in its
 * list. DivideRubiStr stands apart and works on its arguments alone.
 */
#include "document/Unit_ViewLine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Unit_Str.h"
#include "platform/Vcl_String.h"

void RViewLine::ReflectViewLine(const String& AViewText) {
    Init();
    ViewText = AViewText;
    ViewCharTopElements = CalcCharTopElements(ViewText);
    ViewCharLength = static_cast<int32_t>(ViewCharTopElements.size());
}

int32_t RViewLine::AddViewRubi(int32_t TargetStartCharIndex, int32_t TargetStartElementIndex,
                               float TargetFontSizeRatio, bool IsReverseSide) {
    // After every span that starts at or before the new one, so equal starts keep their order.
    const auto Place = std::upper_bound(
        ViewRubis.begin(), ViewRubis.end(), TargetStartCharIndex,
        [](int32_t Start, const RViewRubi& Rubi) { return Start < Rubi.TargetStartCharIndex; });
    RViewRubi Rubi;
    Rubi.TargetStartCharIndex = TargetStartCharIndex;
    Rubi.TargetStartElementIndex = TargetStartElementIndex;
    Rubi.TargetFontSizeRatio = TargetFontSizeRatio;
    Rubi.IsReverseSide = IsReverseSide;
    // Taken before the insert, which invalidates Place. The index holds until a later call inserts
    // a span with a smaller start, which moves this one up.
    const auto Index = Place - ViewRubis.begin();
    ViewRubis.insert(Place, Rubi);
    return static_cast<int32_t>(Index);
}

void RViewLine::ReflectViewRubiEndCharIndexRubiStr(int32_t ViewRubiIndex, int32_t TargetEndCharIndex,
                                                   int32_t TargetEndElementIndex, const String& RubiStr) {
    if (ViewRubiIndex < 0 || ViewRubiIndex >= static_cast<int32_t>(ViewRubis.size())) return;
    RViewRubi& Rubi = ViewRubis[static_cast<size_t>(ViewRubiIndex)];
    Rubi.TargetEndCharIndex = TargetEndCharIndex;
    Rubi.TargetEndElementIndex = TargetEndElementIndex;
    Rubi.RubiStr = RubiStr;
}

void RViewLine::AddViewDecoLine(int32_t StartCharIndex, const RLineProperty& LineProperty, bool IsWraplineTop) {
    RViewDecoLine Deco;
    Deco.StartCharIndex = StartCharIndex;
    Deco.LineProperty = LineProperty;
    Deco.WrapPositionKind = IsWraplineTop ? wpkWrapTop : wpkNone;
    ViewDecoLines.push_back(Deco);
}

void RViewLine::ReflectViewDecoLineEndCharIndex(int32_t EndCharIndex, bool IsWraplineBottom) {
    if (ViewDecoLines.empty()) return;
    // The last span is the newest only if each one is closed before the next is added: the sort
    // below leaves the narrowest at the back.
    RViewDecoLine& Last = ViewDecoLines.back();
    Last.EndCharIndex = EndCharIndex;
    // Replaces a wpkWrapTop set at opening, so a span that crosses the whole line ends as
    // wpkWrapBottom.
    if (IsWraplineBottom) Last.WrapPositionKind = wpkWrapBottom;
    // Wider lines first, so narrower ones are drawn over them; equal widths keep their order.
    std::stable_sort(ViewDecoLines.begin(), ViewDecoLines.end(), [](const RViewDecoLine& A, const RViewDecoLine& B) {
        return A.LineProperty.LineWidthRatio > B.LineProperty.LineWidthRatio;
    });
}

void RViewLine::DivideRubiStr(const String& S, const String& R, int32_t StartElement, int32_t EndElement,
                              int32_t& FirstLength, String& FirstRubi, String& SecondRubi) {
    const int32_t B = GetCharLengthInRange(S, StartElement, EndElement);
    const int32_t C = GetCharLength(R);
    int32_t E = C;
    // With no base characters there is no ratio to take, and E stays at the full ruby length.
    // Example: C = 2, B = 4, FirstLength = 1 gives 0.5, rounded to 0 and raised to 1, so each line
    // gets one ruby character.
    if (B > 0)
        E = std::clamp(static_cast<int32_t>(std::nearbyint(static_cast<double>(C) * FirstLength / B)), 1,
                       std::max(C, 1));
    const int32_t Cut = CharIndexToElement(R, 1, E + 1);  // where character E + 1 begins
    FirstRubi = Copy(R, 1, Cut - 1);
    SecondRubi = Copy(R, Cut, Length(R));
    // Must stay after the ratio, which needs the incoming value; in the example 1 becomes 3.
    FirstLength = B - FirstLength;
}
