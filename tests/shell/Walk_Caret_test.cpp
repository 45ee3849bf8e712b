// A seeded walk of caret moves and selections in the editor, each step checked against what a
// writer expects: every motion key with and without Shift, Ctrl and Alt, on wrapped lines, at
// paragraph ends and on empty paragraphs, in horizontal and vertical writing, with the free caret
// on and off. The selection runs from where Shift first moved the caret (the anchor) to the caret
// and holds exactly the text between them; End stays on the shown line and Shift+End takes that
// line whole, its last character too; Home and End undo each other on a line; a cut and a paste
// of the selection give the text back byte for byte, and undo steps back over both.
// Every key reaches the editor through the toolkit's own events and the window's key map.
//
// Registered in CTest as walk_caret (kept seeds). VELLUMO_WALK_SEED runs one seed instead,
// VELLUMO_WALK_STEPS sets the steps of a walk; a failure names the seed and every step so far.

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ShellTestApp.h"
#include "base/All_Clipboard.h"
#include "base/Unit_Str.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_LineInfo.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkStartEnd.h"
#include "parts/FormEvents.h"
#include "settings/Edit_StyleList.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

uint32_t EnvNumber(const char* Name, uint32_t Default) {
    const char* V = std::getenv(Name);
    return V && *V ? static_cast<uint32_t>(std::strtoul(V, nullptr, 10)) : Default;
}

std::string Show(const RStringPoint& P) {
    return "[" + std::to_string(P.StringNo) + ":" + std::to_string(P.ElementIndex) + "]";
}

bool Same(const RStringPoint& A, const RStringPoint& B) {
    return A.StringNo == B.StringNo && A.ElementIndex == B.ElementIndex;
}

bool Less(const RStringPoint& A, const RStringPoint& B) {
    return A.StringNo != B.StringNo ? A.StringNo < B.StringNo : A.ElementIndex < B.ElementIndex;
}

// Paragraphs long enough to wrap several times at any wrap length the walk draws, with short,
// empty and half-width paragraphs between them; every character differs from its neighbours, so a
// selection one character short or long reads differently.
std::vector<String> Fixture() {
    const String Kana = u"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほまみむめもやゆよらりるれろわをん";
    const String Kanji = u"一二三四五六七八九十百千万円年月日時分秒春夏秋冬東西南北上下左右";
    String Long, Mixed, Third;
    for (int32_t I = 0; I < 70; ++I) Long += Kana[static_cast<size_t>(I) % Kana.size()];
    for (int32_t I = 0; I < 12; ++I) Mixed += String(u"word") + static_cast<Char>(u'a' + I) + u" " + Kanji[static_cast<size_t>(I)];
    for (int32_t I = 0; I < 55; ++I) Third += Kanji[static_cast<size_t>(I * 7) % Kanji.size()];
    return {Long, u"短い段落", u"", Mixed, u"。", Third};
}

String Joined(const std::vector<String>& T) {
    String R;
    for (size_t I = 0; I < T.size(); ++I) R += (I ? u"\r\n" : u"") + T[I];
    return R;
}

// The text between two places of the document, paragraphs parted by CR LF (as the clipboard
// carries them).
String Between(const std::vector<String>& T, RStringPoint A, RStringPoint B) {
    if (Less(B, A)) std::swap(A, B);
    const auto Part = [&](int32_t No, int32_t From, int32_t To) {
        const String& S = T[static_cast<size_t>(No)];
        From = std::clamp(From, 1, static_cast<int32_t>(S.size()) + 1);
        To = std::clamp(To, From, static_cast<int32_t>(S.size()) + 1);
        return S.substr(static_cast<size_t>(From - 1), static_cast<size_t>(To - From));
    };
    if (A.StringNo == B.StringNo) return Part(A.StringNo, A.ElementIndex, B.ElementIndex);
    String R = Part(A.StringNo, A.ElementIndex, INT32_MAX);
    for (int32_t N = A.StringNo + 1; N < B.StringNo; ++N) R += u"\r\n" + T[static_cast<size_t>(N)];
    return R + u"\r\n" + Part(B.StringNo, 1, B.ElementIndex);
}

// Line breaks as CR LF, whatever the clipboard carries.
String Normalized(const String& S) {
    String R;
    for (size_t I = 0; I < S.size(); ++I) {
        if (S[I] == u'\r' && I + 1 < S.size() && S[I + 1] == u'\n') continue;
        R += S[I] == u'\n' || S[I] == u'\r' ? String(u"\r\n") : String(1, S[I]);
    }
    return R;
}

struct RKey {
    const char* Name;
    int QtKey;
};
// The motion keys.
const RKey MotionKeys[] = {
    {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right}, {"Up", Qt::Key_Up},          {"Down", Qt::Key_Down},
    {"Home", Qt::Key_Home}, {"End", Qt::Key_End},     {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown},
};

struct CaretWalkWindow {
    ShellTestApp T;
    TWin* Win = nullptr;
    TForm* Form = nullptr;
    CaretWalkWindow(const std::vector<String>& Text, bool Vertical, bool Free, int32_t Wrap) {
        std::string Doc;
        for (const String& S : Text) Doc += U8(S) + "\n";
        // No line break at the end: the last paragraph is the document's last.
        Doc.pop_back();
        T.Start({T.User.Document("a.txt", Doc)});
        Win = T.App->Win;
        Form = T.Main.get();
        TEditStyleList& Styles = T.App->Option().StyleList();
        RWinStyle Style = Styles.GetWinStyle(u"標準");
        Style.StyleName = u"歩き";
        RWorkStyle& W = Style.WorkStyles[wpMain];
        W.Vertical = Vertical;
        W.FreeCaretEnable = Free;
        W.WrapKind = wrLength;
        W.WrapHankakuLength = Wrap;
        Styles.AddCustomWinStyle(Style);
        Win->EditFile->GetTextFile()->Option()->FileStyleName = u"歩き";
        Win->ReflectWinStyle(true, true, false, false, true);
    }
    TWork& Work() { return *Win->FocusWork(); }
    std::vector<String> Strings() {
        std::vector<String> R;
        for (int32_t I = 0; I < Win->CurrentTextFile->TextList()->Count(); ++I)
            R.push_back(Win->CurrentTextFile->TextList()->Strings(I));
        return R;
    }
    void Key(int QtKey, Qt::KeyboardModifiers Mods) {
        if (Mods & Qt::ShiftModifier) formtest::KeyDown(*Form, Qt::Key_Shift, Mods);
        formtest::KeyDown(*Form, QtKey, Mods);
        formtest::KeyUp(*Form, QtKey, Mods);
        if (Mods & Qt::ShiftModifier) formtest::KeyUp(*Form, Qt::Key_Shift, Qt::NoModifier);
        formtest::ProcessEvents();
    }
    // Where a shown line ends: behind its last character (the next line's start when the line
    // wraps, else the paragraph's end).
    RStringPoint LineEnd(int32_t Line) {
        const TLineInfoList& LI = *Work().Analyze->LineInfoList();
        const int32_t No = LI.LineNoToStringNo(Line);
        if (LI.IsReturn(Line) || Line + 1 >= LI.Count())
            return RStringPoint{static_cast<int32_t>(Work().Analyze->StringNoText(No).size()) + 1, No};
        return Work().Caret->CaretToStringPoint(RCaret{1, Line + 1});
    }
    RStringPoint LineStart(int32_t Line) { return Work().Caret->CaretToStringPoint(RCaret{1, Line}); }
    // A character shown in the pane, and a point on its leading edge (a press there puts the
    // caret in front of it).
    RCaret PlaceInView(std::mt19937& Rng, TPoint& At) {
        TWork& Wk = Work();
        const int32_t First = Wk.StartEnd->ViewStartLineNo();
        const int32_t Last = std::max(First, std::min(Wk.StartEnd->ViewEndLineNo(), Wk.Analyze->LineInfoList()->Count()) - 1);
        const int32_t L = First + static_cast<int32_t>(Rng() % static_cast<uint32_t>(Last - First + 1));
        const int32_t Chars = std::max(1, Wk.Analyze->ViewLineCharLength(L));
        const RCaret C{1 + static_cast<int32_t>(Rng() % static_cast<uint32_t>(Chars)), L};
        const TRect R = Win->EditRect->CaretToRectBody(wpMain, C);
        At = Wk.WorkStyle.Vertical ? TPoint{(R.Left + R.Right) / 2, R.Top + 1} : TPoint{R.Left + 1, (R.Top + R.Bottom) / 2};
        return C;
    }
    void Press(TPoint At, Qt::KeyboardModifiers Mods) {
        Vcl_AdvanceTimerClock(1000);  // never a double click
        formtest::Move(*Form, At.X, At.Y);
        formtest::Mouse(*Form, QEvent::MouseButtonPress, At.X, At.Y, Qt::LeftButton, Qt::LeftButton, Mods);
    }
    void Release(TPoint At, Qt::KeyboardModifiers Mods) {
        formtest::Mouse(*Form, QEvent::MouseButtonRelease, At.X, At.Y, Qt::LeftButton, Qt::NoButton, Mods);
        formtest::ProcessEvents();
    }
};

// One walk; false after the first fault (reported).
bool Walk(uint32_t Seed, int32_t Steps) {
    std::mt19937 Rng(Seed);
    const bool Vertical = Rng() % 2;
    const bool Free = Rng() % 3 == 0;
    const int32_t Wrap = 16 + static_cast<int32_t>(Rng() % 24);
    const std::vector<String> Start = Fixture();
    CaretWalkWindow W(Start, Vertical, Free, Wrap);
    std::vector<std::string> Done;
    const auto Fail = [&](const std::string& Why) {
        std::ostringstream O;
        O << "seed " << Seed << " (VELLUMO_WALK_SEED=" << Seed << "; " << (Vertical ? "vertical" : "horizontal")
          << ", wrap " << Wrap << (Free ? ", free caret" : "") << ") step " << Done.size() << ": " << Why
          << "\nsteps:";
        for (size_t I = 0; I < Done.size(); ++I) O << (I % 8 ? " " : "\n  ") << Done[I] << ";";
        O << "\ntext:\n";
        const std::vector<String> T = W.Strings();
        for (size_t I = 0; I < T.size(); ++I) O << "  " << I << ": " << U8(T[I]) << "\n";
        ADD_FAILURE() << O.str();
        return false;
    };
    {
        const TLineInfoList& LI = *W.Work().Analyze->LineInfoList();
        int32_t Wrapped = 0;
        for (int32_t L = 0; L < LI.Count(); ++L) Wrapped += LI.IsReturn(L) ? 0 : 1;
        if (Wrapped < 4) return Fail("the fixture hardly wraps (" + std::to_string(Wrapped) + " wrapped lines)");
    }
    // The caret starts at the text's start.
    W.Key(Qt::Key_Home, Qt::ControlModifier);
    // The model: the anchor of the selection, or none.
    bool Selecting = false;
    RStringPoint Anchor;
    const auto Here = [&] { return W.Work().Caret->StringPoint(); };
    const auto Line = [&] { return W.Work().Caret->Caret().LineNo; };
    // The selection is the model's: none, or from the anchor to the caret with the text between.
    const auto CheckSelection = [&]() -> bool {
        TEditWorkSelect& S = *W.Work().Select;
        const bool Shown = S.Selected() && !Same(S.SelectStartStringPoint(), S.SelectEndStringPoint());
        const bool Expected = Selecting && !Same(Anchor, Here());
        if (Shown != Expected)
            return Fail(Expected ? "no selection from " + Show(Anchor) + " to the caret at " + Show(Here())
                                 : "a selection " + Show(S.SelectStartStringPoint()) + ".." + Show(S.SelectEndStringPoint()) +
                                       " where none was made");
        if (!Expected) return true;
        if (!Same(S.SelectStartStringPoint(), Anchor) || !Same(S.SelectEndStringPoint(), Here()))
            return Fail("the selection runs " + Show(S.SelectStartStringPoint()) + ".." + Show(S.SelectEndStringPoint()) +
                        " instead of from the anchor " + Show(Anchor) + " to the caret " + Show(Here()));
        const String Want = Between(W.Strings(), Anchor, Here());
        if (S.SelectedText() != Want)
            return Fail("the selection holds \"" + U8(S.SelectedText()) + "\" instead of \"" + U8(Want) + "\"");
        return true;
    };
    int32_t Cuts = 0;
    for (int32_t Step = 0; Step < Steps; ++Step) {
        const uint32_t Kind = Rng() % 12;
        if (Kind < 7) {
            // A motion key with a draw of modifiers (Shift+Alt, the box selection, left out).
            const RKey& K = MotionKeys[Rng() % std::size(MotionKeys)];
            const uint32_t M = Rng() % 6;
            const bool Shift = M == 1 || M == 4 || M == 5, Ctrl = M == 2 || M == 4, Alt = M == 3;
            Qt::KeyboardModifiers Mods;
            if (Shift) Mods |= Qt::ShiftModifier;
            if (Ctrl) Mods |= Qt::ControlModifier;
            if (Alt) Mods |= Qt::AltModifier;
            Done.push_back(std::string(Ctrl ? "Ctrl+" : "") + (Alt ? "Alt+" : "") + (Shift ? "Shift+" : "") + K.Name);
            const RStringPoint Was = Here();
            const int32_t WasLine = Line();
            if (Shift && !Selecting) Selecting = true, Anchor = Was;
            if (!Shift) Selecting = false;
            W.Key(K.QtKey, Mods);
            if (Ctrl && (K.QtKey == Qt::Key_PageUp || K.QtKey == Qt::Key_PageDown)) {
                // Ctrl with the page keys scrolls the view: the selection stays as it was.
                TEditWorkSelect& S = *W.Work().Select;
                Selecting = S.Selected() && !Same(S.SelectStartStringPoint(), S.SelectEndStringPoint());
                if (Selecting) Anchor = S.SelectStartStringPoint();
            }
            if (!CheckSelection()) return false;
            if (K.QtKey == Qt::Key_End && !Ctrl && !Alt) {
                const RStringPoint End = W.LineEnd(WasLine);
                if (Shift) {
                    if (!Same(Here(), End))
                        return Fail("Shift+End from " + Show(Was) + " on line " + std::to_string(WasLine) + " ended at " +
                                    Show(Here()) + ", not behind the line's last character at " + Show(End));
                } else {
                    if (Line() != WasLine)
                        return Fail("End left line " + std::to_string(WasLine) + " for line " + std::to_string(Line()));
                    // The caret stands behind the last character, or before it where the line
                    // wraps (it cannot show behind it on that line).
                    const bool Wraps = Same(End, W.LineStart(WasLine + 1)) && !Same(End, W.LineStart(WasLine));
                    if (!Same(Here(), End) && !(Wraps && Here().StringNo == End.StringNo &&
                                                Here().ElementIndex == End.ElementIndex - 1))
                        return Fail("End from " + Show(Was) + " on line " + std::to_string(WasLine) + " stopped at " +
                                    Show(Here()) + ", not at the line's end " + Show(End));
                    // End again stays: the first End goes where the line's end rule goes, also
                    // right after a selection (which holds the free caret off while it stands).
                    const RStringPoint First = Here();
                    W.Key(Qt::Key_End, Qt::NoModifier);
                    if (!Same(Here(), First))
                        return Fail("End from " + Show(Was) + " stopped at " + Show(First) + ", End again went on to " +
                                    Show(Here()));
                }
            }
            if (K.QtKey == Qt::Key_Home && !Ctrl && !Alt && !Shift) {
                if (Line() != WasLine)
                    return Fail("Home left line " + std::to_string(WasLine) + " for line " + std::to_string(Line()));
                if (!Same(Here(), W.LineStart(WasLine)))
                    return Fail("Home from " + Show(Was) + " stopped at " + Show(Here()) + ", not at the line's start " +
                                Show(W.LineStart(WasLine)));
            }
        } else if (Kind == 7) {
            // End and Home undo each other on a line, in either order.
            const bool EndFirst = Rng() % 2;
            Done.push_back(EndFirst ? "End Home End Home" : "Home End Home End");
            Selecting = false;
            const int First = EndFirst ? Qt::Key_End : Qt::Key_Home, Second = EndFirst ? Qt::Key_Home : Qt::Key_End;
            W.Key(First, Qt::NoModifier);
            const RStringPoint A = Here();
            W.Key(Second, Qt::NoModifier);
            const RStringPoint B = Here();
            W.Key(First, Qt::NoModifier);
            if (!Same(Here(), A)) return Fail("the third key went to " + Show(Here()) + ", the first to " + Show(A));
            W.Key(Second, Qt::NoModifier);
            if (!Same(Here(), B)) return Fail("the fourth key went to " + Show(Here()) + ", the second to " + Show(B));
            if (!CheckSelection()) return false;
        } else if (Kind >= 9) {
            // A press on a character, with Shift now and then (outside the selection: a press into
            // it starts a drag of the selected text).
            TPoint At;
            const RCaret C = W.PlaceInView(Rng, At);
            const TRect& Area = W.Win->Editor->AllRect();
            if (At.X < Area.Left + 8 || At.X > Area.Right - 24 || At.Y < Area.Top + 8 || At.Y > Area.Bottom - 24) {
                Done.push_back("(no character in view)");
                continue;
            }
            const RStringPoint Was = Here();
            const RStringPoint Place = W.Work().Caret->CaretToStringPoint(C);
            const bool Inside = Selecting && !Less(Place, Less(Anchor, Was) ? Anchor : Was) &&
                                !Less(Less(Anchor, Was) ? Was : Anchor, Place);
            const bool Shift = !Inside && Rng() % 3 == 0;
            Done.push_back(std::string(Shift ? "Shift+press on " : "press on ") + Show(Place) + " (line " +
                           std::to_string(C.LineNo) + ")");
            if (Shift && !Selecting) Selecting = true, Anchor = Was;
            if (!Shift) Selecting = false;
            if (Inside) W.Key(Qt::Key_Escape, Qt::ShiftModifier);
            W.Press(At, Shift ? Qt::ShiftModifier : Qt::NoModifier);
            W.Release(At, Shift ? Qt::ShiftModifier : Qt::NoModifier);
            if (!Same(Here(), Place))
                return Fail("the press put the caret at " + Show(Here()) + " instead of in front of the character at " + Show(Place));
            if (!CheckSelection()) return false;
        } else {
            // A cut of the selection and its paste give the text back; undo steps back over both.
            if (!Selecting || Same(Anchor, Here())) {
                Done.push_back("(nothing selected to cut)");
                continue;
            }
            Done.push_back("Ctrl+X Ctrl+V Ctrl+Z Ctrl+Z");
            const std::vector<String> Before = W.Strings();
            const String Cut = Between(Before, Anchor, Here());
            const RStringPoint From = Less(Anchor, Here()) ? Anchor : Here();
            W.Key(Qt::Key_X, Qt::ControlModifier);
            ++Cuts;
            if (Normalized(All_TextFromClipboard()) != Cut)
                return Fail("the cut put \"" + U8(All_TextFromClipboard()) + "\" on the clipboard instead of \"" + U8(Cut) + "\"");
            {
                const String All = Joined(Before);
                // The cut text taken out of the whole text: the place of its start in the joined text.
                size_t At = 0;
                for (int32_t N = 0; N < From.StringNo; ++N) At += Before[static_cast<size_t>(N)].size() + 2;
                At += static_cast<size_t>(From.ElementIndex - 1);
                const String Want = All.substr(0, At) + All.substr(At + Cut.size());
                if (Joined(W.Strings()) != Want)
                    return Fail("the cut left \"" + U8(Joined(W.Strings())) + "\" instead of \"" + U8(Want) + "\"");
            }
            if (W.Work().Select->Selected() && !Same(W.Work().Select->SelectStartStringPoint(), W.Work().Select->SelectEndStringPoint()))
                return Fail("a selection stayed after the cut");
            W.Key(Qt::Key_V, Qt::ControlModifier);
            if (W.Strings() != Before) return Fail("the paste of the cut did not give the text back");
            W.Key(Qt::Key_Z, Qt::ControlModifier);
            W.Key(Qt::Key_Z, Qt::ControlModifier);
            if (W.Strings() != Before) return Fail("undoing the paste and the cut did not give the text back");
            // The caret and selection after undo are the editor's: the model takes them.
            TEditWorkSelect& S = *W.Work().Select;
            Selecting = S.Selected() && !Same(S.SelectStartStringPoint(), S.SelectEndStringPoint());
            if (Selecting) Anchor = S.SelectStartStringPoint();
            // The next key starts from a caret alone.
            W.Key(Qt::Key_Escape, Qt::ShiftModifier);
            Selecting = false;
            if (!CheckSelection()) return false;
        }
    }
    std::cout << "walk seed " << Seed << ": " << Steps << " steps, " << Cuts << " cuts\n";
    if (W.Strings() != Start) return Fail("the walk changed the text");
    return true;
}

TEST(CaretWalk, CaretAndSelectionFollowTheWritersModel) {
    const int32_t Steps = static_cast<int32_t>(EnvNumber("VELLUMO_WALK_STEPS", 300));
    // Kept seeds; 1 and 3 once left a wrapped line's last character out of a Shift+End
    // selection, 10, 11 and 15 did so with the free caret on; with the free caret, the first End
    // after a selection stopped one short of the next End's place in 17 and 48.
    std::vector<uint32_t> Seeds = {1, 3, 7, 8, 10, 11, 15, 17, 48};
    if (const uint32_t Seed = EnvNumber("VELLUMO_WALK_SEED", 0)) Seeds = {Seed};
    for (const uint32_t Seed : Seeds) {
        SCOPED_TRACE("seed " + std::to_string(Seed));
        Walk(Seed, Steps);
    }
}

}  // namespace
