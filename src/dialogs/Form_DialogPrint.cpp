// The printers that write a file are found by their exact names (the drawing layer's own
// "PDFファイルに保存"; no XPS writer exists here). Their output is the field's folder and name: a name
// without a held folder goes beside the document, never into the current folder, and an empty
// field gives the document's name with "pdf". OK needs 1 <= From <= To <= MaxPageNo and at least
// one copy; values set into the fields are held to those bounds.

#include "dialogs/Form_DialogPrint.h"

#include "base/All_File.h"
#include "dialogs/Form_DialogParts.h"
#include "dialogs/Form_Execute.h"
#include "dialogs/Parts_EditFileName.h"
#include "dialogs/Unit_DialogRule.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Print.h"
#include "parts/Parts_Check.h"
#include "parts/Parts_EditNumber.h"
#include "platform/Vcl_StringList.h"

namespace {
// A private use code point: it shows as intended only in a font that defines a glyph there.
constexpr Char PrinterPropertiesGlyph = 0xE713;

}  // namespace

TDialogPrint::TDialogPrint(TForm* AOwner) : TFormDialog(AOwner, u"TDialogPrint") {
    DialogWidth96Dpi = 550;
    DialogHeight96Dpi = 470;
    DialogButtonKind = dkOkCancel;
    BigTitleText = u"印刷";
    Mes = u"PDF出力または印刷を行います";

    FPartsEditDropPrinterName = CreateDialogParts<TPartsEditDrop>(this, u"PrinterName", u"プリンター選択");
    // The name cannot be typed, so the user can only pick one from the drop list.
    FPartsEditDropPrinterName->EditEnable = false;
    FPartsEditDropPrinterName->SetButtonVisible(ebkOutRight, true);
    FPartsEditDropPrinterName->SetButtonIconStr(ebkOutRight, String(1, PrinterPropertiesGlyph));
    FPartsEditDropPrinterName->Button(ebkOutRight).OnMouseClick = [this] {
        // The position in the drop list serves as the printer's index. This relies on LoadOption
        // having filled the list from PrinterNames in the same order.
        const int32_t Index = FPartsEditDropPrinterName->DropMenuTexts().IndexOf(FPartsEditDropPrinterName->Text());
        ExecutePrinterProperties(this, Index);
        FPartsEditDropPrinterName->ButtonMouseDownHoverClear();
        FormPaintCue();
    };
    FPartsEditDropPrinterName->OnGetHintText = [](int32_t Element, String& Text) {
        if (Element == ebkInRight) Text = u"プリンター一覧";
        else if (Element == ebkOutRight) Text = u"プリンターの設定";
    };
    FPartsEditDropPrinterName->OnAfterDropMenuClick = [this] {
        ReflectPrinter();
        FormPaintCue();
    };

    FPartsEditOutputFileName = CreateDialogParts<TPartsEditFileName>(this, u"OutputFileName", u"出力ファイル名");
    FPartsEditOutputFileName->SetFileKind(fkPdf);
    FPartsEditOutputFileName->OutputFile = true;

    FPartsCheckOpenFile = CreateDialogCheck(this, u"OpenFile", u"出力後ファイルを開く");

    // The upper bound is only a start value for the two page fields, since LoadOption lowers it to
    // the document's page count. The copies field keeps it.
    FPartsEditNumberFromPageNo = CreateDialogNumber(this, u"FromPageNo", u"", u"ページ", 1, 2147483647, 1);
    FPartsEditNumberToPageNo = CreateDialogNumber(this, u"ToPageNo", u"", u"ページ", 1, 2147483647, 1);
    FPartsEditNumberCopies = CreateDialogNumber(this, u"Copies", u"", u"部", 1, 2147483647, 1);
}

void TDialogPrint::ReflectPrinter() {
    const String Name = FPartsEditDropPrinterName->Text();
    FPrintKind = GetPrintKindOfPrinter(Name);
    const bool ToFile = IsPrintToFilePrinter(Name);
    FPartsEditOutputFileName->Visible = ToFile;
    FPartsCheckOpenFile->Visible = ToFile;
    // Hiding a field does not clear it: the number of copies is still checked by GetButton1Enable
    // and written by StoreOption.
    FPartsEditNumberCopies->Visible = FPrintKind == pkPrint;
}

void TDialogPrint::LoadOption(const RDialogPrintOption& Option) {
    RefreshPrinterList();
    if (PrinterNames) FPartsEditDropPrinterName->SetDropMenuTexts(PrinterNames.get());
    // An option without a printer name falls back to the current printer. The text must be set
    // before ReflectPrinter, which reads it to choose the visible fields.
    FPartsEditDropPrinterName->SetText(Option.PrinterName.empty() ? GetCurrentPrinterName() : Option.PrinterName);
    ReflectPrinter();

    FTextFileName = Option.TextFileName;
    FPartsEditOutputFileName->SetText(Option.PdfFileName);
    FPartsCheckOpenFile->Checked = Option.OpenPDF;

    // A page count of 0 or less becomes 1, so that the range 1 to FMaxPageNo is never empty.
    FMaxPageNo = std::max(1, Option.MaxPageNo);
    // The limits go in before the numbers so that these are held to the present document: with 12
    // pages, a stored last page of 99 is brought down to 12.
    for (TPartsEditNumber* P : {FPartsEditNumberFromPageNo, FPartsEditNumberToPageNo}) P->Max = FMaxPageNo;
    FPartsEditNumberFromPageNo->SetNumberInteger(Option.FromPageNo);
    FPartsEditNumberToPageNo->SetNumberInteger(Option.ToPageNo);
    FPartsEditNumberCopies->SetNumberInteger(Option.Copies);
}

void TDialogPrint::StoreOption(RDialogPrintOption& Option) const {
    Option.PrinterName = FPartsEditDropPrinterName->Text();
    // Worked out whichever printer is chosen, so an empty field leaves the dialog as a name made
    // from the document's even when printing on paper.
    Option.PdfFileName = PrintOutputFileName(FPartsEditOutputFileName->FilePath(),
                                             FPartsEditOutputFileName->FileName(), FTextFileName);
    Option.OpenPDF = FPartsCheckOpenFile->Checked;
    Option.FromPageNo = FPartsEditNumberFromPageNo->NumberInteger();
    Option.ToPageNo = FPartsEditNumberToPageNo->NumberInteger();
    Option.Copies = FPartsEditNumberCopies->NumberInteger();
}

bool TDialogPrint::GetButton1Enable() {
    // With FMaxPageNo at 12 and one copy, pages 3 to 12 enable OK, while 5 to 4 does not.
    return PrintPagesValid(FPartsEditNumberFromPageNo->NumberInteger(), FPartsEditNumberToPageNo->NumberInteger(),
                           FMaxPageNo, FPartsEditNumberCopies->NumberInteger());
}

bool TDialogPrint::ExecuteDialogPrint(RDialogPrintOption& Option) {
    LoadOption(Option);
    if (ExecuteDialog(FPartsEditDropPrinterName->PartsIndex) != mrOk) return false;
    StoreOption(Option);
    return true;
}

void TDialogPrint::FormResize(int32_t W, int32_t H) {
    TFormDialog::FormResize(W, H);
    // The copies field is created last, so its presence means that the parts placed below exist.
    if (!FPartsEditNumberCopies) return;
    for (TPartsBase* P : std::initializer_list<TPartsBase*>{FPartsEditDropPrinterName, FPartsEditOutputFileName,
                                                           FPartsEditNumberFromPageNo, FPartsEditNumberToPageNo,
                                                           FPartsEditNumberCopies}) {
        // Has to happen before the placing, because Height reads the LineHeight that the new line
        // spacing determines.
        RCust C = P->Cust();
        C.ReflectLineSpace(1.0f);
        P->SetCust(C);
    }
    const int32_t Right = ButtonLeftPosition - ButtonMarginX;
    const int32_t Top = TopPartsY;
    const int32_t Left = TopPartsX;
    auto Height = [](TPartsBase* P) { return P->Cust().LineHeight; };
    FPartsEditDropPrinterName->SetAllRect(TRect{Left, Top, Right, Top + Height(FPartsEditDropPrinterName)});
    // The offsets do not depend on which fields are visible, so the page fields stay where they
    // are when the printer changes.
    const int32_t OutTop = Top + ScreenDpiScale(70);
    FPartsEditOutputFileName->SetAllRect(TRect{Left, OutTop, Right, OutTop + Height(FPartsEditOutputFileName)});
    const TRect Out = FPartsEditOutputFileName->AllRect();
    FPartsCheckOpenFile->ReflectCheckPosition(Out.Left + Cust().HeadSpace, Out.Bottom + 2 * Cust().CaptionFontHeight);
    // The strip left free here takes the words that FormPaintFront draws beside the numbers.
    const int32_t NumLeft = Left + ScreenDpiScale(45);
    const int32_t NumWidth = ScreenDpiScale(70);
    int32_t Y = FPartsCheckOpenFile->AllRect().Bottom + ScreenDpiScale(45);
    for (TPartsEditNumber* P : {FPartsEditNumberFromPageNo, FPartsEditNumberToPageNo, FPartsEditNumberCopies}) {
        P->SetAllRect(TRect{NumLeft, Y, NumLeft + NumWidth, Y + Height(P)});
        Y = P->AllRect().Bottom + ScreenDpiScale(20);
    }
}

void TDialogPrint::FormPaintFront() {
    TFormDialog::FormPaintFront();
    if (!FPartsEditNumberCopies) return;
    const RCust& C = Cust();
    const int32_t X = FPartsEditDropPrinterName->AllRect().Left;
    const int32_t CH = C.CaptionFontHeight;
    auto TwoRows = [&](const TPartsBase* P, const String& First) {
        const TRect R = P->AllRect();
        // Centres two rows of caption height on the field; the 2 pixels between the rows are not
        // counted. For a field from 100 to 140 and CH 14 the rows start at 106 and 122.
        const int32_t Y = R.Top + (R.Bottom - R.Top - 2 * CH) / 2;
        AllDrawTextOut(First, X, Y, false, C.FontName, CH, C.FrontColor, 1.0f);
        AllDrawTextOut(u"ページ", X, Y + CH + 2, false, C.FontName, CH, C.FrontColor, 1.0f);
    };
    TwoRows(FPartsEditNumberFromPageNo, u"開　始");
    TwoRows(FPartsEditNumberToPageNo, u"終　了");
    // This label is painted by the form and is not part of the field, so it has to be left out by
    // hand when the field is hidden.
    if (FPartsEditNumberCopies->Visible) {
        const TRect R = FPartsEditNumberCopies->AllRect();
        AllDrawTextOut(u"部　数", X, R.Top + (R.Bottom - R.Top - CH) / 2, false, C.FontName, CH, C.FrontColor, 1.0f);
    }
}
