// The window-level part of applying a style: the visible bars and parts (Show flags), the UI and
// hint colours, dark mode, the sidebar's look taken from the main pane, and the digits of the
// line-number column.
//
// - What these tests hold: the Show flags as a table of option states against the flags (`Bars`,
//   compared whole), the sidebar width, the window without a document, UI/hint/dialog colours by UI
//   colour kind, dark mode against the real sun (either branch is asserted), the sidebar's look,
//   the fixed heading's direction, the line-number digits by kind, a read-only style detaching the
//   input method, a sub pane showing its base style's defaults.

#include <gtest/gtest.h>

#include "ShellTestApp.h"
#include "base/Unit_Color.h"
#include "base/Unit_DateTime.h"
#include "document/Unit_HeadingInfo.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "document/Edit_WorkAnalyze.h"
#include "parts/Form_Hint.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_DocumentInfo.h"
#include "parts/Parts_Edit.h"
#include "parts/Parts_Memo.h"
#include "parts/Parts_Buttonbar.h"
#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_ExecuteScript.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_Parts.h"
#include "shell/Edit_Timer.h"
#include "parts/Parts_ListBox.h"
#include "platform/Vcl_Screen.h"
#include "settings/Edit_StyleDefault.h"

namespace {

// --- Show flags ----------------------------------------------------------------------------------

// Every option the bars read, at a known state: all bars and parts wanted, each part on the file
// tab, the sidebar closed.
void BaseBars(TAppOption& O, TWin& Win) {
    O.ShowFilebarWithoutFile = false;
    O.MainMenubarVisible = O.MainMenuButtonVisible = O.FileTabNewFileButtonVisible = true;
    O.ActionbarVisible = O.ToolbarVisible = O.StatusbarVisible = true;
    O.ToolbarOnFileTab = false;
    O.FindInputVisible = O.ReplaceInputVisible = true;
    O.StyleTabVisible = true;
    O.StyleTabOnStatusbar = false;
    O.StyleMenuVisible = O.DocumentInfoVisible = O.ZoomSliderVisible = O.ZoomMenuVisible = true;
    O.FindInputPlace = O.StyleMenuPlace = O.DocumentInfoPlace = O.ZoomSliderPlace = O.ZoomMenuPlace = ppOnFileTab;
    O.OutlinebarWidth = 300;
    O.FilebarWidth = 250;
    O.SidebarMinWidth = 120;
    Win.FSidebarShowingModeIsVisible = false;
    Win.FSidebarShowingKind = sbFile;
    Win.WinStyle.OnlySidebarEditor = false;
}

// The flags compared, in this order.
struct Bars {
    bool Sidebar, Filebar, Outlinebar, SidebarTitle, SidebarUseWork, FileTab, MainMenuBar, Statusbar, StyleTab,
        StyleMenu, DocumentInfo, ZoomSlider, ZoomMenu, FindInput, FindInputOnFileTab, ReplaceInput;
    bool operator==(const Bars&) const = default;
};

Bars BarsOf(const RWinNow& N) {
    return {N.ShowSidebar,    N.ShowFilebar,      N.ShowOutlinebar, N.ShowSidebarTitle, N.ShowSidebarUseWork,
            N.ShowFileTab,    N.ShowMainMenuBar,  N.ShowStatusbar,  N.ShowStyleTab,     N.ShowStyleMenu,
            N.ShowDocumentInfo, N.ShowZoomSlider, N.ShowZoomMenu,   N.ShowFindInput,    N.FindInputOnFileTab,
            N.ShowReplaceInput};
}

void PrintTo(const Bars& B, std::ostream* Os) {
    const bool F[] = {B.Sidebar,  B.Filebar,   B.Outlinebar,   B.SidebarTitle, B.SidebarUseWork, B.FileTab,
                      B.MainMenuBar, B.Statusbar, B.StyleTab,  B.StyleMenu,    B.DocumentInfo,   B.ZoomSlider,
                      B.ZoomMenu, B.FindInput, B.FindInputOnFileTab, B.ReplaceInput};
    for (bool V : F) *Os << (V ? '1' : '0');
}

struct BarsRow {
    const char* Name;
    bool WithDocument;
    std::function<void(TAppOption&, TWin&, TEditTextFile*)> Setup;
    Bars Expected;
};

class ShowBars : public ::testing::TestWithParam<BarsRow> {};

TEST_P(ShowBars, FollowTheOptionsAndTheirPlaces) {
    const BarsRow& Row = GetParam();
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    TEditTextFile* Doc = Row.WithDocument ? Win.EditFile->GetTextFile() : nullptr;
    BaseBars(T.App->Option(), Win);
    if (Row.Setup) Row.Setup(T.App->Option(), Win, Doc);
    Win.Now.Init();
    Win.ReflectShowBars(Doc);
    EXPECT_EQ(BarsOf(Win.Now), Row.Expected);
}

// Sidebar, Filebar, Outlinebar, Title, UseWork | FileTab, MenuBar, Statusbar | StyleTab, StyleMenu,
// DocInfo, Slider, ZoomMenu | FindInput, OnFileTab, Replace
INSTANTIATE_TEST_SUITE_P(
    Rows, ShowBars,
    ::testing::Values(
        BarsRow{"AllOnFileTab", true, nullptr,
                {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        // The user's outline bar: the find input still stands on the file tab.
        BarsRow{"OutlineSidebar", true,
                [](TAppOption&, TWin& W, TEditTextFile*) {
                    W.FSidebarShowingModeIsVisible = true;
                    W.FSidebarShowingKind = sbOutline;
                },
                {1, 0, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
        // The find bar shows the find input inside it, and the replace input.
        BarsRow{"FindSidebar", true,
                [](TAppOption& O, TWin& W, TEditTextFile*) {
                    W.FSidebarShowingModeIsVisible = true;
                    W.FSidebarShowingKind = sbFind;
                    O.FindInputVisible = false;
                },
                {1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1}},
        // Without a document the file bar shows even though the user closed the sidebar; parts
        // that need a document are hidden.
        BarsRow{"NoDocumentFilebar", false,
                [](TAppOption& O, TWin&, TEditTextFile*) { O.ShowFilebarWithoutFile = true; },
                {1, 1, 0, 1, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0, 0}},
        BarsRow{"NoDocumentNoFilebar", false, nullptr,
                {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 1, 0, 0, 0}},
        // A sidebar-only editor has no file tab, so nothing placed there, no menu bar, no status bar.
        BarsRow{"OnlySidebarEditor", true,
                [](TAppOption&, TWin& W, TEditTextFile*) { W.WinStyle.OnlySidebarEditor = true; },
                {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        // The toolbar place counts only while the toolbar is its own bar.
        BarsRow{"PartsOnToolbarOnFileTab", true,
                [](TAppOption& O, TWin&, TEditTextFile*) {
                    O.DocumentInfoPlace = O.StyleMenuPlace = ppOnToolbar;
                    O.ToolbarOnFileTab = true;
                },
                {0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0}},
        // The style tab on the status bar goes with it; so does the zoom slider placed there.
        BarsRow{"NoStatusbar", true,
                [](TAppOption& O, TWin&, TEditTextFile*) {
                    O.StatusbarVisible = false;
                    O.StyleTabOnStatusbar = true;
                    O.ZoomSliderPlace = ppOnStatusbar;
                },
                {0, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 0}},
        // A document bigger than the middle size gets the zoom menu where the slider would stand.
        BarsRow{"BigDocumentZoomMenu", true,
                [](TAppOption& O, TWin&, TEditTextFile* D) {
                    O.ZoomMenuVisible = false;
                    D->BigSizeFileKind = bfkBigSize;
                },
                {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0}},
        BarsRow{"MiddleDocumentNoZoomPart", true,
                [](TAppOption& O, TWin&, TEditTextFile* D) {
                    O.ZoomMenuVisible = false;
                    D->BigSizeFileKind = bfkMiddleSize;
                },
                {0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 0}}),
    [](const ::testing::TestParamInfo<BarsRow>& Info) { return std::string(Info.param.Name); });

TEST(ShowBars, SidebarWidthIsTheKindsOptionScaled) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    BaseBars(T.App->Option(), Win);
    Win.FSidebarShowingModeIsVisible = true;
    Win.FSidebarShowingKind = sbOutline;
    Win.ReflectShowBars(Win.EditFile->GetTextFile());
    EXPECT_EQ(Win.Now.SidebarWidth, ScreenDpiScale(300));
    EXPECT_EQ(Win.Now.SidebarMinWidth, ScreenDpiScale(120));
}

// The find input, the style menu and the zoom menu are each as tall as their own scheme's line
// and centred in their place; the document information's text area as tall as the application's
// UI line. Sized by another scheme, they stood a few pixels low or short.
TEST(ShowBars, PartsAreCentredByTheirOwnScheme) {
    const auto Height = [](const TRect& R) { return R.Bottom - R.Top; };
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "本文\n")});
    TWin& Win = *T.App->Win;
    BaseBars(T.App->Option(), Win);
    Win.ReflectWinStyle(false, false, false, false, true);
    const TEditRect& E = *Win.EditRect;
    TRect Place = E.FileTabRect;
    ASSERT_NE(Win.FileTab, nullptr);
    Place.Bottom -= Win.FileTab->Cust().HalfFontHeight;
    const struct {
        const char* What;
        TPartsBase* Part;
        TRect R;
    } Rows[] = {{"find input", Win.FindInput, E.FindInputRect},
                {"style menu", Win.StyleMenu, E.StyleMenuRect},
                {"zoom menu", Win.ZoomMenu, E.ZoomMenuRect}};
    for (const auto& Row : Rows) {
        ASSERT_NE(Row.Part, nullptr) << Row.What;
        const RCust& C = Row.Part->Cust();
        const int32_t h = C.LineHeight + 2 * C.LineWidth;
        EXPECT_EQ(Row.R.Top, Place.Top + (Height(Place) - h) / 2) << Row.What;
    }
    const RCust& Zoom = Win.ZoomMenu->Cust();
    EXPECT_EQ(Height(E.ZoomMenuRect), Zoom.LineHeight + 2 * Zoom.LineWidth);
    const RCust& Ui = T.App->CustUi();
    EXPECT_EQ(Height(E.DocumentInfoRect), Ui.LineHeight + Ui.HalfLineSpace);
    EXPECT_EQ(E.DocumentInfoRect.Top,
              E.DocumentInfoBackRect.Top + (Height(E.DocumentInfoBackRect) - Height(E.DocumentInfoRect)) / 2);
}

// The whole application without a document: the default style, the file bar, no panes.
TEST(ShowBars, WindowWithoutDocumentShowsTheFilebar) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.Main->Win();
    ASSERT_TRUE(Win.EditFile->CloseAllFile());
    ASSERT_EQ(Win.CurrentTextFile, nullptr);
    T.App->Option().ShowFilebarWithoutFile = true;
    Win.FSidebarShowingModeIsVisible = false;
    Win.ReflectWinStyle(false, false, false, false, true);
    EXPECT_TRUE(Win.Now.ShowFilebar);
    EXPECT_EQ(Win.MainWork(), nullptr);
    // Without a pane the sidebar takes its fixed colours.
    EXPECT_EQ(Win.Now.SidebarBackColor, TAlphaColor(0xFFFFFFF9));
    EXPECT_EQ(Win.Now.SidebarSelectBackColor, TAlphaColor(0xFFFFAA55));
}

// --- Colours -------------------------------------------------------------------------------------

// The automatic kind exchanges the style's UI front and back for the window and the hint; the
// other kinds keep them.
TEST(UiColor, AutomaticKindExchangesFrontAndBack) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    for (TUiColorKind Kind : {uckAuto, uckDark, uckLight}) {
        SCOPED_TRACE(Kind);
        Win.WinStyle.UiColorKind = Kind;
        Win.ReflectWinStyleToUiColor();
        Win.ReflectHintColor();
        const RCust& C = T.App->CustUi();
        EXPECT_EQ(C.FrontColor, Win.WinStyle.FUiFrontColor);
        EXPECT_EQ(C.BackColor, Win.WinStyle.FUiBackColor);
        const bool X = Kind == uckAuto;
        EXPECT_EQ(Win.Now.WinFrontColor, X ? C.BackColor : C.FrontColor);
        EXPECT_EQ(Win.Now.WinBackColor, X ? C.FrontColor : C.BackColor);
        EXPECT_EQ(Win.Now.WinGroundColor, X ? C.HalfFrontColor : C.HalfBackColor);
        EXPECT_EQ(Win.Now.WinToolBackColor, X ? C.QuarterFrontColor : C.QuarterBackColor);
        EXPECT_EQ(Win.Now.WinAccentColor, C.AccentColor);
        const TAlphaColor Back = X ? C.FrontColor : C.BackColor;
        EXPECT_EQ(HintBackColor, Back);
        EXPECT_EQ(HintTextColor, BlendAlphaColor(X ? C.BackColor : C.FrontColor, Back, 0.25f));
        EXPECT_EQ(HintFrameColor, BlendAlphaColor(HintTextColor, Back, 0.5f));
        // Dialogs take the scheme in their own font, grounded on its back colour.
        EXPECT_EQ(DialogCust.FontName, u"游ゴシック");
        EXPECT_EQ(DialogCust.GroundColor, C.BackColor);
    }
}

// "No colour" as the page's text or ground leaves the window's own controls (dialogs, menus, bars,
// the sidebar's lists) a visible pair of colours, one dark and one light.
TEST(UiColor, NoColourOfThePageLeavesTheControlsReadable) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    ASSERT_NE(Win.MainWork(), nullptr);
    const auto Readable = [](TAlphaColor Front, TAlphaColor Back) {
        return (Front >> 24) != 0 && (Back >> 24) != 0 && IsDarkAlphaColor(Front, 0.5f) != IsDarkAlphaColor(Back, 0.5f);
    };
    for (const bool TextNone : {true, false}) {
        SCOPED_TRACE(TextNone ? "text" : "ground");
        for (RWorkStyle* S : {&Win.WinStyle.WorkStyles[wpMain], &Win.MainWork()->WorkStyle}) {
            S->NormalFontTextColor = TextNone ? 0 : 0xFF202020u;
            S->NormalFontBackColor = TextNone ? 0xFFFFFFFFu : 0;
        }
        Win.ReflectWinStyleToUiColor();
        Win.ReflectMainWorkStyleToSidebar(Win.MainWork());
        EXPECT_TRUE(Readable(DialogCust.FrontColor, DialogCust.BackColor));
        EXPECT_TRUE(Readable(Win.Now.WinFrontColor, Win.Now.WinBackColor));
        EXPECT_TRUE(Readable(CustPopupMenu.FrontColor, CustPopupMenu.BackColor));
        EXPECT_TRUE(Readable(Win.Now.SidebarTextColor, Win.Now.SidebarBackColor));
    }
}

// A focused list shows its selected line in the style's selection colour once a style is applied.
TEST(UiColor, FocusedListsTakeTheStylesSelectionColour) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    ListSelectionColor = 0;
    Win.ReflectWinStyle(false, false, false, false, true);
    ASSERT_NE(Win.MainWork(), nullptr);
    EXPECT_NE(ListSelectionColor, 0u);
    EXPECT_EQ(ListSelectionColor, Win.MainWork()->WorkStyle.SelectFontBackColor);
    EXPECT_EQ(ListSelectionOpacity, Win.MainWork()->WorkStyle.SelectFontBackOpacity);
}

// Dialogs show hints as the hint option says, read at every application of the window style.
TEST(UiColor, DialogHintsFollowTheHintOption) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    TAppOption& O = T.App->Option();
    const bool Old = O.HintVisible;
    for (bool Visible : {false, true, false}) {
        O.HintVisible = Visible;
        Win.ReflectWinStyle(false, false, false, false, true);
        EXPECT_EQ(DialogHintVisible, Visible);
    }
    O.HintVisible = Old;
    DialogHintVisible = true;
}

// Dark mode follows the sun in the chosen area: after sunset the panes take the dark style's
// colours; in daylight the style's own stay.
TEST(UiColor, DarkModeTakesTheDarkStylesColoursAfterSunset) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    TAppOption& O = T.App->Option();
    const RWinStyle Dark = O.StyleList().GetWinStyle(u"ダークモード");
    RWinStyle Style = O.StyleList().GetWinStyle(u"標準");
    ASSERT_NE(Dark.WorkStyles[wpMain].NormalFontBackColor, Style.WorkStyles[wpMain].NormalFontBackColor)
        << "the dark style must differ in its colours";
    Style.StyleName = u"夜も書く";
    Style.DarkModeEnable = true;
    Style.DarkModeStyleName = Dark.StyleName;
    O.StyleList().AddCustomWinStyle(Style);
    Win.EditFile->GetTextFile()->Option()->FileStyleName = Style.StyleName;
    Win.ReflectWinStyle(false, false, false, false, true);
    const bool Night = !IsDaytimeNow(O.SunriseSunsetArea);
    EXPECT_EQ(Win.Now.DarkModeExecuting, Night);
    EXPECT_EQ(Win.MainWork()->WorkStyle.NormalFontBackColor,
              (Night ? Dark : Style).WorkStyles[wpMain].NormalFontBackColor);
}

// The sidebar draws in the main pane's fonts and colours; its tree line follows the kind.
TEST(UiColor, SidebarTakesTheMainPanesLook) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    TWork* Main = Win.MainWork();
    RWorkStyle& S = Main->WorkStyle;
    S.LineNoBackColorIsSameNormalFontBackColor = false;
    S.LineNoBackColor = 0xFF102030;
    S.LineNoTextColor = 0xFFF0E0D0;
    S.SidebarLineNoTextColorRatio = 0.3f;
    struct TreeRow { TTreeLineKind Kind; TLineKind Line; float WidthRatio; };
    for (const TreeRow& R : {TreeRow{tlkNone, lkNone, RLineProperty().LineWidthRatio},
                             TreeRow{tlkSolid, lkSolid, RLineProperty().LineWidthRatio},
                             TreeRow{tlkDot, lkDot, RLineProperty().LineWidthRatio},
                             TreeRow{tlkFat, lkSolid, 0.2f}}) {
        SCOPED_TRACE(R.Kind);
        S.OutlinebarTreelineKind = R.Kind;
        Win.ReflectMainWorkStyleToSidebar(Main);
        EXPECT_EQ(Win.Now.SidebarOutlineTreeLineProperty.LineKind, R.Line);
        EXPECT_FLOAT_EQ(Win.Now.SidebarOutlineTreeLineProperty.LineWidthRatio, R.WidthRatio);
    }
    EXPECT_EQ(Win.Now.SidebarOutlineTreeLineProperty.Color, S.NormalFontTextColor);
    EXPECT_EQ(Win.Now.SidebarFontName, S.NormalFontName);
    EXPECT_EQ(Win.Now.SidebarBackColor, S.NormalFontBackColor);
    EXPECT_EQ(Win.Now.SidebarLineNoBackColor, TAlphaColor(0xFF102030));
    EXPECT_EQ(Win.Now.SidebarLineNoTextColor, BlendAlphaColor(0xFF102030, 0xFFF0E0D0, 0.3f));
    S.LineNoBackColorIsSameNormalFontBackColor = true;
    Win.ReflectMainWorkStyleToSidebar(Main);
    EXPECT_EQ(Win.Now.SidebarLineNoBackColor, S.NormalFontBackColor);
}

// --- Derived pane state --------------------------------------------------------------------------

TEST(PaneState, FixedHeadingDirectionCountsOnlyWhileShown) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    TWork* Main = Win.MainWork();
    Main->WorkStyle.OutlineEnable = true;
    Main->WorkStyle.HeadingFixDirection = drRight;
    for (bool Shown : {false, true}) {
        Main->WorkStyle.HeadingFixVisible = Shown;
        Win.ReflectWorkStyle(Main, false);
        EXPECT_EQ(Main->Now.HeadingFixVertical, Shown);
    }
}

// --- Line-number column ----------------------------------------------------------------------------

// A document of 2000 paragraphs, horizontal, wrapped at the pane's width, no headings.
struct DigitsRow {
    TAllLineNoKind Kind;
    bool Maybe;
    int32_t Expected;
};

TEST(LineNoDigits, ByKindExactAndEstimated) {
    std::string Text;
    for (int i = 0; i < 2000; ++i) Text += "行\n";
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", Text)});
    TWin& Win = *T.App->Win;
    TWork* Main = Win.MainWork();
    ASSERT_EQ(Main->Analyze->StringCount(), 2000);
    ASSERT_FALSE(Main->Now.WrapHankakuLengthEnable);
    Main->WorkStyle.OutlinebarLineNoChapterDai = false;
    const int32_t PerPage = std::max(Main->Now.LineCountInPage, 1);
    const int32_t PageDigits = static_cast<int32_t>(std::to_string((2000 * 5 + PerPage - 1) / PerPage).size()) + 2;
    for (const DigitsRow& R : {
             DigitsRow{nkSimpleIndex, true, 4},
             DigitsRow{nkLineNo, false, 4},       // 2000 lines
             DigitsRow{nkLineNo, true, 5},        // 2000 strings × 5
             DigitsRow{nk10LineNo, true, 5},
             DigitsRow{nkStringNo, true, 4},
             DigitsRow{nkPageNo, true, std::max(PageDigits, 4)},
             DigitsRow{nkChapter, false, 4},      // no headings: 1 + 2, raised to 4
             DigitsRow{nkSceneNumber, true, 4},   // 3, raised to 4
             DigitsRow{nkBodyHeading, false, 32},
             DigitsRow{nkOnlyBookamrkMark, false, 4},
         }) {
        SCOPED_TRACE(testing::Message() << R.Kind << (R.Maybe ? " estimate" : " exact"));
        EXPECT_EQ(Win.GetLineNoHankakuLength(Main, R.Kind, R.Maybe), R.Expected);
    }
    // Wrapping at a fixed length estimates ten lines a paragraph.
    Main->Now.WrapHankakuLengthEnable = true;
    EXPECT_EQ(Win.GetLineNoHankakuLength(Main, nkLineNo, true), 5);  // 20000
    Main->WorkStyle.OutlinebarLineNoChapterDai = true;
    EXPECT_EQ(Win.GetLineNoHankakuLength(Main, nkChapter, false), 5);  // 1 + 2 + 2
}

}  // namespace

namespace {

// A custom style of the standard style under another name, changed by Change.
String AddStyle(TAppOption& O, const String& Name, const std::function<void(RWinStyle&)>& Change) {
    RWinStyle Style = O.StyleList().GetWinStyle(u"標準");
    Style.StyleName = Name;
    Change(Style);
    O.StyleList().AddCustomWinStyle(Style);
    return Name;
}

TEST(PaneState, ReadOnlyStyleDetachesTheInputMethod) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    TAppOption& O = T.App->Option();
    const String ReadOnly = AddStyle(O, u"読むだけ", [](RWinStyle& S) { S.WorkStyles[wpMain].ReadOnly = true; });
    TEditTextFile* Doc = Win.EditFile->GetTextFile();
    Doc->Option()->FileStyleName = ReadOnly;
    Win.ReflectWinStyle(false, false, false, false, true);
    EXPECT_TRUE(Win.MainWork()->Now.StopEdit);
    EXPECT_TRUE(Win.Form()->StopIme());
    Doc->Option()->FileStyleName = u"標準";
    Win.ReflectWinStyle(false, false, false, false, true);
    EXPECT_FALSE(Win.Form()->StopIme());
}

// Whatever the window style stores for a sub pane, the pane shows the built-in style its entry
// is based on.
TEST(PaneState, SubPaneShowsItsBaseStylesDefaults) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    TAppOption& O = T.App->Option();
    const String Divided = AddStyle(O, u"二面", [](RWinStyle& S) {
        S.WorkDivideKind = wdVert2;
        S.WorkStyles[wpSub1] = S.WorkStyles[wpMain];
        S.WorkStyles[wpSub1].NormalFontBackColor = 0xFF123456;
    });
    Win.EditFile->GetTextFile()->Option()->FileStyleName = Divided;
    Win.ReflectWinStyle(true, true, false, false, true);
    ASSERT_EQ(Win.FHighWorkPain, wpSub1);
    TWork* Sub = Win.GetWork(wpSub1);
    ASSERT_NE(Sub, nullptr);
    RWorkStyle Base;
    SetDefaultWorkStyle(Win.WinStyle.WorkStyles[wpSub1].WorkBaseStyleName, Base);
    EXPECT_EQ(Sub->WorkStyle.NormalFontBackColor, Base.NormalFontBackColor);
    EXPECT_NE(Sub->WorkStyle.NormalFontBackColor, TAlphaColor(0xFF123456));
}

// The sidebar's line numbers by kind, and the outline tree only for a pane with headings of a
// kind the tree can show.
TEST(PaneState, SidebarLineNumbersFollowTheKind) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    TAppOption& O = T.App->Option();
    O.FindbarLineNoVisible = false;
    O.BookmarkbarLineNoVisible = true;
    Win.FSidebarShowingModeIsVisible = true;
    for (const auto& [Kind, Visible] : {std::pair{sbFile, true}, std::pair{sbCust, true}, std::pair{sbFind, false},
                                        std::pair{sbBookmark, true}, std::pair{sbNote, false}}) {
        SCOPED_TRACE(Kind);
        Win.FSidebarShowingKind = Kind;
        Win.ReflectWinStyle(false, false, false, false, true);
        EXPECT_EQ(Win.Now.SideBarLineNoVisible, Visible);
        EXPECT_FALSE(Win.Now.OutlinebarTreeEnable);
    }
}

// --- After the panes ------------------------------------------------------------------------------

// The document-information label shows the style's kind while the style tab sits on the status
// bar, else everything; its accent is the style's selection colour; without a document it is
// empty. Other notations, and the Unicode special characters switched, make it count the text
// again.
TEST(AfterPanes, DocumentInfoLabelFollowsTheStyle) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "本文です。\n")});
    TWin& Win = *T.App->Win;
    TAppOption& O = T.App->Option();
    O.DocumentInfoVisible = true;
    O.DocumentInfoPlace = ppOnFileTab;
    const String Style = AddStyle(O, u"数える", [](RWinStyle& S) {
        S.WorkStyles[wpMain].DocumentInfoKind = dikPaperCount;
        S.WorkStyles[wpMain].SelectFontBackColor = 0xFF224466;
        S.WorkStyles[wpMain].VlMarkupEnable = true;
    });
    TEditTextFile* Doc = Win.EditFile->GetTextFile();
    Doc->Option()->FileStyleName = Style;
    O.StyleTabOnStatusbar = true;
    Win.ReflectWinStyle(false, false, false, false, true);
    auto* Label = dynamic_cast<TPartsDocumentInfo*>(Win.DocumentInfo);
    ASSERT_NE(Label, nullptr);
    EXPECT_EQ(Label->Info().DocumentInfoKind, dikPaperCount);
    EXPECT_EQ(Label->Cust().AccentColor, 0xFF224466u);
    EXPECT_EQ(Win.Now.DocumentInfoWidth, Label->GetPartsWidth());
    O.StyleTabOnStatusbar = false;
    Win.ReflectWinStyle(false, false, false, false, true);
    EXPECT_EQ(Label->Info().DocumentInfoKind, dikAll);

    // A kind that counts nothing leaves the count's flag as the application found it.
    O.StyleTabOnStatusbar = true;
    RWinStyle Changed = O.StyleList().GetWinStyle(Style);
    Changed.WorkStyles[wpMain].DocumentInfoKind = dikCaret;
    O.StyleList().UpdateWinStyle(Changed);
    Win.ReflectWinStyle(false, false, false, false, true);
    TEditWorkAnalyze& Analyze = *Win.MainWork()->Analyze;
    Analyze.AllCharCountDone = true;
    Win.ReflectWinStyle(false, false, false, false, true);
    EXPECT_TRUE(Analyze.AllCharCountDone) << "the same notations: the count stands";
    Changed.WorkStyles[wpMain].VlMarkupEnable = false;
    O.StyleList().UpdateWinStyle(Changed);
    Win.ReflectWinStyle(false, false, false, false, true);
    EXPECT_FALSE(Win.MainWork()->Analyze->AllCharCountDone) << "other notations: counted again";
    // The Unicode special characters count a base and its marks as one character or several.
    Win.MainWork()->Analyze->AllCharCountDone = true;
    Changed.WorkStyles[wpMain].AdvancedUnicodeEnable = !Changed.WorkStyles[wpMain].AdvancedUnicodeEnable;
    O.StyleList().UpdateWinStyle(Changed);
    Win.ReflectWinStyle(false, false, false, false, true);
    EXPECT_FALSE(Win.MainWork()->Analyze->AllCharCountDone) << "Unicode special characters switched: counted again";

    Win.EditFile->CloseAllFile();
    Win.ReflectWinStyle(false, false, false, false, true);
    EXPECT_TRUE(Label->Info().Caption.empty());
}

// The action bar's note button shows once the document has a note: the note command refreshes
// the bar itself, before the one paint.
TEST(AfterPanes, FirstNoteShowsTheActionbarsNoteButton) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "猫が好き\n")});
    TWin& Win = *T.App->Win;
    TAppOption& O = T.App->Option();
    O.ActionbarVisible = true;
    const String Style = AddStyle(O, u"注釈", [](RWinStyle& S) { S.WorkStyles[wpMain].VlMarkupEnable = true; });
    Win.EditFile->GetTextFile()->Option()->FileStyleName = Style;
    Win.ReflectWinStyle(false, false, false, false, true);
    auto* Bar = dynamic_cast<TPartsButtonbar*>(Win.Actionbar);
    ASSERT_NE(Bar, nullptr);
    ASSERT_GT(Bar->ButtonCount(), 4);
    ASSERT_FALSE(Bar->ButtonItem(4).Visible);
    TWork& W = *Win.MainWork();
    W.Caret->JumpStringPoint(RStringPoint{1, 0}, cdNone, mcNormal);
    {
        TDialogScript Script({DialogAnswerOk({u"ねこ"})});
        ExecuteCommand(&Win, cmInputNote);
        EXPECT_EQ(Script.Pending(), 0u);
    }
    ASSERT_NE(W.Analyze->StringNoText(0).find(u"=ntねこ]"), String::npos);
    EXPECT_TRUE(Bar->ButtonItem(4).Visible);
}

// Leaving a divided style from its other pane: the action bar and the toolbar answer for the main
// pane of the style taken (its outline button; save and undo enabled after typing), as in a
// window opened on that style.
TEST(AfterPanes, LeavingADividedStyleFromItsOtherPaneShowsTheMainPanesButtons) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "□第一章\n本文です。\n")});
    TWin& Win = *T.App->Win;
    TAppOption& O = T.App->Option();
    O.ActionbarVisible = O.ToolbarVisible = true;
    TEditTextFile* Doc = Win.EditFile->GetTextFile();
    Doc->Option()->FileStyleName = u"分割横";
    Win.ReflectWinStyle(true, false, false, false, true);
    ASSERT_NE(Win.GetWork(wpSub1), nullptr);
    Win.FocusWork()->Edit->Input(u"晴れ");
    Win.ChangeWork(wpSub1);
    ASSERT_EQ(Win.FFocusWorkPain, wpSub1);
    Doc->Option()->FileStyleName = u"標準";
    Win.ReflectWinStyle(true, false, false, false, true);
    ASSERT_TRUE(Win.MainWork()->WorkStyle.OutlineEnable);
    auto* Actions = dynamic_cast<TPartsButtonbar*>(Win.Actionbar);
    ASSERT_NE(Actions, nullptr);
    ASSERT_GT(Actions->ButtonCount(), 1);
    EXPECT_TRUE(Actions->ButtonItem(1).Visible);
    TPartsButtonbar* Tools = Win.EditParts->Toolbar;
    ASSERT_NE(Tools, nullptr);
    int32_t Checked = 0;
    for (int32_t I = 0; I < Tools->ButtonCount(); ++I) {
        const int32_t Command = Tools->GetButtonCommandNo(I);
        if (Command != cmFileSave && Command != cmUndo) continue;
        SCOPED_TRACE(Command);
        EXPECT_TRUE(Tools->GetButtonEnable(I));
        ++Checked;
    }
    EXPECT_EQ(Checked, 2) << "the default toolbar holds save and undo";
}

// The program's own edit boxes and memos select and show their caret in the main pane's colours;
// the caret flashes again after the application (a held caret included).
TEST(AfterPanes, EditPartsTakeThePanesColoursAndTheCaretFlashes) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    TAppOption& O = T.App->Option();
    O.SystemCaretEnable = false;
    O.CaretFlashEnable = true;
    const String Style = AddStyle(O, u"色", [](RWinStyle& S) {
        RWorkStyle& W = S.WorkStyles[wpMain];
        W.SelectFontBackColor = 0xFF113355;
        W.SelectFontBackOpacity = 0.4f;
        W.CaretColor = 0xFF775533;
        W.CaretOpacity = 0.9f;
        W.ImeCaretColor = 0xFF998877;
        W.ImeCaretOpacity = 0.6f;
    });
    Win.EditFile->GetTextFile()->Option()->FileStyleName = Style;
    TimerFlashCaretHold(&Win, true);
    ASSERT_FALSE(TimerFlashCaretEnabled());
    Win.ReflectWinStyle(false, false, false, false, true);
    EXPECT_EQ(PartsEditSelectColor, 0xFF113355u);
    EXPECT_EQ(PartsMemoSelectColor, 0xFF113355u);
    EXPECT_FLOAT_EQ(PartsEditSelectOpacity, 0.4f);
    EXPECT_FLOAT_EQ(PartsMemoSelectOpacity, 0.4f);
    EXPECT_EQ(PartsEditCaretColor, 0xFF775533u);
    EXPECT_EQ(PartsMemoCaretColor, 0xFF775533u);
    EXPECT_FLOAT_EQ(PartsEditCaretOpacity, 0.9f);
    EXPECT_EQ(PartsEditImeCaretColor, 0xFF998877u);
    EXPECT_FLOAT_EQ(PartsMemoImeCaretOpacity, 0.6f);
    EXPECT_TRUE(TimerFlashCaretEnabled());
    EXPECT_EQ(TimerFlashCaretWindow(), &Win);
}

// The scrollbars of menus, memos and lists take their widths (scaled) and opacities from the
// application options.
TEST(AfterPanes, MenuScrollbarsFollowTheOptions) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TAppOption& O = T.App->Option();
    O.UiMenuScrollbarActiveSize = 14;
    O.UiMenuScrollbarDeactiveSize = 5;
    O.PartsMenuScrollbarGrabOpacity = 0.45f;
    O.PartsMenuScrollbarBarOpacity = 0.15f;
    T.App->Win->ReflectWinStyle(false, false, false, false, true);
    EXPECT_EQ(PartsScrollbarActiveBarSize, ScreenDpiScale(14));
    EXPECT_EQ(PartsScrollbarDeactiveBarSize, ScreenDpiScale(5));
    EXPECT_FLOAT_EQ(PartsScrollbarGrabOpacity, 0.45f);
    EXPECT_FLOAT_EQ(PartsScrollbarBarOpacity, 0.15f);
}

// The right-button menus take the UI colour set of the style in their own spacing.
TEST(UiColor, PopupMenusWearTheUiColours) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt")});
    TWin& Win = *T.App->Win;
    CustPopupMenu = RCust();
    Win.WinStyle.FUiAccentColor = 0xFF13579B;
    Win.ReflectWinStyleToUiColor();
    EXPECT_GT(CustPopupMenu.FontHeight, 0);
    EXPECT_EQ(CustPopupMenu.AccentColor, T.App->CustUi().AccentColor);
    EXPECT_EQ(CustPopupMenu.FontName, T.App->CustUi().FontName);
    EXPECT_FLOAT_EQ(CustPopupMenu.HalfLineSpaceRatio, 0.5f);
    EXPECT_FLOAT_EQ(CustPopupMenu.HeadSpaceRatio, 0.4f);
    EXPECT_FLOAT_EQ(CustPopupMenu.LineWidthRatio, 0.15f);
}

}  // namespace
