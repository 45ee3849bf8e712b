// The style commands on a window with one saved document: whatever name the style list gives a
// style that is added, loaded, copied or renamed, the tab list, the document, the window and the
// style list all name the same style afterwards.

#include <gtest/gtest.h>

#include "ShellTestApp.h"
#include "dialogs/Form_ExecuteScript.h"
#include "platform/Vcl_File.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionDefault.h"
#include "base/All_File.h"
#include "settings/Edit_StyleDefault.h"
#include "shell/Edit_OptionStyle.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_Work.h"
#include "shell/Edit_Command.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_Tab.h"
#include "shell/Edit_Parts.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

class StyleCommands : public ::testing::Test {
protected:
    void SetUp() override {
        T.Start({T.User.Document("a.txt", "本文\n")});
        ASSERT_NE(T.App->Win, nullptr);
        ASSERT_NE(Doc(), nullptr);
    }
    TWin& Win() { return *T.App->Win; }
    TEditTextFile* Doc() { return Win().EditFile->GetTextFile(); }
    TAppOption& O() { return T.App->Option(); }
    // A custom style derived from the window's style, added as the user would.
    void AddCustom(const String& Name) {
        TDialogScript Script({DialogAnswerOk({Name})});
        ChangeAppOptionCustomStyleAdd();
    }
    // Every place that names the window's style names Name, and the style list holds it.
    void ExpectOneName(const String& Name) {
        EXPECT_EQ(U8(Win().WinStyle.StyleName), U8(Name));
        EXPECT_EQ(U8(Doc()->Option()->FileStyleName), U8(Name));
        EXPECT_TRUE(O().StyleList().ExistsStyleNameAll(Name)) << U8(Name);
        EXPECT_GE(O().StyleTabList().Find(Name), 0) << U8(Name);
        EXPECT_EQ(U8(O().StyleTabCommaText), U8(O().StyleTabList().CommaText()));
    }

    ShellTestApp T;
};

TEST_F(StyleCommands, AddProposesTheFirstFreeName) {
    AddCustom(u"標準_新規");
    ChangeAppOptionStyleSelect(u"標準");
    AddCustom(u"標準_新規_000");
    ChangeAppOptionStyleSelect(u"標準");
    ASSERT_EQ(U8(Win().WinStyle.StyleName), "標準");
    EXPECT_EQ(U8(ProposeNewStyleName(u"標準")), "標準_新規_001");
    {
        // Confirming the proposal as it stands.
        TDialogScript Script({DialogAnswerOk()});
        ChangeAppOptionCustomStyleAdd();
        EXPECT_EQ(U8(Script.Calls()[0].Title), "スタイル追加");
    }
    ExpectOneName(u"標準_新規_001");
    // The tab stands right after the tab it was derived from.
    EXPECT_EQ(O().StyleTabList().Find(u"標準_新規_001"), O().StyleTabList().Find(u"標準") + 1);
}

// A name already taken (a built-in one or a custom one) is made unique by the style list; that
// unique name is the one the tab, the document and the window show.
TEST_F(StyleCommands, AddUnderATakenNameUsesTheListsName) {
    const int32_t Before = O().StyleList().CustomStyleCount();
    AddCustom(u"ノート");
    ExpectOneName(u"ノート_000");
    AddCustom(u"ノート_000");
    ExpectOneName(u"ノート_000_000");
    EXPECT_EQ(O().StyleList().CustomStyleCount(), Before + 2);
    // The built-in style is untouched.
    EXPECT_FALSE(O().StyleList().ExistsStyleNameCustom(u"ノート"));
}

TEST_F(StyleCommands, LoadUnderABuiltInName) {
    // A style file naming a built-in style that is on the tab: the user is asked for another
    // name; answering with another taken name still ends on one unique name.
    RWinStyle Style = O().StyleList().GetWinStyle(u"A4印刷");
    const String File = T.User.Folder.Name() + u"/style.ini";
    ASSERT_TRUE(Style.SaveToFile(File));
    ASSERT_GE(O().StyleTabList().Find(u"A4印刷"), 0);
    {
        TDialogScript Script({DialogAnswerOk({File}), DialogAnswerOk({u"標準"})});
        ChangeAppOptionStyleLoadFromFile();
        EXPECT_EQ(Script.Pending(), 0u);
    }
    ExpectOneName(u"標準_000");
    EXPECT_TRUE(O().StyleList().ExistsStyleNameCustom(u"標準_000"));

    // A built-in style that is not on the tab is not asked about, and still gets a free name.
    String NotOnTab;
    for (const Char* Name : DefaultStyleNames)
        if (O().StyleTabList().Find(Name) < 0) {
            NotOnTab = Name;
            break;
        }
    ASSERT_FALSE(NotOnTab.empty());
    Style = O().StyleList().GetWinStyle(NotOnTab);
    ASSERT_TRUE(Style.SaveToFile(File));
    {
        TDialogScript Script({DialogAnswerOk({File})});
        ChangeAppOptionStyleLoadFromFile();
    }
    ExpectOneName(NotOnTab + u"_000");
}

TEST_F(StyleCommands, RenameIsRefusedForTakenNamesAndBuiltInStyles) {
    AddCustom(u"甲");
    ChangeAppOptionStyleSelect(u"標準");
    AddCustom(u"乙");
    ExpectOneName(u"乙");
    struct Row {
        String Current, Answer;
        std::string Message;  // empty: renamed
        String After;
    };
    const std::vector<Row> Rows = {
        {u"乙", u"甲", "\"甲\"はすでに存在します。", u"乙"},
        {u"乙", u"ノート", "\"ノート\"はすでに存在します。", u"乙"},
        {u"標準", u"基本", "デフォルトスタイルの名前は変更できません。", u"標準"},
        {u"乙", u"丙", "", u"丙"},
    };
    for (const Row& R : Rows) {
        ChangeAppOptionStyleSelect(R.Current);
        ASSERT_EQ(U8(Win().WinStyle.StyleName), U8(R.Current));
        TDialogScript Script;
        if (R.Current != u"標準") Script.Push(DialogAnswerOk({R.Answer}));
        if (!R.Message.empty()) Script.Push(DialogAnswerOk());
        ChangeAppOptionCustomStyleNameChange();
        EXPECT_EQ(Script.Pending(), 0u) << U8(R.Answer);
        if (!R.Message.empty()) { EXPECT_EQ(U8(Script.Calls().back().Mes), R.Message); }
        ExpectOneName(R.After);
    }
    EXPECT_FALSE(O().StyleList().ExistsStyleNameAll(u"乙"));
    EXPECT_TRUE(O().StyleList().ExistsStyleNameAll(u"標準"));
    EXPECT_FALSE(O().StyleList().ExistsStyleNameAll(u"基本"));
    // The application ini file holds the new name.
    TMemIniFile Ini(T.App->IniFileName());
    EXPECT_NE(Ini.ReadString(u"Option", u"StyleTabCommaText", u"").find(u"丙"), String::npos);
}

// A name typed over the style's name in the settings bar renames the style as the rename command
// does. The built-in style keeps its name and the writer's changes to it stay: before, the window
// fell back to a fresh built-in record, and the next change stored it over the writer's style.
TEST_F(StyleCommands, StyleNameTypedInTheSettingsBarRenamesOrIsRefused) {
    TEditParts& Parts = *Win().EditParts;
    const auto Change = [&](TOptionIndex Index, const RValue& Value) {
        Parts.OptionEditChanged(Index, Value, O().ColorRegular, O().ColorHistory);
    };
    RValue Size;
    Size.Kind = ovkSingle;
    Size.F = 16;
    Change(oiNormalFontSize, Size);
    RValue Name;
    Name.Kind = ovkString;
    Name.S = u"別名";
    {
        TDialogScript Script({DialogAnswerOk()});
        Change(oiStyleName, Name);
        EXPECT_EQ(Script.Pending(), 0u);
        ASSERT_FALSE(Script.Calls().empty());
        EXPECT_EQ(U8(Script.Calls().back().Mes), "デフォルトスタイルの名前は変更できません。");
    }
    ExpectOneName(u"標準");
    RValue Kind;
    Kind.Kind = ovkInteger;
    Kind.N = 2;
    Change(oiDocumentInfoKind, Kind);
    EXPECT_EQ(Win().MainWork()->WorkStyle.NormalFontSize, 16.f);
    EXPECT_EQ(O().StyleList().GetWinStyle(u"標準").WorkStyles[wpMain].NormalFontSize, 16.f);
    EXPECT_EQ(O().StyleList().GetWinStyle(u"標準").WorkStyles[wpMain].DocumentInfoKind, 2);

    AddCustom(u"甲");
    Name.S = u"乙";
    Change(oiStyleName, Name);
    ExpectOneName(u"乙");
    EXPECT_FALSE(O().StyleList().ExistsStyleNameAll(u"甲"));
    EXPECT_EQ(Win().MainWork()->WorkStyle.NormalFontSize, 16.f);
}

// The style edit dialog's renames and copies reach the style list; what the list refuses (a
// built-in style renamed) leaves the tab on the old name.
TEST_F(StyleCommands, StyleEditDialogAppliesRenamesAndCopies) {
    AddCustom(u"甲");
    ExpectOneName(u"甲");
    {
        TDialogScript Script({DialogAnswerOk({u"標準\r\n丁\r\n写し\r\n別名", u"甲>丁\r\nノート+写し\r\nノート>別名"})});
        ChangeAppOptionStyleEditDialog();
    }
    const TEditStyleList& List = O().StyleList();
    EXPECT_TRUE(List.ExistsStyleNameCustom(u"丁"));
    EXPECT_FALSE(List.ExistsStyleNameAll(u"甲"));
    EXPECT_TRUE(List.ExistsStyleNameCustom(u"写し"));
    EXPECT_EQ(List.GetWinStyle(u"写し").BaseStyleName, List.GetWinStyle(u"ノート").BaseStyleName);
    EXPECT_FALSE(List.ExistsStyleNameAll(u"別名"));
    EXPECT_EQ(U8(O().StyleTabCommaText), "標準,丁,写し,ノート");
    ExpectOneName(u"丁");
}

TEST_F(StyleCommands, SaveProposesAFileAndKeepsTheWindow) {
    const String File = T.User.Folder.Name() + u"/saved.ini";
    {
        TDialogScript Script({DialogAnswerOk({File}), DialogAnswerOk()});
        ChangeAppOptionStyleSaveToFile();
        ASSERT_EQ(Script.Calls().size(), 2u);
        EXPECT_EQ(U8(All_FileNameWithoutPathWithExt(Script.Calls()[0].Mes)), "Vellumo3Style_標準_新規.ini");
    }
    TMemIniFile Ini(File);
    EXPECT_EQ(U8(Ini.ReadString(StyleFileSectionName, u"Version", u"")), "3.0043");
    EXPECT_EQ(U8(Ini.ReadString(StyleFileSectionName, u"StyleName", u"")), "標準_新規");
    EXPECT_EQ(U8(Win().WinStyle.StyleName), "標準");
    EXPECT_FALSE(O().StyleList().ExistsStyleNameAll(u"標準_新規"));
}

TEST_F(StyleCommands, DeleteAndRemoveContinueLeftOrWithStandard) {
    AddCustom(u"甲");
    const int32_t At = O().StyleTabList().Find(u"甲");
    const String Left = O().StyleTabList().Texts()[At - 1];
    {
        TDialogScript Script({DialogAnswerCancel()});
        ChangeAppOptionCustomStyleDelete();
    }
    ExpectOneName(u"甲");
    {
        TDialogScript Script({DialogAnswerOk()});
        ChangeAppOptionCustomStyleDelete();
    }
    EXPECT_FALSE(O().StyleList().ExistsStyleNameAll(u"甲"));
    EXPECT_LT(O().StyleTabList().Find(u"甲"), 0);
    ExpectOneName(Left);
    // Removing the first tab continues with "標準".
    ChangeAppOptionStyleSelect(O().StyleTabList().Texts()[0]);
    {
        TDialogScript Script({DialogAnswerOk()});
        ChangeAppOptionStyleTabRemoveStyle();
    }
    EXPECT_EQ(U8(Win().WinStyle.StyleName), "標準");
    EXPECT_EQ(T.App->StyleTabIndexForPopupMenu, -1);
}

// A style chosen that has no tab gets one right after the selected tab; the tab and the style
// menu both show the style chosen, and the stored tab selection follows.
TEST_F(StyleCommands, SelectingAStyleWithoutATabInsertsItAfterTheSelectedOne) {
    O().StyleMenuVisible = true;
    ChangeAppOptionStyleSelect(O().StyleTabList().Texts()[1]);
    TPartsTab* Tab = Win().EditParts->StyleTab;
    TPartsEditDrop* Menu = Win().EditParts->StyleMenu;
    ASSERT_TRUE(Tab && Win().Now.ShowStyleTab);
    ASSERT_TRUE(Menu && Win().Now.ShowStyleMenu);
    ASSERT_EQ(Tab->TabIndex(), 1);
    const AString Free = StyleNamesNotOnATab();
    ASSERT_FALSE(Free.empty());
    const String Chosen = Free.front();
    ChangeAppOptionStyleSelect(Chosen);
    ExpectOneName(Chosen);
    EXPECT_EQ(O().StyleTabList().Find(Chosen), 2);
    EXPECT_EQ(Tab->TabIndex(), 2);
    EXPECT_EQ(Tab->TabCount(), O().StyleTabList().Count());
    EXPECT_EQ(Menu->DropMenuIndex(), O().StyleList().StyleNameToAllStyleIndex(Chosen));
    // Chosen again: nothing moves.
    const String Comma = O().StyleTabCommaText;
    ChangeAppOptionStyleSelect(Chosen);
    EXPECT_EQ(U8(O().StyleTabCommaText), U8(Comma));
    EXPECT_EQ(Tab->TabIndex(), 2);
}

// Removing another tab from its popup menu keeps the document in its style, whichever side of
// the style's own tab it stands.
TEST_F(StyleCommands, RemovingAnotherTabKeepsTheStyle) {
    ASSERT_GE(O().StyleTabList().Count(), 5);
    const String Shown = O().StyleTabList().Texts()[2];
    ChangeAppOptionStyleSelect(Shown);
    ASSERT_EQ(U8(Win().WinStyle.StyleName), U8(Shown));
    for (int32_t Side : {+1, -1}) {
        const int32_t Other = O().StyleTabList().Find(Shown) + Side;
        const String Removed = O().StyleTabList().Texts()[Other];
        T.App->StyleTabIndexForPopupMenu = Other;
        {
            TDialogScript Script({DialogAnswerOk()});
            ChangeAppOptionStyleTabRemoveStyle();
        }
        EXPECT_LT(O().StyleTabList().Find(Removed), 0) << Side;
        EXPECT_EQ(T.App->StyleTabIndexForPopupMenu, -1);
        ExpectOneName(Shown);
    }
}

// A new document that has text is shown in the new-file style whenever one is set: choosing a
// style for it must move that too, or the window goes on showing the old style.
TEST_F(StyleCommands, SelectingForATypedNewDocumentShowsTheStyle) {
    Win().EditFile->NewFile();
    TEditTextFile* New = Doc();
    ASSERT_TRUE(New->IsNew);
    New->IsNewEmpty = false;
    O().NewFileStyle = u"ノート";
    Win().ReflectWinStyle(true, false, true, false, true);
    ASSERT_EQ(U8(Win().WinStyle.StyleName), "ノート");
    ChangeAppOptionStyleSelect(u"A4印刷");
    EXPECT_EQ(U8(Win().WinStyle.StyleName), "A4印刷");
    EXPECT_EQ(U8(New->Option()->FileStyleName), "A4印刷");
}

// Moves and swaps act on the tab under the popup menu (else the window's style's), store the
// tab list's comma text and write the ini file; a move outside the tabs does nothing.
TEST_F(StyleCommands, TabMovesAndSwaps) {
    TTabStyleList& Tabs = O().StyleTabList();
    const String First = Tabs.Texts()[0], Second = Tabs.Texts()[1], Last = Tabs.Texts()[Tabs.Count() - 1];
    struct Row {
        const char* Name;
        int32_t PopupTab;
        void (*Command)();
        int32_t From, To;  // where the tab was and is; -1: nothing moves
    };
    const std::vector<Row> Rows = {
        {"next", 0, ChangeAppOptionStyleTabMoveNext, 0, 1},
        {"previous", 1, ChangeAppOptionStyleTabMovePrev, 1, 0},
        {"previous of the first", 0, ChangeAppOptionStyleTabMovePrev, -1, -1},
        {"next of the last", Tabs.Count() - 1, ChangeAppOptionStyleTabMoveNext, -1, -1},
        {"bottom", 0, ChangeAppOptionStyleTabMoveBottom, 0, Tabs.Count() - 1},
        {"top", Tabs.Count() - 1, ChangeAppOptionStyleTabMoveTop, Tabs.Count() - 1, 0},
    };
    for (const Row& R : Rows) {
        const String Before = Tabs.CommaText();
        const String Moved = Tabs.Texts()[R.PopupTab];
        T.App->StyleTabIndexForPopupMenu = R.PopupTab;
        R.Command();
        EXPECT_EQ(T.App->StyleTabIndexForPopupMenu, -1) << R.Name;
        if (R.From < 0) {
            EXPECT_EQ(U8(Tabs.CommaText()), U8(Before)) << R.Name;
            continue;
        }
        EXPECT_EQ(U8(Tabs.Texts()[R.To]), U8(Moved)) << R.Name;
        EXPECT_EQ(U8(O().StyleTabCommaText), U8(Tabs.CommaText())) << R.Name;
        TMemIniFile Ini(T.App->IniFileName());
        EXPECT_EQ(U8(Ini.ReadString(u"Option", u"StyleTabCommaText", GetOptionDefault(oiStyleTabCommaText).S)), U8(Tabs.CommaText())) << R.Name;
    }
    EXPECT_EQ(U8(Tabs.Texts()[0]), U8(First));
    EXPECT_EQ(U8(Tabs.Texts()[1]), U8(Second));
    EXPECT_EQ(U8(Tabs.Texts()[Tabs.Count() - 1]), U8(Last));
    // A tab dragged onto its neighbour: the tab part swapped already, the list follows.
    T.App->StyleTabIndexForPopupMenu = 0;
    ExchangeStyleTab(false, false);
    EXPECT_EQ(U8(Tabs.Texts()[0]), U8(Second));
}

// The style selection dialog lists every style: the style chosen there is the one added to the
// tab (not the one at the same place among the styles without a tab); one that has its tab
// already is selected there.
TEST_F(StyleCommands, TheAddDialogsChoiceIsTheStyleAdded) {
    TTabStyleList& Tabs = O().StyleTabList();
    const TStringList& All = O().StyleList().AllStyleNameList();
    const String Off = Tabs.Texts()[3];
    T.App->StyleTabIndexForPopupMenu = 3;
    {
        TDialogScript Script({DialogAnswerOk()});
        ChangeAppOptionStyleTabRemoveStyle();
    }
    ASSERT_LT(Tabs.Find(Off), 0);
    ASSERT_GT(All.IndexOf(Off), 0);
    {
        TDialogScript Script({DialogAnswerOk({IntToStr(All.IndexOf(Off))})});
        StyleTabAddStyleDialog();
        EXPECT_EQ(Script.Calls()[0].Routine, "ExecuteDialogStyleSelect");
    }
    ExpectOneName(Off);
    const String OnTab = Tabs.Texts()[0];
    const int32_t Count = Tabs.Count();
    {
        TDialogScript Script({DialogAnswerOk({IntToStr(All.IndexOf(OnTab))})});
        StyleTabAddStyleDialog();
    }
    EXPECT_EQ(Tabs.Count(), Count);
    ExpectOneName(OnTab);
}

// While the tab shows every built-in style, the writer's own selection is kept for the moment
// that is switched off: a style added meanwhile does not write all the built-in names into it; a
// rename and a deletion of one of its styles reach it.
TEST_F(StyleCommands, OwnSelectionOutlivesTheTabOfAllStyles) {
    {
        TDialogScript Script({DialogAnswerOk({u"ノート\r\n標準"})});
        ChangeAppOptionStyleEditDialog();
    }
    AddCustom(u"私の");
    ASSERT_EQ(U8(O().StyleTabCommaText), "ノート,標準,私の");
    ChangeAppOptionStyleTabAllVisible(true);
    ASSERT_EQ(U8(O().StyleTabList().CommaText()), U8(GetDefaultStyleNameCommaText()));
    AddCustom(u"途中");
    ChangeAppOptionStyleSelect(u"縦書き");
    EXPECT_EQ(U8(O().StyleTabCommaText), "ノート,標準,私の");
    ChangeAppOptionStyleSelect(u"私の");
    RenameWindowStyle(u"僕の");
    EXPECT_EQ(U8(O().StyleTabCommaText), "ノート,標準,僕の");
    {
        TDialogScript Script({DialogAnswerOk()});
        ChangeAppOptionCustomStyleDelete();
    }
    EXPECT_FALSE(O().StyleList().ExistsStyleNameAll(u"僕の"));
    EXPECT_EQ(U8(O().StyleTabCommaText), "ノート,標準");
    ChangeAppOptionStyleTabAllVisible(false);
    EXPECT_EQ(U8(O().StyleTabList().CommaText()), "ノート,標準");
}

// The tab list and StyleTabCommaText: switching all built-in styles off with no own selection
// still shows them all; the edit dialog confirmed with exactly the built-in names in their order
// stores no selection of the user's.
TEST_F(StyleCommands, TabListOfAllStylesAndOfTheEditDialog) {
    O().StyleTabCommaText.clear();
    ChangeAppOptionStyleTabAllVisible(true);
    EXPECT_EQ(U8(O().StyleTabList().CommaText()), U8(GetDefaultStyleNameCommaText()));
    EXPECT_EQ(U8(Win().WinStyle.StyleName), "標準");
    ChangeAppOptionStyleTabAllVisible(false);
    EXPECT_EQ(U8(O().StyleTabList().CommaText()), U8(GetDefaultStyleNameCommaText()));
    // Built-in names hold blanks ("A4印刷 余白やや狭い"): each must stay one name.
    String All;
    for (const Char* Name : DefaultStyleNames) All += String(Name) + u"\n";
    {
        TDialogScript Script({DialogAnswerOk({All})});
        ChangeAppOptionStyleEditDialog();
    }
    EXPECT_EQ(U8(O().StyleTabCommaText), "");
    {
        TDialogScript Script({DialogAnswerOk({u"ノート\r\n標準"})});
        ChangeAppOptionStyleEditDialog();
    }
    EXPECT_EQ(U8(O().StyleTabCommaText), "ノート,標準");
    EXPECT_EQ(U8(O().StyleTabList().CommaText()), "ノート,標準");
}

// The import command around the importer: the count and names of what was added, the "none"
// message, and the importer's own message when it failed (nothing added then).
TEST_F(StyleCommands, ImportReportsWhatTheImporterAdded) {
    struct Row {
        const char* Name;
        int Adds;
        bool Fails;
        std::string Message;  // a part of the last message
    };
    const std::vector<Row> Rows = {
        {"two styles", 2, false, "Vellumo2カスタムスタイルを 2 個インポートしました。"},
        {"none", 0, false, "Vellumo2のカスタムスタイルはありませんでした。"},
        {"mistyped value", 0, true, "Style02 の値が壊れています"},
    };
    for (const Row& R : Rows) {
        SetImportVellumo2Styles([&](const String&, String& Message) {
            if (R.Fails) {
                Message = u"Style02 の値が壊れています";
                return false;
            }
            for (int i = 0; i < R.Adds; ++i) {
                RWinStyle Style = O().StyleList().GetWinStyle(u"標準");
                Style.StyleName = u"旧スタイル" + IntToStr(i);
                O().StyleList().AddCustomWinStyle(Style);
            }
            return true;
        });
        const int32_t Before = O().StyleList().AllStyleCount();
        TDialogScript Script({DialogAnswerOk(), DialogAnswerOk({u"/tmp/styles.reg"}), DialogAnswerOk()});
        ChangeAppOptionVellumo2StyleImport();
        EXPECT_EQ(Script.Pending(), 0u) << R.Name;
        const std::string Mes = U8(Script.Calls().back().Mes);
        EXPECT_NE(Mes.find(R.Message), std::string::npos) << R.Name << ": " << Mes;
        EXPECT_EQ(O().StyleList().AllStyleCount(), Before + R.Adds) << R.Name;
        if (R.Adds == 2) {
            EXPECT_NE(Mes.find("\r\n　旧スタイル1"), std::string::npos) << Mes;
            // Stored at once: the exit's write cannot tell the writer that the folder refused it.
            TMemIniFile Ini(T.App->IniFileName());
            TStringList Sections;
            Ini.ReadSections(Sections);
            AString Stored;
            for (int32_t i = 0; i < Sections.Count(); ++i)
                if (Sections[i].starts_with(u"Style_")) Stored.push_back(Ini.ReadString(Sections[i], u"StyleName", u""));
            EXPECT_EQ(Stored, (AString{u"旧スタイル0", u"旧スタイル1"}));
        }
        O().StyleList().DeleteCustomWinStyle(u"旧スタイル0");
        O().StyleList().DeleteCustomWinStyle(u"旧スタイル1");
    }
    SetImportVellumo2Styles(nullptr);
    // Refused at the confirmation: the file is not even asked for.
    TDialogScript Script({DialogAnswerCancel()});
    ChangeAppOptionVellumo2StyleImport();
    EXPECT_EQ(Script.Calls().size(), 1u);
}

TEST_F(StyleCommands, AllDefaultDropsCustomStylesAndTheirNames) {
    AddCustom(u"甲");
    {
        TDialogScript Script({DialogAnswerOk()});
        ChangeAppOptionStyleAllDefault();
    }
    EXPECT_EQ(O().StyleList().CustomStyleCount(), 0);
    EXPECT_EQ(U8(O().StyleTabCommaText), U8(GetOptionDefault(oiStyleTabCommaText).S));
    EXPECT_EQ(U8(Win().WinStyle.StyleName), "標準");
}

}  // namespace

// Print preview of a pane whose style names a print style shows the window in that style, with
// paper, and ending it brings the window's style back. A print style without paper still shows
// paper while the preview is on, instead of ending the preview as the style is applied.
TEST_F(StyleCommands, PreviewShowsThePanesPrintStyleAndEndsInTheOldOne) {
    struct Case {
        const char16_t* PrintStyle;
    };
    for (const Case C : {Case{u"A4印刷"}, Case{u"シンプル"}}) {
        ChangeAppOptionStyleSelect(u"標準");
        ASSERT_EQ(U8(Win().WinStyle.StyleName), "標準");
        TWork* Main = Win().MainWork();
        ASSERT_FALSE(Main->Now.PaperVisible);
        Main->WorkStyle.UsePrintStyle = true;
        Main->WorkStyle.PrintStyleName = C.PrintStyle;
        Main->SetPreview(true);
        const std::string Print = U8(C.PrintStyle);
        EXPECT_EQ(U8(Win().WinStyle.StyleName), Print);
        EXPECT_EQ(U8(Doc()->Option()->FileStyleName), Print);
        ASSERT_EQ(Win().MainWork(), Main) << Print;
        EXPECT_TRUE(Main->Preview()) << Print;
        EXPECT_TRUE(Main->Now.PaperVisible) << Print;
        EXPECT_EQ(U8(Main->BeforePrintStyleName()), "標準");
        // On again: nothing happens.
        Main->SetPreview(true);
        EXPECT_EQ(U8(Win().WinStyle.StyleName), Print);
        EXPECT_TRUE(Main->Preview() && Main->Now.PaperVisible) << Print;
        EXPECT_EQ(U8(Main->BeforePrintStyleName()), "標準");

        Main->SetPreview(false);
        EXPECT_EQ(U8(Win().WinStyle.StyleName), "標準") << Print;
        EXPECT_EQ(U8(Doc()->Option()->FileStyleName), "標準");
        EXPECT_FALSE(Main->Preview()) << Print;
        EXPECT_FALSE(Main->Now.PaperVisible) << Print;
        EXPECT_TRUE(Main->BeforePrintStyleName().empty());
    }
}

// Without a print style (or with its use off) the preview keeps the window's style and shows the
// pane's own style on paper.
TEST_F(StyleCommands, PreviewWithoutAPrintStyleKeepsTheStyle) {
    for (const bool Use : {false, true}) {
        TWork* Main = Win().MainWork();
        Main->WorkStyle.UsePrintStyle = Use;
        Main->WorkStyle.PrintStyleName = Use ? String() : String(u"A4印刷");
        Main->SetPreview(true);
        EXPECT_EQ(U8(Win().WinStyle.StyleName), "標準") << Use;
        EXPECT_TRUE(Main->Now.PaperVisible) << Use;
        Main->SetPreview(false);
        EXPECT_EQ(U8(Win().WinStyle.StyleName), "標準") << Use;
        EXPECT_FALSE(Main->Now.PaperVisible) << Use;
    }
}

// A sub-pane's preview whose print style has no division: the switch frees the asking pane, and
// the window shows the print style.
TEST_F(StyleCommands, PreviewOfASubPaneMayFreeIt) {
    ChangeAppOptionStyleSelect(u"分割縦");
    TWork* Sub = Win().GetWork(wpSub1);
    ASSERT_NE(Sub, nullptr);
    Sub->WorkStyle.UsePrintStyle = true;
    Sub->WorkStyle.PrintStyleName = u"A4印刷";
    ASSERT_FALSE(Sub->Now.PaperVisible);
    Sub->SetPreview(true);
    EXPECT_EQ(U8(Win().WinStyle.StyleName), "A4印刷");
    EXPECT_EQ(Win().GetWork(wpSub1), nullptr);
    EXPECT_NE(Win().MainWork(), nullptr);
}

// Text typed in the second pane of a divided style, then an undivided style: the pane is gone, and
// undo and redo still take the step back and again in the document.
TEST_F(StyleCommands, UndoOfAStepTypedInAPaneClosedSince) {
    ChangeAppOptionStyleSelect(u"分割縦");
    ASSERT_NE(Win().GetWork(wpSub1), nullptr);
    ExecuteCommand(&Win(), cmChangeWork);
    ASSERT_EQ(Win().FFocusWorkPain, wpSub1);
    Win().FocusWork()->Edit->Input(u"晴れ");
    ChangeAppOptionStyleSelect(u"標準");
    ASSERT_EQ(Win().GetWork(wpSub1), nullptr);
    const auto Text = [&] { return U8(Doc()->TextList()->Strings(0)); };
    EXPECT_EQ(Text(), "晴れ本文");
    ExecuteCommand(&Win(), cmUndo);
    EXPECT_EQ(Text(), "本文");
    ExecuteCommand(&Win(), cmRedo);
    EXPECT_EQ(Text(), "晴れ本文");
}
