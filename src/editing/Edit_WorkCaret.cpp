#include "editing/Edit_WorkCaret.h"

TEditWorkCaret::TEditWorkCaret(TWin* Win, TWork* Work) : FWin(Win), FWork(Work) {
    FCaret.Init();
    FStringPoint.Init();
    FLastEditStringPoint.Init();
    FOldCaret = RCaret{0, 0, false};
    FOldStringPoint = RStringPoint{0, 0};
}

RStringPoint TEditWorkCaret::CaretToStringPoint(const RCaret&) const {
    RStringPoint SP;
    SP.Empty();
    return SP;
}

RCaret TEditWorkCaret::StringPointToCaret(const RStringPoint&, const ABoolean*) const {
    RCaret C;
    C.Empty();
    return C;
}

RCaret TEditWorkCaret::GetBottomCaretOfParagraph(int32_t) const {
    RCaret C;
    C.Empty();
    return C;
}

RCaret TEditWorkCaret::GetEditEndCaret() const {
    RCaret C;
    C.Empty();
    return C;
}

void TEditWorkCaret::MoveCaret(const RCaret&, TMoveCaretDirection, TMoveCaretType) {}

void TEditWorkCaret::JumpCaret(const RCaret& ACaret, TMoveCaretDirection MoveCaretDirection,
                               TMoveCaretType MoveCaretType) {
    MoveCaret(ACaret, MoveCaretDirection, MoveCaretType);
}

void TEditWorkCaret::JumpStringPoint(const RStringPoint&, TMoveCaretDirection, TMoveCaretType) {}

void TEditWorkCaret::JumpPosition(const TPoint&, bool) {}

void TEditWorkCaret::ReCalcCaret() {}

void TEditWorkCaret::Reset() {}

void TEditWorkCaret::RefreshDefaultColPosition() {}

void TEditWorkCaret::AdjustStringPointForCellEnable() {}

void TEditWorkCaret::ReflectHeadingFixAndSidebar(TMoveCaretType) {}

bool TEditWorkCaret::JumpSystemCaret() { return false; }
