// Text transformations of the edit engine: replace-all, character-type conversion and
// unification, making the wrapping permanent, the formatted text, joining paragraphs and the
// script layout. Bulk rewrites go through ExecuteEditPieces: the pieces are applied with the
// step's primitives from the last to the first, every pane is analysed once, and the pieces are
// recorded as one multi-edit undo step. A per-piece edit step would analyse the whole document
// again for each match in a heading.
//
// Rules:
// - A command of several passes (CharTypeUnityExecute) keeps the multi-edit group open across them
//   (FMultiEditDepth): the unification is one undo step.
// - Replace replaces each match's own span (FindAllTextRanges: a width-folded ガ over ｶﾞ spans two
//   elements), only matches wholly inside the selection (else the edit range; outside node-only
//   mode the whole document), never a match beginning on hidden markup. A replacement holding a
//   line break goes through AdjustVlMarkupOfMultiLineInput per piece, as a typed break does.
// - Conversions and unification change visible text only: the digits and brackets of own tags stay.
//   The one-digit, two-digit and decimal passes keep to the selection and read their neighbours
//   across hidden markup.
// - Connect with DeleteSpace removes visible spaces only (a blank in a font name or a note stays);
//   a joined string's paragraph tag goes and its runs take ids after the text before it.
// - Restore with own markup: a run cut by a line end closes there and opens again at the next
//   string's head; the paragraph tag keeps the head of the first string with the indent spaces
//   behind it. The caret ends at the end of the converted block.
// - RestoreScenario (paper view) lays the script out in the pane without undo, adjusts the scene
//   headings to the partitions, and puts the remembered text back through a scope guard that also
//   clears FStopAddUndo on any failure; then one undo step replaces the old script by the new.
//   OnScenarioLaidOut is the tests' seam to fail in the middle.

#include <algorithm>
#include <array>
#include <exception>

#include "base/All_Clipboard.h"
#include "base/Unit_FlagScope.h"
#include "base/Unit_IniText.h"
#include "base/Unit_NumberList.h"
#include "base/Unit_Str.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_AozoraMarkup.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_LineInfo.h"
#include "document/Unit_Markup.h"
#include "document/Unit_Scenario.h"
#include "document/Unit_ScenarioFormat.h"
#include "document/Unit_StringInfo.h"
#include "document/Unit_VlMarkup.h"
#include "dialogs/Form_Execute.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkEditText.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_DocumentInfo.h"
#include "platform/Vcl_String.h"
#include "settings/Edit_AppOption.h"

using EditText::Elements;
using EditText::Len;
using EditText::TStopDrawScope;

namespace {

// The window's editing flag for a bulk rewrite (caret moves inside do not touch the selection or
// the undo's typing runs).
class TBulkEditingScope {
public:
    explicit TBulkEditingScope(TWinBase* Win) : FWin(Win), FOld(Win ? Win->FEditing : false) {
        if (FWin) FWin->FEditing = true;
    }
    ~TBulkEditingScope() {
        if (FWin) FWin->FEditing = FOld;
    }
    TBulkEditingScope(const TBulkEditingScope&) = delete;
    TBulkEditingScope& operator=(const TBulkEditingScope&) = delete;

private:
    TWinBase* FWin;
    bool FOld;
};

String RangeText(TEditWorkAnalyze& A, const RStringPoint& S, const RStringPoint& E) {
    if (S.StringNo == E.StringNo) return Elements(A.StringNoText(S.StringNo), S.ElementIndex, E.ElementIndex);
    String R = Elements(A.StringNoText(S.StringNo), S.ElementIndex, INT32_MAX);
    for (int32_t N = S.StringNo + 1; N < E.StringNo; ++N) R += u"\r\n" + A.StringNoText(N);
    return R + u"\r\n" + Elements(A.StringNoText(E.StringNo), 1, E.ElementIndex);
}

bool IsDigitKind(const String& S, int32_t I) {
    const int32_t K = GetCharKindAt(S, I);
    return K == 3 || K == 8;
}

// The visible element before / after I (0 when none): hidden markup between two characters does
// not part them.
int32_t PrevVisible(const ABoolean& H, int32_t I) {
    for (--I; I >= 1; --I)
        if (!(static_cast<size_t>(I) < H.size() && H[static_cast<size_t>(I)])) return I;
    return 0;
}
int32_t NextVisible(const ABoolean& H, int32_t I, int32_t Length) {
    for (++I; I <= Length; ++I)
        if (!(static_cast<size_t>(I) < H.size() && H[static_cast<size_t>(I)])) return I;
    return 0;
}
String JoinLines(const TStringList& L) {
    String R;
    for (int32_t I = 0; I < L.Count(); ++I) R += (I ? u"\r\n" : u"") + L[I];
    return R;
}

// The paragraph tag's "]" (0 without a tag).
int32_t ParagraphTagEndOf(const String& S) {
    if (S.rfind(u"[=", 0) != 0) return 0;
    const RVlMarkupParagraphInfo P = GetVlMarkupParagraphInfo(S);
    return P.Enable ? P.EndElement : 0;
}

bool Hidden(const ABoolean& H, int32_t I) { return static_cast<size_t>(I) < H.size() && H[static_cast<size_t>(I)]; }

const String HankakuDigits = u"0123456789";
const String ZenkakuDigits = u"０１２３４５６７８９";
const String KanjiDigits = u"〇一二三四五六七八九";
const String DaijiDigits = u"〇壱弐参四五六七八九";

String ZenkakuLetters() {
    String R;
    for (Char C = u'Ａ'; C <= u'Ｚ'; ++C) R += C;
    for (Char C = u'ａ'; C <= u'ｚ'; ++C) R += C;
    return R;
}
String HankakuLetters() {
    String R;
    for (Char C = u'A'; C <= u'Z'; ++C) R += C;
    for (Char C = u'a'; C <= u'z'; ++C) R += C;
    return R;
}

// The 43 symbol pairs of the unification (full width, half width), by index.
constexpr std::array<std::pair<char16_t, char16_t>, 43> SymbolPairs = {{
    {u'\u3001', u'\uFF64'}, {u'\u3002', u'\uFF61'}, {u'\uFF0C', u','}, {u'\uFF0E', u'.'}, {u'\u30FB', u'\uFF65'},
    {u'\uFF1A', u':'}, {u'\uFF1B', u';'}, {u'\uFF1F', u'?'}, {u'\uFF01', u'!'}, {u'\u309B', u'\uFF9E'},
    {u'\u309C', u'\uFF9F'}, {u'\u00B4', u'\u00B4'}, {u'\uFF40', u'`'}, {u'\u00A8', u'\u00A8'}, {u'\uFF3E', u'^'},
    {u'\uFF3F', u'_'}, {u'\u30FC', u'\uFF70'}, {u'\u2010', u'\u2010'}, {u'\uFF0F', u'/'}, {u'\uFF5E', u'~'},
    {u'\uFF5C', u'|'}, {u'\uFF02', u'"'}, {u'\uFF08', u'('}, {u'\uFF09', u')'}, {u'\uFF3B', u'['},
    {u'\uFF3D', u']'}, {u'\uFF5B', u'{'}, {u'\uFF5D', u'}'}, {u'\u300C', u'\uFF62'}, {u'\u300D', u'\uFF63'},
    {u'\uFF0B', u'+'}, {u'\uFF0D', u'-'}, {u'\uFF1D', u'='}, {u'\uFF1C', u'<'}, {u'\uFF1E', u'>'},
    {u'\u005C', u'\u005C'}, {u'\uFF04', u'$'}, {u'\uFF05', u'%'}, {u'\uFF03', u'#'}, {u'\uFF06', u'&'},
    {u'\uFF0A', u'*'}, {u'\uFF20', u'@'}, {u'\uFF07', u'\''},
}};

// Applies Fn to each maximal run of visible elements of S between From and To (exclusive);
// hidden markup stays as it is.
template <typename F>
String MapVisible(const String& S, const ABoolean& H, int32_t From, int32_t To, F&& Fn) {
    String Out = Elements(S, 1, From);
    int32_t I = From;
    while (I < To) {
        int32_t J = I;
        const bool Hid = Hidden(H, I);
        while (J < To && Hidden(H, J) == Hid) ++J;
        const String Part = Elements(S, I, J);
        Out += Hid ? Part : Fn(Part);
        I = J;
    }
    return Out + Elements(S, To, Len(S) + 1);
}

}  // namespace

// --- Bulk rewrites ------------------------------------------------------------------------------

bool TEditWorkEdit::ExecuteEditPieces(const AEditPiece& Pieces) {
    if (!FWork || (FWin && FWin->FEditing) || Pieces.empty()) return false;
    TWork& W = *FWork;
    TEditWorkAnalyze& A = *W.Analyze;
    TEditUndo* U = Undo();
    const RStringPoint OldCaretSP = W.Caret->StringPoint();
    const bool OldSelected = W.Select && W.Select->Selected();
    RStringPoint OldSelS, OldSelE;
    if (OldSelected) W.Select->GetSelectStartEndStringPoint(OldSelS, OldSelE);
    const AScrollVolume OldScroll = GetScrollVolumes();
    bool Changed = false;
    {
        TBulkEditingScope Editing(FWin);
        try {
            for (auto It = Pieces.rbegin(); It != Pieces.rend(); ++It) {
                const String Del = RangeText(A, It->DelStartSP, It->DelEndSP);
                if (Del.empty() && It->InputStr.empty()) continue;
                if (!Del.empty()) ExecuteDelete(It->DelStartSP, It->DelEndSP);
                const RStringPoint InputEnd =
                    It->InputStr.empty() ? It->DelStartSP : ExecuteInput(It->DelStartSP, It->InputStr);
                MoveBookmarksAfterEdit(A.BookmarkList, It->DelStartSP, It->DelEndSP, It->DelStartSP, InputEnd);
                REditResult& R = FEditResult;
                if (!Changed) {
                    R.Init();
                    R.OldScrollVolume = OldScroll;
                    R.NewScrollVolume = OldScroll;
                    R.OldCaretSP = OldCaretSP;
                    R.OldSelected = OldSelected;
                    R.OldSelectStartSP = OldSelected ? OldSelS : RStringPoint{};
                    R.OldSelectEndSP = OldSelected ? OldSelE : RStringPoint{};
                }
                R.Work = FWork;
                R.DelStartSP = It->DelStartSP;
                R.DelEndSP = It->DelEndSP;
                R.InputStartSP = It->DelStartSP;
                R.InputEndSP = InputEnd;
                R.DelStr = Del;
                R.InputStr = It->InputStr;
                R.NewCaretSP = InputEnd;
                R.UndoConnectKind = uckMultiEdit;
                FOldEditConnectKind = eckMultiEdit;
                Changed = true;
                if (!FStopAddUndo && U) U->UndoAddEdit(R, eckMultiEdit);
            }
        } catch (const std::exception& E) {
            // What was applied is recorded; the tables follow the text below.
            RaiseErrorMessage(u"編集エラー", u"TEditWorkEdit.ExecuteEditPieces", Utf8ToString(E.what()));
        }
    }
    if (!Changed) return false;
    RefreshAllPanesAfterBulkEdit();
    return true;
}

void TEditWorkEdit::RefreshAllPanesAfterBulkEdit() {
    TWork& W = *FWork;
    const auto Refresh = [&](TWork* P) {
        P->StartEnd->RefreshViewStartEndLineNo();
        P->Caret->SetCaret(P->Caret->StringPointToCaret(P->Caret->StringPoint()));
        P->Caret->ReCalcCaret();
        if (P->Select) P->Select->ClearSelect(false);
        if (FWin) FWin->RefreshView(P, true, true, true, false, true);
        P->Analyze->AllCharCountDone = false;
    };
    if (FWin) {
        FWin->AnalyzeAllWork();
        // In node-only mode the edit range stays the caret's node.
        if (W.WorkStyle.NodeOnlyMode) {
            W.StartEnd->RefreshEditStartEndStringNo(W.Caret->StringPoint().StringNo);
            W.Analyze->AnalyzeLineInfo();
            W.StartEnd->RefreshEditStartEndLineNo();
        }
        for (int32_t P = wpMain; P <= FWin->FHighWorkPain; ++P) {
            TWork* Other = FWin->GetWork(static_cast<TWorkPain>(P));
            if (Other && Other->TextFile == W.TextFile) Refresh(Other);
        }
        if (auto* D = dynamic_cast<TPartsDocumentInfo*>(FWin->DocumentInfo)) D->RefreshDocumentInfo();
    } else {
        W.Analyze->AnalyzeAll();
        Refresh(&W);
    }
    ExecuteModified();
}

void TEditWorkEdit::EndMultiEdit() {
    if (FMultiEditDepth > 0) return;
    if (TEditUndo* U = Undo()) U->MultiEditDone();
}

bool TEditWorkEdit::GetTargetRange(RStringPoint& StartSP, RStringPoint& EndSP) const {
    if (!FWork) return false;
    TWork& W = *FWork;
    if (W.Select && W.Select->Selected()) {
        W.Select->GetSelectStartEndStringPoint(StartSP, EndSP);
        return true;
    }
    const TEditWorkStartEnd& SE = *W.StartEnd;
    if (SE.FEditStartStringNo < 0 || SE.FEditEndStringNo < SE.FEditStartStringNo) return false;
    StartSP = RStringPoint{1, SE.FEditStartStringNo};
    EndSP = RStringPoint{W.Analyze->StringTextLength(SE.FEditEndStringNo) + 1, SE.FEditEndStringNo};
    return true;
}

AEditPiece TEditWorkEdit::MapTargetStrings(const std::function<String(const String& S, const ABoolean& H, int32_t From,
                                                                       int32_t To)>& Map) const {
    AEditPiece Pieces;
    RStringPoint S, E;
    if (!GetTargetRange(S, E)) return Pieces;
    TEditWorkAnalyze& A = *FWork->Analyze;
    for (int32_t N = S.StringNo; N <= E.StringNo; ++N) {
        const String T = A.StringNoText(N);
        const int32_t From = N == S.StringNo ? S.ElementIndex : 1;
        const int32_t To = N == E.StringNo ? E.ElementIndex : Len(T) + 1;
        if (To <= From) continue;
        const ABoolean H = A.GetHiddenElements(N, pnBody);
        const String New = Map(T, H, From, To);
        if (New == T) continue;
        // The changed part only: the piece runs from the first to the last differing element.
        int32_t Head = 0;
        while (Head < Len(T) && Head < Len(New) && T[static_cast<size_t>(Head)] == New[static_cast<size_t>(Head)]) ++Head;
        int32_t Tail = 0;
        while (Tail < Len(T) - Head && Tail < Len(New) - Head &&
               T[static_cast<size_t>(Len(T) - 1 - Tail)] == New[static_cast<size_t>(Len(New) - 1 - Tail)])
            ++Tail;
        Pieces.push_back({RStringPoint{Head + 1, N}, RStringPoint{Len(T) - Tail + 1, N},
                          New.substr(static_cast<size_t>(Head), static_cast<size_t>(Len(New) - Tail - Head))});
    }
    return Pieces;
}

// --- Replace ------------------------------------------------------------------------------------

void TEditWorkEdit::Replace(const String& FindText, const String& ReplaceText, const SFindOption& FindOptions,
                            bool WriterOptions) {
    TWork* Work = nullptr;
    if (FindText.empty() || !CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    TEditWorkAnalyze& A = *W.Analyze;
    RStringPoint S, E;
    if (!GetTargetRange(S, E)) return;
    TStopDrawScope Draw(FWin);
    AEditPiece Pieces;
    for (int32_t N = S.StringNo; N <= E.StringNo; ++N) {
        const String& T = A.TextList->Strings(N);
        // Most strings hold no match: their hidden markup is not looked up. A match that starts on
        // hidden markup is dropped afterwards, as the search drops it (it goes on behind a
        // rejected candidate either way).
        ARange Matches = WriterOptions ? FindAllTextRangesFolding(FindText, T, FindOptions)
                                       : FindAllTextRanges(FindText, T, FindOptions);
        if (Matches.empty()) continue;
        const ABoolean Hidden = A.GetHiddenElements(N, pnBody);
        const RHiddenElements H(Hidden);
        std::erase_if(Matches, [&](const RRange& M) { return H.At(M.StartPosition); });
        // Each match's own span: a folded match (ガ over ｶﾞ) need not be as long as the find text.
        for (const RRange& R : Matches) {
            const int32_t From = R.StartPosition, To = R.EndPosition + 1;
            if (N == S.StringNo && From < S.ElementIndex) continue;
            if (N == E.StringNo && To > E.ElementIndex) continue;
            Pieces.push_back({RStringPoint{From, N}, RStringPoint{To, N}, ReplaceText});
        }
    }
    if (Pieces.empty()) return;
    // A replacement that holds a line break splits the runs it lands in as a typed break does:
    // each closes before the break and opens again after it. (The pieces are read against the
    // text as it stands; several in one string stay right, as they are applied from the last.)
    if (W.WorkStyle.VlMarkupEnable && ReplaceText.find(u"\r\n") != String::npos)
        for (REditPiece& P : Pieces) AdjustVlMarkupOfMultiLineInput(P.DelStartSP, P.DelEndSP, P.InputStr);
    if (!ExecuteEditPieces(Pieces)) return;
    ++FReplaceCount;
    W.Caret->CenteringJumpStringPoint(RStringPoint{1, Pieces.back().DelStartSP.StringNo});
    ReflectNewScrollVolumeToLastTask();
    EndMultiEdit();
}

// --- Conversion ---------------------------------------------------------------------------------

void TEditWorkEdit::ConvertExecute(int32_t Kind) {
    TWork* Work = nullptr;
    if (!CanEdit(true, true, false, Work)) return;
    TWork& W = *FWork;
    TEditWorkAnalyze& A = *W.Analyze;
    RStringPoint S, E;
    W.Select->GetSelectStartEndStringPoint(S, E);
    const auto Convert = [Kind](const String& P) { return ConvertCharType(P, Kind); };
    if (W.Select->BoxSelectMode()) {
        // A box converts its own columns only, piece by piece, as one step.
        AEditPiece Pieces;
        for (const RBoxPositions& P : W.Select->GetBoxSelectStringPoints()) {
            const String T = A.StringNoText(P.StringNo);
            const String Mapped = MapVisible(T, A.GetHiddenElements(P.StringNo, pnBody), P.StartElement, P.EndElement, Convert);
            const String New = Mapped.substr(static_cast<size_t>(P.StartElement - 1),
                                             Mapped.size() - (T.size() - static_cast<size_t>(P.EndElement - 1)) -
                                                 static_cast<size_t>(P.StartElement - 1));
            if (New != P.Text)
                Pieces.push_back({RStringPoint{P.StartElement, P.StringNo}, RStringPoint{P.EndElement, P.StringNo}, New});
        }
        if (ExecuteEditPieces(Pieces)) EndMultiEdit();
        return;
    }
    // Only the visible text converts: the tags of own markup keep their half-width brackets.
    String New;
    for (int32_t N = S.StringNo; N <= E.StringNo; ++N) {
        const String T = A.StringNoText(N);
        const int32_t From = N == S.StringNo ? S.ElementIndex : 1;
        const int32_t To = N == E.StringNo ? E.ElementIndex : Len(T) + 1;
        const String Mapped = MapVisible(T, A.GetHiddenElements(N, pnBody), From, To, Convert);
        const int32_t Kept = Len(T) - To + 1;
        if (N > S.StringNo) New += u"\r\n";
        New += Mapped.substr(static_cast<size_t>(From - 1), Mapped.size() - static_cast<size_t>(From - 1 + Kept));
    }
    if (New == RangeText(A, S, E)) return;
    ExecuteEdit(S, E, S, New, eckNormal);
}

void TEditWorkEdit::ConvertZen() { ConvertExecute(0); }
void TEditWorkEdit::ConvertHan() { ConvertExecute(1); }
void TEditWorkEdit::ConvertHira() { ConvertExecute(2); }
void TEditWorkEdit::ConvertKata() { ConvertExecute(3); }
void TEditWorkEdit::ConvertUpcase() { ConvertExecute(4); }
void TEditWorkEdit::ConvertLowcase() { ConvertExecute(5); }

// --- Character-type unification -----------------------------------------------------------------

void TEditWorkEdit::CharTypeUnity() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    RCharTypeUnityOption O;
    IniTextToCharTypeUnityOption(O, AppOption().CharTypeUnityOption);
    O.Decimal = ctudNone;
    if (!ExecuteDialogCharTypeUnity(FWin ? FWin->Form() : nullptr, O)) return;
    CharTypeUnityExecute(O);
    AppOption().CharTypeUnityOption = CharTypeUnityOptionToIniText(O);
}

void TEditWorkEdit::CharTypeUnityExecute(const RCharTypeUnityOption& O) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TStopDrawScope Draw(FWin);
    {
        // Every pass is a part of one undo step.
        ++FMultiEditDepth;
        struct TDepth {
            int32_t& D;
            ~TDepth() { --D; }
        } Depth{FMultiEditDepth};
        CharTypeUnityPasses(O);
    }
    EndMultiEdit();
}

void TEditWorkEdit::CharTypeUnityPasses(const RCharTypeUnityOption& O) {

    // A pass of single characters: each visible element found in From becomes the same place of To.
    const auto CharPass = [&](const String& From, const String& To) {
        ExecuteEditPieces(MapTargetStrings([&](const String& S, const ABoolean& H, int32_t A, int32_t B) {
            return MapVisible(S, H, A, B, [&](const String& P) {
                String R = P;
                for (Char& C : R)
                    if (const size_t I = From.find(C); I != String::npos) C = To[I];
                return R;
            });
        }));
    };
    const auto DigitRunPass = [&](bool TwoDigitsHalf) {
        // Runs of digits (either width, hidden markup between them ignored): with the one-digit
        // rule a single digit is full width and longer runs half width; with the two-digit rule
        // runs of exactly two are half width and all others full width.
        ExecuteEditPieces(MapTargetStrings([&](const String& S, const ABoolean& H, int32_t A, int32_t B) {
            String R = S;
            const int32_t L = Len(S);
            for (int32_t I = 1; I <= L;) {
                if (Hidden(H, I) || !IsDigitKind(S, I)) {
                    ++I;
                    continue;
                }
                std::vector<int32_t> Run;
                int32_t J = I;
                while (J != 0 && IsDigitKind(S, J)) {
                    Run.push_back(J);
                    J = NextVisible(H, J, L);
                }
                const int32_t N = static_cast<int32_t>(Run.size());
                const bool Half = TwoDigitsHalf ? N == 2 : N >= 2;
                for (int32_t P : Run) {
                    if (P < A || P >= B) continue;
                    Char& C = R[static_cast<size_t>(P - 1)];
                    if (Half) {
                        if (const size_t K = ZenkakuDigits.find(C); K != String::npos) C = HankakuDigits[K];
                    } else if (const size_t K = HankakuDigits.find(C); K != String::npos) {
                        C = ZenkakuDigits[K];
                    }
                }
                I = Run.back() + 1;
            }
            return R;
        }));
    };

    switch (O.Number) {
        case ctunAllHankaku: CharPass(ZenkakuDigits, HankakuDigits); break;
        case ctunAllZenkaku: CharPass(HankakuDigits, ZenkakuDigits); break;
        case ctunOneCharZenkaku: DigitRunPass(false); break;
        case ctunTwoCharHankaku: DigitRunPass(true); break;
        case ctunKanjiNumber:
            CharPass(HankakuDigits, KanjiDigits);
            CharPass(ZenkakuDigits, KanjiDigits);
            break;
        case ctunDaijiNumber:
            CharPass(HankakuDigits, DaijiDigits);
            CharPass(ZenkakuDigits, DaijiDigits);
            CharPass(u"十", u"拾");
            break;
        default: break;
    }
    if (O.Alphabet == ctuHankaku) CharPass(ZenkakuLetters(), HankakuLetters());
    else if (O.Alphabet == ctuZenkaku) CharPass(HankakuLetters(), ZenkakuLetters());
    if (O.Katakana != ctuNone) {
        const bool ToHalf = O.Katakana == ctuHankaku;
        ExecuteEditPieces(MapTargetStrings([&](const String& S, const ABoolean& H, int32_t A, int32_t B) {
            return MapVisible(S, H, A, B, [&](const String& P) {
                return ToHalf ? ZenkakuKatakanaToHankaku(P) : HankakuKatakanaToZenkaku(P);
            });
        }));
    }
    if (O.Symbol != ctusNone) {
        const auto Chosen = [&](int32_t I) {
            return std::find(O.SymbolChars.begin(), O.SymbolChars.end(), I) != O.SymbolChars.end();
        };
        String HalfFrom, HalfTo, FullFrom, FullTo;
        for (int32_t I = 0; I < static_cast<int32_t>(SymbolPairs.size()); ++I) {
            const auto [Full, Half] = SymbolPairs[static_cast<size_t>(I)];
            if (Full == Half) continue;
            bool ToHalf = false, ToFull = false;
            switch (O.Symbol) {
                case ctusAllHankaku: ToHalf = true; break;
                case ctusAllZenkaku: ToFull = true; break;
                case ctusSelectHankaku: ToHalf = Chosen(I); break;
                case ctusSelectZenkaku: ToFull = Chosen(I); break;
                case ctusHankakuZenkaku: ToHalf = Chosen(I), ToFull = !Chosen(I); break;
                default: break;
            }
            if (ToHalf) HalfFrom += Full, HalfTo += Half;
            if (ToFull) FullFrom += Half, FullTo += Full;
        }
        if (!HalfFrom.empty()) CharPass(HalfFrom, HalfTo);
        if (!FullFrom.empty()) CharPass(FullFrom, FullTo);
    }
    if (O.Decimal != ctudNone) {
        static const String Candidates = u".．･・";
        const Char Point = Candidates[static_cast<size_t>(O.Decimal - ctudHankakuDot)];
        ExecuteEditPieces(MapTargetStrings([&](const String& S, const ABoolean& H, int32_t A, int32_t B) {
            String R = S;
            const int32_t L = Len(S);
            const auto Of = [&](int32_t I) { return I >= 1 ? S[static_cast<size_t>(I - 1)] : u'\0'; };
            for (int32_t I = A; I < B; ++I) {
                if (Hidden(H, I) || Candidates.find(Of(I)) == String::npos) continue;
                const int32_t P = PrevVisible(H, I), N = NextVisible(H, I, L);
                const bool Digit = (P && IsDigitKind(S, P)) || (N && IsDigitKind(S, N));
                const auto Both = [&](const String& Set) {
                    return P && N && Set.find(Of(P)) != String::npos && Set.find(Of(N)) != String::npos;
                };
                if (Digit || Both(KanjiDigits) || Both(DaijiDigits)) R[static_cast<size_t>(I - 1)] = Point;
            }
            return R;
        }));
    }
}

// --- Permanent wrapping and the formatted text --------------------------------------------------

void TEditWorkEdit::TargetStringNos(int32_t& First, int32_t& Last) const {
    First = Last = -1;
    if (!FWork) return;
    if (FWork->Select && FWork->Select->Selected()) {
        RStringPoint S, E;
        FWork->Select->GetSelectStartEndStringPoint(S, E);
        First = S.StringNo;
        Last = E.StringNo;
    } else {
        First = Last = FWork->Caret->StringPoint().StringNo;
    }
}

void TEditWorkEdit::Restore() {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    TEditWorkAnalyze& A = *W.Analyze;
    int32_t First, Last;
    TargetStringNos(First, Last);
    if (First < 0) return;
    TFlagScope Restoring(FRestoring);
    TStopDrawScope Draw(FWin);
    AEditPiece Pieces;
    int32_t Lines = 0;
    for (int32_t N = First; N <= Last; ++N) {
        const int32_t L0 = A.LineInfoList()->StringNoToLineNo(N);
        const int32_t Count = A.LineCountOfString(N);
        Lines += std::max(Count, 1);
        if (L0 < 0 || Count <= 1) continue;
        const String Old = A.StringNoText(N);
        const bool Own = W.WorkStyle.VlMarkupEnable;
        // Inside an Aozora indent block every new string is indented by the block again: the
        // spaces written are only what a line had beyond the first-line indent its new string gets
        // (the block's state is carried over the strings before, then over the new strings).
        const bool Aozora = W.WorkStyle.AozoraMarkupEnable;
        RAozoraBlock Block;
        if (Aozora) {
            Block.Init();
            for (int32_t S = 0; S < N; ++S) AnalyzeAozoraBlock(A.StringNoText(S), Block);
        }
        String New;
        for (int32_t L = L0; L < L0 + Count; ++L) {
            String Text = A.LineText(L);
            int32_t Indent = A.LineInfoList()->IndentHankakuLength(L);
            if (Aozora) {
                AnalyzeAozoraBlock(Text, Block);
                const RIndent& I = Block.JisageIndent;
                if (I.Enable) Indent -= I.TopIndentEnable ? I.TopIndentHankakuLength : I.IndentHankakuLength;
            }
            const String Spaces = Indent > 0 ? String(static_cast<size_t>(Indent), u' ') : String();
            // Own markup stays well-formed: the paragraph tag keeps the head of the first string
            // (the spaces go behind it), and a run cut by a line end closes there and opens
            // again at the next string's head.
            const int32_t TagEnd = Own && L == L0 ? ParagraphTagEndOf(Old) : 0;
            // A kept tag that holds an indent still indents the first string by itself: spaces
            // there would indent its first line twice and wrap it anew.
            const bool TagIndents = TagEnd > 0 && GetVlMarkupParagraphInfo(Old).Indent.Enable;
            String Line = TagEnd > 0 ? Elements(Text, 1, TagEnd + 1) + (TagIndents ? String() : Spaces) +
                                           Elements(Text, TagEnd + 1, INT32_MAX)
                                     : Spaces + Text;
            if (Own && L > L0)
                for (const RVlMarkupInfo& R : EditText::RunsAt(Old, A.LineInfoList()->StartElement(L)))
                    if (R.MarkupHeaderEndElement < A.LineInfoList()->StartElement(L))
                        Line = EditText::HeaderText(Old, R) + Line;
            if (Own && L < L0 + Count - 1) {
                const int32_t Cut = A.LineInfoList()->StartElement(L + 1);
                for (const RVlMarkupInfo& R : EditText::RunsAt(Old, Cut))
                    if (R.MarkupHeaderEndElement < Cut) Line += EditText::FooterText(Old, R);
            }
            New += Line;
            if (L < L0 + Count - 1) New += u"\r\n";
        }
        Pieces.push_back({RStringPoint{1, N}, RStringPoint{A.StringTextLength(N) + 1, N}, New});
    }
    if (ExecuteEditPieces(Pieces)) {
        // The converted block runs from the first target string over as many strings as it had
        // view lines; the caret goes to the end of its last string.
        const int32_t End = std::min(First + Lines - 1, A.StringCount() - 1);
        W.Caret->ReJumpStringPoint(RStringPoint{A.StringTextLength(End) + 1, End});
        EndMultiEdit();
    }
}

String TEditWorkEdit::GetRestoreText(const RStringPoint& StartSP, const RStringPoint& EndSP, bool InsertReturn,
                                     bool InsertIndent, bool HeadingNo, bool WithZenkakuSpace) const {
    if (!FWork || StartSP.StringNo < 0 || EndSP.StringNo < StartSP.StringNo) return String();
    TWork& W = *FWork;
    TEditWorkAnalyze& A = *W.Analyze;
    THeadingInfoList* Headings = A.HeadingInfoList();
    String Out;
    bool FirstOutput = true;
    for (int32_t N = StartSP.StringNo; N <= EndSP.StringNo && N < A.StringCount(); ++N) {
        if (A.StringTextLength(N) == 0) {
            Out += u"\r\n";
            FirstOutput = false;
            continue;
        }
        const int32_t L0 = A.LineInfoList()->StringNoToLineNo(N);
        const int32_t Count = A.LineCountOfString(N);
        if (L0 < 0) continue;
        const bool IsHeading = Headings && A.StringInfoList()->IsHeading(N);
        for (int32_t L = L0; L < L0 + Count; ++L) {
            const bool ParagraphTop = L == L0;
            const bool StartsLine = FirstOutput || InsertReturn || ParagraphTop;
            if (!FirstOutput && StartsLine) Out += u"\r\n";
            FirstOutput = false;
            int32_t NameLength = -1;
            if (InsertIndent) {
                if (W.Now.IsScenario && ParagraphTop) {
                    NameLength = SerifuNameCharLength(A.StringNoText(N), W.WorkStyle.SerifuAcrossMultiStringEnable,
                                                      W.Now.MarkupStatus);
                    if (NameLength == 1) Out += GetSpaceText(2, !WithZenkakuSpace);
                }
                if (NameLength <= 0 && StartsLine) {
                    const int32_t Indent = A.LineInfoList()->IndentHankakuLength(L);
                    if (Indent > 0) Out += GetSpaceText(Indent, !WithZenkakuSpace);
                }
            }
            String Text = A.ViewLineText(L);
            if (HeadingNo && IsHeading && ParagraphTop) {
                if (W.HeadingIsSceneNumber && Headings->SceneHashiraKind(N) == hkNoNumber) {
                    Out += u"□";
                    if (Text.rfind(u"　", 0) != 0) Out += GetSpaceText(2, !WithZenkakuSpace);
                } else {
                    Out += IntToZenkakuText(Headings->StringNoToHeadingNo(N, W.HeadingIsSceneNumber) + 1) +
                           GetSpaceText(2, !WithZenkakuSpace);
                }
            }
            if ((NameLength == 1 || NameLength == 2) && !Text.empty()) {
                const size_t C = static_cast<size_t>(std::max(1, GetCharElementLength(Text, 1)));
                Text = Text.substr(0, C) + u"　" + Text.substr(C);
            }
            Out += Text;
        }
    }
    return Out;
}

TStringList* TEditWorkEdit::GetRestoreTexts(bool InsertReturnEnable, bool InsertIndentEnable, bool HeadingNoEnable,
                                            bool WithZenkakuSpace) {
    FRestoreTexts.Clear();
    if (!FWork) return &FRestoreTexts;
    const TEditWorkStartEnd& SE = *FWork->StartEnd;
    if (SE.FEditStartStringNo < 0) return &FRestoreTexts;
    const String T = GetRestoreText(RStringPoint{1, SE.FEditStartStringNo},
                                    RStringPoint{FWork->Analyze->StringTextLength(SE.FEditEndStringNo) + 1, SE.FEditEndStringNo},
                                    InsertReturnEnable, InsertIndentEnable, HeadingNoEnable, WithZenkakuSpace);
    for (const String& L : SplitText(T, u"\r\n")) FRestoreTexts.Add(L);
    return &FRestoreTexts;
}

void TEditWorkEdit::RestoreCopy(bool AllText, bool InsertReturnEnable, bool InsertIndentEnable, bool HeadingNoEnable,
                                bool WithZenkakuSpace) {
    if (!FWork) return;
    RStringPoint S, E;
    if (AllText) {
        const TEditWorkStartEnd& SE = *FWork->StartEnd;
        if (SE.FEditStartStringNo < 0) return;
        S = RStringPoint{1, SE.FEditStartStringNo};
        E = RStringPoint{FWork->Analyze->StringTextLength(SE.FEditEndStringNo) + 1, SE.FEditEndStringNo};
    } else {
        if (!FWork->Select || !FWork->Select->Selected()) return;
        FWork->Select->GetSelectStartEndStringPoint(S, E);
    }
    const String T = GetRestoreText(S, E, InsertReturnEnable, InsertIndentEnable, HeadingNoEnable, WithZenkakuSpace);
    if (!T.empty()) TextToClipboard(T);
}

void TEditWorkEdit::RestoreCopyAll(bool InsertReturnEnable, bool InsertIndentEnable, bool HeadingNoEnable,
                                   bool WithZenkakuSpace) {
    if (!FWork) return;
    TWork& W = *FWork;
    {
        TStopDrawScope Draw(FWin);
        const bool Fast = W.Now.HighSpeedScrollPaperEnable;
        W.Now.HighSpeedScrollPaperEnable = false;
        const RStringPoint Caret = W.Caret->StringPoint();
        const RScrollVolume Scroll = W.Scroll ? W.Scroll->ScrollVolume() : RScrollVolume{};
        RestoreCopy(true, InsertReturnEnable, InsertIndentEnable, HeadingNoEnable, WithZenkakuSpace);
        if (W.Select) W.Select->ClearSelect(false);
        W.Caret->JumpStringPoint(Caret, cdNone, mcLeap);
        if (W.Scroll) W.Scroll->SetScrollVolume(Scroll);
        W.Now.HighSpeedScrollPaperEnable = Fast;
    }
    OnMessage(u"全文を整形してコピーしました。");
}

// --- Joining paragraphs ---------------------------------------------------------------------------

void TEditWorkEdit::Connect(bool DeleteSpace) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    TWork& W = *FWork;
    TEditWorkAnalyze& A = *W.Analyze;
    int32_t First, Last;
    TargetStringNos(First, Last);
    if (First < 0) return;
    TFlagScope Restoring(FRestoring);
    TStopDrawScope Draw(FWin);
    String Joined;
    for (int32_t N = First; N <= Last; ++N) {
        String T = A.StringNoText(N);
        const ABoolean H = A.GetHiddenElements(N, pnBody);
        // Only visible blanks go: a blank inside a tag (a font name) or a note text stays.
        if (DeleteSpace) {
            String Kept;
            for (int32_t I = 1; I <= Len(T); ++I) {
                const Char C = T[static_cast<size_t>(I - 1)];
                if ((C == u' ' || C == u'\u3000') && !Hidden(H, I)) continue;
                Kept += C;
            }
            T = Kept;
        }
        if (N > First && W.WorkStyle.VlMarkupEnable) {
            // A joined paragraph's own tag has no place inside a paragraph; its runs take ids
            // after those of the text before it.
            if (T.rfind(u"[=", 0) == 0) {
                const RVlMarkupParagraphInfo P = GetVlMarkupParagraphInfo(T);
                if (P.Enable) T = Elements(T, P.EndElement + 1, Len(T) + 1);
            }
            RenumberVlMarkupRuns(std::max(MaxVlMarkupRunNumber(Joined), 0) + 1, T);
        }
        Joined += T;
    }
    const RStringPoint S{1, First}, E{A.StringTextLength(Last) + 1, Last};
    if (Joined == RangeText(A, S, E)) return;
    ExecuteEdit(S, E, S, Joined, eckNormal);
    W.Caret->JumpStringPoint(RStringPoint{A.StringTextLength(First) + 1, First}, cdNone, mcNormal);
}

// --- Script layout ------------------------------------------------------------------------------

void TEditWorkEdit::RestoreScenario(bool ExecuteTogakiRenketu, bool ExecuteSerifuRenketu) {
    TWork* Work = nullptr;
    if (!CanEdit(true, false, false, Work)) return;
    if (!ExecuteDialogOkCancel(FWin ? FWin->Form() : nullptr,
                               u"シナリオ整形を実行します。よろしいですか？\r\n※アンドゥも可能です。"))
        return;
    TWork& W = *FWork;
    TEditWorkAnalyze& A = *W.Analyze;
    const TEditWorkStartEnd& SE = *W.StartEnd;
    if (SE.FEditStartStringNo < 0) return;
    const auto EditRange = [&](RStringPoint& S, RStringPoint& E) {
        S = RStringPoint{1, SE.FEditStartStringNo};
        E = RStringPoint{A.StringTextLength(SE.FEditEndStringNo) + 1, SE.FEditEndStringNo};
    };
    RStringPoint S, E;
    EditRange(S, E);
    const String Remembered = RangeText(A, S, E);
    bool Replaced = false;
    // Whatever fails inside, the remembered text is back and later edits are recorded again.
    struct TGuard {
        TEditWorkEdit& Ed;
        bool& Replaced;
        const String& Text;
        std::function<void()> PutBack;
        ~TGuard() {
            if (Replaced) PutBack();
            Ed.FStopAddUndo = false;
        }
    } Guard{*this, Replaced, Remembered, [&] {
                RStringPoint S2, E2;
                EditRange(S2, E2);
                Replaced = false;
                ExecuteEdit(S2, E2, S2, Remembered, eckNormal);
            }};
    try {
        TStringList List;
        for (const String& L : SplitText(Remembered, u"\r\n")) List.Add(L);
        RestoreScenarioTexts(&List, ExecuteTogakiRenketu, ExecuteSerifuRenketu, W.WorkStyle.BatuSpaceCharLength,
                             W.Now.MarkupStatus);
        TStopDrawScope Draw(FWin);
        if (W.Now.PaperVisible) {
            FStopAddUndo = true;
            Replaced = true;
            ExecuteEdit(S, E, S, JoinLines(List), eckNormal);
            if (OnScenarioLaidOut) OnScenarioLaidOut();
            AdjustScenarioHeadingsToPartitions();
            EditRange(S, E);
            const String Adjusted = RangeText(A, S, E);
            List.Clear();
            for (const String& L : SplitText(Adjusted, u"\r\n")) List.Add(L);
            while (List.Count() > 0 && List[List.Count() - 1].empty()) List.Delete(List.Count() - 1);
            Guard.PutBack();
            FStopAddUndo = false;
        }
        W.Caret->CaretTop();
        EditRange(S, E);
        const String New = JoinLines(List);
        if (New != Remembered) ExecuteEdit(S, E, S, New, eckNormal);
        W.Caret->JumpStringPoint(RStringPoint{1, 0}, cdNone, mcNormal);
        if (FWin) FWin->RefreshView(FWork, false, false, true, false, false);
    } catch (const std::exception& Ex) {
        if (Replaced) Guard.PutBack();
        FStopAddUndo = false;
        RaiseErrorMessage(u"文字リストエラー", u"TEditWorkEdit.RestoreScenario", Utf8ToString(Ex.what()));
    }
}

void TEditWorkEdit::AdjustScenarioHeadingsToPartitions() {
    TWork& W = *FWork;
    TEditWorkAnalyze& A = *W.Analyze;
    const int32_t L = W.WorkStyle.LineCountInPartition > 0 ? W.WorkStyle.LineCountInPartition : 17;
    // A scene heading never opens a partition's second line behind an empty line, and never
    // stands on its second-last line followed by one: that empty line goes.
    for (int32_t LineNo = 0; LineNo < A.LineCount(); ++LineNo) {
        const int32_t N = A.LineInfoList()->LineNoToStringNo(LineNo);
        if (N < 0 || SceneHashiraMarkIndex(A.StringNoText(N), W.Now.MarkupStatus) == 0) continue;
        const int32_t Top = A.LineInfoList()->StringNoToLineNo(N);
        const bool EndsString = LineNo == Top + A.LineCountOfString(N) - 1;
        if (N > 0 && LineNo == Top && LineNo % L == 1) {
            ExecuteEdit(RStringPoint{1, N - 1}, RStringPoint{1, N}, RStringPoint{1, N - 1}, String(), eckNormal);
        } else if (N < A.StringCount() - 2 && LineNo % L == L - 1 && EndsString) {
            ExecuteEdit(RStringPoint{1, N + 1}, RStringPoint{1, N + 2}, RStringPoint{1, N + 1}, String(), eckNormal);
        }
    }
}
