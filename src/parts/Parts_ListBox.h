#pragma once
// The list box part: rows of text in a frame, with check boxes or marks, name-value columns,
// a cursor and a selection, its own vertical scrollbar when the rows do not fit, and optionally
// three small buttons above its top-right corner (reported by index). The kind decides what shows
// and which keys act.
//
// Checks are row indices; deleting, moving and exchanging rows carries the checks with their
// rows, so Checks and CheckItemTexts keep naming the same rows. A button fires only when the
// release lands on the button that was pressed.

#include <memory>

#include "base/Unit_Type.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_Base.h"
#include "parts/Unit_Scrollbar.h"
#include "platform/Vcl_StringList.h"

enum TListBoxKind : int32_t {
    lkListView,
    lkListSelect,
    lkListCheckSelect,
    lkListMultiCheckView,
    lkListMultiCheck,
    lkListNameValue,
    lkListNameValueSelect
};

using ECheckChangeEnable = std::function<void(int32_t ItemIndex, bool& ChangeEnable)>;
using EListBoxButtonClickEvent = std::function<void(int32_t ButtonIndex)>;

// The selection fill of focused lists; the editor window sets both from its style (0: none).
extern TAlphaColor ListSelectionColor;
extern float ListSelectionOpacity;

class TPartsListBox : public TPartsBase {
public:
    // The width the widest row needs to show its name and value whole, with room for the
    // scrollbar (a name-value list measures its names' column from all rows).
    int32_t ItemsDrawWidth();
    explicit TPartsListBox(TFormBase* Form);
    ~TPartsListBox() override;

    void ReflectCust() override;
    void ReflectAllRect(const TRect& AAllRect) override;
    void DrawBody() override;
    void PartsMouseDrag(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint P, TPoint Q) override;
    void PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;

    // Rows from the list when given, else the comma text (split at commas only) when not empty,
    // else the lines of ItemTextsText.
    void ReflectOption(TListBoxKind ListBoxKind, const TStringList* ItemTexts, const String& ItemCommaText,
                       const String& ItemTextsText, int32_t ASelectIndex, const AInteger& AChecks);
    int32_t ItemCount() const { return FItemTexts.Count(); }
    const TStringList& ItemTexts() const { return FItemTexts; }
    String GetItemText(int32_t Index) const;
    void SetItemText(int32_t Index, const String& Value);
    void Add(const String& S);
    void Del(int32_t Index);
    void Move(int32_t OldIndex, int32_t NewIndex);
    void Exchange(int32_t OldIndex, int32_t NewIndex);
    void SelectIndexWithAdjust(int32_t Index);
    void FindText(const String& Text);
    bool VScrollbarVisible() const { return FVScrollBar && FVScrollBar->Visible; }
    void AdjustScroll(bool Centering);

    TListBoxKind ListKind() const { return FListKind; }
    const AInteger& Checks() const { return FChecks; }
    void SetChecks(const AInteger& Value) { FChecks = Value; }
    // The texts of the checked rows in row order.
    AString CheckItemTexts() const;
    int32_t CursorIndex() const { return FCursorIndex; }
    void SetCursorIndex(int32_t Value);
    int32_t SelectIndex = -1;
    bool NameIsIconStr = false;
    bool ButtonVisible = false;
    int32_t ScrollVolume() const { return FScrollVolume; }
    int32_t DivideX() const { return FDivideX; }
    int32_t ItemsHeight() const { return FItemsHeight; }
    const ARect& ItemRects() const { return FItemRects; }
    const ARect& CheckRects() const { return FCheckRects; }
    const ARect& ButtonRects() const { return FButtonRects; }
    int32_t ButtonDownIndex() const { return FButtonDownIndex; }
    const TScrollbar* VScrollBar() const { return FVScrollBar.get(); }

    ESimple OnChangeCursorIndex;
    ECheckChangeEnable OnCheckChangeEnable;
    EListBoxButtonClickEvent OnButtonClick;
    ESimple OnCheck;
    EMethodCustomDrawMenuIcon OnCustomDrawMenuIcon;

private:
    bool IsCheckKind() const;
    bool IsKeyKind() const;
    bool IsSelectKind() const;
    bool IsNameValueKind() const;
    bool IsChecked(int32_t Index) const;
    void SplitNameValue(const String& Text, String& Name, String& Value) const;
    void RefreshDivideX();
    void DrawItem(int32_t Index, const TRect& Row);
    void ToggleCheck(int32_t Index);
    void ScrollTo(int32_t Offset);
    // The row under P (scrolled), -1 for none.
    int32_t RowAt(TPoint P, const ARect& Rects) const;

    TListBoxKind FListKind = lkListView;
    TStringList FItemTexts;
    AInteger FChecks;
    TRect FInFrameRect;
    ARect FItemRects, FCheckRects, FButtonRects;
    int32_t FButtonDownIndex = -1;
    int32_t FDivideX = 0;
    int32_t FItemsHeight = 0;
    int32_t FScrollVolume = 0;
    std::unique_ptr<TScrollbar> FVScrollBar;
    int32_t FCursorIndex = -1;
};
