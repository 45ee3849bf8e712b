// Option change and the option commands: stores, writes, the dark-mode overlay, number dialogs
// confirmed as shown, the rows of the option-command table and the cycles of the pane style.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

#include "ShellTestApp.h"
#include "dialogs/DialogTestRun.h"
#include "dialogs/Form_Dialog.h"
#include "dialogs/Form_DialogValue.h"
#include "parts/Parts_EditNumber.h"
#include "dialogs/Form_ExecuteScript.h"
#include "document/Edit_TextFile.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Menu.h"
#include "parts/Parts_Tab.h"
#include "platform/Vcl_Dialog.h"
#include "platform/Vcl_IniFile.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionCommandTable.h"
#include "settings/Edit_OptionDefault.h"
#include "shell/Edit_OptionChange.h"
#include "shell/Edit_OptionCommand.h"
#include "shell/Edit_OptionWorkStyle.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Parts.h"

namespace {

// A started program with one document in its main window; the ini file's presence tells
// whether a change wrote it (each check deletes it first).
struct OptionWindow {
    explicit OptionWindow(const std::string& Text = "吾輩は猫である。\n名前はまだ無い。\n") {
        T.Start({T.User.Document("a.txt", Text)});
        Win = T.Main->Win();
        LastMenuItemIndex = -1;
    }
    RWorkStyle& Pane() const { return Win->WinStyle.WorkStyles[wpMain]; }
    TAppOption& Option() const { return T.App->Option(); }
    std::string IniPath() const { return StringToUtf8(Option().IniFile()->FileName()); }
    void ForgetIni() const { std::filesystem::remove(IniPath()); }
    bool IniWritten() const { return std::filesystem::exists(IniPath()); }
    // The style as the style list keeps it.
    RWinStyle Stored() const { return Option().StyleList().GetWinStyle(Win->WinStyle.StyleName); }
    ShellTestApp T;
    TWin* Win = nullptr;
};

RDialogInfo NoInfo() { return RDialogInfo(); }

}  // namespace

TEST(OptionChange, EachIndexHasItsStore) {
    const struct {
        int32_t Index;
        uint8_t Store;
    } Rows[] = {{0, osWinStyle},      {10, osWinStyle},  {11, osWorkStyle}, {568, osWorkStyle},
                {569, osFileOption},  {596, osFileOption}, {597, osApp},    {798, osApp},
                {799, osNone},        {-1, osNone}};
    for (const auto& R : Rows) EXPECT_EQ(GetOptionStore(TOptionIndex(R.Index)), R.Store) << R.Index;
}

// Each store is read from and written to its holder: the window style, the main pane of the
// window style, the current document's options and the application options.
TEST(OptionChange, ValuesGoToTheHolderOfTheirStore) {
    OptionWindow X;
    ChangeOptionInteger(oiWorkDivideLineWidth, 5);
    EXPECT_EQ(X.Win->WinStyle.WorkDivideLineWidth, 5);
    ChangeOptionBoolean(oiVertical, 0);
    EXPECT_EQ(GetOptionValue(osWorkStyle, oiVertical).B, X.Pane().Vertical);
    EXPECT_EQ(X.Stored().WorkStyles[wpMain].Vertical, X.Pane().Vertical) << "stored into the style list";
    ChangeOptionInteger(oiTrashMaxCount, 77);
    EXPECT_EQ(X.Option().TrashMaxCount, 77);
    EXPECT_EQ(GetOptionValue(osNone, oiTrashMaxCount).Kind, -1);
}

// A toggle always stores and writes; setting the value an option holds writes nothing.
TEST(OptionChange, ToggleTwiceWritesTwiceSameValueWritesNothing) {
    OptionWindow X;
    const bool First = X.Option().ToolbarVisible;
    X.ForgetIni();
    ChangeOptionBoolean(oiToolbarVisible, 0);
    EXPECT_TRUE(X.IniWritten());
    EXPECT_EQ(X.Option().ToolbarVisible, !First);
    X.ForgetIni();
    ChangeOptionBoolean(oiToolbarVisible, 0);
    EXPECT_TRUE(X.IniWritten());
    EXPECT_EQ(X.Option().ToolbarVisible, First);
    X.ForgetIni();
    ChangeOptionBoolean(oiToolbarVisible, First ? 2 : 1);
    ChangeOptionInteger(oiTrashMaxCount, X.Option().TrashMaxCount);
    ChangeOptionFloat(oiLineSpaceRatio, X.Pane().LineSpaceRatio);
    ChangeOptionBoolean(oiToolbarVisible, 7);
    EXPECT_FALSE(X.IniWritten());
    ChangeOptionInteger(TOptionIndex(799), 1);
    EXPECT_FALSE(X.IniWritten()) << "outside every store";
}

// With the dark-mode colours laid over the window, a change is stored into the undarkened style.
TEST(OptionChange, DarkOverlayIsNeverStored) {
    OptionWindow X;
    const TAlphaColor Normal = X.Stored().WorkStyles[wpMain].NormalFontBackColor;
    X.Win->Now.DarkModeExecuting = true;
    X.Pane().NormalFontBackColor = 0xFF101010;  // the overlay's colour
    const bool Italic = X.Pane().NormalFontItalic;
    ChangeOptionBoolean(oiNormalFontItalic, 0);
    EXPECT_EQ(X.Stored().WorkStyles[wpMain].NormalFontItalic, !Italic);
    EXPECT_EQ(X.Stored().WorkStyles[wpMain].NormalFontBackColor, Normal);

    X.Win->Now.DarkModeExecuting = true;
    X.Pane().NormalFontBackColor = 0xFF101010;
    ChangeWorkStyleWrapToggle();
    EXPECT_EQ(X.Stored().WorkStyles[wpMain].NormalFontBackColor, Normal) << "the pane-style handlers too";

    // The settings bar: dark mode turned on after sunset and off again gave the style the dark
    // style's colours for good.
    X.Win->Now.DarkModeExecuting = true;
    X.Pane().NormalFontBackColor = 0xFF101010;
    RValue Flip = X.Pane().GetValue(oiNormalFontItalic);
    Flip.B = !Flip.B;
    X.Win->EditParts->OptionEditChanged(oiNormalFontItalic, Flip, X.Option().ColorRegular, X.Option().ColorHistory);
    EXPECT_EQ(X.Stored().WorkStyles[wpMain].NormalFontItalic, Flip.B);
    EXPECT_EQ(X.Stored().WorkStyles[wpMain].NormalFontBackColor, Normal) << "the settings bar too";
}

// A number dialog confirmed with what it showed changes nothing; another number is stored.
TEST(OptionChange, NumberDialogsConfirmedAsShownChangeNothing) {
    OptionWindow X;
    const struct {
        const char* Why;
        TOptionIndex Option;
        float Stored;
        const char* Answer;
        float Expected;
    } Singles[] = {
        {"0.125 shows 12 % (half to even)", oiSelectFontBackOpacity, 0.125f, "12", 0.125f},
        {"13 % stores 0.13", oiSelectFontBackOpacity, 0.125f, "13", 0.13f},
        {"0.5 shows 50 %", oiSelectFontBackOpacity, 0.5f, "50", 0.5f},
        {"12.34 points shows 12.3", oiNormalFontSize, 12.34f, "12.3", 12.34f},
        {"12.4 points is stored", oiNormalFontSize, 12.34f, "12.4", 12.4f},
    };
    for (const auto& R : Singles) {
        SCOPED_TRACE(R.Why);
        RValue V = GetOptionValue(osWorkStyle, R.Option);
        V.F = R.Stored;
        SetOptionValue(osWorkStyle, R.Option, V, nullptr);
        RDialogInfo Info;
        Info.Decimal = R.Option == oiNormalFontSize ? 1 : 0;
        X.ForgetIni();
        TDialogScript Script({DialogAnswerOk({Utf8ToString(R.Answer)})});
        ChangeOptionFloatDialog(R.Option, Info);
        EXPECT_FLOAT_EQ(GetOptionValue(osWorkStyle, R.Option).F, R.Expected);
        EXPECT_EQ(X.IniWritten(), R.Stored != R.Expected);
    }

    const struct {
        const char* Why;
        int32_t Stored;
        const char* Answer;
        int32_t Expected;
    } Widths[] = {
        {"an automatic width shows 80 and stays", -1, "80", -1},
        {"81 is stored", -1, "81", 81},
    };
    for (const auto& R : Widths) {
        SCOPED_TRACE(R.Why);
        X.Pane().WrapHankakuLength = R.Stored;
        TDialogScript Script({DialogAnswerOk({Utf8ToString(R.Answer)})});
        ChangeOptionIntegerDialog(oiWrapHankakuLength, NoInfo());
        EXPECT_EQ(X.Pane().WrapHankakuLength, R.Expected);
    }

    // Characters per line of a script: 81 half-widths show 40 full-width characters.
    X.Pane().WrapHankakuLength = 81;
    {
        TDialogScript Script({DialogAnswerOk({u"40"})});
        ChangeWorkStyleScenarioCharCountOfLine();
    }
    EXPECT_EQ(X.Pane().WrapHankakuLength, 81);
    {
        TDialogScript Script({DialogAnswerOk({u"41"})});
        ChangeWorkStyleScenarioCharCountOfLine();
    }
    EXPECT_EQ(X.Pane().WrapHankakuLength, 82);
}

// Without paper the page number's distance is a ratio of the screen, asked in per cent; the
// dialog starts from the field that will be written.
TEST(OptionChange, PageNumberRatioDistanceIsAskedInPerCent) {
    OptionWindow X;
    X.Pane().PaperVisible = false;
    X.Pane().PageNombreHeaderDistanceRatioX = 0.5f;
    X.Pane().PageNombreFooterDistanceRatioX = 0.01f;
    {
        TDialogScript Script({DialogAnswerOk({u"1"})});
        ChangeWorkStylePageNombreDistanceX(false);
        EXPECT_EQ(Script.Calls().size(), 1u);
    }
    EXPECT_FLOAT_EQ(X.Pane().PageNombreFooterDistanceRatioX, 0.01f) << "1.0 % shown, confirmed";
    {
        TDialogScript Script({DialogAnswerOk({u"2.5"})});
        ChangeWorkStylePageNombreDistanceX(false);
    }
    EXPECT_FLOAT_EQ(X.Pane().PageNombreFooterDistanceRatioX, 0.025f);
    EXPECT_FLOAT_EQ(X.Pane().PageNombreHeaderDistanceRatioX, 0.5f);
}

// A document option changed here is in its option file at once.
TEST(OptionChange, DocumentOptionIsWrittenToItsFileAtOnce) {
    OptionWindow X;
    TEditTextFile* File = X.Win->CurrentTextFile;
    ASSERT_NE(File, nullptr);
    {
        TDialogScript Script({DialogAnswerOk({u"95"})});
        ASSERT_TRUE(ExecuteOptionCommand(X.Win, cmChangeFileOption_ScenarioPageTime));
    }
    EXPECT_EQ(File->Option()->GetValue(oiScenarioPageTime).N, 95);
    TEditFileOption Reread;
    Reread.SetOwnerFileNameWithPathWithExt(File->FileNameWithPathWithExt());
    EXPECT_EQ(Reread.GetValue(oiScenarioPageTime).N, 95);
}

TEST(OptionChange, DarkModeStyleIndexOutsideTheListChangesNothing) {
    OptionWindow X;
    const String Before = X.Win->WinStyle.DarkModeStyleName;
    X.ForgetIni();
    ChangeWorkStyleDarkModeStyleName(X.Option().StyleList().AllStyleCount());
    ChangeWorkStyleDarkModeStyleName(-1);
    EXPECT_EQ(X.Win->WinStyle.DarkModeStyleName, Before);
    EXPECT_FALSE(X.IniWritten());
    ChangeWorkStyleDarkModeStyleName(1);
    EXPECT_EQ(X.Win->WinStyle.DarkModeStyleName, X.Option().StyleList().AllStyleIndexToStyleName(1));
}

// A colour dialog's sample comes from the sample option's own store: the file-tab mark colours
// (application options) show the pane's text colour.
TEST(OptionChange, ColorSampleIsReadFromItsOwnStore) {
    OptionWindow X;
    X.Pane().NormalFontTextColor = 0xFF123456;
    X.Pane().NormalFontBackColor = 0xFFFEDCBA;
    TAlphaColor Front = 1, Back = 1;
    OptionColorDialogSample(oiNormalFontTextColor, false, Front, Back);
    EXPECT_EQ(Front, 0xFF123456u);
    EXPECT_EQ(Back, 0u);
    OptionColorDialogSample(oiNormalFontBackColor, true, Front, Back);
    EXPECT_EQ(Front, 0u);
    EXPECT_EQ(Back, 0xFFFEDCBAu);
    const ROptionCommand* Row = FindOptionCommand(cmChangeAppOption_FileTabMarkColorNew);
    ASSERT_NE(Row, nullptr);
    EXPECT_EQ(Row->SampleOption, oiNormalFontTextColor);
}

// Every row names an option of the kind its routine changes; the rows whose names do not follow
// the naming rule change the options they are meant to.
TEST(OptionCommandTable, RowsChangeOptionsOfTheirKind) {
    ASSERT_EQ(OptionCommandCount, 425);
    for (int32_t i = 0; i < OptionCommandCount; ++i) {
        const ROptionCommand& R = OptionCommandTable[i];
        SCOPED_TRACE(StringToUtf8(CommandNameTable[R.Command]));
        EXPECT_EQ(FindOptionCommand(R.Command), &R);
        const int32_t Kind = OptionDefaults[R.Option].Kind;
        switch (R.Routine) {
            case orBoolean:
            case orPageMarginVisible: EXPECT_EQ(Kind, ovkBoolean); break;
            case orInteger:
            case orIntegerDialog:
            case orZoom100: EXPECT_TRUE(Kind == ovkInteger || R.Option == oiPaperVisible); break;
            case orFloat:
            case orFloatDialog: EXPECT_EQ(Kind, ovkSingle); break;
            case orColorDialog:
                EXPECT_EQ(Kind, ovkColor);
                EXPECT_EQ(OptionDefaults[R.SampleOption].Kind, ovkColor);
                break;
            case orLinePropertyDialog: EXPECT_EQ(Kind, ovkLineProperty); break;
            case orStringDialog:
            case orFontName:
            case orDateTimeFormatDialog: EXPECT_TRUE(Kind == ovkString || Kind == ovkTexts); break;
        }
        if (R.Routine == orBoolean) { EXPECT_LE(R.ArgumentN, 2); }
        if (R.Routine >= orIntegerDialog && R.Routine <= orStringDialog) { EXPECT_NE(String(R.Mes), u""); }
    }
    const struct {
        TCommand Command;
        TOptionIndex Option;
        int32_t N;
    } Exceptions[] = {
        {cmChangeAppOption_UiMenuScrollbarDeactiveSize, oiUiMenuScrollbarDeactiveSize, 0},
        {cmChangeAppOption_MouseDragTimerScrollVolumePaperVisible, oiMouseDragTimerScrollVolumePaperVisible, 0},
        {cmChangeWorkStyle_HeadingFixLevelKindChapter, oiHeadingFixLevelKind, 1},
        {cmChangeWorkStyle_HeadingFixHeadingFixLevelKindHeadingStr, oiHeadingFixLevelKind, 3},
        {cmChangeWorkStyle_WrapWordWrapEnable, oiWrapWordwrapEnable, 0},
        {cmChangeWorkStyle_LineNoFontBackColor, oiLineNoBackColor, 0},
        {cmChangeWorkStyle_ScenarioLineCountOfPage, oiLineCountInPartition, 0},
        {cmChangeAppOption_MainMenubarDateNengappiFontName, oiMainMenubarDateFontName, 0},
        {cmChangeWorkStyle_ZoomHeight, oiZoom, -2},
    };
    for (const auto& E : Exceptions) {
        const ROptionCommand* R = FindOptionCommand(E.Command);
        ASSERT_NE(R, nullptr) << StringToUtf8(CommandNameTable[E.Command]);
        EXPECT_EQ(R->Option, E.Option) << StringToUtf8(CommandNameTable[E.Command]);
        EXPECT_EQ(R->ArgumentN, E.N) << StringToUtf8(CommandNameTable[E.Command]);
    }
    EXPECT_EQ(FindOptionCommand(cmChangeWorkStyle_LineNoFontTextColor)->SampleOption, oiLineNoBackColor);
    EXPECT_EQ(FindOptionCommand(cmChangeWorkStyle_ScenarioLineCountOfPage)->AfterProc, apLineCountInPartition);
    EXPECT_EQ(FindOptionCommand(cmFileNew), nullptr);
    // Messages of the dialogs as the program words them.
    EXPECT_EQ(String(FindOptionCommand(cmChangeAppOption_MouseDragScrollTimerInterval)->Mes),
              u"マウスドラッグ時にマウスカーソルがウィンドウ外に出たときの\r\nスクロール間隔を入力してください。");
    EXPECT_EQ(String(FindOptionCommand(cmChangeAppOption_SidebarScrollbarDeactiveSize)->Mes),
              u"サイドバースクロールバーがアクティブではない時の幅を入力してください");
}

// Commands through the table: fixed values, toggles, after-procedures.
TEST(OptionCommandTable, CommandsRunTheirRows) {
    OptionWindow X;
    X.Pane().Vertical = true;
    X.ForgetIni();
    ASSERT_TRUE(ExecuteOptionCommand(X.Win, cmChangeWorkStyle_Vertical));
    EXPECT_FALSE(X.IniWritten()) << "already vertical";
    ExecuteOptionCommand(X.Win, cmChangeWorkStyle_VerticalToggle);
    EXPECT_FALSE(X.Pane().Vertical);

    X.Pane().OutlineEnable = false;
    ExecuteOptionCommand(X.Win, cmChangeWorkStyle_OutlineKindMarkup);
    EXPECT_EQ(X.Pane().OutlineKind, 3);
    EXPECT_TRUE(X.Pane().OutlineEnable);

    X.Pane().EditPageSeparatorLineCount = 5;
    {
        TDialogScript Script({DialogAnswerOk({u"17"})});
        ExecuteOptionCommand(X.Win, cmChangeWorkStyle_LineCountInPartition);
    }
    EXPECT_EQ(X.Pane().LineCountInPartition, 17);
    EXPECT_EQ(X.Pane().EditPageSeparatorLineCount, 5);
    {
        TDialogScript Script({DialogAnswerOk({u"19"})});
        ExecuteOptionCommand(X.Win, cmChangeWorkStyle_ScenarioLineCountOfPage);
    }
    EXPECT_EQ(X.Pane().EditPageSeparatorLineCount, 19);

    ExecuteOptionCommand(X.Win, cmChangeWorkStyle_ZoomWidth);
    EXPECT_EQ(X.Pane().Zoom, -1);

    // A start kind picked from its menu records the documents open now.
    X.Option().AppStartKind = askNew;
    X.Option().LastWindowFiles.clear();
    LastMenuItemIndex = askLast;
    ExecuteOptionCommand(X.Win, cmChangeAppOption_AppStartKind);
    EXPECT_EQ(X.Option().AppStartKind, askLast);
    ASSERT_EQ(X.Option().LastWindowFiles.size(), 1u);
    EXPECT_EQ(X.Option().LastWindowFiles[0].FileNamesWithPathWithExt,
              AString{X.Win->CurrentTextFile->FileNameWithPathWithExt()});

    // Hiding the menu bar shows the menu button, so the main menu stays reachable.
    X.Option().MainMenubarVisible = true;
    X.Option().MainMenuButtonVisible = false;
    ExecuteOptionCommand(X.Win, cmChangeAppOption_MainMenubarVisible);
    EXPECT_FALSE(X.Option().MainMenubarVisible);
    EXPECT_TRUE(X.Option().MainMenuButtonVisible);

    // The margin toggle: the page margin with paper, the edit margin without.
    X.Pane().PaperVisible = false;
    const bool EditMargin = X.Pane().EditMarginVisible;
    ExecuteOptionCommand(X.Win, cmChangeWorkStyle_PageMarginVisible);
    EXPECT_EQ(X.Pane().EditMarginVisible, !EditMargin);
    EXPECT_FALSE(X.Pane().PaperVisible);

    // A line property: stored, and its colour goes to the front of the colour history.
    RLineProperty Line = X.Pane().FindFontLineProperty;
    Line.LineKind = Line.LineKind == lkNone ? TLineKind(1) : lkNone;
    Line.Color = 0xFF2468AC;
    {
        TDialogScript Script({DialogAnswerOk({GridColorToCommaText(X.Option().ColorRegular),
                                              GridColorToCommaText(X.Option().ColorHistory), LinePropertyToIniText(Line)})});
        ExecuteOptionCommand(X.Win, cmChangeWorkStyle_FindFontLineProperty);
    }
    EXPECT_TRUE(X.Pane().FindFontLineProperty.Equal(Line));
    EXPECT_EQ(X.Option().ColorHistory[0], 0xFF2468ACu);

    // A font outside the list does nothing; one inside is stored.
    const String Font = X.Pane().NormalFontName;
    LastMenuItemIndex = X.Win->GetFontNameList()->Count();
    ExecuteOptionCommand(X.Win, cmChangeWorkStyle_NormalFontName);
    EXPECT_EQ(X.Pane().NormalFontName, Font);
    LastMenuItemIndex = 0;
    ExecuteOptionCommand(X.Win, cmChangeWorkStyle_NormalFontName);
    EXPECT_EQ(X.Pane().NormalFontName, (*X.Win->GetFontNameList())[0]);
}

// The cycles of the pane style, step by step.
TEST(OptionWorkStyle, CyclesStep) {
    EXPECT_EQ(NextPaperDivideKind(pdkNoDivide), pdkDivide2);
    EXPECT_EQ(NextPaperDivideKind(pdkDivide9), pdkNoDivide);
    EXPECT_EQ(NextWrapKind(wrAuto), wrNone);
    EXPECT_EQ(NextWrapKind(wrNone), wrLength);
    EXPECT_EQ(NextWrapKind(wrLength), wrAuto);
    EXPECT_EQ(NextPartitionCount(1), 2);
    EXPECT_EQ(NextPartitionCount(3), 1);
    EXPECT_EQ(NextTreelineKind(tlkFat), tlkNone);
    EXPECT_EQ(NextTreeKnotKind(obSquare), obCircle);
    EXPECT_EQ(NextTreeKnotKind(obCircle), obNone);

    const struct {
        float From, To;
    } LineSpace[] = {{0, 0.2f}, {0.2f, 0.4f}, {0.7f, 1}, {0.9f, 1.5f}, {1.5f, 0}, {1.2f, 0}},
      CharSpace[] = {{0, 0.02f}, {0.02f, 0.05f}, {0.05f, 0.5f}, {0.5f, 0}, {0.2f, 0}};
    for (const auto& R : LineSpace) EXPECT_EQ(NextLineSpaceRatio(R.From), R.To) << R.From;
    for (const auto& R : CharSpace) EXPECT_EQ(NextCharSpaceRatio(R.From), R.To) << R.From;

    const struct {
        float Ratio;
        int32_t Zoom;
    } Zooms[] = {{0.2f, 30}, {0.3f, 50}, {0.74f, 75}, {1, 125}, {1.49f, 150}, {1.5f, 200}, {3.9f, 400}, {4, 15}, {0, 15}};
    for (const auto& R : Zooms) EXPECT_EQ(NextZoomStep(R.Ratio), R.Zoom) << R.Ratio;

    const struct {
        bool Vl, Aozora, NewVl, NewAozora;
    } Markups[] = {{false, false, true, false}, {true, false, true, true}, {true, true, false, false},
                   {false, true, false, false}};
    for (const auto& R : Markups) {
        bool Vl = R.Vl, Aozora = R.Aozora;
        NextMarkup(Vl, Aozora);
        EXPECT_EQ(Vl, R.NewVl);
        EXPECT_EQ(Aozora, R.NewAozora);
    }
}

// The handlers: a print style outside its list and a window without a document change nothing.
TEST(OptionWorkStyle, HandlersKeepTheirBounds) {
    OptionWindow X;
    const String Print = X.Pane().PrintStyleName;
    X.ForgetIni();
    ChangeWorkStylePrintStyleName(-1);
    ChangeWorkStylePrintStyleName(X.Option().StyleList().AllStyleCount());
    EXPECT_EQ(X.Pane().PrintStyleName, Print);
    EXPECT_FALSE(X.IniWritten());
    ChangeWorkStylePrintStyleName(0);
    EXPECT_TRUE(X.Option().StyleList().GetWinStyle(X.Pane().PrintStyleName).WorkStyles[wpMain].PaperVisible);

    // Node-only editing is toggled through the generic change.
    const bool NodeOnly = X.Pane().NodeOnlyMode;
    ExecuteOptionCommand(X.Win, cmChangeWorkStyle_NodeOnlyMode);
    EXPECT_EQ(X.Pane().NodeOnlyMode, !NodeOnly);
    EXPECT_EQ(X.Stored().WorkStyles[wpMain].NodeOnlyMode, !NodeOnly);

    X.Pane().PaperDivideKind = pdkDivide9;
    ExecuteOptionCommand(X.Win, cmChangeWorkStyle_PaperDivideToggle);
    EXPECT_EQ(X.Pane().PaperDivideKind, pdkNoDivide);
    ExecuteOptionCommand(X.Win, cmChangeWorkStyle_DocumentInfoKindScenarioTime);
    EXPECT_EQ(X.Pane().DocumentInfoKind, dikScenarioTime);

    ASSERT_TRUE(X.Win->EditFile->CloseAllFile());
    ASSERT_EQ(X.Win->MainWork(), nullptr);
    const TWrapKind Wrap = X.Win->WinStyle.WorkStyles[wpMain].WrapKind;
    ChangeWorkStyleWrapToggle();
    EXPECT_EQ(X.Win->WinStyle.WorkStyles[wpMain].WrapKind, Wrap);
}

// Typing that adds or removes a heading ends node-only editing as the command does: the pane, the
// style list and the ini file all lose it, and one message says so.
TEST(OptionWorkStyle, TypingAHeadingEndsNodeOnlyModeAndStoresIt) {
    for (const auto& [Typed, Why] : std::vector<std::pair<String, const char*>>{
             {u"\r\n□C", "a heading typed"}, {u"", "a heading's mark typed over"}}) {
        SCOPED_TRACE(Why);
        OptionWindow X("□A\na\n□B\nb\n");
        ChangeOptionBoolean(oiOutlineEnable, 2);
        ExecuteOptionCommand(X.Win, cmChangeWorkStyle_NodeOnlyMode);
        TWork& Main = *X.Win->MainWork();
        ASSERT_TRUE(Main.WorkStyle.NodeOnlyMode);
        ASSERT_TRUE(X.Stored().WorkStyles[wpMain].NodeOnlyMode);
        int32_t Shown = 0;
        Vcl_SetModalDialogHook([&] {
            ++Shown;
            Vcl_AnswerActiveModalDialog(true);
        });
        X.ForgetIni();
        if (Typed.empty()) {
            // The heading's mark typed over: the node is no heading any more.
            Main.Select->SelectStartEndStringPoint(RStringPoint{1, 0}, RStringPoint{2, 0});
            Main.Edit->InputExecute(u"x", true);
        } else {
            Main.Caret->JumpStringPoint(RStringPoint{2, 1}, cdNone, mcNormal);
            Main.Edit->InputExecute(Typed, true);
        }
        Vcl_SetModalDialogHook(nullptr);
        EXPECT_FALSE(Main.WorkStyle.NodeOnlyMode);
        EXPECT_FALSE(X.Pane().NodeOnlyMode);
        EXPECT_FALSE(X.Stored().WorkStyles[wpMain].NodeOnlyMode) << "the style list keeps the change";
        EXPECT_TRUE(X.IniWritten());
        EXPECT_EQ(Shown, 1);
    }
}

// The number dialogs of options take only what the option can keep: below, above and at each
// bound of its range, nothing typed and no number. A refused text keeps the dialog open with the
// reason (the test then cancels it) and nothing is stored; a number at a bound is stored. Zoom
// 99999 once blanked the editor area, a font size of -5 or 0 points and a deadline count of -5
// were stored as typed.
TEST(OptionChange, NumberDialogsRefuseWhatTheOptionCannotKeep) {
    OptionWindow X;
    TEditTextFile* File = X.Win->CurrentTextFile;
    ASSERT_NE(File, nullptr);
    X.Pane().Zoom = 100;
    X.Pane().NormalFontSize = 11;
    File->Option()->DocumentDeadlineCharCount = 2000;
    const auto Zoom = [&] { return double(X.Pane().Zoom); };
    const auto FontSize = [&] { return double(X.Pane().NormalFontSize); };
    const auto Deadline = [&] { return double(File->Option()->DocumentDeadlineCharCount); };
    struct Row {
        TCommand Command;
        std::function<double()> Stored;
        const char* Typed;
        bool Accepted;
        double After;  // the stored value afterwards
    } Rows[] = {
        {cmChangeWorkStyle_Zoom, Zoom, "99999", false, 100},
        {cmChangeWorkStyle_Zoom, Zoom, "1001", false, 100},
        {cmChangeWorkStyle_Zoom, Zoom, "-1001", false, 100},
        {cmChangeWorkStyle_Zoom, Zoom, "", false, 100},
        {cmChangeWorkStyle_Zoom, Zoom, "1-2", false, 100},
        {cmChangeWorkStyle_Zoom, Zoom, "1000", true, 1000},
        {cmChangeWorkStyle_Zoom, Zoom, "-1000", true, -1000},
        {cmChangeWorkStyle_NormalFontSize, FontSize, "-5", false, 11},
        {cmChangeWorkStyle_NormalFontSize, FontSize, "0", false, 11},
        {cmChangeWorkStyle_NormalFontSize, FontSize, "0.9", false, 11},
        {cmChangeWorkStyle_NormalFontSize, FontSize, "99999", false, 11},
        {cmChangeWorkStyle_NormalFontSize, FontSize, "200.1", false, 11},
        {cmChangeWorkStyle_NormalFontSize, FontSize, "", false, 11},
        {cmChangeWorkStyle_NormalFontSize, FontSize, ".", false, 11},
        {cmChangeWorkStyle_NormalFontSize, FontSize, "1", true, 1},
        {cmChangeWorkStyle_NormalFontSize, FontSize, "200", true, 200},
        {cmChangeFileOption_DeadlineCharCount, Deadline, "-5", false, 2000},
        {cmChangeFileOption_DeadlineCharCount, Deadline, "1000000001", false, 2000},
        {cmChangeFileOption_DeadlineCharCount, Deadline, "", false, 2000},
        {cmChangeFileOption_DeadlineCharCount, Deadline, "--", false, 2000},
        {cmChangeFileOption_DeadlineCharCount, Deadline, "1000000000", true, 1000000000},
        {cmChangeFileOption_DeadlineCharCount, Deadline, "1", true, 1},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(std::string(R.Typed) + " for command " + std::to_string(R.Command));
        String Refusal;
        bool Shown = false;
        dialogtest::OnNextRun([&](TFormDialog& D) {
            auto* N = dynamic_cast<TDialogNumber*>(&D);
            if (!N) return;
            Shown = true;
            N->PartsEditNumber()->SelectAll();
            N->PartsEditNumber()->Input(Utf8ToString(R.Typed));
            dialogtest::Key(D, Qt::Key_Return);
            Vcl_AdvanceTimerClock(1000);
            Refusal = N->Refusal();
            if (D.ModalRunning() && !D.ResultPending()) dialogtest::Key(D, Qt::Key_Escape);
        });
        ASSERT_TRUE(ExecuteOptionCommand(X.Win, R.Command));
        Vcl_SetModalDialogHook(nullptr);
        EXPECT_TRUE(Shown);
        EXPECT_EQ(Refusal.empty(), R.Accepted) << StringToUtf8(Refusal);
        if (!R.Accepted) {
            EXPECT_NE(StringToUtf8(Refusal).find("までの数値を入力してください。"), std::string::npos);
        }
        EXPECT_DOUBLE_EQ(R.Stored(), R.After);
        // Back to the start for the next row.
        X.Pane().Zoom = 100;
        X.Pane().NormalFontSize = 11;
        File->Option()->DocumentDeadlineCharCount = 2000;
    }
}

// A command or any other caller storing a number beyond the range stores its bound: what the
// window shows is what the next start reads.
TEST(OptionChange, StoredNumbersStayInTheOptionsRange) {
    OptionWindow X;
    ChangeOptionInteger(oiZoom, 99999);
    EXPECT_EQ(X.Pane().Zoom, 1000);
    ChangeOptionFloat(oiNormalFontSize, -5);
    EXPECT_FLOAT_EQ(X.Pane().NormalFontSize, 1);
    RValue V = GetOptionValue(osFileOption, oiDocumentDeadlineCharCount);
    V.N = -5;
    SetOptionValue(osFileOption, oiDocumentDeadlineCharCount, V, nullptr);
    EXPECT_EQ(X.Win->CurrentTextFile->Option()->DocumentDeadlineCharCount, 0);
}

// Each page-number template command sets its own alignment, header or footer, with the template
// picked in its menu; the other place keeps its text.
TEST(OptionWorkStyle, PageNumberTemplateCommandsTakeTheirAlignment) {
    OptionWindow X;
    const struct {
        TCommand Command;
        bool IsHeader;
        TNombleAlignment Alignment;
    } Rows[] = {
        {cmChangeWorkStyle_PageNombreHeaderTemplateLeft, true, naLeft},
        {cmChangeWorkStyle_PageNombreHeaderTemplateCenter, true, naCenter},
        {cmChangeWorkStyle_PageNombreHeaderTemplateRight, true, naRight},
        {cmChangeWorkStyle_PageNombreFooterTemplateLeft, false, naLeft},
        {cmChangeWorkStyle_PageNombreFooterTemplateCenter, false, naCenter},
        {cmChangeWorkStyle_PageNombreFooterTemplateRight, false, naRight},
    };
    for (const auto& R : Rows) {
        X.Pane().PageNombreHeaderNombreCommand = u"h";
        X.Pane().PageNombreFooterNombreCommand = u"f";
        LastMenuItemIndex = 2;
        ASSERT_TRUE(ExecuteOptionCommand(X.Win, R.Command));
        EXPECT_EQ(X.Pane().GetNombreTemplateIndex(R.IsHeader, R.Alignment), 2) << R.Command;
        EXPECT_EQ(X.Stored().WorkStyles[wpMain].GetNombreTemplateIndex(R.IsHeader, R.Alignment), 2) << R.Command;
        EXPECT_EQ(R.IsHeader ? X.Pane().PageNombreFooterNombreCommand : X.Pane().PageNombreHeaderNombreCommand,
                  R.IsHeader ? u"f" : u"h");
    }
    // The submenu headers between them change nothing.
    EXPECT_FALSE(HasOptionCommand(cmChangeWorkStyle_PageNombreHeaderTemplateCenterMenu));
    EXPECT_FALSE(HasOptionCommand(cmChangeWorkStyle_PageNombreFooterTemplateRightMenu));
}

// Every font size asked in a number dialog is in points with one decimal, whether or not its
// option carries the unit.
TEST(OptionCommandTable, FontSizesAreAskedInPoints) {
    int32_t Seen = 0;
    for (int32_t i = 0; i < OptionCommandCount; ++i) {
        const ROptionCommand& R = OptionCommandTable[i];
        const String Name = CommandNameTable[R.Command];
        if (R.Routine != orFloatDialog || Name.size() < 8 || Name.substr(Name.size() - 8) != u"FontSize") continue;
        ++Seen;
        SCOPED_TRACE(StringToUtf8(Name));
        EXPECT_EQ(String(R.UnitStr), u"ポイント");
        EXPECT_EQ(R.Decimal, 1);
    }
    EXPECT_GE(Seen, 13);
}

// The after-procedures the writer meets: the true-inline switch says which way it went and that
// it waits for the next start; the dialog animation reaches the dialogs at once.
TEST(OptionCommandTable, AfterProceduresOfTheApplicationToggles) {
    OptionWindow X;
    for (const bool Before : {false, true}) {
        X.Option().ImeTrueInline = Before;
        TDialogScript Script({DialogAnswerOk()});
        ExecuteOptionCommand(X.Win, cmChangeAppOption_ImeTrueInline);
        EXPECT_EQ(X.Option().ImeTrueInline, !Before);
        ASSERT_EQ(Script.Calls().size(), 1u);
        EXPECT_EQ(Script.Calls()[0].Mes, String(u"トゥルーインライン変換を") + (Before ? u"無効" : u"有効") +
                                             u"化します。\r\nこの設定は次回起動時から反映されます。");
    }

    const bool AnimationEnable = DialogAnimationEnable;
    const TDialogAnimationKind AnimationKind = DialogAnimationKind;
    X.Option().DialogAnimationEnable = true;
    DialogAnimationEnable = true;
    ExecuteOptionCommand(X.Win, cmChangeAppOption_DialogAnimationEnable);
    EXPECT_FALSE(DialogAnimationEnable);
    LastMenuItemIndex = 1;
    ExecuteOptionCommand(X.Win, cmChangeAppOption_DialogAnimationKind);
    EXPECT_EQ(int32_t(DialogAnimationKind), 1);
    EXPECT_EQ(int32_t(X.Option().DialogAnimationKind), 1);

    // Hiding the menu button shows the menu bar.
    X.Option().MainMenubarVisible = false;
    X.Option().MainMenuButtonVisible = true;
    ExecuteOptionCommand(X.Win, cmChangeAppOption_MainMenuButtonVisible);
    EXPECT_TRUE(X.Option().MainMenubarVisible);
    DialogAnimationEnable = AnimationEnable;
    DialogAnimationKind = AnimationKind;
}

// A tab mark colour changed through the option flow shows on every tab of the window at once,
// not at the next save or tab switch.
TEST(OptionChange, ChangedTabMarkColoursShowOnTheTabsAtOnce) {
    OptionWindow X;
    X.Win->EditFile->NewFile();
    TEditFile& Files = *X.Win->EditFile;
    ASSERT_EQ(Files.FileCount(), 2);
    TPartsTab* Tab = X.Win->EditParts ? X.Win->EditParts->FileTab : nullptr;
    ASSERT_NE(Tab, nullptr);
    TEditTextFile* First = Files.TextFileList()->TextFile(0);
    First->Modified = true;
    Files.RefreshFileTabMark(0);
    ASSERT_EQ(Tab->MarkColor(0), X.Option().FileTabMarkColorModified);
    const struct {
        TOptionIndex Option;
        int32_t TabIndex;
    } Cases[] = {{oiFileTabMarkColorModified, 0}, {oiFileTabMarkColorNew, 1}};
    for (const auto& C : Cases) {
        RValue Value = GetOptionValue(GetOptionStore(C.Option), C.Option);
        Value.C = 0xFF33CC66;
        SetOptionValue(GetOptionStore(C.Option), C.Option, Value, nullptr);
        EXPECT_EQ(Tab->MarkColor(C.TabIndex), 0xFF33CC66u) << StringToUtf8(OptionIdentifiers[C.Option]);
    }
}
