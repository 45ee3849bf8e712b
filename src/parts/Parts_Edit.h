#pragma once
// The one-line text field of the program's own control set (find and replace boxes, the style
// box, the text, number, path and file-name fields of the dialogs). A part, not a window: its
// form routes mouse, keys and IME to it while it is active and asks it to paint.
//
// Positions come in two numberings: elements (1-based UTF-16 code units) and characters (1-based
// visible characters: a surrogate pair or a base with its combining marks is one character). The
// caret is a character index from 1 to CharLength + 1.
//
// Every change is one step of the field's own undo history (typing over a selection included).
// Typed characters come in as character messages only when half-width; everything else arrives
// through the IME. With the IME in true-inline mode the composition is drawn inside the text:
// the intermediate compositions are edits without undo steps, and the committed result is one
// step that undo takes back to the text before the composition (selection included).
//
// Paste takes the clipboard text up to its first line break (a one-line field holds one line);
// a number field (IsNumber) keeps only the characters typing accepts, "0123456789.+-".
//
// Up to six icon buttons sit in and beside the field (TPartsEditButtonKind); the inner ones
// narrow the text area. A press on an enabled button does not take the focus from the active part.

#include <array>
#include <cstdint>
#include <memory>

#include "base/Unit_Type.h"
#include "base/Unit_TypeInfo.h"
#include "base/Unit_Undo.h"
#include "drawing/Unit_CharSizeCash.h"
#include "parts/Parts_Base.h"

class TFormMenu;
struct RMenuItem;

// One embedded button.
struct RPartsEditButton {
    TRect ButtonRect;
    bool Visible = false;
    bool Enable = true;
    String IconStr;
    TAlphaColor IconTextColor = 0;
    bool IsDown = false;
    bool IsHover = false;
    TAlphaColor HoverBackColorActive = 0;
    TAlphaColor HoverBackColorDeactive = 0;
    ESimple OnMouseDown;
    ESimple OnMouseClick;
    void Init() { *this = RPartsEditButton(); }
};
inline constexpr int32_t PartsEditButtonCount = 6;
using APartsEditButton = std::array<RPartsEditButton, PartsEditButtonCount>;

// One undo step of an edit part (end elements exclusive).
struct RPartsEditTaskOption {
    bool OldSelected = false;
    int32_t OldScrollVolume = 0, NewScrollVolume = 0;
    int32_t OldElement = 1, NewElement = 1;
    int32_t DelStartElement = 1, DelEndElement = 1;
    int32_t InputEndElement = 1;
    String DelStr, InputStr;
    // The selection to restore on undo (elements, inclusive), when OldSelected.
    int32_t OldSelStartElement = 0, OldSelEndElement = 0;
};
using TPartsEditTaskEvent = std::function<void(const RPartsEditTaskOption& Option)>;

class TTaskPartsEdit : public TTask {
public:
    RPartsEditTaskOption Option;
    TPartsEditTaskEvent ExecuteUndoEvent, ExecuteRedoEvent;
    void ExecuteUndo() override {
        if (ExecuteUndoEvent) ExecuteUndoEvent(Option);
    }
    void ExecuteRedo() override {
        if (ExecuteRedoEvent) ExecuteRedoEvent(Option);
    }
};

class TPartsEditUndo : public TUndo {
public:
    TPartsEditTaskEvent ExecuteUndoEvent, ExecuteRedoEvent;
    void UndoAddPartsEdit(const RPartsEditTaskOption& Option);
};

using EPartsEditPreDrawEvent = std::function<void(const TRect& AllRect, const TRect& EditRect, TAlphaColor TextColor,
                                                  TAlphaColor BackColor, bool& DrawDone)>;

// The selection and caret colours of all edit parts (the editor window copies them from the
// active pane's style). 0 means the accent colour / the default opacity.
extern TAlphaColor PartsEditSelectColor;
extern float PartsEditSelectOpacity;
extern TAlphaColor PartsEditCaretColor;
extern float PartsEditCaretOpacity;
extern TAlphaColor PartsEditImeCaretColor;
extern float PartsEditImeCaretOpacity;

class TPartsEdit : public TPartsBase {
public:
    explicit TPartsEdit(TFormBase* Form);
    ~TPartsEdit() override;

    // --- New slots.
    virtual void SetText(const String& Value);
    virtual void TextEdited() {}
    // Closes a menu window of the part; true when one was open.
    virtual bool HideNoActiveForm();

    // --- Overridden operations.
    bool IncludeEnabled(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void ReflectAllRect(const TRect& AAllRect) override;
    void DrawBody() override;
    void GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) override;
    bool ResearchActiveEnable(TPoint MouseDownPointOnWindow) override;
    bool GetMouseDoubleClickEnable(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    bool Include(TPoint P) override;
    void PartsChangeCursor(TShiftState Shift, TPoint P, TPoint Q, TCursor& MouseCursor) override;
    void PartsMouseDrag(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDoubleClick(TPoint P, TPoint Q) override;
    void PartsMouseTripleClick(TPoint P, TPoint Q) override;
    void PartsMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint P, TPoint Q) override;
    void PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;
    void PartsKeyUp(uint16_t Key, TShiftState Shift) override;
    void PartsImeStart(void* Handle) override;
    void PartsImeExecute(void* Handle) override;
    void PartsImeEnd(void* Handle) override;
    void PartsImeCommit() override;
    void RefreshCharSize() override;

    // --- Operations.
    void SelectAll();
    void SelectClear();
    void PositionClear();
    void Jump(bool IsBack, TMoveCaretType MoveCaretType);
    void Del(bool IsBack, TMoveCaretType MoveCaretType);
    void DelSelect();
    void DelStartEnd(int32_t StartElement, int32_t EndElement);
    void AdjustScroll();
    TRect GetCharRect(int32_t CharIndex) const;
    TRect GetCaretRect() const;
    void UndoClear();
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    // Deletes the selection and inserts Str at the caret, as one step.
    void Input(const String& Str);
    String GetSelectText() const;
    void Cut();
    void Copy();
    void Paste();
    bool IncludeButtonRect(TPoint P, TPartsEditButtonKind ButtonKind) const;
    void ButtonMouseDownHoverClear();
    void MoveCaret(int32_t CharIndex, bool Select);
    bool PopupMenuShowing() const;
    TFormMenu* PopupMenu() const { return FFormPopupMenu.get(); }

    // --- Properties.
    const String& Text() const { return FText; }
    int32_t CharLength() const { return FCharLength; }
    bool Selected() const { return FSelected; }
    int32_t SelStartCharIndex() const { return FSelStartCharIndex; }
    int32_t SelEndCharIndex() const { return FSelEndCharIndex; }
    int32_t SelStartElement() const { return FSelStartElement; }
    int32_t SelEndElement() const { return FSelEndElement; }
    const AInteger& CharWidths() const { return FCharWidths; }
    const TRect& FrameRect() const { return FFrameRect; }
    const TRect& EditRect() const { return FEditRect; }
    bool EditEnable = true;
    int32_t CaretCharIndex() const { return FCaretCharIndex; }
    void SetCaretCharIndex(int32_t Value);
    int32_t CaretElementIndex() const { return FCaretElement; }
    int32_t ScrollVolume() const { return FScrollVolume; }
    void SetScrollVolume(int32_t Value);
    int32_t MaxScrollVolume() const { return FMaxScrollVolume; }
    bool IsNumber = false;
    // A secret: every character shows as "●" and nothing is copied or cut out of the part.
    bool Masked = false;
    bool Vertical = false;
    bool LongCaret = false;
    bool FrameLineVisible = true;
    bool FrameLineRound = false;
    bool NoActiveIsAnotherColor = false;
    TAlignment Alignment = amTentuki;
    String EmptyMes;
    String EmptyFontName;
    TAlphaColor SpecialTextColor = 0;
    String HeadIconStr;
    bool EditKeyDoing() const { return FEditKeyDoing; }
    bool DontEditEvent = false;
    bool StopUndoAdd = false;
    EPartsEditPreDrawEvent OnEditPreDraw;
    ESimple OnEdit;
    ESimple OnDelOneChar;
    ESimple OnReturn;
    const TPartsEditUndo& UndoHistory() const { return *FUndo; }

    // Buttons by kind.
    RPartsEditButton& Button(TPartsEditButtonKind Kind) { return FButtons[static_cast<size_t>(Kind)]; }
    const RPartsEditButton& Button(TPartsEditButtonKind Kind) const { return FButtons[static_cast<size_t>(Kind)]; }
    const TRect& ButtonRect(TPartsEditButtonKind Kind) const { return Button(Kind).ButtonRect; }
    bool ButtonVisible(TPartsEditButtonKind Kind) const { return Button(Kind).Visible; }
    void SetButtonVisible(TPartsEditButtonKind Kind, bool Value) { Button(Kind).Visible = Value; }
    bool ButtonEnable(TPartsEditButtonKind Kind) const { return Button(Kind).Enable; }
    void SetButtonEnable(TPartsEditButtonKind Kind, bool Value) { Button(Kind).Enable = Value; }
    const String& ButtonIconStr(TPartsEditButtonKind Kind) const { return Button(Kind).IconStr; }
    void SetButtonIconStr(TPartsEditButtonKind Kind, const String& Value) { Button(Kind).IconStr = Value; }

    // The characters a number field accepts.
    static bool IsNumberChar(Char C);

protected:
    int32_t GetAllCharsWidth() const;
    int32_t GetCharsWidth(int32_t N) const;
    int32_t GetJumpElement(bool IsBack, TMoveCaretType MoveCaretType) const;
    void ReplaceText(int32_t StartElement, int32_t EndElement, const String& Str);
    void UndoPartsEdit(const RPartsEditTaskOption& Option);
    void RedoPartsEdit(const RPartsEditTaskOption& Option);
    void RefreshPopupMenuItem(RMenuItem& MenuItem);
    void PopupMenuClick(const RMenuItem& MenuItem);
    void ShowPopupMenu(TPoint PointOnScreen);
    // The character index at element Element (CharLength + 1 past the end).
    int32_t ElementToChar(int32_t Element) const;
    int32_t CharToElement(int32_t CharIndex) const;
    int32_t DrawStartX() const;
    void DrawButton(TPartsEditButtonKind Kind, TAlphaColor TextColor, TAlphaColor BackColor, TAlphaColor GroundColor);
    void DrawImeUnderlines();
    // An IME composition of this part is being shown inline.
    bool ImeInlineActive() const;

    std::unique_ptr<TFormMenu> FFormPopupMenu;
    bool FEditKeyDoing = false;

private:
    void CommitInlineSnapshot();
    void RestoreImeSnapshot();

    String FText;
    int32_t FCharLength = 0;
    bool FSelected = false;
    int32_t FSelStartElement = 0, FSelEndElement = 0;
    int32_t FSelStartCharIndex = 0, FSelEndCharIndex = 0;
    TCharSizeCash FCharSizeCash;
    AInteger FCharWidths;
    AInteger FCharTopElements;
    int32_t FMaxScrollVolume = 0;
    bool FShiftKeyDown = false;
    int32_t FAnchorCharIndex = 1;
    APartsEditButton FButtons;
    std::unique_ptr<TPartsEditUndo> FUndo;
    TRect FRightMarginRect;
    TRect FFrameRect;
    TRect FEditRect;
    int32_t FCaretCharIndex = 1;
    int32_t FCaretElement = 1;
    int32_t FScrollVolume = 0;
    // Suppresses undo steps while an inline composition is shown.
    bool FImeNoUndo = false;
    // The state before an inline composition first changed the text; the committed result is
    // recorded against it.
    bool FImeSnapshotTaken = false;
    String FImeSnapshotText;
    bool FImeSnapshotSelected = false;
    int32_t FImeSnapshotSelStart = 0, FImeSnapshotSelEnd = 0;
    int32_t FImeSnapshotCaretElement = 1;
    int32_t FImeSnapshotScroll = 0;
};

// The right-button menu of the edit and memo parts: cut, copy, paste | undo, redo | select all
// (command numbers 0 to 5), as a menu table and its command items.
std::vector<RMenuItemConst> PartsEditMenuTable();
ACommandItem PartsEditMenuCommandItems();

// The one composition of all edit parts: its start and end elements (0: none); the part that
// owns it is PartsImeOwner.
extern int32_t PartsEditImeStartElement;
extern int32_t PartsEditImeEndElement;
