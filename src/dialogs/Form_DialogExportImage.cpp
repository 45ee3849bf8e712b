// The dialog hands back the folder and name of the whole shown path. A preset's size is its
// leading digits.

#include "dialogs/Form_DialogExportImage.h"

#include <algorithm>

#include "base/All_File.h"
#include "dialogs/Form_DialogParts.h"
#include "dialogs/Parts_EditFileName.h"
#include "dialogs/Unit_DialogRule.h"
#include "platform/Vcl_StringList.h"

namespace {
// Indexed by the position in the format list, so its order has to match the items of that list,
// TImageFileKind and ImageFileKindExtensions. Index 1 is the JPEG item and gives fkJpg.
const TFileKind ImageFileKinds[TImageFileKindCount] = {fkPng, fkJpg, fkBmp};
}

TDialogExportImage::TDialogExportImage(TForm* AOwner) : TFormDialog(AOwner, u"TDialogExportImage") {
    DialogWidth96Dpi = 600;
    DialogHeight96Dpi = 480;
    DialogButtonKind = dkOkCancel;
    BigTitleText = u"画像";
    BigTitleKind = dtkBig;
    Mes = u"画像ファイルのエクスポートを行います。";
    FPartsLabelDropImageFileKind = CreateDialogLabelDrop(this, u"ImageFileKind", u"画像ファイル種別",
                                                         u"PNGファイル,JPEGファイル,ビットマップファイル");
    FPartsLabelDropImageFileKind->HintText = u"画像ファイル種別一覧";
    // The menu reports only an index; SelectImageFileKind updates the dependent parts, and the
    // repaint is asked for afterwards.
    FPartsLabelDropImageFileKind->OnDropMenuClick = [this](const RMenuItem& Item) {
        SelectImageFileKind(Item.Index);
        FormPaintCue();
    };
    FPartsEditExportFileName = CreateDialogParts<TPartsEditFileName>(this, u"ExportFileName", u"出力ファイル名");
    FPartsEditExportFileName->SetFileKind(fkPng);
    FPartsEditExportFileName->OutputFile = true;
    FPartsEditExportFileName->OnGetHintText = [](int32_t, String& Text) { Text.clear(); };
    FPartsCheckOpenFile = CreateDialogCheck(this, u"OpenFile", u"出力後ファイルを開く");
    FPartsLabelDropImageSize = CreateDialogLabelDrop(this, u"DropImageSize",
                                                     u"画像サイズ（※横書きでは幅、縦書きでは高さ）", u"");
    // Set from a list, not a comma text: the first item keeps its leading blank.
    TStringList Sizes;
    // Has to be set before the text is parsed; without it a string list also splits at blanks.
    Sizes.StrictDelimiter = true;
    Sizes.SetDelimitedText(ImageSizeItemsCommaText);
    FPartsLabelDropImageSize->ReflectOption(u"", &Sizes, 2);
    FPartsLabelDropImageSize->HintText = u"画像サイズ一覧";
    FPartsLabelDropImageSize->OnDropMenuClick = [this](const RMenuItem& Item) {
        SelectImageSize(Item.Index);
        FormPaintCue();
    };
    // Holds the size for presets as well as for the custom item, and is shown only for the latter.
    // StoreOption reads the size from here.
    FPartsEditNumberImageSize = CreateDialogNumber(this, u"ImageSize", u"", u"ドット", 1, 9999, 1920);
    FPartsEditNumberImageSize->Visible = false;
    FPartsCheckTransparentBack = CreateDialogCheck(this, u"TransparentBack", u"背景透過（※PNGのみ）");
}

void TDialogExportImage::SelectImageFileKind(int32_t Index) {
    // An index outside the list, such as -1, changes nothing.
    if (Index < 0 || Index >= TImageFileKindCount) return;
    FPartsLabelDropImageFileKind->SetDropMenuIndex(Index);
    const String Name = FPartsEditExportFileName->FileName();
    // An empty name stays empty instead of turning into a bare extension. With a name such as
    // "a.png", only the extension is exchanged.
    if (!Name.empty()) FPartsEditExportFileName->SetText(All_ChangeFileExt(Name, ImageFileKindExtensions[Index]));
    FPartsEditExportFileName->SetFileKind(ImageFileKinds[Index]);
    // Hiding the check does not clear it, so going from PNG to JPEG and back keeps the choice.
    FPartsCheckTransparentBack->Visible = Index == ifkPng;
}

void TDialogExportImage::SelectImageSize(int32_t Index) {
    // The custom item is the last valid index, hence the inclusive upper bound.
    if (Index < 0 || Index > ImageSizeCustomIndex) return;
    FPartsLabelDropImageSize->SetDropMenuIndex(Index);
    const bool Custom = Index == ImageSizeCustomIndex;
    // Needs the menu index set first, because the size is parsed from the text now shown: an item
    // that starts with 1920 sets 1920. The custom item skips this, so its field opens with the
    // number that was there before.
    if (!Custom) FPartsEditNumberImageSize->SetNumberInteger(ImageSizeOfItem(FPartsLabelDropImageSize->Text()));
    FPartsEditNumberImageSize->Visible = Custom;
    // Activated only after it has been made visible.
    if (Custom) FPartsEditNumberImageSize->ChangeActive(true);
}

void TDialogExportImage::LoadOption(const RDialogExportImageOption& Option) {
    // A stored format outside the list is pulled to the nearest end: with three formats, 7 becomes
    // 2 and -1 becomes 0.
    const int32_t Kind = std::clamp<int32_t>(Option.ImageFileKind, 0, TImageFileKindCount - 1);
    FPartsLabelDropImageFileKind->SetDropMenuIndex(Kind);
    FPartsEditExportFileName->SetFileKind(ImageFileKinds[Kind]);
    FPartsEditExportFileName->SetFilePath(Option.Path);
    // The name is shown as given; unlike SelectImageFileKind, loading does not adapt its extension
    // to the format.
    FPartsEditExportFileName->SetText(Option.FileName);
    FPartsCheckOpenFile->Checked = Option.OpenFile;
    const int32_t SizeIndex = ImageSizeIndex(Option.ImageSize);
    FPartsLabelDropImageSize->SetDropMenuIndex(SizeIndex);
    // A size below 1, the field's minimum, is not loaded, and the field keeps its previous number.
    if (Option.ImageSize >= 1) FPartsEditNumberImageSize->SetNumberInteger(Option.ImageSize);
    FPartsEditNumberImageSize->Visible = SizeIndex == ImageSizeCustomIndex;
    FPartsCheckTransparentBack->Visible = Kind == ifkPng;
    FPartsCheckTransparentBack->Checked = Option.TransparentBack;
}

void TDialogExportImage::StoreOption(RDialogExportImageOption& Option) const {
    // A negative menu index, meaning no selection, is stored as the first format.
    Option.ImageFileKind = static_cast<TImageFileKind>(std::max(0, FPartsLabelDropImageFileKind->DropMenuIndex()));
    const String Full = FPartsEditExportFileName->FileNameWithPath();
    Option.Path = All_FilePath(Full);
    Option.FileName = All_FileNameWithoutPathWithExt(Full);
    Option.OpenFile = FPartsCheckOpenFile->Checked;
    // No look at the menu is needed, since SelectImageSize and LoadOption copy a preset's size
    // into this field.
    Option.ImageSize = FPartsEditNumberImageSize->NumberInteger();
    Option.TransparentBack = FPartsCheckTransparentBack->Checked;
}

bool TDialogExportImage::ExecuteDialogExportImage(RDialogExportImageOption& Option) {
    LoadOption(Option);
    if (ExecuteDialog(FPartsLabelDropImageFileKind->PartsIndex) != mrOk) return false;
    StoreOption(Option);
    return true;
}

bool TDialogExportImage::GetButton1Enable() {
    return FPartsEditExportFileName->HasFolder();
}

void TDialogExportImage::ReflectCust() {
    // The last part the constructor creates; while it is null, some of the parts below may be
    // missing.
    if (!FPartsCheckTransparentBack) return;
    ReflectPartsLineSpace(FPartsLabelDropImageFileKind, 0.75f);
    // The element type is spelled out because the pointers are of different classes, and a plain
    // braced list could not deduce a common one.
    for (TPartsBase* P : std::initializer_list<TPartsBase*>{FPartsEditExportFileName, FPartsLabelDropImageSize,
                                                           FPartsEditNumberImageSize})
        ReflectPartsLineSpace(P, 1.0f);
}

void TDialogExportImage::FormResize(int32_t W, int32_t H) {
    TFormDialog::FormResize(W, H);
    if (!FPartsCheckTransparentBack) return;
    const RCust& C = Cust();
    const int32_t Right = ButtonLeftPosition - ButtonMarginX;
    const int32_t Step = ScreenDpiScale(75);
    const int32_t KindHeight = FPartsLabelDropImageFileKind->Cust().BigLineHeight;
    FPartsLabelDropImageFileKind->SetAllRect(TRect{TopPartsX, TopPartsY, Right, TopPartsY + KindHeight});
    SetPartsLineRect(FPartsEditExportFileName, TopPartsX, TopPartsY + Step, Right);
    const TRect F = FPartsEditExportFileName->AllRect();
    FPartsCheckOpenFile->ReflectCheckPosition(F.Left + C.HeadSpace, F.Bottom + 2 * C.CaptionFontHeight);
    // With a step of 75 the size row starts 131 pixels below the file field's top, 131.25 with the
    // fraction dropped. This leaves room for the open-file check between them.
    const int32_t SizeTop = F.Top + TruncPx(1.75 * Step);
    const int32_t SizeRight = F.Left + TruncPx(0.4 * (F.Right - F.Left));
    FPartsLabelDropImageSize->SetAllRect(
        TRect{F.Left, SizeTop, SizeRight, SizeTop + FPartsLabelDropImageSize->Cust().LineHeight});
    // The number field stands one font height right of the list and is six wide: a list ending at
    // 300 and a font height of 16 give 316 to 412.
    SetPartsLineRect(FPartsEditNumberImageSize, SizeRight + C.FontHeight, SizeTop, SizeRight + 7 * C.FontHeight);
    FPartsCheckTransparentBack->ReflectCheckPosition(F.Left + C.HeadSpace, SizeTop + Step);
}
