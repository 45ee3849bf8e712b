// The sidebar part: hit-tests each event itself (PointToPositionInfo) and routes it: close button,
// split bar, scrollbars, then the list by kind. What only the shell can do goes through TWinBase
// virtuals; choosing a font through OnChangeOptionFontName.
// - The file list opens an entry by the full name its line carries (TFileInfo of the group's list).
// - A split drag stores the width at 96 DPI for every kind, the diary's included (DiarybarWidth);
//   the split is reachable only once the window writes SideBarDivideLineSize.
// - A press in the colour bar leaves the keys with the part pressed (target choice, palette).
// - The settings bar takes a pressed line as a line of OptionNameList, bounded by its count; the
//   paper size is offered as the current printer's papers (PaperNames, read again each time).
// - A tilt moves the sidebar only while the form's pointer is over the part (every part hears a
//   tilt).

#include "editing/Parts_Sidebar.h"

#include <algorithm>

#include "base/All_File.h"
#include "base/Unit_Rect.h"
#include "document/Edit_TextFile.h"
#include "drawing/All_Print.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_HeadingInfo.h"
#include "document/Unit_LineInfo.h"
#include "document/Unit_WritingSupport.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_Position.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "layout/Edit_WorkStartEnd.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_SidebarScroll.h"
#include "layout/Edit_WinBase.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_Buttonbar.h"
#include "parts/Parts_Edit.h"
#include "parts/Parts_Memo.h"
#include "parts/Parts_OptionEdit.h"
#include "platform/Vcl_Screen.h"
#include "settings/Edit_AppOption.h"
#include "settings/Edit_FileOption.h"
#include "settings/Edit_OptionDefault.h"
#include "settings/Edit_OptionIndex.h"
#include "settings/Edit_StyleDefault.h"

namespace {

bool ValidPoint(const RStringPoint& S) { return S.StringNo >= 0 && S.ElementIndex > 0; }

// The application option that holds the width of a sidebar kind; null for the kinds without one.
int32_t* WidthOption(TAppOption& O, TSidebarKind Kind) {
    switch (Kind) {
        case sbFile: return &O.FilebarWidth;
        case sbOutline: return &O.OutlinebarWidth;
        case sbFind: return &O.FindbarWidth;
        case sbBookmark: return &O.BookmarkbarWidth;
        case sbNote: return &O.NotebarWidth;
        case sbLibrary: return &O.LibrarybarWidth;
        case sbCharacter: return &O.CharactorbarWidth;
        case sbIdea: return &O.IdeabarWidth;
        case sbAi: return &O.AibarWidth;
        case sbDiary: return &O.DiarybarWidth;
        case sbFont: return &O.FontbarWidth;
        case sbColor: return &O.ColorbarWidth;
        case sbCust: return &O.CustbarWidth;
        default: return nullptr;
    }
}

// A string outside the node node-only editing shows.
bool OutsideNode(TWork& Work, int32_t StringNo) {
    if (!Work.Now.NodeOnlyMode || !Work.StartEnd) return false;
    return StringNo < Work.StartEnd->EditStartStringNo() || StringNo > Work.StartEnd->EditEndStringNo();
}

}  // namespace

TPartsSidebar::TPartsSidebar(TFormBase* Form) : TPartsBase(Form) {
    Name = u"Sidebar";
    MouseDragEnable = true;
    MouseWheelEnable = true;
    MouseHolddownEnable = true;
}

TPartsSidebar::~TPartsSidebar() = default;

void TPartsSidebar::ReflectRect(const TRect& R) { SetAllRect(R); }

TScrollbarSideBar* TPartsSidebar::Bars() const { return Win ? Win->ScrollbarSidebar.get() : nullptr; }

void TPartsSidebar::Repaint() {
    if (Win) Win->PaintCue();
    DoPaintCue();
}

void TPartsSidebar::PartsChangeCursor(TShiftState, TPoint P, TPoint, TCursor& MouseCursor) {
    if (!Win) return;
    const RPositionInfo I = PointToPositionInfo(Win, P);
    if (I.Pain == pnSidebar && I.IncludeArea(arSidebarSplit)) MouseCursor = crHSplit;
}

void TPartsSidebar::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    if (!Win) return;
    RWinNow& N = Win->Now;
    TWork* Work = Win->MainWork();
    if (!Work && N.ShowSidebarUseWork) return;
    const RPositionInfo Info = PointToPositionInfo(Win, P);
    N.MouseDownPointInfo = Info;
    if (Info.Pain == pnSidebar) {
        if (Info.IncludeArea(arSidebarBatu) && N.SidebarCloseButtonHover) {
            N.SidebarCloseButtonDown = true;
            Repaint();
            return;
        }
        if (Info.IncludeArea(arSidebarSplit)) {
            N.MouseDownOnSidebarSplit = true;
            N.MouseDownPointOnSidebarSplit = P;
            N.MouseDraggingSidebarWidth = Win->EditRect->SideBarRect.Right - Win->EditRect->SideBarRect.Left;
            Repaint();
            return;
        }
        if (Info.IncludeArea(arSidebarScrollBar) && Bars() && Bars()->IncludeScrollbarRect(P)) {
            Bars()->SidebarScrollbarMouseDown(P);
            return;
        }
        if (Info.IncludeArea(arSidebarInmargin)) ListMouseDown(Button, Info, P);
    }
    TPartsBase::PartsMouseDown(Button, Shift, P, Q);
}

void TPartsSidebar::ListMouseDown(TMouseButton Button, const RPositionInfo& Info, const TPoint& P) {
    RWinNow& N = Win->Now;
    // The colour bar's target choice and palette take their own keys: the form made the pressed
    // one active, and a press on the bar's empty ground already made the sidebar active.
    if (Win->Form() && N.SidebarKind != sbColor) Win->Form()->SetActivePartsIndex(PartsIndex);
    const int32_t L = Info.LineNoInSideBar;
    const RStringPoint S = Info.StringPoint;
    TWork* Work = Win->MainWork();
    const bool Left = Button == mbLeft;
    switch (N.SidebarKind) {
        case sbFile: {
            if (L < 0) {
                N.Pain = pnSidebar;
                break;
            }
            TStringList* Names = Win->GetFileNameListOfFileGroup(AppOption().FilebarGroupIndex);
            if (Names && L < Names->Count()) {
                N.SidebarSelectViewLineNo = L;
                Repaint();
            }
            break;
        }
        case sbOutline: {
            // Only a heading's row acts: the empty ground below the last heading moves nothing.
            if (!Left || !Work || !ValidPoint(S) || L < 0 || L >= N.SidebarLineCount) break;
            Win->BeginStopDraw();
            if (Info.IncludeArea(arSidebarNodeButton) || Info.IncludeArea(arSidebarCheckButton)) {
                N.Pain = pnSidebar;
                // The heading's mark is edited in place; the caret stays where it was unless the
                // fold hid its line.
                const RStringPoint Caret = Work->Caret ? Work->Caret->StringPoint() : RStringPoint{};
                if (Work->Edit && Info.IncludeArea(arSidebarNodeButton))
                    Work->Edit->NodeFoldExecute(S.StringNo);
                else if (Work->Edit)
                    Work->Edit->HeadingCheckExecute(S.StringNo);
                if (Work->Caret && ValidPoint(Caret) && Work->Analyze &&
                    Work->Analyze->LineInfoList()->StringNoToLineNo(Caret.StringNo) >= 0)
                    Work->Caret->JumpStringPoint(Caret, cdNone, mcNormal);
            } else {
                N.Pain = pnBody;
                if (OutsideNode(*Work, S.StringNo)) {
                    ChangeNode(Work, S.StringNo);
                } else {
                    N.SidebarSelectViewLineNo = L;
                    if (Work->Caret) Work->Caret->JumpStringPoint(S, cdNone, mcLeap);
                }
                FEditorActiveCue = true;
            }
            Win->EndStopNoDraw();
            Repaint();
            break;
        }
        case sbFind: {
            if (!Left) break;
            auto* Input = dynamic_cast<TPartsEdit*>(Win->FindInput);
            const bool InEdit = Input && IsPointInRect(P, Input->EditRect());
            if (Input && Input->Active() != InEdit) {
                Input->ChangeActive(InEdit);
                Repaint();
            }
            TEditFind* Find = Win->SidebarFind();
            const bool Hit = Find && L >= 0 && L < Find->FindCount();
            if (!Hit) {
                N.Pain = InEdit ? pnFindInput : pnSidebar;
                break;
            }
            if (!Work) break;
            const RStringPoint Target = Find->FindInfos()[static_cast<size_t>(L)].StringPoint;
            Win->BeginStopDraw();
            N.Pain = pnBody;
            if (OutsideNode(*Work, Target.StringNo))
                ChangeNode(Work, Target.StringNo);
            else if (Work->Caret)
                Work->Caret->JumpStringPoint(Target, cdNone, mcLeap);
            Win->EndStopDraw();
            Repaint();
            break;
        }
        case sbBookmark:
            if (Left && Work && Work->Caret && ValidPoint(S)) Work->Caret->JumpStringPoint(S, cdNone, mcLeap);
            break;
        case sbNote: {
            if (!Left || !Work || !Work->Analyze) break;
            const auto& Notes = Work->Analyze->StringInfoList()->NoteInfo();
            if (L < 0 || L >= static_cast<int32_t>(Notes.size())) break;
            const RNoteInfo& Note = Notes[static_cast<size_t>(L)];
            Win->BeginStopDraw();
            if (Work->Caret)
                Work->Caret->JumpStringPoint(MakeStringPoint(std::max(Note.TargetStartElement, 1), Note.StringNo),
                                             cdNone, mcNormal);
            Win->ActiveEditor();
            Win->EndStopDraw();
            Repaint();
            break;
        }
        case sbLibrary:
        case sbCharacter:
        case sbIdea:
            if (!Left) break;
            Win->BeginStopDraw();
            N.SidebarSelectViewLineNo = L;
            Relayout();
            Win->EndStopNoDraw();
            Repaint();
            break;
        case sbDiary:
            if (!Left || !Work || !ValidPoint(S)) break;
            Win->BeginStopDraw();
            N.Pain = pnBody;
            N.SidebarSelectViewLineNo = L;
            if (Work->Caret) Work->Caret->JumpStringPoint(S, cdNone, mcNormal);
            Win->EndStopNoDraw();
            Repaint();
            FEditorActiveCue = true;
            break;
        case sbFont: {
            if (!Left) break;
            TStringList* Fonts = Win->GetFontNameList();
            if (!Fonts || L < 0 || L >= Fonts->Count()) break;
            Win->BeginStopDraw();
            if (OnChangeOptionFontName) OnChangeOptionFontName(Fonts->Strings(L));
            N.SidebarSelectViewLineNo = L;
            Relayout();
            Win->EndStopNoDraw();
            Repaint();
            break;
        }
        case sbCust:
            // A line of the option panel's list (its count, not the number of options, bounds it).
            if (!Left || L < 0 || L >= OptionNameList().Count() || L == N.SidebarSelectViewLineNo) break;
            N.Pain = pnSidebar;
            N.SidebarSelectViewLineNo = L;
            if (Win->OptionEdit) Win->OptionEdit->ChangeActive(true);
            RefreshPanelOptionItem();
            Repaint();
            break;
        default: break;  // the AI answer and the colours take their input in their own parts
    }
}

// The lines laid out again at the current offsets (the selection changed their look).
void TPartsSidebar::Relayout() { Win->EditRect->SideBarRects.RefreshSideBarLinesRectAndLineText(); }

void TPartsSidebar::PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    if (!Win) return;
    RWinNow& N = Win->Now;
    if (Button == mbLeft) {
        N.MouseUpPointInfo = PointToPositionInfo(Win, P);
        if (N.SidebarCloseButtonDown && N.SidebarCloseButtonHover && !N.MouseDraggingOnSidebarSplit &&
            N.MouseUpPointInfo.IncludeArea(arSidebarBatu)) {
            N.SidebarCloseButtonDown = false;
            N.SidebarCloseButtonHover = false;
            Win->ChangeSidebar(N.SidebarKind, false);
            if (auto* Bar = dynamic_cast<TPartsButtonbar*>(Win->Actionbar); Bar && Win->MainWork())
                Bar->SelectButtonIndex = -1;
            return;
        }
        N.SidebarCloseButtonDown = false;
        if (N.MouseDraggingOnSidebarSplit) {
            // The dragged width is kept at 96 DPI, for every kind including the diary.
            if (int32_t* Width = WidthOption(AppOption(), N.SidebarKind))
                *Width = ScreenDpiUnscale(N.MouseDraggingSidebarWidth);
            N.MouseDraggingSidebarWidth = 0;
            N.MouseDraggingOnSidebarSplit = false;
            N.MouseDownOnSidebarSplit = false;
            Win->ReflectWinStyle(true, false, true, false, false);
            Repaint();
            return;
        }
        N.MouseDownOnSidebarSplit = false;
        TScrollbarSideBar* B = Bars();
        if (B && (B->IncludeScrollbarRect(P) || B->VScrollbarIsMouseDragging() || B->HScrollbarIsMouseDragging())) {
            B->SidebarScrollbarMouseUp(P);
            return;
        }
    }
    TPartsBase::PartsMouseUp(Button, Shift, P, Q);
}

void TPartsSidebar::PartsMouseDrag(TShiftState, TPoint P, TPoint) {
    if (!Win) return;
    RWinNow& N = Win->Now;
    if (N.MouseDownOnSidebarSplit) {
        const TRect& SB = Win->EditRect->SideBarRect;
        const TRect& Area = Win->EditRect->SidebarEditorRect;
        int32_t W = AppOption().SidebarIsRight ? SB.Right - P.X : P.X - SB.Left;
        const int32_t Most = static_cast<int32_t>(0.8 * (Area.Right - Area.Left));
        W = std::max(W, N.SidebarMinWidth);
        W = std::min(W, Most);
        N.MouseDraggingSidebarWidth = W;
        N.MouseDraggingOnSidebarSplit = true;
        Repaint();
        return;
    }
    OfferMoveToBars(P);
}

bool TPartsSidebar::OfferMoveToBars(const TPoint& P) {
    TScrollbarSideBar* B = Bars();
    bool Done = false;
    if (B && !Win->Now.SidebarCloseButtonHover && !(B->VScrollbarIsMouseDragging() && B->HScrollbarIsMouseDragging()))
        B->SidebarScrollbarMouseMove(P, Done);
    return Done;
}

void TPartsSidebar::PartsMouseMove(TShiftState, TPoint P, TPoint) {
    if (!Win) return;
    RWinNow& N = Win->Now;
    const RPositionInfo Info = PointToPositionInfo(Win, P);
    N.MouseMovePointInfo = Info;
    const bool OnSidebar = Info.Pain == pnSidebar;
    if (!OnSidebar && N.SidebarCloseButtonHover) {
        N.SidebarCloseButtonHover = false;
        Repaint();
        return;
    }
    if (OfferMoveToBars(P) || !OnSidebar) return;
    TScrollbarSideBar* B = Bars();
    const bool VActive = B && B->VScrollbar->Active();
    const bool Hover = Info.IncludeArea(arSidebarBatuSensor) && !VActive;
    if (Hover != N.SidebarCloseButtonHover) {
        N.SidebarCloseButtonHover = Hover;
        Repaint();
    }
}

void TPartsSidebar::PartsMouseDoubleClick(TPoint, TPoint) {
    if (!Win) return;
    const RWinNow& N = Win->Now;
    // A writing-support bar shows the chosen category only: its lines are no item numbers.
    const auto SelectedItem = [&] {
        TWritingSupportList* L = Win->GetWritingSupportList(N.SidebarKind);
        return L ? L->ItemIndexOfLongCaptionLine(N.SidebarSelectViewLineNo) : -1;
    };
    switch (N.SidebarKind) {
        case sbFile: FilebarOpenFile(false); break;
        case sbLibrary: Win->LibraryOpen(SelectedItem()); break;
        case sbCharacter: Win->WritingSupportEdit(wskCharacter, SelectedItem()); break;
        case sbIdea: Win->WritingSupportEdit(wskIdea, SelectedItem()); break;
        default: break;
    }
}

void TPartsSidebar::PartsMouseWheel(TShiftState, int32_t WheelDelta, TPoint P, TPoint) {
    if (!Win || !Bars() || !IsPointInRect(P, Win->EditRect->SideBarRects.InmarginRect)) return;
    const int32_t Step = 2 * Win->CustUi.LineHeight;
    Bars()->SetSidebarScrollY(Bars()->SidebarScrollY() + (WheelDelta < 0 ? Step : -Step));
}

void TPartsSidebar::PartsMouseWheelLevel(bool IsRight) {
    // Every part hears a tilt; the sidebar takes only one over itself.
    if (!Win || !Bars() || !Form() || !Include(Form()->Mouse.MouseMovePointOnWindow)) return;
    const int32_t Step = Win->CustUi.LineHeight;
    Bars()->SetSidebarScrollX(Bars()->SidebarScrollX() + (IsRight ? Step : -Step));
}

void TPartsSidebar::PartsMouseLeave(TPoint, TPoint) {
    if (Bars()) Bars()->SidebarScrollbarMouseLeave();
}

void TPartsSidebar::PartsMouseHolddown(TPoint P, TPoint) {
    if (Bars()) Bars()->SidebarScrollbarMouseHoldDown(P);
}

void TPartsSidebar::PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) {
    if (!Win) return;
    if (Win->Form()) Win->Form()->SetActivePartsIndex(PartsIndex);
    const TShiftState Keys = Shift * TShiftState{ssShift, ssAlt, ssCtrl};
    if (Keys == TShiftState{ssShift, ssCtrl}) {
        Win->ActiveEditor();
        return;
    }
    if (Win->Now.ShowAibar && Keys == TShiftState{ssCtrl} && (Key == 'A' || Key == 'C') && Win->AiAnswer)
        Win->AiAnswer->PartsKeyDown(Key, KeyChar, Shift);
}

// --- File list ---------------------------------------------------------------------------------

String TPartsSidebar::FilebarSelectFileName() {
    if (!Win) return String();
    const int32_t L = Win->Now.MouseDownPointInfo.LineNoInSideBar;
    TStringList* Names = Win->GetFileNameListOfFileGroup(AppOption().FilebarGroupIndex);
    if (!Names || L < 0 || L >= Names->Count()) return String();
    // Each line carries its file's information: its own full name is right for every group
    // (names with folders, backups of any extension).
    const TFileInfo* Info = Names->ObjectAs<TFileInfo>(L);
    return Info ? Info->FileNameWithPathWithExt : String();
}

bool TPartsSidebar::FilebarSelectFileIsOpened() { return Win && Win->FileIsOpened(FilebarSelectFileName()); }

void TPartsSidebar::FilebarOpenFile(bool AddWindow) {
    if (!Win) return;
    const String Name = FilebarSelectFileName();
    if (Name.empty()) return;
    Win->ChangeSidebar(sbFile, false);
    Win->OpenFile(Name, AddWindow);
    Win->Now.Pain = pnBody;
    Repaint();
}

// --- Option panel --------------------------------------------------------------------------------

void TPartsSidebar::RefreshPanelOptionItem() {
    if (!Win || Win->AppPrinting()) return;
    auto* Edit = dynamic_cast<TPartsOptionEdit*>(Win->OptionEdit);
    const int32_t L = Win->Now.SidebarSelectViewLineNo;
    if (!Edit || L < 0 || L >= OptionNameList().Count()) return;
    const TOptionIndex I = OptionNameListIndex(L);
    const ROptionDefault& D = OptionDefaults[I];
    // An empty list lets the editor take the descriptor's own choices.
    String List;
    if (D.CategoryCommaText && String(D.CategoryCommaText).find(u"フォント名") != String::npos) {
        if (TStringList* Fonts = Win->GetFontNameList()) List = Fonts->CommaText();
    } else if (I == oiBaseStyleName) {
        TStringList Names;
        for (const Char* Name : DefaultStyleNames) Names.Add(Name);
        List = Names.CommaText();
    } else if (I == oiPaperSizeKind) {
        // The current printer's papers, read again (the printer may have changed); the editor
        // maps the chosen entry to its paper id.
        RefreshPaperList();
        if (PaperNames) List = PaperNames->CommaText();
    }
    RValue Value, Default;
    if (I <= LastPaneOption) {
        Value = Win->WinStyle.GetValue(I);
        RWinStyle Base;
        Base.DefaultWinStyle(Win->WinStyle.BaseStyleName);
        Default = Base.GetValue(I);
    } else if (I <= LastDocumentOption) {
        const TEditTextFile* Doc = Win->CurrentTextFile;
        if (!Doc || !Doc->Option()) return;
        Value = Doc->Option()->GetValue(I);
        Default = GetOptionDefault(I);
    } else {
        Value = AppOption().GetValue(I);
        Default = GetOptionDefault(I);
    }
    Edit->ReflectOptionItemIndex(I, Value, Default, List, AppOption().GetColorsHistory());
}
