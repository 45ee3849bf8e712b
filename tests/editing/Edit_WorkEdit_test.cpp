#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "EditImeSession.h"
#include "EditTagCheck.h"
#include "EditTestPane.h"
#include "TestFiles.h"
#include "base/All_Clipboard.h"
#include "base/Unit_NumberList.h"
#include "base/Unit_Str.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_VlMarkup.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkNombre.h"
#include "layout/Edit_WorkView.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }


using EditPane = EditTestPane;

// --- Primitives ---------------------------------------------------------------------------------

struct PrimitiveRow {
    const char* Name;
    std::vector<String> Before;
    RStringPoint Del1, Del2;  // Del1 = Del2: nothing deleted
    String Input;
    std::vector<String> After;
    RStringPoint End;
};

TEST(EditPrimitives, DeleteAndInsertSplitAndJoinStrings) {
    const std::vector<PrimitiveRow> Rows = {
        {"text with one break", {u"", u"", u"", u"", u"abcdef"}, {3, 4}, {3, 4}, u"a\r\nb", {u"", u"", u"", u"", u"aba", u"bcdef"}, {2, 5}},
        {"text ending with a break", {u"xyz"}, {2, 0}, {2, 0}, u"q\r\n", {u"xq", u"yz"}, {1, 1}},
        {"plain text", {u"xyz"}, {2, 0}, {2, 0}, u"12", {u"x12yz"}, {4, 0}},
        {"join over strings", {u"s0", u"s1", u"abcdef", u"s3", u"ABCDEF"}, {5, 2}, {3, 4}, u"", {u"s0", u"s1", u"abcdCDEF"}, {0, 0}},
        {"delete inside one string", {u"s0", u"abcdef"}, {2, 1}, {5, 1}, u"", {u"s0", u"aef"}, {0, 0}},
        {"delete to a string's end", {u"abcdef", u"s1"}, {4, 0}, {7, 0}, u"", {u"abc", u"s1"}, {0, 0}},
        {"overwrite inside one string", {u"abcdef"}, {2, 0}, {4, 0}, u"XYZ", {u"aXYZdef"}, {5, 0}},
        {"type at a string's end", {u"ab"}, {3, 0}, {3, 0}, u"c", {u"abc"}, {4, 0}},
    };
    for (const PrimitiveRow& R : Rows) {
        SCOPED_TRACE(R.Name);
        EditPane P(R.Before);
        RStringPoint End{0, 0};
        if (!R.Del1.Equals(R.Del2)) P.Edit().ExecuteDelete(R.Del1, R.Del2);
        if (!R.Input.empty()) End = P.Edit().ExecuteInput(R.Del1, R.Input);
        std::vector<String> Got;
        for (int32_t I = 0; I < P.Doc->TextList()->Count(); ++I) Got.push_back((*P.Doc->TextList())[I]);
        EXPECT_EQ(Got, R.After);
        EXPECT_EQ(Show(End), Show(R.End));
    }
}

// A point outside its string throws before anything changes.
TEST(EditPrimitives, BadPointsThrowWithTheTextIntact) {
    struct Row {
        const char* Name;
        RStringPoint Del1, Del2;
        String Input;
    };
    const std::vector<Row> Rows = {
        {"delete past the end", {2, 0}, {9, 0}, u""},
        {"delete ending before its start", {4, 0}, {2, 0}, u""},
        {"delete from before the start", {0, 0}, {2, 0}, u""},
        {"input past the end", {9, 0}, {9, 0}, u"x"},
        {"input before the start", {0, 0}, {0, 0}, u"x"},
    };
    for (const Row& R : Rows) {
        SCOPED_TRACE(R.Name);
        EditPane P({u"abcdef", u"gh"});
        if (R.Input.empty())
            EXPECT_THROW(P.Edit().ExecuteDelete(R.Del1, R.Del2), std::out_of_range);
        else
            EXPECT_THROW(P.Edit().ExecuteInput(R.Del1, R.Input), std::out_of_range);
        EXPECT_EQ(P.Doc->TextList()->Items(), (AString{u"abcdef", u"gh"}));
    }
}

// --- Random round trips -------------------------------------------------------------------------

// Paragraphs with well-formed markup of one notation.
std::vector<String> SmallDocument(TNotation N, std::mt19937& Rng) {
    const std::vector<String> Plain = {u"あ", u"漢字", u"ab", u"、", u"。", u"𠮷", u"　", u"カタ", u"x", u"「", u"」"};
    std::vector<String> Doc;
    const int32_t Count = 3 + static_cast<int32_t>(Rng() % 4);
    for (int32_t I = 0; I < Count; ++I) {
        String S;
        int32_t Id = 0;
        if (N == ntOwn && Rng() % 3 == 0) S += u"[=ii2]";
        const int32_t Pieces = static_cast<int32_t>(Rng() % 14);
        for (int32_t K = 0; K < Pieces; ++K) {
            const String T = Plain[Rng() % Plain.size()];
            if (Rng() % 4 != 0) {
                S += T;
                continue;
            }
            switch (N) {
                case ntOwn: S += u"[<" + IntToStr(Id) + u"]" + T + u"[>" + IntToStr(Id) + u"=bl]", ++Id; break;
                case ntAozora: S += u"｜漢《かん》"; break;
                case ntNovel: S += u"《《" + T + u"》》"; break;
            }
        }
        Doc.push_back(S);
    }
    return Doc;
}

using LineTable = std::vector<std::array<int32_t, 5>>;
LineTable Lines(TWork& W) {
    LineTable T;
    const TLineInfoList& L = *W.Analyze->LineInfoList();
    for (int32_t I = 0; I < L.Count(); ++I) {
        const RLineInfo* R = L.GetLineInfo(I);
        T.push_back({R->StringNo, R->StartElement, R->LineTextLength, R->Return ? 1 : 0, R->IndentHankakuLength});
    }
    return T;
}

// After an edit the incremental analysis of every pane equals a whole one.
void ExpectAnalysisWhole(EditPane& P) {
    std::vector<LineTable> Before;
    for (TWork* W : P.Panes()) Before.push_back(Lines(*W));
    P.Win.AnalyzeAllWork();
    size_t I = 0;
    for (TWork* W : P.Panes()) ASSERT_EQ(Lines(*W), Before[I++]);
}

// A place a caret can take: a random view line and visible character.
RStringPoint RandomPoint(EditPane& P, std::mt19937& Rng) {
    TEditWorkAnalyze& A = *P.Work().Analyze;
    const int32_t L = static_cast<int32_t>(Rng() % static_cast<uint32_t>(A.LineCount()));
    const int32_t C = 1 + static_cast<int32_t>(Rng() % static_cast<uint32_t>(A.ViewLineCharLength(L) + 1));
    return P.Work().Caret->BodyCaretToStringPoint(MakeCaret(C, L));
}

// Snap records the text after each single command: consecutive typing, Backspace or Delete at one
// caret place merge into one undo step, also across two random steps, so the text the history
// holds at a count is the one after the last command that counted there.
//
// The mix: typing, line breaks, Backspace and Delete, overwrite (also from the caret stops beside
// hidden tags), replacing a selection, cut, pasting markup, a box copied, deleted and pasted
// through the test's clipboard (back in place or elsewhere), a drag of a selection (moved or
// copied), an input-method composition (over a selection too), decoration of a selection or the
// caret's word, and replace-all (with a line break too).
void RandomStep(EditPane& P, TWork& W, TNotation N, std::mt19937& Rng, bool WithRanges, const std::function<void()>& Snap) {
    TEditWorkEdit& E = *W.Edit;
    W.Caret->JumpStringPoint(RandomPoint(P, Rng), cdNone, mcNormal);
    const std::vector<String> Chars = {u"か", u"x", u"𠮷", u"　", u"「"};
    const auto SelectRange = [&](bool Box) {
        RStringPoint A = RandomPoint(P, Rng), B = RandomPoint(P, Rng);
        if (StringPointLess(B, A)) std::swap(A, B);
        W.Select->SetBoxSelectMode(Box);
        W.Select->SelectStartEndStringPoint(A, B);
    };
    uint32_t Op = Rng() % 15;
    if (!WithRanges && (Op == 6 || Op == 7 || Op == 9 || Op == 10)) Op = 8;
    if (getenv("EDIT_TRACE"))
        fprintf(stderr, "op %u at %s count %d in %s\n", Op, Show(W.Caret->StringPoint()).c_str(), P.Undo().UndoCount(),
                U8(ReplaceAllText(P.Text(), u"\r\n", u"⏎")).c_str());
    switch (Op) {
        case 0:
        case 1:
            for (int32_t K = 1 + static_cast<int32_t>(Rng() % 3); K > 0; --K) {
                E.InputByKeyboard(Chars[Rng() % Chars.size()]);
                Snap();
            }
            break;
        case 2: E.InputByKeyboard(u"\r\n"); break;
        case 3:
            for (int32_t K = 1 + static_cast<int32_t>(Rng() % 3); K > 0; --K) {
                E.Bs();
                Snap();
            }
            break;
        case 4:
            for (int32_t K = 1 + static_cast<int32_t>(Rng() % 3); K > 0; --K) {
                E.Del();
                Snap();
            }
            break;
        case 5:
            // The caret keys stop beside hidden tags (before a closing tag too): overwrite there.
            for (int32_t K = static_cast<int32_t>(Rng() % 4); K > 0; --K) W.Caret->CaretCharFoward();
            W.SetOverWrite(true);
            E.InputByKeyboard(Rng() % 3 ? Chars[Rng() % Chars.size()] : String(u"上書き"));
            W.SetOverWrite(false);
            break;
        case 6:
            SelectRange(false);
            E.Input(u"置換");
            break;
        case 7:
            SelectRange(false);
            E.CutClip();
            break;
        case 8:
            switch (N) {
                case ntOwn: E.Input(Rng() % 2 ? u"[<0]太[>0=bl]" : u"前\r\n[<0]後[>0=it]"); break;
                case ntAozora: E.Input(u"｜漢《かん》\r\n字"); break;
                case ntNovel: E.Input(u"《《強調》》"); break;
            }
            break;
        case 9: {
            // A box copied and deleted, then pasted from the clipboard back in place or elsewhere.
            const int32_t L = W.Caret->Caret().LineNo;
            if (L + 1 >= W.Analyze->LineCount()) break;
            const RStringPoint A = W.Caret->StringPoint();
            const RStringPoint B = W.Caret->BodyCaretToStringPoint(MakeCaret(1 + static_cast<int32_t>(Rng() % 4), L + 1));
            W.Select->SetBoxSelectMode(true);
            W.Select->SelectStartEndStringPoint(A, B);
            E.CopyClip();
            E.Del();
            Snap();
            if (Rng() % 3 == 0) W.Caret->JumpStringPoint(RandomPoint(P, Rng), cdNone, mcNormal);
            if (Rng() % 2) {
                EXPECT_TRUE(E.CanPaste());
                E.PasteClip();
            }
            break;
        }
        case 10:
            // A selection dragged elsewhere, moved or copied.
            SelectRange(false);
            E.DragCutOrCopyPasteTo(Rng() % 2 == 0, W.Caret->StringPointToCaret(RandomPoint(P, Rng)));
            break;
        case 11: {
            // A composition written into the text and replaced update by update, then its result.
            if (WithRanges && Rng() % 3 == 0) SelectRange(false);
            P.Win.FFocusWorkPain = W.WorkPain;
            InlineMode Mode(true);
            ImeSession Ime(&P.Win);
            Ime.Event(u"", u"に");
            Ime.Event(u"", u"にほ");
            if (Rng() % 2) {
                Ime.Event(u"日本", u"ご");
                Ime.Event(u"語", u"");
            } else {
                Ime.Event(u"二歩", u"");
            }
            break;
        }
        case 12: {
            // Decoration of a selection, else of the caret's word; sometimes taken off again.
            if (WithRanges && Rng() % 2) SelectRange(false);
            const uint32_t Kind = Rng() % 4;
            if (Kind == 0) E.DecoBold();
            else if (Kind == 1) E.DecoItalic();
            else if (Kind == 2) E.DecoEmphasis();
            else E.DecoDelete();
            break;
        }
        default: {
            // Replace-all, over a selection or the whole text.
            if (WithRanges && Rng() % 2) SelectRange(false);
            static const std::pair<const char16_t*, const char16_t*> Pairs[] = {
                {u"字", u"じ"}, {u"あ", u"ア\r\nイ"}, {u"ab", u""}, {u"カタ", u"片"}};
            const auto& [Find, With] = Pairs[Rng() % std::size(Pairs)];
            E.Replace(Find, With, SFindOption{});
            break;
        }
    }
    W.Select->ClearSelect(false);
}

// The bytes the document's own save writes for its text.
std::string SavedBytes(EditPane& P, const String& Name) {
    P.Doc->SetFileNameWithPathWithExt(Name);
    EXPECT_TRUE(P.Doc->SaveFile());
    return ReadAll(StringToUtf8(Name));
}

// The seeds the round trips run: 1..8, or EDIT_SEEDS="first-last" when hunting a fault.
uint32_t SeedBound(bool Last) {
    const char* E = getenv("EDIT_SEEDS");
    if (!E) return Last ? 8 : 1;
    const std::string S = E;
    const size_t Dash = S.find('-');
    return static_cast<uint32_t>(std::stoul(Last && Dash != std::string::npos ? S.substr(Dash + 1) : S));
}
uint32_t FirstSeed() { return SeedBound(false); }
uint32_t LastSeed() { return SeedBound(true); }

// Random edits on small documents of each notation, vertical and horizontal, in one pane and in
// two panes of one document: after each step the incremental analysis equals a whole one and,
// with own markup, every tag stays paired inside its paragraph (after each undo and redo step
// too); undo to the start gives back every text the history passed and a save writes the very
// bytes it wrote before the first step, redo gives the final text.
void RandomRoundTrips(bool WithRanges) {
    const TempFolder Folder{"vellumo-roundtrip-"};
    ASSERT_FALSE(Folder.path.empty());
    const String SaveName = Folder.Name() + u"/文書.txt";
    for (TNotation N : {ntOwn, ntAozora, ntNovel})
        for (bool Vertical : {true, false})
            for (bool TwoPanes : {false, true})
                for (uint32_t Seed = FirstSeed(); Seed <= LastSeed(); ++Seed) {
                    SCOPED_TRACE("notation " + std::to_string(N) + " vertical " + std::to_string(Vertical) +
                                 " two panes " + std::to_string(TwoPanes) + " seed " + std::to_string(Seed));
                    std::mt19937 Rng(Seed * 7919 + N * 31 + Vertical * 3 + TwoPanes);
                    if (getenv("EDIT_TRACE"))
                        fprintf(stderr, "config notation %d vertical %d two panes %d seed %u\n", N, Vertical, TwoPanes, Seed);
                    EditPane P(SmallDocument(N, Rng), [&](RWorkStyle& S) {
                        UseNotation(S, N);
                        S.Vertical = Vertical;
                        S.WrapKind = wrLength;
                        S.WrapHankakuLength = 16;
                    });
                    if (TwoPanes) {
                        P.Win.WinStyle.WorkDivideKind = wdVert2;
                        for (TWorkPain Pane : {wpMain, wpSub1}) {
                            RWorkStyle& S = P.Win.WinStyle.WorkStyles[Pane];
                            UseNotation(S, N);
                            S.Vertical = Vertical;
                        }
                        P.Win.ReflectWinStyle(true);
                        P.CatchMessages();
                        ASSERT_EQ(P.Panes().size(), 2u);
                    }
                    const String Start = P.Text();
                    const std::string StartBytes = SavedBytes(P, SaveName);
                    ASSERT_FALSE(StartBytes.empty());
                    std::vector<std::pair<int32_t, String>> Seen = {{0, Start}};
                    for (int32_t Step = 0; Step < 40; ++Step) {
                        TWork& W = *P.Panes()[static_cast<size_t>(Step) % P.Panes().size()];
                        RandomStep(P, W, N, Rng, WithRanges, [&] { Seen.emplace_back(P.Undo().UndoCount(), P.Text()); });
                        ASSERT_NO_FATAL_FAILURE(ExpectAnalysisWhole(P)) << "step " << Step;
                        if (N == ntOwn) { ASSERT_NO_FATAL_FAILURE(ExpectWellFormedTags(*P.Doc->TextList())) << "step " << Step; }
                        Seen.emplace_back(P.Undo().UndoCount(), P.Text());
                    }
                    const String Final = P.Text();
                    // Undo: after each step back the text is the one the history had at that count.
                    while (P.Undo().CanUndo()) {
                        ASSERT_TRUE(P.Undo().UndoEdit());
                        const int32_t Count = P.Undo().UndoCount();
                        auto It = std::find_if(Seen.rbegin(), Seen.rend(), [&](const auto& S) { return S.first == Count; });
                        // A command of two steps (a box delete that puts kept tags back) passes
                        // a count no snapshot was taken at.
                        if (It != Seen.rend()) { ASSERT_EQ(U8(P.Text()), U8(It->second)) << "undo to " << Count; }
                        ASSERT_NO_FATAL_FAILURE(ExpectAnalysisWhole(P));
                        // (Between the two steps of a box delete that put kept tags back, a tag
                        // stands alone: that count is no command's end.)
                        if (N == ntOwn && It != Seen.rend()) {
                            ASSERT_NO_FATAL_FAILURE(ExpectWellFormedTags(*P.Doc->TextList())) << "undo to " << Count;
                        }
                    }
                    EXPECT_EQ(U8(P.Text()), U8(Start));
                    EXPECT_EQ(SavedBytes(P, SaveName), StartBytes);
                    while (P.Undo().CanRedo()) {
                        ASSERT_TRUE(P.Undo().RedoEdit());
                        ASSERT_NO_FATAL_FAILURE(ExpectAnalysisWhole(P));
                        const int32_t Count = P.Undo().UndoCount();
                        const bool CommandEnd =
                            std::any_of(Seen.begin(), Seen.end(), [&](const auto& S) { return S.first == Count; });
                        if (N == ntOwn && CommandEnd) {
                            ASSERT_NO_FATAL_FAILURE(ExpectWellFormedTags(*P.Doc->TextList())) << "redo to " << Count;
                        }
                    }
                    EXPECT_EQ(U8(P.Text()), U8(Final));
                }
}

// Every table of a pane as text: strings, headings, lines.
String AnalysisTables(TWork& W) {
    TEditWorkAnalyze& A = *W.Analyze;
    return A.StringInfoList()->DebugText() + u"--\n" + A.HeadingInfoList()->DebugText() + u"--\n" +
           A.LineInfoList()->DebugText();
}

// Undo and redo of a step in one place analyse only the strings it changed: after each, every
// table of both panes equals a whole analysis of the text, and the text is the one before and
// after the step. Headings are typed, removed and edited around (their steps analyse the whole),
// as level headers and as Aozora heading notes (the manuscript style's outline), where the third
// paragraph is one long paragraph holding a heading note and an in-line flush note.
TEST(EditUndoRoundTrip, ReplayAnalysesAsTheWholeText) {
    const std::vector<String> Doc = {u"□第一章", u"", u"あいうえおかきくけこさしすせそ、。たちつてとなにぬねの", u"二つ目の段落です。",
                                     u"□第二章", u"三つ目の段落です。とても長い段落のつもりで書いた文章です。", u"終わり"};
    std::vector<String> Novel = Doc;
    String Long = u"あい［＃「あい」は中見出し］う［＃地付き］え";
    while (Long.size() < (size_t(1) << 16)) Long += u"｜漢字《かんじ》地の文［＃「地の文」に傍点］／＼が続く。";
    Novel[2] = Long;
    struct Row {
        const char* Name;
        std::function<void(EditPane&)> Step;
    };
    const std::vector<Row> Rows = {
        {"a typed word", [](EditPane& P) { P.At(5, 2); for (const char16_t* C : {u"か", u"x", u"𠮷"}) P.Edit().InputByKeyboard(C); }},
        {"Enter splits a paragraph", [](EditPane& P) { P.At(5, 2); P.Edit().InputByKeyboard(u"\r\n"); }},
        {"Enter at a paragraph's end", [](EditPane& P) { P.At(10, 3); P.Edit().InputByKeyboard(u"\r\n"); }},
        {"Backspace run joins paragraphs", [](EditPane& P) { P.At(2, 3); for (int I = 0; I < 3; ++I) P.Edit().Bs(); }},
        {"Delete run over a break", [](EditPane& P) { P.At(8, 3); for (int I = 0; I < 4; ++I) P.Edit().Del(); }},
        {"paste of lines over a selection",
         [](EditPane& P) { P.Sel(RStringPoint{3, 2}, RStringPoint{4, 5}); P.Edit().Input(u"一\r\n二\r\n三"); }},
        {"a selection over paragraphs deleted", [](EditPane& P) { P.Sel(RStringPoint{3, 2}, RStringPoint{4, 3}); P.Edit().Bs(); }},
        {"a heading made", [](EditPane& P) { P.At(1, 3); P.Edit().InputByKeyboard(u"□"); }},
        {"a heading's mark deleted", [](EditPane& P) { P.At(2, 4); P.Edit().Bs(); }},
        {"typed into a heading", [](EditPane& P) { P.At(3, 0); P.Edit().InputByKeyboard(u"新"); }},
        {"typed into the last paragraph", [](EditPane& P) { P.At(4, 6); P.Edit().InputByKeyboard(u"。\r\n"); }},
        {"typed into the first string", [](EditPane& P) { P.At(1, 0); P.Edit().InputByKeyboard(u"x"); }},
        {"a heading note typed", [](EditPane& P) { P.At(4, 3); P.Edit().Input(u"［＃「二つ目」は小見出し］"); }},
        {"a heading note's bracket deleted", [](EditPane& P) { P.At(15, 2); P.Edit().Bs(); }},
        {"typed after a heading note", [](EditPane& P) { P.At(23, 2); P.Edit().InputByKeyboard(u"か"); }},
        {"a flush note typed", [](EditPane& P) { P.At(3, 3); P.Edit().Input(u"［＃地付き］"); }},
    };
    for (bool AozoraHeadings : {false, true})
    for (bool TwoPanes : {false, true})
        for (const Row& R : Rows) {
            // (The manuscript style is checked in one pane: the division is the same code either way.)
            if (AozoraHeadings && TwoPanes) continue;
            SCOPED_TRACE(std::string(R.Name) + (TwoPanes ? ", two panes" : "") + (AozoraHeadings ? ", heading notes" : ""));
            EditPane P(AozoraHeadings ? Novel : Doc, [](RWorkStyle& S) {
                S.WrapKind = wrLength;
                S.WrapHankakuLength = 16;
            }, AozoraHeadings ? u"原稿用紙" : u"標準");
            if (TwoPanes) {
                P.Win.WinStyle.WorkDivideKind = wdVert2;
                P.Win.ReflectWinStyle(true);
                P.CatchMessages();
                ASSERT_EQ(P.Panes().size(), 2u);
            }
            if (AozoraHeadings) {
                ASSERT_TRUE(P.Work().Analyze->StringInfoList()->IsHeading(2));
                ASSERT_GT(P.Work().Analyze->StringInfoList()->InLineJiyoseCharLength(2), 0);
            }
            const String Before = P.Text();
            R.Step(P);
            const String After = P.Text();
            ASSERT_NE(U8(After), U8(Before));
            const auto ExpectWhole = [&](const char* When) {
                std::vector<String> Tables;
                for (TWork* W : P.Panes()) Tables.push_back(AnalysisTables(*W));
                P.Win.AnalyzeAllWork();
                size_t I = 0;
                for (TWork* W : P.Panes()) EXPECT_EQ(U8(Tables[I++]), U8(AnalysisTables(*W))) << When;
            };
            for (int Round = 0; Round < 2; ++Round) {
                ASSERT_TRUE(P.Undo().UndoEdit());
                EXPECT_EQ(U8(P.Text()), U8(Before));
                ExpectWhole("undo");
                ASSERT_TRUE(P.Undo().RedoEdit());
                EXPECT_EQ(U8(P.Text()), U8(After));
                ExpectWhole("redo");
            }
        }
}

TEST(EditUndoRoundTrip, CaretEditsKeepTagsWellFormed) { RandomRoundTrips(false); }
TEST(EditUndoRoundTrip, RangeEditsRoundTrip) { RandomRoundTrips(true); }

// --- Typing at the start and the end of the text --------------------------------------------------

// The ways to the start of the first paragraph: the text-start move (after the text-end move, as
// the writer does it), the line-start move from the next line, the line-start move from the
// first character, where the caret already stands (only the place in the text changes), the
// paragraph-start move from inside the paragraph, and the paragraph move back from the next one.
enum TStartWay { swTextStart, swLineStart, swLineStartInPlace, swParagraphStart, swParagraphBack };

void GoToStart(EditTestPane& P, TStartWay Way) {
    TEditWorkCaret& C = P.Caret();
    switch (Way) {
        case swTextStart: C.CaretBottom(); C.CaretTop(); break;
        case swLineStart: C.CaretLineForward(); C.CaretLineBack(); C.CaretLineTop(); break;
        case swLineStartInPlace: C.CaretBottom(); C.CaretTop(); C.CaretCharFoward(); C.CaretCharBack(); C.CaretLineTop(); break;
        case swParagraphStart: C.CaretBottom(); C.CaretTop(); C.CaretCharFoward(); C.CaretCharFoward(); C.CaretParagraphTop(); break;
        case swParagraphBack: C.CaretBottom(); C.CtrlCursorUp(); break;
    }
}

// Text typed or pasted at the start of the text stays out of a run that opens at its first
// character, in every notation, whether the caret came by the text-start or the line-start move;
// the marks of the paragraph itself stay in front of it. At the end of the text it follows the
// run that closes there.
TEST(EditAtTextEdges, TypedTextStaysOutOfTheRunAtTheStart) {
    struct Row {
        const char* Name;
        TNotation Notation;
        String First, Typed;
    };
    const std::vector<Row> Rows = {
        {"own run", ntOwn, u"[<0]猫[>0=bt1]が座る。", u"XY[<0]猫[>0=bt1]が座る。"},
        {"own run after a paragraph tag", ntOwn, u"[=ii2][<0]猫[>0=bt1]が座る。", u"[=ii2]XY[<0]猫[>0=bt1]が座る。"},
        {"Aozora emphasis block", ntAozora, u"［＃傍点］猫［＃傍点終わり］が座る。", u"XY［＃傍点］猫［＃傍点終わり］が座る。"},
        {"Aozora ruby with a bar", ntAozora, u"｜漢字《かんじ》が座る。", u"XY｜漢字《かんじ》が座る。"},
        {"Aozora size block", ntAozora, u"［＃２段階大きな文字］猫［＃大きな文字終わり］が座る。",
         u"XY［＃２段階大きな文字］猫［＃大きな文字終わり］が座る。"},
        {"Aozora indent note, then a bold block", ntAozora, u"［＃２字下げ］［＃太字］猫［＃太字終わり］が座る。",
         u"［＃２字下げ］XY［＃太字］猫［＃太字終わり］が座る。"},
        {"Aozora block of paragraphs opens no run", ntAozora, u"［＃ここから２字下げ］猫が座る。",
         u"［＃ここから２字下げ］XY猫が座る。"},
        {"web-novel ruby", ntNovel, u"|漢字《かんじ》が座る。", u"XY|漢字《かんじ》が座る。"},
        {"web-novel emphasis", ntNovel, u"《《猫》》が座る。", u"XY《《猫》》が座る。"},
        {"web-novel ruby inside emphasis", ntNovel, u"《《｜漢字《かんじ》》》が座る。", u"XY《《｜漢字《かんじ》》》が座る。"},
    };
    for (const Row& R : Rows)
        for (TStartWay Way : {swTextStart, swLineStart, swLineStartInPlace, swParagraphStart, swParagraphBack})
            for (bool Paste : {false, true}) {
                SCOPED_TRACE(std::string(R.Name) + " way " + std::to_string(Way) + (Paste ? " paste" : " type"));
                EditPane P({R.First, u"二行目"}, [&](RWorkStyle& S) {
                    UseNotation(S, R.Notation);
                    S.NovelKind = nlkKakuyomu;
                });
                GoToStart(P, Way);
                if (Paste) {
                    P.Clipboard = u"XY";
                    P.Edit().PasteClip();
                } else {
                    P.Edit().InputByKeyboard(u"XY");
                }
                EXPECT_EQ(U8(P.Text()), U8(R.Typed + u"\n二行目"));
                // The caret follows the typed text.
                EXPECT_EQ(Show(P.Caret().Caret()), "(3,0)");
            }
}

// The paragraph move forward and the heading moves land in front of a run that opens the
// paragraph they reach, as the moves to the first paragraph's start do; a heading's mark stays
// in front of the typed text.
TEST(EditAtTextEdges, TypedTextStaysOutOfTheRunAtAJumpedParagraph) {
    enum TWay { wParagraphForward, wHeadingForward, wHeadingBack };
    struct Row {
        const char* Name;
        TNotation Notation;
        std::vector<TWay> Ways;
        String Target, Typed;
    };
    const std::vector<TWay> Paragraph = {wParagraphForward}, Heading = {wHeadingForward, wHeadingBack};
    const std::vector<Row> Rows = {
        {"own run", ntOwn, Paragraph, u"[<0]猫[>0=bt1]が座る。", u"XY[<0]猫[>0=bt1]が座る。"},
        {"own run after a paragraph tag", ntOwn, Paragraph, u"[=ii2][<0]猫[>0=bt1]が座る。",
         u"[=ii2]XY[<0]猫[>0=bt1]が座る。"},
        {"Aozora emphasis block", ntAozora, Paragraph, u"［＃傍点］猫［＃傍点終わり］が座る。",
         u"XY［＃傍点］猫［＃傍点終わり］が座る。"},
        {"web-novel ruby", ntNovel, Paragraph, u"|漢字《かんじ》が座る。", u"XY|漢字《かんじ》が座る。"},
        {"heading with an own run", ntOwn, Heading, u"□[<0]猫[>0=bt1]が座る。", u"□XY[<0]猫[>0=bt1]が座る。"},
        {"heading with an Aozora emphasis block", ntAozora, Heading, u"□［＃傍点］猫［＃傍点終わり］が座る。",
         u"□XY［＃傍点］猫［＃傍点終わり］が座る。"},
    };
    for (const Row& R : Rows)
        for (TWay Way : R.Ways) {
            SCOPED_TRACE(std::string(R.Name) + " way " + std::to_string(Way));
            EditPane P({u"前の段落", R.Target, u"後の段落"}, [&](RWorkStyle& S) {
                UseNotation(S, R.Notation);
                S.NovelKind = nlkKakuyomu;
                // The heading's mark is hidden, so the run opens at the first shown character.
                S.OutlineEnable = S.HeadingBodyHeaderHide = Way != wParagraphForward;
            });
            TEditWorkCaret& C = P.Caret();
            C.CaretTop();
            switch (Way) {
                case wParagraphForward: C.CtrlCursorDown(); break;
                case wHeadingForward: C.CaretHeadingForward(); break;
                case wHeadingBack: C.CaretBottom(); C.CaretHeadingBack(); break;
            }
            ASSERT_EQ(C.StringPoint().StringNo, 1);
            P.Edit().InputByKeyboard(u"XY");
            EXPECT_EQ(U8(P.Text()), U8(u"前の段落\n" + R.Typed + u"\n後の段落"));
        }
}

TEST(EditAtTextEdges, TypedTextFollowsTheRunAtTheEnd) {
    struct Row {
        const char* Name;
        TNotation Notation;
        String Last;
    };
    const std::vector<Row> Rows = {
        {"own run", ntOwn, u"犬が[<0]吠える[>0=bt1]"},
        {"Aozora emphasis block", ntAozora, u"犬が［＃傍点］吠える［＃傍点終わり］"},
        {"Aozora ruby", ntAozora, u"犬が｜吠《ほ》"},
        {"web-novel emphasis", ntNovel, u"犬が《《吠える》》"},
    };
    for (const Row& R : Rows)
        for (bool TextEnd : {true, false}) {
            SCOPED_TRACE(std::string(R.Name) + (TextEnd ? " text end" : " line end"));
            EditPane P({u"一行目", R.Last}, [&](RWorkStyle& S) {
                UseNotation(S, R.Notation);
                S.NovelKind = nlkKakuyomu;
            });
            TEditWorkCaret& C = P.Caret();
            if (TextEnd) {
                C.CaretTop();
                C.CaretBottom();
            } else {
                C.CaretLineForward();
                C.CaretLineBottom();
            }
            P.Edit().InputByKeyboard(u"XY");
            EXPECT_EQ(U8(P.Text()), U8(u"一行目\n" + R.Last + u"XY"));
        }
}

}  // namespace

// Page and paper numbers show only from the style's minimum count of pages or papers on: an edit
// step that takes the text across it shows them, its undo hides them again, as applying the
// style anew would.
TEST(EditRefreshes, PageNumbersFollowThePageCountAcrossTheMinimum) {
    EditPane P({u"短い文書です。"}, [](RWorkStyle& S) {
        S.PaperNombreFooterVisible = true;
        S.PaperNombreFooterNombreStr = u"&b&k&b";
    }, u"A4印刷");
    TWork& W = P.Work();
    ASSERT_TRUE(W.Now.PaperVisible);
    ASSERT_NE(W.Nombre, nullptr);
    ASSERT_EQ(W.StartEnd->PageCount(), 1);
    TEditWorkNombre& N = *W.Nombre;
    const auto Shown = [&] {
        N.RefreshNombrePaper(0);
        N.RefreshNombrePage(0, 0);
        return StringToUtf8(N.NombrePaper.NombreFooterTextCenter) + "|" +
               StringToUtf8(N.NombrePage.NombreFooterTextCenter);
    };
    EXPECT_EQ(Shown(), "|");
    String Breaks;
    for (int32_t I = 0; I < 3 * std::max(W.Now.LineCountInPage, 1); ++I) Breaks += u"\r\n";
    P.Edit().ExecuteEdit(RStringPoint{1, 0}, RStringPoint{1, 0}, RStringPoint{1, 0}, Breaks, eckNormal);
    ASSERT_GE(W.StartEnd->PaperCount(), 2);
    const std::string First = std::to_string(W.StartEnd->ViewStartPaperNo() + 1);
    EXPECT_EQ(Shown(), First + "|" + First);
    P.Undo().UndoEdit();
    ASSERT_EQ(W.StartEnd->PageCount(), 1);
    EXPECT_EQ(Shown(), "|");
}

// --- Two panes of one document --------------------------------------------------------------------

// Typing over a selection at the text's end in one pane, the other pane standing at the text's
// start: the step brings the other pane's caret to the input end, which scrolls that pane to the
// text's end. Its rows then show the changed text's lines, the last line included, as a pane
// laid out anew from the text does (it showed the last line empty: its rows were built while its
// tables still described the text before the step).
TEST(EditTwoPanes, AnEditThatScrollsTheOtherPaneShowsItTheChangedText) {
    for (TWorkDivideKind Division : {wdHorz2, wdVert2}) {
        SCOPED_TRACE("division " + std::to_string(Division));
        // The strings after the selection differ in length: a row laid out from the old
        // tables shows a string's new text with the old one's extent.
        std::vector<String> Text;
        for (int32_t I = 0; I < 60; ++I) Text.push_back(u"吾輩は猫である。" + Utf8ToString(std::to_string(I)));
        for (const char16_t* S : {u"名前はまだ無い。", u"", u"□第二章　家", u"この家の主人は教師だそうだ。"}) Text.push_back(S);
        EditPane P(Text);
        // The selection made before the window is divided: the new pane opens at the text's
        // start.
        const RStringPoint SelectStart{static_cast<int32_t>(Text[59].size()) + 1, 59};
        P.At(SelectStart.ElementIndex, SelectStart.StringNo);
        P.Sel(SelectStart, RStringPoint{1, 61});
        P.Win.WinStyle.WorkDivideKind = Division;
        P.Win.ReflectWinStyle(true);
        P.CatchMessages();
        ASSERT_EQ(P.Panes().size(), 2u);
        TWork& Main = *P.Panes()[0];
        TWork& Other = *P.Panes()[1];
        ASSERT_EQ(P.Win.FocusWork(), &Main);
        ASSERT_TRUE(Main.Select->Selected());
        ASSERT_EQ(Other.StartEnd->ViewStartLineNo(), 0);
        Main.Edit->InputByKeyboard(u"Vellumo");
        ASSERT_EQ(U8(P.Doc->TextList()->Strings(59)), "吾輩は猫である。59Vellumo");

        for (TWork* W : P.Panes()) {
            const bool IsMain = W == &Main;
            SCOPED_TRACE(IsMain ? "the edited pane" : "the other pane");
            const int32_t LastLine = W->Analyze->LineCount() - 1;
            ASSERT_GE(W->View->GetViewCharLength(pnBody, LastLine), 0) << "the text's last line is in view";
            for (int32_t L = W->StartEnd->ViewStartLineNo(); L <= LastLine; ++L) {
                if (W->View->GetViewCharLength(pnBody, L) < 0) continue;
                String Shown;
                for (int32_t C = 1; C <= W->View->GetViewCharLength(pnBody, L); ++C)
                    Shown += W->View->GetViewOneChar(pnBody, L, C);
                EXPECT_EQ(U8(Shown), U8(W->View->ViewLineText(L))) << "line " << L;
            }
        }
    }
}
