// The Aozora Bunko notation: every reader over the input, with the hidden-element array the view
// would pass, and the paragraph-level state carried over the input read as several strings.

#include "FuzzText.h"
#include "document/Unit_AozoraMarkup.h"

namespace {

bool InText(int32_t Element, int32_t Len) { return Element >= 1 && Element <= Len; }

// A record's text views the string it was read from; only a block's annotation with its
// character codes replaced lives in the array's own table.
bool ViewsString(const RAozoraMarkupInfo& Info, const String& S) {
    if (Info.Text.empty()) return true;
    const Char* Data = Info.Text.data();
    const bool Inside = Data >= S.data() && Data + Info.Text.size() <= S.data() + S.size();
    return Inside || Info.Kind == akRubiLeftRange || Info.Kind == akChukiRange || Info.Kind == akChukiLeftRange;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size == 0) return 0;
    // The first byte picks the writing direction and the seed of the probed places.
    const uint8_t Pick = Data[0];
    const String S = FuzzText(Data + 1, Size - 1);
    const int32_t Len = static_cast<int32_t>(S.size());

    ABoolean Hidden;
    const int32_t Count = MakeAozoraHiddenElements(S, Hidden);
    FuzzCheck(Hidden.size() == S.size() + 1);
    int32_t Flagged = 0;
    for (bool F : Hidden) Flagged += F ? 1 : 0;
    FuzzCheck(Flagged <= Count);

    for (bool LayoutOnly : {false, true}) {
        for (const ABoolean* Mask : {static_cast<const ABoolean*>(&Hidden), static_cast<const ABoolean*>(nullptr)}) {
            const AAozoraMarkupInfo Infos =
                GetAozoraMarkupInfos(S, LayoutOnly, (Pick & 1) != 0, Mask ? *Mask : ABoolean());
            for (const RAozoraMarkupInfo& Info : Infos) {
                FuzzCheck(Info.Enable && Info.Kind >= akGomaBoten && Info.Kind <= akReplaceChar);
                FuzzCheck(Info.Kind != akSmallRight && Info.Kind != akSmallLeft && Info.Kind != akRubi);
                FuzzCheck(ViewsString(Info, S));
                if (Info.Kind == akReplaceChar) {
                    FuzzCheck(!LayoutOnly && Info.TargetStartElement == Info.TargetEndElement &&
                              Info.TargetStartElement >= 0 && Info.TargetStartElement < Len);
                    FuzzCheck(Info.ReplaceChar().size() <= 2);
                } else if (Info.TargetStartElement <= Info.TargetEndElement) {
                    FuzzCheck(InText(Info.TargetStartElement, Len) && InText(Info.TargetEndElement, Len));
                }
            }
            ForSomePlaces(S, Pick, [&](int32_t P) {
                RSmallCharInfoForCharSize Small;
                GetAozoraVerticalRowKind(S, P, Infos, Small);
            });
        }
    }

    for (const RAozoraMarkupInfo& Ruby : GetAozoraRubiInfos(S, Hidden)) {
        FuzzCheck(Ruby.Kind == akRubi && InText(Ruby.TargetStartElement, Len) && ViewsString(Ruby, S));
        FuzzCheck(Ruby.TargetStartElement <= Ruby.TargetEndElement && Ruby.TargetEndElement < Len);
    }
    ForSomePlaces(S, Pick, [&](int32_t P) { GetAozoraRubiInfoOfPosition(S, P, Hidden); });
    for (const RAozoraAccent& Accent : GetAozoraAccents(S, Hidden))
        FuzzCheck(InText(Accent.ElementEndex, Len) && Accent.ReplaceChar.size() == 1);
    for (const RAozoraKunojiten& Mark : GetAozoraKunojitens(S, Hidden))
        FuzzCheck(InText(Mark.ElementIndex, Len - 1) && !Hidden[static_cast<size_t>(Mark.ElementIndex)]);

    // The input as a run of paragraphs (cut at line feeds), each read with the state of the last.
    RAozoraBlock Block;
    Block.Init();
    size_t From = 0;
    for (;;) {
        const size_t Cut = S.find(u'\n', From);
        const String Paragraph = S.substr(From, Cut == String::npos ? String::npos : Cut - From);
        AnalyzeAozoraBlock(Paragraph, Block);
        const RMadomidashi& M = Block.Madomidashi;
        if (M.Enable)
            FuzzCheck(M.MadomidashiTargetStartElement >= 1 &&
                      M.MadomidashiTargetEndElement <= static_cast<int32_t>(Paragraph.size()));
        if (Cut == String::npos) break;
        From = Cut + 1;
    }

    String Plain = S;
    DeleteAozoraMarkup(Plain);
    FuzzCheck(Plain.size() <= S.size());
    ReplaceAozoraGaijiCodes(S);
    JisCodeTextToText(S.substr(0, 7));
    return 0;
}
