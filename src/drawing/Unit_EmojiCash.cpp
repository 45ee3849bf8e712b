// - Keyed by emoji font, height and emoji, in memory and on disk; the memory list never serves
//   another height. File name: font key + "_" + height (three digits at least) + "_" + every code
//   point as eight upper-case hex digits joined by "_" + ".png" ("NotoColorEmoji_024_0001F600.png");
//   the font key is the family "Segoe UI Emoji" is drawn with, letters and digits only. Every code
//   point is named, so "❤️" is not the file of "❤".
// - A picture read from the folder is also kept in memory. Pictures rendered for printing (on white)
//   are never kept in memory, so the screen never gets a white-ground picture.
// - Rendering: the emoji's layout ("Segoe UI Emoji", 98 % of the height) centred in the working
//   area; the program's layout box is the em box, which a colour emoji fills (no Windows offsets).
// - Files only with the switch on and a folder set (an empty EmojiCashFilePath never writes into
//   the working directory); a missing folder is made on write; an unreadable file is rendered
//   again; a failed write is ignored (a render next run).
// - ClearEmojiCashFiles deletes only files named as cache files in the folder the drawing uses,
//   then the folder when empty: a folder set by mistake loses none of its other files.
// - LastSource and Count tell tests where the last picture came from.

#include "drawing/Unit_EmojiCash.h"

#include "base/All_File.h"
#include "base/Unit_Str.h"
#include "drawing/All_Draw.h"
#include "platform/Vcl_Canvas.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_Font.h"
#include "platform/Vcl_TextLayout.h"

namespace {

constexpr const Char* kEmojiFontName = u"Segoe UI Emoji";

bool IsAsciiAlnum(Char c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool IsHexUpper(Char c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); }

// Font key, "_", three or more digits, then "_" and eight hexadecimal digits one or more times.
bool IsCashFileName(const String& name) {
    const String ext = u".png";
    if (name.size() <= ext.size() || name.compare(name.size() - ext.size(), ext.size(), ext) != 0) return false;
    const String stem = name.substr(0, name.size() - ext.size());
    AString parts;
    size_t start = 0;
    for (size_t k = 0; k <= stem.size(); ++k)
        if (k == stem.size() || stem[k] == u'_') {
            parts.push_back(stem.substr(start, k - start));
            start = k + 1;
        }
    if (parts.size() < 3 || parts[0].empty() || parts[1].size() < 3) return false;
    for (Char c : parts[0])
        if (!IsAsciiAlnum(c)) return false;
    for (Char c : parts[1])
        if (c < u'0' || c > u'9') return false;
    for (size_t k = 2; k < parts.size(); ++k) {
        if (parts[k].size() != 8) return false;
        for (Char c : parts[k])
            if (!IsHexUpper(c)) return false;
    }
    return true;
}

}  // namespace

TEmojiCash::~TEmojiCash() { Clear(); }

void TEmojiCash::Clear() {
    FEmojiCashList.clear();
    FCashPngFromFile.reset();
    FPrintPng.reset();
}

// Frees the pictures when the pane's height changes; the memory list is keyed by height anyway.
void TEmojiCash::ClearByFontHeight(int32_t FontHeight) {
    if (FontHeight != FFontHeight) Clear();
}

const TPngImage* TEmojiCash::Find(const String& fontKey, const String& emoji) const {
    for (const RColorEmojiCashRecord& r : FEmojiCashList)
        if (r.FontHeight == FFontHeight && r.EmojiStr == emoji && r.FontKey == fontKey) return r.Png.get();
    return nullptr;
}

const TPngImage* TEmojiCash::Render(const TRect& drawRect, const String& fontKey, const String& emoji,
                                    bool printing) {
    const int32_t w = drawRect.Right - drawRect.Left, h = drawRect.Bottom - drawRect.Top;
    auto png = std::make_unique<TPngImage>(w, h, true);
    if (png->Empty()) return nullptr;
    TCanvas canvas(*png);
    if (canvas.Begin()) {
        if (printing) canvas.Clear(TRect{0, 0, w, FFontHeight}, 0xFFFFFFFF);
        const float size = static_cast<float>(static_cast<int32_t>(FFontHeight * 0.98));
        const TTextLayout layout(emoji, TTextFont{kEmojiFontName, 400, false, size}, false);
        // The layout's box is the emoji's em box: centred in the working area it fills it.
        canvas.SetClipRect(TRectF{0, 0, float(w), float(FFontHeight)});
        DrawTextLayout(canvas, layout, (w - layout.Width()) / 2, (FFontHeight - layout.Height()) / 2,
                       TTextPaint{0xFF000000, 1, true});
        canvas.End();
    }
    if (printing) {
        FPrintPng = std::move(png);
        return FPrintPng.get();
    }
    FEmojiCashList.push_back(RColorEmojiCashRecord{fontKey, FFontHeight, emoji, std::move(png)});
    return FEmojiCashList.back().Png.get();
}

void TEmojiCash::DrawEmojiWithCash(const TRect& DrawRect, const String& EmojiStr, const String& EmojiCashFilePath,
                                   bool Printing, bool Vertical, bool UseEmojiCashFile) {
    FLastSource = esNone;
    if (EmojiStr.empty() || EmojiStr == u"\u3000") return;
    FFontHeight = Vertical ? DrawRect.Right - DrawRect.Left : DrawRect.Bottom - DrawRect.Top;
    if (FFontHeight <= 0 || DrawRect.Right <= DrawRect.Left) return;
    const String fontKey = EmojiCashFontKey();
    const TPngImage* picture = Printing ? nullptr : Find(fontKey, EmojiStr);
    if (picture) FLastSource = esMemory;
    const bool useFile = UseEmojiCashFile && !EmojiCashFilePath.empty();
    const String file = useFile ? EmojiCashFileName(EmojiCashFilePath, fontKey, FFontHeight, EmojiStr) : String();
    bool fromFile = false;
    if (!picture && useFile && FileExists(file)) {
        auto png = std::make_unique<TPngImage>();
        // A file that cannot be read is rendered again (and left for the clear command).
        if (png->LoadFromFile(file)) {
            fromFile = true;
            FLastSource = esFile;
            if (Printing) {
                FCashPngFromFile = std::move(png);
                picture = FCashPngFromFile.get();
            } else {
                // Kept in memory as well: a later draw of the emoji reads no file.
                FEmojiCashList.push_back(RColorEmojiCashRecord{fontKey, FFontHeight, EmojiStr, std::move(png)});
                picture = FEmojiCashList.back().Png.get();
            }
        }
    }
    if (!picture) {
        picture = Render(DrawRect, fontKey, EmojiStr, Printing);
        if (!picture) return;
        FLastSource = esRendered;
    }
    AllDrawPngImage(DrawRect.Left, DrawRect.Top, *picture, 1);
    if (useFile && !Printing && !fromFile && !FileExists(file)) {
        // A file that cannot be written costs a render in the next run, nothing more.
        ForceFolders(All_FilePath(file));
        String error;
        picture->SaveToImageFile(file, iffPngAlpha, error);
    }
}

String EmojiCashFontKey() {
    static const String key = [] {
        String k;
        for (Char c : Vcl_MatchFontFile(kEmojiFontName).Family)
            if (IsAsciiAlnum(c)) k += c;
        return k.empty() ? String(u"Emoji") : k;
    }();
    return key;
}

String EmojiCashFileName(const String& EmojiCashFilePath, const String& FontKey, int32_t FontHeight,
                         const String& EmojiStr) {
    String hex;
    for (size_t k = 0; k < EmojiStr.size(); ++k) {
        Char c = EmojiStr[k];
        uint32_t cp = c;
        if (c >= 0xD800 && c <= 0xDBFF && k + 1 < EmojiStr.size() && EmojiStr[k + 1] >= 0xDC00 &&
            EmojiStr[k + 1] <= 0xDFFF) {
            cp = 0x10000 + ((uint32_t(c) - 0xD800) << 10) + (uint32_t(EmojiStr[k + 1]) - 0xDC00);
            ++k;
        }
        hex += u"_" + IntToHexText(cp, 8);
    }
    return EmojiCashFilePath + FontKey + u"_" + IntToTextFormat(FontHeight, 3, false, true) + hex + u".png";
}

bool ClearEmojiCashFiles(const String& EmojiCashFilePath) {
    if (EmojiCashFilePath.empty()) return true;
    bool all = true;
    for (const TFileEntry& e : ListFolder(EmojiCashFilePath, u"*.png"))
        if (!e.IsFolder && IsCashFileName(e.Name)) all = DeleteFileAt(EmojiCashFilePath + e.Name) && all;
    if (DirectoryExists(EmojiCashFilePath) && ListFolder(EmojiCashFilePath, u"*", true).empty())
        DeleteFolderTree(EmojiCashFilePath);
    return all;
}
