// A seeded walk of editing commands over a document in all three notations (own tags, Aozora,
// web novel) with headings: each step puts the caret or a selection before, inside or after a
// paragraph tag, a run, a heading, a note or a ruby and runs one command through the editing
// engine. After every step every paragraph tag still stands at its string's head, every run is
// balanced, the paragraph markup of what the command does not aim at reads as before, one undo
// gives the text back byte for byte and one redo the edit again.
//
// Registered in CTest as walk_markup (kept seeds). VELLUMO_WALK_SEED runs one seed instead,
// VELLUMO_WALK_STEPS sets the steps of a walk, VELLUMO_WALK_BOX=0 leaves out box selections; a failure
// names the seed, the step, the command, the place and both texts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "EditCommandCheck.h"
#include "EditTagCheck.h"
#include "EditTestPane.h"
#include "base/Unit_IniText.h"
#include "base/Unit_Str.h"
#include "dialogs/Form_ExecuteScript.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_StringInfo.h"
#include "document/Unit_VlMarkup.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Work.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

using Pane = EditTestPane;

// What a command may change besides the text it aims at.
enum TWalkKind {
    wkDeco,       // runs, ruby, notes, brackets, conversions: no paragraph markup changes
    wkParagraph,  // paragraph tags of the aimed strings (a ruled box as a whole)
    wkText,       // typing, deleting, cutting and pasting: strings may join or part
    wkDocument,   // the whole document (replace)
};

struct WalkCommand {
    const char* Name;
    TWalkKind Kind;
    std::function<void(Pane&, RStringPoint)> Run;  // the second argument: a place elsewhere (a drop)
    std::vector<RDialogScriptAnswer> Answers = {};
    bool Remover = false;  // the decoration removal
    bool Brings = false;   // brings text of its own, paragraph tags and all (paste)
    int32_t Beyond = 0;    // strings after the aim it works on (the page break of the next one)
    int32_t Steps = 1;     // undo steps it may take
};

std::function<void(Pane&, RStringPoint)> E(void (TEditWorkEdit::*M)()) {
    return [M](Pane& P, RStringPoint) { (P.Edit().*M)(); };
}

const std::vector<WalkCommand>& Commands() {
    static const std::vector<WalkCommand> C = {
        {"bold", wkDeco, E(&TEditWorkEdit::DecoBold)},
        {"italic", wkDeco, E(&TEditWorkEdit::DecoItalic)},
        {"emphasis", wkDeco, E(&TEditWorkEdit::DecoEmphasis)},
        {"vertical row", wkDeco, E(&TEditWorkEdit::DecoVerticalRow)},
        {"small upper", wkDeco, E(&TEditWorkEdit::DecoSmallStrUpper)},
        {"font scale", wkDeco, [](Pane& P, RStringPoint) { P.Edit().DecoFontScale(2); }},
        {"emphasis dots", wkDeco, [](Pane& P, RStringPoint) { P.Edit().DecoBotenKind(btGomaBoten); }},
        {"decoration line", wkDeco, [](Pane& P, RStringPoint) { P.Edit().DecoBosen(bskWave, 2); }},
        {"text colour", wkDeco, [](Pane& P, RStringPoint) { P.Edit().DecoExecute(u"tcFF0000"); }},
        {"ruby", wkDeco, [](Pane& P, RStringPoint) { P.Edit().DecoRubi(false); }, {DialogAnswerOk({u"るび"})}},
        {"note", wkDeco, [](Pane& P, RStringPoint) { P.Edit().InputNoteText(u"注"); }},
        {"Aozora ruby", wkDeco, E(&TEditWorkEdit::DecoRubiAozora), {DialogAnswerOk({u"るび"})}},
        {"web-novel emphasis", wkDeco, E(&TEditWorkEdit::DecoBotenKakuyomu)},
        {"brackets", wkDeco, E(&TEditWorkEdit::InputKakko)},
        {"kanbun mark", wkDeco, E(&TEditWorkEdit::InputKanbunRe)},
        {"decoration removal", wkDeco, E(&TEditWorkEdit::DecoDelete), {}, true},
        {"italic removal", wkDeco, [](Pane& P, RStringPoint) { P.Edit().DecoDeleteExecute(u"it", true); }, {}, true},
        {"note removal", wkDeco, E(&TEditWorkEdit::DeleteNote), {}, true},
        {"full width", wkDeco, E(&TEditWorkEdit::ConvertZen)},
        {"half width", wkDeco, E(&TEditWorkEdit::ConvertHan)},
        {"hiragana", wkDeco, E(&TEditWorkEdit::ConvertHira)},
        {"katakana", wkDeco, E(&TEditWorkEdit::ConvertKata)},
        {"upper case", wkDeco, E(&TEditWorkEdit::ConvertUpcase)},
        {"unification",
         wkDocument,  // without a selection it unifies the whole document
         [](Pane& P, RStringPoint) {
             RCharTypeUnityOption O;
             O.Number = ctunAllZenkaku;
             O.Symbol = ctusAllZenkaku;
             P.Edit().CharTypeUnityExecute(O);
         }},
        {"indent up", wkParagraph, E(&TEditWorkEdit::IndentInc)},
        {"indent down", wkParagraph, E(&TEditWorkEdit::IndentDec)},
        {"indent clear", wkParagraph, E(&TEditWorkEdit::IndentClear)},
        {"centre", wkParagraph, E(&TEditWorkEdit::AlignmentCenter)},
        {"flush to the end", wkParagraph, E(&TEditWorkEdit::AlignmentRight)},
        {"alignment clear", wkParagraph, E(&TEditWorkEdit::AlignmentClear)},
        {"ruled box", wkParagraph, [](Pane& P, RStringPoint) { P.Edit().ParagraphKeikakomiValue(4, 60); }},
        {"paragraph bold", wkParagraph, E(&TEditWorkEdit::ParagraphBold)},
        {"page break", wkParagraph, E(&TEditWorkEdit::KaiPageInput)},
        {"paragraph markup removal", wkParagraph, E(&TEditWorkEdit::DecoDeleteParagraphAll)},
        {"heading check", wkParagraph, [](Pane& P, RStringPoint) { P.Edit().HeadingCheckExecute(P.Caret().StringPoint().StringNo); }},
        {"top indent up", wkParagraph, E(&TEditWorkEdit::TopIndentInc)},
        {"window heading", wkParagraph, [](Pane& P, RStringPoint) { P.Edit().MadomidashiTargetFontScale(2); }},
        {"page break removal", wkParagraph, E(&TEditWorkEdit::KaiPageDelete), {}, false, false, 1},
        {"paragraph tag removal", wkParagraph, E(&TEditWorkEdit::DecoDeleteParagraph)},
        {"separator", wkText, [](Pane& P, RStringPoint) { P.Edit().InputSeparator(0); }, {}, false, true},
        // A heading's level changes with its whole section.
        {"heading level up", wkDocument, E(&TEditWorkEdit::NodeLevelUp)},
        {"heading level down", wkDocument, E(&TEditWorkEdit::NodeLevelDown)},
        {"ruby in the pane's notation", wkDeco, E(&TEditWorkEdit::DecoRubiVlMarkupOrAozora), {DialogAnswerOk({u"るび"})}},
        // A selection goes first, as a step of its own.
        {"input method result", wkText, [](Pane& P, RStringPoint) { P.Edit().ImeResultInput(u"変換"); }, {}, false, false, 0, 2},
        {"delete line", wkText, E(&TEditWorkEdit::DelLine)},
        {"backspace line", wkText, E(&TEditWorkEdit::BsLine)},
        {"delete paragraph", wkText, E(&TEditWorkEdit::DelParagraph)},
        {"backspace paragraph", wkText, E(&TEditWorkEdit::BsParagraph)},
        {"cut without markup", wkText, [](Pane& P, RStringPoint) { P.Edit().CutClipWithoutVlMarkup(); }},
        {"paste without markup", wkText, [](Pane& P, RStringPoint) { P.Edit().PasteClipWithoutVlMarkup(); }},
        {"typing", wkText, [](Pane& P, RStringPoint) { P.Edit().InputByKeyboard(u"字"); }},
        {"typing a line break", wkText, [](Pane& P, RStringPoint) { P.Edit().InputByKeyboard(u"\r\n"); }},
        {"delete", wkText, E(&TEditWorkEdit::Del)},
        {"backspace", wkText, E(&TEditWorkEdit::Bs)},
        {"delete word", wkText, E(&TEditWorkEdit::DelWord)},
        {"backspace word", wkText, E(&TEditWorkEdit::BsWord)},
        {"cut", wkText, [](Pane& P, RStringPoint) { P.Edit().CutClip(); }},
        {"copy", wkText, E(&TEditWorkEdit::CopyClip)},
        {"paste", wkText, [](Pane& P, RStringPoint) { P.Edit().PasteClip(); }, {}, false, true},
        {"drag move", wkDocument,
         [](Pane& P, RStringPoint To) { P.Edit().DragCutOrCopyPasteTo(false, P.Caret().StringPointToCaret(To)); }, {},
         false, true},
        {"drag copy", wkDocument,
         [](Pane& P, RStringPoint To) { P.Edit().DragCutOrCopyPasteTo(true, P.Caret().StringPointToCaret(To)); }, {},
         false, true},
        {"replace", wkDocument, [](Pane& P, RStringPoint) { P.Win.EditFind->ExecuteReplace(u"の", u"ノ", SFindOption(), false); }},
        {"replace a code letter", wkDocument,
         [](Pane& P, RStringPoint) { P.Win.EditFind->ExecuteReplace(u"i", u"I", SFindOption(), false); }},
    };
    return C;
}

const std::vector<String>& Fixture() {
    static const std::vector<String> T = {
        u"□見出しの行",
        u"[=ii4]字下げの[<0]太字[>0=bl]本文です",
        u"[=cr]中央の[<0]漢字[>0=rbかんじ]と[<1]注[>1=nt注記]",
        u"[=ii4,jz60,kk1]",
        u"[=ii4,jz60,kk2]囲みの中の[<0][<1]入れ子[>1=it]です[>0=bl]",
        u"[=ii4,jz60,kk3]",
        u"青空の｜漢字《かんじ》と猫［＃「猫」に傍点］です",
        u"［＃ここから２字下げ］",
        u"字下げの中ＡＢＣabc123",
        u"［＃ここで字下げ終わり］",
        u"ウェブの《《強調》》と|漢字《かんじ》です",
        u"□□小見出し[<0]太字[>0=bl]",
        u"[=ri2]地付きの[<0]行[>0=bt1]",
        u"",
        u"[=lpk1,tc00FF00]線と色の段落",
    };
    return T;
}

// What is wrong with the markup of one string, or nothing.
String TagFault(const String& S) {
    const size_t Tag = S.find(u"[=");
    if (Tag != String::npos && Tag != 0) return u"a paragraph tag away from the string's head";
    if (Tag == 0 && !GetVlMarkupParagraphInfo(S).Enable) return u"a paragraph tag that does not read";
    if (!RunsNest(S)) return u"runs that do not nest";
    const int32_t Opens = CountText(u"[<", S), Closes = CountText(u"[>", S);
    if (Opens != Closes) return u"open and close tags that do not pair";
    if (static_cast<int32_t>(GetVlMarkupInfos(S, ABoolean{}).size()) != Opens) return u"runs the reader does not read";
    // The writers give every run of a string an id of its own (two runs of one id pair wrongly
    // once one of their tags goes).
    std::vector<String> Ids;
    for (size_t At = S.find(u"[<"); At != String::npos; At = S.find(u"[<", At + 1)) {
        const String Id = S.substr(At + 2, S.find(u']', At) - At - 2);
        if (std::find(Ids.begin(), Ids.end(), Id) != Ids.end()) return u"two runs of one id";
        Ids.push_back(Id);
    }
    return String();
}

String ParagraphCode(const String& S) {
    const RVlMarkupParagraphInfo I = GetVlMarkupParagraphInfo(S);
    return I.Enable ? VlMarkupParagraphInfoToCodeText(I) + u"@" + IntToStr(I.EndElement) : String(u"-");
}

// The pane's reading of a string's layout: indent, alignment, flush length, box.
std::vector<int32_t> Reading(Pane& P, int32_t No) {
    const TStringInfoList& R = *P.Work().Analyze->StringInfoList();
    return {R.GetIndentHakakuLength(No), R.Alignment(No), R.JiyoseCount(No), R.KeiKakomiKind(No)};
}

std::vector<String> Strings(Pane& P) {
    std::vector<String> R;
    for (int32_t I = 0; I < P.Doc->TextList()->Count(); ++I) R.push_back((*P.Doc->TextList())[I]);
    return R;
}

bool IsMarkupChar(Char C) {
    return String(u"[]｜|《》［］＃「」=<>").find(C) != String::npos;
}

// A place in the string: most often next to or inside a tag, a ruby or a heading mark.
int32_t PickElement(std::mt19937& Rng, const String& S) {
    std::vector<int32_t> Near = {1, static_cast<int32_t>(S.size()) + 1};
    for (size_t I = 0; I < S.size(); ++I)
        if (IsMarkupChar(S[I]) || S[I] == u'□') {
            Near.push_back(static_cast<int32_t>(I) + 1);
            Near.push_back(static_cast<int32_t>(I) + 2);
        }
    if (Rng() % 4 == 0) return 1 + static_cast<int32_t>(Rng() % (S.size() + 1));
    return Near[Rng() % Near.size()];
}

String Around(const std::vector<String>& T, RStringPoint SP) {
    if (SP.StringNo < 0 || SP.StringNo >= static_cast<int32_t>(T.size())) return u"?";
    const String& S = T[static_cast<size_t>(SP.StringNo)];
    const size_t At = static_cast<size_t>(std::max(0, std::min(SP.ElementIndex - 1, static_cast<int32_t>(S.size()))));
    const size_t From = At >= 6 ? At - 6 : 0;
    return S.substr(From, At - From) + u"▼" + S.substr(At, 6);
}

std::string Numbered(const std::vector<String>& T) {
    std::ostringstream O;
    for (size_t I = 0; I < T.size(); ++I) O << "  " << I << ": " << U8(T[I]) << "\n";
    return O.str();
}

uint32_t EnvNumber(const char* Name, uint32_t Default) {
    const char* V = std::getenv(Name);
    return V && *V ? static_cast<uint32_t>(std::strtoul(V, nullptr, 10)) : Default;
}

// One walk; returns false after the first fault (reported). BoxWalk: box selections too.
bool Walk(uint32_t Seed, int32_t Steps, bool BoxWalk) {
    std::mt19937 Rng(Seed);
    const bool Vertical = Rng() % 2;
    // The web-novel notation of one site or another (their ruby bars and emphasis differ).
    const TNovelKind Novel = Rng() % 2 ? nlkKakuyomu : nlkNarou;
    const std::vector<String> Start = Fixture();
    Pane P(Start, [&](RWorkStyle& S) {
        S.VlMarkupEnable = S.AozoraMarkupEnable = S.NovelMarkupEnable = true;
        S.NovelKind = Novel;
        S.OutlineEnable = true;
        S.OutlineKind = okLevelHeader;
        S.Vertical = Vertical;
    });
    const std::vector<WalkCommand>& Cmds = Commands();
    // The text after every step kept so far, for walking the history back and forth.
    std::vector<std::vector<String>> History = {Start};
    int32_t Changed = 0;
    for (int32_t Step = 0; Step < Steps; ++Step) {
        // Now and then: a few steps undone one by one, each giving the text before it byte for
        // byte, and redone again.
        if (Rng() % 16 == 0 && History.size() > 1) {
            const int32_t Back = 1 + static_cast<int32_t>(Rng() % std::min<size_t>(History.size() - 1, 4));
            for (int32_t K = 1; K <= Back; ++K) {
                P.Undo().UndoEdit();
                const std::vector<String>& Was = History[History.size() - 1 - static_cast<size_t>(K)];
                if (!Was.empty() && Strings(P) != Was) {
                    ADD_FAILURE() << "seed " << Seed << " step " << Step << ": undo " << K << " of " << Back
                                  << " did not give the text before that step\nexpected:\n"
                                  << Numbered(History[History.size() - 1 - static_cast<size_t>(K)]) << "got:\n"
                                  << Numbered(Strings(P));
                    return false;
                }
            }
            for (int32_t K = Back - 1; K >= 0; --K) {
                P.Undo().RedoEdit();
                const std::vector<String>& Was = History[History.size() - 1 - static_cast<size_t>(K)];
                if (!Was.empty() && Strings(P) != Was) {
                    ADD_FAILURE() << "seed " << Seed << " step " << Step << ": redo back to " << K
                                  << " steps before the last did not give that text\nexpected:\n"
                                  << Numbered(History[History.size() - 1 - static_cast<size_t>(K)]) << "got:\n"
                                  << Numbered(Strings(P));
                    return false;
                }
            }
        }
        const std::vector<String> Before = Strings(P);
        const int32_t Count = static_cast<int32_t>(Before.size());
        const int32_t No = static_cast<int32_t>(Rng() % static_cast<uint32_t>(Count));
        const RStringPoint From{PickElement(Rng, Before[static_cast<size_t>(No)]), No};
        RStringPoint To = From;
        const uint32_t Shape = Rng() % 3;  // caret, selection in the string, selection to another string
        if (Shape == 1) To = {PickElement(Rng, Before[static_cast<size_t>(No)]), No};
        if (Shape == 2) {
            const int32_t Other = std::min(Count - 1, No + 1 + static_cast<int32_t>(Rng() % 2));
            To = {PickElement(Rng, Before[static_cast<size_t>(Other)]), Other};
        }
        const WalkCommand& C = Cmds[Rng() % Cmds.size()];
        const int32_t DropNo = static_cast<int32_t>(Rng() % static_cast<uint32_t>(Count));
        const RStringPoint DropAsked{PickElement(Rng, Before[static_cast<size_t>(DropNo)]), DropNo};
        // The caret goes where a writer can put it (never inside a hidden tag); a selection runs
        // between two such places, as Shift with the arrow keys makes it.
        P.Select().ClearSelect(false);
        const auto Reachable = [&](RStringPoint SP) {
            return P.Caret().BodyCaretToStringPoint(P.Caret().StringPointToCaret(SP));
        };
        const RStringPoint FromAt = Reachable(From), ToAt = Reachable(To), Drop = Reachable(DropAsked);
        // Now and then a box selection (Alt with a drag) over several strings (unless left out).
        const bool Box = Shape == 2 && Rng() % 6 == 0 && BoxWalk;
        P.Select().SetBoxSelectMode(Box);
        P.At(ToAt.ElementIndex, ToAt.StringNo);
        if (!FromAt.Equals(ToAt)) P.Sel(FromAt, ToAt);
        const bool Selected = P.Select().Selected();
        const RStringPoint A = Selected ? P.Select().SelectStartStringPoint() : P.Caret().StringPoint();
        const RStringPoint B = Selected ? P.Select().SelectEndStringPoint() : P.Caret().StringPoint();
        const int32_t First = std::min(A.StringNo, B.StringNo), Last = std::max(A.StringNo, B.StringNo);
        std::vector<std::vector<int32_t>> ReadBefore;
        for (int32_t I = 0; I < Count; ++I) ReadBefore.push_back(Reading(P, I));
        const int32_t UndoBefore = P.Undo().UndoCount();
        P.Undo().SetCaretJumped(true);  // each step stands alone: no joining with the step before

        std::vector<String> After;
        struct TBoxOff {
            Pane& P;
            ~TBoxOff() { P.Select().SetBoxSelectMode(false); }
        } BoxOff{P};
        const auto Fail = [&](const std::string& Why) {
            std::ostringstream O;
            O << "seed " << Seed << " step " << Step << " command \"" << C.Name << "\" place "
              << (Selected ? "selection " : "caret ") << A.StringNo << ":" << A.ElementIndex << " [" << U8(Around(Before, A))
              << "]";
            if (Selected) O << " .. " << B.StringNo << ":" << B.ElementIndex << " [" << U8(Around(Before, B)) << "]";
            O << " (asked " << From.StringNo << ":" << From.ElementIndex << " .. " << To.StringNo << ":" << To.ElementIndex
              << ", " << (Vertical ? "vertical" : "horizontal") << (Box ? ", box" : "") << ")\n"
              << Why << "\nbefore:\n" << Numbered(Before) << "after:\n" << Numbered(After);
            ADD_FAILURE() << O.str();
            return false;
        };
        try {
            TDialogScript Script(C.Answers);
            C.Run(P, Drop);
        } catch (const std::exception& X) {
            After = Strings(P);
            return Fail(std::string("the command threw: ") + X.what());
        }
        After = Strings(P);
        const int32_t NewCount = static_cast<int32_t>(After.size());
        // A paste of the pane's own box copy goes into one view line per line it brings, from the
        // aim's first line on: the strings the step says its pieces went into (after a selection
        // under it took strings, they stand that many further down before the step).
        int32_t BoxLast = Last;
        if (C.Kind != wkDocument && P.Undo().UndoCount() > UndoBefore && P.Undo().LastEditTask())
            for (const RBoxPositions& Piece : P.Undo().LastEditTask()->BoxInputPositions)
                BoxLast = std::max(BoxLast, Piece.StringNo + std::max(0, Count - NewCount));

        // (a), (b): every string's tags.
        for (int32_t I = 0; I < NewCount; ++I) {
            const String F = TagFault(After[static_cast<size_t>(I)]);
            if (!F.empty()) return Fail("string " + std::to_string(I) + ": " + U8(F));
        }
        // (c): what lies outside the aim stays as it was; inside it the paragraph markup is only
        // changed by the paragraph commands.
        if (C.Kind != wkDocument) {
            int32_t Lo = First, Hi = Last;
            if (C.Kind == wkText) Lo = std::max(0, Lo - 1), Hi = std::min(Count - 1, Hi + 1);
            Hi = std::min(Count - 1, std::max(Hi + C.Beyond, BoxLast));
            if (C.Kind == wkParagraph) {
                while (Lo > 0 && GetVlMarkupParagraphInfo(Before[static_cast<size_t>(Lo)]).KeikakomiKind != kkNone) --Lo;
                while (Hi < Count - 1 && GetVlMarkupParagraphInfo(Before[static_cast<size_t>(Hi)]).KeikakomiKind != kkNone)
                    ++Hi;
            }
            for (int32_t I = 0; I < Lo && I < NewCount; ++I)
                if (After[static_cast<size_t>(I)] != Before[static_cast<size_t>(I)])
                    return Fail("string " + std::to_string(I) + " before the aim changed");
            for (int32_t I = 1; Count - I > Hi && NewCount - I >= 0; ++I)
                if (After[static_cast<size_t>(NewCount - I)] != Before[static_cast<size_t>(Count - I)])
                    return Fail("string " + std::to_string(NewCount - I) + " after the aim changed");
        }
        if (C.Kind != wkParagraph && NewCount == Count) {
            for (int32_t I = 0; I < Count; ++I) {
                const size_t U = static_cast<size_t>(I);
                // Backspace at a tagged paragraph's start takes its tag first, and so does every
                // range delete that ends behind a tag (they share the backspace flavour); the
                // decoration removal takes every tag of a string its selection holds whole.
                const bool Deletes = C.Kind == wkText && I >= First && I <= Last + 1;
                const bool Removes = C.Remover && I > First && I < Last;
                const bool TagTaken = (Deletes || Removes) && ParagraphCode(After[U]) == u"-";
                // Pasted lines bring their own tags; a drag brings them wherever it drops.
                if ((C.Brings || BoxLast > Last) && ((I >= First && I <= BoxLast) || C.Kind == wkDocument)) continue;
                if (ParagraphCode(After[U]) != ParagraphCode(Before[U]) && !TagTaken)
                    return Fail("string " + std::to_string(I) + ": the paragraph tag reads " + U8(ParagraphCode(After[U])) +
                                " instead of " + U8(ParagraphCode(Before[U])));
                // Decorations and conversions leave the layout the pane reads alone.
                // (A removal that took a boxed string's tag changes how the box reads; an empty
                // string inside an Aozora indent block reads no indent until it gets text.)
                if (C.Kind == wkDeco && !(C.Remover && Last > First) && !Before[U].empty() && Reading(P, I) != ReadBefore[U])
                    return Fail("string " + std::to_string(I) + ": the pane reads another indent, alignment or box");
            }
        }
        // (d): one step; undo gives the text back byte for byte, redo the edit.
        const int32_t Taken = P.Undo().UndoCount() - UndoBefore;
        if (After != Before) ++Changed;
        // (Of a command of two steps the text between them is not known: kept as no strings.)
        for (int32_t K = 1; K < Taken; ++K) History.push_back({});
        if (Taken > 0) History.push_back(After);
        if (Taken > C.Steps) return Fail("the command took " + std::to_string(Taken) + " undo steps");
        if (Taken == 0 && After != Before) return Fail("the command changed the text without an undo step");
        if (Taken > 0) {
            for (int32_t I = 0; I < Taken; ++I) P.Undo().UndoEdit();
            const std::vector<String> Undone = Strings(P);
            if (Undone != Before) {
                After = Undone;
                return Fail("undo did not give the text back (after: what undo gave)");
            }
            for (int32_t I = 0; I < Taken; ++I) P.Undo().RedoEdit();
            const std::vector<String> Redone = Strings(P);
            if (Redone != After) {
                const std::vector<String> Edited = After;
                After = Redone;
                return Fail("redo did not give the edit again (after: what redo gave); the edit was:\n" + Numbered(Edited));
            }
        }
    }
    std::cout << "walk seed " << Seed << ": " << Changed << " of " << Steps << " steps changed the text\n";
    EXPECT_GT(Changed, Steps / 4) << "seed " << Seed << ": the walk hardly edits";
    while (P.Undo().CanUndo()) P.Undo().UndoEdit();
    if (Strings(P) != Start) {
        ADD_FAILURE() << "seed " << Seed << ": undoing every step did not give the document back:\n"
                      << Numbered(Strings(P));
        return false;
    }
    return true;
}

TEST(MarkupWalk, CommandsKeepTheMarkupWhole) {
    const uint32_t Steps = EnvNumber("VELLUMO_WALK_STEPS", 400);
    const bool Box = EnvNumber("VELLUMO_WALK_BOX", 1) != 0;
    // Kept seeds; 1017 once moved a selection over strings whose join kept two runs of one id.
    // Over box selections: 2001 converted the whole stream between the box's corners, 2004 and
    // 2026 pasted a box over a stream selection that cut a run, 2004 also deleted a box in two
    // steps, 2008 typed over a box into a run, 2013 pasted a box past the end in two steps, 2018
    // replayed a line break over a box of tags alone as a stream delete, 2022 put the input
    // method's text where an earlier edit ended.
    std::vector<uint32_t> Seeds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 1017,
                                   2001, 2004, 2008, 2013, 2018, 2022, 2026};
    if (const uint32_t Seed = EnvNumber("VELLUMO_WALK_SEED", 0)) Seeds = {Seed};
    for (const uint32_t Seed : Seeds) {
        SCOPED_TRACE("seed " + std::to_string(Seed) + " (VELLUMO_WALK_SEED=" + std::to_string(Seed) + ")");
        Walk(Seed, static_cast<int32_t>(Steps), Box);
    }
}

}  // namespace
