#pragma once
// The multi-line text field of the program's own control set (the note bar, the memo and phrase
// dialogs, the AI answer pane, text-list values). Its text is a list of paragraphs; each is
// wrapped into display lines to the width of the text area, with a hanging indent for bulleted
// ("・") and numbered paragraphs, and a closing bracket or "。" that would begin a line hangs at
// the end of the line before when at most one font height is missing.
//
// One indent rule: a continuation line of an indented paragraph starts indent × HalfFontHeight
// to the right, and its room is that much narrower (wrapping, drawing and hit tests agree).
// A re-wrap (a new width, a new text) keeps the caret at its paragraph position, on a line that
// exists. Points and carets convert both ways from EditRect.Top.
//
// Every change is one step of the memo's own undo history; an inline IME composition adds no
// steps, its committed result adds one. Paste turns any line break of the clipboard text (LF,
// CR) into CR LF, the memo's paragraph break.
//
// Main thread only.

#include <cstdint>
#include <memory>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "base/Unit_Undo.h"
#include "drawing/Unit_CharSizeCash.h"
#include "parts/Parts_Base.h"

class TScrollbar;
class TTimer;
class TFormMenu;
class TStringList;
struct RMenuItem;

// One display line. CharTopElements holds a leading 0 and then, per character, the paragraph
// element after it; CharWidths a leading 0 and then the advance of each character.
struct RMemoLineInfo {
    int32_t StringNo = 0;
    int32_t StartElement = 1;
    int32_t LineTextLength = 0;
    int32_t LineNoInString = 0;
    bool Return = true;
    AInteger CharTopElements;
    AInteger CharWidths;
    int32_t LineDrawWidth = 0;
    int32_t IndentHankakuLength = 0;

    void Init() { *this = RMemoLineInfo(); }
    int32_t CharLength() const { return std::max(0, static_cast<int32_t>(CharTopElements.size()) - 1); }
    int32_t EndElement() const { return StartElement + LineTextLength - 1; }
    // The sum of the first Count widths.
    int32_t GetCharWidths(int32_t Count) const;
    // The first element of character K (1-based); StartElement + LineTextLength after the last.
    int32_t CharStartElement(int32_t K) const;
};
using AMemoLineInfo = std::vector<RMemoLineInfo>;

struct RPartsMemoTaskOption {
    bool OldSelected = false, NewSelected = false;
    int32_t OldScrollVolume = 0, NewScrollVolume = 0;
    RStringPoint OldCaretSP, NewCaretSP;
    RStringPoint DelStartSP, DelEndSP;
    RStringPoint InputedSP;
    String DelStr, InputStr;
};
using TPartsMemoTaskEvent = std::function<void(const RPartsMemoTaskOption& Option)>;

class TTaskPartsMemo : public TTask {
public:
    RPartsMemoTaskOption Option;
    TPartsMemoTaskEvent ExecuteUndoEvent, ExecuteRedoEvent;
    void ExecuteUndo() override {
        if (ExecuteUndoEvent) ExecuteUndoEvent(Option);
    }
    void ExecuteRedo() override {
        if (ExecuteRedoEvent) ExecuteRedoEvent(Option);
    }
};

class TPartsMemoUndo : public TUndo {
public:
    TPartsMemoTaskEvent ExecuteUndoEvent, ExecuteRedoEvent;
    void UndoAddPartsEdit(const RPartsMemoTaskOption& Option);
};

extern TAlphaColor PartsMemoSelectColor;
extern float PartsMemoSelectOpacity;
extern TAlphaColor PartsMemoCaretColor;
extern float PartsMemoCaretOpacity;
extern TAlphaColor PartsMemoImeCaretColor;
extern float PartsMemoImeCaretOpacity;

class TPartsMemo : public TPartsBase {
public:
    explicit TPartsMemo(TFormBase* Form);
    ~TPartsMemo() override;

    // --- Overridden operations.
    void ReflectCust() override;
    void ReflectAllRect(const TRect& AAllRect) override;
    void DrawBody() override;
    bool GetMouseDoubleClickEnable(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsChangeCursor(TShiftState Shift, TPoint P, TPoint Q, TCursor& MouseCursor) override;
    void PartsMouseDrag(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDoubleClick(TPoint P, TPoint Q) override;
    void PartsMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint P, TPoint Q) override;
    void PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;
    void PartsImeStart(void* Handle) override;
    void PartsImeExecute(void* Handle) override;
    void PartsImeEnd(void* Handle) override;
    void PartsImeCommit() override;
    void RefreshCharSize() override;

    // The memo draws in its own face whatever colour set it is given, unless its owner hands it
    // the writer's font (a sidebar memo whose font is a setting): then the set's font name
    // stands, and an empty name still gives the memo's own face.
    bool KeepsGivenFontName = false;

    // --- Operations.
    void ClearMemo();
    bool IsEmpty() const;
    void SelectAll();
    void Input(const String& InputStr);
    String GetSelectText() const;
    String GetText() const;
    void SetText(const String& Value);
    AString Texts() const { return FTexts; }
    void SetTexts(const AString& Value);
    void SetTexts(const TStringList* Value);
    String GetCommaText() const;
    void SetCommaText(const String& Value);
    bool IsPopupMenuShowing() const;
    TFormMenu* PopupMenu() const { return FFormPopupMenu.get(); }
    void Copy();
    void Cut();
    void Paste();
    void Undo();
    void Redo();
    bool CanUndo() const;
    bool CanRedo() const;
    void DelForwardChar();
    void DelBackChar();
    void DelForwardWord();
    void DelBackWord();
    void MoveCaret(TMoveCaretDirection Direction, TMoveCaretType Type);
    void MoveCaretTo(const RCaret& Target);
    RCaret GetMoveCaret(TMoveCaretDirection Direction, TMoveCaretType Type) const;
    void ScrollBy(TMoveCaretDirection Direction, TMoveCaretType Type);
    void SelectWord();
    void SelectClear();

    // Conversions.
    TPoint CaretToPoint(const RCaret& Caret) const;
    RCaret PointToCaret(TPoint P) const;
    RStringPoint CaretToStringPoint(const RCaret& Caret) const;
    RCaret StringPointToCaret(const RStringPoint& SP) const;
    String GetTextBetween(const RStringPoint& A, const RStringPoint& B) const;
    // Replaces the paragraph range [StartSP, EndSP) by Str (paragraph breaks as CR LF): one step.
    void ReplaceText(RStringPoint StartSP, RStringPoint EndSP, const String& Str);
    void ReplaceRange(const RCaret& A, const RCaret& B, const String& Str);
    void AnalyzeLines();

    // --- Properties.
    int32_t LineCount() const { return static_cast<int32_t>(FMemoLineInfo.size()); }
    const AMemoLineInfo& MemoLineInfo() const { return FMemoLineInfo; }
    const RCaret& Caret() const { return FCaret; }
    bool IsSelected() const { return FIsSelected; }
    const RCaret& SelStart() const { return FSelStart; }
    const RCaret& SelEnd() const { return FSelEnd; }
    int32_t ScrollVolume() const { return FScrollVolume; }
    int32_t AllLineHeight() const { return FAllLineHeight; }
    int32_t MaxLineCount() const { return FMaxLineCount; }
    TScrollbar* VScrollBar() const { return FVScrollBar.get(); }
    bool ScrollTimerRunning() const;
    const TRect& EditRect() const { return FEditRect; }
    bool ReadOnly = false;
    bool FrameLineVisible = true;
    String EmptyMes;
    String EmptyFontName;
    ESimple OnEdit;
    const TPartsMemoUndo& UndoHistory() const { return *FUndo; }

private:
    void RefreshScrollbar();
    void RememberCaretX();
    void StartScrollTimer(TMoveCaretDirection Direction);
    void StopScrollTimer();
    void UndoPartsMemo(const RPartsMemoTaskOption& Option);
    void RedoPartsMemo(const RPartsMemoTaskOption& Option);
    void ShowPopupMenu(TPoint PointOnScreen);
    void RefreshPopupMenuItem(RMenuItem& Item);
    void PopupMenuClick(const RMenuItem& Item);
    int32_t MaxScroll() const;
    void SetScroll(int32_t Value);
    RCaret ClampCaret(const RCaret& C) const;
    bool CaretValid(const RCaret& C) const;
    // The last caret place on line L: after its last character on a paragraph's last line, before
    // it on a wrapped line.
    int32_t LineEndCharIndex(int32_t L) const;
    int32_t MeasureChar(const String& Paragraph, int32_t Start, int32_t Next);
    void ApplyImeSnapshot();

    AMemoLineInfo FMemoLineInfo;
    int32_t FAnalyzedDrawWidth = 0;
    TCharSizeCash FCharSizeCash;
    // The font the size cache and the wrap were measured in.
    String FMeasuredFontName;
    float FMeasuredFontSize = 0;
    int32_t FScrollVolume = 0;
    std::unique_ptr<TScrollbar> FVScrollBar;
    int32_t FAllLineHeight = 0;
    int32_t FVScrollbarBottomMargin = 0;
    RCaret FCaret;
    int32_t FCaretPositionX = 0;
    bool FSelecting = false;
    RCaret FSelStart, FSelEnd;
    std::unique_ptr<TTimer> FTimerScroll;
    TMoveCaretDirection FTimerScrollDirection = cdNone;
    std::unique_ptr<TFormMenu> FFormPopupMenu;
    std::unique_ptr<TPartsMemoUndo> FUndo;
    int32_t FMaxLineCount = 0;
    AString FTexts{String()};
    bool FIsSelected = false;
    TRect FEditRect;
    bool FDragOnScrollbar = false;
    bool FImeNoUndo = false;
    // The memo before an inline composition first changed it (the committed result is recorded
    // against it).
    bool FImeSnapshotTaken = false;
    AString FImeSnapshotTexts;
    RStringPoint FImeSnapshotCaret;
    bool FImeSnapshotSelected = false;
    RStringPoint FImeSnapshotSelStart, FImeSnapshotSelEnd;
    int32_t FImeSnapshotScroll = 0;
    RStringPoint FImeStart, FImeEnd;
};
