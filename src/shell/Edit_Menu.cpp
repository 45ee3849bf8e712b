// - Menus (`Edit_Menu`, `TEditMenu`, one per window): the body popup at the mouse and at the caret
//   (`cmExecutePopupMenuBody`, the Apps key): opened from the keyboard it selects its first entry
//   (so Down, Down, Enter runs the third); its window tells when it hides, which clears
//   `CaretFlashSuspended` and restarts the flash. Behind the six entries, each behind its own
//   separator: opening the web or mail address at the caret, and leaving the view of only the
//   sidebar and the editor. The click runs enabled entries only. Constant submenus from the tables;
//   run-time submenus for the kana blocks (the katakana semi-voiced row reads "ヮﾟ", as the command
//   types), encodings, windows, list marks, find history, regular, history and use-count files
//   (open ones marked), dates and times, script ends, separators, style names and the fixed choice
//   lists; the font-name entries are kept until another font menu asks (`FontNameMenuBuildCount`).
//   Drawn icons (`CustomDrawMenuIcon`): the special kana, the emphasis dots, ruby and the wave side
//   lines; ruby is drawn as ruby over (reversed: under) the character inside the icon cell (not
//   above it), and a test keeps every drawn icon in its cell. The decoration entries (regular
//   decorations, bold, italic, emphasis, the paragraph and font-setting bold/italic, the side-line
//   colours) show the sample character `MenuToolbarSampleDecoChar` with their decoration
//   (`DecorationSampleOfCommand`) in the focused pane's font and colours, on a plate of the pane's
//   ground (the cell grown by 4 px, filled so that a dark document's sample stays readable on a
//   light menu and the reverse); side lines sit on the character's middle three fifths and stop at
//   the cell, a box rings the cell. The toolbar draws its decoration buttons through the same
//   routine. Main menus: `MainMenubarMenuShowExecute` (top menu 0-6 at a client point, first entry
//   selected when opened by keyboard, caret held), `MainMenuButtonExecute` (the seven top menus as
//   one list, at the button's left edge half a file-tab font height above its bottom, wherever the
//   button was pressed; the caret keeps flashing), `MainMenubarMenuItemExecute` (all menus hide, an
//   enabled entry's command runs). The main menus take `TEditParts::GetCustMainMenu` (the window's
//   own colours, like the bar) and a 1-px frame in the quarter back colour, the parts' popups
//   `GetCustPopupMenu`; the body popup has a full 3-px frame with square corners.
//   `HideAllMenuOnEditor` closes the open popup, else the first open drop-down list of the find
//   input, the style menu, the zoom menu, the file-group and the writing-support category selectors
//   (a main menu opening closes it). `MenuShowing` leaves those lists out on purpose: it decides
//   whether the menus take the keys first and detach the input method, and the find input must keep
//   typing (Japanese too) while its history list is open. `HideMainMenu` also closes the bar's own
//   state (no title selected), gives the editor part the keys and restarts the flash.
// - Parts' popups (`ExecutePopupMenu…AtMouse`, wired to each part's `OnPopupMenuShowExecute`; the
//   find input's by its left button, its top at the button's bottom): one window per owner kind
//   (the two zoom kinds share one), named "PopupMenu" + the kind's name, filled from the popup
//   tables; the zoom slider's with the paper's fit entries when the main pane shows paper. Every
//   click handler runs enabled entries only (the menu window runs a disabled entry when told to, so
//   the document-information and find-input handlers test it too) and touches the window only while
//   it lives (closing the last document may close it).
// - File tab: the clicked tab's document becomes current as its menu opens, so close, close others,
//   auto-save, encodings, regular, document options, deadlines and writing support all act on (and
//   show the state of) the tab pointed at, not on another current document; the tab-move status
//   reads the clicked tab (`MouseUpTabIndex`) under `pmkFileTab`, and the click sets
//   `FromFileIndexForTabMoveExchange` for that one command and clears it after.
// - Style tab: `StyleTabIndexForPopupMenu` is the clicked tab while the menu is up and during the
//   chosen command, -1 once the menu closes (a key-bound tab command later acts on the current tab,
//   not a stale clicked one).
// - Action bar: the pressed button's list (files: regular, a separator, history not open; the PDF
//   and print buttons the same; headings of level 1, of every level when released with Shift alone
//   (`TPartsButtonbar::MouseUpShift`); find history; bookmarks; notes; the settings bars). The
//   character, library and idea buttons list their own kind (the kind's captions, then the add
//   entry): a character or idea entry opens its edit dialog, a library entry opens that item
//   (`LibraryOpen`, with its checks), the add entry adds one; that kind's bar is shown first so the
//   item is selected in it. Bookmark and note entries map to the listed items (out-of-text
//   bookmarks and notes on empty strings are not listed, so indexes follow the list).
// - Sidebar: only for the file, outline, library, character and idea bars (their tables); the right
//   press selects the line first, so the entries act on the line clicked.
// - Constant submenus: `TFormMenu` hands the handler the submenu window itself, which is what is
//   filled (filling its own, absent submenu would leave every constant submenu empty).
// - `TEditMenu::ReflectMenuKeysFirst` detaches the window's input method while the menu bar is in
//   its key mode or any menu of the window is up; it runs wherever a menu opens or hides and after
//   the window's keys and presses.
// - Leaving the menus (an entry ran by key or mouse, a press elsewhere: `HideMainMenu`) leaves the
//   bar's key mode, so the next Alt turns it on rather than off.
// - Any other open menu of the window (body popup, main-menu button, a part's popup) takes the keys
//   before the parts (`DropMenuKeyDown`, on its deepest level): arrows, Enter, Esc one level at a
//   time (Esc and the Apps key still close the body popup whole); other keys are swallowed.
// - With no such menu, an open list of the style menu or the find input takes the editor's keys the
//   same way (Enter, Up, Down; Esc closes it; others swallowed), so the caret does not move and
//   nothing is typed under it.
// ## Run-time submenus and the commands their entries carry
// `TEditMenu::MakeDynamicSubMenu` fills a submenu built at run time and chooses its layout: the
// kana
// blocks and the three emoji lists are grids (`BlockMenuEnable`, 10 or 5 columns; emoji cells for
// the emoji), everything else a list; the window is reset to a list first, since one submenu window
// serves every entry of its parent. `MakeDynamicEntries` builds the entries (tests call it
// directly).
// Where an entry must act on the item picked in the list, it carries the command that takes the
// picked index, even where the menu table names another:
// - the delete and edit lists of characters, library and ideas carry `cm…DelIndex` / `cm…EditIndex`
//   (the table's `cm…Del` / `cm…Edit` act on the sidebar's selected line, not on the picked item);
// - the posting-site list has one entry per `TNovelKind` (30, ツギクル included), so entry i sets kind
//   i; `monogatary.com` names the site known by its domain.
// The add-style list of the style tab lists only styles without a tab: `StyleNamesNotOnATab` is the
// one source of that list for the menu, its command and its status.

#include "shell/Edit_Menu.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "base/All_Menu.h"
#include "drawing/All_Draw.h"
#include "drawing/Unit_FontData.h"
#include "base/Unit_Cust.h"
#include "base/Unit_LineProperty.h"
#include "document/Unit_VlMarkup.h"
#include "base/All_File.h"
#include "base/Unit_DateTimeStr.h"
#include "base/Unit_Str.h"
#include "document/Edit_TextFile.h"
#include "settings/Edit_StyleList.h"
#include "shell/Edit_File.h"
#include "layout/Edit_Rect.h"
#include "layout/Edit_Work.h"
#include "parts/Form_Menu.h"
#include "parts/Form_Sdi.h"
#include "parts/Parts_Menubar.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_Command.h"
#include "shell/Edit_Timer.h"
#include "shell/Edit_Win.h"
#include "dialogs/Form_Execute.h"
#include "document/Edit_WorkAnalyze.h"
#include "document/Unit_WritingSupport.h"
#include "editing/Edit_Find.h"
#include "editing/Edit_WorkCaret.h"
#include "parts/Parts_Buttonbar.h"
#include "parts/Parts_EditDrop.h"
#include "parts/Parts_LabelDrop.h"
#include "parts/Parts_Tab.h"
#include "shell/Edit_OptionStyle.h"
#include "shell/Edit_Parts.h"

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

// The enumeration names of the owner kinds (the popup windows are named after them).
constexpr const Char* kOwnerKindNames[] = {
    u"pmkMainMenu",    u"pmkBody",        u"pmkFileTab", u"pmkToolbar",          u"pmkActionbar",        u"pmkSidebar",
    u"pmkFindInputInLeftButton", u"pmkDocumentInfo", u"pmkStyleTab", u"pmkZoomSliderOnEdit", u"pmkZoomSliderOnPaper"};
static_assert(std::size(kOwnerKindNames) == pmkZoomSliderOnPaper + 1);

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
    {cmChangeWorkStyle_PageNombreHeaderDecoKindMenu, u"両サイド直線,下線"},
    {cmChangeWorkStyle_PageNombreFooterDecoKindMenu, u"両サイド直線,下線"},
    // One entry per posting site in the order of the site kinds, so that entry i sets kind i (the
    // site known by its web domain is named by it).
    {cmChangeWorkStyle_NovelKindMenu,
     u"小説家になろう,カクヨム,アルファポリス,エブリスタ,ノベルアップ＋,ステキブンゲイ,NOVEL DAYS,野いちご,ノベマ！,Berry's Cafe,Solispia,ハーメルン,ノベラボ,Xfolio,monogatary.com,"
     u"ネオページ,文豪コロシアム,テラーノベル,ツギクル,暁,Caita,novelba,Novelism,Lnstreet,ノベルピア,fujossy,ショートショートガーデン,note,TALES,pixiv"},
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

void AddTexts(AMenuItem& Items, int32_t CommandNo, const AString& Texts, const String& Icon = String()) {
    for (const String& T : Texts) Items.push_back(EntryOf(static_cast<int32_t>(Items.size()), CommandNo, T, Icon));
}

AString ListTexts(const TStringList& List) {
    AString R;
    for (int32_t i = 0; i < List.Count(); ++i) R.push_back(List[i]);
    return R;
}

// A constant submenu: the menu window handed in is the submenu itself, filled from the table of
// the entry's command (none: it stays empty and is not shown).
void MakeSubMenuByConst(TFormMenu* SubMenu, int32_t CommandNo) {
    const RMenuTable* T = FindMenuTable(TCommand(CommandNo));
    if (!T || !SubMenu) return;
    SubMenu->MakeMenuByConst(std::vector<RMenuItemConst>(T->Items, T->Items + T->Count), CommandItems());
}

// An entry of a command with its table caption and icon.
RMenuItem CommandEntry(int32_t Index, TCommand Command) {
    const RCommandItem& Item = CommandItems()[Command];
    return EntryOf(Index, Command, Item.Caption, Item.Icon);
}

// The menus of font names (every installed font, one entry each).
constexpr TCommand kFontNameMenus[] = {
    cmFontChangeMenu, cmChangeWorkStyle_HeadingBodyFontNameMenu, cmChangeWorkStyle_HeadingFixFontNameMenu,
    cmChangeWorkStyle_HeadingFixLevelFontNameMenu, cmChangeWorkStyle_PageNombreHeaderFontNameMenu,
    cmChangeWorkStyle_PageNombreFooterFontNameMenu, cmChangeWorkStyle_NormalFontNameMenu,
    cmChangeWorkStyle_SelectFontNameMenu, cmChangeWorkStyle_EmphasisFontNameMenu, cmChangeWorkStyle_RubiFontNameMenu,
    cmChangeWorkStyle_KanbunFontNameMenu, cmChangeWorkStyle_LineNoFontNameMenu, cmChangeWorkStyle_SerifuFontNameMenu,
    cmChangeAppOption_UiFontNameMenu, cmChangeAppOption_MainMenubarDateNengappiFontNameMenu,
    cmChangeAppOption_FindInputFontNameMenu, cmChangeAppOption_AibarTitleFontNameMenu,
    cmChangeAppOption_AibarAnswerFontNameMenu};

}  // namespace

const Char* KanaMenuTexts(TCommand MenuCommand) {
    switch (MenuCommand) {
        case cmInputDakuonKanaMenu:
            // ゔ and ヴ are the precomposed letters the input method types, so that a find for
            // them matches what the menu put in.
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
    for (auto* W : {&FFormPopupMenuBody, &FFormMainMenubar, &FFormMainMenuButton})
        if (*W) (*W)->OnHidden = nullptr;
    for (auto& W : FFormPopupMenus)
        if (W) W->OnHidden = nullptr;
    // The menu bar belongs to the form, which outlives this object: it must not keep the chain.
    if (auto* Bar = dynamic_cast<TPartsMenubar*>(FWin->MainMenuBar); Bar && Bar->FormMainMenu == FMenubarChain.get())
        Bar->FormMainMenu = nullptr;
}

TFormMenu* TEditMenu::FormMainMenubar() const { return FFormMainMenubar.get(); }
TFormMenu* TEditMenu::FormMainMenuButton() const { return FFormMainMenuButton.get(); }

TEditFormMenu& TEditMenu::PrepareMainMenu(std::unique_ptr<TEditFormMenu>& Window) {
    if (!Window) {
        Window = std::make_unique<TEditFormMenu>(nullptr);
        TEditFormMenu& M = *Window;
        M.BorderLineCornerWidth = 0;
        M.IsBorderLineMinimum = true;
        M.BorderLineIsQuarterBackColor = true;
        M.ShortcutVisible = true;
        M.EnabledMenuItemStrColorRatio = 0.9f;
        M.UnenabledMenuItemStrColorRatio = 0.5f;
        M.OnMenuClick = [this](const RMenuItem& Item) { MainMenubarMenuItemExecute(Item); };
        M.OnRefreshMenuItem = [this](RMenuItem& Item) { RefreshMenuItem(Item); };
        M.OnMakeSubMenuByConst = MakeSubMenuByConst;
        M.OnMakeSubMenuByDynamic = [this](TFormMenu* FormMenu, int32_t CommandNo, int32_t SubMenuCommandNo, AMenuItem& Items) {
            MakeDynamicSubMenu(FormMenu, CommandNo, SubMenuCommandNo, Items);
        };
        M.OnCustomDrawMenuIcon = [this](const TRect& R, bool Enable, int32_t CommandNo, int32_t MenuIndex,
                                        TAlphaColor IconColor, const RCust& Cust) {
            CustomDrawMenuIcon(R, Enable, CommandNo, MenuIndex, IconColor, Cust);
        };
        M.OnHidden = [this] { MenuHidden(); };
    }
    Window->AcceleratorKeyMode = AcceleratorKeyMode;
    // In the window's own colours, as the menu bar they drop from.
    Window->SetCust(FWin->EditParts ? FWin->EditParts->GetCustMainMenu() : FWin->CustUi);
    if (&Window == &FFormMainMenubar) {
        if (!FMenubarChain) FMenubarChain = std::make_unique<TMenubarFormMenuChain>(Window.get());
        // The bar learns whether its menu is open and drives it by keys through the chain.
        if (auto* Bar = dynamic_cast<TPartsMenubar*>(FWin->MainMenuBar)) Bar->FormMainMenu = FMenubarChain.get();
    }
    return *Window;
}

void TEditMenu::MainMenubarMenuShowExecute(int32_t MainMenuIndex, const TPoint& MenuPointOnWindow,
                                           bool SelectTopMenuIndex) {
    if (EditApp) EditApp->StyleTabIndexForPopupMenu = -1;
    const TPoint P = FWin->Form() ? FWin->Form()->ClientToScreen(MenuPointOnWindow) : MenuPointOnWindow;
    if (auto* Bar = dynamic_cast<TPartsMenubar*>(FWin->MainMenuBar)) AcceleratorKeyMode = Bar->AcceleratorKeyMode();
    HideAllMenuOnEditor();
    TEditFormMenu& M = PrepareMainMenu(FFormMainMenubar);
    if (MainMenuIndex >= 0 && MainMenuIndex < 7) {
        const RMenuTable* T = FindMenuTable(MainMenuCommands[MainMenuIndex]);
        if (T) M.MakeMenuByConst(std::vector<RMenuItemConst>(T->Items, T->Items + T->Count), CommandItems());
    }
    TimerFlashCaretHold(FWin, true);
    CaretFlashSuspended = true;
    MenuOwnerKind = pmkMainMenu;
    M.ExecuteMenu(P, 0, 0, SelectTopMenuIndex ? 0 : -1, false);
    if (!M.NoActiveFormShowing()) MenuHidden();
    ReflectMenuKeysFirst();
}

void TEditMenu::MainMenuButtonExecute(const TPoint& PointOnScreen) {
    TEditFormMenu& M = PrepareMainMenu(FFormMainMenuButton);
    const RMenuTable& Button = PopupMenuTables[mtMainMenuButton];
    M.MakeMenuByConst(std::vector<RMenuItemConst>(Button.Items, Button.Items + Button.Count), CommandItems());
    // The caret keeps flashing under this menu.
    MenuOwnerKind = pmkMainMenu;
    M.ExecuteMenu(PointOnScreen, 0, 0, -1, false);
    ReflectMenuKeysFirst();
}

void TEditMenu::MainMenuButtonExecute() {
    if (!FWin->EditRect) return;
    const TRect& Button = FWin->EditRect->MainMenuButtonRect;
    const TPartsTab* Tab = FWin->EditParts ? FWin->EditParts->FileTab : nullptr;
    TPoint P{Button.Left, Button.Bottom - (Tab ? Tab->Cust().HalfFontHeight : 0)};
    if (FWin->Form()) P = FWin->Form()->ClientToScreen(P);
    MainMenuButtonExecute(P);
}

void TEditMenu::MainMenubarMenuItemExecute(const RMenuItem& Item) {
    // An entry chosen by key or by mouse leaves the bar's key mode with the menu (HideMainMenu).
    HideAllMenu();
    // The menu may have closed itself already: the editor takes the keys in any case.
    FWin->ActiveEditor();
    if (Item.Enable) ExecuteCommand(FWin, TCommand(Item.CommandNo));
    CaretFlashSuspended = false;
    TimerFlashCaretReset(FWin);
}

void TEditMenu::HideMainMenu() {
    auto* Bar = dynamic_cast<TPartsMenubar*>(FWin->MainMenuBar);
    const bool BarMenu = FFormMainMenubar && FFormMainMenubar->NoActiveFormShowing();
    const bool ButtonMenu = FFormMainMenuButton && FFormMainMenuButton->NoActiveFormShowing();
    // Leaving the menus leaves the bar's key mode: otherwise the next Alt would only switch it off
    // and the letters after it would go into the text.
    const bool KeyMode = Bar && Bar->AcceleratorKeyMode();
    if (Bar) {
        Bar->SetAcceleratorKeyMode(false);
        Bar->HideNoActiveForm();
    }
    if (BarMenu && FFormMainMenubar->NoActiveFormShowing()) FFormMainMenubar->HideNoActiveForm();
    if (ButtonMenu) {
        FFormMainMenuButton->HideNoActiveForm();
        if (FWin->Form()) FWin->Form()->BringToFront();
    }
    // Only a closed main menu hands the keys back: a drop-down opening elsewhere (the find input's
    // history) closes the menus too and keeps its own part active.
    if (!BarMenu && !ButtonMenu && !KeyMode) {
        ReflectMenuKeysFirst();
        return;
    }
    FWin->ActiveEditor();
    CaretFlashSuspended = false;
    TimerFlashCaretReset(FWin);
    ReflectMenuKeysFirst();
}

void TEditMenu::ReflectMenuKeysFirst() {
    TFormParts* Form = FWin->Form();
    if (!Form) return;
    const auto* Bar = dynamic_cast<const TPartsMenubar*>(FWin->MainMenuBar);
    Form->SetMenuKeysFirst((Bar && Bar->AcceleratorKeyMode()) || MenuShowing());
}

TFormMenu* TEditMenu::FormPopupMenuBody() const { return FFormPopupMenuBody.get(); }

TFormMenu* TEditMenu::OpenPopupMenu() const {
    for (const auto* W : {&FFormPopupMenuBody, &FFormMainMenuButton})
        if (*W && (*W)->NoActiveFormShowing()) return W->get();
    for (const auto& W : FFormPopupMenus)
        if (W && W->NoActiveFormShowing()) return W.get();
    return nullptr;
}

bool TEditMenu::MenuShowing() const {
    for (const auto* W : {&FFormMainMenubar, &FFormMainMenuButton, &FFormPopupMenuBody})
        if (*W && (*W)->NoActiveFormShowing()) return true;
    for (const auto& W : FFormPopupMenus)
        if (W && W->NoActiveFormShowing()) return true;
    return false;
}

void TEditMenu::HideAllMenuOnEditor() {
    bool Closed = false;
    if (FFormPopupMenuBody && FFormPopupMenuBody->NoActiveFormShowing()) {
        FFormPopupMenuBody->HideNoActiveForm();
        Closed = true;
    }
    for (auto& W : FFormPopupMenus)
        if (W && W->NoActiveFormShowing()) {
            W->HideNoActiveForm();
            Closed = true;
        }
    if (Closed || !FWin->EditParts) return;
    // Else an open drop-down list of the window's parts: a menu opening over it closes it.
    const TEditParts& P = *FWin->EditParts;
    for (TPartsBase* Part : std::initializer_list<TPartsBase*>{P.FindInput, P.StyleMenu, P.ZoomMenu, P.FileGroup,
                                                             P.WritingSupportCategory})
        if (Part && Part->DropMenuShowing()) {
            Part->HideDropMenu();
            return;
        }
}

void TEditMenu::MenuHidden() {
    CaretFlashSuspended = false;
    TimerFlashCaretReset(FWin);
    ReflectMenuKeysFirst();
}

TEditFormMenu& TEditMenu::PreparePopup(std::unique_ptr<TEditFormMenu>& Window, TMenuOwnerKind OwnerKind) {
    if (!Window) {
        Window = std::make_unique<TEditFormMenu>(nullptr);
        TEditFormMenu& M = *Window;
        M.OwnerKindIndex = OwnerKind;
        M.EnabledMenuItemStrColorRatio = 1.0f;
        M.UnenabledMenuItemStrColorRatio = 0.45f;
        M.ShortcutVisible = true;
        M.Name = u"PopupMenu" + String(kOwnerKindNames[OwnerKind]);
        switch (OwnerKind) {
            case pmkFileTab: M.OnMenuClick = [this](const RMenuItem& Item) { FileTabPopupMenuClick(Item); }; break;
            case pmkStyleTab: M.OnMenuClick = [this](const RMenuItem& Item) { StyleTabPopupMenuClick(Item); }; break;
            case pmkActionbar: M.OnMenuClick = [this](const RMenuItem& Item) { ActionbarPopupMenuClick(Item); }; break;
            case pmkFindInputInLeftButton:
            case pmkDocumentInfo:
                M.OnMenuClick = [this](const RMenuItem& Item) { StopDrawPopupMenuClick(Item); };
                break;
            default: M.OnMenuClick = [this](const RMenuItem& Item) { PopupMenuClick(Item); }; break;
        }
        M.OnRefreshMenuItem = [this](RMenuItem& Item) { RefreshMenuItem(Item); };
        M.OnMakeSubMenuByConst = MakeSubMenuByConst;
        M.OnMakeSubMenuByDynamic = [this](TFormMenu* FormMenu, int32_t CommandNo, int32_t SubMenuCommandNo, AMenuItem& Items) {
            MakeDynamicSubMenu(FormMenu, CommandNo, SubMenuCommandNo, Items);
        };
        M.OnHidden = [this] { MenuHidden(); };
        // The clicked style tab belongs to this menu only: a key-bound tab command after it
        // acts on the current tab again (a chosen entry takes the clicked tab back from the part).
        if (OwnerKind == pmkStyleTab)
            M.OnHidden = [this] {
                if (EditApp) EditApp->StyleTabIndexForPopupMenu = -1;
                MenuHidden();
            };
        M.OnCustomDrawMenuIcon = [this](const TRect& R, bool Enable, int32_t CommandNo, int32_t MenuIndex,
                                        TAlphaColor IconColor, const RCust& Cust) {
            CustomDrawMenuIcon(R, Enable, CommandNo, MenuIndex, IconColor, Cust);
        };
        if (OwnerKind == pmkBody) {
            // The popup over the text stands out from it by a full frame.
            M.VerticalCaptionVisible = true;
            M.IsBorderLineMinimum = false;
            M.SetBorderLineWidth(3);
            M.BorderLineCornerWidth = 0;
        }
    }
    return *Window;
}

void TEditMenu::ShowPopup(TEditFormMenu& Window, TMenuOwnerKind OwnerKind, TPoint PointOnScreen,
                          int32_t SelectMenuIndex, int32_t Rows) {
    Window.SetCust(FWin->EditParts ? FWin->EditParts->GetCustPopupMenu() : FWin->CustUi);
    PointOnScreen.Y += FWin->CustUi.FontHeight;
    if (FWin->Form()) FWin->Form()->HintHide();
    TimerFlashCaretHold(FWin, true);
    CaretFlashSuspended = true;
    MenuOwnerKind = OwnerKind;
    Window.ExecuteMenu(PointOnScreen, 0, Rows, SelectMenuIndex, false);
    if (!Window.NoActiveFormShowing()) MenuHidden();
    ReflectMenuKeysFirst();
}

void TEditMenu::ExecutePopupMenuBody(TPoint PointOnScreen, int32_t SelectMenuIndex) {
    TEditFormMenu& M = PreparePopup(FFormPopupMenuBody, pmkBody);
    const RMenuTable& Body = PopupMenuTables[mtBody];
    M.MakeMenuByConst(std::vector<RMenuItemConst>(Body.Items, Body.Items + Body.Count), CommandItems());
    // Each extra entry behind its own separator: opening the address at the caret, and leaving
    // the view that shows only the sidebar and the editor.
    const auto Append = [&M](int32_t Table) {
        const RMenuTable& Extra = PopupMenuTables[Table];
        M.AddTempMenuByConst(std::vector<RMenuItemConst>(Extra.Items, Extra.Items + Extra.Count), CommandItems());
    };
    if (const TWork* Work = FWin->FocusWork(); Work && Work->Caret) {
        if (!Work->Caret->GetUrlStr().empty()) Append(mtBodyUrl);
        if (!Work->Caret->GetMailStr().empty()) Append(mtBodyMail);
    }
    if (FWin->WinStyle.OnlySidebarEditor) Append(mtBodyOnlySidebarEditor);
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
    HideAllMenuOnEditor();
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

void TEditMenu::AddFileEntries(AMenuItem& Items, int32_t CommandNo, const AString& FileNames) const {
    const TEditTextFileList* Open = FWin->EditFile ? FWin->EditFile->TextFileList() : nullptr;
    for (const String& Name : FileNames) {
        const bool IsOpen = Open && Open->FindFileIndex(Name) >= 0;
        Items.push_back(EntryOf(static_cast<int32_t>(Items.size()), CommandNo, All_FileNameWithoutPathWithoutExt(Name),
                                IsOpen ? u"\uE729" : u"\uF000"));
    }
}

void TEditMenu::AddRegularDecoEntries(AMenuItem& Items, int32_t CommandNo) const {
    const TAppOption& O = AppOption();
    for (int32_t i = 0; i < O.RegularDecoTexts.Count(); ++i)
        Items.push_back(EntryOf(i, CommandNo, O.GetRegularDecoCaptionText(i), CommandItems()[cmRegularDeco].Icon));
    if (!Items.empty()) Items.back().Separator = true;
}

namespace {

// An entry that opens a submenu built at run time, whose entries carry SubCommand.
RMenuItem DynamicMenuEntry(int32_t Index, TCommand Command, TCommand SubCommand) {
    RMenuItem M = CommandEntry(Index, Command);
    M.SubMenuExists = true;
    M.DynamicSubMenu = true;
    M.SubMenuCommandNo = SubCommand;
    return M;
}

// "装飾解除": removing the decoration is the last entry of the decoration lists of the body.
RMenuItem DelDecoEntry(int32_t Index) {
    RMenuItem M = CommandEntry(Index, cmDelDeco);
    M.Caption = u"装飾解除";
    return M;
}

struct RBlockLayout {
    TCommand MenuCommand;
    int32_t Columns;
    bool Emoji;
};

// The run-time submenus laid out as a grid of cells: the kana blocks and the emoji.
constexpr RBlockLayout kBlockLayouts[] = {
    {cmInputDakuonKanaMenu, 10, false},  {cmInputHanDakuonKanaMenu, 10, false}, {cmInputSmallKanaMenu, 10, false},
    {cmInputOldKanaMenu, 5, false},      {cmInputEmojiRegularMenu, 5, true},    {cmInputEmojiHistoryMenu, 5, true},
    {cmInputEmojiCategoryMenu, 10, true}};

}  // namespace

void TEditMenu::MakeDynamicSubMenu(TFormMenu* FormMenu, int32_t CommandNo, int32_t SubMenuCommandNo, AMenuItem& Items) const {
    TFormMenu* Sub = FormMenu ? FormMenu->SubFormMenu() : nullptr;
    if (Sub) {
        Sub->BlockMenuEnable = false;
        Sub->IsEmojiMenu = false;
    }
    MakeDynamicEntries(CommandNo, SubMenuCommandNo, Items, FormMenu);
    if (!Sub) return;
    for (const RBlockLayout& L : kBlockLayouts) {
        if (L.MenuCommand != CommandNo) continue;
        // A list holding only its closing entry (no emoji chosen yet) stays a list: a cell is
        // one emoji wide.
        const bool OnlyClosing = Items.size() == 1 && Items[0].CommandNo != SubMenuCommandNo;
        Sub->BlockMenuEnable = !OnlyClosing;
        Sub->BlockMenuHorzCount = L.Columns;
        Sub->IsEmojiMenu = L.Emoji;
    }
}

bool TEditMenu::MakeDynamicEntries(int32_t CommandNo, int32_t SubMenuCommandNo, AMenuItem& Items,
                                   const TFormMenu* FormMenu) const {
    Items.clear();
    for (TCommand FontMenu : kFontNameMenus) {
        if (FontMenu != CommandNo) continue;
        // Hundreds of fonts: the entries are kept until another font menu's entries are asked.
        if (FFontNameSubCommandNo != SubMenuCommandNo || FFontNameSubMenuItems.empty()) {
            FFontNameSubMenuItems.clear();
            if (TStringList* Fonts = FWin->GetFontNameList()) AddTexts(FFontNameSubMenuItems, SubMenuCommandNo, ListTexts(*Fonts));
            FFontNameSubCommandNo = SubMenuCommandNo;
            ++FontNameMenuBuildCount;
        }
        Items = FFontNameSubMenuItems;
        return true;
    }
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
        case cmFileRegularMenu:
        case cmWindowAddFileRegularMenu: {
            AString Names;
            for (int32_t i = 0; i < AppOption().FileRegularTexts.Count(); ++i) Names.push_back(AppOption().GetRegularFileName(i));
            AddFileEntries(Items, SubMenuCommandNo, Names);
            if (!Items.empty()) Items.back().Separator = true;
            Items.push_back(CommandEntry(static_cast<int32_t>(Items.size()), cmFileRegularClear));
            return true;
        }
        case cmFileHistoryMenu:
        case cmWindowAddFileHistoryMenu: {
            // The files of the history that are not open in this window.
            const TEditTextFileList* Open = FWin->EditFile ? FWin->EditFile->TextFileList() : nullptr;
            AString Names;
            for (const String& Name : ListTexts(AppOption().FileHistoryTexts))
                if (!Open || Open->FindFileIndex(Name) < 0) Names.push_back(Name);
            AddFileEntries(Items, SubMenuCommandNo, Names);
            if (!Items.empty()) Items.back().Separator = true;
            Items.push_back(CommandEntry(static_cast<int32_t>(Items.size()), cmFileHistoryCleanup));
            return true;
        }
        case cmFileUseCountMenu:
        case cmWindowAddFileUseCountMenu: {
            const TAppOption& O = AppOption();
            const int32_t Count = O.GetFileUseCountLength();
            if (Count == 0) return true;
            const int32_t Width = static_cast<int32_t>(IntToText(O.GetFileUseCount(0)).size());
            for (int32_t i = 0; i < Count; ++i) {
                const String Name = O.GetFileUseCountFileName(i);
                AddFileEntries(Items, SubMenuCommandNo, AString{Name});
                Items.back().Caption =
                    IntToTextFormat(O.GetFileUseCount(i), Width, true, false) + u"回　" + All_FileNameWithoutPathWithoutExt(Name);
            }
            return true;
        }
        case cmInputToDayWithoutWeekMenu:
            for (int32_t i = 0; i < 12; ++i) AddTexts(Items, SubMenuCommandNo, AString{TodayToText(i)});
            return true;
        case cmInputToDayWithWeekMenu:
            for (int32_t i = 0; i < 18; ++i) AddTexts(Items, SubMenuCommandNo, AString{TodayToTextWithWeek(i)});
            return true;
        case cmInputTimeMenu:
            for (int32_t i = 0; i < 17; ++i) AddTexts(Items, SubMenuCommandNo, AString{NowTimeToText(i)});
            return true;
        case cmInputScenarioEndMenu:
            AddTexts(Items, SubMenuCommandNo, ListTexts(AppOption().ScenarioEndTexts));
            return true;
        case cmInputSeparatorMenu: {
            for (const String& T : ListTexts(AppOption().SeparatorTexts)) {
                const size_t Bar = T.find(u'|');
                AddTexts(Items, SubMenuCommandNo, AString{Bar == String::npos ? T : T.substr(0, Bar)});
            }
            if (!Items.empty()) Items.back().Separator = true;
            Items.push_back(CommandEntry(static_cast<int32_t>(Items.size()), cmChangeAppOption_SeparatorMenuCust));
            Items.push_back(CommandEntry(static_cast<int32_t>(Items.size()), cmInputSeparatorDialog));
            return true;
        }
        case cmChangeAppOption_StyleSelectMenu:
        case cmChangeWorkStyle_DarkModeStyleNameMenu:
        case cmChangeAppOption_DiarybarStyleNameMenu:
            AddTexts(Items, SubMenuCommandNo, ListTexts(AppOption().StyleList().AllStyleNameList()), u"\uF354");
            return true;
        case cmChangeWorkStyle_PrintStyleNameMenu:
            AddTexts(Items, SubMenuCommandNo, ListTexts(AppOption().StyleList().GetPaperVisibleStyleNameTexts()), u"\uF354");
            return true;
        case cmFilebarMenu: {
            const TAppOption& O = AppOption();
            for (int32_t i = 0; i < O.FilebarGroupAddPathTexts.Count(); ++i)
                Items.push_back(EntryOf(i, cmFilebarAddPath, O.GetFileGroupAddPathName(i), u"\uEC50"));
            if (!Items.empty()) Items.back().Separator = true;
            for (TCommand C : {cmFilebarDefaultDocumentPath, cmFilebarRegular, cmFilebarHistory, cmFilebarBackup, cmFilebarTrash})
                Items.push_back(CommandEntry(static_cast<int32_t>(Items.size()), C));
            Items.back().Separator = true;
            Items.push_back(CommandEntry(static_cast<int32_t>(Items.size()), cmDiarybar));
            return true;
        }
        case cmCharactorDelMenu: case cmCharactorEditMenu:
        case cmLibraryDelMenu: case cmLibraryEditMenu:
        case cmIdeaDelMenu: case cmIdeaEditMenu: {
            // The entries act on the item picked here (the Index commands), not on the line that
            // happens to be selected in the sidebar.
            const bool Del = CommandNo == cmCharactorDelMenu || CommandNo == cmLibraryDelMenu || CommandNo == cmIdeaDelMenu;
            const TSidebarKind Bar = CommandNo <= cmCharactorEditMenu ? sbCharacter : CommandNo <= cmLibraryEditMenu ? sbLibrary : sbIdea;
            const int32_t Block = Bar == sbCharacter ? 0 : Bar == sbLibrary ? cmLibraryAdd - cmCharactorAdd : cmIdeaAdd - cmCharactorAdd;
            const int32_t Command = (Del ? cmCharactorDelIndex : cmCharactorEditIndex) + Block;
            TWritingSupportList* List = FWin->GetWritingSupportList(Bar);
            if (!List) return true;
            for (const String& T : ListTexts(List->GetCaptionTexts())) {
                const size_t Icon = T.empty() ? 0 : static_cast<size_t>(GetNextCharElement(T, 1) - 1);
                Items.push_back(EntryOf(static_cast<int32_t>(Items.size()), Command, T.substr(Icon), T.substr(0, Icon)));
            }
            return true;
        }
        case cmRegularDecoMenu:
            AddRegularDecoEntries(Items, SubMenuCommandNo);
            if (FormMenu && FormMenu->OwnerKindIndex == pmkBody)
                Items.push_back(DelDecoEntry(static_cast<int32_t>(Items.size())));
            else
                Items.push_back(CommandEntry(static_cast<int32_t>(Items.size()), cmChangeAppOption_RegularDecoCustomize));
            return true;
        case cmDecoPopupMenu:
            AddRegularDecoEntries(Items, SubMenuCommandNo);
            Items.push_back(CommandEntry(static_cast<int32_t>(Items.size()), cmRubiVlMarkupOrAozora));
            Items.back().Separator = true;
            Items.push_back(DelDecoEntry(static_cast<int32_t>(Items.size())));
            return true;
        case cmInputEmojiMenu: {
            Items.push_back(DynamicMenuEntry(0, cmInputEmojiRegularMenu, cmInputEmojiRegular));
            Items.push_back(DynamicMenuEntry(1, cmInputEmojiHistoryMenu, cmInputEmojiHistory));
            Items.back().Separator = true;
            const AString Categories = EditApp ? ListTexts(EditApp->EmojiCategoryTexts()) : AString();
            for (const String& Name : Categories) {
                Items.push_back(DynamicMenuEntry(static_cast<int32_t>(Items.size()), cmInputEmojiCategoryMenu, cmInputEmojiCategory));
                Items.back().Caption = Name;
            }
            return true;
        }
        case cmInputEmojiRegularMenu:
            AddTexts(Items, SubMenuCommandNo, ListTexts(AppOption().EmojiRegularTexts));
            if (!Items.empty()) Items.back().Separator = true;
            Items.push_back(CommandEntry(static_cast<int32_t>(Items.size()), cmEditEmojiRegular));
            return true;
        case cmInputEmojiHistoryMenu:
            AddTexts(Items, SubMenuCommandNo, ListTexts(AppOption().EmojiHistoryTexts));
            return true;
        case cmInputEmojiCategoryMenu: {
            // The categories follow the regular and history entries of the emoji menu.
            const int32_t Category = (FormMenu ? FormMenu->MenuIndex : LastSubMenuParentIndex) - 2;
            if (!EditApp || Category < 0 || Category >= static_cast<int32_t>(EditApp->EmojiArrayTexts().size())) return true;
            AddTexts(Items, SubMenuCommandNo, ListTexts(EditApp->EmojiArrayTexts()[static_cast<size_t>(Category)]));
            return true;
        }
        case cmInputScenarioSerifuMenu: {
            TWork* Work = FWin->FocusWork();
            if (!Work) return true;
            const TStringList* Names = Work->Analyze->GetScenarioNameTexts();
            if (Names && Names->Count() > 0) AddTexts(Items, SubMenuCommandNo, ListTexts(*Names));
            else AddTexts(Items, SubMenuCommandNo, AString{u"名前「」"});
            return true;
        }
        case cmChangeAppOption_StyleTabSelectMenu:
            AddTexts(Items, SubMenuCommandNo, ListTexts(AppOption().StyleTabList().Texts()), u"\uF354");
            return true;
        case cmChangeAppOption_StyleTabAddStyleMenu:
            AddTexts(Items, SubMenuCommandNo, StyleNamesNotOnATab(), u"\uF354");
            return true;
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

void TEditMenu::CustomDrawMenuIcon(const TRect& IconRect, bool Enable, int32_t CommandNo, int32_t MenuIndex,
                                   TAlphaColor IconColor, const RCust& Cust) const {
    const int32_t W = IconRect.Right - IconRect.Left, H = IconRect.Bottom - IconRect.Top;
    const int32_t F = Cust.FontHeight;
    if (CommandNo == cmInputSpecialKanaMenu) {
        AllDrawTextOut(u"あ\u3099", IconRect.Left, IconRect.Top, false, Cust.FontName, F, IconColor, 1);
        return;
    }
    if (CommandNo >= cmBotenMenu && CommandNo <= cmBotenKakuyomu) {
        static constexpr TCommand Large[] = {cmBotenMenu,        cmBotenGoma,        cmBotenShiroGoma,
                                             cmBotenBatu,        cmBotenReverseMenu, cmBotenReverseGoma,
                                             cmBotenReverseShiroGoma, cmBotenReverseBatu};
        const bool IsLarge = std::find(std::begin(Large), std::end(Large), CommandNo) != std::end(Large);
        const int32_t h = static_cast<int32_t>(F * (IsLarge ? 0.9 : 0.7));
        AllDrawTextOut(CommandItems()[static_cast<size_t>(CommandNo)].Icon, IconRect.Left + (W - h) / 2,
                       IconRect.Top + static_cast<int32_t>((H - h) * 0.6), false, u"游明朝 DemiBold", h, IconColor, 1);
        return;
    }
    if (CommandNo >= cmRubiMenu && CommandNo <= cmRubiVlMarkupOrAozora) {
        // The ruby over (or, reversed, under) the base character, both inside the cell: the ruby at
        // two fifths of the font height, the character in the rest.
        const int32_t RubyHeight = F * 2 / 5, KanjiHeight = F - RubyHeight;
        const bool Reverse = CommandNo == cmRubiReverse;
        const int32_t KanjiTop = Reverse ? IconRect.Top : IconRect.Top + RubyHeight;
        const int32_t RubyTop = Reverse ? IconRect.Top + KanjiHeight : IconRect.Top;
        AllDrawTextOut(u"漢", IconRect.Left + (W - KanjiHeight) / 2, KanjiTop, false, Cust.FontName, KanjiHeight, IconColor, 1);
        AllDrawTextOut(u"ル ビ", IconRect.Left + static_cast<int32_t>(F * 0.05), RubyTop, false, Cust.FontName, RubyHeight,
                       IconColor, 1);
        return;
    }
    if (CommandNo == cmBosenWaveMenu || CommandNo == cmBosenBigWaveMenu) {
        const int32_t Y = (IconRect.Top + IconRect.Bottom) / 2;
        AllDrawLineClip(IconRect.Left, Y, IconRect.Right, Y, CommandNo == cmBosenWaveMenu ? 2 : 3, lkWave,
                        Enable ? FWin->Now.WinFrontColor : Cust.QuarterBackColor, 1, ekFlat, IconRect);
        return;
    }
    DrawDecorationSample(IconRect, Enable, CommandNo, MenuIndex, Cust);
}

bool TEditMenu::DecorationSampleOfCommand(int32_t CommandNo, int32_t MenuIndex, RVlMarkupInfo& Info) const {
    const TWork* Work = FWin->FocusWork();
    Info.Init();
    Info.FontName = Work ? Work->WorkStyle.NormalFontName : String(u"BIZ UDゴシック");
    int32_t Kind = 0, ColorIndex = 0;
    if (CommandNo == cmRegularDeco || (CommandNo >= cmRegularDeco1 && CommandNo <= cmRegularDeco7)) {
        // The submenu's entries name their decoration by their place; the fixed commands by number.
        const int32_t Index = CommandNo == cmRegularDeco ? MenuIndex : CommandNo - cmRegularDeco1;
        const String FontName = Info.FontName;
        if (Index >= 0 && Index < AppOption().RegularDecoTexts.Count())
            CodeTextToVlMarkupInfo(Info, AppOption().GetRegularDecoCommandText(Index));
        if (Info.FontName.empty()) Info.FontName = FontName;
        return true;
    }
    switch (CommandNo) {
        case cmBold:
        case cmParagraphBold:
        case cmChangeWorkStyle_HeadingFixFontBold:
        case cmChangeWorkStyle_NormalFontBold:
        case cmChangeWorkStyle_SelectFontBold:
        case cmChangeWorkStyle_EmphasisFontBold:
            Info.Bold = true;
            return true;
        case cmItalic:
        case cmParagraphItalic:
        case cmChangeWorkStyle_HeadingFixFontItalic:
        case cmChangeWorkStyle_NormalFontItalic:
        case cmChangeWorkStyle_SelectFontItalic:
            Info.Italic = true;
            return true;
        case cmEmphasis:
            if (Work && !Work->WorkStyle.EmphasisFontName.empty()) Info.FontName = Work->WorkStyle.EmphasisFontName;
            Info.Bold = Work ? Work->WorkStyle.EmphasisFontBold : true;
            if (Work) Info.TextColor = Work->WorkStyle.EmphasisFontColor;
            return true;
        default:
            break;
    }
    if (!BosenKindAndColorOfCommand(TCommand(CommandNo), Kind, ColorIndex)) return false;
    RLineProperty& L = Info.LineProperty;
    L.BosenKind = TBosenKind(Kind);
    L.Color = BosenCommandColors[ColorIndex];
    if (L.BosenKind == bskBox) {
        L.LineKind = lkBox;
        L.PositionRatio = 0.3f;
        if (ColorIndex == 0) L.Color = FWin->Now.WinFrontColor;
    }
    return true;
}

void TEditMenu::DrawDecorationSample(const TRect& IconRect, bool Enable, int32_t CommandNo, int32_t MenuIndex,
                                     const RCust& Cust) const {
    RVlMarkupInfo Info;
    if (!DecorationSampleOfCommand(CommandNo, MenuIndex, Info)) return;
    const TWork* Work = FWin->FocusWork();
    const int32_t W = IconRect.Right - IconRect.Left, H = IconRect.Bottom - IconRect.Top;
    TAlphaColor Text = Cust.QuarterBackColor, Ground = Cust.BackColor;
    if (Enable) {
        Text = Info.TextColor ? Info.TextColor : Work ? Work->WorkStyle.NormalFontTextColor : Cust.FrontColor;
        Ground = Work ? Work->WorkStyle.NormalFontBackColor : Cust.BackColor;
        ReadableCustColors(Text, Ground);
        // The sample sits on the document's own ground, so that the text colour of a dark or
        // light document stays readable whatever the menu's colours: the cell grown by 4 px is
        // filled rather than only ringed.
        AllDrawFillRoundRect(TRect{IconRect.Left - 4, IconRect.Top - 4, IconRect.Right + 4, IconRect.Bottom + 4}, 4,
                             Ground);
    }
    RLineProperty Line = Info.LineProperty;
    const bool HasLine = LinePropertyHasLine(Line);
    if (Line.Color == 0) Line.Color = Text;
    // A side line lies beside the character at a share of its size; on a cell no taller than the
    // character it would fall outside, so the line is placed on the character's middle three
    // fifths.
    TRect LineRect{IconRect.Left, IconRect.Top + H / 5, IconRect.Right, IconRect.Bottom - H / 5};
    if (Line.LineKind == lkBox) {
        // The box is drawn at its distance outside the rectangle it is given: given the cell
        // shrunk by that distance, it rings the cell itself.
        const int32_t d = static_cast<int32_t>(H * Line.PositionRatio);
        LineRect = TRect{IconRect.Left + d, IconRect.Top + d, IconRect.Right - d, IconRect.Bottom - d};
    }
    const TRect& Clip = IconRect;  // thick lines and waves stop at the cell, as the other icons do
    auto DrawLine = [&] { AllDrawLinePropertyOnRect(LineRect, Clip, Line, false, H, Ground, 0); };
    if (HasLine && Line.DrawingSideOfText == stBack) DrawLine();
    RAllDrawTextOption& r = AllDrawTextOption;
    r.Init();
    r.Text = AppOption().MenuToolbarSampleDecoChar;
    SetDrawTextOptionFont(r, Info.FontName);
    r.FontHeight = H;
    r.Bold = Info.Bold;
    r.Italic = Info.Italic;
    r.X = IconRect.Left - (Info.Italic ? static_cast<int32_t>(W * 0.1) : 0);
    r.Y = IconRect.Top;
    r.TextColor = Text;
    r.Leading = GetFontLeading(Info.FontName, false, DrawPlatform);
    if (!r.Text.empty()) AllDrawText();
    if (HasLine && Line.DrawingSideOfText == stFront) DrawLine();
}

// --- The popups of the window's parts --------------------------------------------------------------

std::unique_ptr<TEditFormMenu>& TEditMenu::PopupWindow(TMenuOwnerKind OwnerKind) {
    if (OwnerKind == pmkBody) return FFormPopupMenuBody;
    return FFormPopupMenus[OwnerKind == pmkZoomSliderOnPaper ? pmkZoomSliderOnEdit : OwnerKind];
}

TFormMenu* TEditMenu::FormPopupMenu(TMenuOwnerKind OwnerKind) const {
    return const_cast<TEditMenu*>(this)->PopupWindow(OwnerKind).get();
}

void TEditMenu::ExecuteTablePopup(TMenuOwnerKind OwnerKind, int32_t Table, TPoint PointOnScreen) {
    FRegularCount = 0;
    TEditFormMenu& M = PreparePopup(PopupWindow(OwnerKind), OwnerKind);
    const RMenuTable& T = PopupMenuTables[Table];
    M.OwnerKindIndex = OwnerKind;  // the zoom kinds share a window
    M.AllIcon.clear();
    M.MakeMenuByConst(std::vector<RMenuItemConst>(T.Items, T.Items + T.Count), CommandItems());
    ShowPopup(M, OwnerKind, PointOnScreen, -1);
}

void TEditMenu::ExecutePopupMenuFileTabAtMouse(const TPoint& PointOnScreen) {
    TPartsTab* Tab = FWin->EditParts ? FWin->EditParts->FileTab : nullptr;
    TEditFile* Files = FWin->EditFile.get();
    if (!Tab || !Files) return;
    const int32_t Clicked = Tab->MouseUpTabIndex();
    if (Clicked < 0 || Clicked >= Files->FileCount()) return;
    // Every entry is about the tab pointed at: closing, encodings, auto-save, document options.
    if (Clicked != Files->FileIndex()) Files->ChangeFileIndex(Clicked);
    ExecuteTablePopup(pmkFileTab, mtFileTab, PointOnScreen);
}

void TEditMenu::ExecutePopupMenuFindInputInLeftButton(const TPoint& PointOnScreen) {
    ExecuteTablePopup(pmkFindInputInLeftButton, mtFindInputLeftButton, PointOnScreen);
}

void TEditMenu::ExecutePopupMenuDocumentInfoAtMouse(const TPoint& PointOnScreen) {
    ExecuteTablePopup(pmkDocumentInfo, mtDocumentInfo, PointOnScreen);
}

void TEditMenu::ExecutePopupMenuStyleTabAtMouse(const TPoint& PointOnScreen) {
    TPartsTab* Tab = FWin->EditParts ? FWin->EditParts->StyleTab : nullptr;
    if (!Tab || Tab->MouseUpTabIndex() < 0) return;
    if (EditApp) EditApp->StyleTabIndexForPopupMenu = Tab->MouseUpTabIndex();
    ExecuteTablePopup(pmkStyleTab, mtStyleTab, PointOnScreen);
}

void TEditMenu::ExecutePopupMenuZoomSliderAtMouse(const TPoint& PointOnScreen) {
    const TWork* Main = FWin->MainWork();
    const bool Paper = Main && Main->Now.PaperVisible;
    ExecuteTablePopup(Paper ? pmkZoomSliderOnPaper : pmkZoomSliderOnEdit, Paper ? mtZoomSliderOnPaper : mtZoomSliderOnEdit,
                      PointOnScreen);
}

void TEditMenu::ExecutePopupMenuSidebarAtMouse(const TPoint& PointOnScreen) {
    if (!FWin->Now.ShowSidebar) return;
    switch (FWin->Now.SidebarKind) {
        case sbFile: return ExecuteTablePopup(pmkSidebar, mtSidebarFile, PointOnScreen);
        case sbOutline: return ExecuteTablePopup(pmkSidebar, mtSidebarOutline, PointOnScreen);
        case sbLibrary: return ExecuteTablePopup(pmkSidebar, mtSidebarLibrary, PointOnScreen);
        case sbCharacter: return ExecuteTablePopup(pmkSidebar, mtSidebarCharacter, PointOnScreen);
        case sbIdea: return ExecuteTablePopup(pmkSidebar, mtSidebarIdea, PointOnScreen);
        default: return;
    }
}

void TEditMenu::FileTabPopupMenuClick(const RMenuItem& Item) {
    TPartsTab* Tab = FWin->EditParts ? FWin->EditParts->FileTab : nullptr;
    const int32_t Clicked = Tab ? Tab->MouseUpTabIndex() : -1;
    if (Clicked < 0 || !Item.Enable) return;
    TWin* Win = FWin;
    const std::weak_ptr<const bool> Life = Win->LifeToken();
    // The tab commands move the clicked tab; the document-information view opens a dialog, so
    // the window is drawn before it.
    const bool Dialog = Item.CommandNo == cmDocumentInfoView;
    Win->BeginStopDraw();
    Win->EditFile->FromFileIndexForTabMoveExchange = Clicked;
    if (Dialog) Win->EndStopDraw();
    PopupMenuClick(Item);
    if (Life.expired()) return;
    // The clicked tab is this command's only: a later key-bound tab move starts at the current tab.
    Win->EditFile->FromFileIndexForTabMoveExchange = -1;
    if (!Dialog) Win->EndStopDraw();
}

void TEditMenu::StyleTabPopupMenuClick(const RMenuItem& Item) {
    TPartsTab* Tab = FWin->EditParts ? FWin->EditParts->StyleTab : nullptr;
    if (!Tab || Tab->MouseUpTabIndex() < 0 || !EditApp) return;
    EditApp->StyleTabIndexForPopupMenu = Tab->MouseUpTabIndex();
    PopupMenuClick(Item);
    if (EditApp) EditApp->StyleTabIndexForPopupMenu = -1;
}

void TEditMenu::StopDrawPopupMenuClick(const RMenuItem& Item) {
    if (!Item.Enable) return;
    TWin* Win = FWin;
    const std::weak_ptr<const bool> Life = Win->LifeToken();
    Win->BeginStopDraw();
    ExecuteCommand(Win, TCommand(Item.CommandNo));
    if (!Life.expired()) Win->EndStopDraw();
}

namespace {

// The sidebar kind of the action bar's button at Position: the bar each button opens (the PDF
// and print buttons list the file button's files).
TSidebarKind ActionbarSidebarKind(int32_t Position) {
    static constexpr TSidebarKind Kinds[ActionbarButtonCount] = {
        sbFile, sbOutline, sbFind, sbBookmark, sbNote, sbCharacter, sbLibrary, sbIdea, sbAi, sbFile, sbFile, sbDiary, sbCust};
    return Position >= 0 && Position < ActionbarButtonCount ? Kinds[Position] : sbFile;
}

TWritingSupportKind WritingSupportKindOf(TSidebarKind Kind) {
    return Kind == sbLibrary ? wskLibrary : Kind == sbIdea ? wskIdea : wskCharacter;
}

// The string numbers of the bookmarks as the action bar lists them (those inside the text).
AInteger ListedBookmarks(TEditWorkAnalyze& A) {
    AInteger R;
    if (!A.BookmarkList) return R;
    for (int32_t I = 0; I < A.BookmarkList->Count(); ++I) {
        const int32_t B = A.BookmarkList->Number(I);
        if (B >= 0 && B < A.StringCount()) R.push_back(B);
    }
    return R;
}

// The places of the notes as the action bar lists them (notes on a string with text).
std::vector<RStringPoint> ListedNotes(TEditWorkAnalyze& A) {
    std::vector<RStringPoint> R;
    for (const RNoteInfo& N : A.StringInfoList()->NoteInfo())
        if (N.StringNo >= 0 && N.StringNo < A.StringCount() && A.StringTextLength(N.StringNo) > 0)
            R.push_back(MakeStringPoint(N.TargetStartElement, N.StringNo));
    return R;
}

}  // namespace

void TEditMenu::ExecutePopupMenuActionbarAtMouse(const TPoint& PointOnScreen) {
    TPartsButtonbar* Bar = FWin->EditParts ? FWin->EditParts->Actionbar : nullptr;
    const int32_t Position = Bar ? Bar->MouseDownButtonIndex() : -1;
    if (Position < 0 || Position >= ActionbarButtonCount) return;
    FRegularCount = 0;
    const TSidebarKind Kind = ActionbarSidebarKind(Position);
    TWork* Work = FWin->FocusWork();
    AString Texts;
    const auto Add = [&Texts](const TStringList* List) {
        if (List)
            for (int32_t i = 0; i < List->Count(); ++i) Texts.push_back((*List)[i]);
    };
    String AllIcon;
    int32_t Rows = 20;
    bool TopCharIsIcon = false;
    switch (Kind) {
        case sbFile: {
            for (int32_t i = 0; i < AppOption().FileRegularTexts.Count(); ++i)
                Texts.push_back(All_FileNameWithoutPathWithoutExt(AppOption().FileRegularTexts[i]));
            FRegularCount = static_cast<int32_t>(Texts.size());
            const TEditTextFileList* Open = FWin->EditFile ? FWin->EditFile->TextFileList() : nullptr;
            Add(&AppOption().FileHistoryDelExtNameTexts(
                [Open](const String& Name) { return Open && Open->FindFileIndex(Name) >= 0; }));
            AllIcon = u"\uE7C3";
            break;
        }
        case sbOutline:
            if (!Work) return;
            FOutlineAllLevel = Bar->MouseUpShift() * TShiftState{ssShift, ssCtrl, ssAlt} == TShiftState{ssShift};
            Add(Work->Analyze->GetHeadingTexts(FOutlineAllLevel));
            break;
        case sbFind:
            Add(&AppOption().FindHistoryTexts);
            AllIcon = u"\uE71E";
            break;
        case sbBookmark:
            if (!Work) return;
            Add(Work->Analyze->GetBookmarkTexts());
            AllIcon = u"\U0001F4CC";
            break;
        case sbNote:
            if (!Work) return;
            Add(Work->Analyze->GetNoteTextsForPopupMenu());
            break;
        case sbCharacter:
        case sbLibrary:
        case sbIdea: {
            TWritingSupportList* List = Work ? FWin->GetWritingSupportList(Kind) : nullptr;
            if (!List) return;
            Add(&List->GetCaptionTexts());
            const Char* Caption = Kind == sbCharacter ? u"登場人物" : Kind == sbLibrary ? u"資料" : u"アイデア";
            Texts.push_back(u"\uE109" + String(Caption) + u"の追加...");
            TopCharIsIcon = true;
            break;
        }
        case sbCust:
            Texts = {u"設定バー", u"フォントバー", u"カラーバー"};
            Rows = 12;
            break;
        default:
            return;
    }
    if (Texts.empty()) return;
    FActionbarSidebarKind = Kind;
    FActionbarButtonIndex = Position;
    TEditFormMenu& M = PreparePopup(PopupWindow(pmkActionbar), pmkActionbar);
    M.AllIcon = AllIcon;
    M.MakeMenuBySimpleTexts(Texts, TopCharIsIcon);
    if (Kind == sbFile && FRegularCount > 0 && FRegularCount < M.MenuItemCount())
        M.MenuItem[static_cast<size_t>(FRegularCount - 1)].Separator = true;
    if (TopCharIsIcon && M.MenuItemCount() >= 2) M.MenuItem[static_cast<size_t>(M.MenuItemCount() - 2)].Separator = true;
    if (Kind == sbCust) {
        const Char* Icons[] = {u"\uE713", u"\uE8C1", u"\uE771"};
        for (int32_t i = 0; i < 3; ++i) M.MenuItem[static_cast<size_t>(i)].Icon = Icons[i];
    }
    ShowPopup(M, pmkActionbar, PointOnScreen, -1, Rows);
}

void TEditMenu::ActionbarPopupMenuClick(const RMenuItem& Item) {
    if (!Item.Enable) return;
    TWin* Win = FWin;
    const std::weak_ptr<const bool> Life = Win->LifeToken();
    const int32_t Index = Item.Index;
    TWork* Work = Win->FocusWork();
    Win->BeginStopDraw();
    switch (FActionbarSidebarKind) {
        case sbFile: {
            // Opening a file may ask (a missing file, another encoding): the window is drawn first.
            if (Win->Form()) Win->Form()->BringToFront();
            Win->EndStopDraw();
            const int32_t RegularCount = FRegularCount;
            if (Index < RegularCount) Win->EditFile->LoadFileRegular(false, Index);
            else Win->EditFile->LoadFileHistory(false, Index - RegularCount);
            if (Life.expired()) return;
            Win->BeginStopDraw();
            if (Win->Now.ShowSidebar && Win->Now.SidebarKind == sbFile) Win->CloseSidebar();
            break;
        }
        case sbOutline:
            if (Work) Work->Caret->CaretHeadingNo(Index, FOutlineAllLevel);
            Win->ChangeSidebar(sbOutline, true);
            break;
        case sbFind: {
            const TStringList& History = AppOption().FindHistoryTexts;
            if (Index < 0 || Index >= History.Count() || !Win->EditFind) break;
            // Searching puts the text at the head of the history: it is read first.
            const String Text = History[Index];
            Win->EditFind->ExecuteFindByText(Text);
            if (Life.expired()) return;
            if (Win->EditFind->FindCount() > 0) Win->ChangeSidebar(sbFind, true);
            else ExecuteDialogMes(Win->Form(), QuoteText(Text) + u" " + u"は見つかりませんでした。");
            break;
        }
        case sbBookmark:
            if (Work) {
                const AInteger Marks = ListedBookmarks(*Work->Analyze);
                if (Index >= 0 && Index < static_cast<int32_t>(Marks.size()))
                    Work->Caret->JumpStringPoint(MakeStringPoint(1, Marks[static_cast<size_t>(Index)]), cdNone, mcLeap);
            }
            if (Win->Now.ShowSidebar) Win->ChangeSidebar(sbBookmark, true);
            break;
        case sbNote:
            if (Work) {
                const std::vector<RStringPoint> Notes = ListedNotes(*Work->Analyze);
                if (Index >= 0 && Index < static_cast<int32_t>(Notes.size()))
                    Work->Caret->JumpStringPoint(Notes[static_cast<size_t>(Index)], cdNone, mcLeap);
            }
            if (Win->Now.ShowSidebar) Win->ChangeSidebar(sbNote, true);
            break;
        case sbCharacter:
        case sbLibrary:
        case sbIdea: {
            // The bar first, so the added or edited item is selected in it.
            const TSidebarKind Kind = FActionbarSidebarKind;
            Win->ChangeSidebar(Kind, true);
            const TWritingSupportKind Support = WritingSupportKindOf(Kind);
            Win->EndStopDraw();
            if (Item.Icon == u"\uE109") Win->WritingSupportAdd(Support);
            else if (Kind == sbLibrary) Win->LibraryOpen(Index);
            else Win->WritingSupportEdit(Support, Index);
            if (Life.expired()) return;
            Win->BeginStopDraw();
            break;
        }
        case sbCust: {
            static constexpr TSidebarKind Bars[] = {sbCust, sbFont, sbColor};
            if (Index >= 0 && Index < 3) Win->ChangeSidebar(Bars[Index], true);
            break;
        }
        default:
            break;
    }
    if (Life.expired()) return;
    if (Win->Form()) Win->Form()->BringToFront();
    Win->ActiveEditor();
    Win->EndStopDraw();
}
