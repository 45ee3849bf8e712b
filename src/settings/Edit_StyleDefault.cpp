// - Two colour routines appear in the table as settings: `AccentColors T B A` (style 9,
//   `SetAccentColors`) and `DiaryColors T B` (styles 43 to 47, on parent 42; the public
//   `SetDiaryColors` runs style 42 first itself).
// - Secondary colours: a style marked "*" recolours, after its own settings, the secondary elements
//   from its main colours by one rule (`AdjustSecondaryColors`): T = body text, B = body back, A =
//   selection back; body heading back Blend(B, T, 0.1); bookmark body back Blend(B, A, 0.3);
//   line-number caret back A; symbols Blend(T, B, 0.5); scrollbar grab and triangle buttons and the
//   page, paper and partition number texts Blend(T, B, 0.3). A colour that is no colour (0) stays
//   so, and an option the style sets itself is never touched. Ratios (line widths, positions,
//   caret, margins) are not part of the rule: they keep the parent's values.
// - Kept as the styles hold them: Windows font names (resolved at drawing time), the footer ratios
//   28 and 85 of styles 135 and 143 (layout must tolerate ratios above 1), the point sizes 9.99,
//   13.32, 15.54, 17.76 as floats of those decimals.
// - Style 99's name is "monogatary.com" (its site kind is `nlkMonogatary`).

#include "settings/Edit_StyleDefault.h"

#include <algorithm>

#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_StyleDefaultTable.h"

int32_t DefaultStyleNameToIndex(const String& Name) {
    for (int32_t i = 0; i < DefaultStyleCount; ++i)
        if (Name == DefaultStyleNames[i]) return i;
    return -1;
}

String GetDefaultStyleNameCommaText() {
    String Result;
    for (int32_t i = 0; i < DefaultStyleCount; ++i) {
        if (i > 0) Result += u',';
        Result += DefaultStyleNames[i];
    }
    return Result;
}

namespace {

constexpr int32_t DiaryStyleIndex = 42;

void ApplyDiaryColors(TAlphaColor Text, TAlphaColor Back, RWorkStyle& W) {
    W.NormalFontTextColor = Text;
    W.NormalFontBackColor = Back;
    W.EditMarginColor = Back;
    W.HeadingBodyTextColor = Back;
    W.HeadingBodyBackColor = Text;
    const TAlphaColor Half = BlendAlphaColor(Text, Back, 0.5f);
    W.SymbolColor = Half;
    W.GaplineLineProperty.Color = Half;
    W.GaplineLineProperty.Opacity = 0.5f;
}

void ApplyStyleSetting(const RStyleSetting& S, RWorkStyle& W) {
    if (S.Kind == sskAccentColors) return SetAccentColors(S.C, S.C2, S.C3, W);
    if (S.Kind == sskDiaryColors) return ApplyDiaryColors(S.C, S.C2, W);
    RValue Value = W.GetValue(S.OptionIndex);
    RLineProperty& L = Value.L;
    switch (S.Kind) {
        case sskValue:
            Value.B = S.B;
            Value.N = S.N;
            Value.F = S.F;
            Value.C = S.C;
            Value.S = S.S ? S.S : u"";
            break;
        case sskLineBosenKind: L.BosenKind = static_cast<TBosenKind>(S.N); break;
        case sskLineLineKind: L.LineKind = static_cast<TLineKind>(S.N); break;
        case sskLineWidth: L.LineWidth = S.N; break;
        case sskLineWidthRatio: L.LineWidthRatio = S.F; break;
        case sskLinePositionRatio: L.PositionRatio = S.F; break;
        case sskLineColor: L.Color = S.C; break;
        case sskLineOpacity: L.Opacity = S.F; break;
        case sskLineEdgeKind: L.EdgeKind = static_cast<TEdgeKind>(S.N); break;
        case sskLineDrawingSideOfText: L.DrawingSideOfText = static_cast<TDrawingSideOfText>(S.N); break;
        default: break;
    }
    W.SetValue(S.OptionIndex, Value);
}

// The settings of one style on top of what W holds: its parents first, in order, then its own.
void RunStyleSettings(int32_t Index, RWorkStyle& W) {
    const RBuiltinStyle& Style = BuiltinStyles[Index];
    for (int16_t Parent : Style.Parents)
        if (Parent >= 0) RunStyleSettings(Parent, W);
    const RStyleSetting* First = BuiltinStyleSettings + Style.FirstSetting;
    const RStyleSetting* Last = First + Style.SettingCount;
    for (const RStyleSetting* S = First; S != Last; ++S) ApplyStyleSetting(*S, W);
    if (Style.SecondaryColorsAdjusted) {
        std::vector<TOptionIndex> Own;
        for (const RStyleSetting* S = First; S != Last; ++S) Own.push_back(S->OptionIndex);
        AdjustSecondaryColors(W, Own);
    }
}

int32_t BuiltinIndex(const String& Name) {
    return std::max(DefaultStyleNameToIndex(Name), 0);
}

}  // namespace

void SetAccentColors(TAlphaColor Text, TAlphaColor Back, TAlphaColor Accent, RWorkStyle& WorkStyle) {
    WorkStyle.NormalFontTextColor = Text;
    WorkStyle.LineNoTextColor = Text;
    WorkStyle.LineNoBackColor = Back;
    WorkStyle.HeadingBodyBackColor = Back;
    WorkStyle.LineNoCaretBackColor = Accent;
    WorkStyle.SelectFontBackColor = Accent;
}

void SetDiaryColors(TAlphaColor Text, TAlphaColor Back, RWorkStyle& WorkStyle) {
    RunStyleSettings(DiaryStyleIndex, WorkStyle);
    ApplyDiaryColors(Text, Back, WorkStyle);
}

void AdjustSecondaryColors(RWorkStyle& W, const std::vector<TOptionIndex>& Except) {
    const TAlphaColor T = W.NormalFontTextColor;
    const TAlphaColor B = W.NormalFontBackColor;
    const TAlphaColor A = W.SelectFontBackColor;
    const TAlphaColor Softened = BlendAlphaColor(T, B, 0.3f);
    const struct {
        TOptionIndex OptionIndex;
        TAlphaColor Color;
    } Rule[] = {
        {oiHeadingBodyBackColor, BlendAlphaColor(B, T, 0.1f)},
        {oiBookmarkBodyBackColor, BlendAlphaColor(B, A, 0.3f)},
        {oiLineNoCaretBackColor, A},
        {oiSymbolColor, BlendAlphaColor(T, B, 0.5f)},
        {oiAllScrollbarGrabColor, Softened},
        {oiAllScrollbarTriangleButtonColor, Softened},
        {oiPaperNombreHeaderTextColor, Softened},
        {oiPaperNombreFooterTextColor, Softened},
        {oiPageNombreHeaderTextColor, Softened},
        {oiPageNombreFooterTextColor, Softened},
        {oiPartitionNombreHeaderTextColor, Softened},
        {oiPartitionNombreFooterTextColor, Softened},
    };
    for (const auto& R : Rule) {
        if (std::find(Except.begin(), Except.end(), R.OptionIndex) != Except.end()) continue;
        RValue Value = W.GetValue(R.OptionIndex);
        if (Value.C == 0) continue;
        Value.C = R.Color;
        W.SetValue(R.OptionIndex, Value);
    }
}

void SetDefaultWorkStyle(const String& Name, RWorkStyle& WorkStyle) {
    WorkStyle.Init();
    const int32_t Index = BuiltinIndex(Name);
    WorkStyle.WorkBaseStyleName = DefaultStyleNames[Index];
    RunStyleSettings(Index, WorkStyle);
}

void SetDefaultWinStyle(const String& Name, RWinStyle& WinStyle) {
    WinStyle.InitWinStyle();
    const int32_t Index = BuiltinIndex(Name);
    const RBuiltinStyle& Style = BuiltinStyles[Index];
    WinStyle.StyleName = Style.Name;
    WinStyle.BaseStyleName = Style.Name;
    if (Style.Category) WinStyle.Category = Style.Category;
    WinStyle.WorkDivideKind = Style.WorkDivideKind;
    WinStyle.UiColorKind = Style.UiColorKind;
    if (Style.ToolbarCommand) WinStyle.ToolbarCommand = Style.ToolbarCommand;
    if (Style.Sub1StyleIndex >= 0) WinStyle.WorkStyles[wpSub1].WorkBaseStyleName = DefaultStyleNames[Style.Sub1StyleIndex];
    SetDefaultWorkStyle(Style.Name, WinStyle.WorkStyles[wpMain]);
    WinStyle.RefreshUiColor();
}
