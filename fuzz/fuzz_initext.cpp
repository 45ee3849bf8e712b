// The record texts the application ini file holds (key assignments, last windows, window layouts,
// printer data, export options, line properties, indents, grid colours, stock phrases, and the
// other records stored the same way): any text reads into a record without a fault, and a record
// once written reads back into the same record, so writing it again gives the same text.
//
// Input: one byte choosing the record, then its text.

#include <functional>
#include <vector>

#include "FuzzText.h"
#include "base/Unit_Color.h"
#include "base/Unit_IniText.h"
#include "base/Unit_LineProperty.h"
#include "settings/Edit_AppOption.h"

namespace {

// Reads Text into a fresh record and writes it back.
template <typename R>
std::function<String(const String&)> Through(void (*Read)(R&, const String&), String (*Write)(const R&)) {
    return [Read, Write](const String& Text) {
        R Record{};
        Read(Record, Text);
        return Write(Record);
    };
}

const std::vector<std::function<String(const String&)>>& Records() {
    static const std::vector<std::function<String(const String&)>> List = {
        Through<RKeyData>(IniTextToKeyData, KeyDataToIniText),
        // A text the reader refuses is left out by its callers: nothing of it is written. What
        // the writer makes is never refused.
        [](const String& Text) {
            RLastWindowFile Record;
            if (!IniTextToLastWindowFile(Record, Text)) return String();
            const String Written = LastWindowFileToIniText(Record);
            RLastWindowFile Back;
            FuzzCheck(IniTextToLastWindowFile(Back, Written));
            return Written;
        },
        Through<RWindowLayout>(IniTextToWindowLayout, WindowLayoutToIniText),
        Through<RWindowLayout>(BarTextToWindowLayout, WindowLayoutToBarText),
        Through<RPrinterData>(IniTextToPrinterData, PrinterDataToIniText),
        Through<RUseCount>(IniTextToUseCount, UseCountToIniText),
        Through<RDocumentLocation>(IniTextToDocumentLocation, DocumentLocationToIniText),
        Through<RCharTypeUnityOption>(IniTextToCharTypeUnityOption, CharTypeUnityOptionToIniText),
        Through<RDialogExportPdfOption>(IniTextToExportPdfOption, ExportPdfOptionToIniText),
        Through<RDialogExportOoxmlOption>(IniTextToExportOoxmlOption, ExportOoxmlOptionToIniText),
        Through<RDialogExportImageOption>(IniTextToExportImageOption, ExportImageOptionToIniText),
        Through<RDate>(IniTextToDate, DateToIniText),
        Through<RTime>(IniTextToTime, TimeToIniText),
        Through<RIndent>(IniTextToIndent, IndentToIniText),
        Through<RLeading>(TextToLeading, LeadingToText),
        [](const String& Text) { return LinePropertyToIniText(IniTextToLineProperty(Text)); },
        [](const String& Text) { return GridColorToCommaText(CommaTextToGridColor(Text)); },
        [](const String& Text) { return PhraseToStoredText(StoredTextToPhrase(Text)); },
    };
    return List;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 1) return 0;
    const auto& List = Records();
    const auto& Record = List[Data[0] % List.size()];
    const String Once = Record(FuzzText(Data + 1, Size - 1));
    // A layout that cannot be read is the empty layout, written as the empty text, which reads as
    // a new window's layout: that one step aside, a written record reads back as it was.
    const String Twice = Record(Once);
    FuzzCheck(Record(Twice) == Twice);
    return 0;
}
