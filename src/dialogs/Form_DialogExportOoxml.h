/*
 * Declares a form that edits an export file name and an option record in place. One execute call
 * takes both by non-const reference. The load half takes them const, and the store half is const
 * on the dialog and writes only through its references. The overrides hook the dialog into
 * TFormDialog for the first button's state, styling, layout and painting. The part pointers and
 * two frame rectangles are the state kept between those calls.
 */
#pragma once
// The DOCX export dialog: the output file (shown, browsed, handed back), the template format and
// font, the pages to write with the front-matter choice, and the settings of script templates
// (offered only when the format is a script's).

#include "base/Unit_IniText.h"
#include "dialogs/Form_Dialog.h"

// Forward declarations are enough here, because the header only holds or passes pointers and
// references to these classes.
class TPartsCheck;
class TPartsEditFileName;
class TPartsEditNumber;
class TPartsLabelDrop;
class TStringList;

class TDialogExportOoxml : public TFormDialog {
public:
    explicit TDialogExportOoxml(TForm* AOwner);

    // The format list comes by reference and so must exist, while the font list is a pointer and
    // can be null in the signature.
    bool ExecuteDialogExportOoxml(String& FileNameWithPathWithExt, const TStringList& OoxmlFormatList,
                                  const TStringList* FontNameList, RDialogExportOoxmlOption& Option);

    void LoadOption(const String& FileNameWithPathWithExt, const TStringList& OoxmlFormatList,
                    const TStringList* FontNameList, const RDialogExportOoxmlOption& Option);
    void StoreOption(String& FileNameWithPathWithExt, RDialogExportOoxmlOption& Option) const;
    void RefreshEnable();

    bool GetButton1Enable() override;
    void ReflectCust() override;
    void FormResize(int32_t W, int32_t H) override;
    void FormPaintFront() override;

    // The accessors hand out the dialog's own part pointers, not copies, so a change made through
    // them shows in the dialog.
    TPartsEditFileName* ExportFileName() const { return FPartsEditExportFileName; }
    TPartsLabelDrop* FormatName() const { return FPartsOoxmlFormatName; }
    TPartsLabelDrop* FontName() const { return FPartsOoxmlFontName; }
    TPartsLabelDrop* ExportStatus() const { return FPartsExportStatus; }
    TPartsLabelDrop* SceneNumberKind() const { return FPartsSceneNumberKind; }
    TPartsCheck* DateCheck() const { return FPartsCheckDate; }
    TPartsCheck* CoverCheck() const { return FPartsCheckCover; }
    TPartsEditNumber* IndentHashira() const { return FPartsEditNumberIndentHashira; }
    bool IsScenario() const { return FIsScenario; }

private:
    // Each pointer starts as null, so code that runs before the parts are created can test for
    // that.
    TPartsEditFileName* FPartsEditExportFileName = nullptr;
    TPartsCheck* FPartsCheckOpenFile = nullptr;
    TPartsLabelDrop* FPartsOoxmlFormatName = nullptr;
    TPartsLabelDrop* FPartsOoxmlFontName = nullptr;
    TPartsLabelDrop* FPartsExportStatus = nullptr;
    TPartsCheck* FPartsCheckCover = nullptr;
    TPartsCheck* FPartsCheckDate = nullptr;
    TPartsCheck* FPartsCheckSynopsis = nullptr;
    TPartsCheck* FPartsCheckCharacter = nullptr;
    TRect FFrameIntroRect;
    TPartsLabelDrop* FPartsSceneNumberKind = nullptr;
    TPartsEditNumber* FPartsEditNumberIndentHashira = nullptr;
    TPartsEditNumber* FPartsEditNumberIndentTogaki = nullptr;
    TPartsEditNumber* FPartsEditNumberIndentSerifu = nullptr;
    TPartsCheck* FPartsCheckHashiraNextNoEmptyParagraph = nullptr;
    TPartsCheck* FPartsCheckSerifuNameRestore = nullptr;
    TRect FFrameScenarioRect;
    bool FIsScenario = false;
};
