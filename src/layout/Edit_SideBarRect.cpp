#include "layout/Edit_SideBarRect.h"

void RSideBarRects::Init(TWin* Win) {
    *this = RSideBarRects();
    FWin = Win;
}

void RSideBarRects::DivideSidebarRect(const TRect& ClientRect, TRect& EditorRect, TRect& SidebarRect) {
    EditorRect = ClientRect;
    SidebarRect = TRect();
}

void RSideBarRects::RefreshSideBarLinesRectAndLineText() {}

int32_t RSideBarRects::IncludeNodeButtonRect(const TPoint&) const { return -1; }

int32_t RSideBarRects::IncludeCheckButton(const TPoint&) const { return -1; }

TRect RSideBarRects::GetSidebarTextRect(const TRect&) const { return TRect(); }

int32_t RSideBarRects::GetSidebarLineCount(TStringList*& Texts) const {
    Texts = nullptr;
    return 0;
}
