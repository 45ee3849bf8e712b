#pragma once
// One pane of one document. A window shows each open document in up to three panes; every
// per-pane engine (analysis, wrapping, view tables, caret, selection, scrolling, editing) hangs
// off the pane, and the records of the base library refer to it only by pointer (the pane an
// edit step belongs to, REditResult::Work).
//
// The pane grows its engines as the subsystems that own them are built; for now it carries the
// one field the shared records rely on.

#include "base/Unit_Type.h"

class TWork {
public:
    TWork() = default;
    TWork(const TWork&) = delete;
    TWork& operator=(const TWork&) = delete;
    virtual ~TWork() = default;

    // Which pane of its document this is.
    TWorkPain WorkPain = wpMain;
};
