// The whole application ini file as the program reads it at start: any bytes in its place
// (UTF-16 or not, any sections, keys and values, records and styles) are read into the options
// without a fault; what is then written reads back into the same options, so a second write gives
// the same file.

#include "FuzzFiles.h"
#include "FuzzText.h"
#include "platform/Vcl_IniFile.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_OptionIni.h"

namespace {

// The folders the options make when missing stay inside the scratch folder.
void KeepFoldersInside(TMemIniFile& Ini) {
    const FuzzScratch& S = FuzzScratch::Get();
    for (TOptionIndex Option : {oiDefaultDocumentPath, oiFileOptionPath, oiBackupPath, oiTrashPath, oiImagePath,
                                oiEmojiCashFilePath})
        Ini.WriteString(u"Option", OptionIndexToIniKey(Option, 0), S.Name("docs/") + OptionIndexToIniKey(Option, 0) + u"/");
}

String ReadAndWrite(TMemIniFile& Ini) {
    KeepFoldersInside(Ini);
    String Text;
    {
        TAppOption Option(&Ini);
        Option.AppIniPath = FuzzScratch::Get().Name("data/");
        Option.ReadIniAppOption();
        Option.WriteIniAppOption();
        Text = Ini.FileText();
        // Nothing more is written at the end.
        Option.ExecutedAppOpionIni = true;
    }
    return Text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    TMemIniFile File(FuzzScratch::Get().Write("data/Vellumo3.ini", Data, Size));
    if (File.LoadFailed()) return 0;
    // Read from the file's bytes; written only in memory (a write to the disk waits for it).
    TMemIniFile Ini(u"");
    Ini.SetFileText(File.FileText());
    const String First = ReadAndWrite(Ini);
    // The written file as the next start reads it.
    TMemIniFile Again(u"");
    Again.SetFileText(First);
    FuzzCheck(ReadAndWrite(Again) == First);
    return 0;
}
