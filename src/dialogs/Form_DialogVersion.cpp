/*
 * Shows two dialogs: an OK/Cancel offer to install a newer version, and a list of name and value
 * lines about the program with its picture below. Each Execute method first stores its argument in
 * a field, because painting or line lookup reads it later. For the version dialog the line count
 * and the GetValueText override must agree, as both work from the same stored record. Resizing
 * computes the picture's rectangle, and painting draws into it.
 */
#include "dialogs/Form_DialogVersion.h"

#include <random>

#include "base/All_File.h"
#include "base/Unit_Str.h"
#include "drawing/All_Draw.h"
#include "drawing/All_Screen.h"
#include "parts/Parts_ListBox.h"
#include "platform/Vcl_Bitmap.h"

// --- Update offer --------------------------------------------------------------------------------

TDialogCheckUpdate::TDialogCheckUpdate(TForm* AOwner) : TFormDialog(AOwner, u"TDialogCheckUpdate") {
    DialogWidth96Dpi = 680;
    DialogHeight96Dpi = 300;
    DialogButtonKind = dkOkCancel;
    BigTitleText.clear();
}

String TDialogCheckUpdate::OfferText(const String& NewVersionText) {
    return u"最新版 " + NewVersionText + u" " + u"へのアップデートが可能です。実行しますか？";
}

bool TDialogCheckUpdate::ExecuteDialogCheckUpdate(const String& NewVersionText) {
    FNewVersionText = NewVersionText;
    // The same object may serve several offers, so message, title and buttons are set again on
    // each run, not just in the constructor.
    Mes.clear();
    BigTitleText.clear();
    DialogButtonKind = dkOkCancel;
    return ExecuteDialog(-1) == mrOk;
}

void TDialogCheckUpdate::FormPaintFront() {
    TFormDialog::FormPaintFront();
    const RCust& C = Cust();
    const int32_t M = MesX, Y = MesY, LH = C.LineHeight;
    AllDrawTextOut(OfferText(FNewVersionText), M, Y, false, C.FontName, static_cast<int32_t>(C.FontHeight * 1.2),
                   C.FrontColor, 1);
    // With a line height of 20 this line starts at Y + 60 and the next one at Y + 84.
    AllDrawTextOut(u"※アップデートする場合はアプリをいったん終了します。", M, Y + 3 * LH, false, C.FontName,
                   C.CaptionFontHeight, C.FrontColor, 1);
    AllDrawTextOut(u"※ポータブル（ZIP）版は手動でアップデートを行ってください。", M,
                   Y + 3 * LH + static_cast<int32_t>(LH * 1.2), false, C.FontName, C.CaptionFontHeight, C.FrontColor, 1);
    // Device pixels, as the offer's picture is drawn at one size.
    AllDrawMark(String(1, char16_t(0xEDAB)), String(), M, ClientHeight() - 160, 80, C.FrontColor);
}

// --- Version -------------------------------------------------------------------------------------

TDialogVersion::TDialogVersion(TForm* AOwner) : TDialogValue(AOwner, u"TDialogVersion") {
    DialogWidth96Dpi = 540;
    DialogHeight96Dpi = 550;
    BigTitleKind = dtkMiniRight;
}

TDialogVersion::~TDialogVersion() = default;

// Five fixed lines plus one more item than Etc has commas: "a|1,b|2" has one comma and gives 7
// lines. An empty Etc still counts one blank line.
int32_t TDialogVersion::ValueCount() const { return CountText(u",", FVersion.Etc) + 6; }

void TDialogVersion::GetValueText(int32_t Index, String& Name, String& Value) {
    Name.clear();
    Value.clear();
    switch (Index) {
        case 0: Name = u"Copyright ©"; Value = FVersion.Creator; return;
        case 1: Name = u"バージョン"; Value = FVersion.VersionNumber + u"（安定版）"; return;
        case 2: Name = u"対応OS"; Value = FVersion.SupportOs; return;
        case 3: Name = u"アプリの種類"; Value = u"64bit版"; return;
        case 4: Name = u"開発環境"; Value = u"C++20 / Qt 6 / GCC"; return;
        default: break;
    }
    // Item Index - 5 of Etc; the name is what stands before its first "|".
    String Item;
    size_t From = 0;
    // For "a|1,b|2" and Index 6 the second pass takes "b|2", giving the name "b" and the value
    // "2".
    for (int32_t K = 0; K <= Index - 5; ++K) {
        const size_t Comma = FVersion.Etc.find(u',', From);
        Item = FVersion.Etc.substr(From, Comma == String::npos ? String::npos : Comma - From);
        // Etc ran out before the wanted item, so name and value stay empty.
        if (Comma == String::npos && K < Index - 5) return;
        From = Comma == String::npos ? FVersion.Etc.size() : Comma + 1;
    }
    const size_t Bar = Item.find(u'|');
    // An item without a bar is shown as a value with no name.
    if (Bar == String::npos) {
        Value = Item;
    } else {
        Name = Item.substr(0, Bar);
        Value = Item.substr(Bar + 1);
    }
}

void TDialogVersion::ExecuteDialogVersion(const RVersion& AVersion) {
    // Must come before ValueCount() below, which counts the items of this record.
    FVersion = AVersion;
    static std::mt19937 Random{std::random_device{}()};
    RDialogInfo Info;
    Info.Init();
    // One run in a thousand greets with the temple guardians.
    Info.BigTitle = std::uniform_int_distribution<int>(0, 999)(Random) == 1 ? u"阿 吽" : u"バージョン情報";
    Info.BigTitleKind = dtkMiniRight;
    Info.TitleComment = FVersion.AppComment;
    Info.Title = FVersion.AppTitle + u" ";
    ExecuteDialogValue(Info, ValueCount(), dkClose);
}

void TDialogVersion::FormResize(int32_t Width, int32_t Height) {
    TDialogValue::FormResize(Width, Height);
    const int32_t Band = ScreenDpiScale(150), Icon = ScreenDpiScale(80);
    if (PartsListBox()) {
        TRect R = PartsListBox()->AllRect();
        // Keeps the list out of the bottom band; a list that already ends higher is left alone.
        R.Bottom = std::min(R.Bottom, Height - Band);
        PartsListBox()->SetAllRect(R);
    }
    const int32_t Left = ScreenDpiScale(60);
    // Centres the picture in the band: unscaled, Height + 35 - 150 puts it at Height - 115,
    // leaving 35 above and below.
    const int32_t Top = Height + (Band - Icon) / 2 - Band;
    FIconRect = TRect{Left, Top, Left + Icon, Top + Icon};
}

void TDialogVersion::FormPaintFront() {
    TDialogValue::FormPaintFront();
    if (!FIconLoaded) {
        // Set before the load, so a failed load isn't tried again at every paint.
        FIconLoaded = true;
        FIconBitmap = std::make_unique<TBitmap>();
        try {
            All_LoadPictureToBitmap(FIconBitmap.get(), All_ExePath() + All_AppName() + u"_Icon.png");
        } catch (...) {
            // A picture that cannot be read draws nothing, like a missing one.
        }
    }
    if (FIconBitmap && FIconBitmap->Width() > 0) AllStretchDrawBitmap(FIconRect, *FIconBitmap, 1);
}
