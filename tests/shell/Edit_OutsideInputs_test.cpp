// Texts other people wrote for their own notation tools (../shared/corpus-outside/tests-inputs),
// opened in built-in styles that read the Aozora notation: every character a reader must see
// (the notation's own marks taken away, as its rules say) is drawn on screen inside its box,
// over no other line's characters, and is written to the PDF's text, in order; and no notation
// leaves a piece of itself on the page. CTest runs this as "outputs_outside"; with
// VELLUMO_WALK_SEED set (scripts/soak) the styles and the sampled lines are the seed's draw.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "PrintTestWindow.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_LineInfo.h"
#include "editing/Edit_Position.h"
#include "editing/Edit_WorkCaret.h"
#include "layout/Edit_Rect.h"
#include "base/Unit_Rect.h"
#include "layout/Edit_RectAxis.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkRect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_WorkView.h"
#include "settings/Edit_StyleDefault.h"

namespace {

std::string U8(const String& S) { return StringToUtf8(S); }

const std::string Outside = std::string(VELLUMO_CORPUS) + "/../corpus-outside/tests-inputs";

std::string Bytes(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

bool IsBlank(Char C) { return C == u' ' || C == u'\u3000' || C == u'\t' || C == u'\r' || C == u'\n' || C == 0xFEFF; }

// What a reader sees of a text in the Aozora notation, line by line: the body's characters (no
// blanks), the ruby readings apart, and how many notes stand for a character of their own (a
// gaiji note, an accent-decomposed word), whose shape is the program's to choose.
struct RVisible {
    String Body, Readings;
    int32_t Stand = 0;
};

size_t NoteEnd(const String& L, size_t At) {  // the ］ closing the ［＃ at At (nested), npos when none
    int Depth = 0;
    for (size_t I = At; I < L.size(); ++I) {
        if (L[I] == u'［') ++Depth;
        else if (L[I] == u'］' && --Depth == 0) return I;
    }
    return String::npos;
}

bool NoteAt(const String& L, size_t I) { return L[I] == u'［' && I + 1 < L.size() && L[I + 1] == u'＃'; }

void AozoraLine(const String& L, RVisible& V, String& Out) {
    for (size_t I = 0; I < L.size(); ++I) {
        const Char C = L[I];
        if (IsBlank(C)) continue;
        if (C == u'※' && I + 1 < L.size() && NoteAt(L, I + 1)) {
            if (const size_t E = NoteEnd(L, I + 1); E != String::npos) {
                ++V.Stand;
                I = E;
                continue;
            }
        }
        if (NoteAt(L, I)) {
            if (const size_t E = NoteEnd(L, I); E != String::npos) {
                I = E;
                continue;
            }
        }
        if (C == u'《' && I > 0) {
            const size_t E = L.find(u'》', I);
            if (E != String::npos && E > I + 1) {
                AozoraLine(L.substr(I + 1, E - I - 1), V, V.Readings);
                I = E;
                continue;
            }
        }
        // The ruby's start mark, where a reading follows.
        if (C == u'｜' && L.find(u'《', I) != String::npos) continue;
        // An accent-decomposed word or sentence: 〔 and 〕 round Latin letters, spaces and accent
        // signs.
        if (C == u'〔') {
            const size_t E = L.find(u'〕', I);
            if (E != String::npos && E > I + 1 &&
                std::all_of(L.begin() + I + 1, L.begin() + E, [](Char A) { return A >= 0x20 && A < 0x7F; })) {
                ++V.Stand;
                I = E;
                continue;
            }
        }
        // The long repeat marks, written as two or three characters.
        if (C == u'／' && L.compare(I, 2, u"／＼") == 0) {
            Out += u'〱';
            ++I;
            continue;
        }
        if (C == u'／' && L.compare(I, 3, u"／″＼") == 0) {
            Out += u'〲';
            I += 2;
            continue;
        }
        Out += C;
    }
}

RVisible AozoraVisible(const String& Text) {
    RVisible V;
    size_t At = 0;
    while (At <= Text.size()) {
        size_t End = Text.find(u'\n', At);
        if (End == String::npos) End = Text.size();
        AozoraLine(Text.substr(At, End - At), V, V.Body);
        At = End + 1;
    }
    return V;
}

// How much of Expected Read holds in order (Read may hold more).
size_t InOrder(const String& Expected, const String& Read) {
    size_t E = 0;
    for (size_t R = 0; R < Read.size() && E < Expected.size(); ++R)
        if (Read[R] == Expected[E]) ++E;
    return E;
}

// Where the text stops being held: the characters before and after that place.
std::string StopsAt(const String& Expected, size_t Held) {
    return "held " + std::to_string(Held) + " of " + std::to_string(Expected.size()) + " characters, after \"" +
           U8(Expected.substr(Held > 20 ? Held - 20 : 0, std::min<size_t>(Held, 20))) + "\" comes \"" +
           U8(Expected.substr(Held, 20)) + "\"";
}

// The marks of the notation: a page shows no more of them than the text does outside its notation
// (plus one for each note that stands for a character, which may draw one of them).
std::string NotationLeft(const String& Read, const RVisible& V, bool WithReadings) {
    std::string Out;
    if (Read.find(u"［＃") != String::npos) Out += " a note's ［＃";
    for (Char Mark : String(u"《》［］｜※＃")) {
        const auto N = [Mark](const String& S) { return std::count(S.begin(), S.end(), Mark); };
        const auto Allowed = N(V.Body) + (WithReadings ? N(V.Readings) : 0) + V.Stand;
        if (N(Read) > Allowed)
            Out += " " + U8(String(1, Mark)) + " " + std::to_string(N(Read)) + " (the text has " + std::to_string(Allowed) + ")";
    }
    return Out;
}

// A running head (a nombre command "&H") repeats the heading its page stands in, as the heading
// bar shows it: notes drawn as the program draws them, so its marks are the heading's again.
bool RunningHeading(const RWorkStyle& S) {
    for (const String* T : {&S.PaperNombreHeaderNombreStr, &S.PaperNombreFooterNombreStr,
                            &S.PageNombreHeaderNombreCommand, &S.PageNombreFooterNombreCommand,
                            &S.PartitionNombreHeaderNombreStr, &S.PartitionNombreFooterNombreStr})
        if (T->find(u"&H") != String::npos) return true;
    return false;
}

// A kana with a sound mark split into its base and the combining mark: a face composes か and
// its combining ゙ into the glyph of が, which the PDF's text names by that one character (the
// same text in Unicode's terms, canonically equivalent); both sides are compared split.
String Decomposed(const String& S) {
    static const String Composed = u"がぎぐげござじずぜぞだぢづでどばぱびぴぶぷべぺぼぽゔゞガギグゲゴザジズゼゾダヂヅデドバパビピブプベペボポヴヷヸヹヺヾ";
    static const String Parts = u"がぎぐげござじずぜぞだぢづでどばぱびぴぶぷべぺぼぽゔゞガギグゲゴザジズゼゾダヂヅデドバパビピブプベペボポヴヷヸヹヺヾ";
    String Out;
    Out.reserve(S.size());
    for (Char C : S)
        if (const size_t At = Composed.find(C); At != String::npos) Out += Parts.substr(2 * At, 2);
        else Out += C;
    return Out;
}

// The PDF's text: vertical presentation forms read as the characters they stand for, a kana
// with its sound mark as the two.
String Normalised(String S) {
    static const std::map<Char, Char> Forms = {
        {0xFE10, u'，'}, {0xFE11, u'、'}, {0xFE12, u'。'}, {0xFE13, u'：'}, {0xFE14, u'；'}, {0xFE15, u'！'},
        {0xFE16, u'？'}, {0xFE17, u'〖'}, {0xFE18, u'〗'}, {0xFE19, u'…'}, {0xFE30, u'‥'}, {0xFE31, u'—'},
        {0xFE32, u'–'}, {0xFE33, u'_'}, {0xFE35, u'（'}, {0xFE36, u'）'}, {0xFE37, u'｛'}, {0xFE38, u'｝'},
        {0xFE39, u'〔'}, {0xFE3A, u'〕'}, {0xFE3B, u'【'}, {0xFE3C, u'】'}, {0xFE3D, u'《'}, {0xFE3E, u'》'},
        {0xFE3F, u'〈'}, {0xFE40, u'〉'}, {0xFE41, u'「'}, {0xFE42, u'」'}, {0xFE43, u'『'}, {0xFE44, u'』'},
        {0xFE47, u'［'}, {0xFE48, u'］'}};
    for (Char& C : S)
        if (auto F = Forms.find(C); F != Forms.end()) C = F->second;
    std::erase_if(S, IsBlank);
    return Decomposed(S);
}

// What the screen draws of the whole document, page after page: the body's characters and the
// ruby readings by line, and every character drawn outside its box or over another line's.
struct RDrawn {
    std::map<std::pair<int32_t, int32_t>, String> Body, Readings;
    std::vector<std::string> Faults;
    std::set<int32_t> HeadingCut;  // lines left for the next screen for their heading
    String JoinedBody() const {
        String S;
        for (const auto& [Key, Text] : Body) S += Text;
        return S;
    }
    String JoinedReadings() const {
        String S;
        for (const auto& [Key, Text] : Readings) S += Text;
        return S;
    }
};

struct RDrawnChar {
    TRect R;
    int32_t Line;
    String Text;
};

void CollectLine(TWork& Work, const RLineRects& L, RDrawn& D, std::vector<RDrawnChar>& OnScreen,
                 bool InCell = false) {
    if (!L.Enable || L.StringNo < 0 || L.IsLineBottomOver || !IsRectNotEmpty(L.LineRect)) return;
    const std::pair<int32_t, int32_t> Key{L.StringNo, L.PainLineNo};
    if (D.Body.count(Key)) return;
    // A table's cell reaches past the window where the table is wider or longer than it: only a
    // line the window shows whole is on the screen.
    if (InCell) {
        const TRect Shown = Work.WorkRect();
        if (L.LineRect.Left < Shown.Left || L.LineRect.Right > Shown.Right || L.LineRect.Top < Shown.Top ||
            L.LineRect.Bottom > Shown.Bottom)
            return;
    }
    // A line the screen's edge cuts is read on the next screen, where it stands whole.
    const bool V = Work.WorkStyle.Vertical;
    if (V ? L.LineRect.Left < L.BlockTextRect.Left || L.LineRect.Right > L.BlockTextRect.Right
          : L.LineRect.Top < L.BlockTextRect.Top || L.LineRect.Bottom > L.BlockTextRect.Bottom)
        return;
    // So is a line whose window heading stands half a line over into the next line's slot where
    // the edge cuts that slot: the heading is cut with it, and stands whole on the next screen.
    TEditWorkView& View = *Work.View;
    if (!Work.Now.PaperVisible)
        for (int32_t I = 1; I <= L.CharLength && I < static_cast<int32_t>(L.CharRects.size()); ++I) {
            const TRect& R = L.CharRects[static_cast<size_t>(I)];
            if (View.GetViewChar(L.Pain, L.PainLineNo, I).Status.Contains(csMadomidashi) &&
                (V ? R.Left < L.BlockTextRect.Left : R.Bottom > L.BlockTextRect.Bottom)) {
                D.HeadingCut.insert(L.PainLineNo);
                return;
            }
        }
    String& Text = D.Body[Key];
    const int32_t Font = Work.Now.FontHeight;
    // A hanging mark may stand a character past the text's end.
    TRect Box = L.BlockTextRect;
    SetAlong(Box, V, AlongStart(Box, V) - 2, AlongEnd(Box, V) + Font + 2);
    (V ? Box.Left : Box.Top) -= 2;
    (V ? Box.Right : Box.Bottom) += 2;
    for (int32_t I = 1; I <= L.CharLength && I < static_cast<int32_t>(L.CharRects.size()); ++I) {
        const RViewChar VC = View.GetViewChar(L.Pain, L.PainLineNo, I);
        if (!VC.Enable() || std::all_of(VC.OneChar.begin(), VC.OneChar.end(), IsBlank)) continue;
        const TRect& R = L.CharRects[static_cast<size_t>(I)];
        const std::string Where = "line " + std::to_string(L.PainLineNo) + " (paragraph " +
                                  std::to_string(L.StringNo + 1) + ") character " + std::to_string(I) + " \"" +
                                  U8(VC.OneChar) + "\"";
        if (R == TRect()) {
            D.Faults.push_back(Where + " is not laid out");
            continue;
        }
        Text += VC.OneChar;
        if (R.Left < Box.Left || R.Right > Box.Right || R.Top < Box.Top || R.Bottom > Box.Bottom) {
            D.Faults.push_back(Where + " stands outside its box");
            continue;
        }
        OnScreen.push_back({R, L.PainLineNo, VC.OneChar});
    }
    for (const RRubiRect& Rubi : L.RubiRects) D.Readings[Key] += View.GetViewRubi(L.Pain, L.PainLineNo, Rubi.RubiIndex).RubiStr;
}

// The lines of the pane's screen as it stands.
void CollectScreen(TWin& Win, TWork& Work, RDrawn& D) {
    std::vector<RDrawnChar> OnScreen;
    for (const RPaperRects& Paper : Win.EditRect->WorksRects[Work.WorkPain].PapersRects)
        for (const RPageRects& Page : Paper.PagesRects)
            for (const RPartitionRects& Part : Page.PartitionsRects) {
                // The partition's own lines (its slots past them belong to the next partition).
                for (const RLineRects& L : Part.LinesRects)
                    if (L.PainLineNo >= Part.PartitionStartLineNo && L.PainLineNo <= Part.PartitionEndLineNo)
                        CollectLine(Work, L, D, OnScreen);
                for (const RRowRects& Row : Part.CellRowsRects)
                    for (const RCellRects& Cell : Row.CellsRects) {
                        for (const RLineRects& L : Cell.LinesRects) CollectLine(Work, L, D, OnScreen, true);
                        for (const RLineRects& L : Cell.SubLinesRects) CollectLine(Work, L, D, OnScreen, true);
                    }
            }
    // No character of one line is drawn over a character of another (by more than a quarter of the
    // smaller).
    std::sort(OnScreen.begin(), OnScreen.end(), [](const RDrawnChar& A, const RDrawnChar& B) { return A.R.Left < B.R.Left; });
    for (size_t A = 0; A < OnScreen.size(); ++A)
        for (size_t B = A + 1; B < OnScreen.size() && OnScreen[B].R.Left < OnScreen[A].R.Right; ++B) {
            const RDrawnChar &P = OnScreen[A], &Q = OnScreen[B];
            if (P.Line == Q.Line) continue;
            const int64_t W = std::min(P.R.Right, Q.R.Right) - std::max(P.R.Left, Q.R.Left);
            const int64_t H = std::min(P.R.Bottom, Q.R.Bottom) - std::max(P.R.Top, Q.R.Top);
            if (W <= 0 || H <= 0) continue;
            const auto Area = [](const TRect& R) { return int64_t(R.Right - R.Left) * (R.Bottom - R.Top); };
            if (4 * W * H > std::min(Area(P.R), Area(Q.R)))
                D.Faults.push_back("\"" + U8(P.Text) + "\" of line " + std::to_string(P.Line) + " is drawn over \"" +
                                   U8(Q.Text) + "\" of line " + std::to_string(Q.Line));
        }
}

// The whole document brought to the screen a screenful at a time.
RDrawn DrawnOnScreen(TWin& Win, TWork& Work) {
    RDrawn D;
    const int32_t Lines = Work.Analyze->LineInfoList()->Count();
    int32_t Again = -1;  // a line brought back with the line after it
    for (int32_t Line = 0; Line < Lines;) {
        if (Line == Again && Line + 1 < Lines) LineTargetByColPosition(&Win, &Work, Line + 1, 0);
        LineTargetByColPosition(&Win, &Work, Line, 0);
        // A table's rows scroll as the caret brings its line into view.
        if (Work.WorkStyle.CellEnable) Work.Caret->MoveCaret(RCaret{1, Line, false}, cdNone, mcNormal);
        Win.RefreshView(&Work, true, false, false, false, false);
        const size_t Before = D.Body.size();
        CollectScreen(Win, Work, D);
        // A line left for its window heading, at the screen's edge: brought back with the line
        // after it, the heading stands whole.
        if (D.HeadingCut.count(Line) && !D.Body.count({Work.Analyze->LineInfoList()->LineNoToStringNo(Line), Line}) &&
            Again != Line) {
            Again = Line;
            continue;
        }
        int32_t Next = Line + 1;
        for (const auto& [Key, Text] : D.Body) Next = std::max(Next, Key.second + 1);
        if (D.Body.size() == Before && Next <= Line + 1) {
            D.Faults.push_back("line " + std::to_string(Line) + " never comes to the screen");
            ++Next;
        }
        Line = Next;
    }
    return D;
}

uint32_t SoakSeed() {
    const char* V = std::getenv("VELLUMO_WALK_SEED");
    return V ? static_cast<uint32_t>(std::strtoul(V, nullptr, 10)) : 0;
}

// The "input" strings of a file of JSON lines.
std::vector<std::string> JsonInputs(const std::string& Lines) {
    std::vector<std::string> Inputs;
    const std::string Key = "\"input\": \"";
    for (size_t At = Lines.find(Key); At != std::string::npos; At = Lines.find(Key, At)) {
        At += Key.size();
        std::string S;
        for (; At < Lines.size() && Lines[At] != '"'; ++At) {
            if (Lines[At] != '\\') {
                S += Lines[At];
                continue;
            }
            const char E = Lines[++At];
            if (E == 'n') S += '\n';
            else if (E == 'r') S += '\r';
            else if (E == 't') S += '\t';
            else if (E == 'u') {
                const String One(1, static_cast<Char>(std::stoi(Lines.substr(At + 1, 4), nullptr, 16)));
                S += StringToUtf8(One);
                At += 4;
            } else S += E;
        }
        Inputs.push_back(S);
    }
    return Inputs;
}

struct RInput {
    std::string Name, Text;
};

// Every text of the folder; the long table of line-break cases is a sample of its lines.
std::vector<RInput> OutsideInputs(std::mt19937& Random) {
    std::vector<RInput> Inputs;
    std::vector<std::string> Names;
    for (const auto& E : std::filesystem::directory_iterator(Outside + "/aozoraepub3"))
        Names.push_back(E.path().filename().string());
    std::sort(Names.begin(), Names.end());
    for (const std::string& N : Names) Inputs.push_back({N, Bytes(Outside + "/aozoraepub3/" + N)});
    std::string Cases;
    for (const std::string& I : JsonInputs(Bytes(Outside + "/aozora2html/aozora2html_test_cases.jsonl")))
        Cases += I.empty() || I.back() != '\n' ? I + "\n" : I;
    Inputs.push_back({"aozora2html_test_cases.txt", Cases});
    std::vector<std::string> Lines;
    const std::string Breaks = Bytes(Outside + "/unicode-uax14/LineBreakTest.txt");
    for (size_t At = 0; At < Breaks.size();) {
        size_t End = Breaks.find('\n', At);
        if (End == std::string::npos) End = Breaks.size();
        Lines.push_back(Breaks.substr(At, End - At + 1));
        At = End + 1;
    }
    std::string Sample;
    for (int I = 0; I < 150 && !Lines.empty(); ++I)
        Sample += Lines[std::uniform_int_distribution<size_t>(0, Lines.size() - 1)(Random)];
    Inputs.push_back({"LineBreakTest.txt", Sample});
    return Inputs;
}

// What a check looks at.
enum class ECheck { ScreenBox, ScreenText, ScreenRuby, Pdf, PdfNotation };

// The faults still open, each for one text (empty: every text) in one kind of style; the check
// looks past exactly these and holds everything else.
struct ROpenFault {
    const char* Text;
    const char* StyleKind;  // "manuscript" (原稿用紙, ペン習字), "pen practice" (ペン習字), "fixed pitch" (等幅),
                            // "script" (台本), "" any
    ECheck Check;
    const char* What;
    const char* Reason;
};

// None open now; an entry names the text, the kind of style and what the check passes over.
const std::vector<ROpenFault> OpenFaults;

bool OfKind(const std::string& Style, const std::string& Kind) {
    if (Kind.empty()) return true;
    if (Kind == "pen practice") return Style.find("ペン習字") != std::string::npos;
    if (Kind == "manuscript") return Style.find("原稿用紙") != std::string::npos || Style.find("ペン習字") != std::string::npos;
    if (Kind == "fixed pitch") return Style.find("等幅") != std::string::npos;
    if (Kind == "script") return Style.find("台本") != std::string::npos;
    return false;
}

bool Open(const std::string& Text, const std::string& Style, ECheck Check) {
    for (const ROpenFault& F : OpenFaults)
        if (F.Check == Check && (!*F.Text || Text == F.Text) && OfKind(Style, F.StyleKind)) return true;
    return false;
}

}  // namespace

TEST(NovelOutput, OutsideInputsDrawnWhole) {
    if (!HaveProgram("pdftotext")) GTEST_SKIP() << "poppler-utils is not installed";
    if (!std::filesystem::exists(Outside)) GTEST_SKIP() << "the outside inputs are absent";
    const uint32_t Seed = SoakSeed();
    std::mt19937 Random(Seed ? Seed : 91);
    // The built-in styles that read the Aozora notation and draw text, vertical and horizontal
    // taken in turn.
    std::vector<String> Styles[2];
    for (int32_t I = 0; I < DefaultStyleCount; ++I) {
        RWorkStyle S;
        SetDefaultWorkStyle(DefaultStyleNames[I], S);
        if (S.AozoraMarkupEnable && !S.BackImageOnly) Styles[S.Vertical].push_back(DefaultStyleNames[I]);
    }
    ASSERT_FALSE(Styles[0].empty());
    ASSERT_FALSE(Styles[1].empty());
    const std::vector<RInput> Inputs = OutsideInputs(Random);
    ASSERT_GE(Inputs.size(), 20u);
    for (size_t N = 0; N < Inputs.size(); ++N) {
        const RInput& In = Inputs[N];
        const std::vector<String>& Pool = Styles[N % 2];
        const String Style = Pool[std::uniform_int_distribution<size_t>(0, Pool.size() - 1)(Random)];
        SCOPED_TRACE(In.Name + " in 「" + U8(Style) + "」 (seed " + std::to_string(Seed) + ")");
        PrintTestWindow W(In.Text, Style, In.Name);
        ASSERT_NE(W.Win, nullptr);
        TWork& Work = *W.Work();
        ASSERT_TRUE(Work.Now.MarkupStatus.AozoraMarkupEnable);
        // The document as the program read it (a byte-order mark and line ends dropped).
        String Source;
        const TStringList& Lines = *W.Win->EditFile->GetTextFile()->TextList();
        for (int32_t I = 0; I < Lines.Count(); ++I) Source += Lines[I] + u"\n";
        const RVisible V = AozoraVisible(Source);

        const std::string StyleName = U8(Style);
        const auto Checked = [&](ECheck C) { return !Open(In.Name, StyleName, C); };
        const RDrawn D = DrawnOnScreen(*W.Win, Work);
        if (Checked(ECheck::ScreenBox))
            for (size_t F = 0; F < std::min<size_t>(D.Faults.size(), 8); ++F) ADD_FAILURE() << "screen: " << D.Faults[F];
        const String Screen = D.JoinedBody(), Ruby = D.JoinedReadings();
        const size_t Held = InOrder(V.Body, Screen);
        if (Checked(ECheck::ScreenText)) {
            EXPECT_EQ(Held, V.Body.size()) << "screen: " << StopsAt(V.Body, Held);
        }
        const size_t HeldRuby = InOrder(V.Readings, Ruby);
        if (Checked(ECheck::ScreenRuby)) {
            EXPECT_EQ(HeldRuby, V.Readings.size()) << "screen ruby: " << StopsAt(V.Readings, HeldRuby);
        }
        EXPECT_EQ(NotationLeft(Screen, V, false), "") << "screen";

        // A style without paper of its own prints in the print style it names (as 「原稿用紙」 and
        // 「アフレコ台本」 name 「A4印刷」); a print style that does not read the notation prints the
        // source as it stands, notes and all.
        const RWorkStyle& Shown = Work.WorkStyle;
        const String PrintedName =
            Shown.UsePrintStyle && !Shown.PaperVisible && !Shown.PrintStyleName.empty() ? Shown.PrintStyleName : Style;
        const RWorkStyle Printed = AppOption().StyleList().GetWinStyle(PrintedName).WorkStyles[wpMain];
        const std::string Pdf = W.Path("outside.pdf");
        bool Asked = true;
        {
            // A long text is asked about first (100 sheets or more), then the dialog.
            TDialogScript Script({DialogAnswerOk(), DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=0\nStatus=0"})});
            W.Win->EditFile->ExportPdf(false);
            Asked = Script.Calls().size() == 2;
        }
        if (!Asked) {
            TDialogScript Again({DialogAnswerOk({Utf8ToString(Pdf), u"OpenFile=0\nStatus=0"})});
            W.Win->EditFile->ExportPdf(false);
        }
        ASSERT_TRUE(std::filesystem::exists(Pdf));
        const String Raw = Utf8ToString(CommandOutput("pdftotext -raw -enc UTF-8 " + Quoted(Pdf) + " -"));
        const String Written = Normalised(Raw);
        // The page's text without its running heads. A vertical page's columns come one
        // character a line; a running head, drawn across them, comes as a line of its own that
        // holds the first line of a heading.
        String Body = Written;
        if (Printed.Vertical && RunningHeading(Printed)) {
            std::vector<String> Heads;
            TEditWorkAnalyze& Analyze = *Work.Analyze;
            const THeadingInfoList& Headings = *Analyze.HeadingInfoList();
            for (int32_t H = 0; H < Headings.Count(); ++H) {
                const RHeadingInfo* Item = Headings.Item(H);
                if (Item == nullptr) continue;
                const int32_t LineNo = Analyze.LineInfoList()->StringNoToLineNo(Item->StringNo);
                const String Head = Normalised(Analyze.ViewLineTextWithoutHeadingHeader(LineNo));
                if (Head.size() > 1) Heads.push_back(Head);
            }
            Body.clear();
            size_t At = 0;
            while (At <= Raw.size()) {
                size_t End = Raw.find_first_of(u"\n\f", At);
                if (End == String::npos) End = Raw.size();
                const String Line = Normalised(Raw.substr(At, End - At));
                if (Line.size() < 2 || std::none_of(Heads.begin(), Heads.end(), [&Line](const String& Head) {
                        return Line.find(Head) != String::npos;
                    }))
                    Body += Line;
                At = End + 1;
            }
        }
        if (!Checked(ECheck::Pdf)) {
        } else if (!Printed.AozoraMarkupEnable) {
            const String Plain = Normalised(Source);
            const size_t HeldPdf = InOrder(Plain, Written);
            EXPECT_EQ(HeldPdf, Plain.size()) << "PDF in 「" << U8(PrintedName) << "」: " << StopsAt(Plain, HeldPdf);
        } else if (Printed.PartitionCount > 1 || Printed.CellEnable) {
            // The partitions (or cells) of a page come in the order they are drawn: every
            // character is there.
            std::map<Char, int> Missing;
            for (Char C : Decomposed(V.Body + V.Readings)) ++Missing[C];
            for (Char C : Written) --Missing[C];
            std::string Lost;
            for (const auto& [C, Count] : Missing)
                if (Count > 0) Lost += " " + U8(String(1, C)) + "×" + std::to_string(Count);
            EXPECT_EQ(Lost, "") << "PDF: characters missing";
        } else {
            const String Body = Decomposed(V.Body), Readings = Decomposed(V.Readings);
            const size_t HeldPdf = InOrder(Body, Written);
            EXPECT_EQ(HeldPdf, Body.size()) << "PDF: " << StopsAt(Body, HeldPdf);
            const size_t HeldPdfRuby = InOrder(Readings, Written);
            EXPECT_EQ(HeldPdfRuby, Readings.size()) << "PDF ruby: " << StopsAt(Readings, HeldPdfRuby);
        }
        if (Checked(ECheck::PdfNotation) && Printed.AozoraMarkupEnable) {
            EXPECT_EQ(NotationLeft(Body, V, true), "") << "PDF";
            if (Body != Written) EXPECT_EQ(U8(Written).find("［＃"), std::string::npos) << "PDF: a running head shows a note";
        }
    }
}
