#include "shell/Edit_Menu.h"

#include <vector>

#include "base/All_Menu.h"
#include "base/Unit_Str.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Menu.h"
#include "parts/Form_Sdi.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_Timer.h"
#include "shell/Edit_Win.h"

// A menu window of the editor: it tells its owner when it hides, however that came about.
class TEditFormMenu : public TFormMenu {
public:
    using TFormMenu::TFormMenu;
    void HideNoActiveForm() override {
        const bool WasShowing = NoActiveFormShowing();
        TFormMenu::HideNoActiveForm();
        if (WasShowing && OnHidden) OnHidden();
    }
    std::function<void()> OnHidden;
};

namespace {

// Splits a comma text at every comma (empty texts stay).
AString StrictCommaTexts(const Char* Text) {
    AString R;
    String Item;
    for (const Char* P = Text; *P; ++P) {
        if (*P == u',') {
            R.push_back(Item);
            Item.clear();
        } else {
            Item += *P;
        }
    }
    R.push_back(Item);
    return R;
}

struct RChoiceList {
    TCommand MenuCommand;
    const Char* Texts;
};

// The fixed choice lists: entry i stands for choice i of the option the entry command changes.
const RChoiceList kChoiceLists[] = {
    {cmChangeWorkStyle_HeadingFixLevelKindMenu, u"章立て,見出し文字"},
    {cmChangeWorkStyle_LineNoKindMenu,
     u"しおりのみ表示,行番号,５行おき行番号,１０行おき行番号,段落番号,ページ番号,ページ番号とページ内行番号,階層付き見出し番号,章立て,シーンナンバー"},
    {cmChangeWorkStyle_BookmarkLineNoKindMenu,
     u"行番号全塗り,丸,三角,旗,ピンマーク（モノクロ）,ピンマーク（カラー）,しおり（モノクロ）,しおり（カラー）,行番号先頭に境界線,行番号末尾に境界線"},
    {cmChangeWorkStyle_CaretIndicatorKindMenu, u"円形,十字"},
    {cmChangeWorkStyle_SymbolHankakuSpaceKindMenu, u"四角形点線,四角形実線,四角形塗りつぶし"},
    {cmChangeWorkStyle_SymbolZenkakuSpaceKindMenu, u"四角形点線,四角形実線,四角形塗りつぶし"},
    {cmChangeWorkStyle_SymbolReturnKindMenu,
     u"↓　矢印,⭣　矢印小さめ,⬇　矢印太め,⇩　矢印白抜き,⇂　矢印半分,⯆　三角,⮟　矢先,⮛　矢先ツートーン,↲　直角矢印,⮨　曲がり矢印,⮰　折れ曲がり矢印,↩　曲線矢印,⮐　引っ掛け矢印,⏎　直角矢印白抜き,⯀　小さな正方形"},
    {cmChangeWorkStyle_SymbolEofKindMenu,
     u"🡨　矢印,◀　三角,⭰　矢印行き止まり,🡸　矢印太め,🡸　矢印太め小さめ,⮜　矢先,⮘　矢先ツートーン,\uE138　４つの正方形,\uE138　４つの正方形小さめ,⛋　正方形と菱形,⬕　正方形ツートーン,☜　指差し"},
    {cmChangeWorkStyle_SymbolCellEofKindMenu,
     u"🡨　矢印,◀　三角,⭰　矢印行き止まり,🡸　矢印太め,🡸　矢印太め小さめ,⮜　矢先,⮘　矢先ツートーン,\uE138　４つの正方形,\uE138　４つの正方形小さめ,⛋　正方形と菱形,⬕　正方形ツートーン,☜　指差し"},
    {cmChangeWorkStyle_SymbolTabKindMenu,
     u"🡪　矢印,▶　三角,▷　三角白抜き,→　矢印細め,⇒　矢印素抜け,⮞　矢先,⮚　矢先ツートーン,■　小さな正方形"},
    {cmChangeWorkStyle_GaplineKindMenu, u"行間罫線,原稿用紙罫線,台本罫線"},
    {cmChangeWorkStyle_SerifuTriggerKindMenu, u"括弧方式,区切り文字方式"},
    {cmChangeAppOption_AppStartKindMenu, u"文書なしで起動する,新規文書を開く,前回終了時の状態にする"},
    {cmChangeAppOption_DialogAnimationKindMenu, u"上にスライド,左にスライド"},
    {cmChangeAppOption_MainMenubarDateKind1Menu, u"ウィークリー,年月日形式"},
    {cmChangeAppOption_MainMenubarDateKind2Menu, u"ウィークリー,年月日形式"},
    {cmChangeAppOption_MainMenubarClockKind1Menu, u"アナログ24時間時計,アナログ12時間時計,デジタル24時間時計,デジタル12時間時計"},
    {cmChangeAppOption_MainMenubarClockKind2Menu, u"アナログ24時間時計,アナログ12時間時計,デジタル24時間時計,デジタル12時間時計"},
    {cmChangeAppOption_FileTabClickKindForDocumentInfoMenu, u"無効,シングルクリック,ダブルクリック"},
    {cmChangeAppOption_AiKindMenu, u"ChatGPT,Gemini"},
    {cmChangeAppOption_SunriseSunsetAreaMenu,
     u"札幌市,旭川市,稚内市,釧路市,帯広市,室蘭市,函館市,小樽市,青森市,八戸市,秋田市,盛岡市,山形市,酒田市,仙台市,塩竃市,福島市,水戸市,宇都宮市,千葉市,館山市,前橋市,高崎市,さいたま市,寄居市,東京駅,新宿駅,東京経緯原点,八王子市,横浜市,甲府市,新潟市,長野市,松本市,富山市,金沢市,福井市,静岡市,名古屋市,岐阜市,津市,大津市,奈良市,京都市,舞鶴市,大阪市,大阪駅市,堺市,和歌山市,神戸市,姫路市,岡山市,倉敷市,広島市,呉市,山口市,下関市,鳥取市,松江市,徳島市,高松市,高知市,松山市,北九州市,福岡市,佐賀市,大分市,熊本市,長崎市,宮崎市,鹿児島市,那覇市,石垣市"},
    {cmNoteMarkPositionMenu, u"先頭の行間に配置する,末尾の行内に配置する"},
    {cmChangeWorkStyle_PageNombreHeaderTemplateLeftMenu, u"1,― 1 ―,< 1 >,[ 1 ],【1】,〈1〉,タイトル ― 1"},
    {cmChangeWorkStyle_PageNombreHeaderTemplateCenterMenu, u"1,― 1 ―,< 1 >,[ 1 ],【1】,〈1〉,タイトル ― 1"},
    {cmChangeWorkStyle_PageNombreHeaderTemplateRightMenu, u"1,― 1 ―,< 1 >,[ 1 ],【1】,〈1〉,タイトル ― 1"},
    {cmChangeWorkStyle_PageNombreFooterTemplateLeftMenu, u"1,― 1 ―,< 1 >,[ 1 ],【1】,〈1〉,タイトル ― 1"},
    {cmChangeWorkStyle_PageNombreFooterTemplateCenterMenu, u"1,― 1 ―,< 1 >,[ 1 ],【1】,〈1〉,タイトル ― 1"},
    {cmChangeWorkStyle_PageNombreFooterTemplateRightMenu, u"1,― 1 ―,< 1 >,[ 1 ],【1】,〈1〉,タイトル ― 1"},
};

// The eight encodings; entry i stands for the encoding kind i + 1 (the trailing blanks belong to
// the captions).
constexpr const Char* kEncodeTexts = u"UTF-8（BOMなし）,UTF-8（BOM付き）,UTF-16LE ,UTF-16BE ,Shift-JIS ,EUC-JP ,JIS ,UTF-7 ";

RMenuItem EntryOf(int32_t Index, int32_t CommandNo, const String& Caption, const String& Icon) {
    RMenuItem M;
    const RCommandItem& Item = CommandItems()[static_cast<size_t>(CommandNo)];
    M.Index = Index;
    M.CommandNo = CommandNo;
    M.Caption = Caption;
    M.Icon = Icon;
    M.CustomDrawIcon = Item.CustomDrawIcon;
    M.UseDialog = Item.UseDialog;
    return M;
}

void AddTexts(AMenuItem& Items, int32_t CommandNo, const AString& Texts) {
    for (const String& T : Texts) Items.push_back(EntryOf(static_cast<int32_t>(Items.size()), CommandNo, T, String()));
}

}  // namespace

const Char* KanaMenuTexts(TCommand MenuCommand) {
    switch (MenuCommand) {
        case cmInputDakuonKanaMenu:
            return u"あ゙,い゙,ゔ,え゙,お゙,ア゙,イ゙,ヴ,エ゙,オ゙,ぁ゙,ぃ゙,ぅ゙,ぇ゙,ぉ゙,ァ゙,ィ゙,ゥ゙,ェ゙,ォ゙,な゙,に゙,ぬ゙,ね゙,の゙,ナ゙,ニ゙,ヌ゙,ネ゙,ノ゙,"
                   u"ま゙,み゙,む゙,め゙,も゙,マ゙,ミ゙,ム゙,メ゙,モ゙,や゙,ゆ゙,よ゙,,,ゃ゙,ゅ゙,ょ゙,,,ヤ゙,ユ゙,ヨ゙,,,ャ゙,ュ゙,ョ゙,,,"
                   u"ら゙,り゙,る゙,れ゙,ろ゙,ラ゙,リ゙,ル゙,レ゙,ロ゙,わﾞ,ゐﾞ,,ゑﾞ,をﾞ,ゎﾞ,,,,,ワﾞ,ヰﾞ,,ヱﾞ,ヲﾞ,ヮﾞ,,,,,んﾞ,ンﾞ,,,,,,,,";
        case cmInputHanDakuonKanaMenu:
            // The katakana row ends with the small katakana ヮﾟ, as the list the command types.
            return u"あﾟ,いﾟ,うﾟ,えﾟ,おﾟ,アﾟ,イﾟ,ウﾟ,エﾟ,オﾟ,ぁﾟ,ぃﾟ,ぅﾟ,ぇﾟ,ぉﾟ,ァﾟ,ィﾟ,ゥﾟ,ェﾟ,ォﾟ,,,,,,,,ツ゚,,ト゚,"
                   u"なﾟ,にﾟ,ぬﾟ,ねﾟ,のﾟ,ナﾟ,ニﾟ,ヌﾟ,ネﾟ,ノﾟ,,,,,,,,ㇷ゚,,,まﾟ,みﾟ,むﾟ,めﾟ,もﾟ,マﾟ,ミﾟ,ムﾟ,メﾟ,モﾟ,"
                   u"やﾟ,ゆﾟ,よﾟ,,,ゃ゜,ゅ゜,ょ゜,,,ヤﾟ,ユﾟ,ヨﾟ,,,ャ゜,ュ゜,ョ゜,,,らﾟ,りﾟ,るﾟ,れﾟ,ろﾟ,ラﾟ,リﾟ,ルﾟ,レﾟ,ロﾟ,"
                   u"わﾟ,ゐﾟ,,ゑﾟ,をﾟ,ゎﾟ,,,,,ワﾟ,ヰﾟ,,ヱﾟ,ヲﾟ,ヮﾟ,,,,,んﾟ,ンﾟ,,,,,,,,";
        case cmInputSmallKanaMenu:
            return u"ぁ,ぃ,ぅ,ぇ,ぉ,ァ,ィ,ゥ,ェ,ォ,ゕ,,,ゖ,,ヵ,,ㇰ,ヶ,,,,,,,,ㇱ,ㇲ,,,,,っ,,,,,ッ,,ㇳ,,,,,,,,ㇴ,,,,,,,,"
                   u"ㇵ,ㇶ,ㇷ,ㇸ,ㇹ,,,,,,,,ㇺ,,,ゃ,,ゅ,,ょ,ャ,,ュ,,ョ,,,,,,ㇻ,ㇼ,ㇽ,ㇾ,ㇿ,ゎ,ヮ,,,,,,,,";
        case cmInputOldKanaMenu:
            return u"ゐ,ヰ,ゑ,ヱ,ゟ,𪜈,𪜈゙,ヿ,𬼀,𬻿,々,〱,〲,ヽ,ヾ,ゝ,ゞ,〻";
        default:
            return nullptr;
    }
}

TEditMenu::TEditMenu(TWin* Win) : FWin(Win) {}

TEditMenu::~TEditMenu() {
    // The window goes with its menus: a hide now must not reach the window's timers.
    if (FFormPopupMenuBody) FFormPopupMenuBody->OnHidden = nullptr;
}

TFormMenu* TEditMenu::FormPopupMenuBody() const { return FFormPopupMenuBody.get(); }

bool TEditMenu::MenuShowing() const { return FFormPopupMenuBody && FFormPopupMenuBody->NoActiveFormShowing(); }

void TEditMenu::HideAllMenuOnEditor() {
    if (FFormPopupMenuBody && FFormPopupMenuBody->NoActiveFormShowing()) FFormPopupMenuBody->HideNoActiveForm();
}

void TEditMenu::MenuHidden() {
    CaretFlashSuspended = false;
    TimerFlashCaretReset(FWin);
}

TEditFormMenu& TEditMenu::PreparePopup(std::unique_ptr<TEditFormMenu>& Window, TMenuOwnerKind OwnerKind) {
    if (!Window) {
        Window = std::make_unique<TEditFormMenu>(nullptr);
        TEditFormMenu& M = *Window;
        M.OwnerKindIndex = OwnerKind;
        M.EnabledMenuItemStrColorRatio = 1.0f;
        M.UnenabledMenuItemStrColorRatio = 0.45f;
        M.ShortcutVisible = true;
        M.OnMenuClick = [this](const RMenuItem& Item) { PopupMenuClick(Item); };
        M.OnRefreshMenuItem = [this](RMenuItem& Item) { RefreshMenuItem(Item); };
        M.OnMakeSubMenuByConst = [](TFormMenu* Menu, int32_t CommandNo) {
            const RMenuTable* T = FindMenuTable(TCommand(CommandNo));
            if (!T || !Menu->SubFormMenu()) return;
            Menu->SubFormMenu()->MakeMenuByConst(std::vector<RMenuItemConst>(T->Items, T->Items + T->Count), CommandItems());
        };
        M.OnMakeSubMenuByDynamic = [this](TFormMenu*, int32_t CommandNo, int32_t SubMenuCommandNo, AMenuItem& Items) {
            MakeDynamicEntries(CommandNo, SubMenuCommandNo, Items);
        };
        M.OnHidden = [this] { MenuHidden(); };
        if (OwnerKind == pmkBody) M.VerticalCaptionVisible = true;
    }
    return *Window;
}

void TEditMenu::ShowPopup(TEditFormMenu& Window, TMenuOwnerKind OwnerKind, TPoint PointOnScreen,
                          int32_t SelectMenuIndex) {
    RCust C = CustPopupMenu.FontHeight > 0 ? CustPopupMenu : FWin->CustUi;
    Window.SetCust(C);
    PointOnScreen.Y += FWin->CustUi.FontHeight;
    TimerFlashCaretHold(FWin, true);
    CaretFlashSuspended = true;
    MenuOwnerKind = OwnerKind;
    Window.ExecuteMenu(PointOnScreen, 0, 12, SelectMenuIndex, false);
    if (!Window.NoActiveFormShowing()) MenuHidden();
}

void TEditMenu::ExecutePopupMenuBody(TPoint PointOnScreen, int32_t SelectMenuIndex) {
    TEditFormMenu& M = PreparePopup(FFormPopupMenuBody, pmkBody);
    const RMenuTable& Body = PopupMenuTables[mtBody];
    M.MakeMenuByConst(std::vector<RMenuItemConst>(Body.Items, Body.Items + Body.Count), CommandItems());
    // The entries of a link at the caret come with the find engine's link queries.
    if (FWin->WinStyle.OnlySidebarEditor) {
        const RMenuTable& Extra = PopupMenuTables[mtBodyOnlySidebarEditor];
        M.AddTempMenuByConst(std::vector<RMenuItemConst>(Extra.Items, Extra.Items + Extra.Count), CommandItems());
    }
    ShowPopup(M, pmkBody, PointOnScreen, SelectMenuIndex);
}

void TEditMenu::ExecutePopupMenuBodyAtMouse(const TPoint& PointOnScreen) { ExecutePopupMenuBody(PointOnScreen, -1); }

void TEditMenu::ExecutePopupMenuBodyAtCaret() {
    TWork* Work = FWin->FocusWork();
    if (!Work || !FWin->EditRect) return;
    TPoint P = FWin->EditRect->GetCaretLeftBottom(Work->WorkPain);
    P.Y += Work->Now.LineHeight;
    if (FWin->Form()) P = FWin->Form()->ClientToScreen(P);
    ExecutePopupMenuBody(P, 0);
}

void TEditMenu::PopupMenuClick(const RMenuItem& Item) {
    if (FFormPopupMenuBody) FFormPopupMenuBody->HideNoActiveForm();
    // A disabled entry runs nothing, whichever way it was chosen.
    if (Item.Enable) ExecuteCommand(FWin, TCommand(Item.CommandNo));
    CaretFlashSuspended = false;
    if (EditApp && EditApp->Win && EditApp->Win->Form()) EditApp->Win->Form()->BringToFront();
    if (EditApp && EditApp->Win) TimerFlashCaretReset(EditApp->Win);
}

void TEditMenu::RefreshMenuItem(RMenuItem& Item) const {
    const RCommandStatus S = GetCommandStatus(FWin, TCommand(Item.CommandNo), Item.Index);
    Item.Enable = S.Enabled;
    Item.Check = S.Checked;
    if (!S.Caption.empty()) Item.Caption = S.Caption;
    if (!S.Icon.empty()) Item.Icon = S.Icon;
    Item.ShortCutText = ShortCutsToText(S.DefaultShortcut, S.CustomShortcut);
}

bool TEditMenu::MakeDynamicEntries(int32_t CommandNo, int32_t SubMenuCommandNo, AMenuItem& Items) const {
    Items.clear();
    if (const Char* Kana = KanaMenuTexts(TCommand(CommandNo))) {
        AddTexts(Items, SubMenuCommandNo, StrictCommaTexts(Kana));
        return true;
    }
    for (const RChoiceList& L : kChoiceLists) {
        if (L.MenuCommand != CommandNo) continue;
        AddTexts(Items, SubMenuCommandNo, StrictCommaTexts(L.Texts));
        return true;
    }
    switch (CommandNo) {
        case cmFileEncodeReopenMenu:
        case cmFileEncodeSaveMenu:
            AddTexts(Items, SubMenuCommandNo, StrictCommaTexts(kEncodeTexts));
            return true;
        case cmWindowChangeMenu: {
            const int32_t Count = SdiManager ? SdiManager->FormCount() : 0;
            for (int32_t i = 0; i < Count; ++i)
                Items.push_back(EntryOf(i, SubMenuCommandNo, u"ウィンドウ " + IntToText(i + 1), u"\uE737"));
            return true;
        }
        case cmItemizeListmarkInputMenu: {
            const String& Marks = AppOption().ItemizeListmarkText;
            for (size_t i = 0; i < Marks.size(); ++i) Items.push_back(EntryOf(int32_t(i), SubMenuCommandNo, Marks.substr(i, 1), String()));
            return true;
        }
        case cmFindByHistoryMenu: {
            AString Texts;
            for (int32_t i = 0; i < AppOption().FindHistoryTexts.Count(); ++i) Texts.push_back(AppOption().FindHistoryTexts[i]);
            AddTexts(Items, SubMenuCommandNo, Texts);
            return true;
        }
        default:
            return false;
    }
}
