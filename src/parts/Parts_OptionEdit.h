#pragma once
// TPartsOptionEdit: the editor of one option under the settings bar's option list. It shows the
// option's display name as a title, one control chosen by the value kind, and the option's hint,
// and reports every accepted change through OnOptionEditChanged:
//   - Boolean, Integer, Single, colour, string and line property: a number-and-drop edit. With a
//     choice list the drop list picks the value; a number or a text without a list is typed and
//     applied with the apply button (enabled only while the typed value differs); a colour or a
//     line property also opens its dialog through the dialog button;
//   - text list: a memo, applied with the "適用" label while it differs from the stored list.
// Percentages (unit "％") are shown and typed in per cent and stored as ratios; point sizes show
// one decimal. A choice of the paper size list is reported as the paper's id, not its place in
// the printer's list.
//
// The part owns its children (edit, memo, label) and routes the mouse and keys to the visible one.
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "base/Unit_Color.h"
#include "base/Unit_Value.h"
#include "parts/Parts_Base.h"
#include "settings/Edit_OptionIndex.h"

class TPartsEditNumber;
class TPartsMemo;
class TPartsLabel;

using EOptionEditChanged = std::function<void(TOptionIndex OptionIndex, const RValue& Value,
                                              const AGridColor& ColorRegular, const AGridColor& ColorHistory)>;

// Asks the writer for a new colour (Value.Kind 3) or line property (Value.Kind 5) of the option
// named Name, in a dialog owned by Owner, with the colours of its palettes; true when one was
// chosen, Value then holding it. The window supplies it: a part opens no dialog itself.
using EOptionEditAsk = std::function<bool(TForm* Owner, const String& Name, RValue& Value, AGridColor& ColorRegular,
                                          AGridColor& ColorHistory)>;

class TPartsOptionEdit : public TPartsBase {
public:
    explicit TPartsOptionEdit(TFormBase* Form);
    ~TPartsOptionEdit() override;

    // Loads an option: its value, its default (kept, not shown), its choices (the descriptor's when
    // empty) and, for a colour, the colours of its choice list (entry 0 is always "no colour").
    void ReflectOptionItemIndex(TOptionIndex OptionIndex, const RValue& Value, const RValue& DefaultValue,
                                const String& ListCommaText, const AColor& ListColors);
    // This part and its inner control become active.
    void Activate();

    // What the controls do (the edit's buttons and the label call them; public for the owner's
    // key routing and for tests).
    // The apply button: the typed number or text becomes the value and the event is raised.
    void Apply();
    bool ApplyEnabled() const;
    // Entry Index of the drop list chosen.
    void ChooseDropEntry(int32_t Index);
    // The dialog button of a colour or a line property (through OnAsk); Cancel changes nothing.
    void OpenDialog();
    // The memo's "適用" label.
    void ApplyMemo();
    bool MemoApplyEnabled() const;

    // The title of the line-property dialog for an option's display name: without its last two
    // characters, with ページ→頁, 区切り→区切, 見出し→見出, キーワード→鍵語, メールアドレス→電子住所,
    // カーソル→遊標, and every の removed.
    static String LinePropertyDialogTitle(const String& DisplayName);

    // --- Overridden operations.
    void ReflectCust() override;
    void ReflectAllRect(const TRect& AAllRect) override;
    void DrawBody() override;
    bool GetMouseDoubleClickEnable(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsChangeCursor(TShiftState Shift, TPoint P, TPoint Q, TCursor& MouseCursor) override;
    void PartsMouseDoubleClick(TPoint P, TPoint Q) override;
    void PartsMouseDrag(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void PartsMouseWheel(TShiftState Shift, int32_t WheelDelta, TPoint P, TPoint Q) override;
    void PartsKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;
    void PartsKeyUp(uint16_t Key, TShiftState Shift) override;
    void PartsImeStart(void* Handle) override;
    void PartsImeExecute(void* Handle) override;
    void PartsImeEnd(void* Handle) override;

    // --- Properties.
    TPartsEditNumber* PartsEditNumber() const { return FPartsEditNumber.get(); }
    TPartsMemo* PartsMemo() const { return FPartsMemo.get(); }
    TPartsLabel* PartsLabelReflect() const { return FPartsLebelReflect.get(); }
    TOptionIndex OptionIndex() const { return FOptionIndex; }
    const RValue& Value() const { return FValue; }
    const String& HintText() const { return FHintText; }
    const TRect& TitleRect() const { return FTitleRect; }
    const TRect& BodyRect() const { return FBodyRect; }
    const TRect& HintRect() const { return FHintRect; }
    // The line under the field that says the stored paper is not offered (empty otherwise).
    const TRect& NoticeRect() const { return FNoticeRect; }
    AGridColor ColorRegular{}, ColorHistory{};
    TAlphaColor NormalBackColor = 0;
    EOptionEditChanged OnOptionEditChanged;
    EOptionEditAsk OnAsk;

private:
    void ReloadControls();
    // The child that takes the mouse and keys: the memo for a text list, else the edit.
    TPartsBase* Inner() const;
    // The typed number (Integer or Single as stored) with the current value as fallback.
    RValue TypedValue() const;
    void Changed();
    // The edit's pre-draw: the sample of a colour or a line property in place of the text.
    void DrawSample(const TRect& EditAllRect, bool& DrawDone);

    std::unique_ptr<TPartsEditNumber> FPartsEditNumber;
    std::unique_ptr<TPartsMemo> FPartsMemo;
    std::unique_ptr<TPartsLabel> FPartsLebelReflect;
    TOptionIndex FOptionIndex = TOptionIndex(0);
    RValue FValue;
    TRect FTitleRect{}, FBodyRect{}, FHintRect{}, FNoticeRect{};
    String FNoticeText;
    int32_t FMargin = 8;
    String FHintText;
    bool FPartsUpdating = false;
    RValue FDefaultValue;
    String FListCommaText;
    String FUnitStr;
    AColor FListColors;
    bool FApplyVisible = false;
    bool FDialogVisible = false;
};
