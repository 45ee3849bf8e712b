/*
 * Builds the text of a note mark, computes where its rectangle goes, and translates three sets of
 * line-number kinds into one. The text is made in three parts, head, number and tail, which
 * NotemarkText joins for callers that need a single string. Placement works from a size already
 * measured and shares only the kind values with the text code. Nothing is kept between calls.
 */
#include "base/Unit_Notemark.h"

#include <cmath>

#include "base/Unit_Str.h"

namespace {

// Indexed by TNotemarkMarkKind, so the order must match that enumeration; the first entry adds no
// mark.
const Char* const kMarks[TNotemarkMarkKindCount] = {u"", u"*", u"※", u"注", u"†"};

struct RKakko {
    const Char* Open;
    const Char* Close;
};
// Indexed by TNotemarkKakkoKind. The fourth and fifth rows have only a closing bracket, so Head
// may lack one while Tail has it.
const RKakko kKakko[TNotemarkKakkoKindCount] = {
    {u"", u""},   {u"(", u")"},   {u"（", u"）"}, {u"", u")"},    {u"", u"）"},   {u"[", u"]"},
    {u"［", u"］"}, {u"{", u"}"},   {u"｛", u"｝"}, {u"〈", u"〉"}, {u"〔", u"〕"}, {u"【", u"】"},
};

// 1 -> a, 26 -> z, 27 -> aa, 28 -> ab, 702 -> zz, 703 -> aaa.
String LetterNumber(int32_t number, Char first) {
    String s;
    while (number > 0) {
        // There is no letter for zero, so each digit is shifted down by one before the division:
        // 28 becomes 27, giving b and a rest of 1, which becomes 0 and gives a, hence ab. Without
        // the step 26 would not come out as z.
        --number;
        s.insert(s.begin(), static_cast<Char>(first + number % 26));
        number /= 26;
    }
    return s;
}

// How far a mark in a fixed-pitch cell moves along the line for its brackets, as a fraction of
// the cell: a full-width opening bracket takes most of the cell.
double FixedPitchShift(TNotemarkKakkoKind kind) {
    switch (kind) {
        case nkkKakkoZenkaku:
        case nkkKakuZenkaku:
        case nkkNamiZenkaku:
        case nkkYama: return 0.8;
        case nkkKikko:
        case nkkSumi: return 0.6;
        case nkkKakko: return 0.2;
        // Kinds not listed, such as no bracket at all, leave the mark where it is.
        default: return 0;
    }
}

}  // namespace

// All three output strings are overwritten, so the caller may pass used ones. With half-width
// round brackets, the asterisk and nnkAlpha, number 3 gives (* then c then ).
void GetNotemarkTextParts(TNotemarkNumberKind NumberKind, TNotemarkMarkKind MarkKind,
                          TNotemarkKakkoKind KakkoKind, int32_t Number, String& Head, String& NumberText,
                          String& Tail) {
    switch (NumberKind) {
        case nnkHankaku: NumberText = IntToText(Number); break;
        case nnkZenkaku: NumberText = IntToZenkakuText(Number); break;
        case nnkAlpha: NumberText = Number >= 1 ? LetterNumber(Number, u'a') : IntToText(Number); break;
        case nnkAlphaUppercase: NumberText = Number >= 1 ? LetterNumber(Number, u'A') : IntToText(Number); break;
        case nnkRome:
            // Unicode has single characters for small Roman numerals only from 1 to 12, here
            // 0x2170 to 0x217B; the uppercase row below runs from 0x2160 to 0x216B.
            NumberText = Number >= 1 && Number <= 12 ? String(1, static_cast<Char>(0x216F + Number)) : IntToText(Number);
            break;
        case nnkRomeUppercase:
            NumberText = Number >= 1 && Number <= 12 ? String(1, static_cast<Char>(0x215F + Number)) : IntToText(Number);
            break;
        default: NumberText.clear(); break;
    }
    // Both kinds are checked before they index the tables; one out of range adds nothing to the
    // text.
    const bool kakkoKnown = KakkoKind >= 0 && KakkoKind < TNotemarkKakkoKindCount;
    const bool markKnown = MarkKind >= 0 && MarkKind < TNotemarkMarkKindCount;
    Head = kakkoKnown ? kKakko[KakkoKind].Open : u"";
    if (markKnown) Head += kMarks[MarkKind];
    Tail = kakkoKnown ? kKakko[KakkoKind].Close : u"";
}

String NotemarkText(TNotemarkNumberKind NumberKind, TNotemarkMarkKind MarkKind, TNotemarkKakkoKind KakkoKind,
                    int32_t Number) {
    String head, number, tail;
    GetNotemarkTextParts(NumberKind, MarkKind, KakkoKind, Number, head, number, tail);
    return head + number + tail;
}

// Picks a corner of the target by position and direction, then builds the rectangle from the size,
// so each later shift must move both opposite edges to keep width and height.
TRect NotemarkRectOfSize(TNotemarkPosition Position, TNotemarkNumberKind NumberKind, TNotemarkMarkKind MarkKind,
                         TNotemarkKakkoKind KakkoKind, const RDim& Size, bool Vertical, bool FixedPitch,
                         const TRect& TargetRect) {
    const int32_t w = Size.Width;
    const int32_t h = Size.Height;
    const TRect& t = TargetRect;
    const bool inLine = Position == npnBottomInLine;
    // A lone asterisk in proportional text sits a little toward the line space.
    const bool loneAsterisk = inLine && !FixedPitch && KakkoKind == nkkNone && NumberKind == nnkNone &&
                              MarkKind == nmkAsterisk;
    TRect r;
    if (!Vertical) {
        r.Left = inLine ? t.Right - w : t.Left;
        // Only an in-line mark in proportional text lies within the character's height; the others
        // sit wholly above it.
        r.Top = inLine && !FixedPitch ? t.Top : t.Top - h;
        r.Right = r.Left + w;
        r.Bottom = r.Top + h;
        if (inLine && FixedPitch) {
            // The shift is measured by the mark's height. A 10 by 10 mark in full-width round
            // brackets, with the target's right edge at 100, starts at 90 and moves by 8 to span
            // 98 to 108.
            const int32_t shift = static_cast<int32_t>(std::trunc(h * FixedPitchShift(KakkoKind)));
            r.Left += shift;
            r.Right += shift;
        }
        if (loneAsterisk) {
            const int32_t shift = static_cast<int32_t>(std::trunc(h * 0.2));
            r.Top -= shift;
            r.Bottom -= shift;
        }
    } else {
        r.Top = inLine ? t.Bottom - h : t.Top;
        // Same rule turned by a quarter: only the proportional in-line mark stays inside the
        // column, against its right edge.
        r.Left = inLine && !FixedPitch ? t.Right - w : t.Right;
        r.Right = r.Left + w;
        r.Bottom = r.Top + h;
        if (inLine && FixedPitch) {
            const int32_t shift = static_cast<int32_t>(std::trunc(w * FixedPitchShift(KakkoKind)));
            r.Top += shift;
            r.Bottom += shift;
        }
        if (loneAsterisk) {
            const int32_t shift = static_cast<int32_t>(std::trunc(w * 0.2));
            r.Left += shift;
            r.Right += shift;
        }
    }
    return r;
}

// A kind without its own case falls back to the plain line number.
TAllLineNoKind BodyLineNoKindToAllLineNoKind(TBodyLineNoKind Kind) {
    switch (Kind) {
        case blnkOnlyBookamrkMark: return nkOnlyBookamrkMark;
        case blnk5LineNo: return nk5LineNo;
        case blnk10LineNo: return nk10LineNo;
        case blnkStringNo: return nkStringNo;
        case blnkPageNo: return nkPageNo;
        case blnkPageNoWithLineNoInPage: return nkPageNoWithLineNoInPage;
        case blnkHeadingNoWithLevel: return nkHeadingNoWithLevel;
        case blnkChapter: return nkChapter;
        case blnkSceneNumber: return nkSceneNumber;
        default: return nkLineNo;
    }
}

// The fallback here is the simple index, so the body's line number needs its own case.
TAllLineNoKind OutlinebarLineNoKindToAllLineNoKind(TOutlinebarLineNoKind Kind) {
    switch (Kind) {
        case olnkLineNoOfBody: return nkLineNo;
        case olnkStringNoOfBody: return nkStringNo;
        case olnkHeadingNoWithLevel: return nkHeadingNoWithLevel;
        case olnkChapter: return nkChapter;
        case olnkSceneNumber: return nkSceneNumber;
        default: return nkSimpleIndex;
    }
}

TAllLineNoKind HeadingFixLevelKindToAllLineNoKind(THeadingFixLevelKind Kind) {
    switch (Kind) {
        case olskHeadingNoWithLevel: return nkHeadingNoWithLevel;
        case olskChapter: return nkChapter;
        case nkSceneHashira: return nkSceneNumber;
        default: return nkBodyHeading;
    }
}
