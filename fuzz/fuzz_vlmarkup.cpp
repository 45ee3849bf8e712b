// Own markup: every reader, writer and editing routine on arbitrary text. Besides crashes and
// hangs, a finding is a written code list that could break its tag or that reads back to
// another code list.

#include "FuzzText.h"
#include "document/Unit_Markup.h"
#include "document/Unit_VlMarkup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const String S = FuzzText(Data, Size);

    ABoolean Hidden(S.size() + 1, false);
    MakeVlMarkupHiddenElements(S, Hidden);
    AVlMarkupInfo Runs = GetVlMarkupInfos(S, Hidden);
    AddVlMarkupMadomidashiRun(S, Runs);
    VlMarkupMayAffectRows(S);
    VlMarkupMayAffectCharSize(S);
    for (const RVlMarkupInfo& Run : Runs) {
        RSmallCharInfoForCharSize Info;
        GetVlMarkupVerticalRowKind(S, Run.TargetStartElement, true, Runs, Info);
        GetVlMarkupVerticalRowKind(S, Run.TargetEndElement, false, Runs, Info);
        Run.TargetStr(S);
    }

    ForSomePlaces(S, static_cast<uint32_t>(Size) * 2654435761u + (Size > 0 ? Data[Size - 1] : 0u), [&](int32_t P) {
        const RVlMarkupInfo Run = GetVlMarkupInfoOfPosition(S, P, 0);
        GetVlMarkupInfoOfPosition(S, P, 1);
        if (Run.Enable) {
            Run.TargetStr(S);
            Copy(S, Run.InnerTextStartElement(), Run.InnerTextLength());
        }
        NoteIndexOfPosition(S, P);
        GetNoteTextOfPosition(S, P);
        GetNoteTargetTextOfPosition(S, P);
        int32_t Start = 0, End = 0;
        GetNoteTextRange(S, P, Start, End);
        String T = S;
        DeleteVlMarkupTagAt(P, T);
        FuzzCheck(T.size() <= S.size());
        T = S;
        DeleteVlMarkupRunsFrom(P, T);
        T = S;
        DeleteVlMarkupRunsBefore(P, T);
    });

    String T = S;
    DeleteVlMarkupTags(T);
    FuzzCheck(T.size() <= S.size());
    T = S;
    RenumberVlMarkupRuns(0, T);
    MaxVlMarkupRunNumber(T);
    ANoteInfo Notes;
    int32_t Count = 0;
    GetVlMarkupNoteInfos(S, 0, 1, Notes, Count);
    FuzzCheck(Count == static_cast<int32_t>(Notes.size()));

    // The input as a code list: the canonical form holds no "]" and is stable. (One pass may
    // still settle a contradiction such as "vr" after "wc", where the later item decides the
    // kind; the second pass is final.)
    const String Codes = NormalizeVlMarkupCodeText(NormalizeVlMarkupCodeText(S));
    FuzzCheck(NormalizeVlMarkupCodeText(Codes) == Codes);
    FuzzCheck(Codes.find(u']') == String::npos);
    RVlMarkupInfo Read;
    CodeTextToVlMarkupInfo(Read, S);
    RVlMarkupInfo Other = Read;
    Other.Purge(Read);
    Other.Merge(Read);
    Read.Include(Other, true);
    Read.Include(Other, false);

    // The paragraph tag: the same for its code list.
    const RVlMarkupParagraphInfo Paragraph = GetVlMarkupParagraphInfo(S);
    RVlMarkupParagraphInfo Again;
    CodeTextToVlMarkupParagraphInfo(Again, S);
    const String ParagraphCodes = VlMarkupParagraphInfoToCodeText(Again);
    RVlMarkupParagraphInfo Back;
    CodeTextToVlMarkupParagraphInfo(Back, ParagraphCodes);
    FuzzCheck(VlMarkupParagraphInfoToCodeText(Back) == ParagraphCodes);
    FuzzCheck(ParagraphCodes.find(u']') == String::npos);
    Again.Marge(Paragraph);
    Again.IsEmpty();
    return 0;
}
