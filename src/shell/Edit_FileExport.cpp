// Exports of the documents of a window: text files derived from the document, the comparison
// with an older version, DOCX from a template and PDF with intro documents (see Edit_File.h).
//
// No export puts an existing file at risk: text files go through the atomic save (a new file
// renamed over the old one), the DOCX package is packed under a hidden name and renamed, the PDF
// job writes a hidden file renamed only when whole and not cancelled (shell/Edit_Print).
//
// A DOCX template is outside input (a ZIP file anyone may put beside the program): only a name
// the template list holds is used, and the archive is unpacked by the platform's checked
// extraction (no entry outside the work folder, no links or devices, sizes counted while
// inflating). The work folders are cleared before use and removed after; a link in their place
// is removed, never followed.
//
// - DOCX templates: the ".zip" files of the program folder, listed and sorted; only a listed name
//   is opened (a name from the settings is outside input); the archive goes through the checked
//   extraction (`ZipExtract`); a refusal says why and writes nothing. The shipped templates
//   "脚本20字20行" and "小説A4縦書き" are folders in data/docx-templates packed beside the program at build
//   time by scripts/pack_docx_template.py ("[Content_Types].xml" first, sizes in the local headers:
//   the checked extraction refuses archives with data descriptors, such as CMake's own). Markers
//   stand on lines of their own. Work folders ("Ooxml", "PlainText", "ExportIntro" in the data
//   folder) are cleared before use (a link in their place is removed, never followed), made
//   owner-only and removed after. A work folder or intro text that cannot be made (a full disk, a
//   read-only data folder) is said with the folder or file and the reason; the DOCX export then
//   writes nothing, a PDF job goes on without that intro document.
// - Intro documents are loaded with `FLoadingExportIntro` set, so they are marked before anything
//   records them (history, use counts); all texts are made from the document's pane before the
//   first intro document moves it.
// - DOCX export proposes a template of the document's kind (`OoxmlFormatForDocument`); a script
//   template on a text without scene headings is refused with the reason by the DOCX writer
//   (document/Unit_Ooxml) instead of writing an empty document.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <vector>

#include "base/All_File.h"
#include "base/All_FileProcess.h"
#include "base/Unit_DateTimeStr.h"
#include "base/Unit_IniText.h"
#include "base/Unit_Str.h"
#include "dialogs/Form_Execute.h"
#include "dialogs/Unit_DialogRule.h"
#include "document/Edit_TextFile.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_Diff.h"
#include "document/Unit_Ooxml.h"
#include "document/Unit_WritingSupport.h"
#include "drawing/All_Print.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_Work.h"
#include "layout/Edit_WorkScroll.h"
#include "parts/Form_Parts.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_Print.h"
#include "platform/Vcl_String.h"
#include "platform/Vcl_StringList.h"
#include "platform/Vcl_Zip.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Print.h"
#include "shell/Edit_Win.h"

namespace {

// The work's title on a cover: the entered title, else the file name without folder and
// extension (as the document information says, and as a page header's title reads).
String CoverTitle(const TEditTextFile& File) {
    const String& Title = File.Option()->DocumentTitle;
    return Title.empty() ? File.FileNameWithoutPathWithoutExt() : Title;
}

constexpr const Char* ExportEtcKindNames[TExportEtcKindCount] = {u"マークアップ削除", u"折り返し整形", u"検索結果",
                                                                  u"見出し"};
constexpr const Char* ExportPdfIntroFileNames[TExportPdfIntroKindCount] = {u"表紙", u"目次", u"あらすじ", u"登場人物",
                                                                           u"脚注"};
constexpr const Char* DefaultOoxmlFontName = u"ＭＳ 明朝";

// A work folder of an export under the user data folder: a link in its place is removed (never
// followed), the folder is emptied and made owner-only. Empty when it cannot be made, with the
// folder and the system's reason (a full disk, a read-only place) in Error.
String PrepareWorkFolder(const String& Name, String* Error = nullptr) {
    const String Folder = All_DataPath(true) + Name + u"/";
    const std::string Path = StringToUtf8(Folder.substr(0, Folder.size() - 1));
    const auto Fail = [&](int Why) {
        if (Error) *Error = u"作業フォルダー「" + Folder + u"」を用意できませんでした。" + All_FileErrorReason(Why ? Why : EIO);
        return String();
    };
    struct stat St {};
    if (::lstat(Path.c_str(), &St) == 0 && !S_ISDIR(St.st_mode)) ::unlink(Path.c_str());
    errno = 0;
    if (DirectoryExists(Folder) && !DeleteFolderTree(Folder)) return Fail(errno);
    std::error_code Ec;
    std::filesystem::create_directories(std::filesystem::path(Path), Ec);
    if (!DirectoryExists(Folder)) return Fail(Ec ? Ec.value() : ENOTDIR);
    ::chmod(Path.c_str(), 0700);
    return Folder;
}

// Removes the work folders it holds when it goes.
struct TWorkFolders {
    std::vector<String> Folders;
    ~TWorkFolders() {
        for (const String& F : Folders) DeleteFolderTree(F);
    }
};

// Writes Lines to FileName (a new file renamed over the old one); false, with the file and the
// reason shown, when it failed (the old file then stays as it was).
bool WriteOutputLines(const String& FileName, TStringList* Lines, TEncodeKind EncodeKind) {
    try {
        All_SaveStringsToFile(FileName, Lines, EncodeKind);
        return true;
    } catch (const EFileError& E) {
        // The write's message names the file and the system's reason (disk full, no permission).
        ShowOutputFileErrorMessage(Utf8ToString(E.what()));
        return false;
    }
}

// The encoding a document's derived text is written in: its own, UTF-8 for one not known.
TEncodeKind OutputEncodeKind(const TEditTextFile* File) {
    return File->EncodeKind == etResearch ? etUTF8N : File->EncodeKind;
}

struct TBeginEndSaving {
    std::function<void()> End;
    ~TBeginEndSaving() { End(); }
};

}  // namespace

// ---- Text exports ---------------------------------------------------------------------------------

bool TEditFile::ExportEtc(TExportEtcKind ExportEtcKind) {
    if (ExportEtcKind < 0 || ExportEtcKind >= TExportEtcKindCount) return false;
    BeginSaving();
    const TBeginEndSaving Bracket{[this] { EndSaving(); }};
    TWork* Work = FWin->FocusWork();
    TEditTextFile* File = GetTextFile();
    if (!Work || !File) return false;
    const String KindName = ExportEtcKindNames[ExportEtcKind];
    const String Proposed = All_AddFileNameSuffix(File->FileNameWithPathWithExt(), u"（" + KindName + u"）");
    const String FileName = Dialogs.SaveDialog(KindName + u"テキストファイルの保存先", Proposed,
                                               u"テキスト文書 |*.txt|すべてのファイル |*.*", u"txt");
    if (FileName.empty() || !FWin->CheckOverWrite(FileName)) return false;
    TStringList* Lines = nullptr;
    switch (ExportEtcKind) {
        case eekDeleteMarkup: Lines = Work->Analyze->GetDeleteMarkupTexts(); break;
        case eekRestore: Lines = Work->Edit->GetRestoreTexts(true, true, true, true); break;
        case eekFind: Lines = FWin->EditFind->GetFindTexts(); break;
        case eekHeading: Lines = Work->Analyze->GetHeadingTexts(true); break;
    }
    // Nothing to write writes nothing and asks nothing.
    if (!Lines || Lines->Count() == 0) return false;
    if (!WriteOutputLines(FileName, Lines, OutputEncodeKind(File))) return false;
    if (Dialogs.ConfirmFileName(KindName + u"テキストファイルを出力しました。" + u"\r\n" + u"出力したファイルを開きますか？",
                                FileName, dkYesNo, true) == mrFileYes)
        LoadFile(FileName, etResearch);
    return true;
}

// ---- Comparison -------------------------------------------------------------------------------

bool TEditFile::ExportDiff() {
    BeginSaving();
    const TBeginEndSaving Bracket{[this] { EndSaving(); }};
    TEditTextFile* File = GetTextFile();
    if (!File) return false;
    TAppOption& App = AppOption();
    RDialogDiffOption Option;
    Option.Init();
    Option.NewFileName = File->FileNameWithPathWithExt();
    Option.ExportFileName = All_AddFileNameSuffix(Option.NewFileName, u"（比較）");
    Option.IsSameAddModify = App.DiffIsSameAddModify;
    Option.IsDeleteVisible = App.DiffIsDeleteVisible;
    Option.OldFileNameHistoryCommaText = File->Option()->DiffOldFileNameHistory()->CommaText();
    // The current text, before anything else is loaded.
    TStringList NewLines;
    NewLines.AddStrings(*File->TextList());
    const TEncodeKind EncodeKind = OutputEncodeKind(File);
    if (!ExecuteDialogDiff(FWin->Form(), Option) || Option.OldFileName.empty() || Option.ExportFileName.empty())
        return false;
    if (LoadFile(Option.OldFileName, etResearch) != 0) return false;
    TEditTextFile* Old = GetTextFile();
    if (!Old || Old == File) return false;
    TStringList Output;
    // Added text is marked too, in the colour of changed text, so that every difference shows;
    // "追加と修正を区別しない" then only joins an addition and a change beside it into one span.
    MakeDiffTexts(u"tcFF0000", u"tcFF0000", u"tcAAAAAA,lpk9|r0.1|p0.05|cAAAAAA|s1", Option.IsSameAddModify,
                  Option.IsDeleteVisible, Old->TextList(), &NewLines, Output);
    App.DiffIsSameAddModify = Option.IsSameAddModify;
    App.DiffIsDeleteVisible = Option.IsDeleteVisible;
    File->Option()->AddDiffOldFileNameHistory(Option.OldFileName);
    if (!WriteOutputLines(Option.ExportFileName, &Output, EncodeKind)) return false;
    if (Dialogs.ConfirmFileName(u"差分を検出したテキストファイルを出力しました。\r\n出力したファイルを開きますか？",
                                Option.ExportFileName, dkYesNo, true) == mrFileYes)
        return LoadFile(Option.ExportFileName, etResearch) == 0;
    return true;
}

// ---- DOCX -------------------------------------------------------------------------------------

TStringList* TEditFile::GetOoxmlFormatTexts() {
    if (!FOoxmlFormatTexts) FOoxmlFormatTexts = std::make_unique<TStringList>();
    All_GetFileList(All_ExePath(), u"*", u"zip", true, true, false, true, false, *FOoxmlFormatTexts);
    return FOoxmlFormatTexts.get();
}

TStringList* TEditFile::GetSynopsisTexts(const String& FileNameWithPathWithExt) {
    if (!FSynopsisTexts) FSynopsisTexts = std::make_unique<TStringList>();
    FSynopsisTexts->Clear();
    const String Side = WritingSupportFileName(FileNameWithPathWithExt, u"あらすじ");
    if (!Side.empty() && FileExists(Side)) {
        TEncodeKind Kind = etUTF8;
        All_LoadStringsFromFile(Side, FSynopsisTexts.get(), Kind);
    }
    return FSynopsisTexts.get();
}

bool TEditFile::ExportOoxmlFile() {
    TWork* Work = FWin->FocusWork();
    TEditTextFile* File = GetTextFile();
    if (!Work || !File) return false;
    String Output = All_ChangeFileExt(File->FileNameWithPathWithExt(), u"docx");
    TAppOption& App = AppOption();
    RDialogExportOoxmlOption Option = App.DialogExportOoxmlOption;
    if (Option.FontName.empty()) Option.FontName = DefaultOoxmlFontName;
    TStringList* Formats = GetOoxmlFormatTexts();
    Option.OoxmlFormatName = OoxmlFormatForDocument(*Formats, Option.OoxmlFormatName, Work->Now.IsScenario);
    if (!ExecuteDialogExportOoxml(FWin->Form(), Output, *Formats, FWin->GetFontNameList(), Option)) return false;
    App.ReflectDialogExportOoxmlOption(Option);
    // The template name comes from the settings: only a template the list holds is opened.
    if (Option.OoxmlFormatName.empty() || Formats->IndexOf(Option.OoxmlFormatName) < 0) {
        ExecuteDialogMes(FWin->Form(), u"テンプレート「" + Option.OoxmlFormatName + u"」が見つかりません。");
        return false;
    }
    if (Output.empty() || !FWin->CheckOverWrite(Output)) return false;

    TWorkFolders Work_;
    String FolderError;
    const String W = PrepareWorkFolder(u"Ooxml", &FolderError);
    const String P = W.empty() ? String() : PrepareWorkFolder(u"PlainText", &FolderError);
    if (!W.empty()) Work_.Folders.push_back(W);
    if (!P.empty()) Work_.Folders.push_back(P);
    if (W.empty() || P.empty()) {
        ShowOutputFileErrorMessage(FolderError);
        return false;
    }
    const String TemplateFolder = W + Option.OoxmlFormatName + u"/";
    String Error;
    if (!ZipExtract(All_ExePath() + Option.OoxmlFormatName + u".zip", TemplateFolder, Error)) {
        ExecuteDialogMes(FWin->Form(), u"テンプレート「" + Option.OoxmlFormatName + u"」を使えません。\r\n" + Error);
        return false;
    }
    const String TextName = P + (File->IsNew ? String(u"document.txt") : File->FileNameWithoutPathWithExt());
    // The lines without markup, their ruby kept for the word processor's own ruby.
    TStringList Lines;
    TEditWorkAnalyze& Analyze = *Work->Analyze;
    for (int32_t s = 0; s < Analyze.StringCount(); ++s)
        Lines.Add(OoxmlMarkupFreeLine(Analyze.TextList->Strings(s), Analyze.GetHiddenElements(s, pnBody),
                                      Work->Now.MarkupStatus));
    if (!WriteOutputLines(TextName, &Lines, etUTF8)) return false;

    const TEditFileOption& FileOption = *File->Option();
    ROoxmlValues Values;
    Values.FontName = Option.FontName;
    Values.Genre = FileOption.DocumentGenre;
    Values.Title = CoverTitle(*File);
    Values.Numbering = FileOption.DocumentNumbering;
    Values.Writer = FileOption.DocumentWriterName.empty() ? App.WriterName : FileOption.DocumentWriterName;
    Values.Date = Option.DateOnCover ? TodayToText(7) : String();
    Values.IsScript = IsScenarioFormatName(Option.OoxmlFormatName);
    Values.SerifuNameRestore = Option.SerifuNameRestore;
    Values.HashiraNextNoEmptyParagraph = Option.HashiraNextNoEmptyParagraph;
    Values.Status = Option.Status;
    Values.IntroKinds = Option.IntroKinds;
    Values.SceneNumberKind = Option.SceneNumberKind;
    Values.SynopsisLines = GetSynopsisTexts(File->FileNameWithPathWithExt());
    Values.Characters = File->IsNew ? nullptr : File->CharactorList();
    Values.IndentHashira = Option.IndentHashira;
    Values.IndentTogaki = Option.IndentTogaki;
    Values.IndentSerifu = Option.IndentSerifu;
    Values.MarkupStatus = Work->Now.MarkupStatus;
    if (!ExportOoxml(TextName, Output, TemplateFolder, W + u"Temp/", Values, Error)) {
        ExecuteDialogMes(FWin->Form(), Error);
        return false;
    }
    if (Option.OpenFile) {
        if (OpenOutputFileHook) OpenOutputFileHook(Output);
        else All_OpenFile(Output);
    }
    return false;
}

// ---- PDF with intro documents -------------------------------------------------------------------

String TEditFile::GetExportPdfIntroStyleName(const String& StyleName) {
    const RWinStyle Style = AppOption().StyleList().GetWinStyle(StyleName);
    const RWorkStyle& S = Style.WorkStyles[wpMain];
    String Paper;
    if (S.PaperSizeKind == 9) Paper = u"A4";
    else if (S.PaperSizeKind == 13) Paper = u"B5";
    else return u"標準";
    return u"エクスポートPDF前付け_" + Paper + (S.PaperPortrait ? u"縦向き" : u"横向き") +
           (S.Vertical ? u"縦書き" : u"横書き");
}

bool TEditFile::IsDifferencePaperSizeExists() {
    const TAppOption& App = AppOption();
    int32_t First = 0;
    for (int32_t i = 0; i < FileCount(); ++i) {
        const RWorkStyle S =
            App.StyleList().GetWinStyle(FTextFileList->TextFile(i)->Option()->FileStyleName).WorkStyles[wpMain];
        if (i == 0) {
            First = S.PaperSizeKind;
            continue;
        }
        if ((S.PaperVisible ? S.PaperSizeKind : 9) != First) return true;
    }
    return false;
}

void TEditFile::MakeExportPdfIntroTexts(TWork* Work, TEditTextFile* TextFile, TExportPdfIntroKind IntroKind, bool IsPdf,
                                        bool AddCoverDate, bool AddTexts, bool AddKaiPage, TStringList* Texts) {
    if (!Work || !TextFile || !Texts) return;
    if (!AddTexts) Texts->Clear();
    const RWorkStyle& S = Work->WorkStyle;
    const bool M = S.VlMarkupEnable;
    const bool V = S.Vertical;
    const String PageBreak = AddKaiPage ? String(u"[=kp]") : String();
    const TEditFileOption& Option = *TextFile->Option();
    auto Sized = [](const String& Text, int32_t Size) {
        return u"[<0]" + Text + u"[>0=fs" + IntToText(Size) + u"]";
    };
    switch (IntroKind) {
        case eikCover: {
            const int32_t L = Work->Now.LineCountInPartition - 5;
            double TRatio = 0.1, GRatio = 0.4;  // landscape and horizontal; also portrait and vertical
            if (S.PaperPortrait && !V) TRatio = 0.2, GRatio = 0.7;
            else if (!S.PaperPortrait && V) TRatio = 0.3, GRatio = 0.8;
            const int32_t T = std::max(static_cast<int32_t>(L * TRatio), 0);
            const int32_t G = std::max(static_cast<int32_t>(L * GRatio), 0);
            // Horizontal writing centres every item; vertical writing sets the lower ones flush
            // to the line end.
            auto Deco = [&](const String& Text, int32_t Size, bool EndInVertical) {
                if (!M || Text.empty()) return Text;
                const String R = Size != 0 ? Sized(Text, Size) : Text;
                if (!V) return u"[=cr]" + R;
                return EndInVertical ? u"[=ri]" + R : R;
            };
            for (int32_t i = 0; i < T; ++i) Texts->Add(String());
            Texts->Add(Deco(Option.DocumentGenre, -1, false));
            if (!IsPdf) Texts->Add(String());
            Texts->Add(Deco(CoverTitle(*TextFile), 4, false));
            if (!IsPdf) Texts->Add(String());
            Texts->Add(Deco(Option.DocumentNumbering, 0, true));
            for (int32_t i = 0; i < G; ++i) Texts->Add(String());
            const String Writer = Option.DocumentWriterName.empty() ? AppOption().WriterName : Option.DocumentWriterName;
            Texts->Add(Deco(Writer, 1, true));
            if (!IsPdf) Texts->Add(String());
            if (AddCoverDate) Texts->Add(Deco(TodayToText(7), -3, true));
            break;
        }
        case eikContents: {
            const TStringList* Chapters = Work->Analyze->GetChapterTexts(M);
            if (!Chapters || Chapters->Count() == 0) break;
            for (int32_t i = 0; i < Chapters->Count(); ++i)
                Texts->Add(i == 0 ? PageBreak + (*Chapters)[i] : (*Chapters)[i]);
            break;
        }
        case eikSynopsis: {
            const TStringList* Synopsis = GetSynopsisTexts(TextFile->FileNameWithPathWithExt());
            if (Synopsis->Count() == 0) {
                Texts->Add(PageBreak + u"あらすじ");
                Texts->Add(String());
                Texts->Add(String());
            } else {
                for (int32_t i = 0; i < Synopsis->Count(); ++i)
                    Texts->Add(i == 0 ? PageBreak + (*Synopsis)[i] : (*Synopsis)[i]);
            }
            break;
        }
        case eikCharacter: {
            Texts->Add(PageBreak + u"登場人物");
            Texts->Add(String());
            TCharactorList* List = TextFile->IsNew ? nullptr : TextFile->CharactorList();
            const int32_t Count = List ? List->GetItemCount() : 0;
            int32_t Widest = 0;
            for (int32_t i = 0; i < Count; ++i) Widest = std::max(Widest, GetHankakuLength(List->Name(i)));
            for (int32_t i = 0; i < Count; ++i) {
                const String Name = List->Name(i);
                const int32_t Blank = Widest - static_cast<int32_t>(Name.size()) - 2;
                Texts->Add(Name + GetSpaceText(std::max(Blank, 0), false) + u"（" + ConvertCharType(List->Age(i), 0) +
                           u"）" + u"　" + List->Comment(i));
            }
            break;
        }
        case eikNote: {
            const TStringList* Notes = Work->Analyze->GetNoteTexts(false, true, true);
            if (!Notes) break;
            for (int32_t i = 0; i < Notes->Count(); ++i) Texts->Add(i == 0 ? PageBreak + (*Notes)[i] : (*Notes)[i]);
            break;
        }
    }
}

void TEditFile::ExportPdfInsertIntroFile(int32_t InsertFileIndex, const RDialogExportPdfOption& Option,
                                         int32_t& AddPageCount, String& IntroStyleName) {
    AddPageCount = 0;
    IntroStyleName.clear();
    if (InsertFileIndex < 0 || InsertFileIndex >= FileCount()) return;
    if (InsertFileIndex != FFileIndex) ChangeFileIndex(InsertFileIndex);
    TWork* Work = FWin->FocusWork();
    TEditTextFile* Doc = GetTextFile();
    if (!Work || !Doc) return;
    IntroStyleName = GetExportPdfIntroStyleName(Doc->Option()->FileStyleName);
    TWorkFolders Folders;
    String FolderError;
    const String Folder = PrepareWorkFolder(u"ExportIntro", &FolderError);
    if (Folder.empty()) {
        // The job goes on without intro documents; the writer is told why.
        if (!Option.IntroKinds.IsEmpty()) ShowOutputFileErrorMessage(FolderError);
        return;
    }
    Folders.Folders.push_back(Folder);
    if (!FPdfTempTexts) FPdfTempTexts = std::make_unique<TStringList>();
    // Every text is made from the document's own pane before the first intro document moves it.
    std::vector<std::pair<TExportPdfIntroKind, String>> Files;
    for (int32_t K = eikNote; K >= eikCover; --K) {
        const TExportPdfIntroKind Kind = TExportPdfIntroKind(K);
        if (!Option.IntroKinds.Contains(Kind)) continue;
        MakeExportPdfIntroTexts(Work, Doc, Kind, true, Option.DateOnCover, false, false, FPdfTempTexts.get());
        const String Name = Folder + ExportPdfIntroFileNames[Kind] + u".txt";
        try {
            All_SaveStringsToFile(Name, FPdfTempTexts.get(), etUTF8N);
        } catch (const EFileError& E) {
            // The job goes on without this intro document; the writer is told which and why.
            ShowOutputFileErrorMessage(Utf8ToString(E.what()));
            continue;
        }
        Files.emplace_back(Kind, Name);
    }
    for (const auto& [Kind, Name] : Files) {
        FLoadingExportIntro = true;
        const int32_t Result = LoadFile(Name, etUTF8N);
        FLoadingExportIntro = false;
        if (Result != 0) continue;
        FromFileIndexForTabMoveExchange = -1;
        const int32_t Place = Kind == eikNote ? InsertFileIndex + 1 : InsertFileIndex;
        FileTabMove(std::min(Place, FileCount() - 1));
        TEditTextFile* Intro = GetTextFile();
        Intro->IsTempFileForExportPdf = true;
        Intro->Option()->FileStyleName = IntroStyleName;
        FWin->ReflectWinStyle(true, true, false, false, false);
        ++AddPageCount;
    }
}

bool TEditFile::ExportPdf(bool AllFile) {
    TWork* Work = FWin->FocusWork();
    TEditTextFile* File = GetTextFile();
    if (!Work || !File) return false;
    if (AllFile && IsDifferencePaperSizeExists() &&
        !ExecuteDialogOkCancel(FWin->Form(), u"異なる用紙サイズが含まれています。\r\nよろしいですか？"))
        return false;
    if (!ConfirmPaperCount(FWin, Work, 0, 0, 1, AllFile, true)) return false;
    // Counting laid the documents out in their print styles and back: a pane of a style with
    // more panes may have been made anew.
    Work = FWin->FocusWork();
    if (!Work) return false;

    const TPrintPreviewScope Preview(FWin, Work);

    TAppOption& App = AppOption();
    App.SelectPrinterName = PrintToPdfPrinterName;
    const RWorkStyle& S = Work->WorkStyle;
    SetPrinterPaper(S.PaperSizeKind, S.PaperPortrait);
    SetPaperLayout(S.PaperSizeKind, S.PaperPortrait, PrintableDotSize);

    String Output = All_ChangeFileExt(File->FileNameWithPathWithExt(), u"pdf");
    if (!App.PdfExportPath.empty())
        Output = All_IncludePathDelimiter(App.PdfExportPath) + All_FileNameWithoutPathWithExt(Output);
    RDialogExportPdfOption Option = App.DialogExportPdfOption;
    // The dialog hands back the name the user chose.
    if (!ExecuteDialogExportPdf(FWin->Form(), Output, Option) || Output.empty() || !FWin->CheckOverWrite(Output))
        return false;
    if (All_FilePath(Output) != File->PathName()) App.PdfExportPath = All_FilePath(Output);
    FWin->PrintOpenOutputFile = Option.OpenFile;
    bool Cancel = false;
    String Error;
    const bool Written = PrintToFile(FWin, Work, Output, true, 0, 0, AllFile, Option, Cancel, &Error);
    if (!Written && !Cancel) {
        if (Error.empty()) ShowOutputFileErrorMessage();
        else ExecuteDialogMes(FWin->Form(), Error);
    } else if (Written && Option.OpenFile) {
        if (OpenOutputFileHook) OpenOutputFileHook(Output);
        else All_ExecuteFile(Output, {}, true);
    }
    FWin->PrintOpenOutputFile = false;
    ExecuteProgressHide();
    App.ReflectDialogExportPdfOption(Option);
    return false;
}
