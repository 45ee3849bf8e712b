#pragma once
// The colour-emoji cache: each emoji is rendered once into a picture with alpha and then drawn
// as that picture wherever it occurs, from memory within a run and from a cache folder across
// runs (one PNG file per emoji, height and emoji font).
//
// Pictures are keyed by the emoji font, the height and the emoji's code points: a picture is
// never served for another height or for another emoji font than it was rendered with (a new
// version of the installed emoji font gets new files, not the old pictures). Cache file names:
// font key + "_" + height (at least three digits) + "_" + code points + ".png", for example
// "NotoColorEmoji_024_0001F600.png".
//
// Print and page surfaces draw emoji only as pictures: the PDF writer draws no colour bitmap
// glyphs, so an emoji drawn there as text would be blank.
//
// Main thread only, inside a drawing pass.

#include <cstdint>
#include <memory>
#include <vector>

#include "base/Unit_Type.h"
#include "platform/Vcl_Bitmap.h"

// Where the picture of the last emoji drawn came from.
enum TEmojiSource : int32_t { esNone, esRendered, esMemory, esFile };

struct RColorEmojiCashRecord {
    String FontKey;
    int32_t FontHeight = 0;
    String EmojiStr;
    std::unique_ptr<TPngImage> Png;
};
using AColorEmojiCashRecord = std::vector<RColorEmojiCashRecord>;

class TEmojiCash {
public:
    TEmojiCash() = default;
    ~TEmojiCash();
    TEmojiCash(const TEmojiCash&) = delete;
    TEmojiCash& operator=(const TEmojiCash&) = delete;

    // Forgets every picture kept in memory.
    void Clear();
    // Clear when FontHeight is not the height of the last emoji drawn.
    void ClearByFontHeight(int32_t FontHeight);
    // Draws one emoji with its picture's top-left corner at the rect's top-left corner. The
    // height is the rect's width when Vertical, else its height. While Printing a picture of
    // memory is not used (a fresh one is rendered on white) and no file is written. Files are
    // read and written only with UseEmojiCashFile and a folder (ending in "/"); a missing folder
    // is created. Nothing for an empty text or "　".
    void DrawEmojiWithCash(const TRect& DrawRect, const String& EmojiStr, const String& EmojiCashFilePath,
                           bool Printing, bool Vertical, bool UseEmojiCashFile);

    int32_t Count() const { return static_cast<int32_t>(FEmojiCashList.size()); }
    TEmojiSource LastSource() const { return FLastSource; }

private:
    const TPngImage* Find(const String& fontKey, const String& emoji) const;
    const TPngImage* Render(const TRect& drawRect, const String& fontKey, const String& emoji, bool printing);

    AColorEmojiCashRecord FEmojiCashList;
    std::unique_ptr<TPngImage> FCashPngFromFile;
    std::unique_ptr<TPngImage> FPrintPng;
    int32_t FFontHeight = 0;
    TEmojiSource FLastSource = esNone;
};

// The emoji font's part of the cache names: the installed family that "Segoe UI Emoji" is drawn
// with, letters and digits only ("NotoColorEmoji").
String EmojiCashFontKey();
String EmojiCashFileName(const String& EmojiCashFilePath, const String& FontKey, int32_t FontHeight,
                         const String& EmojiStr);
// The clear command's work: deletes the cache files in the folder the drawing uses
// (EmojiCashFilePath), then the folder itself when nothing else is left in it. Only files named
// as cache files are deleted, so a folder set by mistake to one holding other files loses none of
// them. False when a cache file could not be deleted.
bool ClearEmojiCashFiles(const String& EmojiCashFilePath);
