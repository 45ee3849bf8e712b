// What the notations share: marker spans with markers taken from the input, the body start,
// the hidden-element array and plain text with every notation on, and heading recognition.

#include "FuzzText.h"
#include "document/Unit_Markup.h"
#include "document/Unit_MarkupSpan.h"
#include "platform/Vcl_StringList.h"

namespace {

// Marker pairs the notations use, and a few that overlap themselves or each other.
const char16_t* const Markers[][2] = {
    {u"《", u"》"}, {u"［＃", u"］"}, {u"[<", u"]"}, {u"[>", u"]"}, {u"[=", u"]"}, {u"《《", u"》》"},
    {u"｜", u""},   {u"〔", u"〕"},   {u"(", u"("},   {u"aa", u"a"},  {u"", u"》"},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size == 0) return 0;
    // The first byte picks the markers and the notations; the rest is the string.
    const uint8_t Pick = Data[0];
    const String S = FuzzText(Data + 1, Size - 1);

    const auto& M = Markers[Pick % (sizeof(Markers) / sizeof(Markers[0]))];
    const String Start = M[0];
    const String End = M[1];
    for (bool Nest : {false, true}) {
        ABoolean Hidden(S.size() + 1, false);
        const int32_t Count = MarkEnclosedSpans(S, Start, End, Nest, Hidden);
        int32_t Flagged = 0;
        for (bool F : Hidden) Flagged += F ? 1 : 0;
        FuzzCheck(Flagged <= Count);
        String T = S;
        DeleteEnclosedTexts(Start, End, Nest, T);
        FuzzCheck(T.size() <= S.size());
    }
    for (const RRange& Span : FindEnclosedSpans(S, Start, End))
        FuzzCheck(Span.StartPosition >= 1 && Span.StartPosition <= Span.EndPosition &&
                  Span.EndPosition <= static_cast<int32_t>(S.size()));

    RMarkupStatus Status;
    Status.Reflect((Pick & 0x10) != 0, (Pick & 0x20) != 0, (Pick & 0x40) != 0,
                   static_cast<TNovelKind>((Pick >> 3) % TNovelKindCount));
    const TStringList Levels(AString{u"□", u"□□", u"□□□"});
    const TStringList Folded(AString{u"■", u"■■"});
    const ABoolean Hidden =
        MakeHiddenElements(S, &Levels, &Folded, nullptr, nullptr, u"□■◇◆○●", true, Status);
    FuzzCheck(Hidden.empty() || Hidden.size() == S.size() + 1);
    FuzzCheck(BodyTopElement(S, Status) >= 1);

    String Plain = S;
    DeleteMarkup(Status, Plain);
    const String Prev = u" 　(（[［【〈《〔";
    const String Next = u" 　)）]］】〉》〕.．、";
    String Heading = S;
    DeleteMarkupAndHeaders(1, static_cast<int32_t>(S.size()), &Levels, &Folded, nullptr, nullptr,
                           u"□■", Prev, Next, true, false, true, Status, Heading);
    int32_t Level = 0, HeaderLength = 0, Number = 0;
    bool IsFolded = false, IsChecked = false;
    GetLevelHeaderInfo(S, &Levels, &Folded, nullptr, nullptr, Status, Level, HeaderLength,
                       IsFolded, IsChecked);
    OneCharHeaderKind(S, u"□■◇◆○●", Status);
    String NextHeader;
    AnalyzeNumberHeader(S, Prev, Next, 1, true, false, true, Status, Number, HeaderLength, NextHeader);
    GetNumberHeaderInfo(S, Prev, Next, true, false, Status, Number, NextHeader);
    SceneHashiraMarkIndex(S, Status);
    String Scene = S;
    DeleteSceneHashiraMark(Status, Scene);
    return 0;
}
