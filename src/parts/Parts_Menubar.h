#pragma once
// The menu bar part: a row of menu titles, a keyboard mode in which each title carries a key
// letter (A, B, C, ...) and arrows, Enter and letters drive the menus, and at the right end the
// date (a weekly strip or a formatted date) and a clock. It builds no menus and runs no
// commands: it asks its owner to open a title's menu (OnMenubarMenuShowExecute), drives the open
// menu window through a small chain interface, and hands a chosen item to its owner
// (OnMenubarMenuItemExecute). Enter and letters run only a valid, enabled item with a command.
// An open menu takes the arrows, Enter and Esc also outside the key mode (opened by the mouse);
// the letters choose only in the key mode.
//
// The date is today's from TodaySource (the system's by default); ReflectTime, which the owner's
// clock timer calls, lays the bar out again when the day has changed.

#include <functional>
#include <vector>

#include "base/Unit_Type.h"
#include "base/Unit_TypeInfo.h"
#include "parts/Parts_Base.h"

struct RMenubarItem {
    TRect Rect;  // highlight and hit area
    int32_t TextX = 0, TextY = 0;
};
using AMenubarItem = std::vector<RMenubarItem>;

// What the bar asks of the menu window that shows its menus.
class TMenubarMenuChain {
public:
    virtual ~TMenubarMenuChain() = default;
    virtual bool Showing() const = 0;
    virtual void Hide() = 0;
    // The selection of the deepest open menu moves up or down.
    virtual void BottomMenuUp() = 0;
    virtual void BottomMenuDown() = 0;
    // Closes the deepest open menu (the top one only with IncludeTop); true when a submenu closed.
    virtual bool BottomMenuHide(bool IncludeTop) = 0;
    // Opens the submenu of the current item of the deepest menu; true when one opened.
    virtual bool BottomMenuExecute() = 0;
    // Runs item Index (-1 the current one) of the deepest menu; an item with a submenu opens it
    // and gives an empty item, as does an index past the last item.
    virtual RMenuItem BottomMenuExecuteMenuItemIndex(int32_t Index) = 0;
};

class TFormMenu;

// The bar's menus in the program's popup menu window: the chain operations act on its deepest
// shown menu. An item it runs counts only with CommandNo above 0 and Enable, as a press would.
class TMenubarFormMenuChain : public TMenubarMenuChain {
public:
    explicit TMenubarFormMenuChain(TFormMenu* Menu) : FMenu(Menu) {}
    bool Showing() const override;
    void Hide() override;
    void BottomMenuUp() override;
    void BottomMenuDown() override;
    bool BottomMenuHide(bool IncludeTop) override;
    bool BottomMenuExecute() override;
    RMenuItem BottomMenuExecuteMenuItemIndex(int32_t Index) override;

private:
    TFormMenu* FMenu;  // not owned
};

// Set by the editor window while it dispatches a press that has just closed one of its open
// menus, cleared afterwards: the bar ignores that press, so it does not open a menu again.
extern bool MenuClosingMouseDown;

using EMethodMenubarMenuShowExecute =
    std::function<void(int32_t MainMenuIndex, TPoint MenuPointOnWindow, bool SelectTopMenuIndex)>;
using EMethodMenubarMenuItemExecute = std::function<void(const RMenuItem& MenuItem)>;

class TPartsMenubar : public TPartsBase {
public:
    explicit TPartsMenubar(TFormBase* Form);

    void ReflectCust() override;
    void ReflectAllRect(const TRect& AAllRect) override;
    void DrawBody() override;
    void PartsMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;

    void ReflectRect(const TRect& AAllRect, const String& MenubarCommaText);
    void RefreshDate();
    void ReflectTime(const RTime& Time);
    void ClearIndex();
    bool NoActiveFormShowing() const;
    // Closes a showing menu and brings the owner form back to the front; no title stays selected.
    void HideNoActiveForm();
    bool ShowMenubarMenu(int32_t Index, bool SelectTopMenuIndex);
    bool AcceleratorKeyMode() const { return FAcceleratorKeyMode; }
    void SetAcceleratorKeyMode(bool Value);
    void SetDateClockMouseHover(bool Value);
    bool DateClockMouseHover() const { return FDateClockMouseHover; }
    void SetDateKind1(TDateKind Value);
    void SetClockKind1(TClockKind Value);

    TMenubarMenuChain* FormMainMenu = nullptr;  // not owned
    float TextColorRatio = 0;
    bool DateVisible = true;
    TDateKind DateKind1() const { return FDateKind1; }
    TDateKind DateKind2 = dkNengappi;
    String DateNenGappiFormatText;
    String DateTextFontName = u"BIZ UDPゴシック";
    bool ClockVisible = true;
    TClockKind ClockKind1() const { return FClockKind1; }
    TClockKind ClockKind2 = ckDigital24;
    bool DateClockChangeByMouseHoverEnable = false;
    TSunriseSunsetArea SunriseSunsetArea = ssaTokyo;
    // Today's date; the system's unless a test or owner sets another source.
    std::function<RDate()> TodaySource;
    EMethodMenubarMenuShowExecute OnMenubarMenuShowExecute;
    EMethodMenubarMenuItemExecute OnMenubarMenuItemExecute;
    ESimple OnDateClockChange;

    // Read-outs of the layout.
    int32_t MenubarIndex() const { return FMenubarIndex; }
    int32_t MenubarHoverIndex() const { return FMenubarHoverIndex; }
    const AMenubarItem& MenubarItems() const { return FMenubarItems; }
    int32_t MenuCount() const { return static_cast<int32_t>(FMenuTexts.size()); }
    TDateKind DrawDateKind() const { return FDrawDateKind; }
    TClockKind DrawClockKind() const { return FDrawClockKind; }
    const TRect& DateRect() const { return FDateRect; }
    const TRect& ClockRect() const { return FClockRect; }
    const TRect& DigitalClockRect() const { return FDigitalClockRect; }
    const TRect& AnalogClockRect() const { return FAnalogClockRect; }
    const TRect& DateMarkRect() const { return FDateMarkRect; }
    const TRect& DateClockMouseRect() const { return FDateClockMouseRect; }
    bool DateClockRectOverlapMenu() const { return FDateClockRectOverlapMenu; }
    bool IsKanjiNenTsukiHi() const { return FIsKanjiNenTsukiHi; }
    // The date pieces: before 年, before 月, before 日, after 日; and their rectangles with those
    // of the three characters, left to right.
    AString DatePieces() const;
    std::vector<TRect> DatePieceRects() const;
    const String& DateNengappiStr() const { return FDateNengappiStr; }
    const RDate& Date() const { return FDate; }
    const RTime& ClockTime() const { return FClockTime; }
    bool TodayIsHoliday() const { return FTodayIsHoliday; }
    TAlphaColor DateColor() const { return FDateColor; }
    int32_t WeeklyMarkHeight() const { return FWeeklyMarkHeight; }
    int32_t DateWeeklyMarkTop() const { return FDateWeeklyMarkTop; }
    // The Monday that starts the weekly strip.
    RDate WeekStart() const;
    // The colour of a day (0 Sunday .. 6 Saturday) of the strip, holiday or not.
    TAlphaColor DayColor(int32_t Weekday, bool Holiday) const;

private:
    int32_t TitleAt(TPoint P) const;
    void SwitchKinds(bool ToKind2);
    bool ChainShowing() const { return FormMainMenu && FormMainMenu->Showing(); }
    void MoveTitle(int32_t To, bool MenuWasShowing);
    void ExecuteChosen(const RMenuItem& Item);
    void DrawWeeklyDate();
    void DrawNengappiDate();

    int32_t FHeadMargin = 0;
    AString FMenuTexts;
    AMenubarItem FMenubarItems;
    bool FMouseDown = false;
    int32_t FMenubarIndex = -1, FMenubarHoverIndex = -1;
    bool FAcceleratorKeyMode = false;
    int32_t FDateTextFontHeight = 0, FNenTsukiHiTextFontHeight = 0;
    bool FIsKanjiNenTsukiHi = false;
    String FDateStrBeforeNen, FDateStrBeforeTsuki, FDateStrBeforeHi, FDateStrAfterHi;
    RDate FDate;
    int32_t FWeek = 0;
    bool FTodayIsHoliday = false;
    TAlphaColor FDateColor = 0;
    RTime FClockTime;
    int32_t FHalfDateSpace = 0;
    String FDateNengappiStr;
    TDateKind FDrawDateKind = dkWeekly;
    TClockKind FDrawClockKind = ckAnalog24;
    TRect FDateRect, FClockRect, FDigitalClockRect, FAnalogClockRect, FNenNumberRect, FNenKanjiRect,
        FTsukiNumberRect, FTsukiKanjiRect, FHiNumberRect, FHiKanjiRect, FAfterHiRect;
    int32_t FMarkHeight = 0;
    TRect FDateMarkRect;
    int32_t FWeeklyMarkHeight = 0, FDateWeeklyMarkTop = 0, FDateWeeklyMarkBottom = 0, FDateWeeklyFontHeight = 0;
    TRect FDateClockMouseRect;
    bool FDateClockRectOverlapMenu = false;
    TDateKind FDateKind1 = dkWeekly;
    TClockKind FClockKind1 = ckAnalog24;
    bool FDateClockMouseHover = false;
};
