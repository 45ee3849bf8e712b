#pragma once
// A started program's window on a sample that gives most options something to act on, and the
// settings bar's own store: the option checks set each option as the writer sets it. Options
// whose effect lies outside the editor's picture (bars, menus, files, timers, input) are checked
// by rows that name where the effect shows and read it there.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "EditorPicture.h"
#include "ShellTestApp.h"
#include "layout/Edit_Work.h"
#include "platform/Vcl_Application.h"
#include "settings/Edit_OptionDefault.h"
#include "shell/Edit_OptionStyle.h"

namespace OptionCheck {

// A document that gives most options something to act on: headings, own tags, Aozora and
// web-novel ruby, notes, emphasis, table cells, dialogue, a long wrapped line, Greek, emoji,
// surrogate pairs, combining and variation marks, half-width digits and Latin words.
inline const char* const SampleText =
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
inline const char16_t* const ProbeStyles[] = {u"標準", u"縦書き", u"原稿用紙", u"脚本", u"A4印刷", u"小説家になろう"};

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

inline std::string Name(TOptionIndex I) { return StringToUtf8(OptionIdentifiers[I]); }

inline int32_t LabelCount(TOptionIndex I) {
    const String Labels = OptionDefaults[I].ListCommaText;
    if (Labels.empty()) return 0;
    TStringList L;
    L.SetCommaText(Labels);
    return L.Count();
}

// A value other than the present one, as the writer would pick it: a switch flipped, the next
// choice, a number moved a quarter of its range, another colour, another font.
inline RValue Changed(TOptionIndex I, RValue V) {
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

// Where an option outside the editor's picture shows: the style its window starts in, what the
// writer meets there, and a reading of it (a bar's width, a file written, what a click selects,
// a picture of a bar...). The row sets the option as the settings bar does, to `Value` of the
// old value (the next value a writer would pick when empty), sees the reading change, sets the
// old value back and sees the first reading again.
struct OptionRow {
    TOptionIndex Option;
    const char16_t* Style;
    const char* Where;
    std::function<std::string(OptionWindow&)> Reading;
    std::function<RValue(const RValue&)> Value = nullptr;
};

// An option with no effect a writer can meet, by design, and why.
struct OptionWithoutEffect {
    TOptionIndex Option;
    const char* Reason;
};

inline void CheckOptionRows(const std::vector<OptionRow>& Rows) {
    for (const OptionRow& Row : Rows) {
        SCOPED_TRACE(Name(Row.Option) + ": " + Row.Where);
        OptionWindow W(Row.Style);
        const RValue Old = W.Value(Row.Option);
        const std::string Before = Row.Reading(W);
        W.Set(Row.Option, Row.Value ? Row.Value(Old) : Changed(Row.Option, Old));
        const std::string During = Row.Reading(W);
        EXPECT_NE(Before, During) << "the change shows";
        W.Set(Row.Option, Old);
        EXPECT_EQ(Before, Row.Reading(W)) << "the value set back gives the first reading";
    }
}

// The rows of each group of options outside the editor's picture, defined beside the test that
// runs them; a check over all of them sees that every such option has a row or a reason.
std::vector<OptionRow> FileAndDocumentRows();
std::vector<OptionWithoutEffect> FileAndDocumentWithoutEffect();
std::vector<OptionRow> SidebarRows();
std::vector<OptionWithoutEffect> SidebarWithoutEffect();
std::vector<OptionRow> InterfaceRows();
std::vector<OptionWithoutEffect> InterfaceWithoutEffect();

}  // namespace OptionCheck
