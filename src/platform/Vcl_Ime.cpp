// - Steps: a composition starts with the first event bringing text while none is open; every event
//   while one is open is a step; an event leaving no composition ends it. A commit without a
//   composition is all three steps, as IMM32 sends them.
// - Each TextFormat attribute is one clause, unformatted stretches clauses of their own. A
//   background brush (fcitx's HighLight, IBus's background) is the target (ilkTargetConverted); a
//   wavy or spell-check underline ilkInputError; with a target the rest is ilkConverted, else
//   ilkInput. ilkNotConverted never arises (the input methods do not tell it apart). The Cursor
//   attribute is the cursor (the end when missing); Selection attributes are passed over.
// - Vcl_ImeTakeReport takes a hand-made report (tests).
// - The open status is whether the program's windows take the input method (answered to
//   Qt::ImEnabled; true at start): the input method's own mode is not visible to programs. The
//   composition font is a wish (Qt::ImFont). There is no composition-window point (CFS_POINT).

#include "platform/Vcl_Ime.h"

#include <QFont>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QRect>
#include <QTextCharFormat>
#include <QVariant>

#include <algorithm>

#include "platform/Vcl_Caret.h"

namespace {

struct RImeState {
    RVclImeReport Report;
    bool Composing = false;
    TRect CursorRect;
    bool Enabled = true;
    String FontFamily;
    int32_t FontHeight = 0;
    bool FontBold = false;
};

RImeState& State() {
    static RImeState state;
    return state;
}

// Tells the input method to ask its queries again.
void UpdateInputMethod(Qt::InputMethodQueries Queries) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        QGuiApplication::inputMethod()->update(Queries);
}

// How a stretch of the composition is marked.
enum class TStretch { None, Plain, Target, Error };

TStretch StretchOf(const QTextFormat& Format) {
    const QTextCharFormat f = Format.toCharFormat();
    const QTextCharFormat::UnderlineStyle u = f.underlineStyle();
    if (u == QTextCharFormat::WaveUnderline || u == QTextCharFormat::SpellCheckUnderline) return TStretch::Error;
    if (f.background().style() != Qt::NoBrush) return TStretch::Target;
    return TStretch::Plain;
}

// The report's attribute of a stretch: while a target exists the others are converted text.
int8_t AttrOf(TStretch Stretch, bool Converting) {
    switch (Stretch) {
    case TStretch::Target: return ImeAttrTargetConverted;
    case TStretch::Error: return ImeAttrInputError;
    default: return Converting ? ImeAttrConverted : ImeAttrInput;
    }
}

RVclImeSteps Take(RVclImeReport Report) {
    RImeState& s = State();
    RVclImeSteps steps;
    const bool hasText = !Report.ResultStr.empty() || !Report.CompositionStr.empty();
    steps.Start = !s.Composing && hasText;
    steps.Composition = steps.Start || s.Composing;
    steps.End = steps.Composition && Report.CompositionStr.empty();
    s.Composing = steps.Composition && !steps.End;
    s.Report = std::move(Report);
    return steps;
}

}  // namespace

RVclImeSteps Vcl_ImeTakeInputMethodEvent(const void* QInputMethodEventPointer) {
    if (QInputMethodEventPointer == nullptr) return RVclImeSteps();
    const auto& e = *static_cast<const QInputMethodEvent*>(QInputMethodEventPointer);
    RVclImeReport r;
    r.ResultStr = e.commitString().toStdU16String();
    r.CompositionStr = e.preeditString().toStdU16String();
    const int32_t n = static_cast<int32_t>(r.CompositionStr.size());
    std::vector<TStretch> stretch(size_t(n), TStretch::None);
    std::vector<int32_t> clause(size_t(n), -1);  // the format that marks each element
    r.CursorPos = n;
    bool converting = false;
    int32_t formatNo = 0;
    for (const QInputMethodEvent::Attribute& a : e.attributes()) {
        if (a.type == QInputMethodEvent::Cursor) {
            r.CursorPos = std::clamp(a.start, 0, n);
        } else if (a.type == QInputMethodEvent::TextFormat) {
            const TStretch kind = StretchOf(a.value.value<QTextFormat>());
            converting = converting || kind == TStretch::Target;
            for (int32_t i = std::max(a.start, 0); i < std::min(a.start + a.length, n); ++i) {
                stretch[size_t(i)] = kind;
                clause[size_t(i)] = formatNo;
            }
            ++formatNo;
        }
    }
    if (n > 0) r.ClauseEnds.push_back(0);
    for (int32_t i = 0; i < n; ++i) {
        r.CharAttrs.push_back(AttrOf(stretch[size_t(i)], converting));
        if (i + 1 == n || clause[size_t(i + 1)] != clause[size_t(i)]) r.ClauseEnds.push_back(i + 1);
    }
    return Take(std::move(r));
}

RVclImeSteps Vcl_ImeTakeReport(const RVclImeReport& Report) {
    RVclImeReport r = Report;
    const int32_t n = static_cast<int32_t>(r.CompositionStr.size());
    r.CharAttrs.resize(size_t(n), ImeAttrInput);
    std::vector<int32_t> ends;
    if (n > 0) {
        ends.push_back(0);
        for (int32_t end : r.ClauseEnds)
            if (end > ends.back() && end < n) ends.push_back(end);
        ends.push_back(n);
    }
    r.ClauseEnds = ends;
    r.CursorPos = std::clamp(r.CursorPos, 0, n);
    return Take(std::move(r));
}

const RVclImeReport& Vcl_ImeReport() { return State().Report; }

bool Vcl_ImeComposing() { return State().Composing; }

void Vcl_ImeReset() {
    State().Report = RVclImeReport();
    State().Composing = false;
}

void Vcl_ImeDropComposition() {
    if (QGuiApplication::inputMethod()) QGuiApplication::inputMethod()->reset();
    Vcl_ImeReset();
}

void Vcl_ImeSetCursorRect(const TRect& Rect) {
    if (State().CursorRect == Rect) return;
    State().CursorRect = Rect;
    UpdateInputMethod(Qt::ImCursorRectangle);
}

TRect Vcl_ImeCursorRect() {
    const TRect& r = State().CursorRect;
    return r.Right > r.Left || r.Bottom > r.Top ? r : Vcl_CaretRect();
}

void Vcl_ImeSetEnabled(bool Enabled) {
    if (State().Enabled == Enabled) return;
    State().Enabled = Enabled;
    UpdateInputMethod(Qt::ImEnabled);
}

bool Vcl_ImeEnabled() { return State().Enabled; }

void Vcl_ImeSetCompositionFont(const String& Family, int32_t PixelHeight, bool Bold) {
    RImeState& s = State();
    s.FontFamily = Family;
    s.FontHeight = PixelHeight;
    s.FontBold = Bold;
    UpdateInputMethod(Qt::ImFont);
}

bool Vcl_ImeAnswerInputMethodQuery(int32_t Query, void* Answer) {
    if (Answer == nullptr) return false;
    QVariant& answer = *static_cast<QVariant*>(Answer);
    const RImeState& s = State();
    switch (static_cast<Qt::InputMethodQuery>(Query)) {
    case Qt::ImEnabled:
        answer = s.Enabled;
        return true;
    case Qt::ImCursorRectangle: {
        const TRect r = Vcl_ImeCursorRect();
        answer = QRect(r.Left, r.Top, std::max(r.Right - r.Left, 1), std::max(r.Bottom - r.Top, 1));
        return true;
    }
    case Qt::ImFont: {
        if (s.FontFamily.empty() || s.FontHeight <= 0) return false;
        QFont font(QString::fromStdU16String(s.FontFamily));
        font.setPixelSize(s.FontHeight);
        font.setBold(s.FontBold);
        answer = font;
        return true;
    }
    default:
        return false;
    }
}
