/*
 * Defines the display texts and file extensions looked up by enumeration ordinal; each table must
 * follow its enumeration's order, and a missing entry would leave a null pointer at the end.
 */
#include "base/Unit_Type.h"

const Char* const EncodeKindNames[TEncodeKindCount] = {
    u"", u"UTF-8（BOMなし）", u"UTF-8（BOM付き）", u"UTF-16LE", u"UTF-16BE",
    u"Shift-JIS", u"EUC-JP", u"JIS", u"UTF-7", u"不明",
};

const Char* const FileKindExtensions[TFileKindCount] = {
    u"txt", u"pdf", u"xps", u"docx", u"png", u"jpg", u"bmp", u"*",
};

const Char* const FileKindFilterNames[TFileKindCount] = {
    u"テキストファイル", u"PDFファイル", u"XPSファイル", u"DOCXファイル",
    u"PNGファイル", u"JPEGファイル", u"ビットマップファイル", u"すべてのファイル",
};

const Char* const ImageFileKindExtensions[TImageFileKindCount] = {u"png", u"jpg", u"bmp"};
