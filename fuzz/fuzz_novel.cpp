// The web-novel notations of every site: the runs read, the marks hidden and plain text. What a
// site hides must be exactly what its plain text loses.

#include "FuzzText.h"
#include "document/Unit_AozoraMarkup.h"
#include "document/Unit_NovelMarkup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size == 0) return 0;
    // The first byte picks the site, and whether Aozora notes are hidden first as the view does
    // with both notations on.
    const uint8_t Pick = Data[0];
    const String S = FuzzText(Data + 1, Size - 1);
    const int32_t Len = static_cast<int32_t>(S.size());
    RMarkupStatus Status;
    Status.Reflect(false, (Pick & 0x80) != 0, true, static_cast<TNovelKind>(Pick % TNovelKindCount));

    ABoolean Before;
    if (Status.AozoraMarkupEnable) MakeAozoraHiddenElements(S, Before);
    for (const RNovelMarkupInfo& Info : GetNovelMarkupInfos(S, Status, Before)) {
        FuzzCheck(Info.Enable && Info.NovelKind == Status.NovelKind);
        FuzzCheck(Info.TargetStartElement >= 1 && Info.TargetStartElement <= Info.TargetEndElement &&
                  Info.TargetEndElement <= Len);
        FuzzCheck(Info.MarkupKind == nlmkBoten ? Info.BotenKind == btMaruBoten : !Info.RubiText.empty());
    }
    ForSomePlaces(S, Pick, [&](int32_t P) { GetNovelBotenInfoOfPosition(S, P, Before); });

    ABoolean Hidden;
    const int32_t Count = MakeNovelHiddenElements(S, Status, Hidden);
    FuzzCheck(Hidden.size() == S.size() + 1);
    String Visible;
    int32_t Flagged = 0;
    for (int32_t I = 1; I <= Len; ++I) {
        if (Hidden[static_cast<size_t>(I)]) ++Flagged;
        else Visible += S[static_cast<size_t>(I - 1)];
    }
    FuzzCheck(Flagged <= Count);
    String Plain = S;
    DeleteNovelMarkup(Status, Plain);
    FuzzCheck(Plain == Visible);
    return 0;
}
