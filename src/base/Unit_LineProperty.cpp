#include "base/Unit_LineProperty.h"

#include <cmath>

std::function<int32_t()> LinePropertyScreenPixelsPerInch;

bool SameThousandths(float A, float B) {
    return std::trunc(static_cast<double>(A) * 1000.0) == std::trunc(static_cast<double>(B) * 1000.0);
}

bool RLineProperty::Equal(const RLineProperty& LineProperty) const {
    return BosenKind == LineProperty.BosenKind && LineKind == LineProperty.LineKind &&
           LineWidth == LineProperty.LineWidth && Color == LineProperty.Color &&
           EdgeKind == LineProperty.EdgeKind && DrawingSideOfText == LineProperty.DrawingSideOfText &&
           SameThousandths(LineWidthRatio, LineProperty.LineWidthRatio) &&
           SameThousandths(PositionRatio, LineProperty.PositionRatio) &&
           SameThousandths(Opacity, LineProperty.Opacity);
}

int32_t RLineProperty::GetLineWidth(int32_t FontHeight) const {
    if (LineWidth != 0) return LineWidth;
    if (LineWidthRatio <= 0) return 1;
    const int32_t w = static_cast<int32_t>(std::trunc(FontHeight * static_cast<double>(LineWidthRatio)));
    return w < 1 ? 1 : w;
}

void RLineProperty::ReflectLineProperty(const RLineProperty& LineProperty) {
    const RLineProperty& p = LineProperty;
    if (p.BosenKind != bskNone) BosenKind = p.BosenKind;
    if (p.LineKind != lkNone) LineKind = p.LineKind;
    if (p.LineWidth > 0) LineWidth = p.LineWidth;
    if (p.LineWidthRatio != 0.05f) LineWidthRatio = p.LineWidthRatio;
    if (p.PositionRatio != 0.55f) PositionRatio = p.PositionRatio;
    if (p.Color != AlphaColorBlack) Color = p.Color;
    if (p.Opacity != 1.0f) Opacity = p.Opacity;
    if (p.EdgeKind != ekFlat) EdgeKind = p.EdgeKind;
    if (p.DrawingSideOfText != stBack) DrawingSideOfText = p.DrawingSideOfText;
}

void RLineProperty::ReflectBosenKind(TBosenKind BosenKind, bool Vertical) {
    auto set = [this](TLineKind kind, float width, float position, float opacity) {
        LineKind = kind;
        LineWidthRatio = width;
        PositionRatio = position;
        Opacity = opacity;
    };
    switch (BosenKind) {
        case bskNone: break;
        case bskUnder: set(lkSolid, 0.1f, Vertical ? 0.55f : 0.6f, 1.0f); break;
        case bskThickUnder: set(lkSolid, 0.25f, Vertical ? 0.55f : 0.7f, 1.0f); break;
        case bskDoubleUnder: set(lkDouble, 0.1f, 0.55f, 1.0f); break;
        case bskCenter: set(lkSolid, 0.1f, 0.0f, 1.0f); break;
        case bskDoubleCenter: set(lkDouble, 0.1f, 0.0f, 1.0f); break;
        case bskDot: {
            const int32_t ppi = LinePropertyScreenPixelsPerInch ? LinePropertyScreenPixelsPerInch() : 96;
            set(lkDot, ppi >= 100 ? 0.1f : 0.05f, 0.55f, 1.0f);
            break;
        }
        case bskThickDot: set(lkDot, 0.2f, 0.55f, 1.0f); break;
        case bskWave:
            set(lkSmallWave, 0.1f, 0.55f, 1.0f);
            EdgeKind = ekRound;
            break;
        case bskBigWave:
            set(lkWave, 0.15f, 0.55f, 1.0f);
            EdgeKind = ekRound;
            break;
        case bskNarrowMarker: set(lkSolid, 0.4f, 0.3f, 0.5f); break;
        case bskMarker: set(lkSolid, 1.1f, 0.0f, 0.4f); break;
        case bskHand:
            set(lkHand, 0.3f, Vertical ? 0.55f : 0.65f, 0.7f);
            EdgeKind = ekRound;
            break;
        case bskBox:
            LineKind = lkBox;
            LineWidthRatio = 0.1f;
            PositionRatio = 0.5f;
            break;
    }
}

void RLineProperty::ReflectAozoraKind(TAozoraKind AozoraKind) {
    DrawingSideOfText = stBack;
    if (AozoraKind == akGyocyuKaikakomi) {
        BosenKind = bskBox;
        LineKind = lkBox;
        PositionRatio = 0.5f;
        return;
    }
    // The twelve line notes and their left-side twins, twelve ordinals later, in the same order.
    const bool right = AozoraKind >= akUnderLine && AozoraKind <= akMarkerLine;
    const bool left = AozoraKind >= akLeftUnderLine && AozoraKind <= akLeftMarkerLine;
    if (!right && !left) return;
    const int32_t note = right ? AozoraKind - akUnderLine : AozoraKind - akLeftUnderLine;
    struct RNote {
        TLineKind LineKind;
        float Right;
        float Left;
    };
    static const RNote kNotes[12] = {
        {lkSolid, 0.55f, -0.5f},     {lkDouble, 0.55f, -0.5f}, {lkSolid, -0.5f, 0.55f},
        {lkDouble, -0.5f, 0.55f},    {lkSolid, 0.0f, 0.0f},    {lkDouble, 0.0f, 0.0f},
        {lkDot, 0.55f, -0.5f},       {lkDash, 0.55f, -0.5f},   {lkSmallWave, 0.55f, -0.5f},
        {lkWave, 0.55f, -0.5f},      {lkHand, 0.55f, -0.5f},   {lkSolid, 0.25f, -0.25f},
    };
    LineKind = kNotes[note].LineKind;
    PositionRatio = right ? kNotes[note].Right : kNotes[note].Left;
    const TAozoraKind plain = static_cast<TAozoraKind>(akUnderLine + note);
    if (plain == akWaveLine) LineWidthRatio = 0.1f;
    if (plain == akBigWaveLine) LineWidthRatio = 0.15f;
    if (plain == akMarkerLine) {
        LineWidthRatio = 0.5f;
        Opacity = 0.4f;
        EdgeKind = ekFlat;
    }
}

bool LinePropertyHasLine(const RLineProperty& LineProperty) {
    return LineProperty.BosenKind != bskNone || LineProperty.LineKind != lkNone;
}

void ClearLineKind(RLineProperty& LineProperty) { LineProperty.LineKind = lkNone; }

void RMadomidashi::Init() {
    Enable = false;
    MadomidashiFontScale = 0;
    MadomidashiTargetCharLength = 0;
    MadomidashiTargetStartElement = 0;
    MadomidashiTargetEndElement = 0;
    MadomidashiTargetLength = 0;
}

bool RMadomidashi::IsEmpty() const {
    return MadomidashiFontScale == 0 && MadomidashiTargetCharLength == 0 && MadomidashiTargetStartElement == 0 &&
           MadomidashiTargetEndElement == 0 && MadomidashiTargetLength == 0;
}

void RIndent::Init() {
    Enable = false;
    IndentHankakuLength = 0;
    TopIndentEnable = false;
    TopIndentHankakuLength = 0;
    Madomidashi.Init();
}

bool RIndent::IsEmpty() const {
    return IndentHankakuLength == 0 && !TopIndentEnable && TopIndentHankakuLength == 0 && Madomidashi.IsEmpty();
}

void RIndent::InitIndentWithoutMadomidashi() {
    Enable = Madomidashi.Enable;
    IndentHankakuLength = 0;
    TopIndentHankakuLength = 0;
    TopIndentEnable = false;
}

void RIndent::InitTopIndent() {
    if (IndentHankakuLength != 0 || Madomidashi.Enable) {
        TopIndentEnable = false;
        TopIndentHankakuLength = 0;
    } else {
        Init();
    }
}

void RIndent::InitMadomidashi() {
    if (IndentHankakuLength != 0 || TopIndentEnable)
        Madomidashi.Init();
    else
        Init();
}
