// A seeded walk of a writer's keys, presses, clipboard, undo and input-method text in every input
// field of the window (the find and replace inputs, the settings bar's text, number and text-list
// fields, the note bar's memo) and of the dialogs with text and number fields, each against a
// plain text-field model: what is typed lands where the caret is, the caret and the selection
// stay where the model says, and undo steps back exactly (text, caret and selection), redo
// forward. Every input reaches the field through the toolkit's own events, so whatever the
// field's own edit runs (a find as you type, a note written into the document) runs too.
//
// Registered in CTest as walk_inputs (kept seeds). VELLUMO_WALK_SEED runs one seed instead,
// VELLUMO_WALK_STEPS sets the steps in each field; a failure names the seed, the field, every
// step so far and both states.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ShellTestApp.h"
#include "base/All_Clipboard.h"
#include "base/Unit_Str.h"
#include "base/Unit_LineProperty.h"
#include "base/Unit_TypeInfo.h"
#include "dialogs/DialogTestRun.h"
#include "dialogs/Form_Execute.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_Work.h"
#include "parts/FormEvents.h"
#include "parts/Parts_Edit.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_EditNumber.h"
#include "parts/Parts_Memo.h"
#include "parts/Parts_OptionEdit.h"
#include "settings/Edit_OptionDefault.h"
#include "shell/Edit_Parts.h"
#include "editing/Parts_Sidebar.h"

namespace {

// Drives real form fields with random events and checks each against a small text model after
// every recorded step. EditField and MemoField wrap a toolkit part in a TField, whose functions
// report its state as 0-based offsets and find the point to press for an offset. WalkField starts
// a TModel from that state, then sends each action to the form and to the model and compares the
// two. The clipboard text is passed by reference from field to field, so it must match the system
// clipboard when a walk begins. One test walks the main window's fields, the other opens dialogs
// and walks them from inside their modal run.
std::string U8(const String& S) { return StringToUtf8(S); }

// An unset or empty variable gives Default. Text that is not a number parses as 0, which Seeds
// takes as no seed given and which makes a walk of no steps.
uint32_t EnvNumber(const char* Name, uint32_t Default) {
    const char* V = std::getenv(Name);
    return V && *V ? static_cast<uint32_t>(std::strtoul(V, nullptr, 10)) : Default;
}

const String CrLf = u"\r\n";

// What a field shows: its text (a memo's paragraphs joined by CR LF), the caret and the selection
// as 0-based element offsets into it (From == To: none).
struct RFieldState {
    String Text;
    int32_t Caret = 0;
    int32_t From = 0, To = 0;
};

// The numbers still count a break as two elements although it is shown as one sign: "a¶b" with
// caret 3 has its caret just before the b.
std::string Show(const RFieldState& S) {
    String T = S.Text;
    for (size_t At = T.find(CrLf); At != String::npos; At = T.find(CrLf, At + 2)) T.replace(At, 2, u"¶");
    std::ostringstream O;
    O << "\"" << U8(T) << "\" caret " << S.Caret;
    if (S.From != S.To) O << " selection " << S.From << ".." << S.To;
    return O.str();
}

// One field under test: reads what it shows and where a press puts the caret.
struct TField {
    std::string Name;
    TForm* Form = nullptr;
    bool Multi = false, Number = false, Masked = false;
    // These functions hold references to the part, and Form is not owned, so a TField must not be
    // used after its window or dialog has gone.
    std::function<RFieldState()> State;
    // A point on the form whose press puts the caret at Offset, or none when it is out of view.
    std::function<std::optional<TPoint>(int32_t Offset)> PointOf;
    // The part a press makes active (the form's active part afterwards).
    std::function<bool()> IsActive;
    // A memo shows a paragraph on several lines: Home and End go to a shown line's edges.
    std::function<bool()> Wrapped = [] { return false; };
};

// The edit counts elements from 1 and the model counts offsets from 0. The caret and the
// selection's start lose one; the end does not, because a 1-based last element is the same number
// as the 0-based offset after it: elements 2..3 become 1..3.
TField EditField(const std::string& Name, TForm& Form, TPartsEdit& E, TPartsBase* ActivePart = nullptr) {
    TField F;
    F.Name = Name;
    F.Form = &Form;
    F.Number = E.IsNumber;
    F.Masked = E.Masked;
    F.State = [&E] {
        RFieldState S;
        S.Text = E.Text();
        S.Caret = E.CaretElementIndex() - 1;
        if (E.Selected()) S.From = E.SelStartElement() - 1, S.To = E.SelEndElement();
        return S;
    };
    // Aims just inside the left edge of the element after the caret place, so that the press falls
    // before that element and not after it. Past the last element the aim is one pixel further
    // right. A point at or beyond the edit's edges counts as out of view.
    F.PointOf = [&E](int32_t Offset) -> std::optional<TPoint> {
        const int32_t N = Offset + 1;
        const TRect R = E.GetCharRect(N);
        const TRect& Edit = E.EditRect();
        const int32_t X = N <= E.CharLength() ? R.Left + 1 : R.Left + 2;
        if (X <= Edit.Left || X >= Edit.Right - 1) return std::nullopt;
        return TPoint{X, (Edit.Top + Edit.Bottom) / 2};
    };
    // A box that sits inside another part is not asked itself whether it is active: the caller
    // passes the outer part, as the settings bar does with its OptionEdit.
    TPartsBase* Owner = ActivePart ? ActivePart : &E;
    F.IsActive = [Owner] { return Owner->Active(); };
    return F;
}

// Turns a paragraph number (from 0) and an element index (from 1) into an offset in the joined
// text. Each earlier paragraph adds its length and 2 for its CR LF. With paragraphs "ab" and "c",
// paragraph 1 element 2 gives 4 + 2 - 1 = 5, the end of the text.
int32_t MemoOffset(const TPartsMemo& M, RStringPoint SP) {
    const AString T = M.Texts();
    int32_t Off = 0;
    for (int32_t I = 0; I < SP.StringNo && I < static_cast<int32_t>(T.size()); ++I)
        Off += static_cast<int32_t>(T[static_cast<size_t>(I)].size()) + 2;
    return Off + SP.ElementIndex - 1;
}

TField MemoField(const std::string& Name, TForm& Form, TPartsMemo& M, TPartsBase* ActivePart = nullptr) {
    TField F;
    F.Name = Name;
    F.Form = &Form;
    F.Multi = true;
    F.State = [&M] {
        RFieldState S;
        const AString T = M.Texts();
        for (size_t I = 0; I < T.size(); ++I) S.Text += (I ? CrLf : String()) + T[I];
        S.Caret = MemoOffset(M, M.CaretToStringPoint(M.Caret()));
        if (M.IsSelected()) {
            const int32_t A = MemoOffset(M, M.CaretToStringPoint(M.SelStart()));
            const int32_t B = MemoOffset(M, M.CaretToStringPoint(M.SelEnd()));
            // Put in order whichever end the memo calls its start, because the comparison in
            // WalkField expects From below To.
            S.From = std::min(A, B), S.To = std::max(A, B);
        }
        return S;
    };
    F.PointOf = [&M](int32_t Offset) -> std::optional<TPoint> {
        const AString T = M.Texts();
        // The reverse of MemoOffset. With "ab" and "c", offset 5 starts as element 6; that is past
        // 2 + 1, so 4 is taken off and the result is element 2 of paragraph 1. An offset between
        // CR and LF would end as element 0, which is why the press step leaves such offsets out.
        RStringPoint SP{Offset + 1, 0};
        for (size_t I = 0; I < T.size(); ++I) {
            const int32_t Len = static_cast<int32_t>(T[I].size());
            if (SP.ElementIndex <= Len + 1) break;
            SP.ElementIndex -= Len + 2;
            ++SP.StringNo;
        }
        const RCaret C = M.StringPointToCaret(SP);
        const TPoint P = M.CaretToPoint(C);
        const TRect& R = M.EditRect();
        // One pixel right of the caret place and half a line down, so that the press falls inside
        // the line and not on the border between two.
        const TPoint Q{P.X + 1, P.Y + M.Cust().LineHeight / 2};
        if (Q.X <= R.Left || Q.X >= R.Right - 1 || Q.Y <= R.Top || Q.Y >= R.Bottom - 1) return std::nullopt;
        return Q;
    };
    TPartsBase* Owner = ActivePart ? ActivePart : &M;
    F.IsActive = [Owner] { return Owner->Active(); };
    F.Wrapped = [&M] {
        return std::any_of(M.MemoLineInfo().begin(), M.MemoLineInfo().end(), [](const RMemoLineInfo& L) { return !L.Return; });
    };
    return F;
}

// The plain text field: a text, a caret and the selection's other end, an undo history of whole
// states and a clipboard.
struct TModel {
    bool Multi = false, Number = false, Masked = false;
    String Text;
    int32_t Caret = 0, Anchor = 0;
    // Before and After hold the selection only as an ordered pair, so the anchor is kept on its
    // own: undo must also bring back which end the caret was on. After an edit nothing is
    // selected, so redo needs no anchor of its own.
    struct RStep {
        RFieldState Before, After;
        int32_t AnchorBefore = 0;
    };
    // Replace is the only place that makes a new step, and it empties Redo. Undo and redo in
    // WalkField just move a step from one list to the other.
    std::vector<RStep> Undo, Redo;

    RFieldState State() const {
        RFieldState S{Text, Caret, std::min(Caret, Anchor), std::max(Caret, Anchor)};
        return S;
    }
    void Take(const RFieldState& S, int32_t AnchorAt) {
        Text = S.Text;
        Caret = S.Caret;
        Anchor = AnchorAt;
    }
    bool Selected() const { return Caret != Anchor; }
    int32_t Len() const { return static_cast<int32_t>(Text.size()); }
    // The range tests come first so that compare never starts outside the text. In a one-line
    // field both tests are false and the caret moves element by element.
    bool BreakBefore(int32_t At) const { return Multi && At >= 2 && Text.compare(static_cast<size_t>(At - 2), 2, CrLf) == 0; }
    bool BreakAfter(int32_t At) const { return Multi && At + 2 <= Len() && Text.compare(static_cast<size_t>(At), 2, CrLf) == 0; }
    // A break is crossed as one place: in "a\r\nb" Prev(3) is 1 and Next(1) is 3. At the ends of
    // the text both return the place they were given, which turns a Backspace or Delete there into
    // an empty Replace.
    int32_t Prev(int32_t At) const { return At <= 0 ? 0 : BreakBefore(At) ? At - 2 : At - 1; }
    int32_t Next(int32_t At) const { return At >= Len() ? Len() : BreakAfter(At) ? At + 2 : At + 1; }
    int32_t LineStart() const {
        if (!Multi || Caret < 2) return 0;
        // Searching back from Caret - 2 also finds a break that ends right at the caret. In
        // "ab\r\nc" caret 4 gives 4, while caret 2, just before the break, gives 0.
        const size_t B = Text.rfind(CrLf, static_cast<size_t>(Caret - 2));
        return B == String::npos ? 0 : static_cast<int32_t>(B) + 2;
    }
    int32_t LineEnd() const {
        if (!Multi) return Len();
        const size_t B = Text.find(CrLf, static_cast<size_t>(Caret));
        return B == String::npos ? Len() : static_cast<int32_t>(B);
    }
    // Without Extend the anchor follows the caret, which drops the selection. With it the anchor
    // stays, so the caret may pass to its other side.
    void Move(int32_t To, bool Extend) {
        Caret = To;
        if (!Extend) Anchor = To;
    }
    // Every edit of the model goes through here: A..B is replaced by S and the caret ends after S
    // with nothing selected. On "abcd", A 1, B 3 and "X" give "aXd" with caret 2. Each call is one
    // undo step, so typed characters are undone one at a time.
    void Replace(int32_t A, int32_t B, const String& S) {
        // An edit that changes nothing must leave no step and must keep Redo, or the next Ctrl+Z
        // would be matched with the wrong step.
        if (A == B && S.empty()) return;
        RStep Step;
        Step.Before = State();
        Step.Before.Caret = Caret;
        Step.AnchorBefore = Anchor;
        Text = Text.substr(0, static_cast<size_t>(A)) + S + Text.substr(static_cast<size_t>(B));
        Caret = Anchor = A + static_cast<int32_t>(S.size());
        Step.After = State();
        Undo.push_back(Step);
        Redo.clear();
    }
    // Typing, a paste or a committed composition: over the selection, else at the caret.
    void Input(const String& S) {
        if (Selected()) Replace(std::min(Caret, Anchor), std::max(Caret, Anchor), S);
        else Replace(Caret, Caret, S);
    }
    void DeleteSelection() { Replace(std::min(Caret, Anchor), std::max(Caret, Anchor), String()); }
    String SelectedText() const {
        return Text.substr(static_cast<size_t>(std::min(Caret, Anchor)), static_cast<size_t>(std::abs(Caret - Anchor)));
    }
};

// CR LF, a lone CR and a lone LF each become one CR LF, the form in which a memo's state is read.
// The LF of a pair is stepped over so that it does not count as a second break.
String NormalizedBreaks(const String& S) {
    String R;
    for (size_t I = 0; I < S.size(); ++I) {
        if (S[I] == u'\r') {
            R += CrLf;
            if (I + 1 < S.size() && S[I + 1] == u'\n') ++I;
        } else if (S[I] == u'\n') {
            R += CrLf;
        } else {
            R += S[I];
        }
    }
    return R;
}

// Keys as the toolkit sends them: a press (with its text for a typed character) and a release.
void SendKey(TForm& Form, int QtKey, Qt::KeyboardModifiers Mods, const QString& Text = {}) {
    // Shift is sent as a key of its own around the other key, as a keyboard does, and its release
    // carries no modifier so that the form does not go on seeing it as held.
    if (Mods & Qt::ShiftModifier) formtest::KeyDown(Form, Qt::Key_Shift, Mods);
    formtest::KeyDown(Form, QtKey, Mods, Text);
    formtest::KeyUp(Form, QtKey, Mods);
    if (Mods & Qt::ShiftModifier) formtest::KeyUp(Form, Qt::Key_Shift, Qt::NoModifier);
    formtest::ProcessEvents();
}

// Walks one field for Steps steps; false after the first fault (reported).
bool WalkField(TField& F, std::mt19937& Rng, int32_t Steps, uint32_t Seed, String& Clip) {
    TForm& Form = *F.Form;
    // Activate the field with a press into it, as a writer does.
    Vcl_AdvanceTimerClock(1000);
    // (At the caret when it is in view, else at the first place in view: a long text scrolls.)
    std::optional<TPoint> At = F.PointOf(F.State().Caret);
    for (int32_t I = 0; !At && I <= static_cast<int32_t>(F.State().Text.size()); ++I) At = F.PointOf(I);
    // With no place in view there is no press, and the test for the active part below then decides
    // whether the walk can go on.
    if (At) {
        formtest::Move(Form, At->X, At->Y);
        formtest::Press(Form, At->X, At->Y);
        formtest::Release(Form, At->X, At->Y);
    }
    if (!F.IsActive()) {
        ADD_FAILURE() << "seed " << Seed << " field " << F.Name << ": a press into it does not give it the keys";
        return false;
    }
    TModel M;
    M.Multi = F.Multi, M.Number = F.Number, M.Masked = F.Masked;
    {
        const RFieldState S = F.State();
        // The model starts from whatever the press left. The anchor is the end of the selection
        // away from the caret: with 2..5 selected and the caret at 2 it is 5.
        M.Take(S, S.From != S.To ? (S.Caret == S.From ? S.To : S.From) : S.Caret);
    }
    std::vector<std::string> Done;
    // Typed characters go into the model unfiltered, so each one listed here must be one that the
    // field accepts.
    const String Letters = F.Number ? String(u"0123456789.-+") : String(u"abcxyzAB.-12 ");
    const std::vector<String> Composed = {u"漢字", u"か", u"「本」"};
    for (int32_t Step = 0; Step < Steps; ++Step) {
        // Kind picks the action by the width of its band, so 0 to 29, or 30 in 100, is typing.
        // Kind and Shift are drawn on every step, used or not. One more draw, or bands in another
        // order, changes what each kept seed walks.
        const uint32_t Kind = Rng() % 100;
        const bool Shift = Rng() % 3 == 0;
        const Qt::KeyboardModifiers ShiftMod = Shift ? Qt::ShiftModifier : Qt::NoModifier;
        const std::string ShiftName = Shift ? "Shift+" : "";
        std::string Name;
        if (Kind < 30) {  // a typed character
            const Char C = Letters[Rng() % Letters.size()];
            // Qt numbers the letter keys from Key_A and gives the other characters used here the
            // key code of the character itself: 'c' is Key_A + 2 and '7' is 55.
            const int QtKey = C >= u'a' && C <= u'z' ? C - u'a' + Qt::Key_A : static_cast<int>(C);
            Name = "type '" + U8(String(1, C)) + "'";
            SendKey(Form, QtKey, Qt::NoModifier, QString(QChar(C)));
            M.Input(String(1, C));
        } else if (Kind < 38) {
            Name = ShiftName + "Left";
            SendKey(Form, Qt::Key_Left, ShiftMod);
            // Without Shift the caret moves one place from where it stands even when text is
            // selected; the model does not jump to the selection's edge.
            M.Move(M.Prev(M.Caret), Shift);
        } else if (Kind < 46) {
            Name = ShiftName + "Right";
            SendKey(Form, Qt::Key_Right, ShiftMod);
            M.Move(M.Next(M.Caret), Shift);
        } else if (Kind < 54 && F.Wrapped()) {
            // LineStart and LineEnd know only paragraphs, so they cannot foretell the edges of a
            // wrapped line. This branch has to stand before the Home and End ones to catch both. A
            // step left by continue is neither compared nor listed.
            continue;
        } else if (Kind < 50) {
            Name = ShiftName + "Home";
            SendKey(Form, Qt::Key_Home, ShiftMod);
            M.Move(M.LineStart(), Shift);
        } else if (Kind < 54) {
            Name = ShiftName + "End";
            SendKey(Form, Qt::Key_End, ShiftMod);
            M.Move(M.LineEnd(), Shift);
        } else if (Kind < 60) {
            Name = "Backspace";
            SendKey(Form, Qt::Key_Backspace, Qt::NoModifier);
            if (M.Selected()) M.DeleteSelection();
            else M.Replace(M.Prev(M.Caret), M.Caret, String());
        } else if (Kind < 64) {
            Name = "Delete";
            SendKey(Form, Qt::Key_Delete, Qt::NoModifier);
            if (M.Selected()) M.DeleteSelection();
            else M.Replace(M.Caret, M.Next(M.Caret), String());
        } else if (Kind < 72) {  // a press at a place in view
            // The + 1 makes the end of the text a possible place and keeps the modulus above zero
            // when the field is empty.
            const int32_t At = static_cast<int32_t>(Rng() % static_cast<uint32_t>(M.Len() + 1));
            if (M.BreakBefore(At + 1)) continue;  // between CR and LF: no place
            const std::optional<TPoint> P = F.PointOf(At);
            if (!P) continue;
            Name = "press at " + std::to_string(At);
            Vcl_AdvanceTimerClock(1000);  // no double click
            formtest::Move(Form, P->X, P->Y);
            formtest::Press(Form, P->X, P->Y);
            formtest::Release(Form, P->X, P->Y);
            formtest::ProcessEvents();
            M.Move(At, false);
        } else if (Kind < 74) {
            Name = "Ctrl+A";
            SendKey(Form, Qt::Key_A, Qt::ControlModifier);
            // The caret goes to the end and the anchor to the start, so a following Shift+Left
            // shortens the selection at its end. An empty field keeps its state.
            if (M.Len() > 0) {
                M.Anchor = 0;
                M.Caret = M.Len();
            }
        } else if (Kind < 77) {
            Name = "Ctrl+C";
            SendKey(Form, Qt::Key_C, Qt::ControlModifier);
            // With nothing selected, or in a masked field, the clipboard must keep its old text. A
            // later paste would show the difference.
            if (M.Selected() && !M.Masked) Clip = M.SelectedText();
        } else if (Kind < 80) {
            Name = "Ctrl+X";
            SendKey(Form, Qt::Key_X, Qt::ControlModifier);
            if (M.Selected() && !M.Masked) {
                Clip = M.SelectedText();
                M.DeleteSelection();
            }
        } else if (Kind < 84) {
            Name = "Ctrl+V";
            SendKey(Form, Qt::Key_V, Qt::ControlModifier);
            // A copy is cut down to what the field takes, so Clip stays whole for the next field.
            // From "12\r\n34" a memo takes both lines and a one-line field only "12". If nothing
            // is left, Input still deletes a selection, and does nothing without one.
            String S = Clip;
            if (M.Multi) {
                S = NormalizedBreaks(S);
            } else {
                const size_t Break = S.find_first_of(u"\r\n");
                if (Break != String::npos) S.erase(Break);
            }
            if (M.Number) std::erase_if(S, [](Char C) { return !TPartsEdit::IsNumberChar(C); });
            M.Input(S);
        } else if (Kind < 90) {
            if (M.Undo.empty()) continue;  // older steps are not the walk's
            Name = "Ctrl+Z";
            SendKey(Form, Qt::Key_Z, Qt::ControlModifier);
            const TModel::RStep S = M.Undo.back();
            M.Undo.pop_back();
            M.Take(S.Before, S.AnchorBefore);
            M.Redo.push_back(S);
        } else if (Kind < 93) {
            // Redo is walked in one-line fields only; a memo's undone steps stay in Redo until its
            // next edit clears them.
            if (M.Redo.empty() || M.Multi) continue;
            Name = "Ctrl+Shift+Z";
            SendKey(Form, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            const TModel::RStep S = M.Redo.back();
            M.Redo.pop_back();
            M.Take(S.After, S.After.Caret);
            M.Undo.push_back(S);
        } else if (Kind < 97) {  // a composition committed
            if (M.Number || M.Masked) continue;
            const String Text = Composed[Rng() % Composed.size()];
            Name = "input method '" + U8(Text) + "'";
            // The first call starts a composition, the second ends it and commits Text. The model
            // sees only the commit, as one step, so the composing text must leave no trace in the
            // field or its undo.
            formtest::Ime(Form, QStringLiteral("か"));
            formtest::Ime(Form, QString(), QString::fromStdU16String(Text));
            formtest::ProcessEvents();
            M.Input(Text);
        } else if (Kind < 99) {  // a composition cancelled
            if (M.Number || M.Masked) continue;
            Name = "input method cancelled";
            // No call to the model here: a cancelled composition must leave text, caret, selection
            // and undo as they were.
            formtest::Ime(Form, QStringLiteral("か"));
            formtest::Ime(Form, QString());
            formtest::ProcessEvents();
        } else {
            Name = "Enter";
            if (!M.Multi) continue;  // a one-line field's Enter runs its command
            SendKey(Form, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            M.Input(CrLf);
        }
        Done.push_back(Name);
        const RFieldState Got = F.State();
        const RFieldState Want = M.State();
        // With nothing selected only the emptiness is compared. EditField and MemoField then
        // report 0..0, while the model gives the caret's own offset twice.
        const bool SameSelection = Got.From == Got.To ? Want.From == Want.To : Got.From == Want.From && Got.To == Want.To;
        if (Got.Text != Want.Text || Got.Caret != Want.Caret || !SameSelection) {
            std::ostringstream O;
            O << "seed " << Seed << " (VELLUMO_WALK_SEED=" << Seed << ") field " << F.Name << " step " << Step << " ("
              << Name << ")\nexpected " << Show(Want) << "\n     got " << Show(Got) << "\nsteps:";
            // The listed steps run eight to a line.
            for (size_t I = 0; I < Done.size(); ++I) O << (I % 8 ? ", " : "\n  ") << Done[I];
            ADD_FAILURE() << O.str();
            // The walk ends here because model and field have parted, and every later comparison
            // would fail for the same reason.
            return false;
        }
        if (!F.IsActive()) {
            ADD_FAILURE() << "seed " << Seed << " field " << F.Name << " step " << Step << " (" << Name
                          << "): the field lost the keys";
            return false;
        }
    }
    return true;
}

std::vector<uint32_t> Seeds(std::vector<uint32_t> Kept) {
    // One seed from the environment takes the place of the whole kept list. 0 counts as not given.
    if (const uint32_t Seed = EnvNumber("VELLUMO_WALK_SEED", 0)) return {Seed};
    return Kept;
}

// --- The window's fields ------------------------------------------------------------------------

struct WalkWindow {
    // T owns the application and Win and Parts only point into it, so they are valid as long as
    // this object lives.
    ShellTestApp T;
    TWin* Win = nullptr;
    TEditParts* Parts = nullptr;
    WalkWindow() {
        T.Start({T.User.Document("a.txt", "abcdef abcxyz\n[<0]猫[>0=nt古い注]が好き\n本文\n")});
        Win = T.App->Win;
        Parts = Win->EditParts.get();
        TAppOption& O = T.App->Option();
        // The options alone change nothing on screen; Apply makes the window take them up, and
        // ShowSidebar relies on it in the same way.
        O.FindInputVisible = O.ReplaceInputVisible = true;
        Apply();
    }
    void Apply() { Win->ReflectWinStyle(false, false, false, false, true); }
    void ShowSidebar(TSidebarKind Kind) {
        Win->FSidebarShowingModeIsVisible = true;
        Win->FSidebarShowingKind = Kind;
        Apply();
    }
};

TEST(InputWalk, WindowFieldsFollowAPlainTextField) {
    const int32_t Steps = static_cast<int32_t>(EnvNumber("VELLUMO_WALK_STEPS", 150));
    // Kept seeds; 1 typed into the find input's middle while its search put the caret at its end.
    for (const uint32_t Seed : Seeds({1, 2, 3})) {
        SCOPED_TRACE("seed " + std::to_string(Seed));
        std::mt19937 Rng(Seed);
        // Clip and the system clipboard must start equal, or the first paste would fail. The break
        // in the text lets one-line fields show that they cut a paste there.
        String Clip = u"貼り\r\n付け";
        All_TextToClipboard(Clip);
        WalkWindow W;
        TForm& Form = *W.T.Main;
        ASSERT_NE(W.Win->FindInput, nullptr);
        {
            TField Find = EditField("find input", Form, *dynamic_cast<TPartsEdit*>(W.Win->FindInput));
            if (!WalkField(Find, Rng, Steps, Seed, Clip)) continue;
            // The find bar holds the find input and the replace input.
            W.ShowSidebar(sbFind);
            ASSERT_NE(W.Win->ReplaceInput, nullptr);
            // The input is fetched from Win again after the sidebar has changed, because the
            // TField above is bound to the part that was there before.
            TField InBar = EditField("find input in the find bar", Form, *dynamic_cast<TPartsEdit*>(W.Win->FindInput));
            if (!WalkField(InBar, Rng, Steps, Seed, Clip)) continue;
            TField Replace = EditField("replace input", Form, *dynamic_cast<TPartsEdit*>(W.Win->ReplaceInput));
            if (!WalkField(Replace, Rng, Steps, Seed, Clip)) continue;
        }

        // The settings bar: the first option of each kind of typed value in the full list.
        W.ShowSidebar(sbCust);
        // The filter is shared beyond this test, so it is put back after the loop. The loop is
        // left with break, never with continue to the next seed or return, so that a failed walk
        // reaches that line too.
        const String KeptFilter = OptionNameFilter;
        OptionNameFilter = u"すべての設定項目";
        RefreshOptionNameList();
        W.Apply();
        TPartsOptionEdit& OptionEdit = *W.Parts->OptionEdit;
        bool HaveText = false, HaveNumber = false, HaveList = false;
        for (int32_t Row = 0; Row < OptionNameList().Count() && !(HaveText && HaveNumber && HaveList); ++Row) {
            // Choosing the row and refreshing loads that option into OptionEdit. Box and Memo are
            // read after this for each row, since which of them is visible depends on the option.
            W.Win->Now.SidebarSelectViewLineNo = Row;
            W.Parts->Sidebar->RefreshPanelOptionItem();
            TPartsEditNumber* Box = OptionEdit.PartsEditNumber();
            TPartsMemo* Memo = OptionEdit.PartsMemo();
            std::optional<TField> F;
            const std::string Option = U8(OptionNameList()[Row]);
            if (OptionEdit.Value().Kind == 6 && Memo && Memo->Visible && !HaveList) {
                HaveList = true;
                F = MemoField("settings bar text list " + Option, Form, *Memo, &OptionEdit);
            } else if (Box && Box->Visible && Box->EditEnable && Box->IsNumber && !HaveNumber) {
                HaveNumber = true;
                F = EditField("settings bar number " + Option, Form, *Box, &OptionEdit);
            } else if (Box && Box->Visible && Box->EditEnable && !Box->IsNumber && OptionEdit.Value().Kind == 4 &&
                       !HaveText) {
                HaveText = true;
                F = EditField("settings bar text " + Option, Form, *Box, &OptionEdit);
            }
            if (F && !WalkField(*F, Rng, Steps, Seed, Clip)) break;
        }
        OptionNameFilter = KeptFilter;
        RefreshOptionNameList();
        // Without this check a kind of field that no row offered would go unwalked and the test
        // would still pass.
        EXPECT_TRUE(HaveText && HaveNumber && HaveList) << "text " << HaveText << " number " << HaveNumber << " list " << HaveList;

        // The note bar's memo, on the note under the caret: each edit writes the note.
        W.ShowSidebar(sbNote);
        // Element 5 (from 1) of paragraph 1 (from 0): in the second line as written above, the
        // place after the four elements "[<0]", at 猫, which carries the note.
        W.Win->MainWork()->Caret->JumpStringPoint(RStringPoint{5, 1}, cdNone, mcNormal);
        auto* Note = dynamic_cast<TPartsMemo*>(W.Win->NoteReference);
        ASSERT_NE(Note, nullptr);
        ASSERT_EQ(U8(Note->GetText()), "古い注");
        TField NoteField = MemoField("note memo", Form, *Note);
        WalkField(NoteField, Rng, Steps, Seed, Clip);
    }
}

// --- Dialogs ------------------------------------------------------------------------------------

// Walks every field of the running dialog that takes typing, one after another.
void WalkDialog(TFormDialog& D, const std::string& Dialog, std::mt19937& Rng, int32_t Steps, uint32_t Seed,
                String& Clip, int32_t& Walked) {
    // Hidden, disabled and read-only parts are passed over. Walked also counts a field whose walk
    // fails, and the first failure ends the dialog's walk.
    for (int32_t I = 0; I < D.PartsCount(); ++I) {
        TPartsBase* P = D.Parts(I);
        if (!P->Visible || !P->Enable) continue;
        std::optional<TField> F;
        const std::string Name = Dialog + " " + U8(P->Name);
        if (auto* E = dynamic_cast<TPartsEdit*>(P); E && E->EditEnable) F = EditField(Name, D, *E);
        else if (auto* M = dynamic_cast<TPartsMemo*>(P); M && !M->ReadOnly) F = MemoField(Name, D, *M);
        if (!F) continue;
        ++Walked;
        if (!WalkField(*F, Rng, Steps, Seed, Clip)) return;
    }
}

TEST(InputWalk, DialogFieldsFollowAPlainTextField) {
    // Half the steps of the window test, 75 by default, since many more fields are walked.
    // VELLUMO_WALK_STEPS=1 therefore gives 0 steps here.
    const int32_t Steps = static_cast<int32_t>(EnvNumber("VELLUMO_WALK_STEPS", 150)) / 2;
    for (const uint32_t Seed : Seeds({1, 2})) {
        SCOPED_TRACE("seed " + std::to_string(Seed));
        std::mt19937 Rng(Seed);
        String Clip = u"12\r\n34";
        All_TextToClipboard(Clip);
        WalkWindow W;
        TForm* Owner = W.T.Main.get();
        dialogtest::TManualClock Clock;
        struct RRun {
            const char* Name;
            std::function<void()> Open;
        };
        RDialogInfo Info;
        Info.Title = u"題";
        Info.Mes = u"説明";
        TStringList History;
        History.Add(u"前の語");
        // Info and History are captured by reference and must outlive the runs. Most edited values
        // are locals of their lambda and are thrown away: the walk checks the fields while the
        // dialog is open, not its answer.
        const std::vector<RRun> Runs = {
            {"number", [&] { float N = 3; ExecuteDialogNumber(Owner, Info, N); }},
            {"whole number", [&] { int32_t N = 3; ExecuteDialogNumberInteger(Owner, Info, N); }},
            {"text", [&] { String S = u"語"; ExecuteDialogString(Owner, Info, &History, S); }},
            {"short text", [&] { String S; ExecuteDialogStringShort(Owner, Info, &History, S); }},
            {"secret", [&] { String S; ExecuteDialogStringMasked(Owner, Info, S); }},
            {"memo", [&] { TStringList L; L.Add(u"一"); ExecuteDialogMemo(Owner, Info, L); }},
            {"ruby", [&] { String R; ExecuteDialogRubi(Owner, String(), u"漢字", R); }},
            {"box", [&] { int32_t A = 2, B = 20; ExecuteDialogKeikakomi(Owner, A, B); }},
            {"colour", [&] {
                 AGridColor Regular, History2;
                 TAlphaColor C = 0xFF102030;
                 ExecuteDialogColor(Owner, u"色", u"説明", u"見本", 0xFF000000, 0xFFFFFFFF, Regular, History2, C);
             }},
            {"date format", [&] { String F = u"yyyy/mm/dd"; ExecuteDialogDateTimeFormat(Owner, Info, true, F); }},
            {"line", [&] {
                 AGridColor Regular, History2;
                 RLineProperty L;
                 ExecuteDialogLineProperty(Owner, Info, u"見本", Regular, History2, L);
             }},
            {"document information", [&] {
                 String A = u"著者", B = u"題名", C, D, E;
                 bool All = false;
                 ExecuteDialogDocumentInfo(Owner, A, B, C, D, E, All);
             }},
            {"character", [&] {
                 String A = u"名", B, C, D, E;
                 ExecuteDialogCharacter(Owner, u"主役,脇役", 0, A, B, C, D, E);
             }},
            {"idea", [&] {
                 String A = u"案", B;
                 ExecuteDialogIdea(Owner, u"甲,乙", 0, A, B);
             }},
            {"replace", [&] {
                 RReplaceDialogOption O;
                 O.FindHistoryTexts = O.ReplaceHistoryTexts = &History;
                 ExecuteDialogReplace(Owner, O);
             }},
        };
        int32_t Walked = 0;
        for (const RRun& R : Runs) {
            SCOPED_TRACE(R.Name);
            bool Ran = false;
            // The hook is set before Open because the walk has to happen while Open is still
            // running its dialog. Escape is sent after a failed walk as well; it closes the dialog
            // so that Open can return.
            dialogtest::OnNextRun([&](TFormDialog& D) {
                Ran = true;
                WalkDialog(D, R.Name, Rng, Steps, Seed, Clip, Walked);
                dialogtest::Key(D, Qt::Key_Escape);
            });
            R.Open();
            // Takes the hook away even if no dialog ran, so that it cannot fire in a later one
            // with references to this turn's locals.
            Vcl_SetModalDialogHook(nullptr);
            EXPECT_TRUE(Ran);
            if (HasFailure()) break;
        }
        // Compares totals: on average at least one field for each dialog. A dialog with several
        // fields can make up for one with none.
        EXPECT_GE(Walked, static_cast<int32_t>(Runs.size()));
    }
}

}  // namespace
