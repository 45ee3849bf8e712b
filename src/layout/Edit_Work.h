#pragma once
// TWork: one pane of one document. A window shows each open document in up to three panes; a
// pane binds the document to its pane style, holds its current state (Now) and owns its per-pane
// engines: the analysis and its tables, the line breakers with the character size tables, the view
// tables. The records of the base library refer to a pane only by pointer (the pane an edit step
// belongs to, REditResult::Work).
//
// The pane is the analysis's pane (TWorkAnalyzePane): its style is the field Style, which the pane
// also names WorkStyle; the indents and the widths of table columns the analysis asks for come from
// the layout of this pane.
//
// A pane whose style names a file of its own (WorkFileName) shows that file instead of the window's
// document. The window's pane store keeps such documents, one per file (TEditWork::PaneFile): a
// pane only shows one, so text typed into it outlives the pane (a style switched away, a division
// that frees the pane, the document the pane was shown with closed) until it is saved or the
// writer says it may go. A pane made without a window loads its file itself and frees it.
//
// TEditWork: the window's store of panes, one set of three pane slots per open document, in
// file-tab order.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Unit_Type.h"
#include "base/Unit_TypeRecord.h"
#include "document/Edit_WorkAnalyze.h"
#include "layout/Edit_Now.h"
#include "layout/Edit_WorkPlace.h"
#include "platform/Vcl_Bitmap.h"
#include "settings/Edit_StyleWork.h"

class TWinBase;
class TEditTextFile;
class TEditWorkWrap;
class TEditWorkView;
class TEditWorkNombre;
class TEditWorkStartEnd;
class TEditWorkCaret;
class TEditWorkSelect;
class TEditWorkEdit;
class TEditWorkScroll;
class TEditWorkCellPartition;
class TEditWorkCellRect;
class TScrollbarBody;

class TWork : public TWorkAnalyzePane {
public:
    explicit TWork(TWinBase* Win = nullptr);
    TWork(const TWork&) = delete;
    TWork& operator=(const TWork&) = delete;
    ~TWork() override;

    // Which pane of its document this is.
    TWorkPain WorkPain = wpMain;
    // The document shown: the window's, or a file of the pane's own (ShowsOwnFile).
    TEditTextFile* TextFile = nullptr;
    RWorkNow Now;
    // The pane's own copy of its style (the analysis pane's Style).
    RWorkStyle& WorkStyle = Style;
    // Edit and view ranges; made first, the other engines read it.
    std::unique_ptr<TEditWorkStartEnd> StartEnd;
    std::unique_ptr<TEditWorkAnalyze> Analyze;
    std::unique_ptr<TEditWorkWrap> Wrap;
    std::unique_ptr<TEditWorkView> View;
    std::unique_ptr<TEditWorkScroll> Scroll;
    // The editing layer's caret, selection and edit engine, owned through AdoptEditing (the window
    // makes them with the pane; a pane made without a window has none). The layout reads the
    // caret and the selection through CaretPlace and SelectPlace only.
    TEditWorkCaret* Caret = nullptr;
    TEditWorkSelect* Select = nullptr;
    TEditWorkEdit* Edit = nullptr;
    TWorkCaretPlace* CaretPlace() const { return FCaretPlace; }
    TWorkSelectPlace* SelectPlace() const { return FSelectPlace; }
    void AdoptEditing(std::unique_ptr<TWorkEditing> Editing, TWorkCaretPlace* ACaretPlace,
                      TWorkSelectPlace* ASelectPlace) {
        FEditing = std::move(Editing);
        FCaretPlace = ACaretPlace;
        FSelectPlace = ASelectPlace;
    }
    // The table-cell engines: null until the style first enables table cells.
    std::unique_ptr<TEditWorkCellPartition> CellPartition;
    std::unique_ptr<TEditWorkCellRect> CellRect;
    // The pane's two scrollbars over its body.
    std::unique_ptr<TScrollbarBody> ScrollbarBody;
    // The pane's edit engine opens or closes every outline node: line scrolling waits meanwhile.
    bool TreeEditing = false;

    TWinBase* Win() const { return FWin; }
    // The pane's whole rectangle, fixed-heading band and body, from the window's rectangles
    // (empty while the window has none).
    TRect WorkRect() const;
    TRect HeadingFixRect() const;
    TRect BodyRect() const;
    // The pane shows a file its style names instead of the window's document.
    bool ShowsOwnFile() const { return FShowsOwnFile; }
    // That file could not be read: the pane shows it read-only (its edits are refused), so that no
    // save writes an empty or partial text over it.
    bool OwnFileReadOnly() const { return FShowsOwnFile && FOwnFileReadOnly; }
    // The pane was bound to another document than before: its caret, selection and scroll still
    // stand where they stood in the other text. Answered once; the window puts them at the top.
    bool TakeDocumentChanged() {
        const bool R = FDocumentChanged;
        FDocumentChanged = false;
        return R;
    }
    bool DocumentChanged() const { return FDocumentChanged; }
    TBitmap* BackImageBitmap() const { return FBackImageBitmap.get(); }
    const String& BeforePrintStyleName() const { return FBeforePrintStyleName; }

    // Binds the pane to a document and a style.
    void ReflectWork(TWorkPain AWorkPain, TEditTextFile* AEditTextFile, const RWorkStyle& AWorkStyle,
                     const std::function<void(const String&)>& AOnMessage);
    bool IsFocused() const;
    // An empty name loads nothing and answers true; a picture that cannot be read leaves no
    // picture and answers false.
    bool LoadPageBackBitmap(const String& FileNameWithPathWithExt);
    // Page numbering is used by the style (decided when the document is bound); Nombre exists.
    bool NombreEnable() const { return FNombreEnable; }

    bool OverWrite() const { return FOverWrite; }
    void SetOverWrite(bool Value);
    bool Preview() const { return FPreview; }
    // Print preview on this pane, inside the window's stop-draw bracket. On: remembers the
    // window's style; when the pane shows no paper and its style names a print style, the window
    // switches to that style (which may free this pane when it is a sub-pane), else the pane's
    // style is applied again with paper shown. Off: the remembered style comes back.
    void SetPreview(bool Value);
    // The view position stored with the document when it closes: the four scroll amounts, the
    // caret, and in node-only mode the heading whose section is shown.
    RDocumentLocation GetDocumentLocation() const;

    // The analysis's questions to the layout.
    RParagraphIndents GetParagraphIndents(int32_t StringNo, const String& S, bool ScriptIndentEnable, bool IsSubCell,
                                          const RIndent& Indent, const ABoolean& Hidden) override;
    int32_t CellFixedPitchHankakuLength(const RRowCol& RowCol) override;
    int32_t CellProportionalDrawWidth(const RRowCol& RowCol) override;
    int32_t SubCellFixedPitchHankakuLength(const RRowCol& RowCol, int32_t Reach) override;
    int32_t SubCellProportionalDrawWidth(const RRowCol& RowCol, int32_t Reach) override;
    int32_t SubCellTargetFixedPitchHankakuLength(const RRowCol& RowCol, int32_t Need) override;
    int32_t SubCellTargetProportionalDrawWidth(const RRowCol& RowCol, int32_t Need) override;
    // The analysis's view of the edit range and pages: the pane's range keeper (StartEnd).
    void RefreshKaiPages(const AInteger& Ai) override;
    void RefreshEditStartEndStringNo() override;
    void RefreshEditStartEndLineNo() override;
    int32_t EditStartStringNo() const override;
    int32_t EditEndStringNo() const override;
    int32_t EditEndLineNo() const override;
    int32_t LineNoToPageNoInTotal(int32_t LineNo) override;
    // The line-number texts are the renderer's (render/Edit_DrawNumber).
    String GetLineNoText(bool IgnoreEditRange, int32_t StringNo, int32_t LineNo, int32_t Index,
                         TAllLineNoKind Kind) override;

    // Page numbering: made when the style first needs it (NombreEnable), kept until the pane goes.
    std::unique_ptr<TEditWorkNombre> Nombre;

private:
    TWinBase* FWin;
    // Without a window the pane owns the document of its own file.
    bool FOwnsTextFile = false;
    bool FShowsOwnFile = false;
    bool FOwnFileReadOnly = false;
    bool FDocumentChanged = false;
    bool FNombreEnable = false;
    String FBeforePrintStyleName;
    std::unique_ptr<TBitmap> FBackImageBitmap;
    bool FOverWrite = false;
    bool FPreview = false;
    // The preview switched the window to the print style: ending it applies the old style again.
    bool FPreviewStyleSwitched = false;
    std::unique_ptr<TWorkEditing> FEditing;
    TWorkCaretPlace* FCaretPlace = nullptr;
    TWorkSelectPlace* FSelectPlace = nullptr;
};

using TWorkSet = std::array<std::unique_ptr<TWork>, TWorkPainCount>;

class TEditWork {
public:
    explicit TEditWork(TWinBase* Win);
    ~TEditWork();
    TEditWork(const TEditWork&) = delete;
    TEditWork& operator=(const TEditWork&) = delete;

    int32_t Count() const { return static_cast<int32_t>(FWorkSet.size()); }
    // Brings the current document's entry in line with the window's division and binds its panes.
    void ReflectWorks();
    void DeleteWork(int32_t DeleteIndex);
    void WorkMove(int32_t FromIndex, int32_t ToIndex);
    void WorkExchange(int32_t Index1, int32_t Index2);
    // nullptr outside the entries or for an empty slot.
    TWork* GetWork(int32_t FileIndex, TWorkPain WorkPainIndex) const;
    // Replaces the pane of an existing entry; an index outside the entries is ignored.
    void SetWork(int32_t FileIndex, TWorkPain WorkPainIndex, std::unique_ptr<TWork> Value);

    // The document of a file that pane styles name (WorkFileName), by the name as the style gives
    // it: the one already kept, or read now. A file that does not exist yet is an empty document
    // under that name (the first save makes it); one that cannot be read is kept read-only
    // (ReadOnly), said once through the document's message event with the name and the reason.
    // A file open in a tab of the window is shown read-only too, and said: the tab edits it.
    TEditTextFile* PaneFile(const String& FileName, bool& ReadOnly);
    // The kept documents of pane files, in the order they were first read.
    std::vector<TEditTextFile*> PaneFiles() const;
    bool IsPaneFile(const TEditTextFile* File) const;
    // A kept pane file that could not be read (never written).
    bool PaneFileReadOnly(const TEditTextFile* File) const;
    // The kept document of a pane file by its name, or nullptr.
    TEditTextFile* KeptPaneFile(const String& FileName) const;
    // A kept pane file saved under another name is kept under that name (the panes' styles are
    // the shell's to bring along).
    void RenamePaneFile(const TEditTextFile* File, const String& FileName);
    // Frees the kept documents that no pane shows and that hold no unsaved text (with
    // EvenModified, also those: the writer answered for them).
    void ReleasePaneFiles(bool EvenModified);

    // Whether a pane of any document shows File.
    bool Shown(const TEditTextFile* File) const;

private:
    struct RPaneFile {
        String Name;
        bool ReadOnly = false;
        std::unique_ptr<TEditTextFile> File;
    };

    TWinBase* FWin;
    // Declared before the panes, so the panes go first: a pane never outlives what it shows.
    std::vector<RPaneFile> FPaneFiles;
    std::vector<TWorkSet> FWorkSet;
};
