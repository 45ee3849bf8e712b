/*
 * Gives the methods of TEditWorkStartEnd defined here fixed, neutral results. Counts come back as
 * 0, yes/no queries as false, line, page and partition numbers as -1, and string points as Init()
 * leaves them. No argument affects a result, and nothing is stored between calls, so a refresh
 * does not change what a later query here returns.
 */
#include "editing/Edit_WorkStartEnd.h"

void TEditWorkStartEnd::RefreshEditStartEndStringNo(int32_t) {}

void TEditWorkStartEnd::RefreshEditStartEndLineNo() {}

// Runs the string step before the line step; only the string step receives the node-only string
// number.
void TEditWorkStartEnd::RefreshEditStartEnd(int32_t StringNoForNodeOnlyMode) {
    RefreshEditStartEndStringNo(StringNoForNodeOnlyMode);
    RefreshEditStartEndLineNo();
}

int32_t TEditWorkStartEnd::EditTextCount() const { return 0; }

int32_t TEditWorkStartEnd::EditLineCount() const { return 0; }

void TEditWorkStartEnd::RefreshKaiPages(const AInteger&) {}

bool TEditWorkStartEnd::ExistsKaiPage() const { return false; }

void TEditWorkStartEnd::RefreshPaperPageCount() {}

bool TEditWorkStartEnd::RefreshViewStartEndLineNo() { return false; }

// Both outputs are overwritten on each call. Test for a negative before using them: a loop from
// start to end inclusive would still run once, with line -1.
void TEditWorkStartEnd::GetStartEndLineNoOfPaper(int32_t, int32_t& PaperStartLineNo, int32_t& PaperEndLineNo) const {
    PaperStartLineNo = -1;
    PaperEndLineNo = -1;
}

void TEditWorkStartEnd::GetStartEndLineNoOfPage(int32_t, int32_t& PageStartLineNo, int32_t& PageEndLineNo) const {
    PageStartLineNo = -1;
    PageEndLineNo = -1;
}

void TEditWorkStartEnd::GetStartEndLineNoOfPartition(int32_t, int32_t, int32_t& PartitionStartLineNo,
                                                     int32_t& PartitionEndLineNo) const {
    PartitionStartLineNo = -1;
    PartitionEndLineNo = -1;
}

void TEditWorkStartEnd::LineNoToPageNoInTotal(int32_t, int32_t& PageNoInTotal, int32_t& LineNoInPage) const {
    PageNoInTotal = -1;
    LineNoInPage = -1;
}

void TEditWorkStartEnd::LineNoToPaperPagePartitionNoInTotal(int32_t, int32_t& PaperNoInTotal, int32_t& PageNoInTotal,
                                                            int32_t& PartitionNoInTotal) const {
    PaperNoInTotal = -1;
    PageNoInTotal = -1;
    PartitionNoInTotal = -1;
}

void TEditWorkStartEnd::LineNoToPaperPagePartitionNoInZone(int32_t, int32_t& ViewPaperNo, int32_t& PageNoInPaper,
                                                           int32_t& PartitionNoInPage,
                                                           int32_t& LineNoInPartition) const {
    ViewPaperNo = -1;
    PageNoInPaper = -1;
    PartitionNoInPage = -1;
    LineNoInPartition = -1;
}

void TEditWorkStartEnd::RowNoColNoToPaperPagePartitionNoInTotal(int32_t, int32_t, int32_t, int32_t& PaperNoInTotal,
                                                                int32_t& PageNoInTotal,
                                                                int32_t& PartitionNoInTotal) const {
    PaperNoInTotal = -1;
    PageNoInTotal = -1;
    PartitionNoInTotal = -1;
}

bool TEditWorkStartEnd::LineNoIsTopOfPage(int32_t) const { return false; }

// Resets both points through Init(), discarding whatever the caller had in them.
void TEditWorkStartEnd::GetStartEndStringPoint(RStringPoint& StartSP, RStringPoint& EndSP) const {
    StartSP.Init();
    EndSP.Init();
}

void TEditWorkStartEnd::ChangeNode(int32_t) {}

// False even though EditTextCount() and EditLineCount() return 0, so a zero count does not imply
// an empty node.
bool TEditWorkStartEnd::IsEmptyNode() const { return false; }
