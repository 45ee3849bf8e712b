// The text parts and the popup menu on a real display (the xcb platform under Xvfb), driven by
// xdotool: the menu leaves the focus with its owner, stays on the screen at its edge and executes
// on the press; clicks, drags, double and triple clicks, right-button menus and typing reach the
// fields; a drag below the memo scrolls it to its end. Screenshots of the X server's screen show
// a list menu, a colour menu, an emoji grid and the fields, with their ink checked in place.
// Without a display these tests are skipped; scripts/test runs them through xvfb-run.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "XdotoolRun.h"
#include "base/Unit_Str.h"
#include "drawing/All_Screen.h"
#include "parts/Form_Menu.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_EditNumber.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_Memo.h"
#include "parts/Unit_Scrollbar.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_StringList.h"

namespace {

using namespace xdotool_run;

bool OnDisplay() {
    return std::getenv("DISPLAY") && std::string(std::getenv("QT_QPA_PLATFORM") ?: "xcb") == "xcb";
}




std::string N(int32_t V) { return std::to_string(V); }
bool MoveTo(TPoint P) { return Xdo({"mousemove", N(P.X), N(P.Y)}); }
bool ClickAt(TPoint P, int Button = 1, int Repeat = 1) {
    return MoveTo(P) && Xdo({"click", "--repeat", N(Repeat), "--delay", "40", N(Button)});
}

String ShotFolder() {
    const char* Env = std::getenv("VELLUMO_TEST_IMAGES");
    const std::filesystem::path Folder = Env && *Env ? Env : std::filesystem::temp_directory_path() / "vellumo_parts_shots";
    std::filesystem::create_directories(Folder);
    return Utf8ToString(Folder.string() + "/");
}

// Pixels of Shot inside R (screen-grab coordinates) whose colour differs from Back.
int32_t InkIn(const TBitmap& Shot, const TRect& R, TAlphaColor Back) {
    int32_t Count = 0;
    for (int32_t y = std::max(0, R.Top); y < std::min(Shot.Height(), R.Bottom); ++y)
        for (int32_t x = std::max(0, R.Left); x < std::min(Shot.Width(), R.Right); ++x)
            Count += (Shot.Pixel(x, y) & 0xFFFFFF) != (Back & 0xFFFFFF);
    return Count;
}
int32_t ColourIn(const TBitmap& Shot, const TRect& R, TAlphaColor Colour) {
    int32_t Count = 0;
    for (int32_t y = std::max(0, R.Top); y < std::min(Shot.Height(), R.Bottom); ++y)
        for (int32_t x = std::max(0, R.Left); x < std::min(Shot.Width(), R.Right); ++x)
            Count += (Shot.Pixel(x, y) & 0xFFFFFF) == (Colour & 0xFFFFFF);
    return Count;
}

// The test form: a label, an edit, a drop edit, a number field and a memo.
class TTestForm : public TFormParts {
public:
    TTestForm() : TFormParts(nullptr, u"TTestForm") {
        SetSizable(false);
        SetTripleClickEnable(true);
        SetBounds(60, 60, 560, 520);
        Label = CreatePartsOf<TPartsLabel>();
        Label->SetAllRect(TRect{20, 20, 200, 50});
        Label->FrameVisible = true;
        Label->SetText(u"ラベル");
        Label->OnMouseClick = [this] { ++LabelClicks; };
        Edit = CreatePartsOf<TPartsEdit>();
        Edit->SetAllRect(TRect{20, 70, 400, 100});
        Drop = CreatePartsOf<TPartsEditDrop>();
        Drop->SetAllRect(TRect{20, 120, 400, 150});
        TStringList L(AString{u"明朝", u"ゴシック", u"丸ゴシック"});
        Drop->SetDropMenuTexts(&L);
        Number = CreatePartsOf<TPartsEditNumber>();
        Number->SetAllRect(TRect{20, 170, 120, 200});
        Number->UpDownButtonVisible = true;
        Number->Min = 0;
        Number->Max = 99;
        Number->SetNumberInteger(5);
        Memo = CreatePartsOf<TPartsMemo>();
        Memo->SetAllRect(TRect{20, 220, 400, 380});
        SetActivePartsIndex(Edit->PartsIndex);
    }
    TPoint Screen(TPoint P) const { return ClientToScreenAll(P); }
    TPartsLabel* Label;
    TPartsEdit* Edit;
    TPartsEditDrop* Drop;
    TPartsEditNumber* Number;
    TPartsMemo* Memo;
    int32_t LabelClicks = 0;
};

class PartsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OnDisplay()) GTEST_SKIP() << "needs an X display (scripts/test runs this under xvfb-run)";
        if (!HaveXdotool()) GTEST_SKIP() << "xdotool is not installed (scripts/setup installs it)";
        Vcl_EnsureApplication();
        Form = std::make_unique<TTestForm>();
        Form->Show();
        Pump(300);
        Form->SetFocus();
        Pump(200);
    }
    TPoint CharPoint(TPartsEdit* E, int32_t Index) {
        const TRect R = E->GetCharRect(Index);
        return Form->Screen(TPoint{R.Left + 2, (R.Top + R.Bottom) / 2});
    }
    std::unique_ptr<TTestForm> Form;
};

TEST_F(PartsWindowTest, MenuKeepsTheFocusStaysOnTheScreenAndExecutesOnThePress) {
    ASSERT_TRUE(Form->Active());
    TFormMenu Menu(Form.get());
    Menu.MakeMenuBySimpleTexts(AString{u"一つ目", u"二つ目", u"三つ目"}, false);
    std::vector<int32_t> Clicked;
    Menu.OnMenuClick = [&](const RMenuItem& Item) { Clicked.push_back(Item.Index); };
    const TRect Work = GetMonitors()[0].WorkArea;
    Menu.ExecuteMenu(TPoint{Work.Right - 10, Work.Bottom - 10}, 0, 0, -1, false);
    Pump(300);
    EXPECT_TRUE(Menu.NoActiveFormShowing());
    EXPECT_LE(Menu.Left() + Menu.Width(), Work.Right);
    EXPECT_LE(Menu.Top() + Menu.Height(), Work.Bottom);
    EXPECT_GE(Menu.Left(), Work.Left);
    EXPECT_TRUE(Form->Active()) << "the menu took the focus";
    // Hover selects, the press executes before any release.
    const TRect R = Menu.GetMenuItemRect(1);
    const TPoint P = Menu.ClientToScreenAll(TPoint{(R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2});
    ASSERT_TRUE(MoveTo(P));
    EXPECT_EQ(Menu.MenuIndex, 1);
    ASSERT_TRUE(Xdo({"mousedown", "1"}));
    EXPECT_EQ(Clicked, std::vector<int32_t>{1});
    EXPECT_FALSE(Menu.NoActiveFormShowing());
    ASSERT_TRUE(Xdo({"mouseup", "1"}));
    EXPECT_EQ(Clicked.size(), 1u);
    EXPECT_TRUE(Form->Active());
    // Keys typed meanwhile still go to the owner's active field.
    Menu.ExecuteMenu(Form->Screen(TPoint{300, 300}), 0, 0, -1, false);
    Pump(200);
    ASSERT_TRUE(Xdo({"type", "--delay", "30", "xy"}));
    EXPECT_EQ(Form->Edit->Text(), u"xy");
    Menu.HideNoActiveForm();
}

TEST_F(PartsWindowTest, FieldsTakeClicksDragsKeysAndRightButtonMenus) {
    Form->Edit->StopUndoAdd = true;
    Form->Edit->SetText(u"alpha beta gamma");
    Pump(100);
    ASSERT_TRUE(ClickAt(CharPoint(Form->Edit, 7)));
    EXPECT_EQ(Form->Edit->CaretCharIndex(), 7);
    ASSERT_TRUE(Xdo({"type", "--delay", "30", "X"}));
    EXPECT_EQ(Form->Edit->Text(), u"alpha Xbeta gamma");
    Pump(600);  // past the double-click time
    ASSERT_TRUE(ClickAt(CharPoint(Form->Edit, 3), 1, 2));
    EXPECT_TRUE(Form->Edit->Selected());
    EXPECT_EQ(Form->Edit->GetSelectText(), u"alpha");
    Pump(600);
    ASSERT_TRUE(ClickAt(CharPoint(Form->Edit, 3), 1, 3));
    EXPECT_EQ(Form->Edit->GetSelectText(), u"alpha Xbeta gamma");
    Pump(600);
    // A drag from the start of "beta" to the start of "gamma" selects "Xbeta ".
    ASSERT_TRUE(MoveTo(CharPoint(Form->Edit, 7)));
    ASSERT_TRUE(Xdo({"mousedown", "1"}));
    ASSERT_TRUE(Xdo({"mousemove", N(CharPoint(Form->Edit, 13).X + 20), N(CharPoint(Form->Edit, 13).Y)}));
    ASSERT_TRUE(MoveTo(CharPoint(Form->Edit, 13)));
    ASSERT_TRUE(Xdo({"mouseup", "1"}));
    EXPECT_EQ(Form->Edit->GetSelectText(), u"Xbeta ");
    // The right-button menu; Esc closes it.
    ASSERT_TRUE(ClickAt(CharPoint(Form->Edit, 2), 3));
    ASSERT_TRUE(Form->Edit->PopupMenuShowing());
    EXPECT_TRUE(Form->Active());
    ASSERT_TRUE(Xdo({"key", "Escape"}));
    EXPECT_FALSE(Form->Edit->PopupMenuShowing());

    // The drop list: open, the same button closes it without reopening, choose with a click.
    const TRect B = Form->Drop->ButtonRect(ebkInRight);
    const TPoint Button = Form->Screen(TPoint{(B.Left + B.Right) / 2, (B.Top + B.Bottom) / 2});
    Pump(600);
    ASSERT_TRUE(ClickAt(Button));
    ASSERT_TRUE(Form->Drop->DropMenuShowing());
    Pump(600);
    ASSERT_TRUE(ClickAt(Button));
    EXPECT_FALSE(Form->Drop->DropMenuShowing());
    Pump(600);
    ASSERT_TRUE(ClickAt(Button));
    ASSERT_TRUE(Form->Drop->DropMenuShowing());
    TFormMenu* List = Form->Drop->DropMenuForm();
    const TRect Row = List->GetMenuItemRect(1);
    ASSERT_TRUE(MoveTo(List->ClientToScreenAll(TPoint{(Row.Left + Row.Right) / 2, (Row.Top + Row.Bottom) / 2})));
    ASSERT_TRUE(Xdo({"mousedown", "1"}));
    ASSERT_TRUE(Xdo({"mouseup", "1"}));
    EXPECT_EQ(Form->Drop->Text(), u"ゴシック");
    EXPECT_FALSE(Form->Drop->DropMenuShowing());

    // The number field's up triangle; the label released outside: no click, not pressed.
    const TRect Up = Form->Number->UpButtonRect();
    Pump(600);
    ASSERT_TRUE(ClickAt(Form->Screen(TPoint{(Up.Left + Up.Right) / 2, (Up.Top + Up.Bottom) / 2})));
    EXPECT_EQ(Form->Number->Text(), u"6");
    ASSERT_TRUE(MoveTo(Form->Screen(TPoint{60, 35})));
    ASSERT_TRUE(Xdo({"mousedown", "1"}));
    EXPECT_TRUE(Form->Label->IsMouseDown());
    ASSERT_TRUE(MoveTo(Form->Screen(TPoint{300, 35})));
    ASSERT_TRUE(Xdo({"mouseup", "1"}));
    EXPECT_FALSE(Form->Label->IsMouseDown());
    EXPECT_EQ(Form->LabelClicks, 0);
}

TEST_F(PartsWindowTest, ADragBelowTheMemoScrollsToItsEnd) {
    String Text;
    for (int i = 0; i < 60; ++i) Text += u"行" + IntToText(i) + u"\r\n";
    Form->Memo->SetText(Text + u"最後");
    Pump(100);
    const TRect E = Form->Memo->EditRect();
    ASSERT_TRUE(MoveTo(Form->Screen(TPoint{E.Left + 10, E.Top + 5})));
    ASSERT_TRUE(Xdo({"mousedown", "1"}));
    ASSERT_TRUE(Xdo({"mousemove", N(Form->Screen(TPoint{E.Left + 10, E.Top + 60}).X),
                     N(Form->Screen(TPoint{E.Left + 10, E.Top + 60}).Y)}));
    ASSERT_TRUE(MoveTo(Form->Screen(TPoint{E.Left + 10, Form->Memo->AllRect().Bottom + 40})));
    for (int i = 0; i < 200 && Form->Memo->ScrollTimerRunning(); ++i) Pump(50);
    ASSERT_TRUE(Xdo({"mouseup", "1"}));
    ASSERT_NE(Form->Memo->VScrollBar(), nullptr);
    EXPECT_EQ(Form->Memo->ScrollVolume(), Form->Memo->VScrollBar()->Max());
    EXPECT_EQ(Form->Memo->Caret().LineNo, Form->Memo->LineCount() - 1);
    EXPECT_TRUE(Form->Memo->IsSelected());
}

TEST_F(PartsWindowTest, ScreenshotsOfMenusAndFieldsHaveTheirInkInPlace) {
    const String Folder = ShotFolder();
    RCust C;
    C.Init();
    C.FontName = u"メイリオ";
    C.CalcOption();

    // A list menu: check, icon, shortcut, sub-menu mark and a separator.
    TFormMenu List(Form.get());
    List.SetCust(C);
    List.ShortcutVisible = true;
    AMenuItem Items(4);
    for (int32_t i = 0; i < 4; ++i) {
        Items[i].Init();
        Items[i].Index = i;
        Items[i].Caption = u"項目" + IntToText(i);
    }
    Items[0].Check = true;
    Items[1].Icon = u"\uE16F";
    Items[1].ShortCutText = u"Ctrl+C";
    Items[1].Separator = true;
    Items[2].SubMenuExists = true;
    Items[3].Enable = false;
    List.MenuItem = Items;
    List.ExecuteMenu(TPoint{700, 80}, 0, 0, 3, false);
    Pump(300);
    const TRect LS{List.Left(), List.Top(), List.Left() + List.Width(), List.Top() + List.Height()};
    TBitmap Shot = Vcl_GrabScreen(LS);
    Shot.SaveToPngFile(Folder + u"menu_list.png");
    const TAlphaColor Back = List.Cust().BackColor;
    const int32_t FH = List.Cust().FontHeight;
    // Client and grab coordinates agree: the menu is frameless.
    const TRect R0 = List.GetMenuItemRect(0), R1 = List.GetMenuItemRect(1), R2 = List.GetMenuItemRect(2);
    const int32_t Head = static_cast<int32_t>(FH * 0.9);
    EXPECT_GT(InkIn(Shot, TRect{R0.Left + Head, R0.Top, R0.Left + Head + FH, R0.Bottom}, Back), 5) << "check";
    EXPECT_EQ(InkIn(Shot, TRect{R1.Left + Head, R1.Top + 2, R1.Left + Head + FH, R1.Bottom - 2}, Back), 0)
        << "no check on an unchecked row";
    EXPECT_GT(InkIn(Shot, TRect{R1.Right - FH * 4, R1.Top, R1.Right - 4, R1.Bottom}, Back), 5) << "shortcut";
    const int32_t SepY = R1.Bottom + List.SeparatorHeight() / 2;
    // The separator: one line of ink across the gap under the row (the gap is otherwise empty).
    EXPECT_GT(InkIn(Shot, TRect{R1.Left + 10, SepY - 1, R1.Right - 10, SepY + 2}, Back), (R1.Right - R1.Left) / 2)
        << "separator";
    EXPECT_EQ(InkIn(Shot, TRect{R0.Left + 10, R0.Bottom, R0.Right - 10, R0.Bottom + 2}, Back), 0)
        << "no separator under a row without one";
    EXPECT_GT(ColourIn(Shot, TRect{R2.Right - FH, R2.Top, R2.Right, R2.Bottom}, List.Cust().FrontColor), 8)
        << "sub-menu mark";
    EXPECT_EQ(ColourIn(Shot, R0, List.Cust().HalfFrontColor), 0) << "no highlight on an unselected row";
    EXPECT_GT(ColourIn(Shot, List.GetMenuItemRect(3), List.Cust().HalfFrontColor), FH * 4)
        << "the disabled selected row's highlight";
    List.HideNoActiveForm();

    // A colour menu.
    TFormMenu Colours(Form.get());
    Colours.SetCust(C);
    Colours.MakeMenuByColors(AColor{0xFFE03030, 0xFF30A030, 0});
    Colours.ExecuteMenu(TPoint{700, 300}, 200, 0, -1, false);
    Pump(300);
    Shot = Vcl_GrabScreen(TRect{Colours.Left(), Colours.Top(), Colours.Left() + Colours.Width(), Colours.Top() + Colours.Height()});
    Shot.SaveToPngFile(Folder + u"menu_colours.png");
    const TRect C0 = Colours.GetMenuItemRect(0), C2 = Colours.GetMenuItemRect(2);
    EXPECT_GT(ColourIn(Shot, C0, 0xFFE03030), (C0.Right - C0.Left) * (C0.Bottom - C0.Top) / 3) << "red cell";
    // The no-colour row's caption in the menu's text colour (readable on the light ground).
    EXPECT_GT(ColourIn(Shot, C2, Colours.MenuItemTextColor(true, false)), 20) << "no-colour row";
    Colours.HideNoActiveForm();

    // An emoji grid of 16 cells with a tile, a card and the different last row.
    TFormMenu Grid(Form.get());
    Grid.SetCust(C);
    Grid.BlockMenuEnable = true;
    Grid.IsEmojiMenu = true;
    AMenuItem Cells;
    const String Glyphs[] = {u"😀", u"🐱", u"🌸", u"🍣", u"\U0001F000", u"\U0001F0A1", u"🎍", u"🗻",
                             u"😀", u"🐱", u"🌸", u"🍣", u"🎍", u"🗻", u"😀", u"🐱"};
    for (int32_t i = 0; i < 17; ++i) {
        RMenuItem Item;
        Item.Init();
        Item.Index = i;
        Item.CommandNo = i == 16 ? 2 : 1;
        Item.Caption = i == 16 ? String(u"その他の絵文字") : Glyphs[i];
        Cells.push_back(Item);
    }
    Grid.MenuItem = Cells;
    Grid.ExecuteMenu(TPoint{700, 420}, 0, 0, -1, false);
    Pump(300);
    Shot = Vcl_GrabScreen(TRect{Grid.Left(), Grid.Top(), Grid.Left() + Grid.Width(), Grid.Top() + Grid.Height()});
    Shot.SaveToPngFile(Folder + u"menu_emoji.png");
    const TAlphaColor GridBack = Grid.Cust().BackColor;
    for (int32_t i : {0, 4, 5, 15, 16}) EXPECT_GT(InkIn(Shot, Grid.GetMenuItemRect(i), GridBack), 10) << "cell " << i;
    // The colour emoji has colour; the tile is drawn as one-colour text.
    int32_t Colourful = 0;
    const TRect E0 = Grid.GetMenuItemRect(0);
    for (int32_t y = E0.Top; y < E0.Bottom; ++y)
        for (int32_t x = E0.Left; x < E0.Right; ++x) {
            const TAlphaColor P = Shot.Pixel(x, y);
            const int r = (P >> 16) & 255, g = (P >> 8) & 255, b = P & 255;
            Colourful += std::abs(r - g) > 40 || std::abs(g - b) > 40;
        }
    EXPECT_GT(Colourful, 10);
    Grid.HideNoActiveForm();

    // The fields.
    Form->Edit->SetText(u"本文の欄");
    Form->Drop->SetText(u"明朝");
    Form->Memo->SetText(u"・箇条書きの一行目がここで長く続いて折り返されるところを見る\r\n二段落目");
    Form->FormDraw();
    Pump(300);
    Shot = Form->GrabWindowFromScreen();
    Shot.SaveToPngFile(Folder + u"fields.png");
    const TAlphaColor FormBack = Form->Cust().BackColor;
    for (const TRect& R : {Form->Edit->EditRect(), Form->Drop->EditRect(), Form->Number->EditRect(), Form->Memo->EditRect()})
        EXPECT_GT(InkIn(Shot, R, FormBack), 20);
}

}  // namespace

