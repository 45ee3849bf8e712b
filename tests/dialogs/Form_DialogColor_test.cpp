// The colour dialog through the facade: typed codes, grid clicks, the history order, the swatch
// dragged onto a regular cell, and Cancel.

#include <gtest/gtest.h>

#include <cstdlib>

#include "DialogTestRun.h"
#include "base/All_Mouse.h"
#include "dialogs/Form_DialogColor.h"
#include "dialogs/Form_Execute.h"
#include "editing/Edit_WorkEditAsk.h"
#include "parts/Parts_ColorPalette.h"
#include "parts/Parts_Edit.h"

using namespace dialogtest;

namespace {

// With VELLUMO_DIALOG_PNG set, the running dialog is written there for a look.
void Look(TFormDialog& D, const std::string& Name) {
    if (const char* Folder = std::getenv("VELLUMO_DIALOG_PNG"))
        formtest::WidgetOf(D)->grab().save(QString::fromUtf8(Folder) + "/" + QString::fromStdString(Name) + ".png");
}

class ColorDialog : public ::testing::Test {
protected:
    ColorDialog() {
        for (size_t i = 0; i < 20; ++i) Regular[i] = 0xFF000000u | static_cast<TAlphaColor>(0x101010 * (i + 1));
        History[0] = 0xFF00FF00u;
        History[1] = 0xFF0000FFu;
    }
    bool Run(std::function<void(TDialogColor&)> Act) {
        OnNextRun([Act](TFormDialog& D) { Act(static_cast<TDialogColor&>(D)); });
        return ExecuteDialogColor(nullptr, u"文字色", u"文字の色を選んでください。", u"あア亜", 0xFF000000u,
                                  0xFFFFFFFFu, Regular, History, Color);
    }
    TManualClock Clock;
    AGridColor Regular{};
    AGridColor History{};
    TAlphaColor Color = 0xFF123456u;
};

TEST_F(ColorDialog, TypedCodesSelectOnlyWholeColours) {
    struct Case {
        const char* Typed;
        TAlphaColor Result;
    };
    const Case Cases[] = {{"FF0000", 0xFFFF0000u}, {"ff8000", 0xFFFF8000u}, {"-1", 0xFF123456u}, {"FF00", 0xFF123456u}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Typed);
        Color = 0xFF123456u;
        EXPECT_TRUE(Run([&](TDialogColor& D) {
            D.SetActivePartsIndex(D.CodeEdit()->PartsIndex);
            D.CodeEdit()->SelectAll();
            Type(D, C.Typed);
            Key(D, Qt::Key_Return);
        }));
        EXPECT_EQ(Color, C.Result);
        EXPECT_EQ(History[0], C.Result);
    }
}

// A press into the code field places its caret and leaves the typed code as it is, a code the
// palette would write otherwise ("-102030" reads as a colour) or one half typed.
TEST_F(ColorDialog, APressIntoTheCodeKeepsTheTypedCode) {
    for (const char* Typed : {"-102030", "ff80"}) {
        SCOPED_TRACE(Typed);
        Run([&](TDialogColor& D) {
            TPartsEdit& E = *D.CodeEdit();
            D.SetActivePartsIndex(E.PartsIndex);
            E.SelectAll();
            Type(D, Typed);
            const TRect R = E.GetCharRect(3);
            Click(D, TPoint{R.Left + 1, (E.EditRect().Top + E.EditRect().Bottom) / 2});
            EXPECT_EQ(StringToUtf8(E.Text()), Typed);
            EXPECT_EQ(E.CaretCharIndex(), 3);
            Type(D, "0");
            EXPECT_EQ(StringToUtf8(E.Text()).substr(0, 3), std::string(Typed).substr(0, 2) + "0");
            Key(D, Qt::Key_Escape);
        });
    }
}

TEST_F(ColorDialog, AChosenHistoryColourMovesToTheFrontOnce) {
    for (size_t i = 2; i < 20; ++i) History[i] = 0xFF000000u | static_cast<TAlphaColor>(i);
    EXPECT_TRUE(Run([](TDialogColor& D) {
        Click(D, Centre(D.HistoryGrid()->GridRect()[1]));
        Key(D, Qt::Key_Return);
    }));
    EXPECT_EQ(Color, 0xFF0000FFu);
    EXPECT_EQ(History[0], 0xFF0000FFu);
    EXPECT_EQ(History[1], 0xFF00FF00u);
    EXPECT_EQ(std::count(History.begin(), History.end(), 0xFF0000FFu), 1);
    // A new colour pushes the last one out.
    const AGridColor Full = History;
    const AGridColor After = AddColorToHistory(Full, 0xFFABCDEFu);
    EXPECT_EQ(After[0], 0xFFABCDEFu);
    EXPECT_EQ(After[19], Full[18]);
}

TEST_F(ColorDialog, TheSwatchDraggedOntoARegularCellReplacesItOnOkOnly) {
    const AGridColor Before = Regular;
    auto Drag = [](TDialogColor& D) {
        D.Palette()->SetSelectColor(0xFFFF0000u);
        const TPoint From = Centre(D.Palette()->SelectColorRect());
        const TPoint To = Centre(D.RegularGrid()->GridRect()[3]);
        formtest::Press(D, From.X, From.Y);
        formtest::Move(D, From.X + 20, From.Y + 20, Qt::LeftButton);
        formtest::Move(D, To.X, To.Y, Qt::LeftButton);
        EXPECT_TRUE(D.MouseDragging());
        formtest::Release(D, To.X, To.Y);
        EXPECT_FALSE(D.MouseDragging());
    };
    EXPECT_FALSE(Run([&](TDialogColor& D) {
        Drag(D);
        Key(D, Qt::Key_Escape);
    }));
    EXPECT_EQ(Regular, Before);
    EXPECT_EQ(Color, 0xFF123456u);
    EXPECT_TRUE(Run([&](TDialogColor& D) {
        Drag(D);
        Key(D, Qt::Key_Return);
    }));
    EXPECT_EQ(Regular[3], 0xFFFF0000u);
    EXPECT_EQ(Regular[2], Before[2]);
    EXPECT_EQ(Color, 0xFFFF0000u);
}

// A hand drags the swatch a few pixels along it before leaving it, and may cross the palette's
// square on the way to the grid: the dragged square keeps following the pointer, and the colour
// carried (and dropped) stays the one picked up.
TEST_F(ColorDialog, TheDraggedSwatchFollowsThePointerAndKeepsItsColour) {
    EXPECT_TRUE(Run([&](TDialogColor& D) {
        D.Palette()->SetSelectColor(0xFFFF0000u);
        const TRect Strip = D.Palette()->SelectColorRect();
        const TPoint From = Centre(Strip);
        const TPoint To = Centre(D.RegularGrid()->GridRect()[5]);
        formtest::Press(D, From.X, From.Y);
        formtest::Move(D, From.X + 12, From.Y, Qt::LeftButton);
        const TRect First = D.MouseDragRect();
        // Across the middle of the square, then onto a regular cell.
        const TPoint Mid{(Strip.Left + Strip.Right) / 2, Strip.Bottom + (Strip.Right - Strip.Left) / 2};
        formtest::Move(D, Mid.X, Mid.Y, Qt::LeftButton);
        formtest::Move(D, To.X, To.Y, Qt::LeftButton);
        EXPECT_TRUE(D.MouseDragging());
        EXPECT_NE(D.MouseDragRect().Left, First.Left);
        // Under the cursor's picture, centred on it.
        const int32_t Cursor = All_CursorBaseSize();
        EXPECT_LE(std::abs((D.MouseDragRect().Left + D.MouseDragRect().Right) / 2 - (To.X + Cursor / 2)), 1);
        EXPECT_EQ(D.MouseDragRect().Top, To.Y + Cursor);
        EXPECT_EQ(D.Palette()->SelectColor(), 0xFFFF0000u);
        formtest::Release(D, To.X, To.Y);
        Key(D, Qt::Key_Return);
    }));
    EXPECT_EQ(Regular[5], 0xFFFF0000u);
    EXPECT_EQ(Color, 0xFFFF0000u);
}

// The commands' colour question shows its sample text only when exactly one sample colour is
// given (a text colour alone, or a back colour alone).
TEST(ColorDialogSample, ShownOnlyForExactlyOneSampleColour) {
    TManualClock Clock;
    struct Case {
        const char* Name;
        TAlphaColor Front, Back;
        bool Shown;
    };
    const Case Cases[] = {{"none", 0, 0, false},
                          {"front", 0xFF000000u, 0, true},
                          {"back", 0, 0xFFFFFFFFu, true},
                          {"both", 0xFF000000u, 0xFFFFFFFFu, false}};
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        String Sample = u"?";
        OnNextRun([&](TFormDialog& D) {
            Sample = static_cast<TDialogColor&>(D).Palette()->SampleStr();
            Look(D, std::string("color_sample_") + C.Name);
            Key(D, Qt::Key_Escape);
        });
        TAlphaColor Color = 0xFF336699u;
        EXPECT_FALSE(EditAsk::Color(nullptr, u"装飾文字色", u"選択文字の文字色を選んでください。", C.Front, C.Back, Color));
        EXPECT_EQ(Sample, C.Shown ? String(u"あ漢Ａ■") : String());
    }
}

}  // namespace
