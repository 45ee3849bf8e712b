// A parts form on a real display (the xcb platform under Xvfb) with each control of the toolkit,
// in the UI colours of the built-in default style and of the built-in dark-mode style. One
// screenshot per control and scheme is grabbed from the X server and kept (in the folder that
// VELLUMO_TEST_ARTEFACTS names, else "parts-screens" in the build folder); the back and ink
// of each look are asserted where the parts put them. xdotool then drives the form as a person
// does: drags, held buttons, double clicks and keys.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "XdotoolRun.h"
#include "../parts/MenubarTestMenus.h"
#include "base/Unit_DateTime.h"
#include "base/Unit_Rect.h"
#include "parts/Form_Hint.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_Button.h"
#include "parts/Parts_Buttonbar.h"
#include "parts/Parts_Check.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_ColorPalette.h"
#include "parts/Parts_ListBox.h"
#include "parts/Parts_Menubar.h"
#include "parts/Parts_RadioButton.h"
#include "parts/Parts_Rect.h"
#include "parts/Parts_Slider.h"
#include "parts/Parts_Tab.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Bitmap.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_StyleWin.h"
#include "shell/Edit_Win.h"

namespace {

using xdotool_run::HaveXdotool;
using xdotool_run::Pump;

bool OnDisplay() { return std::getenv("DISPLAY") && std::string(std::getenv("QT_QPA_PLATFORM") ?: "xcb") == "xcb"; }


// The UI set the editor window derives from a built-in style.
RCust UiCustOf(const String& StyleName) {
    RWinStyle Style;
    Style.DefaultWinStyle(StyleName);
    Style.RefreshUiColor();
    TAppOption Option;
    return UiCustOfWinStyle(Style, Option);
}

int32_t Count(const TBitmap& Shot, const TRect& Area, TAlphaColor Color) {
    int32_t N = 0;
    for (int32_t y = std::max(0, Area.Top); y < std::min(Shot.Height(), Area.Bottom); ++y)
        for (int32_t x = std::max(0, Area.Left); x < std::min(Shot.Width(), Area.Right); ++x)
            N += (Shot.Pixel(x, y) & 0xFFFFFF) == (Color & 0xFFFFFF);
    return N;
}
TAlphaColor At(const TBitmap& Shot, int32_t X, int32_t Y) { return Shot.Pixel(X, Y) & 0xFFFFFF; }

std::string ArtefactFolder() {
    const char* Env = std::getenv("VELLUMO_TEST_ARTEFACTS");
    const std::string Folder = Env && *Env ? Env : PARTS_SCREENS;
    ::mkdir(Folder.c_str(), 0755);
    return Folder;
}

void SaveCrop(const TBitmap& Shot, const TRect& Area, const std::string& Name) {
    const TRect R = ClipRectToRect(Area, TRect{0, 0, Shot.Width(), Shot.Height()});
    if (RectW(R) <= 0 || RectH(R) <= 0) return;
    TBitmap Crop(RectW(R), RectH(R));
    for (int32_t y = 0; y < RectH(R); ++y)
        for (int32_t x = 0; x < RectW(R); ++x) Crop.SetPixel(x, y, Shot.Pixel(R.Left + x, R.Top + y));
    Crop.SaveToPngFile(Utf8ToString(ArtefactFolder() + "/" + Name + ".png"));
}

// The test owner's menus: the chain stand-in, shown as a small popup window of its items at the
// point the bar gives (no focus taken, so keys stay with the bar's form).
class WindowMenus : public TestMenus {
public:
    void Open(TForm* Owner, int32_t Title, TPoint PointOnWindow, bool SelectTop) {
        ShowTitle(Title, SelectTop);
        const TPoint S = Owner->ClientToScreen(PointOnWindow);
        Window = std::make_unique<TFormParts>(nullptr, u"TTestMenu");
        Window->SetToolPopup(true);
        Window->SetSizable(false);
        Window->SetBounds(S.X, S.Y, 160, 3 * 24 + 8);
        int32_t y = 4;
        for (const char16_t* Text : {u"項目", u"使えない項目", u"その他"}) {
            auto* L = Window->CreatePartsOf<TPartsLabel>();
            L->Alignment = amTentuki;
            L->SetText(Text);
            L->SetAllRect(TRect{4, y, 156, y + 24});
            y += 24;
        }
        Window->ShowNoActivate();
    }
    bool WindowShowing() const { return Window && Window->Visible(); }
    void Hide() override {
        TestMenus::Hide();
        Follow();
    }
    bool BottomMenuHide(bool IncludeTop) override {
        const bool Sub = TestMenus::BottomMenuHide(IncludeTop);
        Follow();
        return Sub;
    }
    RMenuItem BottomMenuExecuteMenuItemIndex(int32_t Index) override {
        const RMenuItem Item = TestMenus::BottomMenuExecuteMenuItemIndex(Index);
        Follow();
        return Item;
    }

private:
    void Follow() {
        if (!Showing() && Window) Window->Hide();
    }
    std::unique_ptr<TFormParts> Window;
};

// The form with one of each control, laid out in client pixels.
class PartsShowcase : public TFormParts {
public:
    explicit PartsShowcase(const RCust& Ui) : TFormParts(nullptr, u"TPartsShowcase"), Ui(Ui) {
        SetSizable(false);
        SetBounds(40, 40, 960, 560);
        SetCaption(u"TPartsShowcase");
        BorderLineVisible = false;
        Ground = Ui.HalfBackColor;
        RCust F = Ui;
        F.BackColor = Ground;
        F.CalcOption();
        SetCust(F);
        PartsCust = Ui;
        PartsCust.GroundColor = Ground;

        Menubar = Add<TPartsMenubar>();
        Menubar->SetActiveEnable(true);
        Menubar->TextColorRatio = 0.9f;
        Menubar->TodaySource = [] { return MakeDate(2024, 5, 8); };
        Menubar->FormMainMenu = &Menus;
        Menubar->OnMenubarMenuShowExecute = [this](int32_t i, TPoint P, bool Top) { Menus.Open(this, i, P, Top); };
        Menubar->OnMenubarMenuItemExecute = [this](const RMenuItem& I) { Executed.push_back(I.CommandNo); };
        Menubar->ReflectRect(TRect{0, 0, 940, 30}, u"ファイル,編集,表示,検索");

        RoundTabs = Add<TPartsTab>();
        RoundTabs->TabButtonEnable = true;
        RoundTabs->MouseHolddownEnable = true;
        RoundTabs->ReflectRect(TRect{10, 40, 470, 80}, 0, 0);
        RoundTabs->ReflectTabCommaText(u"序章,第一章,第二章,第三章,第四章,第五章,第六章,第七章,第八章,終章");
        RoundTabs->OnTabExchanged = [this](int32_t, int32_t) { ++Exchanges; };
        RoundTabs->OnBatuClick = [this](int32_t, const String&) { ++Closes; };

        Trapezoid = Add<TPartsTab>();
        Trapezoid->TabKind = tktrapezoid;
        Trapezoid->AddTabButtonEnable = false;
        Trapezoid->ReflectRect(TRect{480, 40, 940, 75}, 0, 0);
        Trapezoid->ReflectTabCommaText(u"標準,縦書き,原稿用紙");
        Trapezoid->SetTabIndex(0);

        Button = Add<TPartsButton>();
        Button->IconStr = u"\uE713";
        Button->SetAllRect(TRect{10, 100, 40, 130});
        Swatch = Add<TPartsButtonColor>();
        Swatch->Color = 0xFF3388CC;
        Swatch->SetAllRect(TRect{50, 100, 80, 130});

        Check = Add<TPartsCheck>();
        Check->CheckCaption = u"ルビを振る";
        Check->ReflectCheckPosition(100, 105);
        Check->Checked = true;

        Radio = Add<TPartsRadioButton>();
        Radio->SetButtonCommaTexts(u"縦書き,横書き,自動");
        Radio->SetButtonColor(2, 0xFFCC5555);
        Radio->SetAllRect(TRect{10, 150, 200, 240});
        Radio->SelectIndex = 1;

        Slider = Add<TPartsSlider>();
        Slider->NumberVisible = true;
        Slider->UnitStr = u"%";
        Slider->Min = 10;
        Slider->Center = 100;
        Slider->Max = 400;
        Slider->DoubleClickValue = 100;
        Slider->SetAllRect(TRect{220, 100, 520, 130});
        Slider->SetValue(150);
        Slider->OnSlide = [this] { ++Slides; };

        // The list covers the ground right of itself (text run past its edge): parts drawn
        // later stay on top.
        List = Add<TPartsListBox>();
        List->ButtonVisible = true;
        List->SetAllRect(TRect{220, 190, 520, 330});
        List->ReflectOption(lkListMultiCheck, nullptr, u"本文,見出し,ルビ,傍点,注釈,挿絵,表紙,目次,奥付", u"", 1, {0, 2});

        Palette = Add<TPartsColorPalette>();
        Palette->SetAllRect(TRect{560, 100, 760, 130});
        Palette->ReflectOption(0xFF3388CC, 0, 0, u"");

        Grid = Add<TPartsColorGrid>();
        Grid->SetAllRect(TRect{780, 100, 940, 140});
        AGridColor Colors{};
        for (int32_t i = 0; i < 20; ++i) Colors[static_cast<size_t>(i)] = 0xFF000000u | (0x0C1830u * (i + 1));
        Grid->ReflectOption(Colors, Colors[3]);

        Bar = Add<TPartsButtonbar>();
        Bar->SetButtonCount(8);
        for (int32_t i = 0; i < 8; ++i) Bar->ReflectButtonIcon(i, 200 + i, u"\uE8A4", false);
        Bar->ReflectButtonStatus(1, true, true);
        Bar->ReflectButtonStatus(5, false, false);
        Bar->ReflectRectAndOption(TRect{10, 420, 400, 450}, 20, 10);
        Bar->OnClick = [this](int32_t i) { BarClicks.push_back(i); };
    }
    template <typename T>
    T* Add() {
        T* P = CreatePartsOf<T>();
        P->SetCust(PartsCust);
        return P;
    }

    RCust Ui, PartsCust;
    TAlphaColor Ground = 0;
    WindowMenus Menus;
    std::vector<int32_t> Executed, BarClicks;
    int32_t Exchanges = 0, Closes = 0, Slides = 0;
    TPartsMenubar* Menubar = nullptr;
    TPartsTab *RoundTabs = nullptr, *Trapezoid = nullptr;
    TPartsButton* Button = nullptr;
    TPartsButtonColor* Swatch = nullptr;
    TPartsCheck* Check = nullptr;
    TPartsRadioButton* Radio = nullptr;
    TPartsSlider* Slider = nullptr;
    TPartsColorPalette* Palette = nullptr;
    TPartsColorGrid* Grid = nullptr;
    TPartsListBox* List = nullptr;
    TPartsButtonbar* Bar = nullptr;
};

// The pointer, the buttons and the keys through the X server.
class Xdo {
public:
    explicit Xdo(PartsShowcase& Form) : F(Form) {}
    void MoveTo(TPoint P) {
        const TPoint S = F.ClientToScreen(P);
        // A pixel beside the target first: the toolkit drops a move to the place of its last
        // pointer event, which an earlier form of the same test may have left exactly there.
        Run("mousemove " + std::to_string(S.X + 1) + " " + std::to_string(S.Y + 1));
        Run("mousemove " + std::to_string(S.X) + " " + std::to_string(S.Y));
    }
    void Down() { Run("mousedown 1"); }
    void Up() { Run("mouseup 1"); }
    void Click(TPoint P) {
        MoveTo(P);
        Down();
        Up();
    }
    // Moves while held in small steps, as a hand does.
    void DragTo(TPoint From, TPoint To, int Steps = 8) {
        for (int i = 1; i <= Steps; ++i)
            MoveTo(TPoint{From.X + (To.X - From.X) * i / Steps, From.Y + (To.Y - From.Y) * i / Steps});
    }
    void Key(const std::string& Name) { Run("key " + Name); }
    void Run(const std::string& Args) {
        ASSERT_EQ(std::system(("xdotool " + Args).c_str()), 0) << Args;
        Pump(60);
    }

private:
    PartsShowcase& F;
};

TPoint CentreOf(const TRect& R) { return TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2}; }

class PartsOnScreen : public ::testing::TestWithParam<const char16_t*> {
protected:
    void SetUp() override {
        if (!OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
        Vcl_EnsureApplication();
    }
    static std::string Scheme() { return StringToUtf8(GetParam()) == "標準" ? "light" : "dark"; }
};

// Each control once, grabbed from the screen, with its looks where the parts draw them.
TEST_P(PartsOnScreen, EachControlInTheScheme) {
    PartsShowcase F(UiCustOf(GetParam()));
    const RCust& C = F.PartsCust;
    if (HaveXdotool()) std::system("xdotool mousemove 0 0");  // the pointer off the form
    F.Show();
    Pump(300);
    F.SetActivePartsIndex(F.List->PartsIndex);
    F.FormDraw();  // focus given by the program asks for no repaint
    if (HaveXdotool()) {
        Xdo X(F);
        X.MoveTo(CentreOf(F.Button->AllRect()));  // the hover plate
        EXPECT_TRUE(F.Button->IsMouseHover());
    }
    Pump(300);
    const TBitmap Shot = F.GrabWindowFromScreen();
    ASSERT_GT(Shot.Width(), 0);
    const std::string S = Scheme();
    const struct {
        const char* Name;
        TRect Area;
    } Controls[] = {{"menubar", F.Menubar->AllRect()},
                    {"tabs_round", F.RoundTabs->AllRect()},
                    {"tabs_trapezoid", F.Trapezoid->AllRect()},
                    {"button", GrownRect(F.Button->AllRect(), 4)},
                    {"button_color", GrownRect(F.Swatch->AllRect(), 4)},
                    {"check", GrownRect(F.Check->AllRect(), 4)},
                    {"radio", GrownRect(F.Radio->AllRect(), 4)},
                    {"slider", GrownRect(F.Slider->AllRect(), 4)},
                    {"palette", GrownRect(F.Palette->AllRect(), 8)},
                    {"grid", GrownRect(F.Grid->AllRect(), 4)},
                    {"listbox", TRect{216, 190 - C.LineHeight - 4, 524, 334}},
                    {"buttonbar", GrownRect(F.Bar->AllRect(), 4)}};
    for (const auto& Ctl : Controls) SaveCrop(Shot, Ctl.Area, S + "_" + Ctl.Name);

    // Selected radio row: the mark in the back colour in its square; none in the others.
    EXPECT_GT(Count(Shot, F.Radio->RadioButtons()[1].CheckRect, C.BackColor), 0) << S;
    EXPECT_EQ(Count(Shot, F.Radio->RadioButtons()[0].CheckRect, C.BackColor), 0) << S;
    // Checked box: filled in the front colour.
    const TRect Box = F.Check->CheckRect();
    EXPECT_GT(Count(Shot, GrownRect(Box, -2), C.FrontColor), RectW(Box) * RectH(Box) / 4) << S;
    // The selected round tab runs down into the band in one back colour.
    const TRect Tab = F.RoundTabs->TabRectOnWindow(0);
    const int32_t x = Tab.Left + C.FontHeight / 2;
    for (int32_t y = Tab.Top + F.RoundTabs->EdgeWidth(); y < F.RoundTabs->AllRect().Bottom; ++y)
        EXPECT_EQ(At(Shot, x, y), C.BackColor & 0xFFFFFF) << S << " y " << y;
    // The selected trapezoid tab in the quarter front colour.
    const TRect Trap = F.Trapezoid->TabRectOnWindow(0);
    EXPECT_EQ(At(Shot, (Trap.Left + Trap.Right) / 2, Trap.Top + 2), C.QuarterFrontColor & 0xFFFFFF) << S;
    // Hover plate on the hovered button.
    if (HaveXdotool()) {
        EXPECT_EQ(At(Shot, F.Button->AllRect().Left + 1, F.Button->AllRect().Top + 1), C.QuarterBackColor & 0xFFFFFF)
            << S;
    }
    // The checked bar button carries the badge colour.
    EXPECT_GT(Count(Shot, F.Bar->ButtonItem(1).ButtonRect, 0xFF55BB99), 0) << S;
    EXPECT_EQ(Count(Shot, F.Bar->ButtonItem(0).ButtonRect, 0xFF55BB99), 0) << S;
    // Today (Wednesday) shows its number, not a full square.
    const TRect Date = F.Menubar->DateRect();
    const int32_t w = RectW(Date) / 7;
    const int32_t Top = F.Menubar->DateWeeklyMarkTop(), Side = F.Menubar->WeeklyMarkHeight();
    const TRect Tuesday{Date.Left + w + w / 2, Top, Date.Left + w + w / 2 + Side, Top + Side};
    const TRect Today = MovedRect(Tuesday, w, 0);
    const TAlphaColor Weekday = F.Menubar->DayColor(3, false);
    EXPECT_EQ(Count(Shot, Tuesday, Weekday), Side * Side) << S;
    EXPECT_LT(Count(Shot, Today, Weekday), Side * Side) << S;
    // The focused list's frame is two pixels wide, round its rectangle grown by one; the
    // unfocused check box's is one pixel.
    const TRect L = F.List->AllRect();
    const int32_t my = (L.Top + L.Bottom) / 2;
    EXPECT_EQ(Count(Shot, TRect{L.Left - 6, my, L.Left, my + 1}, C.FrontColor), 2) << S;
    EXPECT_EQ(At(Shot, L.Left - 1, my), F.Ground & 0xFFFFFF) << S;
}

// The trapezoid strip's hovered tab shows the accent line along its bottom.
TEST_P(PartsOnScreen, TrapezoidHoverAccentLine) {
    if (!HaveXdotool()) GTEST_SKIP() << "needs xdotool";
    PartsShowcase F(UiCustOf(GetParam()));
    std::system("xdotool mousemove 0 0");  // the pointer off the form
    F.Show();
    Pump(200);
    Xdo X(F);
    const TRect Tab = F.Trapezoid->TabRectOnWindow(1);
    X.MoveTo(CentreOf(Tab));
    ASSERT_EQ(F.Trapezoid->HoverIndex(), 1);
    Pump(150);
    const TBitmap Shot = F.GrabWindowFromScreen();
    const int32_t Bottom = Tab.Bottom - F.Trapezoid->EdgeWidth() / 2 - 1;
    EXPECT_EQ(At(Shot, (Tab.Left + Tab.Right) / 2 + 4, Bottom), F.PartsCust.AccentColor & 0xFFFFFF);
    SaveCrop(Shot, F.Trapezoid->AllRect(), Scheme() + "_tabs_trapezoid_hover");
}

INSTANTIATE_TEST_SUITE_P(Schemes, PartsOnScreen, ::testing::Values(u"標準", u"ダークモード"));

// A popup (here the hint window) is grabbed as the display shows it: its ground fills the
// window inside the frame and its text leaves ink. The popup's flags replace its first native
// window, so a grab that names the window by a stale id gets nothing.
TEST(PopupOnScreen, HintWindowIsGrabbedAsShown) {
    if (!OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
    Vcl_EnsureApplication();
    TFormHint Hint(nullptr);
    RHintInfo Info;
    Info.Init();
    Info.HintText = u"やり直し";
    Info.HintWindowPointOnScreen = TPoint{120, 120};
    Hint.HintExecute(Info);
    Pump(300);
    const TBitmap Shot = Hint.GrabWindowFromScreen();
    ASSERT_EQ(Shot.Width(), Hint.ClientWidth());
    ASSERT_EQ(Shot.Height(), Hint.ClientHeight());
    SaveCrop(Shot, TRect{0, 0, Shot.Width(), Shot.Height()}, "hint_window");
    const TRect Inside{1, 1, Shot.Width() - 1, Shot.Height() - 1};
    const int32_t Area = RectW(Inside) * RectH(Inside);
    const int32_t Ground = Count(Shot, Inside, HintBackColor);
    EXPECT_GT(Ground, Area / 2);
    EXPECT_GT(Area - Ground, Info.HintFontHeight);  // the text's ink
    Hint.HideHintWindow();
}

class PartsByHand : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
        if (!HaveXdotool()) GTEST_SKIP() << "needs xdotool";
        Vcl_EnsureApplication();
        F = std::make_unique<PartsShowcase>(UiCustOf(u"標準"));
        F->Show();
        Pump(200);
    }
    std::unique_ptr<PartsShowcase> F;
};

// A tab dragged past the strip's thickness into its neighbour moves one place, once; a close
// button pressed, dragged off and released closes nothing.
TEST_F(PartsByHand, TabDragAndCloseButton) {
    Xdo X(*F);
    auto* T = F->RoundTabs;
    const TRect First = T->TabRectOnWindow(0), Second = T->TabRectOnWindow(1);
    const TPoint From{First.Left + 10, CentreOf(First).Y};
    const TPoint To{Second.Left + RectH(Second) + 6, From.Y};
    X.MoveTo(From);
    X.Down();
    X.DragTo(From, To);
    X.Up();
    EXPECT_EQ(F->Exchanges, 1);
    EXPECT_EQ(T->TabInfos()[1].Text, u"序章");

    const TRect Close = T->TabButtonRectOnWindow(1);
    X.MoveTo(CentreOf(Close));
    X.Down();
    X.DragTo(CentreOf(Close), TPoint{CentreOf(Close).X, 300});
    X.Up();
    EXPECT_EQ(F->Closes, 0);
    X.Click(CentreOf(Close));
    EXPECT_EQ(F->Closes, 1);
}

// A scroll button held down keeps scrolling.
TEST_F(PartsByHand, ScrollButtonRepeatsWhileHeld) {
    Xdo X(*F);
    auto* T = F->RoundTabs;
    ASSERT_GE(T->MaxStartTabIndex(), 3);
    X.MoveTo(CentreOf(T->ScrollButtonRightSideRect()));
    X.Down();
    Pump(1500);
    X.Up();
    EXPECT_GE(T->StartTabIndex(), 3);
}

// A bar press released on another button fires nothing; released on itself, the click.
TEST_F(PartsByHand, ButtonbarReleaseElsewhere) {
    Xdo X(*F);
    const TPoint A = CentreOf(F->Bar->ButtonItem(2).ButtonRect), B = CentreOf(F->Bar->ButtonItem(3).ButtonRect);
    X.MoveTo(A);
    X.Down();
    X.DragTo(A, B, 3);
    X.Up();
    EXPECT_TRUE(F->BarClicks.empty());
    X.Click(B);
    EXPECT_EQ(F->BarClicks, (std::vector<int32_t>{3}));
}

// The slider's bar dragged past both ends pins at Min and Max; a double click on the line
// resets the value, reporting once for the reset.
TEST_F(PartsByHand, SliderPinsAndResets) {
    Xdo X(*F);
    auto* S = F->Slider;
    const TPoint Bar = CentreOf(S->BarRect());
    X.MoveTo(Bar);
    X.Down();
    X.DragTo(Bar, TPoint{S->AllRect().Right + 200, Bar.Y});
    EXPECT_EQ(S->Value(), 400);
    X.DragTo(TPoint{S->AllRect().Right + 200, Bar.Y}, TPoint{S->AllRect().Left - 200, Bar.Y});
    EXPECT_EQ(S->Value(), 10);
    X.Up();
    const TPoint Line{S->DoubleClickRect().Right - 4, S->CenterY()};
    X.MoveTo(Line);
    Pump(600);  // clear of any earlier click
    const int32_t Before = F->Slides;
    X.Run("click --repeat 2 --delay 60 1");
    Pump(600);
    EXPECT_EQ(S->Value(), 100);
    // The first click steps, the second resets: two reports, one of them the reset.
    EXPECT_EQ(F->Slides, Before + 2);
}

// A drag on the palette's square follows the pointer.
TEST_F(PartsByHand, PaletteDragFollowsTheSquare) {
    Xdo X(*F);
    auto* P = F->Palette;
    const TRect Sq = P->SaturationLuminanceRect();
    const TPoint A{Sq.Left + 20, Sq.Top + 20}, B{Sq.Left + 150, Sq.Top + 100};
    X.MoveTo(A);
    X.Down();
    X.DragTo(A, B);
    X.Up();
    EXPECT_NEAR(P->Saturation(), 150.0f / RectW(Sq), 0.011f);
    EXPECT_NEAR(P->Luminance(), 1.0f - 100.0f / RectW(Sq), 0.011f);
}

// The menu bar: a press opens a menu, moving across the titles follows with it open; in key
// mode arrows, Enter and letters drive the menu chain.
TEST_F(PartsByHand, MenubarMouseAndKeys) {
    Xdo X(*F);
    auto* M = F->Menubar;
    const auto Title = [&](int32_t i) { return CentreOf(M->MenubarItems()[static_cast<size_t>(i)].Rect); };
    X.Click(Title(0));
    EXPECT_TRUE(F->Menus.Showing());
    EXPECT_TRUE(F->Menus.WindowShowing());
    X.MoveTo(Title(1));
    X.MoveTo(Title(2));
    EXPECT_EQ(F->Menus.Shown, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_TRUE(F->Menus.WindowShowing());
    X.Click(Title(2));
    EXPECT_FALSE(F->Menus.Showing());
    EXPECT_FALSE(F->Menus.WindowShowing());

    X.Run("windowfocus --sync $(xdotool search --name '^TPartsShowcase$' | head -1) || true");
    F->SetFocus();
    F->SetActivePartsIndex(M->PartsIndex);
    M->SetAcceleratorKeyMode(true);
    F->FormDraw();
    Pump(200);
    SaveCrop(F->GrabWindowFromScreen(), M->AllRect(), "light_menubar_keys");
    X.Key("Right");
    EXPECT_EQ(M->MenubarIndex(), 1);
    X.Key("Down");
    ASSERT_TRUE(F->Menus.Showing());
    X.Key("Down");
    X.Key("Return");  // the disabled item
    EXPECT_TRUE(F->Executed.empty());
    X.Key("a");
    EXPECT_EQ(F->Executed, (std::vector<int32_t>{200}));
    EXPECT_FALSE(F->Menus.WindowShowing());
}

}  // namespace
