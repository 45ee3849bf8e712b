/*
 * Lets the user give commands their own shortcuts, working on FKeyDatas, a copy that replaces the
 * caller's data on OK. The command list drives the rest: CommandStep shows the selected command's
 * state in the checks, label and key list, and the steps of those parts write changes back to its
 * entry. Three parallel string lists, rebuilt by RefreshList, tie a visible line to its command
 * name and built-in key. ExecuteDialogKeyCustomize fills the data and the lists before the dialog
 * runs.
 */
#include "dialogs/Form_DialogKeyCustomize.h"

#include <algorithm>

#include "base/All_Menu.h"
#include "drawing/All_Screen.h"
#include "platform/Vcl_Screen.h"
#include "parts/Parts_Check.h"
#include "parts/Parts_Label.h"
#include "parts/Parts_ListBox.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_CommandMenu.h"

String KeyCustomizeKeyCommaText() {
    return u"割当なし,BkSp,Tab,Enter,Space,PgUp,PgDn,End,Home,Left,Up,Right,Down,Print,Ins,Del,0,1,2,3,4,5,6,7,8,9,"
           u"A,B,C,D,E,F,G,H,I,J,K,L,M,N,O,P,Q,R,S,T,U,V,W,X,Y,Z,Num 0,Num 1,Num 2,Num 3,Num 4,Num 5,Num 6,Num 7,"
           u"Num 8,Num 9,Num *,Num +,Num -,Num .,Num /,F1,F2,F3,F4,F5,F6,F7,F8,F9,F10,F11,F12";
}

TDialogKeyCustomize::TDialogKeyCustomize(TForm* AOwner)
    : TFormDialog(AOwner, u"TDialogKeyCustomize"),
      FCommandCaptionTexts(std::make_unique<TStringList>()),
      FCommandNameTexts(std::make_unique<TStringList>()),
      FDefaultShortcutTexts(std::make_unique<TStringList>()) {
    FPartsListBoxCommand = CreatePartsOf<TPartsListBox>();
    FPartsListBoxCommand->Name = u"Command";
    FPartsListBoxCommand->Caption = u"キーと機能";
    FPartsListBoxCommand->SetActiveEnable(true);
    FPartsListBoxCommand->OnChangeCursorIndex = [this] { CommandStep(); };
    const auto MakeCheck = [this](const char16_t* Name, const char16_t* Caption, void (TDialogKeyCustomize::*Step)()) {
        TPartsCheck* Check = CreatePartsOf<TPartsCheck>();
        Check->Name = Name;
        Check->CheckCaption = Caption;
        Check->OnCheck = [this, Step] { (this->*Step)(); };
        return Check;
    };
    FPartsCheckUseDefaultKey =
        MakeCheck(u"UseDefaultKey", u"デフォルトキーを使用する", &TDialogKeyCustomize::DefaultKeyStep);
    FPartsCheckUseDefaultKey->SetActiveEnable(true);
    // Disabled until CommandStep finds a command that has a built-in key to switch.
    FPartsCheckUseDefaultKey->Enable = false;
    FPartsLabelDefaultKey = CreatePartsOf<TPartsLabel>();
    FPartsLabelDefaultKey->Name = u"DefaultKey";
    FPartsLabelDefaultKey->SetText(u"割当なし");
    FPartsLabelDefaultKey->Alignment = amTentuki;
    FPartsLabelDefaultKey->BackVisible = true;
    FPartsLabelDefaultKey->IsRoundRect = true;
    FPartsLabelDefaultKey->FrameVisible = true;
    FPartsLabelDefaultKey->MouseDownTextDown = false;
    FPartsCheckUseCustomizeKey =
        MakeCheck(u"UseCustomizeKey", u"カスタマイズキーを使用する", &TDialogKeyCustomize::CustomizeStep);
    FPartsCheckShift = MakeCheck(u"Shift", u"Shift", &TDialogKeyCustomize::ModifierStep);
    FPartsCheckCtrl = MakeCheck(u"Ctrl", u"Ctrl", &TDialogKeyCustomize::ModifierStep);
    FPartsCheckAlt = MakeCheck(u"Alt", u"Alt", &TDialogKeyCustomize::ModifierStep);
    FPartsListBoxKey = CreatePartsOf<TPartsListBox>();
    FPartsListBoxKey->Name = u"Key";
    FPartsListBoxKey->SetActiveEnable(true);
    FPartsListBoxKey->OnChangeCursorIndex = [this] {
        FPartsListBoxKey->SelectIndex = FPartsListBoxKey->CursorIndex();
        KeyStep();
    };
    DialogWidth96Dpi = 700;
    DialogHeight96Dpi = 700;
    DialogButtonKind = dkOkCancel;
    BigTitleText = u"キーカスタマイズ";
    BigTitleKind = dtkMiniRight;
    Mes = u"選択した機能にキーを割り当ててください。";
    // A virtual call from the base constructor cannot reach this override, and the label it styles
    // exists only by now.
    ReflectCust();
}

TDialogKeyCustomize::~TDialogKeyCustomize() = default;

void TDialogKeyCustomize::ReflectCust() {
    // Title, message and buttons keep the font of the dialog colour set.
    if (!FPartsListBoxKey) return;
    RCust C = Cust();
    C.HalfLineSpaceRatio = 0.8f;
    C.HeadSpaceRatio = 1.5f;
    C.LineWidthRatio = 0.1f;
    C.BackColor = Cust().QuarterBackColor;
    C.CalcOption();
    FPartsLabelDefaultKey->SetCust(C);
}

// Positions chain from the command list: the default-key check and label below it, the customising
// check right of the label, the modifiers under that check, and the key list to their right. The
// order matters, since later rectangles are read from parts already placed.
void TDialogKeyCustomize::FormResize(int32_t Width, int32_t Height) {
    TFormDialog::FormResize(Width, Height);
    if (!FPartsListBoxKey) return;
    const int32_t FH = Cust().FontHeight;
    const TRect List{TopPartsX, TopPartsY, ButtonLeftPosition - ButtonMarginX,
                     TopPartsY + static_cast<int32_t>(Height * 0.4)};
    FPartsListBoxCommand->SetAllRect(List);
    FPartsCheckUseDefaultKey->ReflectCheckPosition(List.Left, List.Bottom + static_cast<int32_t>(FH * 2.5));
    const int32_t LabelTop = List.Bottom + static_cast<int32_t>(FH * 5);
    const int32_t LabelRight = List.Left + static_cast<int32_t>((List.Right - List.Left) * 0.4);
    FPartsLabelDefaultKey->SetAllRect(
        TRect{List.Left, LabelTop, LabelRight, LabelTop + FPartsLabelDefaultKey->Cust().LineHeight});
    const TPoint Customize{LabelRight + static_cast<int32_t>(FPartsLabelDefaultKey->Cust().FontHeight * 3.5),
                           FPartsCheckUseDefaultKey->Position().Y};
    FPartsCheckUseCustomizeKey->ReflectCheckPosition(Customize.X, Customize.Y);
    const int32_t ModX = Customize.X + FPartsCheckUseCustomizeKey->Cust().HalfFontHeight;
    int32_t ModY = Customize.Y;
    for (TPartsCheck* Check : {FPartsCheckShift, FPartsCheckCtrl, FPartsCheckAlt}) {
        // With FH = 16 the three checks sit 32, 64 and 96 below the customising check.
        ModY += static_cast<int32_t>(FH * 2);
        Check->ReflectCheckPosition(ModX, ModY);
    }
    const int32_t KeyLeft = FPartsCheckShift->AllRect().Right + static_cast<int32_t>(FH * 1.5);
    // The list covers a line's height above itself (rows scrolled out); the customising check's
    // caption reaches over the list's left edge and must stay clear of that band.
    const int32_t KeyTop = std::max(FPartsCheckShift->AllRect().Top,
                                    FPartsCheckUseCustomizeKey->AllRect().Bottom + FPartsListBoxKey->Cust().LineHeight);
    FPartsListBoxKey->SetAllRect(
        TRect{KeyLeft, KeyTop, List.Right, Height - static_cast<int32_t>(ButtonMarginY * 2)});
    FPartsListBoxKey->AdjustScroll(true);
}

// Callers index the parallel lists with the result, so a cursor outside them has to come back as
// -1.
int32_t TDialogKeyCustomize::CurrentLine() const {
    const int32_t L = FPartsListBoxCommand->CursorIndex();
    return L >= 0 && L < FCommandNameTexts->Count() ? L : -1;
}

// The first match wins, so if the data holds a command twice, the later entry is not seen while
// the first exists.
int32_t TDialogKeyCustomize::EntryOf(const String& CommandName) const {
    for (size_t i = 0; i < FKeyDatas.size(); ++i)
        if (FKeyDatas[i].CommandName == CommandName) return static_cast<int32_t>(i);
    return -1;
}

// Later entries move down by one, so an index obtained from EntryOf before this call must not be
// reused.
void TDialogKeyCustomize::DeleteEntry(int32_t Index) {
    if (Index >= 0 && Index < static_cast<int32_t>(FKeyDatas.size())) FKeyDatas.erase(FKeyDatas.begin() + Index);
}

// Rebuilds the three lists together, so that line L means the same command in each. The steps that
// edit FKeyDatas call it afterwards to bring the displayed keys up to date.
void TDialogKeyCustomize::RefreshList() {
    FCommandCaptionTexts->Clear();
    FCommandNameTexts->Clear();
    FDefaultShortcutTexts->Clear();
    // The index is the command number, so the loop ends at the shorter of the item array and
    // TCommandCount.
    const int32_t Count = std::min<int32_t>(static_cast<int32_t>(FCommandItems.size()), TCommandCount);
    for (int32_t c = 0; c < Count; ++c) {
        const RCommandItem& Item = FCommandItems[static_cast<size_t>(c)];
        // Skipped items take no line, so list lines and command numbers drift apart; that is why
        // the command name is stored for each line.
        if (Item.zzz || Item.Caption.empty()) continue;
        const String Name = CommandToName(static_cast<TCommand>(c));
        const String DefaultText = ShortCutToDisplayText(Item.DefaultShortcut);
        String CustomText;
        if (const int32_t E = EntryOf(Name); E >= 0) {
            CustomText = FKeyDatas[static_cast<size_t>(E)].ShortcutText();
            // A built-in Ctrl+S with a custom F5 is listed with both, the custom key second. The
            // built-in key is listed even when the entry switches it off.
            if (!DefaultText.empty() && !CustomText.empty()) CustomText = u"　" + CustomText;
        }
        FCommandCaptionTexts->Add(DefaultText + CustomText + u"|" + Item.Caption);
        FCommandNameTexts->Add(Name);
        FDefaultShortcutTexts->Add(DefaultText);
    }
    // The cursor is read first and handed back, so an edit keeps the user's place. Which commands
    // get a line depends on FCommandItems alone, so the line number still means the same command.
    const int32_t Cursor = FPartsListBoxCommand->CursorIndex();
    FPartsListBoxCommand->ReflectOption(lkListNameValueSelect, FCommandCaptionTexts.get(), String(), String(), Cursor,
                                        {});
}

void TDialogKeyCustomize::SetDefaultLabel(bool Enabled, const String& Text) {
    FPartsLabelDefaultKey->Enable = Enabled;
    FPartsLabelDefaultKey->FrameVisible = Enabled;
    // An empty Text keeps the present wording, so callers can change just the enabled look.
    if (!Text.empty()) FPartsLabelDefaultKey->SetText(Text);
}

void TDialogKeyCustomize::ResetCustomize() {
    for (TPartsCheck* Check : {FPartsCheckUseCustomizeKey, FPartsCheckShift, FPartsCheckCtrl, FPartsCheckAlt})
        Check->Checked = false;
    FPartsListBoxKey->SelectIndex = 0;
    FPartsListBoxKey->SetCursorIndex(0);
}

// Leaves the parts untouched when there is no entry or its shortcut names no key, which is why
// CommandStep resets them beforehand.
void TDialogKeyCustomize::LoadEntryToCustomize(int32_t Entry) {
    if (Entry < 0) return;
    bool Shift = false, Ctrl = false, Alt = false;
    String KeyName;
    SplitShortCutText(FKeyDatas[static_cast<size_t>(Entry)].ShortcutText(), Shift, Ctrl, Alt, KeyName);
    if (KeyName.empty()) return;
    FPartsCheckUseCustomizeKey->Checked = true;
    const int32_t KeyLine = FPartsListBoxKey->ItemTexts().IndexOf(KeyName);
    FPartsListBoxKey->SelectIndex = KeyLine;
    FPartsListBoxKey->SetCursorIndex(KeyLine);
    FPartsListBoxKey->AdjustScroll(true);
    FPartsCheckShift->Checked = Shift;
    FPartsCheckCtrl->Checked = Ctrl;
    FPartsCheckAlt->Checked = Alt;
}

// Resets the parts first, or the previous command's keys would stay on display. The built-in key
// is then applied as switched on, and an existing entry has the last word through its
// UseDefaultKey and its own shortcut.
void TDialogKeyCustomize::CommandStep() {
    FPartsListBoxCommand->SelectIndex = FPartsListBoxCommand->CursorIndex();
    FPartsCheckUseDefaultKey->Enable = false;
    FPartsCheckUseDefaultKey->Checked = false;
    SetDefaultLabel(false, u"該当なし");
    ResetCustomize();
    const int32_t L = CurrentLine();
    if (L >= 0) {
        const String DefaultText = FDefaultShortcutTexts->Strings(L);
        if (!DefaultText.empty()) {
            FPartsCheckUseDefaultKey->Enable = true;
            FPartsCheckUseDefaultKey->Checked = true;
            SetDefaultLabel(true, DefaultText);
        }
        if (const int32_t E = EntryOf(FCommandNameTexts->Strings(L)); E >= 0) {
            const bool Use = FKeyDatas[static_cast<size_t>(E)].UseDefaultKey;
            FPartsCheckUseDefaultKey->Checked = Use;
            SetDefaultLabel(Use, String());
            LoadEntryToCustomize(E);
        }
    }
    FormPaintCue();
}

// Stores the built-in key check for the current command. Switching the key off where there is no
// entry makes one with Shortcut 0; switching it on again removes that entry, while an entry with a
// key of its own just has its flag changed.
void TDialogKeyCustomize::DefaultKeyStep() {
    const int32_t L = CurrentLine();
    if (L < 0) return;
    // Enables OK through GetButton1Enable. Undoing an edit does not clear it; the next run does.
    FCustomized = true;
    const bool On = FPartsCheckUseDefaultKey->Checked;
    SetDefaultLabel(On, String());
    const String Name = FCommandNameTexts->Strings(L);
    const int32_t E = EntryOf(Name);
    if (E >= 0) FKeyDatas[static_cast<size_t>(E)].UseDefaultKey = On;
    if (!FDefaultShortcutTexts->Strings(L).empty()) {
        if (E >= 0 && On && FKeyDatas[static_cast<size_t>(E)].Shortcut == 0) {
            DeleteEntry(E);  // nothing is customised any more
        } else if (E < 0 && !On) {
            RKeyData Entry;
            Entry.CommandName = Name;
            Entry.Shortcut = 0;
            Entry.UseDefaultKey = false;
            FKeyDatas.push_back(Entry);
        }
    }
    RefreshList();
    FormPaintCue();
}

// Ticking the check only redisplays a key already stored; a new entry waits until a key is chosen
// and Apply runs. Unticking drops the customised key, and the entry too unless it is still needed
// to keep the built-in key off.
void TDialogKeyCustomize::CustomizeStep() {
    const int32_t L = CurrentLine();
    if (L < 0) return;
    FCustomized = true;
    const String Name = FCommandNameTexts->Strings(L);
    const int32_t E = EntryOf(Name);
    if (FPartsCheckUseCustomizeKey->Checked) {
        LoadEntryToCustomize(E);
    } else {
        ResetCustomize();
        if (E >= 0) {
            // An entry with F5 and UseDefaultKey true is erased; with the flag false and a
            // built-in key present it stays, with Shortcut 0.
            if (FDefaultShortcutTexts->Strings(L).empty() || FKeyDatas[static_cast<size_t>(E)].UseDefaultKey)
                DeleteEntry(E);
            else
                FKeyDatas[static_cast<size_t>(E)].Shortcut = 0;  // the built-in key stays off
        }
    }
    RefreshList();
    FormPaintCue();
}

// Changing a modifier, on or off, counts as customising, so the main check is ticked as well.
// Apply does not read that check; it works from the key line and the modifiers.
void TDialogKeyCustomize::ModifierStep() {
    FPartsCheckUseCustomizeKey->Checked = true;
    Apply();
}

// A cursor above 0 means a real key. The no-key line and -1 also untick the modifiers, so none
// stays ticked without a key.
void TDialogKeyCustomize::KeyStep() {
    const bool AnyKey = FPartsListBoxKey->CursorIndex() > 0;
    FPartsCheckUseCustomizeKey->Checked = AnyKey;
    if (!AnyKey) {
        FPartsCheckShift->Checked = FPartsCheckCtrl->Checked = FPartsCheckAlt->Checked = false;
    }
    Apply();
}

void TDialogKeyCustomize::Apply() {
    const int32_t L = CurrentLine();
    if (L < 0) return;
    FCustomized = true;
    const int32_t KeyLine = FPartsListBoxKey->CursorIndex();
    String Text = KeyLine >= 0 && KeyLine < FPartsListBoxKey->ItemCount() ? FPartsListBoxKey->GetItemText(KeyLine)
                                                                          : String();
    // Each modifier goes in front of the text so far: F5 with all three ticked becomes
    // Alt+Ctrl+Shift+F5.
    if (FPartsCheckShift->Checked) Text = u"Shift+" + Text;
    if (FPartsCheckCtrl->Checked) Text = u"Ctrl+" + Text;
    if (FPartsCheckAlt->Checked) Text = u"Alt+" + Text;
    const TShortCut Shortcut = KeyLine > 0 ? TextToShortCutEx(Text) : TShortCut(0);
    const String Name = FCommandNameTexts->Strings(L);
    const int32_t E = EntryOf(Name);
    const bool UseDefault = FPartsCheckUseDefaultKey->Checked;
    if (E >= 0 && KeyLine <= 0) {
        DeleteEntry(E);
    } else if (E < 0) {
        // Without a key there is nothing to assign: a modifier alone makes no entry, which
        // would otherwise be one whose keys do not differ from the built-in ones.
        if (KeyLine > 0) {
            RKeyData Entry;
            Entry.CommandName = Name;
            Entry.Shortcut = Shortcut;
            Entry.UseDefaultKey = UseDefault;
            FKeyDatas.push_back(Entry);
        }
    } else {
        FKeyDatas[static_cast<size_t>(E)].Shortcut = Shortcut;
        FKeyDatas[static_cast<size_t>(E)].UseDefaultKey = UseDefault;
    }
    RefreshList();
    FormPaintCue();
}

// A name without a line, such as a command with no caption, changes nothing. CommandStep is called
// explicitly, so loading the parts does not depend on the cursor having moved.
void TDialogKeyCustomize::SelectCommand(const String& CommandName) {
    const int32_t L = FCommandNameTexts->IndexOf(CommandName);
    if (L < 0) return;
    FPartsListBoxCommand->SetCursorIndex(L);
    FPartsListBoxCommand->AdjustScroll(true);
    CommandStep();
}

// The key list is filled before CommandStep, which looks up an entry's key in it, and the command
// list before its width is measured. Any result but OK returns before KeyDatas is written.
bool TDialogKeyCustomize::ExecuteDialogKeyCustomize(const ACommandItem& CommandItems, AKeyData& KeyDatas) {
    FCommandItems = CommandItems;
    FKeyDatas = KeyDatas;
    FCustomized = false;
    FPartsListBoxKey->ReflectOption(lkListSelect, nullptr, KeyCustomizeKeyCommaText(), String(), 0, {});
    FPartsListBoxCommand->SetCursorIndex(-1);
    RefreshList();
    // Wide enough for the longest command name beside its keys (they were cut off at 700), at
    // most nine tenths of the screen.
    // Beside the list: its left margin, the button column and its margins (the buttons' width is
    // fitted to "キャンセル" at layout: room for it is kept here).
    const int32_t Around = TopPartsX + 2 * ButtonMarginX + std::max(ButtonWidth, ScreenDpiScale(140));
    int32_t Width96 = std::max(700, ScreenDpiUnscale(FPartsListBoxCommand->ItemsDrawWidth() + Around));
    // A monitor 1920 wide limits the dialog to 1728 pixels, unscaled to 96 dpi. The inner max
    // keeps the limit from falling below 700, and a width of 0 skips it.
    if (const RDim Monitor = GetPrimaryMonitorDim(); Monitor.Width > 0)
        Width96 = std::min(Width96, std::max(700, ScreenDpiUnscale(Monitor.Width * 9 / 10)));
    DialogWidth96Dpi = Width96;
    FPartsListBoxCommand->SetCursorIndex(0);
    CommandStep();
    if (ExecuteDialog(FPartsListBoxCommand->PartsIndex) != mrOk) return false;
    KeyDatas = FKeyDatas;
    return true;
}
