#pragma once
// The dialogs that ask for one value (an error report, a choice from a list, a number, a line of
// text, several lines of text) and the read-only list of name/value lines that the statistics
// and version dialogs build on. Each is made once by the facade and keeps its parts between
// runs; every run sets the contents it uses.
//
// A var argument is written back only when the dialog ends with OK: a cancelled number or list
// dialog leaves the caller's value as it was.

#include <cstdint>
#include <memory>

#include "dialogs/Form_Dialog.h"

class TPartsEditDrop;
class TPartsEditNumber;
class TPartsListBox;
class TPartsMemo;
class TStringList;

// The error report: the message with the error, a memo for the user's account of it.
class TDialogError : public TFormDialog {
public:
    explicit TDialogError(TForm* AOwner);
    // True on OK with a non-empty report; BugReport then holds it (else it is emptied).
    bool ExecuteDialogError(const String& ErrorStatusMes, String& BugReport);

    bool GetMouseDoubleClickEnable(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void FormResize(int32_t Width, int32_t Height) override;
    void FormKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;
    void ReflectCust() override;

    TPartsMemo* PartsMemo() const { return FPartsMemo; }

protected:
    TDialogError(TForm* AOwner, const String& ClassName);
    TPartsMemo* FPartsMemo = nullptr;
};

// Several lines of text: the error dialog's memo without the error.
class TDialogMemo : public TDialogError {
public:
    explicit TDialogMemo(TForm* AOwner);
    // True on OK when the text changed; Text is then the new text.
    bool ExecuteDialogMemoText(const RDialogInfo& DialogInfo, String& Text);
    // The same on the lines of Texts.
    bool ExecuteDialogMemo(const RDialogInfo& DialogInfo, TStringList& Texts);
};

class TDialogListBox : public TFormDialog {
public:
    explicit TDialogListBox(TForm* AOwner);
    // A choice among DialogInfo.ItemTexts; on OK ASelectIndex is the chosen row.
    bool ExecuteDialogListBox(const RDialogInfo& DialogInfo, int32_t& ASelectIndex);
    // The same among the items of DialogInfo.ItemCommaText.
    bool ExecuteDialogListBoxCommaText(const RDialogInfo& DialogInfo, int32_t& ASelectIndex);

    void FormResize(int32_t Width, int32_t Height) override;
    void FormMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;

    TPartsListBox* PartsListBox() const { return FPartsListBox; }

private:
    TPartsListBox* FPartsListBox = nullptr;
};

class TDialogNumber : public TFormDialog {
public:
    explicit TDialogNumber(TForm* AOwner);
    // On OK NumberSingle is the entered value. OK takes only a number, and with the info's
    // limits only one inside them: anything else is refused with a message under the field.
    bool ExecuteDialogNumber(const RDialogInfo& DialogInfo, float& NumberSingle);

    void FormResize(int32_t Width, int32_t Height) override;
    void FormPaintFront() override;
    void ReflectCust() override;
    bool AcceptButton1() override;

    TPartsEditNumber* PartsEditNumber() const { return FPartsEditNumber; }
    // Why the last OK was refused; empty while the typed text was not refused.
    const String& Refusal() const { return FRefusal; }

private:
    TPartsEditNumber* FPartsEditNumber = nullptr;
    bool FLimited = false;
    double FMin = 0, FMax = 0;
    String FRefusal;
};

class TDialogString : public TFormDialog {
public:
    explicit TDialogString(TForm* AOwner);
    // One line with its history (HistoryTexts may be null: no drop button); three quarters of
    // the width when WindowWidthShort. True on OK with a non-empty text, which AText then holds.
    bool ExecuteDialogString(const RDialogInfo& DialogInfo, bool WindowWidthShort, const TStringList* HistoryTexts,
                             String& AText);
    // A secret on one line: shown only as "●", no history, nothing copied out; the part forgets
    // the text (and its undo steps) when the dialog ends.
    bool ExecuteDialogStringMasked(const RDialogInfo& DialogInfo, String& AText);

    void FormResize(int32_t Width, int32_t Height) override;
    void ReflectCust() override;
    bool GetButton1Enable() override;

    TPartsEditDrop* PartsEditDrop() const { return FPartsEditDrop; }

private:
    TPartsEditDrop* FPartsEditDrop = nullptr;
};

// A read-only list of name/value lines ("name|value").
class TDialogValue : public TFormDialog {
public:
    explicit TDialogValue(TForm* AOwner, const String& ClassName = u"TDialogValue");
    ~TDialogValue() override;

    // Line Index of the list; the base gives two empty texts.
    virtual void GetValueText(int32_t Index, String& Name, String& Value);

    // The lines of AItemTexts; true for OK and Yes.
    bool ExecuteDialogValueCommaText(const RDialogInfo& DialogInfo, const TStringList& AItemTexts,
                                     TDialogButtonKind ADialogButtonKind);

    void FormResize(int32_t Width, int32_t Height) override;
    void FormPaintFront() override;

    TPartsListBox* PartsListBox() const { return FPartsListBox; }

protected:
    // ValueCount lines from GetValueText.
    bool ExecuteDialogValue(const RDialogInfo& DialogInfo, int32_t ValueCount, TDialogButtonKind ADialogButtonKind);

    TPartsListBox* FPartsListBox = nullptr;
    std::unique_ptr<TStringList> FItemTexts;
    int32_t FValueCount = 0;
    String FTitle;
    String FTitleComment;

private:
    bool ExecuteDialogValueTexts(const RDialogInfo& DialogInfo, const TStringList& Texts,
                                 TDialogButtonKind ADialogButtonKind);
    void PlaceList(int32_t Height);
};
