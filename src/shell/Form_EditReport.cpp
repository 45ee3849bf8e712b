// The layout report (VELLUMO_LAYOUT_REPORT) lets a test drive the real program from outside:
// - The editor form writes one line to standard error after each painted frame whose layout differs
//   from its last report: `vellumo-layout client=L,T,R,B origin=X,Y editor=L,T,R,B pane0=… body0=…
//   vbar0=… hbar0=…` (origin is the client area's corner on the screen; a bar not shown reads "-").
//   The window tests (tests/shell_window) start the program with it, under Xvfb with and without
//   openbox. The line goes on with the toolbar's and action bar's buttons (`toolbuttons=`,
//   `actionbuttons=`, rectangles joined by "/"), the sidebar (`sidebar=` or "-"; while shown its
//   kind, list body, line height, the UI line height, scroll offset, line count, close button,
//   splitter, fold knots of headings with children as "line:rect", check boxes, line-number
//   column), the main pane's caret (`caret=StringNo,Element`) and `dpi=`: the sidebar window test
//   drives the real program with xdotool from these and checks the screen's pixels against them.
// - It appends where the shown parts lie, so a test driving the program from outside knows where to
//   click: `part:<Name>=` per visible named part, `part:<Name>#<Command>=` per button-bar button,
//   `part:<Name>.edit=` / `.b<Kind>=` for edit boxes and their buttons (the option editor's
//   included), `part:ColorPalette.square=`, `active=<Name>` (the part taking the keys), and with
//   the sidebar shown `sidebar= sidekind= sidelines=` and `side<i>=` per list line in view.

#include "shell/Form_EditReport.h"

#include "base/Unit_Rect.h"
#include "layout/Edit_Rect.h"
#include "parts/Form_Parts.h"
#include "parts/Parts_Buttonbar.h"
#include "parts/Parts_ColorPalette.h"
#include "parts/Parts_Edit.h"
#include "parts/Parts_EditNumber.h"
#include "parts/Parts_OptionEdit.h"
#include "platform/Vcl_String.h"
#include "shell/Edit_Win.h"

namespace {

std::string Rect(const TRect& R) {
    return std::to_string(R.Left) + "," + std::to_string(R.Top) + "," + std::to_string(R.Right) + "," +
           std::to_string(R.Bottom);
}

void EditWords(std::string& Line, const std::string& Name, const TPartsEdit& Edit) {
    Line += " part:" + Name + ".edit=" + Rect(Edit.EditRect());
    for (int32_t K = ebkOutLeft; K <= ebkOutRight; ++K) {
        const TPartsEditButtonKind Kind = static_cast<TPartsEditButtonKind>(K);
        if (Edit.ButtonVisible(Kind) && IsRectNotEmpty(Edit.ButtonRect(Kind)))
            Line += " part:" + Name + ".b" + std::to_string(K) + "=" + Rect(Edit.ButtonRect(Kind));
    }
}

}  // namespace

std::string PartsLayoutReport(const TFormParts& Form, TWin& Win) {
    std::string Line;
    for (int32_t I = 0; I < Form.PartsCount(); ++I) {
        const TPartsBase* Part = Form.Parts(I);
        if (!Part || !Part->Visible || Part->Name.empty()) continue;
        const std::string Name = StringToUtf8(Part->Name);
        Line += " part:" + Name + "=" + Rect(Part->AllRect());
        if (const auto* Bar = dynamic_cast<const TPartsButtonbar*>(Part)) {
            for (int32_t B = 0; B < Bar->ButtonCount(); ++B) {
                const RButtonItem& Item = Bar->ButtonItem(B);
                if (Item.Visible && IsRectNotEmpty(Item.ButtonRect))
                    Line += " part:" + Name + "#" + std::to_string(Item.CommandNo) + "=" + Rect(Item.ButtonRect);
            }
        } else if (const auto* Edit = dynamic_cast<const TPartsEdit*>(Part)) {
            EditWords(Line, Name, *Edit);
        } else if (const auto* Palette = dynamic_cast<const TPartsColorPalette*>(Part)) {
            Line += " part:" + Name + ".square=" + Rect(Palette->SaturationLuminanceRect());
        } else if (const auto* Option = dynamic_cast<const TPartsOptionEdit*>(Part)) {
            if (Option->PartsEditNumber() && Option->PartsEditNumber()->Visible)
                EditWords(Line, Name, *Option->PartsEditNumber());
        }
    }
    // The part that takes the keys.
    const int32_t A = Form.ActivePartsIndex();
    const TPartsBase* Active = A >= 0 && A < Form.PartsCount() ? Form.Parts(A) : nullptr;
    Line += " active=" + (Active && !Active->Name.empty() ? StringToUtf8(Active->Name) : std::string("-"));
    const RWinNow& N = Win.Now;
    if (!N.ShowSidebar) return Line;
    const TEditRect& E = *Win.EditRect;
    RSideBarRects& S = Win.EditRect->SideBarRects;
    Line += " sidebar=" + Rect(E.SideBarRect) + " sidekind=" + std::to_string(N.SidebarKind) +
            " sidelines=" + std::to_string(N.SidebarLineCount);
    const int32_t Count = std::min<int32_t>(N.SidebarLineCount, static_cast<int32_t>(S.LineRects.size()));
    for (int32_t I = 0; I < Count; ++I) {
        const TRect& R = S.Line(I).LineHeightRect;
        if (R.Bottom <= S.BodyRect.Top || R.Top >= S.BodyRect.Bottom) continue;
        Line += " side" + std::to_string(I) + "=" + Rect(R);
    }
    return Line;
}
