// The size and gap of every character in view (its events are std::functions bound to the pane's
// view).
// - Punctuation pairs are sized by KutotenKagikakkoSize with KutotenKagikakkoRatio, kanbun room by
//   GetKanbunSideLength through RViewChar::GetKanbunSpaceCharWidth: the line breaker's routines, so
//   a line is drawn as wide as it was broken.
// - An upright run in a heading with a font scale keeps the scaled height also when too short to be
//   set small: the drawing sets its glyphs at the scaled size, so its cell does too.
// - An upright run in a fixed-pitch font is narrowed as a whole to the column (the font height
//   across) when its members side by side at their half or full pitch are wider; the drawing
//   sets each glyph to its member's width.
// - A gap after a character is dropped only for a small-character group's first member; kaeri,
//   okuri and note-marked characters keep theirs, as their character rectangles do.
// - The character-size cache is emptied when font, height or direction change, not the draw target:
//   one text engine measures a font at a height alike on every device.
// - Rows keep the half-width length and the line-number text width the line-number column caches
//   (ReflectViewHankakuLengthCash, Get/SetViewLineNoTextWidthCash).

#include "layout/Edit_WorkCharSizeSpace.h"

#include <algorithm>
#include <utility>

#include "base/Unit_Str.h"
#include "document/Unit_Wrap.h"

namespace {

int32_t Trunc(double V) { return static_cast<int32_t>(V); }

bool CountsAlongTheLine(const RViewChar& C) {
    const TSmallCharKind K = C.SmallChar.Kind;
    return K == sckNone || K == sckKaeri || K == sckOkuri || C.SmallChar.No == 1;
}

bool IsGroupMember(const RViewChar& C) {
    const TSmallCharKind K = C.SmallChar.Kind;
    return K == sckVerticalRow || K == sckSmallUpper || K == sckSmallUnder || K == sckWarichu;
}

bool IsKanjiOrIteration(const String& OneChar) { return GetCharKindAt(OneChar, 1) == 14; }

}  // namespace

int32_t TViewCharSizeSpaceTable::Advance(const String& Text, int32_t Height, bool Vertical) const {
    const RCharSizeSpaceOption& O = CharSizeSpaceOption;
    return FMeasure ? FMeasure->TextDrawWidth(Text, O.FontName, Height, Vertical) : Height;
}

int32_t TViewCharSizeSpaceTable::FixedPitchRowMemberWidth(const RViewChar& C) const {
    const RCharSizeSpaceOption& O = CharSizeSpaceOption;
    const bool Small = !O.VerticalRowFontHeightNormal && C.SmallChar.Length >= O.VerticalRowSmallFontSizeCharCount &&
                       O.VerticalRowSmallFontSizeRatio > 0;
    auto Natural = [&](bool Hankaku) {
        const int32_t W = Hankaku ? O.HankakuCharWidth : O.CharWidth;
        return Small ? Trunc(W * O.VerticalRowSmallFontSizeRatio) : W;
    };
    const int32_t Own = Natural(C.Hankaku());
    // The members stand side by side across the column: a run wider than the column is narrowed
    // to it as a whole, or it stood over the line beside it.
    const String& Run = C.SmallChar.AllStr;
    int32_t Sum = 0;
    for (int32_t E = 1; E <= static_cast<int32_t>(Run.size()); E = GetNextCharElement(Run, E))
        Sum += Natural(IsHankakuCharAt(Run, E));
    const int32_t Column = O.FontHeight;
    if (Column <= 0 || Sum <= Column) return Own;
    return std::max(static_cast<int32_t>(int64_t(Own) * Column / Sum), 1);
}

RDim TViewCharSizeSpaceTable::GetViewCharSize(int32_t X, const RViewChar& C) const {
    const RCharSizeSpaceOption& O = CharSizeSpaceOption;
    int32_t W = O.CharWidth, H = O.FontHeight;
    auto Swap = [&](int32_t A, int32_t B) { return O.Vertical ? RDim{B, A} : RDim{A, B}; };
    if (C.OneChar.empty()) return Swap(W, H);
    const SCharStatus& St = C.Status;
    const TSmallCharKind Kind = C.SmallChar.Kind;
    const float ScaleRatio = C.FontScale != 0 ? O.FontSizeRatios.GetFontSizeRatio(C.FontScale) : 0.0f;
    auto SmallRunHeight = [&](int32_t Base) {
        if (!O.VerticalRowFontHeightNormal && C.SmallChar.Length >= O.VerticalRowSmallFontSizeCharCount &&
            O.VerticalRowSmallFontSizeRatio > 0)
            return Trunc(Base * O.VerticalRowSmallFontSizeRatio * 1.4);
        return Base;
    };

    if (O.FixedPitch) {
        if (St.Contains(csTab) && O.TabLength > 0) {
            W = C.TabLength * O.HankakuCharWidth + (C.TabLength - 1) * O.HalfCharSpace;
        } else if (Kind == sckVerticalRow) {
            return RDim{FixedPitchRowMemberWidth(C), O.CharWidth};
        } else if (Kind == sckSmallUpper || Kind == sckSmallUnder || Kind == sckWarichu) {
            return RDim{O.HankakuCharWidth, O.HankakuCharWidth};
        } else if (St.Contains(csKutotenKagikakko1)) {
            W = KutotenKagikakkoSize(O.CharWidth, O.KutotenKagikakkoRatio, 1, true, O.HalfCharSpace);
        } else if (St.Contains(csKutotenKagikakko2)) {
            W = KutotenKagikakkoSize(O.CharWidth, O.KutotenKagikakkoRatio, 2, true, O.HalfCharSpace);
        } else if (St.Contains(csDash1) || St.Contains(csThreePointLeader1)) {
            W = O.CharWidth - O.CharSpace;
        } else if (St.Contains(csDash2) || St.Contains(csThreePointLeader2)) {
            W = O.CharWidth + O.CharSpace;
        } else {
            W = C.Hankaku() ? O.HankakuCharWidth : O.CharWidth;
            if (C.SerifuNameRestoreCharLength >= 2) W += (O.CharWidth + O.CharSpace) * (C.SerifuNameRestoreCharLength - 1);
            if (St.Contains(csMadomidashi) && (C.ContinueKind == cnkEnd || C.ContinueKind == cnkOne))
                W += O.HankakuCharWidth * O.MadomidashiHankakuLength;
        }
        return Swap(W, H);
    }

    bool Have = false;
    // a. Aozora repeat marks.
    if ((O.AozoraMarkupEnable && St.Contains(csKunojiten)) || St.Contains(csKunojitenDakuten)) {
        W = Advance(St.Contains(csKunojitenDakuten) ? u"〲" : u"〱", O.FontHeight, O.Vertical);
        Have = true;
    }
    // b. Small characters.
    if (!Have && Kind == sckVerticalRow) {
        const int32_t Base = O.FontSizeEnable && ScaleRatio > 0 ? Trunc(O.FontHeight * ScaleRatio) : O.FontHeight;
        const int32_t Height = SmallRunHeight(Base);
        return RDim{Advance(C.OneChar, Height, false), O.VerticalRowFontHeightNormal ? O.FontHeight : Height};
    }
    if (!Have && (Kind == sckSmallUpper || Kind == sckSmallUnder)) {
        H = Trunc(O.FontHeight * O.SmallUpperUnderFontSizeRatio);
        W = Advance(C.OneChar, H, O.Vertical);
        Have = true;
    } else if (!Have && Kind == sckWarichu) {
        W = H = Trunc(O.CharWidth * O.WarichuFontSizeRatio);
        Have = true;
    }
    // c. A scaled character measured before.
    if (!Have && C.FontScale != 0 && FMeasure && C.OneChar.size() == 1) {
        const int32_t Cached = FMeasure->CachedCharSize(C.OneChar, 1);
        if (Cached > 0) {
            W = Cached;
            Have = true;
        }
    }
    // d. - f. Tabs, fallback, emoji and ordinary characters.
    if (!Have && St.Contains(csTab) && O.TabLength > 0) {
        const int32_t Stop = O.CharAndCharSpaceWidthWithTab(O.TabLength);
        if (Stop > 0) {
            W = Stop - X % Stop;
            Have = true;
        }
    }
    if (!Have && St.Contains(csFallback) && !St.Contains(csEmoji)) {
        W = O.FontFallbackCharWidth;
        Have = true;
    }
    if (!Have) {
        if (St.Contains(csEmoji)) {
            W = FMeasure ? FMeasure->CachedEmojiSize(C.OneChar) : 0;
            if (W <= 0) W = FMeasure ? FMeasure->EmojiDrawSize(C.OneChar, O.FontHeight, O.Vertical) : O.CharWidth;
        } else {
            W = FMeasure ? FMeasure->CachedCharSize(C.OneChar, 1) : 0;
            if (W <= 0) {
                W = IsKanjiOrIteration(C.OneChar) ? O.CharWidth : Advance(C.OneChar, O.FontHeight, O.Vertical);
                if (FMeasure) FMeasure->StoreCharSize(C.OneChar, 1, W);
            }
        }
    }
    if (O.FontSizeEnable && ScaleRatio > 0 && Kind != sckVerticalRow) {
        H = Trunc(H * ScaleRatio);
        W = St.Contains(csEmoji) && FMeasure ? FMeasure->EmojiDrawSize(C.OneChar, H, O.Vertical)
                                             : Advance(C.OneChar, H, O.Vertical);
    }
    // A two-line note's members stand in square cells of the note's size (scaled with the text
    // around it), as the line breaker counts them: a narrow letter measured at its own advance
    // stood over its neighbour, and a bracket sized as a punctuation pair of the body set the
    // members after it a body cell apart, past the line's end.
    if (Kind == sckWarichu) return Swap(H, H);
    if ((Kind == sckKaeri || Kind == sckOkuri) && O.KanbunFontSizeRatio > O.CharSpaceRatio &&
        (!C.KaeriStr.empty() || !C.OkuriStr.empty()))
        W += C.GetKanbunSpaceCharWidth(O.Vertical, H, O.KanbunFontSizeRatio);
    if (C.NoteMark && O.NotemarkPosition == npnBottomInLine && FMeasure) {
        const RDim Mark = FMeasure->NotemarkSize(O.NotemarkNumberKind, O.NotemarkMarkKind, O.NotemarkKakkoKind,
                                                 C.NoteNumber, O.NotemarkFontName, O.NotemarkFontHeight, O.Vertical);
        W += O.Vertical ? Mark.Height : Mark.Width;
    }
    if (C.SerifuNameRestoreCharLength >= 2) W += (O.CharWidth + O.CharSpace) * (C.SerifuNameRestoreCharLength - 1);
    if (St.Contains(csKutotenKagikakko1))
        W = KutotenKagikakkoSize(O.CharWidth, O.KutotenKagikakkoRatio, 1, false, O.HalfCharSpace);
    else if (St.Contains(csKutotenKagikakko2))
        W = KutotenKagikakkoSize(O.CharWidth, O.KutotenKagikakkoRatio, 2, false, O.HalfCharSpace);
    else if (St.Contains(csDash1))
        W = O.CharWidth - O.CharSpace - Trunc(O.CharWidth * 0.13);
    else if (St.Contains(csThreePointLeader1))
        W = O.CharWidth - O.CharSpace;
    if (St.Contains(csMadomidashi) && (C.ContinueKind == cnkEnd || C.ContinueKind == cnkOne))
        W += O.HankakuCharWidth * O.MadomidashiHankakuLength;
    W = std::max(W, 2);
    return Swap(W, H);
}

void TViewCharSizeSpaceTable::RefreshViewCharSizeTable(int32_t ViewTableLineCount, bool UseViewCash) {
    FViewCharSizeTable.assign(static_cast<size_t>(std::max(ViewTableLineCount, 0)), ADim());
    for (int32_t I = 0; I < ViewTableLineCount; ++I)
        FViewCharSizeTable[I] = SizeRow(I, UseViewCash, UseViewCash && I < ViewTableLineCount - 1);
}

void TViewCharSizeSpaceTable::RefreshViewCharSpaceTable(int32_t ViewTableLineCount) {
    FViewCharSpaceTable.assign(static_cast<size_t>(std::max(ViewTableLineCount, 0)), AInteger());
    for (int32_t I = 0; I < ViewTableLineCount; ++I) FViewCharSpaceTable[I] = SpaceRow(I);
}

void TViewCharSizeSpaceTable::InsertRow(int32_t ViewTableLineIndex) {
    const auto At = static_cast<size_t>(ViewTableLineIndex);
    if (At > FViewCharSizeTable.size() || At > FViewCharSpaceTable.size()) return;
    FViewCharSizeTable.insert(FViewCharSizeTable.begin() + ViewTableLineIndex, SizeRow(ViewTableLineIndex, false, false));
    FViewCharSpaceTable.insert(FViewCharSpaceTable.begin() + ViewTableLineIndex, SpaceRow(ViewTableLineIndex));
}

void TViewCharSizeSpaceTable::RemoveRow(int32_t ViewTableLineIndex) {
    const auto At = static_cast<size_t>(ViewTableLineIndex);
    if (ViewTableLineIndex < 0 || At >= FViewCharSizeTable.size() || At >= FViewCharSpaceTable.size()) return;
    FViewCharSizeTable.erase(FViewCharSizeTable.begin() + ViewTableLineIndex);
    FViewCharSpaceTable.erase(FViewCharSpaceTable.begin() + ViewTableLineIndex);
}

ADim TViewCharSizeSpaceTable::SizeRow(int32_t I, bool ReadCash, bool WriteCash) const {
    const RCharSizeSpaceOption& O = CharSizeSpaceOption;
    String Text;
    int32_t N = 0;
    ADim Cached;
    if (O.OnGetViewTextAndCharsLengthAndDimsFromCash) O.OnGetViewTextAndCharsLengthAndDimsFromCash(FPain, I, Text, N, Cached);
    if (ReadCash && !Cached.empty()) return Cached;
    if (N <= 0) return {};
    ADim Row(static_cast<size_t>(N) + 1, RDim{});
    int32_t X = 0, Total = 0, Element = 1;
    for (int32_t J = 1; J <= N && Element <= static_cast<int32_t>(Text.size()); ++J) {
        const RViewChar C = O.OnGetViewCharFromCash ? O.OnGetViewCharFromCash(FPain, I, J) : RViewChar();
        if (C.OneChar.empty()) break;
        Row[J] = GetViewCharSize(X, C);
        if (CountsAlongTheLine(C)) {
            const int32_t Along = O.Vertical ? Row[J].Height : Row[J].Width;
            X += Along + (J >= 2 ? O.CharSpace : 0);
            Total += Along;
        }
        Element += std::max(C.CharLength == CharLengthToLineEnd ? 1 : C.CharLength, 1);
    }
    Row[0] = O.Vertical ? RDim{0, Total} : RDim{Total, 0};
    if (WriteCash && O.OnSetViewCharDimsToCash) O.OnSetViewCharDimsToCash(I, Row);
    return Row;
}

AInteger TViewCharSizeSpaceTable::SpaceRow(int32_t I) const {
    const RCharSizeSpaceOption& O = CharSizeSpaceOption;
    const int32_t N = O.OnGetViewCharLength ? O.OnGetViewCharLength(FPain, I) : 0;
    if (N <= 0) return {};
    AInteger Row(static_cast<size_t>(N) + 1, 0);
    if (O.BaseCharSpace <= 0) return Row;
    int32_t Sum = 0;
    for (int32_t J = 1; J <= N - 1; ++J) {
        const RViewChar C = O.OnGetViewChar ? O.OnGetViewChar(FPain, I, J) : RViewChar();
        int32_t Gap;
        // Kaeri, okuri and note-marked characters are no group: they keep their gap.
        if (C.OneChar.empty() || (IsGroupMember(C) && C.SmallChar.No < 2))
            Gap = 0;
        else if (O.FixedPitch && (C.Status.Contains(csHankaku) || C.Status.Contains(csTab)))
            Gap = O.BaseHalfCharSpace;
        else
            Gap = O.BaseCharSpace;
        Row[J] = Gap;
        Sum += Gap;
    }
    Row[0] = Sum;
    return Row;
}

RDim TViewCharSizeSpaceTable::GetCharSizeFromViewCharSizeTable(int32_t Line, int32_t Char) const {
    if (Line < 0 || Line >= static_cast<int32_t>(FViewCharSizeTable.size())) return RDim{};
    const ADim& Row = FViewCharSizeTable[Line];
    return Char >= 1 && Char < static_cast<int32_t>(Row.size()) ? Row[Char] : RDim{};
}

RDim TViewCharSizeSpaceTable::GetTotalCharSizeFromViewCharSizeTable(int32_t Line) const {
    if (Line < 0 || Line >= static_cast<int32_t>(FViewCharSizeTable.size()) || FViewCharSizeTable[Line].empty())
        return RDim{};
    return FViewCharSizeTable[Line][0];
}

int32_t TViewCharSizeSpaceTable::GetCharSpaceFromViewCharSizeTable(int32_t Line, int32_t Char) const {
    if (Line < 0 || Line >= static_cast<int32_t>(FViewCharSpaceTable.size())) return 0;
    const AInteger& Row = FViewCharSpaceTable[Line];
    return Char >= 1 && Char < static_cast<int32_t>(Row.size()) ? Row[Char] : 0;
}

int32_t TViewCharSizeSpaceTable::GetTotalCharSpaceFromViewCharSizeTable(int32_t Line) const {
    if (Line < 0 || Line >= static_cast<int32_t>(FViewCharSpaceTable.size()) || FViewCharSpaceTable[Line].empty())
        return 0;
    return FViewCharSpaceTable[Line][0];
}
