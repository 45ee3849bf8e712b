// Every option the settings bar offers, set as the writer sets it (the settings bar's store), on a
// started program's window: a changed value shows in the window's picture, and the value set back
// gives the first picture again. Every number option given a value below its least, above its
// greatest, negative, zero, huge or not a number is brought into its range, and the value stored
// reads back from a settings file as it was written.
//
// These run as CTest tests of their own (options_*): they walk hundreds of options.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "OptionWindow.h"
#include "ShellTestApp.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_Bitmap.h"
#include "platform/Vcl_Canvas.h"
#include "platform/Vcl_IniFile.h"
#include "render/Edit_Draw.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_OptionIni.h"
#include "shell/Edit_OptionStyle.h"

namespace {

using namespace OptionCheck;

// Options the probe leaves alone: the style's name renames the style (the rename has tests of
// its own), and these name other styles or files whose change starts a load. The dark mode and
// its style show only between sunset and sunrise of the writer's area by the real clock, so the
// picture would change with the hour the check runs; their effect and that the dark colours are
// never stored have tests of their own (UiColor.DarkModeTakesTheDarkStylesColoursAfterSunset,
// OptionChange.DarkOverlayIsNeverStored).
bool Skipped(TOptionIndex I) {
    return I == oiStyleName || I == oiBaseStyleName || I == oiWorkBaseStyleName || I == oiWorkFileName ||
           I == oiDarkModeEnable || I == oiDarkModeStyleName || OptionDefaults[I].Internal;
}

// The options whose change the picture of the sample in the probe styles does not show. Each is
// a fault to mend or an effect outside the editor's picture still to be given a row of its own;
// remove a name when its effect is shown.
const std::set<std::string> NotShownInThePicture = {
#include "OptionsNotShown.inc"
};

void ProbeStore(TOptionIndex First, TOptionIndex Last) {
    std::vector<TOptionIndex> Pending;
    for (int32_t I = First; I <= Last; ++I)
        if (!Skipped(static_cast<TOptionIndex>(I))) Pending.push_back(static_cast<TOptionIndex>(I));
    for (const char16_t* Style : ProbeStyles) {
        if (Pending.empty()) break;
        OptionWindow W(Style);
        std::vector<TOptionIndex> Left;
        // A first store turns the window to the settings bar (the editor's look when it has not
        // the focus): the picture compared is the one after it.
        W.Set(Pending.front(), W.Value(Pending.front()));
        TBitmap Before = W.Grab();
        for (TOptionIndex I : Pending) {
            SCOPED_TRACE(Name(I) + " in " + StringToUtf8(Style));
            const RValue Old = W.Value(I);
            W.Set(I, Changed(I, Old));
            const bool Shown = !SameImage(Before, W.Grab());
            W.Set(I, Old);
            const TBitmap After = W.Grab();
            EXPECT_TRUE(SameImage(Before, After)) << "the value set back gives the first picture";
            Before = After;
            if (!Shown) Left.push_back(I);
        }
        Pending = Left;
    }
    std::string Unexpected;
    std::set<std::string> Seen;
    for (TOptionIndex I : Pending) {
        Seen.insert(Name(I));
        if (!NotShownInThePicture.count(Name(I))) Unexpected += "\"" + Name(I) + "\",\n";
    }
    EXPECT_EQ(Unexpected, "") << "options whose change no picture shows";
    std::string NowShown;
    for (int32_t I = First; I <= Last; ++I)
        if (NotShownInThePicture.count(Name(static_cast<TOptionIndex>(I))) && !Seen.count(Name(static_cast<TOptionIndex>(I))))
            NowShown += Name(static_cast<TOptionIndex>(I)) + " ";
    EXPECT_EQ(NowShown, "") << "shown now: take them off the list";
}

}  // namespace

TEST(OptionsCheck, WindowStyle) { ProbeStore(FirstWindowOption, LastWindowOption); }
TEST(OptionsCheck, PaneStyle) { ProbeStore(FirstPaneOption, LastPaneOption); }
TEST(OptionsCheck, Document) { ProbeStore(FirstDocumentOption, LastDocumentOption); }
TEST(OptionsCheck, App) { ProbeStore(FirstApplicationOption, LastApplicationOption); }

// Out-of-range numbers set through the settings bar are brought into the option's range, and
// what is stored is what a settings file gives back.
TEST(OptionsCheck, NumbersStayInRange) {
    OptionWindow W;
    const double Huge = 1e30;
    for (int32_t N = 0; N < TOptionIndexCount; ++N) {
        const TOptionIndex I = static_cast<TOptionIndex>(N);
        ROptionRange R;
        if (Skipped(I) || !GetOptionRange(I, R)) continue;
        const RValue Old = W.Value(I);
        const double Tries[] = {R.Min - 1, R.Max + 1, -1, 0, Huge, -Huge, std::numeric_limits<double>::quiet_NaN()};
        for (double Try : Tries) {
            SCOPED_TRACE(Name(I) + " set to " + std::to_string(Try));
            RValue V = Old;
            if (V.Kind == ovkInteger) {
                if (std::isnan(Try)) continue;
                V.N = static_cast<int32_t>(std::clamp(Try, -2147483648.0, 2147483647.0));
            } else V.F = static_cast<float>(Try);
            W.Set(I, V);
            const RValue Stored = W.Value(I);
            const double Got = Stored.Kind == ovkInteger ? Stored.N : Stored.F;
            EXPECT_TRUE(Got >= R.Min && Got <= R.Max) << "stored " << Got;
            TempFolder Folder("vellumo-options-");
            const String Path = Utf8ToString(Folder + "/o.ini");
            {
                TMemIniFile Ini(Path);
                WriteIniOptionValue(Ini, u"Option", 0, GetOptionDefault(I), Stored, I);
                Ini.UpdateFile();
            }
            TMemIniFile Ini(Path);
            const RValue Read = ReadIniOptionValue(Ini, u"Option", 0, GetOptionDefault(I), I);
            EXPECT_TRUE(EqualOptionValue(Read, Stored)) << "read back from the settings file";
        }
        W.Set(I, Old);
    }
}
