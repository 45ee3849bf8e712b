// - A line's characters are read in place from the view table, their font names resolved once per
//   line (RLineFonts); the text request keeps its texts' room between characters and is copied
//   only for a character with kanbun marks (a novel page has thousands of characters).
// - DrawRubiText spreads a ruby over its visible characters: a surrogate pair or a combining
//   sequence is one cell (GetRubiTextCells).
// - GetCharLeading, in order: a markup font's built-in pair (GetBuiltInFontLeading, so a stand-in
//   face takes none), the combining font's, the fallback pair (horizontal for a surrogate on the
//   aliased platform; the special vertical Y when the character has one), the special vertical Y
//   over the normal X, rotated, emphasis, horizontal-in-vertical, normal. No print-to-PDF
//   corrections (our PDF uses the screen's text engine) and no dpFireMonkey centring.
// - GetParagraphFontStatus: body lines take the heading body font (outline on, not node-only), else
//   the bookmark body font, else the dialogue font, else the paragraph markup's; a transparent
//   export keeps no back colour; the paragraph's text opacity applies to every pane area.
// - A selected body character takes the style's selection font and its text colour (without one,
//   the colour it would have); its glyph ground is the selection's back colour. A find match at the
//   caret (FindMatchStartsAtCaret) takes FindOnCaretFontTextColor in the body; else the
//   character's colour, the emphasis colour, or the line's, darkened in dark mode. On the aliased
//   platform the glyph's ground is the colour GetCharBackColor painted under it.
// - After the glyph: the visible-space box, the kanbun marks (a free function here since the
//   document's RViewChar cannot draw: return mark below-left in vertical writing, a two-part mark's
//   first part raised, okurigana on the ruby side, one cell of KanbunFontSizeRatio each), the note
//   mark (in NotemarkRect; vertically the number upright-horizontal). They take the character's
//   request with their own cell as draw rect, so a clipped redraw leaves them alone outside it.
// - An emoji's picture goes into the character's cell on every platform (the aliased line-height
//   rect would stretch it over the line space).
// - DrawLineMarks: on body lines the return mark before the edit range's last line and the
//   end-of-file mark on it (other areas and the printer's lines mark every line end), the cell-end
//   mark on a cell's last line, the page-break mark (icon U+E160, 0.7 of the font size, after the
//   line end, centred across the line) before a paragraph that starts a page.
// - DrawHeadingBodyNumber: GetHeadingBodyNumberText in the heading body size, centred across the
//   normal line at its head before the hanging text, paragraph font and colour, clipped to the block.

#include "render/Edit_DrawChar.h"

#include <algorithm>
#include <optional>

#include "base/Unit_Color.h"
#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"
#include "document/Unit_StringInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawIcon.h"
#include "drawing/All_Notemark.h"
#include "drawing/Unit_EmojiCash.h"
#include "drawing/Unit_FontData.h"
#include "drawing/Unit_FontName.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_LineRect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkView.h"
#include "render/Edit_Draw.h"
#include "render/Edit_DrawBack.h"
#include "layout/Edit_WinBase.h"

TPoint ItalicShift(bool Vertical, bool Hankaku, int32_t FontHeight, bool GdiOrPrinting, const String& LineFontName,
                   bool Rotate90) {
    if (GdiOrPrinting && (LineFontName == u"メイリオ" || (Vertical && Rotate90))) return TPoint{0, 0};
    if (!Vertical) return TPoint{static_cast<int32_t>(FontHeight * 0.05f), 0};
    const int32_t Back = static_cast<int32_t>(FontHeight * 0.15f);
    return Hankaku ? TPoint{0, Back} : TPoint{Back, 0};
}

namespace {

int32_t Length(const TRect& R, bool Vertical) { return Vertical ? R.Bottom - R.Top : R.Right - R.Left; }

// The mark character of each emphasis kind.
const Char* BotenMark(TBotenKind Kind) {
    switch (Kind) {
        case btGomaBoten: return u"﹅";
        case btShiroBoten: return u"﹆";
        case btMaruBoten: return u"●";
        case btShiroMaruBoten: return u"○";
        case btSankakuBoten: return u"▲";
        case btShiroSankakuBoten: return u"△";
        case btNijyuMaruBoten: return u"◎";
        case btJanomeBoten: return u"◉";
        case btBatuBoten: return u"×";
        default: return u"\u3000";
    }
}

RLeading GetCharLeading(const RViewChar& VC, const String& Font, bool CombiningFont, bool DrawVertical, bool Vertical,
                        const RDrawLeadings& L) {
    // The print-to-PDF corrections of another platform's PDF printer never apply here.
    const SCharStatus& St = VC.Status;
    if (St.Contains(csFontName) && !VC.FontName.empty()) return GetBuiltInFontLeading(VC.FontName, DrawVertical);
    if (CombiningFont) return GetBuiltInFontLeading(Font, DrawVertical);
    if (St.Contains(csFallback)) {
        RLeading R = DrawPlatform == dpGdi && St.Contains(csSurrogate) ? L.FallbackHorz : L.Fallback;
        if (St.Contains(csSpecialVerticalLeading)) R.Y = VC.LeadingForSpecialVertical;
        return R;
    }
    if (St.Contains(csSpecialVerticalLeading)) return RLeading{L.Normal.X, VC.LeadingForSpecialVertical};
    if (St.Contains(csCharRotate90)) return L.Rotate90;
    if (St.Contains(csEmphasis)) return L.Emphasis;
    if (Vertical && !DrawVertical) return L.HorzOnVert;
    return L.Normal;
}

// The visible characters of a text, one element each.
AString Elements(const String& Text) {
    AString R;
    for (int32_t I = 1; I <= static_cast<int32_t>(Text.size());) {
        const int32_t Next = std::max(GetNextCharElement(Text, I), I + 1);
        R.push_back(Text.substr(I - 1, Next - I));
        I = Next;
    }
    return R;
}

// One glyph in the character's font, size, leading and colours (a copy of its text request
// with another text and place).
void DrawLikeChar(const RAllDrawTextOption& Base, const String& Text, int32_t X, int32_t Y, int32_t Size,
                  TAlphaColor Color) {
    RAllDrawTextOption& T = AllDrawTextOption;
    T = Base;
    T.Text = Text;
    T.X = X;
    T.Y = Y;
    T.FontHeight = Size;
    T.TextColor = Color;
    T.DrawRect = TRect{X, Y, X + Size, Y + Size};
    AllDrawText();
}

// Visible spaces: a box in the space's cell, outlined dotted or solid, or filled.
void DrawSpaceSymbol(const TWork& W, const RViewChar& VC, const TRect& CR, const TRect& Clip, int32_t Size,
                     bool Vertical) {
    const RWorkStyle& S = W.WorkStyle;
    const bool Hankaku = VC.Status.Contains(csHankakuSpace);
    if (!Hankaku && !VC.Status.Contains(csZenkakuSpace)) return;
    int32_t Wd = Size, Ht = Size;
    float SX = 0.1f, SY = 0.1f;
    if (Hankaku) {
        if (Vertical) {
            Ht = Size / 2;
            SY = 0.3f;
        } else {
            Wd = Size / 2;
            SX = 0.3f;
        }
    }
    const int32_t DX = static_cast<int32_t>(Wd * SX), DY = static_cast<int32_t>(Ht * SY);
    const TRect Box{CR.Left + DX, CR.Top + DY, CR.Left + Wd - DX, CR.Top + Ht - DY};
    const TSpaceSymbolKind Kind = Hankaku ? S.SymbolHankakuSpaceKind : S.SymbolZenkakuSpaceKind;
    const TAlphaColor Color = Hankaku ? S.SymbolHankakuSpaceColor : S.SymbolZenkakuSpaceColor;
    const float Opacity = Hankaku ? S.SymbolHankakuSpaceOpacity : S.SymbolZenkakuSpaceOpacity;
    if (Kind == skSquare)
        AllDrawFillRectClip(Box, Clip, Color, Opacity);
    else
        AllDrawFrameRectStyled(Box, Clip, -W.Now.SpaceCharSquareLineWidth, Kind == skSquareDotLine ? lkDot : lkSolid,
                               Color, Opacity, ekFlat, FrameSideAll);
}

// Kanbun reading marks of a character: the return mark below it on the far side of the column
// (below it in horizontal writing), the okurigana beside it, both at KanbunFontSizeRatio.
// The marks take the character's font, or the style's kanbun font when it names one of its own.
void DrawKanbun(const TWork& W, const RViewChar& VC, const TRect& CR, const RAllDrawTextOption& CharRequest,
                bool FixedPitch, bool Vertical, int32_t Size, TAlphaColor Color) {
    const RWorkStyle& S = W.WorkStyle;
    const int32_t g = static_cast<int32_t>(Size * S.KanbunFontSizeRatio);
    if (g <= 0) return;
    RAllDrawTextOption Base = CharRequest;
    if (!S.KanbunFontSameNormalFont && !S.KanbunFontName.empty()) SetDrawTextOptionFont(Base, S.KanbunFontName);
    const bool Kaeri = VC.Status.Contains(csKaeri) && !VC.KaeriStr.empty();
    if (Kaeri) {
        int32_t X, Y;
        if (S.KanbunFontSizeRatio <= S.CharSpaceRatio) {
            X = Vertical ? CR.Left : CR.Right;
            Y = Vertical ? CR.Bottom : CR.Bottom - g;
        } else if (!FixedPitch) {
            X = Vertical ? CR.Left : CR.Right - g - 1;
            Y = Vertical ? CR.Bottom - g - 1 : CR.Bottom - g;
        } else {
            X = Vertical ? CR.Left - g : CR.Right - g / 2;
            Y = Vertical ? CR.Bottom - g / 2 : CR.Bottom;
        }
        const AString Marks = Elements(VC.KaeriStr);
        if (Marks.size() == 2) {
            // A two-part mark (一レ, 上レ): the first part stands higher, the second at the base.
            const bool Ichi = Marks[0] == u"㆒" || Marks[0] == u"一";
            const int32_t Raise = Ichi ? static_cast<int32_t>(g * 0.43f) : g - static_cast<int32_t>(g * 0.3f);
            const int32_t Lower = Ichi ? 0 : static_cast<int32_t>(g * 0.1f);
            if (Vertical) {
                DrawLikeChar(Base, Marks[0], X, Y - Raise, g, Color);
                DrawLikeChar(Base, Marks[1], X, Y + Lower, g, Color);
            } else {
                DrawLikeChar(Base, Marks[0], X - Raise, Y, g, Color);
                DrawLikeChar(Base, Marks[1], X + Lower, Y, g, Color);
            }
        } else {
            DrawLikeChar(Base, VC.KaeriStr, X, Y, g, Color);
        }
    }
    if (VC.Status.Contains(csOkuri) && !VC.OkuriStr.empty()) {
        const AString Kana = Elements(VC.OkuriStr);
        const int32_t n = static_cast<int32_t>(Kana.size());
        int32_t Back;  // how far before the character's end the run starts, along the line
        if (FixedPitch)
            Back = n == 1 ? g / 2 : g;
        else if (n == 1)
            Back = Kaeri ? g + g / 2 : g / 2;
        else if (n == 2)
            Back = Kaeri ? 2 * g : g;
        else
            Back = (n - 1) * g;
        int32_t X = Vertical ? CR.Right : CR.Right - Back;
        int32_t Y = Vertical ? CR.Bottom - Back : CR.Top - g;
        for (const String& K : Kana) {
            DrawLikeChar(Base, K, X, Y, g, Color);
            (Vertical ? Y : X) += g;
        }
    }
}

// A note's mark beside its target: head, number and tail of the mark's text; in vertical writing
// the number stands upright-horizontal between head and tail.
void DrawNoteMark(const TWork& W, const RViewChar& VC, const TRect& CR, const TRect& Clip, bool Vertical,
                  TAlphaColor Color) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (!S.NotemarkVisible || N.NoteMarkFontHeight <= 0) return;
    const TRect R = NotemarkRect(S.NotemarkPosition, S.NotemarkNumberKind, S.NotemarkMarkKind, S.NotemarkKakkoKind,
                                 VC.NoteNumber, S.NotemarkFontName, N.NoteMarkFontHeight, Vertical, N.FixedPitch, CR);
    String Head, Number, Tail;
    GetNotemarkTextParts(S.NotemarkNumberKind, S.NotemarkMarkKind, S.NotemarkKakkoKind, VC.NoteNumber, Head, Number,
                         Tail);
    const int32_t Size = Vertical ? R.Right - R.Left : R.Bottom - R.Top;
    if (Size <= 0) return;
    RAllDrawTextOption& T = AllDrawTextOption;
    auto Draw = [&](const String& Text, int32_t X, int32_t Y, bool V) {
        if (Text.empty()) return;
        T.Init();
        T.DrawRect = R;
        T.ClipRect = Clip;
        T.Text = Text;
        T.X = X;
        T.Y = Y;
        T.Vertical = V;
        SetDrawTextOptionFont(T, S.NotemarkFontName);
        T.FontHeight = Size;
        T.Leading = N.NoteMarkLeading;
        T.TextColor = Color;
        T.Transparent = true;
        T.TextOpacity = 1;
        AllDrawText();
    };
    if (!Vertical) {
        Draw(Head + Number + Tail, R.Left, R.Top, false);
        return;
    }
    Draw(Head, R.Left, R.Top, true);
    int32_t Y = R.Top + GetTextDrawWidth(Head, S.NotemarkFontName, Size, true);
    if (!Number.empty()) {
        const int32_t w = GetTextDrawWidth(Number, S.NotemarkFontName, Size, false);
        Draw(Number, R.Left - (w - (R.Right - R.Left)) / 2, Y, false);
        Y += Size;
    }
    Draw(Tail, R.Left, Y, true);
}

// The family and weight of the font names a line's characters use, resolved once a line (a
// page draws thousands of characters in two or three fonts).
struct RLineFonts {
    String Name, Family;
    int32_t Weight = 0;
    bool Known = false;
};

// SetDrawTextOptionFont through the line's resolved names.
void SetLineFont(RAllDrawTextOption& T, const String& Name, RLineFonts& Fonts) {
    if (!Fonts.Known || Fonts.Name != Name) {
        Fonts.Name = Name;
        ResolveFontName(Name, true, Fonts.Family, Fonts.Weight);
        Fonts.Known = true;
    }
    T.FFontName = Name;
    T.FontFamilyName = Fonts.Family;
    T.FontWeight = Fonts.Weight;
}

void DrawViewChar(TWork& W, TPain Pain, const RViewChar& VC, const TRect& Block, const TRect& CharLineHeightRect, const TRect& CR,
                  const TRect& Clip, bool FixedPitch, bool Vertical, bool Selected, bool FindAtCaret, bool ClipAtBlockEnd,
                  const RDrawFontStatus& F,
                  int32_t FontHeight, int32_t FontWeight, const RDrawLeadings& Leadings,
                  std::unique_ptr<TEmojiCash>& EmojiCash, RLineFonts& Fonts) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (VC.OneChar.empty()) return;
    const TRect DrawRect = DrawPlatform == dpGdi && !VC.Status.Contains(csVerticalRow) ? CharLineHeightRect : CR;
    if (!IsRectOverlap(DrawRect, Clip)) return;
    int32_t X = CR.Left, Y = CR.Top;
    // A selected character takes the selection's font where the style sets one.
    const bool SelectFont = Selected && !S.SelectFontName.empty();
    bool Bold = F.Bold || VC.Status.Contains(csBold) || (Selected && S.SelectFontBold);
    const bool Italic = F.Italic || VC.Status.Contains(csItalic) || (Selected && S.SelectFontItalic);
    const String* FontOf = SelectFont ? &S.SelectFontName : &F.FontName;
    bool CombiningFont = false;
    if (VC.Status.Contains(csEmphasis)) {
        FontOf = &S.EmphasisFontName;
        Bold = Bold || S.EmphasisFontBold;
    } else if (VC.Status.Contains(csFontName) && !VC.FontName.empty()) {
        FontOf = &VC.FontName;
    } else if (VC.Status.Contains(csFallback)) {
        FontOf = &S.FallbackFontName;
    } else if (VC.Status.Contains(csCombining) && !S.CombiningFontName.empty()) {
        FontOf = &S.CombiningFontName;
        CombiningFont = true;
    }
    const String& Font = *FontOf;
    const bool Horz = VC.HorizontalWritingOnVertical(Vertical, N.GdiOrPrintingPaper, F.FontName == u"メイリオ");
    const bool DrawVertical = Vertical && !Horz;
    if (!FixedPitch && Italic) {
        const TPoint Shift = ItalicShift(Vertical, VC.Hankaku(), FontHeight, N.GdiOrPrintingPaper, F.FontName,
                                         VC.Status.Contains(csCharRotate90));
        X -= Shift.X;
        Y -= Shift.Y;
    }
    int32_t Size = FontHeight;
    if ((Pain == pnBody || Pain == pnOnPrinter) && VC.FontScale != 0 && (!FixedPitch || S.FixedPitchFontScaleEnable)) {
        Size = static_cast<int32_t>(Size * N.FontSizeRatios.GetFontSizeRatio(VC.FontScale));
        if (FixedPitch) {
            // Fixed pitch keeps every character one pitch wide (line breaking counts columns and
            // the size table gives the pitch), so a scaled glyph stays centred on its cell, both
            // across and along the line, and grows at most to fill its pitch: its cell and the
            // gap after it. Drawn from the cell's start it overlapped the next character, or left
            // a gap after a reduced one.
            const int32_t Space = N.FontHeight > 0 ? N.CharSpace * FontHeight / N.FontHeight : 0;
            Size = std::min(Size, FontHeight + Space);
            const int32_t Growth = Size - FontHeight;
            (Vertical ? X : Y) -= Growth / 2;
            (Vertical ? Y : X) -= (VC.Hankaku() ? Growth / 2 : Growth) / 2;
        }
    }
    switch (VC.SmallChar.Kind) {
        case sckVerticalRow:
            if (!S.VerticalRowFontHeightNormal && VC.SmallChar.Length >= S.VerticalRowSmallFontSizeCharCount &&
                S.VerticalRowSmallFontSizeRatio > 0)
                Size = static_cast<int32_t>(Size * S.VerticalRowSmallFontSizeRatio * 1.26f);
            if (FixedPitch) {
                // A fixed-pitch glyph is as wide as its pitch (a half-width one half its height):
                // set no larger than the member's cell, which the size table narrows to fit the
                // run into its column, and kept centred along the cell.
                const int32_t Fit = (CR.Right - CR.Left) * (VC.Hankaku() ? 2 : 1);
                if (Fit > 0 && Fit < Size) {
                    Y += (Size - Fit) / 2;
                    Size = Fit;
                }
            }
            break;
        case sckSmallUpper:
        case sckSmallUnder:
            Size = FixedPitch ? N.HankakuCharWidth : static_cast<int32_t>(Size * S.SmallUpperUnderFontSizeRatio);
            break;
        case sckWarichu: Size = static_cast<int32_t>(Size * S.WarichuFontSizeRatio); break;
        default: break;
    }
    const bool Dark = W.Win() && W.Win()->Now.DarkModeExecuting;
    TAlphaColor TextColor = F.TextColor;
    if (Selected && S.SelectFontTextColor != 0)
        TextColor = S.SelectFontTextColor;
    else if (Pain == pnBody && FindAtCaret && S.FindOnCaretFontTextColor != 0)
        TextColor = S.FindOnCaretFontTextColor;
    else if (VC.TextColor != 0)
        TextColor = VC.TextColor;
    else if (VC.Status.Contains(csEmphasis) && S.EmphasisFontColor != 0)
        TextColor = S.EmphasisFontColor;
    else if (Dark)
        DarkenTooBrightAlphaColor(TextColor);
    TAlphaColor BackColor = F.BackColor;
    if (DrawPlatform == dpGdi) {
        // Without opacity the glyph's ground is the colour its background was painted in.
        float BackOpacity = 1;
        GetCharBackColor(W, Pain, VC, Selected, FindAtCaret, F.BackColor, BackColor, BackOpacity);
    } else if (Selected) {
        if (S.SelectFontBackColor != 0) BackColor = S.SelectFontBackColor;
    } else if (Dark) {
        DarkenTooBrightAlphaColor(BackColor);
    }
    const float Opacity = VC.Status.Contains(csTextOpacity) ? VC.TextOpacity : F.TextOpacity;
    if (VC.Status.Contains(csTab) && S.SymbolTabVisible) {
        if (DrawPlatform == dpGdi) AllDrawFillRectClip(DrawRect, Clip, BackColor, 1);
        AllDrawTabMark(S.SymbolTabKind, X, Y, Vertical, Size, S.SymbolColor, S.SymbolOpacity, Clip);
        return;
    }
    RAllDrawTextOption& T = AllDrawTextOption;
    {
        // A fresh request that keeps the room of its texts (no allocation per character).
        String Text = std::move(T.Text), Family = std::move(T.FontFamilyName), Name = std::move(T.FFontName);
        T.Init();
        T.Text = std::move(Text);
        T.FontFamilyName = std::move(Family);
        T.FFontName = std::move(Name);
    }
    T.DrawRect = DrawRect;
    T.ClipRect = Clip;
    T.X = X;
    T.Y = Y;
    T.Text = VC.OneChar;
    T.Vertical = DrawVertical;
    T.FontHeight = Size;
    T.FontWeight = FontWeight;
    T.Bold = Bold;
    T.Italic = Italic;
    T.Leading = GetCharLeading(VC, Font, CombiningFont, DrawVertical, Vertical, Leadings);
    T.TextColor = TextColor;
    T.BackColor = BackColor;
    T.Transparent = true;
    T.TextOpacity = Opacity;
    T.Rotate90 = VC.Status.Contains(csCharRotate90);
    T.Clipping = DrawPlatform == dpGdi;
    SetLineFont(T, Font, Fonts);
    if (FontWeight > 0) T.FontWeight = FontWeight;
    T.FontHeight = Size;
    // The kanbun marks are drawn like the character: its request before an emoji changes it.
    std::optional<RAllDrawTextOption> Request;
    if (VC.KanbunSmallChar()) Request = T;
    if (!(ClipAtBlockEnd && IsPastBlockEnd(Vertical, Block, DrawRect))) {
        if (VC.Status.Contains(csEmoji)) {
            // A printed emoji is a picture (or a colour glyph) that carries no text: the
            // character is written again over it in the line's font, invisibly, so that the
            // page's text still names it.
            std::optional<RAllDrawTextOption> Text;
            if (DrawPlatform == dpPrint) Text = T;
            // The colour picture fills the draw rect: the cell, never the aliased platform's
            // line-height rect (that stretched the picture over the space between lines).
            T.DrawRect = CR;
            SetDrawTextOptionFont(T, EmojiFontName);
            T.FontHeight = Size;
            T.FontWeight = 400;
            T.Leading = EmojiLeading;
            T.EmojiColorEnable = S.EmojiColorEnable || (S.EmojiColorPrintEnable && DrawPlatform == dpPrint);
            T.EmojiColorCashEnable = N.EmojiColorCashEnable && VC.SmallChar.Kind == sckNone;
            AllDrawCurrentEmoji(EmojiCash);
            if (Text) {
                T = std::move(*Text);
                T.TextOnly = true;
                AllDrawText();
            }
        } else {
            AllDrawText();
        }
    }
    DrawSpaceSymbol(W, VC, CR, Clip, Size, Vertical);
    if (VC.KanbunSmallChar())
        DrawKanbun(W, VC, CR, *Request, FixedPitch, Vertical, Size,
                   S.KanbunTextSameColorEnable ? TextColor : S.KanbunTextColor);
    if (VC.NoteMark) DrawNoteMark(W, VC, CR, Clip, Vertical, S.NotemarkTextColor ? S.NotemarkTextColor : TextColor);
}

}  // namespace

bool IsPastBlockEnd(bool Vertical, const TRect& Block, const TRect& R) {
    const int32_t End = Vertical ? Block.Bottom : Block.Right;
    const int32_t Start = Vertical ? R.Top : R.Left;
    const int32_t Stop = Vertical ? R.Bottom : R.Right;
    return End >= Start && End < Stop;
}

RDrawFontStatus GetParagraphFontStatus(TWork& W, TPain Pain, int32_t StringNo, const RDrawFontStatus& Base) {
    const RWorkStyle& S = W.WorkStyle;
    RDrawFontStatus F = Base;
    const TStringInfoList* SI = W.Analyze ? W.Analyze->StringInfoList() : nullptr;
    const bool Known = SI && StringNo >= 0 && StringNo < SI->Count();
    auto Take = [&F](const String& Name, bool Bold, bool Italic, TAlphaColor Color) {
        if (!Name.empty()) F.FontName = Name;
        if (Bold) F.Bold = true;
        if (Italic) F.Italic = true;
        if (Color) F.TextColor = Color;
    };
    // Only body lines take the heading, bookmark and dialogue fonts.
    if (Known && Pain == pnBody) {
        if (S.OutlineEnable && !W.Now.NodeOnlyMode && S.HeadingBodyEnable && SI->IsHeading(StringNo)) {
            Take(S.HeadingBodyFontName, S.HeadingBodyFontBold, S.HeadingBodyFontItalic, S.HeadingBodyTextColor);
        } else if (S.BookmarkBodyEnable && W.Analyze->GetBookmark(StringNo)) {
            Take(S.BookmarkBodyFontName, S.BookmarkBodyFontBold, S.BookmarkBodyFontItalic, S.BookmarkBodyTextColor);
        } else if (S.SerifuFontEnable && SI->IsSerifu(StringNo)) {
            Take(S.SerifuFontName, S.SerifuFontBold, false, S.SerifuFontTextColor);
        } else if (W.Now.MarkupStatus.Enable && SI->ParagraphMarkupFontSatusEnable(StringNo)) {
            F.Bold = SI->ParagraphBold(StringNo);
            F.Italic = SI->ParagraphItalic(StringNo);
            if (const TAlphaColor C = SI->ParagraphTextColor(StringNo)) F.TextColor = C;
            if (const TAlphaColor C = SI->ParagraphBackColor(StringNo)) F.BackColor = C;
            if (SI->ParagraphBackOpacity(StringNo) > 0) F.BackOpacity = SI->ParagraphBackOpacity(StringNo);
        }
    }
    // A transparent export keeps no back colour.
    if (DrawPlatform == dpExport && S.NormalFontBackColor == 0) F.BackColor = 0;
    if (Known && SI->ParagraphTextOpacity(StringNo) > 0) F.TextOpacity = SI->ParagraphTextOpacity(StringNo);
    return F;
}

void DrawLineChars(TWork& W, const RLineRects& L, bool FixedPitch, bool Vertical, bool ClipAtBlockEnd,
                   const RDrawFontStatus& Font, int32_t FontHeight, int32_t FontWeight, const RDrawLeadings& Leadings,
                   std::unique_ptr<TEmojiCash>& EmojiCash, const TRect& Clip, TAlphaColor& LastTextColor) {
    TRect R;
    if (!ClipToRect(L.BlockRect, Clip, R)) return;
    const RDrawFontStatus Para = GetParagraphFontStatus(W, L.Pain, L.StringNo, Font);
    RLineFonts Fonts;
    // Selected characters of the body take the selection's font and colours.
    const TEditWorkSelect* Sel = L.Pain == pnBody && W.Select && W.Select->Selected() ? W.Select : nullptr;
    // The line's characters are drawn one by one and written in runs.
    const TAllDrawTextRun Run;
    for (int32_t i = 1; i < L.CharLength + 1; ++i) {
        const RViewChar* At = nullptr;
        TRect CR;
        const TResultEnable Result = L.CharRectResultEnable(&W, i, Vertical, At, CR);
        if (Result == rsEnd) return;
        if (Result != rsEnable) continue;
        const RViewChar& VC = *At;
        if (!VC.Enable()) return;
        const TRect& LH = i < static_cast<int32_t>(L.CharLineHeightRects.size()) ? L.CharLineHeightRects[i] : CR;
        const int32_t Order = CompareRectAlongLine(Vertical, LH, R);
        if (Order == 1) continue;
        if (Order == 2) return;
        const bool FindAtCaret = W.WorkStyle.FindOnCaretFontEnable && FindMatchStartsAtCaret(W, L, i, VC);
        const bool Selected = Sel && Sel->IsSelected(L.PainLineNo, i);
        DrawViewChar(W, L.Pain, VC, L.BlockRect, LH, CR, Clip, FixedPitch, Vertical, Selected, FindAtCaret,
                     ClipAtBlockEnd, Para,
                     FontHeight, FontWeight, Leadings, EmojiCash, Fonts);
    }
    LastTextColor = Para.TextColor;
}

void DrawLineBoten(TWork& W, const RLineRects& L, bool Vertical, bool ClipAtBlockEnd, const String& FontName,
                   int32_t FontHeight, const RLeading& GothicLeading, const RLeading& MincyoLeading, TAlphaColor Color,
                   const TRect& Clip) {
    if (L.CharLength <= 0) return;
    const RWorkStyle& S = W.WorkStyle;
    const bool Gothic = IsGothicFont(FontName);
    const String MarkFont = Gothic ? S.BotenGothicFontName : S.BotenMincyoFontName;
    const RLeading& Leading = Gothic ? GothicLeading : MincyoLeading;
    const TAllDrawTextRun Run;
    for (int32_t i = 1; i <= L.CharLength; ++i) {
        RViewChar VC;
        TRect CR;
        const TResultEnable Result = L.GetCharRectResultEnable(&W, i, Vertical, VC, CR);
        if (Result == rsEnd) return;
        if (Result != rsEnable || VC.SmallChar.Kind != sckNone) continue;
        for (int32_t Side = 0; Side < 2; ++Side) {
            const bool Reverse = Side == 1;
            if (!VC.Status.Contains(Reverse ? csBotenReverse : csBoten)) continue;
            const TBotenKind Kind = Reverse ? VC.BotenKindReverse : VC.BotenKind;
            const int32_t m = BotenMarkSize(S, Kind, FontHeight);
            const TRect M = BotenMarkRect(CR, Vertical, Reverse, FontHeight, m);
            if (ClipAtBlockEnd && IsPastBlockEnd(Vertical, L.BlockTextRect, M)) return;
            // Along the line a mark is drawn whole or not at all, as its character is; across the
            // lines it is cut where Clip ends (the dots of a partition's first line reach out of
            // its text area).
            const bool WithinAlong = Vertical ? Clip.Top <= M.Top && M.Bottom <= Clip.Bottom
                                              : Clip.Left <= M.Left && M.Right <= Clip.Right;
            if (!WithinAlong || !IsRectOverlap(M, Clip)) continue;
            const int32_t X = Vertical ? M.Left : M.Left + (M.Right - M.Left - m) / 2;
            const int32_t Y = Vertical ? M.Top + (M.Bottom - M.Top - m) / 2 : M.Top;
            RAllDrawTextOption& T = AllDrawTextOption;
            T.Init();
            T.DrawRect = M;
            T.ClipRect = Clip;
            if (!IsRectInsideRect(M, Clip)) {
                // Cut to Clip alone: the glyph's box overhangs M along a character narrower than it.
                T.DrawRect = TRect{std::min(M.Left, X), std::min(M.Top, Y), std::max(M.Right, X + m),
                                   std::max(M.Bottom, Y + m)};
                T.Clipping = true;
            }
            T.X = X;
            T.Y = Y;
            T.Text = BotenMark(Kind);
            T.Vertical = Vertical;
            SetDrawTextOptionFont(T, MarkFont);
            T.FontHeight = m;
            T.Leading = Leading;
            T.TextColor = Color;
            T.Transparent = true;
            T.TextOpacity = 1;
            AllDrawText();
        }
    }
}

ARect GetRubiTextCells(const TRect& Rect, bool CentreAcross, const String& Text, bool Vertical, int32_t Size) {
    ARect Cells;
    int32_t n = 0;
    for (int32_t I = 1; I <= static_cast<int32_t>(Text.size()); I = GetNextCharElement(Text, I)) ++n;
    if (n == 0 || Size <= 0) return Cells;
    const int32_t A = Length(Rect, Vertical);
    const int32_t T = n * Size;
    int32_t Pos = Vertical ? Rect.Top : Rect.Left;
    int32_t Gap = 0, Extra = 0;
    if (n == 1)
        Pos += (A - Size) / 2;
    else if (A < T)
        Pos -= static_cast<int32_t>((T - A) / 2.0);
    else if (T < A) {
        Gap = (A - T) / (n - 1);
        Extra = A - n * Size - (n - 1) * Gap;
    }
    const int32_t AcrossLength = Vertical ? Rect.Right - Rect.Left : Rect.Bottom - Rect.Top;
    const int32_t Across = (Vertical ? Rect.Left : Rect.Top) + (CentreAcross ? (AcrossLength - Size) / 2 : 0);
    for (int32_t k = 0; k < n; ++k) {
        Cells.push_back(Vertical ? TRect{Across, Pos, Across + Size, Pos + Size}
                                 : TRect{Pos, Across, Pos + Size, Across + Size});
        Pos += Size + Gap + (k < Extra ? 1 : 0);
    }
    return Cells;
}

ARect GetRubiTextCells(const TRect& Rect, const TRect& Block, bool CentreAcross, const String& Text, bool Vertical,
                       int32_t Size) {
    ARect Cells = GetRubiTextCells(Rect, CentreAcross, Text, Vertical, Size);
    if (Cells.empty()) return Cells;
    // A reading longer than its base at the head of the text starts at the head, and one at its
    // end ends there, as a typesetter sets it: hung past the text it fell outside the printed
    // page's clip and lost its first (or last) characters (a share of a reading at the
    // head of a line its base wrapped onto, "｜青空…文庫《aozora bunko》" opening a line).
    const int32_t Start = Vertical ? Block.Top : Block.Left, End = Vertical ? Block.Bottom : Block.Right;
    const int32_t First = Vertical ? Cells.front().Top : Cells.front().Left;
    const int32_t Last = Vertical ? Cells.back().Bottom : Cells.back().Right;
    int32_t Shift = 0;
    if (First < Start) Shift = Start - First;
    else if (Last > End) Shift = -std::min(Last - End, First - Start);
    if (Shift != 0)
        for (TRect& C : Cells) {
            (Vertical ? C.Top : C.Left) += Shift;
            (Vertical ? C.Bottom : C.Right) += Shift;
        }
    return Cells;
}

void DrawRubiText(const TRect& Rect, const TRect& Block, const TRect& Clip, bool CentreAcross, bool ClipAtBlockEnd,
                  const String& Text, bool Vertical, const String& FontName, int32_t Size, int32_t FontWeight,
                  const RLeading& Leading, TAlphaColor Color, float Opacity) {
    // The screen scrolls its lines by characters past the block's ends (the overhang is drawn in
    // the margin there); the printed page is clipped at its text.
    const ARect Cells = DrawPlatform == dpPrint ? GetRubiTextCells(Rect, Block, CentreAcross, Text, Vertical, Size)
                                                : GetRubiTextCells(Rect, CentreAcross, Text, Vertical, Size);
    int32_t I = 1;
    for (const TRect& Cell : Cells) {
        const int32_t Next = GetNextCharElement(Text, I);
        const String Ch = Text.substr(I - 1, Next - I);
        I = Next;
        if (ClipAtBlockEnd && IsPastBlockEnd(Vertical, Block, Cell)) return;
        if (!IsRectInsideRect(Cell, Clip)) continue;
        RAllDrawTextOption& T = AllDrawTextOption;
        T.Init();
        T.DrawRect = Cell;
        T.ClipRect = Clip;
        T.X = Cell.Left;
        T.Y = Cell.Top;
        T.Text = Ch;
        T.Vertical = Vertical;
        SetDrawTextOptionFont(T, FontName);
        T.FontHeight = Size;
        T.Bold = FontWeight > 400;
        T.Leading = Leading;
        T.TextColor = Color;
        T.Transparent = true;
        T.TextOpacity = Opacity;
        AllDrawText();
    }
}

void DrawLineRubi(TWork& W, const RLineRects& L, bool Vertical, bool ClipAtBlockEnd, const String& RubiFontName,
                  int32_t FontHeight, int32_t FontWeight, const RLeading& Leading, TAlphaColor Color, const TRect& Clip) {
    if (L.CharLength <= 0 || L.RubiRects.empty() || L.IsLineBottomOver) return;
    const RWorkStyle& S = W.WorkStyle;
    const TAllDrawTextRun Run;
    for (const RRubiRect& RR : L.RubiRects) {
        const RViewRubi Rubi = W.View->GetViewRubi(L.Pain, L.PainLineNo, RR.RubiIndex);
        if (Rubi.IsEmpty() || Rubi.TargetStartCharIndex < 1 || Rubi.TargetEndCharIndex > L.CharLength) continue;
        if (!IsRectOverlap(RR.Rect, Clip)) continue;
        const float Ratio = W.Now.FixedPitch ? S.RubiFontSizeRatio : Rubi.TargetFontSizeRatio * S.RubiFontSizeRatio;
        const int32_t m = static_cast<int32_t>(FontHeight * Ratio);
        DrawRubiText(RR.Rect, L.BlockTextRect, Clip, false, ClipAtBlockEnd, Rubi.RubiStr, Vertical, RubiFontName, m,
                     FontWeight, Leading, Color, 1);
    }
}

int32_t LineRubiOverhang(TWork& W, const RLineRects& L, bool Vertical) {
    if (L.CharLength <= 0 || L.RubiRects.empty() || L.IsLineBottomOver) return 0;
    const RWorkStyle& S = W.WorkStyle;
    int32_t Reach = 0;
    for (const RRubiRect& RR : L.RubiRects) {
        const RViewRubi Rubi = W.View->GetViewRubi(L.Pain, L.PainLineNo, RR.RubiIndex);
        if (Rubi.IsEmpty() || Rubi.RubiStr.empty()) continue;
        const float Ratio = W.Now.FixedPitch ? S.RubiFontSizeRatio : Rubi.TargetFontSizeRatio * S.RubiFontSizeRatio;
        const ARect Cells = GetRubiTextCells(RR.Rect, false, Rubi.RubiStr, Vertical,
                                             static_cast<int32_t>(W.Now.FontHeight * Ratio));
        if (Cells.empty()) continue;
        Reach = std::max({Reach, Vertical ? RR.Rect.Top - Cells.front().Top : RR.Rect.Left - Cells.front().Left,
                          Vertical ? Cells.back().Bottom - RR.Rect.Bottom : Cells.back().Right - RR.Rect.Right});
    }
    return Reach;
}

void DrawLineMarks(TWork& W, const RLineRects& L, bool Vertical, bool CellEnd, const TRect& Clip) {
    const RWorkStyle& S = W.WorkStyle;
    const RWorkNow& N = W.Now;
    if (!IsRectOverlap(L.ReturnRect, Clip) || (DrawPlatform == dpPrint && !S.SymbolPrintEnable)) return;
    const int32_t X = L.ReturnRect.Left, Y = L.ReturnRect.Top;
    // Body lines count against the edit range; other areas (the printer's lines) have their own
    // numbering and mark every line that has a line end.
    const bool Body = L.Pain == pnBody && W.StartEnd;
    const bool BeforeEnd = !Body || L.PainLineNo < W.StartEnd->EditEndLineNo();
    if (CellEnd) {
        if (S.SymbolCellEofVisible && L.ReturnEnable)
            AllDrawEofMark(S.SymbolCellEofKind, X, Y, Vertical, N.FontHeight, S.SymbolColor, S.SymbolOpacity, Clip);
    } else if (S.SymbolReturnVisible && L.ReturnEnable && BeforeEnd) {
        AllDrawReturnMark(S.SymbolReturnKind, X, Y, Vertical, N.FontHeight, S.SymbolColor, S.SymbolOpacity, Clip);
    }
    const TStringInfoList* SI = W.Analyze ? W.Analyze->StringInfoList() : nullptr;
    if (S.SymbolKaiPageVisible && L.ReturnEnable && BeforeEnd && SI && L.StringNo + 1 < SI->Count() &&
        SI->KaiPage(L.StringNo + 1)) {
        // The page-break mark stands after the line's end, centred across the line.
        const TRect& R = L.ReturnRect;
        const int32_t Size = static_cast<int32_t>(N.FontHeight * 0.7f);
        const int32_t MX = Vertical ? R.Left + (R.Right - R.Left - Size) / 2
                                    : R.Right + static_cast<int32_t>((R.Bottom - R.Top) * 0.2f);
        const int32_t MY = Vertical ? R.Bottom + static_cast<int32_t>((R.Right - R.Left) * 0.2f)
                                    : R.Top + (R.Bottom - R.Top - Size) / 2;
        if (IsRectOverlap(TRect{MX, MY, MX + Size, MY + Size}, Clip))
            AllDrawIcon(u"\uE160", MX, MY, Size, S.SymbolColor, S.SymbolOpacity);
    }
    if (S.SymbolEofVisible && L.EofEnable && (!Body || L.PainLineNo == W.StartEnd->EditEndLineNo()))
        AllDrawEofMark(S.SymbolEofKind, X, Y, Vertical, N.FontHeight, S.SymbolColor, S.SymbolOpacity, Clip);
}

int32_t DrawHeadingBodyNumber(TWork& W, const RLineRects& L, bool Vertical, const String& FontName,
                              TAlphaColor TextColor, const RLeading& Leading, const TRect& Clip) {
    const RWorkNow& N = W.Now;
    TRect R;
    if (!W.Analyze || !ClipToRect(L.BlockRect, Clip, R)) return 0;
    if (Vertical ? L.LineTextRect.Top < Clip.Top : L.LineTextRect.Left < Clip.Left) return 0;
    const String Text = W.Analyze->GetHeadingBodyNumberText(L.StringNo);
    const int32_t Size = W.Analyze->GetHeadingBodyFontHeight(L.StringNo, N.FontHeight);
    if (Text.empty() || Size <= 0) return Size;
    // A larger heading font stays centred on the normal line.
    const int32_t d = (Size - N.FontHeight) / 2;
    RDrawFontStatus Base;
    Base.FontName = FontName;
    Base.TextColor = TextColor;
    const RDrawFontStatus F = GetParagraphFontStatus(W, L.Pain, L.StringNo, Base);
    RAllDrawTextOption& T = AllDrawTextOption;
    T.Init();
    T.DrawRect = L.LineTextRect;
    T.ClipRect = R;
    T.X = Vertical ? L.LineTextRect.Left - d : L.LineMainRect.Left + L.LineHeadSpaceWithoutIndentWidth;
    T.Y = Vertical ? L.LineMainRect.Top + L.LineHeadSpaceWithoutIndentWidth : L.LineTextRect.Top - d;
    T.Text = Text;
    T.Vertical = Vertical;
    SetDrawTextOptionFont(T, F.FontName);
    T.FontHeight = Size;
    T.Bold = F.Bold;
    T.Italic = F.Italic;
    T.Leading = Leading;
    T.TextColor = F.TextColor;
    T.Transparent = true;
    T.TextOpacity = 1;
    T.Clipping = DrawPlatform == dpGdi;
    AllDrawText();
    return Size;
}
