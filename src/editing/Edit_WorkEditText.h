#pragma once
// Small pieces the edit engine's two units share: element ranges of a string, the tags of an
// own-markup run as text, and the stop-draw bracket as a scope. Internal to src/editing.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <vector>

#include "document/Unit_VlMarkup.h"
#include "layout/Edit_WinBase.h"

namespace EditText {

inline int32_t Len(const String& S) { return static_cast<int32_t>(S.size()); }

// Elements From .. To - 1 (1-based), clamped into the string.
inline String Elements(const String& S, int32_t From, int32_t To) {
    From = std::clamp(From, 1, Len(S) + 1);
    To = std::clamp(To, From, Len(S) + 1);
    return S.substr(static_cast<size_t>(From - 1), static_cast<size_t>(To - From));
}

inline String HeaderText(const String& S, const RVlMarkupInfo& R) {
    return Elements(S, R.MarkupHeaderStartElement, R.MarkupHeaderEndElement + 1);
}
inline String FooterText(const String& S, const RVlMarkupInfo& R) {
    return Elements(S, R.MarkupFooterStartElement, R.MarkupFooterEndElement + 1);
}
inline AVlMarkupInfo RunsOf(const String& S) { return GetVlMarkupInfos(S, ABoolean{}); }

// The paragraph tag's last element ("]"), 0 when S does not start with one.
inline int32_t ParagraphTagEnd(const String& S) {
    if (S.rfind(u"[=", 0) != 0) return 0;
    const RVlMarkupParagraphInfo P = GetVlMarkupParagraphInfo(S);
    return P.Enable ? P.EndElement : 0;
}

// The first element a command may write in front of: behind the paragraph tag, element 1 without
// one. The tag is read only at a string's head, so markup or text put before it would cost the
// paragraph its indent, alignment or box.
inline int32_t ParagraphBodyStart(const String& S) { return ParagraphTagEnd(S) + 1; }

// S without the paragraph tag it starts with. A paragraph tag is read only at a string's head:
// inserted text whose tag would land anywhere else loses it (the paragraph it goes into keeps
// its own decoration).
inline String WithoutParagraphTag(const String& S) { return Elements(S, ParagraphTagEnd(S) + 1, Len(S) + 1); }

// The runs of S whose opening tag starts at or before Position and whose closing tag starts at
// or after it, innermost first. Read from the paired runs, so a run closed and opened again
// under the same id is two runs, never one reaching from the first opening to a later closing.
inline std::vector<RVlMarkupInfo> RunsAt(const String& S, int32_t Position) {
    std::vector<RVlMarkupInfo> Out;
    for (const RVlMarkupInfo& R : RunsOf(S))
        if (R.MarkupHeaderStartElement <= Position && R.MarkupFooterStartElement >= Position) Out.push_back(R);
    std::reverse(Out.begin(), Out.end());
    return Out;
}

// The window's stop-draw bracket for a scope: it paints when it closes, except while an
// exception passes (the bracket is then closed without painting).
class TStopDrawScope {
public:
    explicit TStopDrawScope(TWinBase* Win) : FWin(Win) {
        if (FWin) FWin->BeginStopDraw();
    }
    ~TStopDrawScope() {
        if (!FWin) return;
        if (std::uncaught_exceptions() > 0) FWin->EndStopNoDraw();
        else FWin->EndStopDraw();
    }
    TStopDrawScope(const TStopDrawScope&) = delete;
    TStopDrawScope& operator=(const TStopDrawScope&) = delete;

private:
    TWinBase* FWin;
};

}  // namespace EditText
