/*
 * Shows a message with a file's name, folder and optional size, in a dialog sized to fit them.
 * PrepareFileName does all the measuring: width from the text, then the folder's wrapping within
 * that width, then the height from the number of folder lines. The execute calls run it before the
 * modal run, and painting repeats the same offsets. A change to the row spacing or fonts in one
 * place therefore has to be made in the other.
 */
#include "dialogs/Form_DialogFileName.h"

#include <algorithm>

#include "base/All_File.h"
#include "base/Unit_Str.h"
#include "dialogs/Form_DialogParts.h"
#include "dialogs/Unit_DialogRule.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Screen.h"

namespace {
const Char* const LabelFontName = u"Yu Gothic UI";
const Char* const ValueFontName = u"Arial";
const Char* const NameLabel = u"【名前】";
const Char* const PathLabel = u"【場所】";
const Char* const SizeLabel = u"【サイズ】";

// Counts breaks, not lines: a text of three lines gives 2.
int32_t CountLineBreaks(const String& Text) { return CountText(u"\r\n", Text); }
}  // namespace

TDialogFileName::TDialogFileName(TForm* AOwner) : TFormDialog(AOwner, u"TDialogFileName") {
    // Only a starting value; PrepareFileName works out the real width for each file.
    DialogWidth96Dpi = 0;
    DialogHeight96Dpi = 185;
    DialogButtonKind = dkYesNoCancel;
}

// The order matters: the width must be settled before the folder is wrapped, and the folder
// wrapped before its lines are counted for the height.
void TDialogFileName::PrepareFileName(const String& AMes, const String& AFileNameWithPathWithExt,
                                      TDialogButtonKind ADialogButtonKind, bool ASizeVisible) {
    DialogButtonKind = ADialogButtonKind;
    Mes = AMes;
    FFileNameWithoutPathWithExt = All_FileNameWithoutPathWithExt(AFileNameWithPathWithExt);
    FPath = FileNameDialogPathText(AFileNameWithPathWithExt);
    FSizeVisible = ASizeVisible;
    FCalcMes = FileNameDialogCalcMes(AMes, FFileNameWithoutPathWithExt, FPath);
    AdjustFormWidth(FCalcMes);
    // A long folder wraps rather than widening the dialog past the screen.
    const RDim Monitor = GetPrimaryMonitorDim();
    // The cap is nine tenths of the screen but at least 450. At a scale of 1, a 1920 pixel screen
    // gives 1728, while a 400 pixel one gives 360, raised to 450.
    if (Monitor.Width > 0)
        DialogWidth96Dpi = std::min(DialogWidth96Dpi, std::max(450, ScreenDpiUnscale(Monitor.Width * 9 / 10)));

    // The folder wraps where its drawn lines would reach the buttons: the width runs from where
    // the value is drawn to one button interval before the leftmost button, measured in the
    // value's own font.
    const RCust& C = Cust();
    const int32_t N = ButtonCount;
    // Brings the button measures up to date before the next lines read them.
    RefreshButtonSize();
    // With a scaled width of 600, a margin of 20 and three buttons of 90 spaced by 10, the
    // leftmost button starts at 600 - 20 - 270 - 20 = 290.
    const int32_t ButtonsLeft = ScreenDpiScale(DialogWidth96Dpi) - ButtonMarginX - N * ButtonWidth - (N - 1) * ButtonInterval;
    // The lower bound of one font height keeps the wrapping width from reaching zero or going
    // negative when the buttons take up nearly all the room.
    const int32_t Width = std::max(C.FontHeight, ButtonsLeft - ButtonInterval - ValueLeft());
    FPath = All_WrapPathText(FPath, ValueFontName, C.FontHeight, Width);
    FPathLineCount = CountLineBreaks(FPath) + 1;

    // Each further folder line is drawn a line height below the one before.
    int32_t Height = MesY + TruncPx(6 * C.LineHeight) + TruncPx(1.5 * ButtonMarginY) + (FPathLineCount - 1) * C.LineHeight;
    // Drops the size of an earlier run, so SizeText() stays empty when no size is asked for.
    FSize.clear();
    if (FSizeVisible) {
        FSize = FileSizeText(All_FileSize(AFileNameWithPathWithExt));
        Height += TruncPx(1.5 * C.LineHeight);
    }
    // The height was summed in device pixels, while the field holds the value at 96 dpi.
    DialogHeight96Dpi = ScreenDpiUnscale(Height);
}

TModalResult TDialogFileName::ExecuteDialogConfirmFileName(const String& AMes, const String& AFileNameWithPathWithExt,
                                                           TDialogButtonKind ADialogButtonKind, bool ASizeVisible) {
    PrepareFileName(AMes, AFileNameWithPathWithExt, ADialogButtonKind, ASizeVisible);
    return ExecuteDialog(0);
}

void TDialogFileName::ExecuteDialogMessageFileName(const String& AMes, const String& AFileNameWithPathWithExt,
                                                   bool ASizeVisible) {
    ExecuteDialogConfirmFileName(AMes, AFileNameWithPathWithExt, dkClose, ASizeVisible);
}

// Measures a labelled row as it is drawn, with label and value in different fonts plus two font
// heights of spacing. The first label found in the order name, folder, size decides; text without
// a label is measured by the base class.
int32_t TDialogFileName::GetTextWidth(const String& Text) {
    const RCust& C = Cust();
    for (const Char* Label : {NameLabel, PathLabel, SizeLabel}) {
        const size_t At = Text.find(Label);
        if (At == String::npos) continue;
        const String Rest = Text.substr(At + String(Label).size());
        return GetTextDrawWidth(Label, LabelFontName, C.FontHeight, false) + 2 * C.FontHeight +
               GetTextDrawWidth(Rest, ValueFontName, C.FontHeight, false);
    }
    return TFormDialog::GetTextWidth(Text);
}

// The start of the label plus the name label's width and a font height. Wrapping and painting both
// call this, so the folder is drawn from the same place its width was measured from.
int32_t TDialogFileName::ValueLeft() {
    const RCust& C = Cust();
    return MesX + C.LineHeight + GetTextDrawWidth(NameLabel, LabelFontName, C.FontHeight, false) + C.FontHeight;
}

void TDialogFileName::FormPaintFront() {
    TFormDialog::FormPaintFront();
    // Both are empty until PrepareFileName has run, and then there are no rows to draw.
    if (FFileNameWithoutPathWithExt.empty() && FPath.empty()) return;
    const RCust& C = Cust();
    const int32_t LH = C.LineHeight, FH = C.FontHeight;
    const int32_t LabelX = MesX + LH;
    const int32_t ValueX = ValueLeft();
    auto Row = [&](const Char* Label, const String& Value, int32_t Y) {
        AllDrawTextOut(Label, LabelX, Y, false, LabelFontName, FH, C.FrontColor, 1.0f);
        // A wrapped folder is drawn line by line, one line height apart.
        int32_t LineY = Y;
        size_t Start = 0;
        while (true) {
            const size_t End = Value.find(u'\n', Start);
            String Line = Value.substr(Start, End == String::npos ? String::npos : End - Start);
            // Lines are split at the line feed, so a CR LF break leaves its carriage return at the
            // end of the line; it is removed before drawing.
            if (!Line.empty() && Line.back() == u'\r') Line.pop_back();
            AllDrawTextOut(Line, ValueX, LineY, false, ValueFontName, FH, C.FrontColor, 1.0f);
            if (End == String::npos) break;
            Start = End + 1;
            LineY += LH;
        }
    };
    // Every line break in the message moves the rows down by one line height.
    const int32_t Y1 = MesY + TruncPx(2.5 * LH) + CountLineBreaks(Mes) * LH;
    Row(NameLabel, FFileNameWithoutPathWithExt, Y1);
    const int32_t Y2 = Y1 + TruncPx(1.5 * LH);
    Row(PathLabel, FPath, Y2);
    // The size row moves down by the extra folder lines: a folder of three lines shifts it by two
    // line heights.
    if (FSizeVisible) Row(SizeLabel, FSize, Y2 + TruncPx(1.5 * LH) + (FPathLineCount - 1) * LH);
}
