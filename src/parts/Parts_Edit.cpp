// Positions are characters from CalcCharTopElements (surrogate pairs and combining marks are one
// character); widths are measured once per change through the part's TCharSizeCash, cleared when
// the font or height changes.
//
// Every change is one undo step; typing over a selection is one step whose undo restores the
// selection. StopUndoAdd makes the next SetText a load without undo. Paste takes the clipboard
// text up to its first line break.
//
// IME in true-inline mode: the composition is edited into the text without undo steps; the
// committed result is recorded against the text before the composition (one step, selection
// included); a cancelled composition restores that text and its selection. A composition that
// replaces a selection starts at the selection's start. With thumb-shift input (Oyayubi) and no
// modifier held, an inline state ending in a full-width letter is edited in without a repaint.
//
// A press on any visible button leaves the focus where it was; a disabled one swallows the press;
// a press anywhere else in the field's box (padding included) activates it. A leftward drag that
// has not yet left its first character selects nothing, so the character right of the pointer is
// never taken.
//
// A private-use character of the program's icon set in the text (the end marks' labels begin with
// U+E138) is drawn as the icon set's picture in a square of the font height and measured as that
// square: no installed font has it. A masked field (Masked, for secrets) draws and measures every
// character as "●"; Copy and Cut do nothing, so a secret never reaches the clipboard.
//
// A head icon goes before the text in every alignment; right-aligned, icon and text end together
// at the field's right edge.
//
// The masked text dialog sets Masked for one run only and empties the field and its undo steps
// when the dialog ends.

#include "parts/Parts_Edit.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/All_Clipboard.h"
#include "base/Unit_Color.h"
#include "base/Unit_Rect.h"
#include "base/Unit_Str.h"
#include "base/Unit_TypeInfo.h"
#include "drawing/All_Draw.h"
#include "drawing/All_DrawIcon.h"
#include "drawing/All_Ime.h"
#include "parts/Form_Base.h"
#include "parts/Form_Menu.h"
#include "platform/Vcl_Ime.h"
#include "platform/Vcl_Screen.h"
#include "settings/Edit_AppOption.h"

// Shared by all edit parts. A colour of 0 or an opacity of 0 means not set: the selection and
// caret then use the field's AccentColor, the selection opacity falls back to 0.5, and the caret
// during a composition keeps the ordinary caret's values.
TAlphaColor PartsEditSelectColor = 0;
float PartsEditSelectOpacity = 0.5f;
TAlphaColor PartsEditCaretColor = 0;
float PartsEditCaretOpacity = 1.0f;
TAlphaColor PartsEditImeCaretColor = 0;
float PartsEditImeCaretOpacity = 0;

// The composition's range in the owner's text, counted from 1 with the end exclusive. There is one
// such range for all fields, so it has a meaning just for the part in PartsImeOwner. An end of 0
// says that no composition text stands in the field.
int32_t PartsEditImeStartElement = 0;
int32_t PartsEditImeEndElement = 0;

// What a masked part shows for each character.
constexpr const Char* MaskChar = u"●";

namespace {

TRect PartsEditImeCandidateRect;
bool PartsEditImeFirstUpdate = false;

constexpr uint16_t VkBack = 8, VkReturn = 13, VkEscape = 27, VkEnd = 35, VkHome = 36, VkLeft = 37, VkUp = 38,
                   VkRight = 39, VkDown = 40, VkDelete = 46;
constexpr Char DropGlyph = 0xE019;

// A private-use character of the icon set (the symbol labels of some choice lists): no installed
// font has it, so it is drawn as the icon set's picture in a square of the font height. Every
// picture of the set is a private-use character, so knowing it is the whole test.
bool IsIconSetChar(const String& Ch) {
    return AllDrawIconKnown(Ch);
}

int32_t Trunc(double V) { return static_cast<int32_t>(std::trunc(V)); }
int32_t W(const TRect& R) { return R.Right - R.Left; }
int32_t H(const TRect& R) { return R.Bottom - R.Top; }

// The right-button menu of edit and memo parts: command, caption, glyph, shortcut, separator.
struct REditMenuRow {
    const Char* Caption;
    const Char* Icon;
    TShortCut ShortCut;
    bool Separator;
};
// A row's place is its command number, and RefreshPopupMenuItem and PopupMenuClick switch on those
// numbers, so rows cannot be moved alone. The shortcuts use the same modifier bits as
// PartsKeyDown: 0x605A is 0x4000 for Ctrl, 0x2000 for Shift and the key Z. They have to match the
// cases there.
constexpr REditMenuRow EditMenuRows[] = {
    {u"切り取り", u"\uE16B", 0x4058, false}, {u"コピー", u"\uE16F", 0x4043, false},
    {u"貼り付け", u"\uE16D", 0x4056, true},  {u"元に戻す", u"\uE10E", 0x405A, false},
    {u"やり直し", u"\uE10D", 0x605A, true},  {u"全文選択", u"\uE8B3", 0x4041, false},
};

}  // namespace

ACommandItem PartsEditMenuCommandItems() {
    ACommandItem Items;
    for (const REditMenuRow& R : EditMenuRows) {
        RCommandItem C;
        C.Caption = R.Caption;
        C.Icon = R.Icon;
        C.DefaultShortcut = R.ShortCut;
        Items.push_back(C);
    }
    return Items;
}

std::vector<RMenuItemConst> PartsEditMenuTable() {
    std::vector<RMenuItemConst> Table;
    // The count must equal the number of rows in EditMenuRows, since it also indexes them.
    for (int32_t i = 0; i < 6; ++i) {
        RMenuItemConst C;
        C.CommandNo = i;
        C.Separator = EditMenuRows[i].Separator;
        Table.push_back(C);
    }
    return Table;
}

// The task takes its own copy of both handlers, so they have to be set on the undo object before
// the first edit; setting them later does not reach steps already recorded.
void TPartsEditUndo::UndoAddPartsEdit(const RPartsEditTaskOption& Option) {
    auto Task = std::make_unique<TTaskPartsEdit>();
    Task->Option = Option;
    Task->ExecuteUndoEvent = ExecuteUndoEvent;
    Task->ExecuteRedoEvent = ExecuteRedoEvent;
    AddTask(std::move(Task));
}

// The sign and the point are let through wherever they stand: this tests characters, not whether
// the whole text is a number.
bool TPartsEdit::IsNumberChar(Char C) { return String(u"0123456789.+-").find(C) != String::npos; }

TPartsEdit::TPartsEdit(TFormBase* Form) : TPartsBase(Form) {
    SetActiveEnable(true);
    MouseDragEnable = true;
    MouseWheelEnable = true;
    MouseTripleClickEnable = true;
    FCharSizeCash.Clear();
    FUndo = std::make_unique<TPartsEditUndo>();
    // The undo steps call back into this object through the captured pointer, which holds because
    // the part owns the undo object.
    FUndo->ExecuteUndoEvent = [this](const RPartsEditTaskOption& O) { UndoPartsEdit(O); };
    FUndo->ExecuteRedoEvent = [this](const RPartsEditTaskOption& O) { RedoPartsEdit(O); };
    FCust.ReflectLineSpace(0.8f);
    for (RPartsEditButton& B : FButtons) B.Init();
}

TPartsEdit::~TPartsEdit() {
    // PartsImeOwner is a global pointer; a field destroyed during a composition must not leave it
    // pointing at itself.
    if (PartsImeOwner == this) PartsImeOwner = nullptr;
}

// --- Layout and measures ----------------------------------------------------------------------

void TPartsEdit::ReflectAllRect(const TRect& AAllRect) {
    TPartsBase::ReflectAllRect(AAllRect);
    // Kept to see whether CalcOptionSize changes the font. If it does, the cached widths belong to
    // the old font and are dropped below.
    const int32_t OldFontHeight = FCust.FontHeight;
    const String OldFont = FCust.FontName;
    FCust.CalcOptionSize();
    const RCust& C = FCust;
    const int32_t FH = C.FontHeight, HS = C.HeadSpace;
    // The field's height comes from the font, not from the rectangle given. With a font height of
    // 20, a HalfLineSpace of 8 and a top of 100, the frame runs from 101 to 137 and the part ends
    // at 138.
    FFrameRect = TRect{AAllRect.Left, AAllRect.Top + 1, AAllRect.Right - 1, AAllRect.Top + 1 + FH + 2 * C.HalfLineSpace};
    FAllRect = AAllRect;
    FAllRect.Bottom = FFrameRect.Bottom + 1;
    // Emptied first, so that a button which is no longer visible keeps no rectangle; the choice of
    // the text area's right edge depends on that.
    for (RPartsEditButton& B : FButtons) B.ButtonRect = TRect{};
    auto& InLeft = Button(ebkInLeft);
    auto& InRight = Button(ebkInRight);
    auto& InRight2 = Button(ebkInRightSecond);
    auto& InRight3 = Button(ebkInRightThird);
    auto& OutLeft = Button(ebkOutLeft);
    auto& OutRight = Button(ebkOutRight);
    if (InLeft.Visible)
        InLeft.ButtonRect = TRect{FFrameRect.Left + HS, FFrameRect.Top, FFrameRect.Left + HS + FH, FFrameRect.Bottom};
    if (InRight.Visible)
        InRight.ButtonRect = TRect{FFrameRect.Right - HS - FH, FFrameRect.Top, FFrameRect.Right, FFrameRect.Bottom};
    // The right-hand buttons are laid out from the edge inwards, and each needs the one before it
    // to be visible. With a font height of 20, a HeadSpace of 5 and the frame ending at 300, they
    // take 275 to 300, 250 to 270 and 225 to 245.
    if (InRight.Visible && InRight2.Visible) {
        const int32_t Right = InRight.ButtonRect.Left - HS;
        InRight2.ButtonRect = TRect{Right - FH, FFrameRect.Top, Right, FFrameRect.Bottom};
        if (InRight3.Visible) {
            const int32_t Right3 = InRight2.ButtonRect.Left - HS;
            InRight3.ButtonRect = TRect{Right3 - FH, FFrameRect.Top, Right3, FFrameRect.Bottom};
        }
    }
    // The outer buttons lie outside FAllRect, three quarters of a font height away. Include widens
    // the part's hit area to reach them.
    if (OutLeft.Visible) {
        const int32_t Right = FAllRect.Left - Trunc(FH * 0.75);
        OutLeft.ButtonRect = TRect{Right - FH, FAllRect.Top, Right, FAllRect.Bottom};
    }
    if (OutRight.Visible) {
        const int32_t Left = FAllRect.Right + Trunc(FH * 0.75);
        OutRight.ButtonRect = TRect{Left, FAllRect.Top, Left + FH, FAllRect.Bottom};
    }
    FEditRect.Top = FFrameRect.Top + C.HalfLineSpace;
    FEditRect.Bottom = FEditRect.Top + FH;
    FEditRect.Left = InLeft.Visible ? InLeft.ButtonRect.Right : FFrameRect.Left;
    // The text ends at the innermost right-hand button that was laid out, or at the frame when
    // there is none.
    FEditRect.Right = IsRectNotEmpty(InRight3.ButtonRect)   ? InRight3.ButtonRect.Left
                      : IsRectNotEmpty(InRight2.ButtonRect) ? InRight2.ButtonRect.Left
                      : InRight.Visible                     ? InRight.ButtonRect.Left
                                                            : FFrameRect.Right;
    // This strip at the right end is painted over the text in DrawBody, so a character running
    // past the edge is cut there.
    FRightMarginRect = FEditRect;
    FRightMarginRect.Left = FEditRect.Right - C.HalfFontHeight;
    if (OldFontHeight != FCust.FontHeight || OldFont != FCust.FontName) {
        FCharSizeCash.Clear();
        RefreshCharSize();
    }
    // A new width can leave the caret outside the visible range or make scrolling needless.
    AdjustScroll();
}

bool TPartsEdit::Include(TPoint P) {
    TRect R = FAllRect;
    if (Button(ebkOutLeft).Visible) R.Left = std::min(R.Left, Button(ebkOutLeft).ButtonRect.Left);
    if (Button(ebkOutRight).Visible) R.Right = std::max(R.Right, Button(ebkOutRight).ButtonRect.Right);
    return IsPointInRect(P, R);
}

// Rebuilds what is derived from FText: the first element of each character, the character count,
// the widths and the scroll limit. It has to run after every assignment to FText and before any
// conversion between elements and characters. For "a", a surrogate pair and "b" the tops are 1, 2
// and 4 and the length is 3.
void TPartsEdit::RefreshCharSize() {
    FCharTopElements = CalcCharTopElements(FText);
    FCharLength = static_cast<int32_t>(FCharTopElements.size());
    FCharWidths.assign(FCharTopElements.size(), 0);
    for (int32_t i = 0; i < FCharLength; ++i) {
        const int32_t Top = FCharTopElements[static_cast<size_t>(i)];
        if (Masked) {
            FCharWidths[static_cast<size_t>(i)] = GetTextDrawWidth(MaskChar, FCust.FontName, FCust.FontHeight, false);
            continue;
        }
        // The last character reaches to the end of the text, so its successor is taken as one past
        // the last element.
        const int32_t Next = i + 1 < FCharLength ? FCharTopElements[static_cast<size_t>(i + 1)]
                                                 : static_cast<int32_t>(FText.size()) + 1;
        if (IsIconSetChar(FText.substr(static_cast<size_t>(Top - 1), static_cast<size_t>(Next - Top)))) {
            FCharWidths[static_cast<size_t>(i)] = FCust.FontHeight;
            continue;
        }
        int32_t w = FCharSizeCash.GetOneCharDrawSizeFromCash(FText, Top);
        // A width of 0 or less from the cache means not measured yet. The character is then
        // measured whole, with all its elements, and stored for the next time.
        if (w <= 0) {
            w = GetTextDrawWidth(FText.substr(static_cast<size_t>(Top - 1), static_cast<size_t>(Next - Top)),
                                 FCust.FontName, FCust.FontHeight, false);
            FCharSizeCash.SetOneCharDrawSizeToCash(FText, Top, w);
        }
        FCharWidths[static_cast<size_t>(i)] = w;
    }
    // Scrolling may go on until about one font height of text is left in view. With a total width
    // of 405, a HeadSpace of 5 and a font height of 20 the limit is 390.
    FMaxScrollVolume = std::max(0, GetAllCharsWidth() + FCust.HeadSpace - FCust.FontHeight);
    // The caret keeps its element; the character index follows a changed text.
    FCaretCharIndex = std::clamp(FCaretCharIndex, 1, FCharLength + 1);
}

int32_t TPartsEdit::GetAllCharsWidth() const { return GetCharsWidth(FCharLength); }

// The result includes the HeadSpace before the text, even for N = 0, and an N past the end counts
// the whole text. With a HeadSpace of 5 and widths 10, 10 and 20, N = 2 gives 25. Callers that
// start from a point already past the HeadSpace must subtract it.
int32_t TPartsEdit::GetCharsWidth(int32_t N) const {
    int32_t w = FCust.HeadSpace;
    for (int32_t i = 0; i < N && i < FCharLength; ++i) w += FCharWidths[static_cast<size_t>(i)];
    return w;
}

// Finds the first character that starts at or after the element. With tops 1, 2 and 4, element 4
// is character 3, element 3 in the middle of a pair also goes to 3, and element 5 past the end
// gives 4, the caret place after the text.
int32_t TPartsEdit::ElementToChar(int32_t Element) const {
    const auto It = std::lower_bound(FCharTopElements.begin(), FCharTopElements.end(), Element);
    return static_cast<int32_t>(It - FCharTopElements.begin()) + 1;
}

// The way back from ElementToChar for caret places: below 1 gives the first element, past the last
// character gives one past the text.
int32_t TPartsEdit::CharToElement(int32_t CharIndex) const {
    if (CharIndex >= 1 && CharIndex <= FCharLength) return FCharTopElements[static_cast<size_t>(CharIndex - 1)];
    return CharIndex < 1 ? 1 : static_cast<int32_t>(FText.size()) + 1;
}

// Numbers past the last character give a cell one font height wide after the text, which serves as
// the caret's place and as the cell where a composition at the end starts. 0 or less gives the
// whole text area.
TRect TPartsEdit::GetCharRect(int32_t N) const {
    if (N <= 0) return FEditRect;
    TRect R = FEditRect;
    if (N <= FCharLength) {
        R.Left = FEditRect.Left + GetCharsWidth(N - 1) - FScrollVolume;
        R.Right = R.Left + FCharWidths[static_cast<size_t>(N - 1)];
    } else {
        R.Left = FEditRect.Left + GetCharsWidth(FCharLength) - FScrollVolume;
        R.Right = R.Left + FCust.FontHeight;
    }
    return R;
}

// Left edge of the head icon, or of the first character when there is no icon. The scroll counts
// in the default alignment alone; the other two are placed from the text's total width.
int32_t TPartsEdit::DrawStartX() const {
    switch (Alignment) {
        case amCentering:
            return FEditRect.Left +
                   (W(FEditRect) - (GetAllCharsWidth() + (HeadIconStr.empty() ? 0 : FCust.FontHeight))) / 2;
        case amJituki:
            // The head icon goes before the text: the two end together at the right edge (the
            // text alone there would push its end past the field behind the icon).
            return FEditRect.Right - GetAllCharsWidth() -
                   (HeadIconStr.empty() ? 0 : FCust.FontHeight + FCust.HalfFontHeight);
        default:
            return FEditRect.Left + FCust.HeadSpace - FScrollVolume;
    }
}

TRect TPartsEdit::GetCaretRect() const {
    const int32_t FH = FCust.FontHeight;
    TRect R = FEditRect;
    // The caret stands out of the text line by this much above and below: with a 20-pixel font by
    // 2 pixels, or by 6 when LongCaret is set.
    const int32_t Extra = Trunc(FH * (LongCaret ? 0.3 : 0.1));
    R.Top -= Extra;
    R.Bottom += Extra;
    // GetCharRect has the HeadSpace and the scroll in it already. The other alignments start from
    // the text's own left edge, so the HeadSpace inside GetCharsWidth has to come off again.
    if (Alignment == amTentuki)
        R.Left = GetCharRect(FCaretCharIndex).Left;
    else if (Alignment == amJituki)
        R.Left = FEditRect.Right - GetAllCharsWidth() - FCust.HeadSpace + GetCharsWidth(FCaretCharIndex - 1);
    else
        R.Left = DrawStartX() + (HeadIconStr.empty() ? 0 : FH + FCust.HalfFontHeight) + GetCharsWidth(FCaretCharIndex - 1) -
                 FCust.HeadSpace;
    // At least 2 pixels wide: for a 10-pixel font the ratio alone would give 1.
    R.Right = R.Left + std::max(Trunc(FH * 0.15), 2);
    return R;
}

void TPartsEdit::SetScrollVolume(int32_t Value) { FScrollVolume = std::clamp(Value, 0, FMaxScrollVolume); }

void TPartsEdit::AdjustScroll() {
    const int32_t Width = W(FEditRect);
    // No width means that the field has not been laid out; the scroll is settled by the layout
    // later.
    if (Width == 0) return;
    // A start-aligned text counts as fitting only with one font height to spare: the strip that
    // covers the right end of the text area would otherwise hide its last character and the caret
    // after it, with no scroll to bring them out.
    const int32_t Room = Alignment == amTentuki ? FCust.FontHeight : 0;
    if (FCaretCharIndex <= 1 || GetAllCharsWidth() + Room <= Width) {
        FScrollVolume = 0;
        return;
    }
    // Scrolls just far enough to bring the caret into view. With a width of 200, a font height of
    // 20 and a HeadSpace of 5, a caret at 305 sets the scroll to 125, which shows it at 180.
    // Moving it back to 105 then sets 100, which puts it at the left end.
    const int32_t x = GetCharsWidth(FCaretCharIndex - 1);
    int32_t Scroll = FScrollVolume;
    if (x - FCust.HeadSpace < Scroll) Scroll = x - FCust.HeadSpace;
    if (x - Scroll > Width - FCust.FontHeight) Scroll = x + FCust.FontHeight - Width;
    SetScrollVolume(Scroll);
}

// --- Caret and selection ------------------------------------------------------------------------

void TPartsEdit::SetCaretCharIndex(int32_t Value) {
    if (Value == INT_MAX) Value = FCharLength + 1;
    // Setting the place where the caret already is leaves the selection alone; any other value
    // goes through MoveCaret and drops it.
    if (Value == FCaretCharIndex) return;
    MoveCaret(Value, false);
}

// The common way to move the caret: it clamps the index, keeps the character index and the element
// in step, scrolls, and then either stretches the selection from the anchor or drops it. It
// requests no repaint, which is left to the caller.
void TPartsEdit::MoveCaret(int32_t CharIndex, bool Select) {
    if (CharIndex == INT_MAX) CharIndex = FCharLength + 1;
    CharIndex = std::clamp(CharIndex, 1, FCharLength + 1);
    FCaretCharIndex = CharIndex;
    FCaretElement = CharToElement(CharIndex);
    if (CharIndex == 1) FScrollVolume = 0;
    else AdjustScroll();
    if (Select) {
        // The anchor is a caret place and the selection is a range of characters, both ends
        // included. Anchor 3 and caret 6 select 3 to 5; anchor 5 and caret 2 select 2 to 4 after
        // the swap. With the caret back on the anchor the start passes the end, so nothing is
        // selected.
        int32_t Start = FAnchorCharIndex, End = FCaretCharIndex - 1;
        if (End < Start) {
            std::swap(Start, End);
            ++Start;
            --End;
        }
        FSelected = Start <= End;
        FSelStartCharIndex = Start;
        FSelEndCharIndex = End;
        FSelStartElement = CharToElement(Start);
        // The last element before the next character, so a surrogate pair or a combining mark at
        // the end is selected whole.
        FSelEndElement = CharToElement(End + 1) - 1;
    } else {
        FSelected = false;
        // The anchor follows the caret, ready for the next Shift move or drag to start from here.
        FAnchorCharIndex = FCaretCharIndex;
    }
}

void TPartsEdit::SelectAll() {
    FAnchorCharIndex = 1;
    MoveCaret(FCharLength + 1, true);
}

// Drops the selection by putting the caret after the text, so the caret moves too.
void TPartsEdit::SelectClear() {
    MoveCaret(FCharLength + 1, false);
}

void TPartsEdit::PositionClear() {
    FCaretCharIndex = 1;
    FCaretElement = 1;
    FScrollVolume = 0;
    FSelected = false;
    FAnchorCharIndex = 1;
}

// Works out a target without moving anything, so that Jump and Del share the same idea of a
// character, a word and the line's edge. The result is a caret place from 1 to one past the text;
// at either end it equals the present place.
int32_t TPartsEdit::GetJumpElement(bool IsBack, TMoveCaretType Type) const {
    const int32_t Length = static_cast<int32_t>(FText.size());
    if (IsBack) {
        if (FCaretElement <= 1) return 1;
        if (Type == mcChar) return GetCharTopElement(FText, FCaretElement - 1);
        if (Type == mcWord) return GetWordStartElement(FText, FCaretElement - 1);
        return 1;
    }
    if (FCaretElement > Length) return Length + 1;
    if (Type == mcChar) return GetNextCharElement(FText, FCaretElement);
    if (Type == mcWord) return GetWordEndElement(FText, FCaretElement) + 1;
    if (Type == mcLineEdge) return Length + 1;
    return 1;
}

void TPartsEdit::Jump(bool IsBack, TMoveCaretType Type) {
    // With Shift held the move extends the selection from the anchor, otherwise it drops it.
    MoveCaret(ElementToChar(GetJumpElement(IsBack, Type)), FShiftKeyDown);
}

void TPartsEdit::Del(bool IsBack, TMoveCaretType Type) {
    // A selection is what gets deleted, whatever the direction and type asked for.
    if (FSelected) {
        DelSelect();
        return;
    }
    const int32_t Target = GetJumpElement(IsBack, Type);
    // At the edge of the text there is nothing to delete; going on would record an empty undo step
    // and fire OnEdit.
    if (Target == FCaretElement) return;
    DelStartEnd(std::min(Target, FCaretElement), std::max(Target, FCaretElement));
}

void TPartsEdit::DelSelect() {
    // The selection's last element is inside it, while ReplaceText takes an exclusive end, hence
    // the + 1.
    if (FSelected) ReplaceText(FSelStartElement, FSelEndElement + 1, String());
}

void TPartsEdit::DelStartEnd(int32_t StartElement, int32_t EndElement) { ReplaceText(StartElement, EndElement, String()); }

// --- The edit step ------------------------------------------------------------------------------

void TPartsEdit::ReplaceText(int32_t StartElement, int32_t EndElement, const String& Str) {
    // Replaces the elements from StartElement up to but not including EndElement; equal ends
    // insert. Typing, pasting, deleting and composing all come through here. A field that is not
    // editable is left as it is, with no event.
    if (!EditEnable) return;
    const int32_t Before = FCharLength;
    if (EndElement < StartElement) std::swap(StartElement, EndElement);
    const int32_t Length = static_cast<int32_t>(FText.size());
    StartElement = std::clamp(StartElement, 1, Length + 1);
    EndElement = std::clamp(EndElement, 1, Length + 1);
    // A load under StopUndoAdd and the passing states of a composition leave no undo step.
    const bool Record = !StopUndoAdd && !FImeNoUndo;
    RPartsEditTaskOption O;
    // The old caret, selection, scroll and deleted text must be taken before FText changes.
    // Replacing elements 3 to 5 of "abcdef" by "X" stores "cd" as DelStr and leaves "abXef".
    if (Record) {
        O.OldSelected = FSelected;
        O.OldSelStartElement = FSelStartElement;
        O.OldSelEndElement = FSelEndElement;
        O.OldScrollVolume = FScrollVolume;
        O.OldElement = FCaretElement;
        O.DelStartElement = StartElement;
        O.DelEndElement = EndElement;
        O.DelStr = FText.substr(static_cast<size_t>(StartElement - 1), static_cast<size_t>(EndElement - StartElement));
        O.InputStr = Str;
    }
    FText = FText.substr(0, static_cast<size_t>(StartElement - 1)) + Str + FText.substr(static_cast<size_t>(EndElement - 1));
    RefreshCharSize();
    MoveCaret(ElementToChar(StartElement + static_cast<int32_t>(Str.size())), false);
    FSelected = false;
    if (Record) {
        O.NewScrollVolume = FScrollVolume;
        // The caret now stands after the inserted text, so its element is also the exclusive end
        // of that text: 4 in "abXef". Undo cuts there.
        O.NewElement = O.InputEndElement = FCaretElement;
        FUndo->UndoAddPartsEdit(O);
    }
    TextEdited();
    // The events come last, when text, caret and undo step are complete, so a handler may read
    // them.
    if (!DontEditEvent && OnEdit) OnEdit();
    // Reported when exactly one character was there and the field is now empty; clearing a longer
    // text in one step does not count.
    if (Before == 1 && FCharLength == 0 && OnDelOneChar) OnDelOneChar();
}

void TPartsEdit::Input(const String& Str) {
    // A selection is replaced even by an empty string, which deletes it. Without a selection an
    // empty string changes nothing and records nothing.
    if (FSelected) ReplaceText(FSelStartElement, FSelEndElement + 1, Str);
    else if (!Str.empty()) ReplaceText(FCaretElement, FCaretElement, Str);
}

// Puts DelStr back in place of the inserted text: "abXef" with start 3 and end 4 becomes "ab" +
// "cd" + "ef". FText is set directly, since ReplaceText would record the undo as a new step.
void TPartsEdit::UndoPartsEdit(const RPartsEditTaskOption& O) {
    const size_t Tail = std::min(static_cast<size_t>(O.InputEndElement - 1), FText.size());
    FText = FText.substr(0, static_cast<size_t>(O.DelStartElement - 1)) + O.DelStr + FText.substr(Tail);
    RefreshCharSize();
    // Caret, selection and scroll are restored one by one, after RefreshCharSize has the old
    // text's characters. MoveCaret would drop the selection and choose a scroll of its own.
    FCaretElement = O.OldElement;
    FCaretCharIndex = ElementToChar(O.OldElement);
    FAnchorCharIndex = FCaretCharIndex;
    FSelected = O.OldSelected;
    if (FSelected) {
        FSelStartElement = O.OldSelStartElement;
        FSelEndElement = O.OldSelEndElement;
        FSelStartCharIndex = ElementToChar(FSelStartElement);
        FSelEndCharIndex = ElementToChar(FSelEndElement + 1) - 1;
        // The anchor goes to the end of the selection opposite the caret, so that a following
        // Shift move goes on stretching it from the same side.
        FAnchorCharIndex = FCaretCharIndex == FSelStartCharIndex ? FSelEndCharIndex + 1 : FSelStartCharIndex;
    }
    FScrollVolume = std::clamp(O.OldScrollVolume, 0, FMaxScrollVolume);
    DoPaintCue();
}

// Does the replacement again on the old text, so the tail starts at the end of the deleted range
// here, not at the end of the inserted one. The caret goes where the edit left it, without a
// selection.
void TPartsEdit::RedoPartsEdit(const RPartsEditTaskOption& O) {
    const size_t Tail = std::min(static_cast<size_t>(O.DelEndElement - 1), FText.size());
    FText = FText.substr(0, static_cast<size_t>(O.DelStartElement - 1)) + O.InputStr + FText.substr(Tail);
    RefreshCharSize();
    FSelected = false;
    FCaretElement = O.NewElement;
    FCaretCharIndex = ElementToChar(O.NewElement);
    FAnchorCharIndex = FCaretCharIndex;
    FScrollVolume = std::clamp(O.NewScrollVolume, 0, FMaxScrollVolume);
    DoPaintCue();
}

void TPartsEdit::Undo() {
    if (EditEnable) FUndo->ExecuteUndo();
}
void TPartsEdit::Redo() {
    if (EditEnable) FUndo->ExecuteRedo();
}
bool TPartsEdit::CanUndo() const { return FUndo->CanUndo(); }
bool TPartsEdit::CanRedo() const { return FUndo->CanRedo(); }
void TPartsEdit::UndoClear() { FUndo->Clear(); }

void TPartsEdit::SetText(const String& Value) {
    // A field that cannot be edited still shows what its owner sets, but without an undo step or
    // OnEdit, and from the beginning of the text.
    if (!EditEnable) {
        FText = Value;
        RefreshCharSize();
        FScrollVolume = 0;
        return;
    }
    // Loads even a text equal to the present one, with the caret after it. The flag is cleared
    // after OnEdit, so an edit made by the handler is not recorded either, and the next SetText is
    // an ordinary step again.
    if (StopUndoAdd) {
        FText = Value;
        RefreshCharSize();
        FCaretCharIndex = FCharLength + 1;
        FCaretElement = static_cast<int32_t>(FText.size()) + 1;
        FAnchorCharIndex = FCaretCharIndex;
        FSelected = false;
        FScrollVolume = 0;
        AdjustScroll();
        if (!DontEditEvent && OnEdit) OnEdit();
        StopUndoAdd = false;
        return;
    }
    // The same text adds no undo step and fires no event.
    if (Value == FText) return;
    ReplaceText(1, static_cast<int32_t>(FText.size()) + 1, Value);
    // A whole new text is placed afresh, as above: the old text's scroll could leave a long text
    // shown by its last character alone, the caret at the left edge.
    FScrollVolume = 0;
    AdjustScroll();
}

// --- Clipboard ----------------------------------------------------------------------------------

String TPartsEdit::GetSelectText() const {
    // Both ends belong to the selection, so the length is their difference plus one.
    if (!FSelected) return String();
    return FText.substr(static_cast<size_t>(FSelStartElement - 1),
                        static_cast<size_t>(FSelEndElement - FSelStartElement + 1));
}

void TPartsEdit::Copy() {
    if (FSelected && !Masked) All_TextToClipboard(GetSelectText());
}

void TPartsEdit::Cut() {
    // A masked field stops before the deletion as well; otherwise Cut would remove text that was
    // not copied.
    if (!FSelected || Masked) return;
    All_TextToClipboard(GetSelectText());
    DelSelect();
}

void TPartsEdit::Paste() {
    String S = All_TextFromClipboard();
    // One line: the text up to its first line break.
    const size_t Break = S.find_first_of(u"\r\n");
    if (Break != String::npos) S.erase(Break);
    if (IsNumber) {
        // Digits copied from a manuscript are full-width: they paste as the digits they are.
        for (Char& C : S)
            if (C >= 0xFF0B && C <= 0xFF19 && IsNumberChar(static_cast<Char>(C - 0xFEE0))) C = static_cast<Char>(C - 0xFEE0);
        // What is still no number character is dropped wherever it stands: a full-width "１，２５０円"
        // pastes as "1250".
        std::erase_if(S, [](Char C) { return !IsNumberChar(C); });
    }
    Input(S);
}

// --- Keys ---------------------------------------------------------------------------------------

bool TPartsEdit::PopupMenuShowing() const { return FFormPopupMenu && FFormPopupMenu->NoActiveFormShowing(); }

void TPartsEdit::PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) {
    // Keys count for the focused field alone. The rest has three stages: an open menu takes the
    // key, then typed characters arrive with Key 0, then command keys are looked up with their
    // modifiers.
    if (!Active()) return;
    FShiftKeyDown = Shift.Contains(ssShift);
    // The menu is shown without taking the focus, so its keys arrive here and are passed on. While
    // it is open no other key reaches the text.
    if (PopupMenuShowing()) {
        if (Key == VkReturn) FFormPopupMenu->ExecuteMenuItemByKey();
        else if (Key == VkEscape) FFormPopupMenu->HideNoActiveForm();
        else if (Key == VkUp) FFormPopupMenu->MenuUp();
        else if (Key == VkDown) FFormPopupMenu->MenuDown();
        return;
    }
    if (Key == 0) {
        // Control characters and DEL are not text; deleting and the like come as keys with a code.
        if (KeyChar.empty() || KeyChar[0] < 0x20 || KeyChar[0] == 0x7F) return;
        if (IsNumber && !IsNumberChar(KeyChar[0])) return;
        const int32_t Kind = GetCharKindAt(KeyChar, 1);
        if (Kind == 1 || Kind == 3 || Kind == 4 || Kind == 5 || Kind == 6 || Kind == 7) {
            // The flag stands during the edit and the events it fires, and is taken back right
            // after.
            FEditKeyDoing = true;
            Input(KeyChar);
            FEditKeyDoing = false;
            DoPaintCue();
        }
        return;
    }
    if (Key >= 256) return;
    // The modifiers go into bits above the key's byte, so one switch tells the combinations apart:
    // Ctrl+Shift+Z is 0x5A + 0x2000 + 0x4000 = 0x605A. A combination without a case, such as one
    // with Alt, does nothing.
    int32_t Code = Key;
    if (Shift.Contains(ssShift)) Code += 0x2000;
    if (Shift.Contains(ssCtrl)) Code += 0x4000;
    if (Shift.Contains(ssAlt)) Code += 0x8000;
    FEditKeyDoing = true;
    bool Handled = true;
    switch (Code) {
        case VkBack: Del(true, mcChar); break;
        case VkReturn:
            if (OnReturn) OnReturn();
            break;
        // The plain and the Shift form share a case because Jump reads FShiftKeyDown, set above,
        // to decide between moving and selecting.
        case VkEnd: case 0x2000 + VkEnd: Jump(false, mcLineEdge); break;
        case VkHome: case 0x2000 + VkHome: Jump(true, mcLineEdge); break;
        case VkLeft: case 0x2000 + VkLeft: Jump(true, mcChar); break;
        case VkRight: case 0x2000 + VkRight: Jump(false, mcChar); break;
        case VkDelete: Del(false, mcChar); break;
        case 0x2000 + VkBack: Del(true, mcLineEdge); break;
        case 0x2000 + VkDelete: Del(false, mcLineEdge); break;
        case 0x4000 + VkBack: Del(true, mcWord); break;
        case 0x4000 + VkLeft: Jump(true, mcWord); break;
        case 0x4000 + VkRight: Jump(false, mcWord); break;
        case 0x4000 + VkDelete: Del(false, mcWord); break;
        case 0x4041: SelectAll(); break;
        case 0x4043: Copy(); break;
        case 0x4056: Paste(); break;
        case 0x4058: Cut(); break;
        case 0x405A: Undo(); break;
        case 0x605A: Redo(); break;
        default: Handled = false;
    }
    FEditKeyDoing = false;
    // A key without a case asks for no repaint.
    if (Handled) DoPaintCue();
}

void TPartsEdit::PartsKeyUp(uint16_t, TShiftState) {
    // The release of any key clears the flag; the next key press sets it again from its own shift
    // state.
    if (Active()) FShiftKeyDown = false;
}

// --- Mouse --------------------------------------------------------------------------------------

bool TPartsEdit::IncludeButtonRect(TPoint P, TPartsEditButtonKind Kind) const {
    return Button(Kind).Visible && IsPointInRect(P, Button(Kind).ButtonRect);
}

void TPartsEdit::ButtonMouseDownHoverClear() {
    for (RPartsEditButton& B : FButtons) B.IsDown = B.IsHover = false;
}

bool TPartsEdit::IncludeEnabled(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    // A left press on an enabled button is answered with false here; one on a disabled button goes
    // on to the base's own test. The parameter hides the Button() accessor, which is why the state
    // is read through ButtonEnable.
    if (Button == mbLeft)
        for (int32_t k = 0; k < PartsEditButtonCount; ++k) {
            const auto Kind = static_cast<TPartsEditButtonKind>(k);
            if (IncludeButtonRect(P, Kind) && ButtonEnable(Kind)) return false;
        }
    return TPartsBase::IncludeEnabled(Button, Shift, P, Q);
}

bool TPartsEdit::ResearchActiveEnable(TPoint P) {
    for (int32_t k = 0; k < PartsEditButtonCount; ++k) {
        const auto Kind = static_cast<TPartsEditButtonKind>(k);
        // A press on any visible button leaves the focus where it is.
        if (IncludeButtonRect(P, Kind)) return false;
    }
    return TPartsBase::ResearchActiveEnable(P);
}

// Double clicks are for picking a word, so they are allowed in the text area and refused on the
// buttons.
bool TPartsEdit::GetMouseDoubleClickEnable(TMouseButton, TShiftState, TPoint P, TPoint) {
    for (int32_t k = 0; k < PartsEditButtonCount; ++k)
        if (IncludeButtonRect(P, static_cast<TPartsEditButtonKind>(k))) return false;
    return IsPointInRect(P, FEditRect);
}

void TPartsEdit::PartsChangeCursor(TShiftState, TPoint P, TPoint, TCursor& MouseCursor) {
    for (int32_t k = 0; k < PartsEditButtonCount; ++k)
        if (IncludeButtonRect(P, static_cast<TPartsEditButtonKind>(k))) {
            MouseCursor = crArrow;
            return;
        }
    // The text cursor appears when a click would really place a caret: in a focused, editable
    // field.
    if (Active() && EditEnable && IsPointInRect(P, FEditRect)) MouseCursor = crIBeam;
}

void TPartsEdit::PartsMouseMove(TShiftState, TPoint P, TPoint) {
    bool Changed = false;
    // All buttons are looked at, so that leaving one for another clears the first. The repaint is
    // requested only when some state changed.
    for (RPartsEditButton& B : FButtons) {
        const bool Hover = B.Visible && IsPointInRect(P, B.ButtonRect);
        if (Hover != B.IsHover) {
            B.IsHover = Hover;
            Changed = true;
        }
    }
    if (Changed) DoPaintCue();
}

void TPartsEdit::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    // With the menu open, a press just closes it; the caret and the buttons are not touched.
    if (HideNoActiveForm()) return;
    TPartsBase::PartsMouseDown(Button, Shift, P, Q);
    if (Button != mbLeft) return;
    for (RPartsEditButton& B : FButtons) {
        if (!B.Visible || !IsPointInRect(P, B.ButtonRect)) continue;
        if (!B.Enable) return;
        B.IsDown = true;
        if (B.OnMouseDown) {
            B.OnMouseDown();
            if (Form()) Form()->ExecuteMouseUpDone();
        }
        DoPaintCue();
        return;
    }
    // The padding belongs to the field for activating it, but a press there leaves the caret where
    // it is.
    if (!IsPointInRect(P, FEditRect)) return;
    // Past the last character the caret goes to the end. Otherwise it goes before the first
    // character whose 60 percent mark is not yet passed: for a character 20 wide at 100, a press
    // at 112 lands before it and one at 113 after it.
    int32_t N = FCharLength + 1;
    for (int32_t i = 1; i <= FCharLength; ++i) {
        const TRect R = GetCharRect(i);
        if (R.Left + Trunc(FCharWidths[static_cast<size_t>(i - 1)] * 0.6) >= P.X) {
            N = i;
            break;
        }
    }
    // Also sets the anchor, from which a drag goes on to select.
    MoveCaret(N, false);
    DoPaintCue();
}

void TPartsEdit::PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    TPartsBase::PartsMouseUp(Button, Shift, P, Q);
    if (Button == mbLeft) {
        bool Changed = false;
        // The pressed state ends for a release anywhere, but a click needs the release over the
        // same button. IsDown is cleared before the handler runs, so the button is already up if
        // the handler repaints.
        for (RPartsEditButton& B : FButtons) {
            if (!B.IsDown) continue;
            B.IsDown = false;
            Changed = true;
            if (B.OnMouseClick && IsPointInRect(P, B.ButtonRect)) B.OnMouseClick();
        }
        if (Changed) DoPaintCue();
    } else if (Button == mbRight && Active() && EditEnable && Include(P)) {
        ShowPopupMenu(Q);
    }
}

void TPartsEdit::PartsMouseDrag(TShiftState, TPoint P, TPoint) {
    // Goes by where the button went down, not by where the pointer is now: a drag begun in the
    // field goes on outside it, and one begun elsewhere selects nothing here.
    if (!Form() || !IsPointInRect(Form()->Mouse.MouseDownPointOnWindow, FAllRect)) return;
    if (Form()->Mouse.MouseDownButton != mbLeft) return;
    const int32_t x = P.X, x0 = Form()->Mouse.MouseDownPointOnWindow.X;
    // The side of the press point decides the rule. Leftwards, with the anchor at 4 and the
    // pointer in character 2, the caret goes to 3 and just character 3 is selected; character 2
    // joins when the pointer reaches character 1.
    if (x < x0) {
        if (x > FEditRect.Left + FCust.HeadSpace - FScrollVolume) {
            int32_t n = FCharLength;
            for (int32_t i = 1; i <= FCharLength; ++i)
                if (GetCharRect(i).Right >= x) {
                    n = i;
                    break;
                }
            // Leftwards the character under the pointer joins the selection only past the edge.
            MoveCaret(x >= FEditRect.Left ? std::min(n + 1, FAnchorCharIndex) : n, true);
        } else {
            MoveCaret(1, true);
        }
    } else {
        if (x < FEditRect.Left + FCust.HeadSpace + GetAllCharsWidth() - FScrollVolume) {
            // Rightwards the caret goes before the character under the pointer, so a character is
            // selected once the pointer has passed its right edge.
            int32_t n = FCharLength + 1;
            for (int32_t i = 1; i <= FCharLength; ++i)
                if (x < GetCharRect(i).Right) {
                    n = i;
                    break;
                }
            MoveCaret(n, true);
        } else {
            MoveCaret(FCharLength + 1, true);
        }
    }
    DoPaintCue();
}

void TPartsEdit::PartsMouseDoubleClick(TPoint, TPoint) {
    if (!Active()) return;
    // The word is sought at the caret, so this depends on the press before it having put the caret
    // under the pointer.
    const RRange R = GetWordRange(FText, FCaretElement, {}, false, false);
    if (R.StartPosition <= 0 || R.EndPosition < R.StartPosition) return;
    FAnchorCharIndex = ElementToChar(R.StartPosition);
    // The word's last element is included in the range, so the caret goes to the one after it. The
    // anchor stays at the word's start and a Shift move can go on from there.
    MoveCaret(ElementToChar(R.EndPosition + 1), true);
    DoPaintCue();
}

void TPartsEdit::PartsMouseTripleClick(TPoint, TPoint) {
    if (!Active()) return;
    SelectAll();
    DoPaintCue();
}

void TPartsEdit::PartsMouseWheel(TShiftState, int32_t WheelDelta, TPoint P, TPoint) {
    if (!Include(P) || GetAllCharsWidth() < W(FEditRect)) return;
    const int32_t Old = FScrollVolume;
    // One font height for each wheel event, whatever its delta; SetScrollVolume keeps it within
    // the limits. The caret stays where it is, and the next caret movement scrolls back to it.
    SetScrollVolume(FScrollVolume + (WheelDelta < 0 ? FCust.FontHeight : -FCust.FontHeight));
    if (Old != FScrollVolume) DoPaintCue();
}

void TPartsEdit::GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) {
    TPartsBase::GetHintWindowPosition(HintPointOnWindow, HintPointOnScreen, HintInfo);
    for (int32_t k = 0; k < PartsEditButtonCount; ++k) {
        const auto Kind = static_cast<TPartsEditButtonKind>(k);
        if (!IncludeButtonRect(HintPointOnWindow, Kind)) continue;
        if (OnGetHintText) OnGetHintText(k, HintInfo.HintText);
        // The hint is placed by the button's rectangle only if the owner gave a text for that
        // button.
        if (!HintInfo.HintText.empty()) GetHintWindowPositionByRect(ButtonRect(Kind), HintPointOnScreen, HintInfo);
        return;
    }
}

// --- Right-button menu --------------------------------------------------------------------------

bool TPartsEdit::HideNoActiveForm() {
    if (!PopupMenuShowing()) return false;
    FFormPopupMenu->HideNoActiveForm();
    return true;
}

void TPartsEdit::ShowPopupMenu(TPoint Q) {
    // Built at the first use and kept. Its handlers capture this part, which owns the menu.
    // Colours and font are set on every opening, since they may have changed in between.
    if (!FFormPopupMenu) {
        FFormPopupMenu = std::make_unique<TFormMenu>(nullptr);
        FFormPopupMenu->SetOwner(Form());
        FFormPopupMenu->IsBorderLineMinimum = false;
        FFormPopupMenu->SetBorderLineWidth(2);
        FFormPopupMenu->BorderLineCornerWidth = 0;
        FFormPopupMenu->ShortcutVisible = true;
        FFormPopupMenu->OnMenuClick = [this](const RMenuItem& Item) { PopupMenuClick(Item); };
        FFormPopupMenu->MakeMenuByConst(PartsEditMenuTable(), PartsEditMenuCommandItems());
        FFormPopupMenu->OnRefreshMenuItem = [this](RMenuItem& Item) { RefreshPopupMenuItem(Item); };
    }
    // A font height of 0 says that no set of its own was given to the menu, which then takes the
    // field's.
    FFormPopupMenu->SetCust(CustPopupMenu.FontHeight > 0 ? CustPopupMenu : FCust);
    FFormPopupMenu->ExecuteMenu(TPoint{Q.X, Q.Y + FCust.FontHeight}, 0, 0, -1, false);
}

void TPartsEdit::RefreshPopupMenuItem(RMenuItem& Item) {
    switch (Item.CommandNo) {
        // Undo and redo are offered by the state of the undo steps, paste by the clipboard, and
        // select all whenever there is text.
        case 0: case 1: Item.Enable = !GetSelectText().empty(); break;
        case 2: Item.Enable = All_HasClipboardText(); break;
        case 3: Item.Enable = CanUndo(); break;
        case 4: Item.Enable = CanRedo(); break;
        default: Item.Enable = !FText.empty();
    }
}

void TPartsEdit::PopupMenuClick(const RMenuItem& Item) {
    switch (Item.CommandNo) {
        case 0: Cut(); break;
        case 1: Copy(); break;
        case 2: Paste(); break;
        case 3: Undo(); break;
        case 4: Redo(); break;
        case 5: SelectAll(); break;
        default: break;
    }
    // The menu was a window of its own, so the form is brought forward again and painted at once
    // to show the result.
    if (Form()) {
        Form()->BringToFront();
        Form()->FormPaint();
    }
}

// --- IME ----------------------------------------------------------------------------------------

bool TPartsEdit::ImeInlineActive() const {
    // The end stays 0 until composition text has been put into the field, so a composition that
    // has just started, or one shown by the input method itself, does not count.
    return PartsImeOwner == this && PartsEditImeStartElement > 0 && PartsEditImeEndElement > 0;
}

void TPartsEdit::PartsImeStart(void* Handle) {
    // Hands the field's font, colour and caret cell to the shared input state before the
    // composition starts, and makes this part the owner. The later steps do nothing to the text of
    // a field that is not the owner.
    if (!Active()) return;
    ImeVertical = false;
    ImeFontName = FCust.FontName;
    ImeFontLeading = FCust.Leading;
    ImeFontHeight = FCust.FontHeight;
    ImeUnderlinePositionRatio = 0.55f;
    ImeUnderlineColor = FCust.FrontColor;
    ImeCaretRect = GetCharRect(FCaretCharIndex);
    // A composition replaces the selection: it starts where the selection starts.
    PartsEditImeStartElement = FSelected ? FSelStartElement : FCaretElement;
    PartsEditImeEndElement = 0;
    PartsImeOwner = this;
    PartsEditImeCandidateRect = ImeCaretRect;
    PartsEditImeFirstUpdate = true;
    // The snapshot is not taken here but before the first composition text goes in, so a
    // composition that puts nothing into the field has nothing to restore.
    FImeSnapshotTaken = false;
    if (Form()) Form()->SetImeCursorRect(PartsEditImeCandidateRect);
    ImeStartComposition(Handle, nullptr);
}

void TPartsEdit::CommitInlineSnapshot() {
    // Keeps the first state of a composition. Later updates find composition text in the field,
    // which must not become the text a cancel returns to.
    if (FImeSnapshotTaken) return;
    FImeSnapshotTaken = true;
    FImeSnapshotText = FText;
    FImeSnapshotSelected = FSelected;
    FImeSnapshotSelStart = FSelStartElement;
    FImeSnapshotSelEnd = FSelEndElement;
    FImeSnapshotCaretElement = FCaretElement;
    FImeSnapshotScroll = FScrollVolume;
}

void TPartsEdit::PartsImeExecute(void* Handle) {
    if (PartsImeOwner != this || !EditEnable) return;
    const RImeExecuteResult R = ImeComposition(Handle, 0, PartsEditImeStartElement);
    const bool Inline = ImeTrueInline;
    // One message may bring both a finished result and the start of the next composition. The
    // result is dealt with first, so the new composition is put after it and gets a snapshot that
    // contains it.
    if (!R.ImeResultStr.empty()) {
        // The composition text is taken out before the result goes in; otherwise both would stand
        // in the field and the undo step would start from a text the user never finished.
        if (Inline && FImeSnapshotTaken) RestoreImeSnapshot();
        FEditKeyDoing = true;
        Input(R.ImeResultStr);
        FEditKeyDoing = false;
        PartsEditImeStartElement = FCaretElement;
        PartsEditImeEndElement = 0;
        DoPaintCue();
    }
    if (Inline) {
        // An empty composition string still has work to do when earlier composition text stands in
        // the field: it has to be removed.
        if (!R.ImeStr.empty() || PartsEditImeEndElement > 0) {
            CommitInlineSnapshot();
            // Keeps ReplaceText from recording the passing states. The flag must be lowered again
            // before the next real edit, or that edit could not be undone.
            FImeNoUndo = true;
            // Each update removes the previous composition text and inserts the new one whole.
            // Text put in at 5 with two elements ends at 7, and the next update deletes 5 and 6.
            if (PartsEditImeEndElement > 0) DelStartEnd(PartsEditImeStartElement, PartsEditImeEndElement);
            if (!R.ImeStr.empty()) {
                // Just the first update can still find the selection the composition replaces; the
                // insertion drops it. The start is read again afterwards, since the deletion moves
                // the caret.
                if (FSelected) DelSelect();
                PartsEditImeStartElement = FCaretElement;
                FEditKeyDoing = true;
                Input(R.ImeStr);
                FEditKeyDoing = false;
                PartsEditImeEndElement = PartsEditImeStartElement + static_cast<int32_t>(R.ImeStr.size());
                // The caret of the composition as the input method places it.
                MoveCaret(ElementToChar(PartsEditImeStartElement + std::clamp(ImeInfo.ImeCursorPos, 0,
                                                                              static_cast<int32_t>(R.ImeStr.size()))),
                          false);
            } else {
                PartsEditImeEndElement = 0;
            }
            FImeNoUndo = false;
            // Thumb shift: an intermediate state that ends in a full-width letter is not painted
            // (the next key turns it into kana).
            const bool ThumbShiftLetter = AppOption().Oyayubi && Form() && Form()->KeyDownShift().IsEmpty() &&
                                          !R.ImeStr.empty() &&
                                          GetCharKindAt(R.ImeStr, static_cast<int32_t>(R.ImeStr.size())) == 11;
            if (!ThumbShiftLetter) DoPaintCue();
        }
    } else if (PartsEditImeFirstUpdate) {
        // When the input method shows the composition itself, the field is painted once at the
        // first update, which takes its caret away; the text does not change.
        PartsEditImeFirstUpdate = false;
        DoPaintCue();
    }
    // The input method places its lists by the cell where the composition starts.
    PartsEditImeCandidateRect = GetCharRect(ElementToChar(PartsEditImeStartElement));
    SetImeCandidatePosByRect(Handle, PartsEditImeCandidateRect);
}

void TPartsEdit::RestoreImeSnapshot() {
    // Back to the text before the composition; the result is then recorded as one step.
    FText = FImeSnapshotText;
    // The character table has to belong to the restored text before the elements are turned into
    // characters below.
    RefreshCharSize();
    FCaretElement = FImeSnapshotCaretElement;
    FCaretCharIndex = ElementToChar(FCaretElement);
    FScrollVolume = std::clamp(FImeSnapshotScroll, 0, FMaxScrollVolume);
    FSelected = FImeSnapshotSelected;
    FSelStartElement = FImeSnapshotSelStart;
    FSelEndElement = FImeSnapshotSelEnd;
    FSelStartCharIndex = ElementToChar(FSelStartElement);
    FSelEndCharIndex = ElementToChar(FSelEndElement + 1) - 1;
    FAnchorCharIndex = !FSelected                              ? FCaretCharIndex
                       : FCaretCharIndex == FSelStartCharIndex ? FSelEndCharIndex + 1
                                                               : FSelStartCharIndex;
    // Lets the next composition take a snapshot of its own, and tells PartsImeEnd that there is
    // nothing left to undo.
    FImeSnapshotTaken = false;
}

void TPartsEdit::PartsImeCommit() {
    if (PartsImeOwner != this) return;
    // Turns an unfinished composition into ordinary text. It has to be read first, because
    // restoring the snapshot takes it out of the field; it then goes in again through Input as one
    // undo step.
    String Composition;
    if (FImeSnapshotTaken && PartsEditImeEndElement > PartsEditImeStartElement)
        Composition = FText.substr(static_cast<size_t>(PartsEditImeStartElement - 1),
                                   static_cast<size_t>(PartsEditImeEndElement - PartsEditImeStartElement));
    else if (!ImeTrueInline)
        Composition = ImeInfo.ImeStr;
    if (FImeSnapshotTaken) RestoreImeSnapshot();
    if (!Composition.empty()) {
        FEditKeyDoing = true;
        Input(Composition);
        FEditKeyDoing = false;
    }
    // The field gives up the composition before the input method is told to drop it, so that a
    // message caused by the drop finds no owner and cannot insert or restore the text a second
    // time.
    PartsEditImeStartElement = PartsEditImeEndElement = 0;
    PartsImeOwner = nullptr;
    ImeEndComposition();
    Vcl_ImeDropComposition();
    DoPaintCue();
}

void TPartsEdit::PartsImeEnd(void*) {
    // A committed result has already cleared the snapshot flag, so a normal end changes no text. A
    // flag still standing means that the composition was given up.
    if (PartsImeOwner == this && FImeSnapshotTaken) {
        // Cancelled composition: the text as it was before it, with the selection it replaced.
        RestoreImeSnapshot();
        if (!DontEditEvent && OnEdit) OnEdit();
    }
    ImeEndComposition();
    if (PartsImeOwner == this) {
        PartsEditImeStartElement = PartsEditImeEndElement = 0;
        PartsImeOwner = nullptr;
    }
    DoPaintCue();
}

// --- Drawing ------------------------------------------------------------------------------------

void TPartsEdit::DrawImeUnderlines() {
    if (!Active() || !ImeInlineActive()) return;
    for (const RImeUnderlineInfo& U : ImeUnderlineInfos) {
        // The ranges are elements of the whole text, not of the composition. Those that lie
        // outside the present text are passed over, as the text may be shorter by now.
        if (U.EndElement <= 0 || U.StartElement < 1 || U.StartElement > static_cast<int32_t>(FText.size())) continue;
        const int32_t First = ElementToChar(U.StartElement);
        if (First > FCharLength) continue;
        // The underline's last element is included, so the character is the one before the next
        // start; it is held to the end of the text.
        const int32_t Last = std::min(ElementToChar(U.EndElement + 1) - 1, FCharLength);
        TRect R{GetCharRect(First).Left, FEditRect.Top, GetCharRect(std::max(Last, First)).Right, FEditRect.Bottom};
        R.Bottom -= Trunc(FCust.FontHeight * 0.1);
        RLineProperty Line = U.LineProperty;
        Line.Color = FCust.FrontColor;
        AllDrawLinePropertyOnRect(R, FEditRect, Line, false, FCust.FontHeight, 0, 0);
    }
}

void TPartsEdit::DrawButton(TPartsEditButtonKind Kind, TAlphaColor TextColor, TAlphaColor BackColor,
                            TAlphaColor GroundColor) {
    const RPartsEditButton& B = Button(Kind);
    if (!B.Visible) return;
    const bool Inner = Kind != ebkOutLeft && Kind != ebkOutRight;
    // The fill hides text that ran on under the button. With round corners it is left out, since a
    // square fill would reach into them.
    if (Inner && !FrameLineRound) AllDrawFillRect(B.ButtonRect, BackColor);
    // This one glyph is drawn at the smaller caption height and moved down a little.
    const bool IsDrop = B.IconStr.size() == 1 && B.IconStr[0] == DropGlyph;
    const int32_t h = IsDrop ? FCust.CaptionFontHeight : FCust.FontHeight;
    const int32_t x = B.ButtonRect.Left;
    int32_t y = B.ButtonRect.Top + (H(B.ButtonRect) - FCust.FontHeight) / 2;
    if (IsDrop) y += Trunc(FCust.CaptionFontHeight * 0.1);
    // A button held down is drawn two pixels lower.
    if (B.IsDown) y += 2;
    if (B.Enable && B.IsHover) {
        // The highlight is wider than the glyph by g on each side: for a 20-pixel glyph 5 inside
        // the field, where room is short, and 10 for the outer buttons.
        const int32_t g = Trunc(h * (Inner ? 0.25 : 0.5));
        const TAlphaColor Hover = Active() ? B.HoverBackColorActive : B.HoverBackColorDeactive;
        AllDrawFillRoundRect(TRect{x - g, y - g, x + h + g, y + h + g}, g,
                             Hover != 0 ? Hover : BlendAlphaColor(TextColor, GroundColor, 0.85f));
    }
    // A disabled button is grey even if it has a colour of its own; that colour in turn comes
    // before the field's text colour.
    const TAlphaColor Glyph = !B.Enable ? FCust.HalfColor : B.IconTextColor != 0 ? B.IconTextColor : TextColor;
    AllDrawMark(B.IconStr, String(), x, y, h, Glyph);
}

// Works from back to front: background, selection, text, then fills over whatever ran past the
// text area, caret, right margin, frame and buttons. Moving a step changes what covers what.
void TPartsEdit::DrawBody() {
    if (!Visible) return;
    const RCust& C = FCust;
    const int32_t FH = C.FontHeight;
    TAlphaColor TextColor, BackColor;
    if (!Enable) {
        TextColor = C.QuarterBackColor;
        BackColor = C.BackColor;
    } else if (!Active() && NoActiveIsAnotherColor) {
        // The unfocused look exchanges the two colours; the special text colour does not apply
        // there.
        TextColor = C.BackColor;
        BackColor = C.FrontColor;
    } else {
        TextColor = SpecialTextColor != 0 ? SpecialTextColor : C.FrontColor;
        BackColor = C.BackColor;
    }
    const TAlphaColor Ground = C.GroundColor != 0 ? C.GroundColor : C.BackColor;
    if (FrameLineRound) {
        // The corners outside the rounding show the ground, so the whole rectangle gets that
        // colour first.
        AllDrawFillRect(FAllRect, Ground);
        AllDrawFillRoundRect(FAllRect, C.HeadSpace, BackColor);
    } else {
        AllDrawFillRect(FAllRect, BackColor);
    }
    bool DrawDone = false;
    // The owner can draw the content itself by setting DrawDone. The text, the caret and the frame
    // are then left to it, while the buttons are still drawn here.
    if (OnEditPreDraw) OnEditPreDraw(FAllRect, FEditRect, TextColor, BackColor, DrawDone);
    if (!DrawDone) {
        // The hint text for an empty field goes away as soon as the field has the focus, so it
        // does not stand beside the caret.
        if (!Active() && FText.empty() && !EmptyMes.empty()) {
            AllDrawTextOut(EmptyMes, FEditRect.Left + C.HeadSpace, FEditRect.Top + (FH - C.CaptionFontHeight) / 2, false,
                           EmptyFontName.empty() ? C.FontName : EmptyFontName, C.CaptionFontHeight, C.HalfColor, 1);
        } else {
            if (FSelected && FSelStartCharIndex >= 1 && FSelEndCharIndex >= 1) {
                TRect Band{GetCharRect(FSelStartCharIndex).Left, FEditRect.Top, GetCharRect(FSelEndCharIndex).Right,
                           FEditRect.Bottom};
                Band.Left = std::max(Band.Left, FEditRect.Left);
                Band.Right = std::min(Band.Right, FEditRect.Right);
                // A selection scrolled wholly out of view leaves an empty or reversed band after
                // the cut, which is not drawn.
                if (Band.Right > Band.Left)
                    AllDrawFillRectClip(Band, FEditRect, PartsEditSelectColor != 0 ? PartsEditSelectColor : C.AccentColor,
                                        PartsEditSelectOpacity > 0 ? PartsEditSelectOpacity : 0.5f);
            }
            // A scrolled text starts at the text area's left edge: what the scroll moved past it
            // (a character cut by the edge too) is not drawn, so nothing reaches the left button.
            int32_t x = DrawStartX();
            if (!HeadIconStr.empty()) {
                if (x >= FEditRect.Left) AllDrawMark(HeadIconStr, String(), x, FEditRect.Top, FH, TextColor);
                // The place moves on even when the icon was not drawn, so the text keeps its
                // distance from it.
                x += FH + C.HalfFontHeight;
            }
            for (int32_t i = 0; i < FCharLength; ++i) {
                const int32_t w = FCharWidths[static_cast<size_t>(i)];
                if (x < FEditRect.Left) {
                    x += w;
                    continue;
                }
                // A character that starts before the right edge is drawn whole and may run over
                // it; the fills, the right margin strip and the buttons cover the rest.
                if (x > FEditRect.Right) break;
                const int32_t Top = FCharTopElements[static_cast<size_t>(i)];
                const int32_t Next = i + 1 < FCharLength ? FCharTopElements[static_cast<size_t>(i + 1)]
                                                         : static_cast<int32_t>(FText.size()) + 1;
                const String Ch = Masked ? String(MaskChar)
                                         : FText.substr(static_cast<size_t>(Top - 1), static_cast<size_t>(Next - Top));
                // Masking is tested first: a masked icon or emoji must look like any other
                // character, or the drawing would give it away.
                if (!Masked && IsIconSetChar(Ch)) AllDrawMark(Ch, String(), x, FEditRect.Top, FH, TextColor);
                else if (!Masked && IsEmojiAt(Ch, 1)) AllDrawEmoji(Ch, x, FEditRect.Top, FH, true, TextColor, BackColor, true);
                else AllDrawTextOut(Ch, x, FEditRect.Top, false, C.FontName, FH, TextColor, 1);
                x += w;
            }
            if (EditEnable) {
                DrawImeUnderlines();
                // Without a button on the left, the edge and one font height outside the field are
                // painted again, to cover anything drawn there. The right side below does the
                // same.
                if (!Button(ebkInLeft).Visible) {
                    AllDrawFillRect(TRect{FAllRect.Left - FH, FAllRect.Top, FAllRect.Left, FAllRect.Bottom}, Ground);
                    AllDrawFillRect(TRect{FAllRect.Left, FAllRect.Top, FEditRect.Left, FAllRect.Bottom}, BackColor);
                }
                if (!Button(ebkInRight).Visible) {
                    AllDrawFillRect(TRect{FEditRect.Right, FAllRect.Top, FAllRect.Right + FH, FAllRect.Bottom}, Ground);
                    AllDrawFillRect(TRect{FEditRect.Right, FAllRect.Top, FAllRect.Right, FAllRect.Bottom}, BackColor);
                }
                const bool CompositionPending = ImeComposing && !ImeNoCompositionString;
                // When the input method shows the composition in its own way, the field's caret
                // would stand beside it and is hidden. It is also hidden while the left inner
                // button is held.
                if (Active() && (ImeTrueInline || !CompositionPending) && !Button(ebkInLeft).IsDown) {
                    const bool ImeOpen = ImeComposing;
                    TAlphaColor Caret = PartsEditCaretColor != 0 ? PartsEditCaretColor : C.AccentColor;
                    float Opacity = PartsEditCaretOpacity > 0 ? PartsEditCaretOpacity : 1.0f;
                    if (ImeOpen && PartsEditImeCaretColor != 0) Caret = PartsEditImeCaretColor;
                    if (ImeOpen && PartsEditImeCaretOpacity > 0) Opacity = PartsEditImeCaretOpacity;
                    // A wheel scroll leaves the caret where it was: scrolled out, it is not drawn.
                    const TRect CaretClip{FEditRect.Left, FAllRect.Top, FAllRect.Right, FAllRect.Bottom};
                    AllDrawFillRectClip(GetCaretRect(), CaretClip, Caret, Opacity);
                }
            }
        }
        // Drawn after the text and the caret to cut them at the right end. AdjustScroll keeps the
        // caret a whole font height from the edge, so that this strip does not hide it.
        AllDrawFillRectClip(FRightMarginRect, FAllRect, BackColor, 1);
        // The frame comes after the fills above, which reach the field's edges and would cover it.
        if (FrameLineVisible) {
            const int32_t Width = Active() ? 2 : 1;
            const TAlphaColor Color = Active() ? C.FrontColor : C.HalfColor;
            if (FrameLineRound) AllDrawRoundRect(FAllRect, Width, C.HeadSpace, Color);
            else AllDrawFrameRectSolid(FAllRect, Width, Color);
        }
    }
    for (TPartsEditButtonKind Kind : {ebkInLeft, ebkInRight, ebkInRightSecond, ebkInRightThird, ebkOutLeft, ebkOutRight})
        DrawButton(Kind, TextColor, BackColor, Ground);
}
