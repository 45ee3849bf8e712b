// The 43 symbols (CharTypeUnitySymbolLine) are in the order of the engine's conversion tables, so
// an index is the engine's symbol. Every var argument is written only on OK.

#include "dialogs/Form_DialogCharTypeUnity.h"

#include <algorithm>
#include <array>

#include "parts/Parts_LabelDrop.h"
#include "parts/Parts_ListBox.h"
#include "platform/Vcl_StringList.h"

namespace {

// Both pointers refer to string literals, which live for the whole program, so an entry owns
// nothing and copying one is cheap. CharTypeUnitySymbolLine joins the two texts into one line of
// the list box.
struct RSymbolEntry {
    const char16_t* Symbol;
    const char16_t* Name;
};

// Eight entries are the half-width katakana-block forms (、。・゛゜ー「」 at half width).
constexpr std::array<RSymbolEntry, CharTypeUnitySymbolCount> SymbolTable{{
    {u"\uFF64", u"読点"},         {u"\uFF61", u"句点"},
    {u",", u"カンマ"},            {u".", u"ピリオド"},
    {u"\uFF65", u"中点"},         {u":", u"コロン"},
    {u";", u"セミコロン"},        {u"?", u"クエスチョンマーク"},
    {u"!", u"エクスクラメーションマーク"}, {u"\uFF9E", u"濁点"},
    {u"\uFF9F", u"半濁点"},       {u"\u00B4", u"アキュートアクセント"},
    {u"`", u"グレイヴアクセント"}, {u"\u00A8", u"ウムラウト記号"},
    {u"^", u"キャレット"},        {u"_", u"アンダースコア"},
    {u"\uFF70", u"長音記号"},     {u"\u2010", u"ハイフン"},
    {u"/", u"スラッシュ"},        {u"~", u"チルダ"},
    {u"|", u"パイプ"},            {u"\"", u"ダブルクォート"},
    {u"(", u"左丸括弧"},          {u")", u"右丸括弧"},
    {u"[", u"左角括弧"},          {u"]", u"右角括弧"},
    {u"{", u"左波括弧"},          {u"}", u"右波括弧"},
    {u"\uFF62", u"左カギ括弧"},   {u"\uFF63", u"右カギ括弧"},
    {u"+", u"プラス"},            {u"-", u"マイナス"},
    {u"=", u"イコール"},          {u"<", u"小なり"},
    {u">", u"大なり"},            {u"\\", u"バックスラッシュ"},
    {u"$", u"ドル記号"},          {u"%", u"パーセント"},
    {u"#", u"シャープ"},          {u"&", u"アンパサンド"},
    {u"*", u"アスタリスク"},      {u"@", u"アットマーク"},
    {u"'", u"シングルクォート"},
}};

// Name and Caption go to the drop part, and Items holds its choices as one comma-separated text.
// The position of a choice is its value: the dialog sets the drop from the option's enumeration
// and casts the index back with DropValue. Inserting or reordering choices without the same change
// in the enumeration would alter what a stored option means.
struct RDropSetting {
    const char16_t* Name;
    const char16_t* Caption;
    const char16_t* Items;
};

// The row order is shared with the Drops array in the constructor and with RefreshCaptions, which
// uses the row number as the part index. A row that moves has to move in the constructor too.
constexpr std::array<RDropSetting, 5> DropSettings{{
    {u"Numbers", u"数字",
     u"変換しない,漢数字を除きすべて半角,漢数字を除きすべて全角,１桁のみ全角,２桁のみ半角,すべて漢数字（小字）,"
     u"すべて漢数字（大字）"},
    {u"Alphabet", u"アルファベット", u"変換しない,すべて半角,すべて全角"},
    {u"Katakana", u"カタカナ", u"変換しない,すべて半角,すべて全角"},
    // The choice that converts each way by its own rule is not offered here.
    {u"Symbol", u"記号", u"変換しない,すべて半角,すべて全角,チェックした記号のみ半角,チェックした記号のみ全角"},
    {u"Decimal", u"小数点", u"変換しない,半角ドット,全角ドット,半角中黒,全角中黒"},
}};

// A drop index read back into an enumeration: an index outside the items keeps "no change".
template <typename E>
E DropValue(const TPartsLabelDrop* Drop, int32_t Count) {
    // Count is exclusive. With Count 3 the indexes 0 to 2 pass through, while -1 or 3 becomes 0,
    // the value of the first choice in the item texts.
    const int32_t Index = Drop->DropMenuIndex();
    return static_cast<E>(Index >= 0 && Index < Count ? Index : 0);
}

}  // namespace

// An index outside 0 to 42 gives an empty string instead of reading past the table, and the test
// for negative values must precede the cast to size_t. Index 2, for example, gives a space, the
// comma, a full-width space and カンマ.
String CharTypeUnitySymbolLine(int32_t Index) {
    if (Index < 0 || Index >= CharTypeUnitySymbolCount) return String();
    const RSymbolEntry& E = SymbolTable[static_cast<size_t>(Index)];
    return String(u" ") + E.Symbol + u"　" + E.Name;
}

TDialogCharTypeUnity::TDialogCharTypeUnity(TForm* AOwner) : TFormDialog(AOwner, u"TDialogCharTypeUnity") {
    // These are addresses of the member pointers, so that one loop can create the parts and store
    // them in their fields. The order is that of DropSettings.
    TPartsLabelDrop** Drops[] = {&FPartsLabelDropNumber, &FPartsLabelDropAlphabet, &FPartsLabelDropKatakana,
                                 &FPartsLabelDropSymbol, &FPartsLabelDropDecimal};
    // The five drops are created before the list box because RefreshCaptions fetches them as
    // Parts(0) to Parts(4) and casts without a check. A part created ahead of them would shift
    // those indexes.
    for (size_t i = 0; i < DropSettings.size(); ++i) {
        TPartsLabelDrop* Drop = CreatePartsOf<TPartsLabelDrop>();
        Drop->Name = DropSettings[i].Name;
        Drop->Caption = DropSettings[i].Caption;
        Drop->Alignment = amTentuki;
        Drop->ReflectOption(DropSettings[i].Items, nullptr, 0);
        // A pick in any of the drops refreshes all five captions and the list box, since the
        // symbol choice decides whether the list can be used.
        Drop->OnDropMenuClick = [this](const RMenuItem&) { RefreshCaptions(); };
        *Drops[i] = Drop;
    }
    FPartsListBoxSymbol = CreatePartsOf<TPartsListBox>();
    FPartsListBoxSymbol->Name = u"Symbols";
    FPartsListBoxSymbol->Caption = u"変換する記号にチェック";
    // The list starts without lines or checks; ExecuteDialogCharTypeUnity fills it on each run
    // from the option it is given.
    FPartsListBoxSymbol->ReflectOption(lkListMultiCheck, nullptr, String(), String(), -1, {});
    FPartsListBoxSymbol->Enable = false;
    DialogWidth96Dpi = 800;
    DialogHeight96Dpi = 550;
    DialogButtonKind = dkOkCancel;
    // A virtual call made while the base constructor runs does not reach this class's override, so
    // the fonts are applied here, once the parts exist.
    ReflectCust();
}

void TDialogCharTypeUnity::ReflectCust() {
    TFormDialog::ReflectCust();
    // The decimal drop is the last of the five to be stored, so once it is set the loop below
    // meets no null pointer.
    if (!FPartsLabelDropDecimal) return;
    // C is a copy, so the larger or smaller font of the drops does not change the dialog's own
    // settings, which the list box receives below. CalcOption runs after both values are changed
    // and before C is handed out.
    RCust C = Cust();
    C.FontSize = 12;
    C.HalfLineSpaceRatio = 0.5f;
    C.CalcOption();
    for (TPartsLabelDrop* Drop : {FPartsLabelDropNumber, FPartsLabelDropAlphabet, FPartsLabelDropKatakana,
                                  FPartsLabelDropSymbol, FPartsLabelDropDecimal})
        Drop->SetCust(C);
    FPartsListBoxSymbol->SetCust(Cust());
}

void TDialogCharTypeUnity::FormResize(int32_t Width, int32_t Height) {
    TFormDialog::FormResize(Width, Height);
    // The list box is the last part created, so a resize that arrives before it exists stops here,
    // and past this line the drops can be used as well.
    if (!FPartsListBoxSymbol) return;
    const int32_t Gap = static_cast<int32_t>(Cust().LineHeight * 2.5);
    // The width left after one gap is halved between the drops and the list. With TopPartsX 20,
    // ButtonLeftPosition 640, ButtonMarginX 20 and Gap 50, the rest is 550, so the drops end at
    // 295 and the list runs from 345 to 620.
    const int32_t Right = TopPartsX + static_cast<int32_t>((ButtonLeftPosition - ButtonMarginX - TopPartsX - Gap) * 0.5);
    int32_t Top = TopPartsY;
    for (TPartsLabelDrop* Drop : {FPartsLabelDropNumber, FPartsLabelDropAlphabet, FPartsLabelDropKatakana,
                                  FPartsLabelDropSymbol, FPartsLabelDropDecimal}) {
        // The height comes from the drop's own settings, which ReflectCust gave a different font
        // from the dialog's, while Gap follows the dialog's line height.
        const int32_t Bottom = Top + Drop->Cust().LineHeight;
        Drop->SetAllRect(TRect{TopPartsX, Top, Right, Bottom});
        Top = Bottom + Gap;
    }
    FPartsListBoxSymbol->SetAllRect(TRect{Right + Gap, TopPartsY, ButtonLeftPosition - ButtonMarginX,
                                          Height - static_cast<int32_t>(ButtonMarginY * 1.5)});
}

void TDialogCharTypeUnity::RefreshCaptions() {
    for (size_t i = 0; i < DropSettings.size(); ++i) {
        TPartsLabelDrop* Drop = static_cast<TPartsLabelDrop*>(Parts(static_cast<int32_t>(i)));
        // The caption is rebuilt from the table rather than from the current text, so repeated
        // calls do not pile up marks. Index 0 is "no change" and stays unmarked, as does a
        // negative index.
        Drop->Caption = Drop->DropMenuIndex() > 0 ? String(u"■ ") + DropSettings[i].Caption : String(DropSettings[i].Caption);
        Drop->RefreshRect();
    }
    const int32_t Symbol = FPartsLabelDropSymbol->DropMenuIndex();
    FPartsListBoxSymbol->Enable = Symbol == ctusSelectHankaku || Symbol == ctusSelectZenkaku;
    // At once: the pick came through the drop menu's own window, whose input events never flush
    // a repaint cued on this dialog.
    FormPaint();
}

// The option is copied into the parts, the dialog runs, and only an OK copies the parts back.
bool TDialogCharTypeUnity::ExecuteDialogCharTypeUnity(RCharTypeUnityOption& CharTypeUnityOption) {
    RDialogInfo Info;
    Info.Init();
    Info.Mes = u"文字種の統一方法を設定してください。選択していない場合は全文が対象となります。";
    Info.BigTitle = u"文字種統一";
    Info.BigTitleKind = dtkMiniRight;
    ReflectDialogInfo(Info);
    // Mes is the dialog's own member, not Info.Mes, so the width is adjusted after
    // ReflectDialogInfo.
    AdjustFormWidth(Mes);
    FPartsLabelDropNumber->SetDropMenuIndex(CharTypeUnityOption.Number);
    FPartsLabelDropAlphabet->SetDropMenuIndex(CharTypeUnityOption.Alphabet);
    FPartsLabelDropKatakana->SetDropMenuIndex(CharTypeUnityOption.Katakana);
    // The mixed choice is not offered: it shows as "no change".
    FPartsLabelDropSymbol->SetDropMenuIndex(CharTypeUnityOption.Symbol < ctusHankakuZenkaku ? CharTypeUnityOption.Symbol
                                                                                            : ctusNone);
    FPartsLabelDropDecimal->SetDropMenuIndex(CharTypeUnityOption.Decimal);
    // The captions and the list's enabled state derive from the drop indexes, so this follows the
    // last SetDropMenuIndex. Without it a reused dialog could open with the marks of its previous
    // run.
    RefreshCaptions();
    TStringList Lines;
    for (int32_t i = 0; i < CharTypeUnitySymbolCount; ++i) Lines.Add(CharTypeUnitySymbolLine(i));
    AInteger Checks;
    // Stored numbers without a line in the list, such as -1 or 43, are left out, so the checks
    // refer only to lines added above.
    for (int32_t N : CharTypeUnityOption.SymbolChars)
        if (N >= 0 && N < CharTypeUnitySymbolCount) Checks.push_back(N);
    FPartsListBoxSymbol->ReflectOption(lkListMultiCheck, &Lines, String(), String(), -1, Checks);
    if (ExecuteDialog(FPartsListBoxSymbol->PartsIndex) != mrOk) return false;
    CharTypeUnityOption.Number = DropValue<TCharTypeUnityOptionNumber>(FPartsLabelDropNumber, TCharTypeUnityOptionNumberCount);
    CharTypeUnityOption.Alphabet = DropValue<TCharTypeUnityOption>(FPartsLabelDropAlphabet, TCharTypeUnityOptionCount);
    CharTypeUnityOption.Katakana = DropValue<TCharTypeUnityOption>(FPartsLabelDropKatakana, TCharTypeUnityOptionCount);
    // The bound is ctusHankakuZenkaku rather than a count of the enumeration, because the drop
    // offers just the choices below it. An option that came in with the mixed choice was shown as
    // "no change" and is stored as ctusNone on OK.
    CharTypeUnityOption.Symbol = DropValue<TCharTypeUnityOptionSymbol>(FPartsLabelDropSymbol, ctusHankakuZenkaku);
    CharTypeUnityOption.Decimal = DropValue<TCharTypeUnityOptionDecimal>(FPartsLabelDropDecimal, TCharTypeUnityOptionDecimalCount);
    AInteger Checked = FPartsListBoxSymbol->Checks();
    // Sorting makes the stored list independent of the order the part reports: 7, 2 becomes 2, 7.
    // The checks are stored whichever symbol choice is set, so they are still there when a
    // "checked symbols" choice is picked later.
    std::sort(Checked.begin(), Checked.end());
    CharTypeUnityOption.SymbolChars = Checked;
    return true;
}
