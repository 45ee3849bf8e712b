// Automatic indents and indent sizes. In WYSIWYG mode printer sizes always use the printer's
// metrics; the analysis gets the printer sizes for wrapping while paper is shown and the screen
// sizes for the line table.
// - GetLineIndentHankakuLength: a view line's indent in half-width cells as drawn: a centred or
//   bottom-aligned line's alignment indent (JitukiJiyoseCenteringIndentHankakuLength) when it has
//   one, else the line table's. The free caret's cells, its moves, hit testing and box selection
//   count columns from it, as the line drawing does; a centred line's indent is the cells left
//   empty before the text as placed (whole cells), so with an odd rest it is not the plain half.
// - The blanks after a hidden header (a numbered item's number, a one-character head, a heading's
//   header) deepen the later lines: only those right after it, and both the sizes and the
//   half-width lengths hold them, so a breaker counting columns and one counting dots agree with
//   the drawn indent. Headers and indents are measured on the characters the body shows, after a
//   paragraph tag or other leading markup.
// - List marks: with ItemizeListmarkEnable and ItemizeListmarkIndentEnable a paragraph whose body
//   begins with a mark of ItemizeListmarkText (the mark and the blank after it) hangs its lines
//   after them; the blanks count into the mark, not into the indent's blank counts; the numbered
//   item's rule is still tried and takes over.
// - A heading that shows its number (OutlineEnable, HeadingBodyNumberVisible, a number text from
//   the line-number column) gets all six sizes := full width + the number's advance in
//   NormalFontName at the heading's font height; the printer's three with the printer's metrics in
//   WYSIWYG mode, so the printer's breaker wraps it with an indent of paper size. One metric
//   selection serves the indent sizes and the number width.

#include "layout/Edit_Indent.h"

#include <algorithm>

#include "base/Unit_Str.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_AozoraMarkup.h"
#include "document/Unit_Markup.h"
#include "document/Unit_Scenario.h"
#include "document/Unit_Wrap.h"
#include "drawing/All_Draw.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "settings/Edit_AppOption.h"

namespace {

// The half-width and full-width blanks that follow a header from element Element on, up to the
// first other character: blanks further on in the paragraph (after a "！" or "？") are text.
void CountBlanksFrom(const String& S, int32_t Element, int32_t& Hankaku, int32_t& Zenkaku) {
    Hankaku = Zenkaku = 0;
    for (int32_t I = std::max(Element, 1); I <= static_cast<int32_t>(S.size()); ++I) {
        if (S[I - 1] == u' ')
            ++Hankaku;
        else if (S[I - 1] == u'　')
            ++Zenkaku;
        else
            break;
    }
}

// The metrics an indent is measured with: the printer's when asked for the printer in WYSIWYG
// mode (while printing the screen's fields already hold the printer's values), else the screen's.
struct RIndentMetrics {
    int32_t Full, Half, Space, HalfSpace, Height, HankakuSpaceWidth, ZenkakuSpaceWidth;
};

RIndentMetrics IndentMetrics(const RWorkNow& N, bool OnPrinter) {
    if (OnPrinter && N.WysiWyg)
        return {N.CharWidthOnPrinter, N.HankakuCharWidthOnPrinter, N.CharSpaceOnPrinter, N.HalfCharSpaceOnPrinter,
                N.FontHeightOnPrinter, N.HankakuSpaceWidthOnPrinter, N.ZenkakuSpaceWidthOnPrinter};
    return {N.CharWidth, N.HankakuCharWidth, N.CharSpace, N.HalfCharSpace, N.FontHeight, N.HankakuSpaceWidth,
            N.ZenkakuSpaceWidth};
}

// The deepest indent in half-width columns a line leaves text room after, where the analysis's
// breaker counts its lines in columns; -1 where it measures them in pixels or does not break them.
int32_t DeepestIndent(const TWork& Work) {
    const TWrap* W = Work.TWorkAnalyzePane::Wrap;
    if (!W) return -1;
    const int32_t Line = W->LineColumns();
    return Line > 0 ? std::max(Line - TWrap::FewestTextColumns, 0) : -1;
}

}  // namespace

RAutoIndent GetAutoIndent(TWork& Work, int32_t StringNo, const String& S, bool ScriptRules, bool InSubCell) {
    RAutoIndent R;
    RIndent& I = R.Indent;
    if (S.empty()) return R;
    const RWorkStyle& St = Work.WorkStyle;
    const RWorkNow& N = Work.Now;
    THeadingInfoList* Headings = Work.Analyze->HeadingInfoList();
    bool HideHeader = false;
    int32_t B = 0;  // the element after a recognised header
    bool Applied = false;
    auto Enable = [&] { I.Enable = I.TopIndentEnable = true; Applied = true; };

    // a. Script rules.
    if (ScriptRules && Headings && Headings->TopHeadingStringNo >= 0 && StringNo >= Headings->TopHeadingStringNo) {
        const TSerifuPosition P = Work.Analyze->StringInfoList()->SerifuPosition(StringNo);
        if (St.HashiraIndentEnable && Headings->SceneHashiraKind(StringNo) != hkNone) {
            Enable();
            I.TopIndentHankakuLength = 0;
            I.IndentHankakuLength = St.HashiraIndentHankakuLength;
            HideHeader = !St.HeadingBodyHeaderHide;
        } else if (St.SerifuIndentEnable && P != spNone) {
            Enable();
            I.TopIndentEnable = P == spStart || P == spStartEnd;
            const int32_t E = SerifuNameCharLength(S, St.SerifuAcrossMultiStringEnable, N.MarkupStatus);
            const int32_t Restore = St.SerifuNameRestoreCharLength;
            I.TopIndentHankakuLength = St.SerifuNameRestoreEnable && St.SerifuName3CharRestoreEnable && E == 1 ? 2 : 0;
            if (St.SerifuNameBottomAlignmentEnable && Restore > 3)
                I.TopIndentHankakuLength += St.SerifuName3CharRestoreEnable && (E == 1 || E == 2) ? (Restore - 3) * 2
                                                                                                    : (Restore - E) * 2;
            I.IndentHankakuLength = InSubCell ? St.SubCellSerifuIndentHankakuLength : St.SerifuIndentHankakuLength;
            if (I.TopIndentEnable && E == 0) I.TopIndentHankakuLength = Restore > 0 ? Restore * 2 : 6;
            if (N.VerticalRowAuto && P > spStart) {
                const ARange Runs = FindVerticalRowRanges(S, St.VerticalRowMaxCharLength, true);
                if (!Runs.empty() && Runs[0].StartPosition == 1 && E - Runs[0].Length() + 1 < Restore) {
                    I.TopIndentEnable = true;
                    I.TopIndentHankakuLength = 2 * E - 2 * Runs[0].Length() + 2;
                }
            }
        } else if (St.TogakiIndentEnable && !InSubCell) {
            Enable();
            I.TopIndentHankakuLength = I.IndentHankakuLength = St.TogakiIndentHankakuLength;
        }
    }
    const int32_t Top = BodyTopElement(S, N.MarkupStatus);
    // b. A heading recognised by its header text.
    if (!Applied && N.HeadingHeader && St.HeadingIndentEnable && Headings &&
        Work.Analyze->StringInfoList()->IsHeading(StringNo)) {
        const int32_t Header = Headings->StringNoToHeadingHeaderLength(StringNo);
        Enable();
        I.IndentHankakuLength = GetHankakuLength(S.substr(std::max(Top, 1) - 1, Header));
        HideHeader = true;
        B = Top + Header;
    }
    // c. A one-character head.
    if (!Applied && St.TopOneCharIndentEnable && Top >= 1 && Top <= static_cast<int32_t>(S.size()) &&
        St.TopOneCharIndentOneCharsText.find(S[Top - 1]) != String::npos) {
        Enable();
        I.IndentHankakuLength = 2;
        HideHeader = true;
        B = Top + 1;
    }
    // d. A list mark of the application's mark list. It does not stop the numbered item's rule:
    // a number after the mark takes the indent over.
    if (!Applied && St.ItemizeListmarkEnable && St.ItemizeListmarkIndentEnable && Top >= 1) {
        const int32_t Length = OneCharHeaderKind(S, AppOption().ItemizeListmarkText, N.MarkupStatus);
        if (Length > 0) {
            I.Enable = I.TopIndentEnable = true;
            I.IndentHankakuLength = GetHankakuLength(S.substr(Top - 1, Length));
            HideHeader = false;
            B = Length;
        }
    }
    // e. A numbered item.
    if (!Applied && St.ItemizeNumberEnable && St.ItemizeNumberIndentEnable) {
        int32_t Number = 0, Length = 0;
        String Next;
        // The number is read where the body begins, after a paragraph tag or other leading
        // markup, and measured on those visible characters.
        const int32_t At = std::max(Top, 1);
        AnalyzeNumberHeader(S, St.ItemizeNumberPrevStrs, St.ItemizeNumberDividers, At, false,
                            St.ItemizeNumberIrohaniEnable, St.ItemizeNumberAiueoEnable, N.MarkupStatus, Number, Length,
                            Next);
        if (Number > 0 && Length > 0) {
            Enable();
            I.IndentHankakuLength = GetHankakuLength(S.substr(At - 1, Length));
            HideHeader = true;
            B = At + Length;
        }
    }
    if (I.Enable && I.TopIndentEnable && HideHeader && B > 0) CountBlanksFrom(S, B, R.HankakuSpaceCount, R.ZenkakuSpaceCount);
    return R;
}

RIndentSizes GetIndentSizes(TWork& Work, const String& S, const RAutoIndent& A, bool OnPrinter) {
    RIndentSizes R;
    const RIndent& I = A.Indent;
    if (!I.Enable) return R;
    const RWorkNow& N = Work.Now;
    const RIndentMetrics Metrics = IndentMetrics(N, OnPrinter);
    const int32_t Full = Metrics.Full, Half = Metrics.Half, Space = Metrics.Space, HalfSpace = Metrics.HalfSpace;
    const int32_t Height = Metrics.Height;
    const int32_t H2 = Half + HalfSpace, F2 = Full + Space;
    auto Columns = [&](int32_t M) { return M % 2 == 1 ? M * H2 : F2 * (M / 2); };

    const int32_t M = I.TopIndentEnable ? I.TopIndentHankakuLength : I.IndentHankakuLength;
    R.TopSize = Columns(M);
    bool Set = false;
    if (R.TopSize > 0) {
        R.SecondSize = R.Size = R.TopSize;
        Set = true;
    }
    int32_t K = 0;
    if (I.TopIndentEnable || !Set) {
        if (N.FixedPitch) {
            R.Size = Columns(I.IndentHankakuLength) + A.HankakuSpaceCount * H2 + A.ZenkakuSpaceCount * F2;
        } else {
            // Measured on the characters the body shows, never on a paragraph tag's markup: the
            // characters that fill the indent's columns, a half-width one at their end included.
            const String Body = S.substr(std::min<size_t>(std::max(BodyTopElement(S, N.MarkupStatus), 1) - 1, S.size()));
            const int32_t Chars =
                I.IndentHankakuLength > 0 ? HankakuColumnToCharIndex(Body, I.IndentHankakuLength + 1) - 1 : 0;
            int32_t Width = 0, Element = 0;
            for (int32_t C = 0; C < Chars && Element < static_cast<int32_t>(Body.size()); ++C, ++Element)
                Width += GetTextDrawWidth(Body.substr(Element, 1), N.FontName, Height, Work.WorkStyle.Vertical) + Space;
            K = std::max(Chars, 0);
            R.Size = Width + A.HankakuSpaceCount * (HalfSpace + Metrics.HankakuSpaceWidth) +
                     A.ZenkakuSpaceCount * (HalfSpace + Metrics.ZenkakuSpaceWidth);
        }
    }
    if (I.Madomidashi.Enable) {
        const RMadomidashi& Mado = I.Madomidashi;
        R.TopSize = R.Size;
        int32_t W;
        if (N.FixedPitch)
            W = Mado.MadomidashiTargetHankakuLength % 2 == 1 ? H2 * Mado.MadomidashiTargetHankakuLength
                                                              : F2 * Mado.MadomidashiTargetCharLength;
        else {
            W = 0;
            const float Ratio = N.FontSizeRatios.GetFontSizeRatio(Mado.MadomidashiFontScale);
            // The heading's own characters, which begin after the paragraph tag; a note of the
            // notation inside it is hidden and takes no place.
            ABoolean Hidden;
            if (N.MarkupStatus.AozoraMarkupEnable) MakeAozoraHiddenElements(S, Hidden);
            const RHiddenElements Hides(Hidden);
            const int32_t From = std::max(Mado.MadomidashiTargetStartElement, 1) - 1;
            for (int32_t C = From, Shown = 0; Shown < Mado.MadomidashiTargetCharLength && C < static_cast<int32_t>(S.size()); ++C) {
                if (Hides.At(C + 1)) continue;
                ++Shown;
                // Sized as the view sizes them: a scaled character measured at its scaled height
                // (scaling the plain width parted from the drawn one by a dot a character), a
                // plain kanji a full cell.
                const String One = S.substr(static_cast<size_t>(C), 1);
                if (Mado.MadomidashiFontScale != 0 && Ratio > 0)
                    W += Space + GetTextDrawWidth(One, N.FontName, static_cast<int32_t>(Height * Ratio),
                                                  Work.WorkStyle.Vertical);
                else
                    W += Space + (GetCharKindAt(S, C + 1) == 14 ? Full
                                                                : GetTextDrawWidth(One, N.FontName, Height, Work.WorkStyle.Vertical));
            }
        }
        R.SecondSize = W + R.Size + Half * Work.WorkStyle.MadomidashiSpaceHankakuLength;
        K = Mado.MadomidashiTargetCharLength;
    } else {
        if (!I.TopIndentEnable) R.TopSize = R.Size;
        R.SecondSize = R.Size;
    }
    // The printer's indent grows by two dots a counted character in WYSIWYG mode. The screen's
    // does not: the screen line's own spread (the dots it lacks against the printed line, laid
    // out with its characters) moves the indent as much as the line needs, and growing it as well
    // pushed the line past the partition's end where the screen's characters are wider than the
    // printed ones at the screen's scale.
    if (N.WysiWyg && OnPrinter) {
        const int32_t Extra = 2 * (A.HankakuSpaceCount + K + A.ZenkakuSpaceCount);
        R.SecondSize += Extra;
        R.Size += Extra;
    }
    return R;
}

RParagraphIndentLengths GetParagraphIndentHankakuLengths(TWork& Work, int32_t StringNo, const String& S,
                                                         bool ScriptRules, bool InSubCell, const RIndent& Indent) {
    RParagraphIndentLengths R;
    RAutoIndent A;
    if (Indent.Enable)
        A.Indent = Indent;
    else
        A = GetAutoIndent(Work, StringNo, S, ScriptRules, InSubCell);
    RIndent& I = A.Indent;
    if (I.Enable) {
        // The blanks after a hidden header hang the later lines as deep as the sizes do: the
        // half-width lengths hold them too, so a breaker that counts columns leaves them room and
        // the caret counts the columns as drawn.
        const int32_t Blanks = A.HankakuSpaceCount + 2 * A.ZenkakuSpaceCount;
        // An indent as deep as the line or deeper (16 characters on a manuscript line of 15) left
        // the breaker to widen the line past its end for the few characters it keeps: the indent
        // stops where those columns begin, for the breaker and the drawing alike.
        if (const int32_t Deepest = DeepestIndent(Work); Deepest >= 0) {
            I.TopIndentHankakuLength = std::min(I.TopIndentHankakuLength, Deepest);
            I.IndentHankakuLength = std::min(I.IndentHankakuLength, std::max(Deepest - Blanks, 0));
        }
        // A window heading that leaves its line too few columns beside it stands on its own line:
        // its second line is indented as the paragraph's others are (hung after it, the second
        // line ran off the grid unbroken).
        if (const TWrap* W = Work.TWorkAnalyzePane::Wrap;
            I.Madomidashi.Enable && W &&
            !W->WindowHeadingBeside(I.Madomidashi.MadomidashiTargetHankakuLength, I.IndentHankakuLength + Blanks,
                                    Work.Analyze->StringInfoList()->GetJizumeHakakuLength(StringNo)))
            I.Madomidashi.Enable = false;
        R.TopIndentHankakuLength = I.TopIndentEnable ? I.TopIndentHankakuLength : I.IndentHankakuLength;
        // A window heading's second line begins after the indent and the heading, as its size
        // (SecondSize) places it.
        R.SecondIndentHankakuLength = (I.Madomidashi.Enable ? I.Madomidashi.MadomidashiTargetHankakuLength : 0) +
                                      I.IndentHankakuLength + Blanks;
        R.IndentHankakuLength = I.IndentHankakuLength + Blanks;
        R.Screen = GetIndentSizes(Work, S, A, false);
        R.Printer = GetIndentSizes(Work, S, A, true);
    }
    // A heading that shows its number hangs all its lines after the number. The printer's sizes
    // are measured with the printer's metrics, so the printer's breaker wraps the heading with an
    // indent of paper size.
    const RWorkStyle& St = Work.WorkStyle;
    if (St.OutlineEnable && St.HeadingBodyNumberVisible && Work.Analyze->StringInfoList()->IsHeading(StringNo)) {
        const String Number = Work.Analyze->GetHeadingBodyNumberText(StringNo);
        if (!Number.empty()) {
            auto Width = [&](bool OnPrinter) {
                const RIndentMetrics M = IndentMetrics(Work.Now, OnPrinter);
                const int32_t Height = Work.Analyze->GetHeadingBodyFontHeight(StringNo, M.Height);
                const int32_t W = M.Full + GetTextDrawWidth(Number, St.NormalFontName, Height, St.Vertical);
                return RIndentSizes{W, W, W};
            };
            R.Screen = Width(false);
            R.Printer = Width(true);
        }
    }
    return R;
}

int32_t GetLineIndentHankakuLength(TWinBase* Win, TWork* Work, int32_t LineNo) {
    if (!Win || !Work || !Work->Analyze) return 0;
    if (Win->EditRect) {
        const int32_t Aligned =
            Win->EditRect->LineNoToLineRectsRecord(Work->WorkPain, LineNo).JitukiJiyoseCenteringIndentHankakuLength;
        if (Aligned > 0) return Aligned;
    }
    return Work->Analyze->LineInfoList()->IndentHankakuLength(LineNo);
}
