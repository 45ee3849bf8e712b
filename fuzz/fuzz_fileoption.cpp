// A document's option file from anywhere: any bytes in its place are read into the document's
// options without a fault, the bookmarks come out sorted, unique and not negative, and the
// options written back read into the same file again.

#include "FuzzFiles.h"
#include "FuzzText.h"
#include "platform/Vcl_IniFile.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"

namespace {

const String Document = u"/fuzz/本文.txt";

TAppOption& Options() {
    static TAppOption App;
    static bool Ready = false;
    if (!Ready) {
        App.FileOptionPath = FuzzScratch::Get().Name("options/");
        SetAppOption(&App);
        Ready = true;
    }
    return App;
}

// The option file of Document, as the options name it.
const String& OptionFileName() {
    static const String Name = [] {
        Options();
        TEditFileOption Probe;
        Probe.SetOwnerFileNameWithPathWithExt(Document);
        return Probe.OptionFileNameWithPathWithExt();
    }();
    return Name;
}

String FileText(const String& Name) {
    TMemIniFile Ini(Name);
    return Ini.FileText();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    const std::string Name = StringToUtf8(OptionFileName());
    const std::string Relative = Name.substr(FuzzScratch::Get().Folder().size() + 1);
    FuzzScratch::Get().Write(Relative, Data, Size);
    String Written;
    {
        TEditFileOption Option;
        Option.SetOwnerFileNameWithPathWithExt(Document);
        const AInteger Marks = Option.Bookmark()->Integers();
        for (size_t I = 0; I < Marks.size(); ++I) {
            FuzzCheck(Marks[I] >= 0);
            if (I > 0) FuzzCheck(Marks[I - 1] < Marks[I]);
        }
        if (Option.IniFileUnreadable() || !Option.WriteIniFileOption()) return 0;
        Written = FileText(OptionFileName());
    }
    TEditFileOption Again;
    Again.SetOwnerFileNameWithPathWithExt(Document);
    FuzzCheck(Again.WriteIniFileOption());
    FuzzCheck(FileText(OptionFileName()) == Written);
    return 0;
}
