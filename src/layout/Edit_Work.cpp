// The pane (TWork) and the panes of each document (TEditWork).
// - A pane whose style names a file of its own shows the window's pane store's document of that
//   file (TEditWork::PaneFile: read once, kept across applications of the style, one per file, so
//   two panes on one file show one text). The store keeps such a document while a pane shows it
//   or it holds unsaved text; the window asks about those when it closes. A file that cannot be
//   read is shown read-only (OwnFileReadOnly); one that does not exist is empty, made by its first
//   save. Bound to another document than before (either way), the pane notes it
//   (TakeDocumentChanged): its caret and scroll belong to the other text. A pane without a window
//   loads its file itself and frees it (reused under a style without one, it frees it then).
// - ReflectWork makes Nombre the first time the style needs it (NombreEnable: page header/footer
//   shown, or in paper view any paper, page or partition header/footer) and keeps it until the pane
//   goes; TWin::ReflectWorkStyle ends with Nombre->ReflectWorkStyleToNombre. CellPartition and
//   CellRect are made when the style first enables table cells and stay until the pane goes.
// - Engines are made in the order start/end, analysis, wrap, view, caret, scroll, scrollbars, and
//   freed in reverse (then cell engines, wrap, analysis, start/end), then the pane's own document.
// - WorkRect(), HeadingFixRect(), BodyRect() read the window's record of the pane in place (a copy
//   would copy its whole rectangle tree); empty while the window has none.
// - SetPreview(): on remembers the window's style (BeforePrintStyleName); a pane without paper
//   whose style names a print style (UsePrintStyle, PrintStyleName) asks the window to switch to it
//   (TWinBase::SwitchStyleForPreview), else the pane's style is applied again with paper. A switch
//   may free the asking sub-pane: nothing of it is touched afterwards (the destructor clears the
//   file-static marker of the pane switching), and applying the print style does not turn that
//   pane's preview off. Off switches back only when on switched. Applying the pane's style alone
//   is followed by the window's rectangles, so the paper the preview shows is laid out at once.
// - GetDocumentLocation(): the view position a closing document stores (the four scroll amounts,
//   the caret's string point, and in node-only mode Now.HeadingStringNo).
// - TEditWork keeps one std::array of three unique_ptr<TWork> per document, in file-tab order; a
//   read out of range gives nullptr, a write out of range is ignored.
// - The analysis's bookmark list is the option list of the document the pane reads (writable
//   accessor, no cast). A pane that shows a file of its own points the analysis at that document's
//   list, so it never moves the marks of the window's document it may have shown under an earlier
//   style.
// - TreeEditing is true while the pane's edit engine opens or closes every outline node; the line
//   writer of the pane's scrolling waits meanwhile.
// - What the analysis reads of its pane includes the font-size ratios (FontSizeRatios), so a
//   heading's scaled font height is never 0.
// - The pane answers the analysis's range hooks (RefreshKaiPages, RefreshEditStartEndStringNo,
//   RefreshEditStartEndLineNo, EditStartStringNo, EditEndStringNo, EditEndLineNo,
//   LineNoToPageNoInTotal) from its range keeper; the node kept after an edit is the caret's.

#include "layout/Edit_Work.h"

#include <algorithm>

#include "base/All_File.h"
#include "document/Edit_TextFile.h"
#include "layout/Edit_Indent.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_ScrollbarBody.h"
#include "layout/Edit_Size.h"
#include "layout/Edit_WorkCellPartition.h"
#include "layout/Edit_WorkCellRect.h"
#include "layout/Edit_LineNoText.h"
#include "layout/Edit_WorkNombre.h"
#include "layout/Edit_WorkScroll.h"
#include "layout/Edit_WorkView.h"
#include "layout/Edit_WorkWrap.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_WorkStartEnd.h"
#include "platform/Vcl_File.h"

TWork::TWork(TWinBase* Win) : FWin(Win) {
    StartEnd = std::make_unique<TEditWorkStartEnd>(Win, this);
    Analyze = std::make_unique<TEditWorkAnalyze>(this);
    Wrap = std::make_unique<TEditWorkWrap>(Win, this);
    TWorkAnalyzePane::Wrap = &Wrap->WrapBody;
    View = std::make_unique<TEditWorkView>(Win, this);
    Scroll = std::make_unique<TEditWorkScroll>(Win, this);
    ScrollbarBody = std::make_unique<TScrollbarBody>(Win, this);
    if (Win) Win->MakeWorkEditing(*this);
}

namespace {
// The pane whose preview is switching the window to its print style right now; cleared when
// that pane is freed by the switch.
TWork* PreviewSwitchingWork = nullptr;
}  // namespace

TWork::~TWork() {
    // Whatever the window keeps of this pane lets go while the pane is still whole.
    if (FWin) FWin->WorkGone(this);
    if (PreviewSwitchingWork == this) PreviewSwitchingWork = nullptr;
    // The engines go before the document they read.
    Nombre.reset();
    // The engines go before the document they read, each before the engines it reads.
    ScrollbarBody.reset();
    FEditing.reset();
    Caret = nullptr;
    Select = nullptr;
    Edit = nullptr;
    FCaretPlace = nullptr;
    FSelectPlace = nullptr;
    Scroll.reset();
    View.reset();
    CellPartition.reset();
    CellRect.reset();
    Wrap.reset();
    Analyze.reset();
    StartEnd.reset();
    if (FOwnsTextFile) delete TextFile;
    TextFile = nullptr;
}

void TWork::ReflectWork(TWorkPain AWorkPain, TEditTextFile* AEditTextFile, const RWorkStyle& AWorkStyle,
                        const std::function<void(const String&)>& AOnMessage) {
    WorkPain = AWorkPain;
    WorkStyle = AWorkStyle;
    TEditTextFile* const Before = TextFile;
    if (!WorkStyle.WorkFileName.empty()) {
        // A pane that shows a file of its own: read once, kept across applications of the style.
        if (FWin && FWin->EditWork) {
            bool ReadOnly = false;
            TextFile = FWin->EditWork->PaneFile(WorkStyle.WorkFileName, ReadOnly);
            FOwnFileReadOnly = ReadOnly;
        } else if (!FOwnsTextFile) {
            auto* Own = new TEditTextFile(FWin);
            FOwnFileReadOnly = Own->LoadFile(WorkStyle.WorkFileName, TEncodeKind(0)) != 0;
            TextFile = Own;
            FOwnsTextFile = true;
        }
        FShowsOwnFile = true;
        FDocumentChanged = FDocumentChanged || (Before && Before != TextFile);
        Analyze->TextList = TextFile->TextList();
        // The analysis moves the bookmarks of the document it reads, never those of the window's
        // document this pane may have shown under an earlier style.
        Analyze->BookmarkList = TextFile->Option()->Bookmark();
        return;
    }
    if (FOwnsTextFile) {
        // The pane showed a file of its own under an earlier style: that document goes now.
        delete TextFile;
        FOwnsTextFile = false;
    }
    FShowsOwnFile = false;
    FOwnFileReadOnly = false;
    FDocumentChanged = FDocumentChanged || (Before && Before != AEditTextFile);
    TextFile = AEditTextFile;
    Analyze->TextList = TextFile ? TextFile->TextList() : nullptr;
    Analyze->FileName = TextFile ? TextFile->FileNameWithPathWithExt() : String();
    Analyze->IsSuperBigFile = TextFile && TextFile->BigSizeFileKind >= bfkSuperBigSize;
    Analyze->OnMessage = AOnMessage;
    // The analysis moves bookmarks with the strings they mark after an edit; the order stays.
    Analyze->BookmarkList = TextFile ? TextFile->Option()->Bookmark() : nullptr;
    Analyze->CreateCellLineHeadingList(WorkStyle.OutlineEnable, WorkStyle.CellEnable);
    // The table-cell engines stay once made, also when the style turns table cells off again.
    if (WorkStyle.CellEnable) {
        if (!CellPartition) CellPartition = std::make_unique<TEditWorkCellPartition>(this);
        if (!CellRect) CellRect = std::make_unique<TEditWorkCellRect>(FWin, this);
    }
    const RWorkStyle& S = WorkStyle;
    const bool Needed =
        (Now.PaperVisible && (S.PaperNombreHeaderVisible || S.PaperNombreFooterVisible || S.PageNombreHeaderVisible ||
                              S.PageNombreFooterVisible || S.PartitionNombreHeaderVisible ||
                              S.PartitionNombreFooterVisible)) ||
        (!Now.PaperVisible && (S.PageNombreHeaderVisible || S.PageNombreFooterVisible));
    FNombreEnable = FNombreEnable || Needed;
    if (FNombreEnable && !Nombre) {
        Nombre = std::make_unique<TEditWorkNombre>(FWin, this);
        Nombre->SetPaneState(std::make_unique<TWorkNombrePaneState>(this));
    }
}

TRect TWork::WorkRect() const { return FWin && FWin->EditRect ? FWin->EditRect->GetWorkRect(WorkPain) : TRect(); }

// Read in place: a copy of the pane's record would copy its whole rectangle tree.
TRect TWork::HeadingFixRect() const {
    return FWin && FWin->EditRect ? FWin->EditRect->WorksRects[WorkPain].HeadingFixRect : TRect();
}

TRect TWork::BodyRect() const { return FWin && FWin->EditRect ? FWin->EditRect->WorksRects[WorkPain].BodyRect : TRect(); }

bool TWork::IsFocused() const { return FWin && FWin->FFocusWorkPain == WorkPain; }

bool TWork::LoadPageBackBitmap(const String& FileNameWithPathWithExt) {
    if (FileNameWithPathWithExt.empty()) return true;
    if (!FBackImageBitmap) FBackImageBitmap = std::make_unique<TBitmap>();
    if (FBackImageBitmap->LoadFromFile(FileNameWithPathWithExt)) return true;
    FBackImageBitmap.reset();
    return false;
}

void TWork::SetOverWrite(bool Value) {
    if (Value == FOverWrite) return;
    FOverWrite = Value;
    if (FWin) FWin->FormPaint();
}

RDocumentLocation TWork::GetDocumentLocation() const {
    RDocumentLocation Location;
    Location.Init();
    if (Scroll) {
        const RScrollVolume V = Scroll->ScrollVolume();
        Location.ScrollLineVolume = V.ScrollLineVolume;
        Location.ScrollCharVolume = V.ScrollCharVolume;
        Location.ScrollPaperXVolume = V.ScrollPaperXVolume;
        Location.ScrollPaperYVolume = V.ScrollPaperYVolume;
    }
    if (FCaretPlace) SetDocumentLocationStringPoint(Location, FCaretPlace->StringPoint());
    if (WorkStyle.NodeOnlyMode) Location.HeadingStringNoForNodeOnlyMode = Now.HeadingStringNo;
    return Location;
}

void TWork::SetPreview(bool Value) {
    if (Value == FPreview) return;
    // Applying the print style turns the preview of a pane without paper off; while this pane's
    // own preview is what asked for that style, the preview stays.
    if (!Value && PreviewSwitchingWork == this) return;
    TWinBase* const Win = FWin;
    if (Win) Win->BeginStopDraw();
    FPreview = Value;
    if (Value) {
        if (Win) {
            FBeforePrintStyleName = Win->WinStyle.StyleName;
            FPreviewStyleSwitched = false;
            bool Switched = false;
            if (!Now.PaperVisible && WorkStyle.UsePrintStyle && !WorkStyle.PrintStyleName.empty()) {
                const String PrintStyleName = WorkStyle.PrintStyleName;
                TWork* const Outer = PreviewSwitchingWork;
                PreviewSwitchingWork = this;
                Switched = Win->SwitchStyleForPreview(PrintStyleName, false);
                const bool Alive = PreviewSwitchingWork == this;
                PreviewSwitchingWork = Outer;
                if (!Alive) {
                    // The switch freed this pane: nothing of it may be touched any more.
                    Win->EndStopDraw();
                    return;
                }
                FPreviewStyleSwitched = Switched;
            }
            if (!Switched) {
                Win->ReflectWorkStyle(this, true);
                // A pane's style application leaves the rectangles to the window's.
                Win->RefreshView(this, false, false, false, false, true);
            }
        }
    } else {
        const String Before = FBeforePrintStyleName;
        const bool Switched = FPreviewStyleSwitched;
        FBeforePrintStyleName.clear();
        FPreviewStyleSwitched = false;
        // After a switch back this pane may be gone: it is not touched again.
        if (Win && !Before.empty() && !(Switched && Win->SwitchStyleForPreview(Before, true))) {
            Win->ReflectWorkStyle(this, true);
            Win->RefreshView(this, false, false, false, false, true);
        }
    }
    if (Win) Win->EndStopDraw();
}

// ---------------------------------------------------------------------------------------------

TEditWork::TEditWork(TWinBase* Win) : FWin(Win) {
    FWorkSet.resize(1);
    FWorkSet[0][wpMain] = std::make_unique<TWork>(Win);
}

TEditWork::~TEditWork() {
    // The panes go before the documents they show.
    FWorkSet.clear();
    FPaneFiles.clear();
}

namespace {
// A file open in a tab of the window is edited there: a pane showing it as a second document
// would write over the tab's text on its save, and the tab over the pane's.
void SayOpenInTab(TEditTextFile& File, const String& FileName) {
    if (File.OnMessage)
        File.OnMessage(u"ペインに表示するファイルはタブで開いています。\r\n" + FileName +
                       u"\r\n\r\nこのペインは読み取り専用です。編集はタブで行ってください。");
}
}  // namespace

TEditTextFile* TEditWork::PaneFile(const String& FileName, bool& ReadOnly) {
    const bool InTab = FWin && FWin->FileIsOpened(FileName);
    for (RPaneFile& P : FPaneFiles)
        if (P.Name == FileName) {
            // Opened in a tab since it was read (the tab refuses while the pane holds unsaved text).
            if (InTab && !P.ReadOnly && !P.File->Modified) {
                P.ReadOnly = true;
                SayOpenInTab(*P.File, FileName);
            }
            ReadOnly = P.ReadOnly;
            return P.File.get();
        }
    RPaneFile P;
    P.Name = FileName;
    P.File = std::make_unique<TEditTextFile>(FWin);
    const bool Existed = FileExists(FileName);
    RTextFileReport Report;
    if (InTab) {
        P.File->LoadFile(FileName, TEncodeKind(0), &Report);
        P.File->SetFileNameWithPathWithExt(FileName);
        P.ReadOnly = true;
        SayOpenInTab(*P.File, FileName);
    } else if (P.File->LoadFile(FileName, TEncodeKind(0), &Report) != 0) {
        if (!Existed && !All_DirectoryExists(FileName)) {
            // Not written yet: an empty document under the style's name, which the first save makes.
            P.File->SetFileNameWithPathWithExt(FileName);
        } else {
            // Shown as it is (nothing), and never written: a save would put an empty text over it.
            P.ReadOnly = true;
            P.File->SetFileNameWithPathWithExt(FileName);
            if (P.File->OnMessage)
                P.File->OnMessage(u"ペインに表示するファイルを読み込めませんでした。\r\n" + FileName +
                                  (Report.ErrorMessage.empty() ? String() : u"\r\n" + Report.ErrorMessage) +
                                  u"\r\n\r\nこのペインは読み取り専用です。");
        }
    }
    ReadOnly = P.ReadOnly;
    FPaneFiles.push_back(std::move(P));
    return FPaneFiles.back().File.get();
}

std::vector<TEditTextFile*> TEditWork::PaneFiles() const {
    std::vector<TEditTextFile*> R;
    for (const RPaneFile& P : FPaneFiles) R.push_back(P.File.get());
    return R;
}

bool TEditWork::IsPaneFile(const TEditTextFile* File) const {
    return File && std::any_of(FPaneFiles.begin(), FPaneFiles.end(),
                               [&](const RPaneFile& P) { return P.File.get() == File; });
}

bool TEditWork::PaneFileReadOnly(const TEditTextFile* File) const {
    return File && std::any_of(FPaneFiles.begin(), FPaneFiles.end(),
                               [&](const RPaneFile& P) { return P.File.get() == File && P.ReadOnly; });
}

TEditTextFile* TEditWork::KeptPaneFile(const String& FileName) const {
    for (const RPaneFile& P : FPaneFiles)
        if (P.Name == FileName) return P.File.get();
    return nullptr;
}

void TEditWork::RenamePaneFile(const TEditTextFile* File, const String& FileName) {
    for (RPaneFile& P : FPaneFiles)
        if (P.File.get() == File) P.Name = FileName;
}

bool TEditWork::Shown(const TEditTextFile* File) const {
    for (const TWorkSet& Set : FWorkSet)
        for (const std::unique_ptr<TWork>& W : Set)
            if (W && W->TextFile == File) return true;
    return false;
}

void TEditWork::ReleasePaneFiles(bool EvenModified) {
    std::erase_if(FPaneFiles, [&](const RPaneFile& P) {
        return !Shown(P.File.get()) && (EvenModified || !P.File->Modified);
    });
}

void TEditWork::ReflectWorks() {
    if (!FWin || !FWin->CurrentTextFile) return;
    const int32_t Index = FWin->CurrentTextFile->Index;
    if (Index < 0 || Index > Count()) return;
    if (Index == Count()) {
        FWorkSet.emplace_back();
        FWorkSet.back()[wpMain] = std::make_unique<TWork>(FWin);
    }
    TWorkSet& Set = FWorkSet[Index];
    const TWorkPain High = FWin->WinStyle.GetHighWorkPain();
    for (int32_t P = High + 1; P < TWorkPainCount; ++P) Set[P].reset();
    for (int32_t P = wpMain; P <= High; ++P) {
        if (!Set[P]) Set[P] = std::make_unique<TWork>(FWin);
        Set[P]->ReflectWork(TWorkPain(P), FWin->CurrentTextFile, FWin->WinStyle.WorkStyles[P],
                            FWin->OnDocumentMessage);
    }
    // A pane file that is shown no more and holds nothing unsaved is read again when shown again.
    ReleasePaneFiles(false);
}

void TEditWork::DeleteWork(int32_t DeleteIndex) {
    if (DeleteIndex < 0 || DeleteIndex >= Count()) return;
    FWorkSet.erase(FWorkSet.begin() + DeleteIndex);
    ReleasePaneFiles(false);
}

void TEditWork::WorkMove(int32_t FromIndex, int32_t ToIndex) {
    if (FromIndex == ToIndex || FromIndex < 0 || ToIndex < 0 || FromIndex >= Count() || ToIndex >= Count()) return;
    TWorkSet Taken = std::move(FWorkSet[FromIndex]);
    FWorkSet.erase(FWorkSet.begin() + FromIndex);
    FWorkSet.insert(FWorkSet.begin() + ToIndex, std::move(Taken));
}

void TEditWork::WorkExchange(int32_t Index1, int32_t Index2) {
    if (Index1 < 0 || Index2 < 0 || Index1 >= Count() || Index2 >= Count()) return;
    std::swap(FWorkSet[Index1], FWorkSet[Index2]);
}

TWork* TEditWork::GetWork(int32_t FileIndex, TWorkPain WorkPainIndex) const {
    if (FileIndex < 0 || FileIndex >= Count() || WorkPainIndex < 0 || WorkPainIndex >= TWorkPainCount) return nullptr;
    return FWorkSet[FileIndex][WorkPainIndex].get();
}

void TEditWork::SetWork(int32_t FileIndex, TWorkPain WorkPainIndex, std::unique_ptr<TWork> Value) {
    if (FileIndex < 0 || FileIndex >= Count() || WorkPainIndex < 0 || WorkPainIndex >= TWorkPainCount) return;
    FWorkSet[FileIndex][WorkPainIndex] = std::move(Value);
}

// ---------------------------------------------------------------------------------------------
// The analysis's questions

int32_t TWork::CellFixedPitchHankakuLength(const RRowCol& RowCol) {
    return FWin ? FWin->EditSize->WorkSizes[WorkPain].GetFixedPitchHankakuLength(RowCol) : 0;
}

int32_t TWork::CellProportionalDrawWidth(const RRowCol& RowCol) {
    return FWin ? FWin->EditSize->WorkSizes[WorkPain].GetCellProportionalDrawWidth(RowCol) : 0;
}

int32_t TWork::SubCellFixedPitchHankakuLength(const RRowCol& RowCol, int32_t Reach) {
    return FWin ? FWin->EditSize->WorkSizes[WorkPain].GetSubCellFixedPitchHankakuLength(RowCol, Reach) : 0;
}

int32_t TWork::SubCellProportionalDrawWidth(const RRowCol& RowCol, int32_t Reach) {
    return FWin ? FWin->EditSize->WorkSizes[WorkPain].GetSubCellProportionalDrawWidth(RowCol, Reach) : 0;
}

int32_t TWork::SubCellTargetFixedPitchHankakuLength(const RRowCol& RowCol, int32_t Need) {
    return FWin ? FWin->EditSize->WorkSizes[WorkPain].GetSubCellTargetFixedPitchHankakuLength(RowCol, Need) : 0;
}

int32_t TWork::SubCellTargetProportionalDrawWidth(const RRowCol& RowCol, int32_t Need) {
    return FWin ? FWin->EditSize->WorkSizes[WorkPain].GetSubCellTargetProportionalDrawWidth(RowCol, Need) : 0;
}

RParagraphIndents TWork::GetParagraphIndents(int32_t StringNo, const String& S, bool ScriptIndentEnable,
                                             bool IsSubCell, const RIndent& Indent, const ABoolean&) {
    const RParagraphIndentLengths L = GetParagraphIndentHankakuLengths(*this, StringNo, S, ScriptIndentEnable, IsSubCell, Indent);
    RParagraphIndents R;
    R.TopHankaku = L.TopIndentHankakuLength;
    R.SecondHankaku = L.SecondIndentHankakuLength;
    R.Hankaku = L.IndentHankakuLength;
    R.TopSize = L.Screen.TopSize;
    R.SecondSize = L.Screen.SecondSize;
    R.Size = L.Screen.Size;
    // The breaker in use is the printer's while paper is shown: it takes the printer's sizes.
    const RIndentSizes& Wrap = Now.PaperVisible && this->Wrap->WrapPrinter ? L.Printer : L.Screen;
    R.TopWrapSize = Wrap.TopSize;
    R.SecondWrapSize = Wrap.SecondSize;
    R.WrapSize = Wrap.Size;
    return R;
}

// ---------------------------------------------------------------------------------------------
// The analysis's view of the edit range: the range keeper's. After an edit the node kept is the
// caret's.

void TWork::RefreshKaiPages(const AInteger& Ai) { StartEnd->RefreshKaiPages(Ai); }

void TWork::RefreshEditStartEndStringNo() { StartEnd->RefreshEditStartEndStringNo(FCaretPlace ? FCaretPlace->StringPoint().StringNo : 0); }

void TWork::RefreshEditStartEndLineNo() { StartEnd->RefreshEditStartEndLineNo(); }

int32_t TWork::EditStartStringNo() const { return StartEnd->EditStartStringNo(); }

int32_t TWork::EditEndStringNo() const { return StartEnd->EditEndStringNo(); }

int32_t TWork::EditEndLineNo() const { return StartEnd->EditEndLineNo(); }

int32_t TWork::LineNoToPageNoInTotal(int32_t LineNo) {
    int32_t Page = 0, LineInPage = 0;
    StartEnd->LineNoToPageNoInTotal(LineNo, Page, LineInPage);
    return Page;
}

String TWork::GetLineNoText(bool IgnoreEditRange, int32_t StringNo, int32_t LineNo, int32_t Index,
                            TAllLineNoKind Kind) {
    return ::GetLineNoText(*this, IgnoreEditRange, StringNo, LineNo, Index, Kind);
}
