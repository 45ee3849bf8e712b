#pragma once
// The document's writer name (optionally for every document), title, genre line, numbering and a
// comment, used on cover pages and by the exports. OK needs a writer name.

#include "dialogs/Form_DialogItem.h"

class TPartsCheck;
class TPartsEdit;

class TDialogDocumentInfo : public TDialogItem {
public:
    explicit TDialogDocumentInfo(TForm* AOwner);

    bool ExecuteDialogDocumentInfo(String& WriterName, String& Title, String& Genre, String& Numbering,
                                   String& Comment, bool& WriterNameIsAllDocument);
    // Fills the parts; the index of the part to activate.
    int32_t Load(const String& WriterName, const String& Title, const String& Genre, const String& Numbering,
                 const String& Comment, bool WriterNameIsAllDocument);
    // Writes the values back; true when one differs from what was passed in.
    bool Store(String& WriterName, String& Title, String& Genre, String& Numbering, String& Comment,
               bool& WriterNameIsAllDocument) const;

    bool GetButton1Enable() override;
    void FormResize(int32_t W, int32_t H) override;

    TPartsEdit* WriterName() const { return FPartsEditWriterName; }
    TPartsEdit* Title() const { return FPartsEditTitle; }

private:
    TPartsEdit* FPartsEditWriterName = nullptr;
    TPartsCheck* FPartsCheckWriterNameIsAllDocument = nullptr;
    TPartsEdit* FPartsEditGenre = nullptr;
    TPartsEdit* FPartsEditTitle = nullptr;
    TPartsEdit* FPartsEditNumbering = nullptr;
};
