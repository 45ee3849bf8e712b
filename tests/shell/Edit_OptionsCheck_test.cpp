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

#include "EditorPicture.h"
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

// A document that gives most options something to act on: headings, own tags, Aozora and
// web-novel ruby, notes, emphasis, table cells, dialogue, a long wrapped line, Greek, emoji,
// surrogate pairs, combining and variation marks, half-width digits and Latin words.
const char* const SampleText =
    "□第一章　はじまり\n"
    "　吾輩は｜猫《ねこ》である。名前はまだ無い。《《強調》》と傍点、漢字《かんじ》のルビ。\n"
    "「どこで生れたか、とんと見当がつかぬ」と彼は言った。\n"
    "［＃ここから２字下げ］\n字下げの段落。［＃「段落」に傍点］\n［＃ここで字下げ終わり］\n"
    "※［＃注記］注釈のある行（注１）。\n"
    "αβγΩ と 𠮷野家 と 👍🏽 と 👨\u200d👩 と 葛\U000E0100 と あ\u3099。12 と 2024 年、ABC word.\n"
    "とても長い行が続きます、とても長い行が続きます、とても長い行が続きます、とても長い行が続きます、"
    "とても長い行が続きます、とても長い行が続きます、とても長い行が続きます、とても長い行が続きます。\n"
    "|表|セル|\n|一|二|\n"
    "□□第一節\n"
    "太郎「台詞です」\n"
    "\t\tタブ　全角空白  半角空白。\n"
    "\n"
    "■見出し\n最後の行\n";

// The styles the picture is taken in: horizontal on screen, vertical, a manuscript sheet, a
// script, a printed page and a web-novel style.
const char16_t* const ProbeStyles[] = {u"標準", u"縦書き", u"原稿用紙", u"脚本", u"A4印刷", u"小説家になろう"};

struct OptionWindow {
    explicit OptionWindow(const String& Style = u"標準") {
        T.Start({T.User.Document("a.txt", SampleText)});
        Win = T.App->Win;
        if (Style != Win->WinStyle.StyleName) ChangeAppOptionStyleSelect(Style);
    }
    TAppOption& O() { return T.App->Option(); }
    RValue Value(TOptionIndex I) {
        if (IsWindowOption(I)) return Win->WinStyle.GetValue(I);
        if (IsPaneOption(I)) return Win->WinStyle.WorkStyles[wpMain].GetValue(I);
        if (IsDocumentOption(I)) return Win->CurrentTextFile->Option()->GetValue(I);
        return O().GetValue(I);
    }
    void Set(TOptionIndex I, const RValue& V) {
        Win->EditParts->OptionEditChanged(I, V, O().ColorRegular, O().ColorHistory);
    }
    // The editor area as the window draws it, without the caret, once the count of the whole
    // text that a change of notation starts afresh in the background has come back (the label
    // shows "計算中..." until then).
    TBitmap Grab() {
        TWork* Main = Win->MainWork();
        for (int32_t I = 0; I < 400 && Main && Main->Analyze && !Main->Analyze->AllCharCountDone; ++I) {
            Vcl_ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return GrabEditorWithoutCaret(*Win);
    }
    ShellTestApp T;
    TWin* Win = nullptr;
};

std::string Name(TOptionIndex I) { return StringToUtf8(OptionIdentifiers[I]); }

int32_t LabelCount(TOptionIndex I) {
    const String Labels = OptionDefaults[I].ListCommaText;
    if (Labels.empty()) return 0;
    TStringList L;
    L.SetCommaText(Labels);
    return L.Count();
}

// A value other than the present one, as the writer would pick it: a switch flipped, the next
// choice, a number moved a quarter of its range, another colour, another font.
RValue Changed(TOptionIndex I, RValue V) {
    switch (OptionDefaults[I].Kind) {
        case ovkBoolean: V.B = !V.B; break;
        case ovkInteger: {
            const int32_t Count = OptionEnumerationCounts[I] > 0 ? OptionEnumerationCounts[I] : LabelCount(I);
            ROptionRange R;
            if (Count > 1) V.N = (V.N + 1) % Count;
            else if (GetOptionRange(I, R)) {
                const double Step = std::max(1.0, std::floor((R.Max - R.Min) / 4));
                V.N = static_cast<int32_t>(V.N + Step <= R.Max ? V.N + Step : std::max(R.Min, V.N - Step));
            } else V.N += 1;
            break;
        }
        case ovkSingle: {
            ROptionRange R;
            if (GetOptionRange(I, R)) {
                const double Step = std::min(std::max(0.25, (R.Max - R.Min) / 8), (R.Max - R.Min) / 2);
                V.F = static_cast<float>(V.F + Step <= R.Max ? V.F + Step : std::max(R.Min, V.F - Step));
            } else V.F += 1;
            break;
        }
        case ovkColor: V.C = V.C == 0 ? 0xFFFF0000 : (0xFF000000 | (~V.C & 0x00FFFFFF)); break;
        case ovkString:
            if (V.S.find(u"Font") != String::npos || Name(I).find("FontName") != std::string::npos)
                V.S = V.S == u"DejaVu Serif" ? u"DejaVu Sans" : u"DejaVu Serif";
            else V.S = V.S.empty() ? u"■" : String();
            break;
        case ovkLineProperty:
            V.L.LineKind = V.L.LineKind == lkNone ? static_cast<TLineKind>(1) : lkNone;
            V.L.BosenKind = V.L.BosenKind == bskNone ? static_cast<TBosenKind>(1) : bskNone;
            V.L.Color = 0xFFFF0000;
            V.L.LineWidth = 3;
            break;
        case ovkTexts: V.S = V.S.empty() ? u"■" : String(); break;
    }
    return V;
}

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
