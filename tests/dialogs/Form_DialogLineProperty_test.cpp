// The line-property dialog through the facade: which page and kind a property opens with, what
// the page shown at OK makes of the result, and the colours of the nested colour dialog.

#include <gtest/gtest.h>

#include "DialogTestRun.h"
#include "dialogs/Form_DialogColor.h"
#include "dialogs/Form_DialogLineProperty.h"
#include "dialogs/Form_Execute.h"
#include "parts/Parts_Button.h"
#include "parts/Parts_ColorPalette.h"
#include "parts/Parts_EditNumber.h"
#include "parts/Parts_LabelDrop.h"
#include "platform/Vcl_StringList.h"

using namespace dialogtest;

namespace {

// Both colour arrays are members, so a second Run in the same test starts from what the first one
// handed back.
class LinePropertyDialog : public ::testing::Test {
protected:
    LinePropertyDialog() {
        // Twenty different opaque colours: i = 0 gives 0xFF0A0B0C, i = 1 gives 0xFF141618. The
        // largest product, 0xC8DCF0, still fits below the alpha byte, so the OR leaves that at FF.
        for (size_t i = 0; i < 20; ++i) Regular[i] = 0xFF000000u | static_cast<TAlphaColor>(0x0A0B0C * (i + 1));
    }
    // Runs the dialog once with Act as its user and returns whether it ended with OK. Act has to
    // close the dialog itself, by Return or Escape.
    bool Run(RLineProperty& Line, std::function<void(TDialogLineProperty&)> Act) {
        // The cast is unchecked. It holds because the next dialog to run is the one executed
        // below.
        OnNextRun([Act](TFormDialog& D) { Act(static_cast<TDialogLineProperty&>(D)); });
        RDialogInfo Info;
        Info.BigTitle = u"傍線";
        return ExecuteDialogLineProperty(nullptr, Info, u"あいうえお", Regular, History, Line);
    }
    TManualClock Clock;
    AGridColor Regular{};
    AGridColor History{};
};

TEST_F(LinePropertyDialog, OpensOnThePageAndKindOfTheProperty) {
    struct Case {
        const char* Name;
        TBosenKind Bosen;
        TLineKind Line;
        int32_t Page;
        String Shown;  // the caption of the page's kind drop
    };
    const Case Cases[] = {
        {"a preset", bskDot, lkNone, 0, u"鎖線"},
        {"hand-drawn preset opens as itself", bskHand, lkNone, 0, u"手書き線"},
        {"boxed preset opens as itself", bskBox, lkNone, 0, u"罫囲み"},
        {"an empty property opens as an underline", bskNone, lkNone, 0, u"下線"},
        {"a detailed line", bskNone, lkDashDot, 1, u"１点鎖線"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        RLineProperty Line;
        Line.BosenKind = C.Bosen;
        Line.LineKind = C.Line;
        // No page has the index -1, so an action that did not run fails the page check below.
        int32_t Page = -1;
        String Shown;
        TAlphaColor Color = 0;
        EXPECT_FALSE(Run(Line, [&](TDialogLineProperty& D) {
            Page = D.TabIndex();
            // Each page has its own kind drop, so the caption has to be read from the drop of the
            // page that opened.
            TPartsLabelDrop* Drop = Page == 0 ? D.BosenKindDrop() : D.LineKindDrop();
            Shown = Drop->ListTexts()[Drop->DropMenuIndex()];
            Color = D.LineProperty().Color;
            Key(D, Qt::Key_Escape);
        }));
        EXPECT_EQ(Page, C.Page);
        EXPECT_EQ(Shown, C.Shown);
        // Only a property with neither kind set takes the first regular colour. The braces keep
        // the macro's own if and else apart from this if.
        if (C.Bosen == bskNone && C.Line == lkNone) { EXPECT_EQ(Color, Regular[0]); }
        // Cancel leaves the caller's property as it was.
        EXPECT_EQ(Line.BosenKind, C.Bosen);
        EXPECT_EQ(Line.LineKind, C.Line);
    }
}

TEST_F(LinePropertyDialog, ThePageShownAtOkDecidesPresetOrDetail) {
    RLineProperty Line;
    Line.BosenKind = bskDot;
    int32_t Width = 0;
    EXPECT_TRUE(Run(Line, [&](TDialogLineProperty& D) {
        // The width is read on the preset page, before the switch, to show that the detailed line
        // keeps the preset's width.
        Width = D.LineWidthEdit()->NumberInteger();
        D.SetTabIndex(1);
        Key(D, Qt::Key_Return);
    }));
    EXPECT_EQ(Line.BosenKind, bskNone);
    EXPECT_EQ(Line.LineKind, lkDot);
    // The ratio becomes a percentage cut to an integer. The small addition guards against float
    // error: a product of 28.9999 would be cut to 28, but 29.0009 gives 29.
    EXPECT_EQ(Width, static_cast<int32_t>(Line.LineWidthRatio * 100 + 0.001f));

    // Line now holds the detailed line from the first run, so this goes the opposite way: OK on
    // page 0 sets a preset and clears the detailed kind.
    EXPECT_TRUE(Run(Line, [](TDialogLineProperty& D) {
        D.SetTabIndex(0);
        Key(D, Qt::Key_Return);
    }));
    EXPECT_NE(Line.BosenKind, bskNone);
    EXPECT_EQ(Line.LineKind, lkNone);
}

TEST_F(LinePropertyDialog, RegularColoursEditedInTheColourDialogComeBackOnOk) {
    const AGridColor Before = Regular;
    auto EditColours = [](bool Confirm) {
        // Confirm is captured by value because the returned action runs after EditColours has
        // returned.
        return [Confirm](TDialogLineProperty& D) {
            D.SetTabIndex(1);
            // Registered while the line dialog is already running, so it is the colour dialog
            // opened by the click below that receives it.
            OnNextRun([](TFormDialog& Inner) {
                auto& C = static_cast<TDialogColor&>(Inner);
                C.Palette()->SetSelectColor(0xFFFF0000u);
                // Drags the selected colour onto the first regular cell, with the left button held
                // from the press, through a nearby point, to the target.
                const TPoint From = Centre(C.Palette()->SelectColorRect());
                const TPoint To = Centre(C.RegularGrid()->GridRect()[0]);
                formtest::Press(C, From.X, From.Y);
                formtest::Move(C, From.X + 20, From.Y + 20, Qt::LeftButton);
                formtest::Move(C, To.X, To.Y, Qt::LeftButton);
                formtest::Release(C, To.X, To.Y);
                Key(C, Qt::Key_Return);
            });
            // The colour dialog runs to its end within this click, so the next line already sees
            // the chosen colour.
            Click(D, Centre(D.ColorButton()->AllRect()));
            EXPECT_EQ(D.LineProperty().Color, 0xFFFF0000u);
            Key(D, Confirm ? Qt::Key_Return : Qt::Key_Escape);
        };
    };
    RLineProperty Line;
    Line.LineKind = lkSolid;
    // The colour dialog was confirmed but the outer one cancelled, so neither the regular colours
    // nor the history may change.
    EXPECT_FALSE(Run(Line, EditColours(false)));
    EXPECT_EQ(Regular, Before);
    EXPECT_EQ(History[0], 0u);
    EXPECT_TRUE(Run(Line, EditColours(true)));
    EXPECT_EQ(Line.Color, 0xFFFF0000u);
    EXPECT_EQ(Regular[0], 0xFFFF0000u);
    // Only the cell the colour was dropped on differs; its neighbour keeps its old value.
    EXPECT_EQ(Regular[1], Before[1]);
    EXPECT_EQ(History[0], 0xFFFF0000u);
}

}  // namespace
