#include "base/Unit_Hint.h"

#include <climits>
#include <memory>
#include <string_view>

#include "base/All_File.h"
#include "base/Unit_Rect.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_Screen.h"
#include "platform/Vcl_StringList.h"

namespace {

// Loaded on the first call and kept for the run. A missing file gives an empty list that is not
// read again; a file that exists but cannot be read is tried again on the next call.
std::unique_ptr<TStringList> hintLines;

const TStringList* HintLines() {
    if (hintLines) return hintLines.get();
    auto lines = std::make_unique<TStringList>();
    const String fileName = All_ExePath() + All_AppName() + u"Hint" + u"." + u"ini";
    if (FileExists(fileName)) {
        TEncodeKind kind = etUTF8N;
        if (All_LoadStringsFromFile(fileName, lines.get(), kind) != 0) return nullptr;
    }
    hintLines = std::move(lines);
    return hintLines.get();
}

}  // namespace

String GetHintText(const String& Key) {
    const TStringList* lines = HintLines();
    if (!lines) return String();
    for (int32_t i = 0; i < lines->Count(); ++i) {
        const String& line = (*lines)[i];
        if (line.empty() || line[0] == u'■') continue;
        const size_t eq = line.find(u'=');
        if (std::u16string_view(line).substr(0, eq) != Key) continue;
        return eq == String::npos ? String() : line.substr(eq + 1);
    }
    return String();
}

void RHintInfo::Init() {
    HintAppearanceKind = hakNormal;
    HintText.clear();
    HintTitleText.clear();
    HintFontHeight = ScreenDpiScale(14);
    HintWindowWidth = INT32_MAX;
    HintWindowMargin = ScreenDpiScale(10);
    HintLineSpace = ScreenDpiScale(7);
    ClearPoint(HintWindowPointOnScreen);
    HintShowMouseRect = EmptyRect;
    HintShowMouseRectBottomIsHintWindowBottom = false;
    HintIdSubStr.clear();
    HintStop = false;
}

void RHintInfo::LoadHintText(const String& HintIdStr) { HintText = GetHintText(HintIdStr); }
