#pragma once
// The document-information label's binding to its window and the window's focused pane. The label
// (a part of the form, which outlives the window object) reads both through the document model's
// small interfaces; this module implements them over TWin and TWork and keeps the label bound to
// the pane the writer works in (the main pane until another is focused), so that in a divided
// window it shows the caret, selection and count of the pane being typed in. The pane is let go before it is freed (the window's
// WorkGone, from the pane's destructor), and the window before it goes, so the label, and a count
// still coming back from its worker, never reads a freed pane or window.

#include <memory>

class TWin;
class TWork;
class TPartsDocumentInfo;
class TDocumentInfoWin;
class TDocumentInfoWork;

class TWinDocumentInfo {
public:
    explicit TWinDocumentInfo(TWin* Win);
    TWinDocumentInfo(const TWinDocumentInfo&) = delete;
    TWinDocumentInfo& operator=(const TWinDocumentInfo&) = delete;
    // Unbinds the label.
    ~TWinDocumentInfo();

    // The label reads this window (its width needs the current document's options).
    void ReflectWin();
    // The label shows the pane Work (none: it is unbound); its count starts again when the
    // document was being loaded or its notations changed (RecountAll).
    void ReflectWork(TWork* Work, bool RecountAll);
    // The pane is going: the label lets go of it.
    void WorkGone(const TWork* Work);
    // The pane the label reads (null when unbound).
    const TWork* BoundWork() const;

private:
    TPartsDocumentInfo* Label() const;

    TWin* FWin;
    std::unique_ptr<TDocumentInfoWin> FWinSide;
    std::unique_ptr<TDocumentInfoWork> FWorkSide;
};
