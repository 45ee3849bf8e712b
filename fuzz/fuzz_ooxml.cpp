// The filling of a DOCX template's document part: any part a template from anywhere holds, and
// any text, give a well-formed part or a refusal with its reason that leaves the part as it was.
//
// Input: two bytes of options, then the part, then a line "%%" and the document's text (UTF-8).

#include <fstream>
#include <iterator>
#include <string>

#include "FuzzFiles.h"
#include "FuzzText.h"
#include "document/Unit_Ooxml.h"
#include "platform/Vcl_StringList.h"
#include "platform/Vcl_Zip.h"

namespace {

std::string ReadAll(const String& Name) {
    std::ifstream In(StringToUtf8(Name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(In), {});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 2) return 0;
    const uint8_t Flags = Data[0], More = Data[1];
    const std::string Rest(reinterpret_cast<const char*>(Data + 2), Size - 2);
    const size_t Cut = Rest.find("\n%%\n");
    const std::string Part = Rest.substr(0, Cut);
    const std::string Text = Cut == std::string::npos ? std::string() : Rest.substr(Cut + 4);

    const FuzzScratch& S = FuzzScratch::Get();
    const String PartName = S.Write("ooxml/word/document.xml", reinterpret_cast<const uint8_t*>(Part.data()), Part.size());
    const std::string WithMark = "\xEF\xBB\xBF" + Text;
    const String TextName = S.Write("ooxml/text.txt", reinterpret_cast<const uint8_t*>(WithMark.data()), WithMark.size());

    TStringList Synopsis;
    Synopsis.SetText(FuzzText(reinterpret_cast<const uint8_t*>(Text.data()), Text.size() / 4));
    ROoxmlValues V;
    V.IsScript = Flags & 1;
    V.Status = static_cast<TExportPageStatus>((Flags >> 1) % 3);
    if (Flags & 8) V.IntroKinds.Include(dikCover);
    if (Flags & 16) V.IntroKinds.Include(dikSynopsis);
    if (Flags & 32) V.IntroKinds.Include(dikCharacter);
    V.SerifuNameRestore = Flags & 64;
    V.HashiraNextNoEmptyParagraph = Flags & 128;
    V.SceneNumberKind = static_cast<TSceneNumberKind>(More % TSceneNumberKindCount);
    V.IndentHashira = More >> 4 & 3;
    V.IndentTogaki = More >> 6;
    V.IndentSerifu = More >> 2 & 3;
    V.SynopsisLines = &Synopsis;
    V.Title = u"題<&>\"";
    V.Writer = Synopsis.Count() > 0 ? Synopsis[0] : String();
    String Error;
    const bool Ok = FillOoxmlDocument(TextName, PartName, V, Error);
    FuzzCheck(Ok == Error.empty());
    const std::string After = ReadAll(PartName);
    if (Ok) FuzzCheck(IsWellFormedXml(After));
    else FuzzCheck(After == Part);
    return 0;
}
