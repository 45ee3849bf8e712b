#pragma once
// The DOCX writer. It has no document model of its own: a template package a word processor
// saved (unpacked into a folder) is copied into a work folder, its main document part
// ("word/document.xml", any letter case) is filled line by line with paragraph fragments before
// four marker lines, and the folder is packed into the output file.
//
// Markers, each the first line holding its text: "<!-- 表紙挿入位置 -->" (the cover goes before it;
// it starts the intro section), "<!-- あらすじ挿入位置 -->" (synopsis), "<!-- 登場人物挿入位置 -->"
// (characters), "<!-- 本文挿入位置 -->" (body; the line before it ends the intro section).

#include <cstdint>

#include "base/Unit_Type.h"
#include "base/Unit_TypeInfo.h"
#include "platform/Vcl_StringList.h"

class TCharactorList;

// The values of one export: the export dialog's options and the document's information.
struct ROoxmlValues {
    String FontName;  // empty: "ＭＳ 明朝"
    String Genre, Title, Numbering, Writer, Date;
    bool IsScript = false;  // a script template: scene headings, dialogue and stage directions
    bool SerifuNameRestore = false;
    bool HashiraNextNoEmptyParagraph = false;
    TExportPageStatus Status = epsBody;
    SExportOoxmlIntroKind IntroKinds;
    TSceneNumberKind SceneNumberKind = dsnkMaru;
    const TStringList* SynopsisLines = nullptr;
    TCharactorList* Characters = nullptr;
    int32_t IndentHashira = 0, IndentTogaki = 0, IndentSerifu = 0;  // in characters
    RMarkupStatus MarkupStatus;  // which notations the scene-heading test reads
};

// Writes OutputFile from the plain text of TextFileName (a byte-order mark tells its encoding)
// through the template folder, using WorkFolder (cleared first). False, with the reason in Error
// and no output written, when the template has no document part, cannot be copied, or the filled
// part is not well-formed XML (a marker sharing its line with other markup), or the package
// cannot be written; an existing OutputFile then stays as it was.
bool ExportOoxml(const String& TextFileName, const String& OutputFile, const String& TemplateFolder,
                 const String& WorkFolder, const ROoxmlValues& Values, String& Error);
// Fills the document part DocumentFileName (UTF-8) from the text's lines; false with Error when
// the part cannot be read or written or is not well-formed afterwards (it is then left as it was).
bool FillOoxmlDocument(const String& TextFileName, const String& DocumentFileName, const ROoxmlValues& Values,
                       String& Error);
// Packs Folder into TargetFile by the safe writer (a new file renamed over the target when whole;
// owner, group, mode and links kept; a read-only target refused). When the file could not be
// written, Error names it and gives the system's reason.
bool ZipOoxmlPackage(const String& Folder, const String& TargetFile, String& Error);

// A body line may carry ruby: U+FDD0, the base, U+FDD1, the reading, U+FDD2 (noncharacters, which
// no document holds). The writer turns each into a ruby run of the paragraph (w:ruby, the reading
// at half the size of the template's default text); a mark out of that order is left out.
inline constexpr Char OoxmlRubiStart = u'\uFDD0', OoxmlRubiMiddle = u'\uFDD1', OoxmlRubiEnd = u'\uFDD2';

// The line of the plain text that the DOCX export writes for string S of a pane: S without the
// markup MarkupStatus switches on (DeleteMarkup), with the ruby of those notations kept in the
// marks above. HiddenElements are the view's hidden elements of S; where the elements they leave
// are not exactly the markup-free text, the line is given without ruby rather than wrong.
String OoxmlMarkupFreeLine(const String& S, const ABoolean& HiddenElements, const RMarkupStatus& MarkupStatus);

// The document part of an unpacked package: Folder + "word/document.xml" matched without regard
// to letter case; empty when there is none.
String FindOoxmlDocumentPart(const String& Folder);

// Text as XML text or attribute value: "&", "<", ">" and '"' as entities, and the characters XML
// forbids (C0 controls but TAB, CR and LF; U+FFFE, U+FFFF; lone surrogates) left out.
String OoxmlEscape(const String& Text);
