// Numbers typed into the settings bar that no option can keep: below the minimum, above the
// maximum, negative, zero, huge, not a number. Every number option of the index is set through
// the bar's own routine with each of them; the option keeps a value of its range, the window
// applies it, and the settings written read back as they were stored.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ShellTestApp.h"
#include "platform/Vcl_IniFile.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_StyleList.h"
#include "shell/Edit_OptionChange.h"
#include "shell/Edit_Parts.h"

namespace {

std::string Name(TOptionIndex I) { return StringToUtf8(OptionIdentifiers[I]); }

// The bounds an option's numbers must keep: its range, or its members for an enumeration.
bool NumberBounds(TOptionIndex I, double& Min, double& Max) {
    const int32_t Kind = OptionDefaults[I].Kind;
    if (Kind != ovkInteger && Kind != ovkSingle) return false;
    if (const int32_t Count = OptionEnumerationCounts[I]; Count > 0) {
        Min = 0;
        Max = Count - 1;
        return true;
    }
    ROptionRange R;
    if (!GetOptionRange(I, R)) return false;
    Min = R.Min;
    Max = R.Max;
    return true;
}

std::vector<TOptionIndex> NumberOptions() {
    std::vector<TOptionIndex> List;
    for (int32_t i = 0; i < TOptionIndexCount; ++i) {
        const auto I = static_cast<TOptionIndex>(i);
        double Min = 0, Max = 0;
        if (NumberBounds(I, Min, Max)) List.push_back(I);
    }
    return List;
}

// One bad number of each sort, for an option with the bounds Min .. Max.
struct RBadValue {
    const char* Sort;
    double (*Of)(double Min, double Max);
};
const RBadValue BadValues[] = {
    {"below the minimum", [](double Min, double) { return Min - 1; }},
    {"above the maximum", [](double, double Max) { return Max + 1; }},
    {"negative", [](double, double) { return -5.0; }},
    {"zero", [](double, double) { return 0.0; }},
    {"huge", [](double, double) { return 1e12; }},
    {"hugely negative", [](double, double) { return -1e12; }},
    {"not a number", [](double, double) { return std::numeric_limits<double>::quiet_NaN(); }},
};

RValue NumberValue(TOptionIndex I, double D) {
    RValue V = GetOptionDefault(I);
    if (V.Kind == ovkSingle) {
        V.F = static_cast<float>(D);
    } else {
        // What the bar's number field makes of a typed text: an Integer within its own bounds
        // (a text that is no number keeps the value it had).
        if (std::isnan(D)) return V;
        V.N = static_cast<int32_t>(std::clamp<double>(D, std::numeric_limits<int32_t>::min(),
                                                      std::numeric_limits<int32_t>::max()));
    }
    return V;
}

double NumberOf(const RValue& V) { return V.Kind == ovkSingle ? double(V.F) : double(V.N); }

// The value an option holds in the store it belongs to, in a window or in what a fresh start
// reads from the written files.
RValue Held(TWin& Win, TOptionIndex I) { return GetOptionValue(GetOptionStore(I), I); }

RValue ReadBack(TWin& Win, TAppOption& Started, TOptionIndex I) {
    switch (GetOptionStore(I)) {
        case osApp: return Started.GetValue(I);
        case osWinStyle: return Started.StyleList().GetWinStyle(Win.WinStyle.StyleName).GetValue(I);
        case osWorkStyle: return Started.StyleList().GetWinStyle(Win.WinStyle.StyleName).WorkStyles[wpMain].GetValue(I);
        case osFileOption: {
            TEditFileOption Option;
            Option.SetOwnerFileNameWithPathWithExt(Win.CurrentTextFile->Option()->OwnerFileNameWithPathWithExt());
            Option.ReadIniFileOption();
            return Option.GetValue(I);
        }
        default: return RValue();
    }
}

}  // namespace

TEST(OptionBadValue, SettingsBarKeepsEveryNumberInItsRangeAndTheFilesReadBack) {
    ShellTestApp T;
    T.Start({T.User.Document("a.txt", "吾輩は猫である。\n名前はまだ無い。\n")});
    TWin& Win = *T.App->Win;
    TAppOption& O = T.App->Option();
    const std::vector<TOptionIndex> Options = NumberOptions();
    ASSERT_GT(Options.size(), 300u);
    for (const RBadValue& Bad : BadValues) {
        SCOPED_TRACE(Bad.Sort);
        for (const TOptionIndex I : Options) {
            double Min = 0, Max = 0;
            NumberBounds(I, Min, Max);
            const RValue Typed = NumberValue(I, Bad.Of(Min, Max));
            Win.EditParts->OptionEditChanged(I, Typed, O.ColorRegular, O.ColorHistory);
            const RValue V = Held(Win, I);
            ASSERT_EQ(V.Kind, Typed.Kind) << Name(I);
            const double D = NumberOf(V);
            EXPECT_FALSE(std::isnan(D)) << Name(I);
            EXPECT_GE(D, Min) << Name(I);
            EXPECT_LE(D, Max) << Name(I);
        }
        // What the bar stored is what the next start reads.
        ASSERT_TRUE(O.WriteIniAppOption());
        TMemIniFile Ini(O.IniFile()->FileName());
        TAppOption Started(&Ini);
        Started.ReadIniAppOption();
        for (const TOptionIndex I : Options) {
            const double Stored = NumberOf(Held(Win, I));
            const double Read = NumberOf(ReadBack(Win, Started, I));
            EXPECT_NEAR(Read, Stored, std::max(1.0, std::fabs(Stored)) * 1e-6 + 0.0005) << Name(I);
        }
        // Back to the defaults for the next sort of value.
        for (const TOptionIndex I : Options)
            Win.EditParts->OptionEditChanged(I, GetOptionDefault(I), O.ColorRegular, O.ColorHistory);
    }
}
