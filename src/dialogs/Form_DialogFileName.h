#pragma once
// A message or question about one file: under the message, the file's name, its folder (wrapped
// at "/" when long) and, when asked, its size.

#include "dialogs/Form_Dialog.h"

class TDialogFileName : public TFormDialog {
public:
    explicit TDialogFileName(TForm* AOwner);

    TModalResult ExecuteDialogConfirmFileName(const String& AMes, const String& AFileNameWithPathWithExt,
                                              TDialogButtonKind ADialogButtonKind, bool ASizeVisible);
    void ExecuteDialogMessageFileName(const String& AMes, const String& AFileNameWithPathWithExt, bool ASizeVisible);

    // Everything the run sets before the modal run (message, rows, width and height).
    void PrepareFileName(const String& AMes, const String& AFileNameWithPathWithExt,
                         TDialogButtonKind ADialogButtonKind, bool ASizeVisible);

    int32_t GetTextWidth(const String& Text) override;
    void FormPaintFront() override;

    const String& ShownName() const { return FFileNameWithoutPathWithExt; }
    const String& ShownPath() const { return FPath; }
    int32_t PathLineCount() const { return FPathLineCount; }
    const String& SizeText() const { return FSize; }
    // Where the name, folder and size values are drawn from the left.
    int32_t ValueLeft();

private:
    String FFileNameWithoutPathWithExt;
    String FPath;
    int32_t FPathLineCount = 1;
    String FSize;
    bool FSizeVisible = false;
    String FCalcMes;
};
