#pragma once
// The tab strip part: a row (or column) of tabs, one per caption, scrolled with two scroll buttons
// when they do not fit; select, close (a close button per round tab), reorder by dragging, a popup
// menu on the right button and an add button behind the last tab. Round tabs join the band along
// the far side; trapezoid tabs are horizontal only. It reports through events and never changes
// documents itself.
//
// Clicks of the close button and the add button need the release over what was pressed; a tab
// press released over another tab still selects the pressed tab. A dragged tab moves one place
// each time the pointer crosses the strip's thickness into its neighbour. Lengths "along" the
// strip are widths when horizontal and heights when vertical.

#include <vector>

#include "base/Unit_Type.h"
#include "parts/Parts_Base.h"
#include "platform/Vcl_StringList.h"

struct RTabInfo {
    int32_t Index = 0;
    String Text;
    int32_t TextDrawWidth = 0;
    TRect TabRect;  // layout coordinates (before scrolling)
    bool TabButtonHover = false;
    TRect TabButtonRect;
    TRect TabWithoutButtonRect;
    bool MarkVisible = false, MoonVisible = false, RingVisible = false, MarkPaleColor = false;
    TAlphaColor MarkColor = 0;
};
using ATabInfo = std::vector<RTabInfo>;

using ETabClick = std::function<void(int32_t TabIndex, const String& TabCaption)>;
using ETabExchanged = std::function<void(int32_t FromTabIndex, int32_t ToTabIndex)>;

class TPartsTab : public TPartsBase {
public:
    explicit TPartsTab(TFormBase* Form);

    void ReflectAllRect(const TRect& AAllRect) override;
    void DrawBody() override;
    void GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) override;
    bool GetMouseDoubleClickEnable(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    bool Include(TPoint P) override;
    void PartsMouseDrag(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDoubleClick(TPoint P, TPoint Q) override;
    void PartsMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint P, TPoint Q) override;
    void PartsMouseLeave(TPoint P, TPoint Q) override;
    void PartsMouseHolddown(TPoint P, TPoint Q) override;

    void ReflectRect(const TRect& AAllRect, int32_t LeftMargin, int32_t RightMargin);
    void ReflectTabTexts(const TStringList* TabTexts);
    void ReflectTabCommaText(const String& CommaText);
    void ChangeSelectTabText(const String& Text);
    // One tab's caption; the selection and the scrolling stay. An invalid index is ignored.
    void ChangeTabText(int32_t Index, const String& Text);
    // Invalid indices are ignored.
    void Delete(int32_t Index);
    void MoveTab(int32_t FromIndex, int32_t ToIndex);
    void ExchangeTab(int32_t Index1, int32_t Index2);
    int32_t TabCount() const { return static_cast<int32_t>(FTabInfos.size()); }
    int32_t FindTabIndex(const String& Text) const;
    int32_t TabIndex() const { return FTabIndex; }
    void SetTabIndex(int32_t Value);
    void AdjustTabPosition(bool Force);
    int32_t TabHeightWithoutUnderLine() const;
    void ReflectEndPosition(int32_t X);
    int32_t GetEndTabPosition() const;

    bool MarkVisible(int32_t Index) const;
    bool MoonVisible(int32_t Index) const;
    bool RingVisible(int32_t Index) const;
    bool MarkPaleColor(int32_t Index) const;
    TAlphaColor MarkColor(int32_t Index) const;
    void SetMarkVisible(int32_t Index, bool Value);
    void SetMoonVisible(int32_t Index, bool Value);
    void SetRingVisible(int32_t Index, bool Value);
    void SetMarkPaleColor(int32_t Index, bool Value);
    void SetMarkColor(int32_t Index, TAlphaColor Value);
    void ClearTabMarkVisible();

    TTabKind TabKind = tkRoundTab;
    bool Vertical = false;
    bool TabButtonEnable = false;
    bool TabButtonOnlyMark = false;
    bool AddTabButtonEnable = true;
    int32_t StartTabIndex() const { return FStartTabIndex; }
    void SetStartTabIndex(int32_t Value) { FStartTabIndex = Value; }
    int32_t MaxStartTabIndex() const { return FMaxStartTabIndex; }
    int32_t Offset() const { return FOffset; }
    const TRect& InMarginRect() const { return FInMarginRect; }
    int32_t MouseDownTabIndexRightButton() const { return FMouseDownTabIndexRightButton; }
    int32_t MouseUpTabIndex() const { return FMouseUpTabIndex; }
    int32_t HoverIndex() const { return FHoverIndex; }
    int32_t MouseDraggingTabIndex() const { return FMouseDraggingTabIndex; }
    const ATabInfo& TabInfos() const { return FTabInfos; }
    const TRect& ScrollButtonLeftSideRect() const { return FScrollButtonLeftSideRect; }
    const TRect& ScrollButtonRightSideRect() const { return FScrollButtonRightSideRect; }
    const TRect& AddTabButtonRectOnWindow() const { return FAddTabButtonRectOnWindow; }
    const TRect& AddTabButtonHoverRect() const { return FAddTabButtonHoverRect; }
    int32_t EdgeWidth() const { return FEdgeWidth; }
    // A tab's rectangles on the window (moved by the scroll offset along the strip).
    TRect TabRectOnWindow(int32_t Index) const;
    TRect TabButtonRectOnWindow(int32_t Index) const;

    ETabClick OnTabClick, OnTabDoubleClick, OnBatuClick, OnTabDragEnd;
    ETabExchanged OnTabExchanged;
    ESimple OnAddTabButtonClick;

private:
    int32_t StartOf(const TRect& R) const { return Vertical ? R.Top : R.Left; }
    int32_t EndOf(const TRect& R) const { return Vertical ? R.Bottom : R.Right; }
    int32_t LengthOf(const TRect& R) const { return EndOf(R) - StartOf(R); }
    // Across the strip: the height when horizontal, the width when vertical.
    int32_t ThicknessOf(const TRect& R) const { return Vertical ? R.Right - R.Left : R.Bottom - R.Top; }
    TRect Along(const TRect& R, int32_t D) const;
    bool ValidIndex(int32_t Index) const { return Index >= 0 && Index < TabCount(); }
    void Relayout() { SetAllRect(FAllRect); }
    void RefreshMaxStartTabIndex();
    void RefreshOffset();
    void ScrollBy(int32_t Tabs);
    TRect AddHoverRectOnWindow() const;
    void ExchangeDragged(int32_t To);
    void DrawRoundTab(int32_t Index, const TRect& R, bool& Stop);
    void DrawTrapezoidTab(int32_t Index, const TRect& R, bool& Stop);
    void DrawTrapezoidRightSide(const TRect& R, TAlphaColor C, bool Pressed);
    void DrawTabButton(int32_t Index);
    void DrawTabMark(int32_t Index, const TRect& R, TAlphaColor TabColor);
    TAlphaColor TrapezoidColor(int32_t Index) const;

    ATabInfo FTabInfos;
    int32_t FTabIndex = 0;
    int32_t FHoverIndex = -1;
    int32_t FStartTabIndex = 0;
    int32_t FMaxStartTabIndex = 0;
    int32_t FAllTabWidth = 0;
    TRect FInMarginRect;
    int32_t FLeftMargin = 0, FRightMargin = 0;
    int32_t FEdgeWidth = 0;
    int32_t FOffset = 0;
    int32_t FTabButtonScaleupSize = 0;
    int32_t FMouseDownTabIndex = -1, FMouseDownTabButtonTabIndex = -1, FMouseDownTabIndexRightButton = 0;
    int32_t FMouseDraggingTabIndex = -1, FMouseUpTabIndex = 0;
    bool FScrollButtonLeftSideMouseDown = false, FScrollButtonRightSideMouseDown = false;
    TRect FScrollButtonLeftSideRect, FScrollButtonRightSideRect;
    bool FScrollButtonHoverLeftSide = false, FScrollButtonHoverRightSide = false;
    TRect FAddTabButtonRect, FBigAddTabButtonRect, FAddTabButtonRectOnWindow;
    bool FAddTabButtonHover = false;
    TRect FAddTabButtonHoverRect;
    int32_t FAddTabButtonHoverRoundSize = 0;
    bool FAddTabButtonDown = false;
};
