/*
 * Lets the user type a date and time format while a sample line shows the current moment in it,
 * above columns of help text listing the codes. Each edit runs RefreshSample, which formats the
 * typed text and cues a repaint. ExecuteDialogDateTimeFormat fills the field, chooses between the
 * date-only and the full layout, and writes the text back only after an OK with a format that is
 * not empty.
 */
#include "dialogs/Form_DialogDateTimeFormat.h"

#include <algorithm>

#include "base/Unit_DateTimeStr.h"
#include "dialogs/Form_DialogParts.h"
#include "parts/Parts_Edit.h"
#include "parts/Parts_Label.h"

TDialogDateTimeFormat::TDialogDateTimeFormat(TForm* AOwner) : TFormDialog(AOwner, u"TDialogDateTimeFormat") {
    FPartsEditDateTimeFormat = CreatePartsOf<TPartsEdit>();
    FPartsEditDateTimeFormat->OnEdit = [this] { RefreshSample(); };
    // The labels differ only in their text here; fonts follow in ReflectCust and positions in
    // FormResize.
    const auto MakeLabel = [this](const char16_t* Text) {
        TPartsLabel* Label = CreatePartsOf<TPartsLabel>();
        Label->Alignment = amTentuki;
        Label->SetText(Text);
        return Label;
    };
    FPartsLabelSample = MakeLabel(u"");
    FPartsLabelYear = MakeLabel(
        u"【年の書式】\r\n（y+書式番号）\r\n y00 = 2026\r\n y01 = ２０２６\r\n y02 = 二〇二六\r\n y03 = R8\r\n"
        u" y04 = Ｒ８\r\n y05 = 令和8\r\n y06 = 令和８\r\n y07 = 令和八");
    FPartsLabelMonth = MakeLabel(
        u"【月の書式】\r\n（m+書式番号）\r\n m00 = 1\r\n m01 =  1\r\n m02 = 01\r\n m03 = １\r\n m04 = 一\r\n"
        u" m05 = 睦月\r\n m06 = むつき\r\n m07 = JANUARY\r\n m08 = January\r\n m09 = JAN\r\n m10 = Jan");
    FPartsLabelDay = MakeLabel(
        u"【日の書式】\r\n（d+書式番号）\r\n d00 = 1\r\n d01 =  1\r\n d02 = 01\r\n d03 = １\r\n d04 = 一");
    FPartsLabelWeek = MakeLabel(
        u"【曜日の書式】\r\n（w+書式番号）\r\n w00 = 水\r\n w01 = WEDNESDAY\r\n w02 = Wednesday\r\n w03 = WED\r\n"
        u" w04 = Wed\r\n w05 = WE\r\n w06 = We\r\n w07 = W\r\n w08 = w");
    FPartsLabelTime = MakeLabel(
        u"【時刻の書式】\r\n（t+書式番号）\r\n t00 = 8:03\r\n t01 = 08:03\r\n t02 = 8:03AM\r\n t03 = 08:03AM\r\n"
        u" t04 = 8:03am\r\n t05 = 08:03am\r\n t06 = AM8:03\r\n t07 = AM08:03\r\n t08 = am8:03\r\n t09 = am08:03\r\n"
        u" t10 = 8時3分\r\n t11 = 08時03分\r\n t12 = 午前8時3分\r\n t13 = 午前08時03分\r\n t14 = ８時３分\r\n"
        u" t15 = 午前８時３分\r\n t16 = 0803");
    FPartsLabelHoliday = MakeLabel(
        u"【祝日の書式】\r\n（h+書式番号）\r\n h00 = 祝日名\r\n h01 = 半角空白＋祝日名\r\n h02 = 祝日名＋半角空白\r\n"
        u" h03 = 全角空白＋祝日名\r\n h04 = 祝日名＋全角空白");
    DialogWidth96Dpi = 920;
    DialogHeight96Dpi = 650;
    DialogButtonKind = dkOkCancel;
    BigTitleText = u"日付時刻書式";
    BigTitleKind = dtkMiniRight;
    Mes = u"日付時刻の書式を入力してください。";
    // The base constructor cannot reach this class's override, so the fonts are applied once all
    // labels exist.
    ReflectCust();
}

// The holiday label is the last part created, so testing it alone covers the edit and the other
// labels, here and in FormResize.
void TDialogDateTimeFormat::ReflectCust() {
    // Title, message and buttons keep the font of the dialog colour set.
    if (!FPartsLabelHoliday) return;
    FPartsEditDateTimeFormat->SetCust(DialogPartsCust(Cust(), String(), 14, 0.4f));
    FPartsLabelSample->SetCust(DialogPartsCust(Cust(), String(), 12, 0.2f));
    const RCust Help = DialogPartsCust(Cust(), u"Yu Gothic UI", 11, 0.2f);
    for (TPartsLabel* Label :
         {FPartsLabelYear, FPartsLabelMonth, FPartsLabelDay, FPartsLabelWeek, FPartsLabelTime, FPartsLabelHoliday})
        Label->SetCust(Help);
}

void TDialogDateTimeFormat::FormResize(int32_t Width, int32_t Height) {
    TFormDialog::FormResize(Width, Height);
    if (!FPartsLabelHoliday) return;
    const int32_t LH = Cust().LineHeight;
    const TRect Edit{TopPartsX, TopPartsY, ButtonLeftPosition - ButtonMarginX,
                     TopPartsY + FPartsEditDateTimeFormat->Cust().LineHeight};
    FPartsEditDateTimeFormat->SetAllRect(Edit);
    const int32_t B = Edit.Bottom;
    // The sample starts two line heights below the edit and is one and a half high: with LH 20 and
    // the edit ending at 100, it covers 140 to 170.
    FPartsLabelSample->SetAllRect(TRect{Edit.Left, B + 2 * LH, Edit.Right, B + 3 * LH + LH / 2});
    // A label draws its first line centred in its rectangle and the others below it.
    const auto Place = [&](TPartsLabel* Label, int32_t Left, int32_t Top, int32_t W) {
        // Returning the right edge lets each column be placed from the one before it.
        Label->SetAllRect(TRect{Left, Top, Left + W, Top + Label->Cust().LineHeight});
        return Left + W;
    };
    // The gaps between the help texts are 2, 2, 2 and 3 line heights, narrowed where our fonts
    // would push the time codes under the buttons.
    const int32_t HelpLeft = Edit.Left - LH;
    // The sum is the widths of the five columns, 650 together, so Room is what remains for the
    // gaps between them.
    const int32_t Room = ButtonLeftPosition - ButtonMarginX - HelpLeft - (130 + 130 + 110 + 140 + 140);
    // The gaps make nine units, 2 + 2 + 2 + 3. With LH 20, a Room of 135 gives 15 per unit, a Room
    // of 300 gives 33 and is capped at 20, and a negative Room gives 0.
    const int32_t G = std::max(0, std::min(LH, Room / 9));
    const int32_t HelpTop = B + 8 * LH;
    int32_t X = Place(FPartsLabelYear, HelpLeft, HelpTop, 130);
    X = Place(FPartsLabelMonth, X + 2 * G, HelpTop, 130);
    // Kept apart from X because the holiday text is placed at the same left edge further down.
    const int32_t DayLeft = X + 2 * G;
    X = Place(FPartsLabelDay, DayLeft, HelpTop, 110);
    X = Place(FPartsLabelWeek, X + 2 * G, HelpTop, 140);
    // The gaps above are computed with the time column counted in, even when it is not placed.
    if (!FIsDateOnly) Place(FPartsLabelTime, X + 3 * G, HelpTop, 140);
    // The holiday codes under the day codes, below the weekday codes their long lines run under,
    // so that they stay inside the dialog.
    const int32_t HolidayTop = HelpTop + (FPartsLabelWeek->LineCount() + 1) * FPartsLabelWeek->Cust().LineHeight;
    // The top lies one blank line below the weekday text, whose line count is asked from the
    // label, so added weekday codes push the holiday text down.
    Place(FPartsLabelHoliday, DayLeft, HolidayTop, 220);
}

void TDialogDateTimeFormat::RefreshSample() {
    FPartsLabelSample->SetText(u"　〈例〉　" + FormatNowDateTime(FPartsEditDateTimeFormat->Text()));
    FormPaintCue();
}

bool TDialogDateTimeFormat::GetButton1Enable() { return !FPartsEditDateTimeFormat->Text().empty(); }

bool TDialogDateTimeFormat::ExecuteDialogDateTimeFormat(const RDialogInfo& DialogInfo, bool IsDateOnly,
                                                        String& DateTimeFormatText) {
    ReflectDialogInfo(DialogInfo);
    FPartsEditDateTimeFormat->SetText(DateTimeFormatText);
    RefreshSample();
    // FormResize reads this flag, so it is set before the dialog runs, together with the label's
    // visibility and the width, which needs less room without the time column.
    FIsDateOnly = IsDateOnly;
    FPartsLabelTime->Visible = !IsDateOnly;
    DialogWidth96Dpi = IsDateOnly ? 700 : 900;
    if (ExecuteDialog(FPartsEditDateTimeFormat->PartsIndex) != mrOk) return false;
    const String Text = FPartsEditDateTimeFormat->Text();
    // An empty format counts as a cancel: the caller's string keeps its old value.
    if (Text.empty()) return false;
    DateTimeFormatText = Text;
    return true;
}
