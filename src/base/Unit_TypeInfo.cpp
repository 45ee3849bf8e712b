/*
 * Supplies the code behind plain value records: resets them to defaults, counts characters by
 * kind, builds menu items from constant tables and answers which markup notations apply. Most
 * resets assign a freshly built record, so the defaults stand only in the type's own member
 * initialisers. For markup, Reflect stores the switches and the query methods work out their
 * answers from them on each call.
 */
#include "base/Unit_TypeInfo.h"

#include "base/All_Menu.h"
#include "base/Unit_Str.h"

void RDocumentInfo::Init() { *this = RDocumentInfo{}; }

void CountCharKinds(const String& Text, RHiddenElements HiddenElements, RDocumentInfo& DocumentInfo) {
    if (Text.empty()) return;
    RDocumentInfo& d = DocumentInfo;
    // Counter of each kind code; codes 15 to 19 (and any other) go to Etc.
    int32_t* const counters[] = {
        nullptr,           &d.HankakuSpace,    &d.ZenkakuSpace,    &d.HankakuNumber,   &d.HanDivideSymbol,
        &d.HankakuSymbol,  &d.HankakuAlphabet, &d.HanKakuKatakana, &d.ZenkakuNumber,   &d.ZenDivideSymbol,
        &d.ZenkakuSymbol,  &d.ZenkakuAlphabet, &d.ZenKakuKatakana, &d.Hiragana,        &d.Kanji,
    };
    for (int32_t element : CalcCharTopElements(Text, HiddenElements)) {
        if (IsEmojiAt(Text, element)) {
            ++d.Emoji;
            continue;
        }
        const int32_t kind = GetCharKindAt(Text, element);
        // Slot 0 of the table is null, so the range test must keep kind 0 out of it; such a
        // character is counted nowhere. Kind 2 adds to ZenkakuSpace, while 17 goes to Etc.
        if (kind >= 1 && kind <= 14) ++*counters[kind];
        else if (kind != 0) ++d.Etc;
    }
}

void RScenarioInfo::Init() { *this = RScenarioInfo{}; }

void RDialogInfo::Init() { *this = RDialogInfo{}; }

void RMenuItem::Init() {
    Index = 0;
    Enable = true;
    Check = false;
    Icon.clear();
    CustomDrawIcon = false;
    CommandNo = 0;
    SubMenuCommandNo = 0;
    Caption.clear();
    ShortCutText.clear();
    Separator = false;
    DynamicSubMenu = false;
}

void RMenuItem::ReflectMenuItemConst(const RMenuItemConst& Value, const ACommandItem& CommandItems) {
    // Clears first, so that a reused item loses its old Index, Check and Enable, which the table
    // entry does not supply.
    Init();
    static const RCommandItem none;
    // The static empty entry stays alive for the reference below, so a number such as -1 yields a
    // blank Caption and Icon, while CommandNo still keeps the -1.
    const bool inTable = Value.CommandNo >= 0 && static_cast<size_t>(Value.CommandNo) < CommandItems.size();
    const RCommandItem& c = inTable ? CommandItems[static_cast<size_t>(Value.CommandNo)] : none;
    CommandNo = Value.CommandNo;
    SubMenuCommandNo = Value.SubMenuCommandNo;
    Caption = c.Caption;
    Icon = c.Icon;
    CustomDrawIcon = c.CustomDrawIcon;
    UseDialog = c.UseDialog;
    ShortCutText = ShortCutsToText(c.DefaultShortcut, c.CustomizeShortcut);
    Separator = Value.Separator;
    SubMenuExists = Value.SubMenuExists;
    DynamicSubMenu = Value.DynamicSubMenu;
}

void RFontStatus::Init() { *this = RFontStatus{}; }

void RFontStatus::Reflect(const String& AFontName, bool ABold, bool AItalic, TAlphaColor ATextColor,
                          TAlphaColor ABackColor, float ATextOpacity, float ABackOpacity) {
    FontName = AFontName;
    Bold = ABold;
    Italic = AItalic;
    TextColor = ATextColor;
    BackColor = ABackColor;
    TextOpacity = ATextOpacity;
    BackOpacity = ABackOpacity;
}

void RMarkupStatus::Init() { *this = RMarkupStatus{}; }

void RMarkupStatus::Reflect(bool AVlMarkupEnable, bool AAozoraMarkupEnable, bool ANovelMarkupEnable,
                            TNovelKind ANovelKind) {
    VlMarkupEnable = AVlMarkupEnable;
    AozoraMarkupEnable = AAozoraMarkupEnable;
    NovelMarkupEnable = ANovelMarkupEnable;
    NovelKind = ANovelKind;
    // Enable is derived here, so changing a switch directly leaves it stale until the next
    // Reflect.
    Enable = VlMarkupEnable || AozoraMarkupEnable || NovelMarkupEnable;
}

bool RMarkupStatus::RubiEnable() const { return VlMarkupEnable || AozoraRubiEnable(); }

bool RMarkupStatus::AozoraRubiEnable() const {
    if (AozoraMarkupEnable) return true;
    if (!NovelMarkupEnable) return false;
    // Every site but these writes its ruby like the Aozora Bunko ruby.
    switch (NovelKind) {
    case nlkMonogatary:
    case nlkNovelba:
    case nlkFujossy:
    case nlkShortshortgarden:
    case nlkPixiv: return false;
    default: return true;
    }
}

bool RMarkupStatus::BotenEnable() const {
    if (VlMarkupEnable || AozoraMarkupEnable) return true;
    if (!NovelMarkupEnable) return false;
    switch (NovelKind) {
    case nlkKakuyomu:
    case nlkAlphapolis:
    case nlkEverystar:
    case nlkSolispia:
    case nlkHameln:
    case nlkNeopage:
    case nlkCaita:
    case nlkTales: return true;
    // An unlisted site has no emphasis dots, whereas in AozoraRubiEnable an unlisted site does
    // have ruby; a new TNovelKind member has to be weighed in both switches.
    default: return false;
    }
}

// Own tags and web novel on with site ordinal 3 give 10000 + 100 + 3 = 10103. The site is added
// even when NovelMarkupEnable is off, and the switches stay readable as digits only while the
// ordinal is below 100.
int32_t RMarkupStatus::StatusValue() const {
    return (VlMarkupEnable ? 10000 : 0) + (AozoraMarkupEnable ? 1000 : 0) + (NovelMarkupEnable ? 100 : 0) +
           static_cast<int32_t>(NovelKind);
}

void RUserInfo::Init() { *this = RUserInfo{}; }

void RDialogPrintOption::Init() { *this = RDialogPrintOption{}; }

void RDialogDiffOption::Init() { *this = RDialogDiffOption{}; }

void RReplaceDialogOption::Init() { *this = RReplaceDialogOption{}; }

void RSaveOptionDialogOption::Init() { *this = RSaveOptionDialogOption{}; }

TShortCut KeyToShortCut(uint16_t Key, const String& KeyText, TShiftState Shift) {
    if (Key > 255) return 0;
    // The code fits in the low eight bits, so the modifier flags leave it intact: key 65 with Ctrl
    // gives 65 + 16384 = 16449.
    TShortCut result = KeyText == u"\r" ? TShortCut(13) : TShortCut(Key);
    if (Shift.Contains(ssShift)) result |= scShift;
    if (Shift.Contains(ssCtrl)) result |= scCtrl;
    if (Shift.Contains(ssAlt)) result |= scAlt;
    return result;
}
