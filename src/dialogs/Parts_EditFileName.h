#pragma once
// The file-name field of the dialogs: the edit shows the name alone and keeps the folder apart,
// drawn under the field as "場所： " + folder. The folder the field uses is always the folder it
// shows: a name typed or set without "/" keeps it (and its line), a text holding "/" brings its
// own folder (set) or stands alone (typed); a web address stands whole. A browse button opens the open dialog filtered by the
// field's file kind, starting in the shown folder.

#include "base/Unit_Type.h"
#include "parts/Parts_EditDrop.h"

class TPartsEditFileName : public TPartsEditDrop {
public:
    explicit TPartsEditFileName(TFormBase* Form);

    void ReflectCust() override;
    void DrawBody() override;
    void GetHintWindowPosition(TPoint HintPointOnWindow, TPoint HintPointOnScreen, RHintInfo& HintInfo) override;
    // A full name goes into folder and name; a bare name keeps the folder held; a web address
    // stands whole.
    void SetText(const String& Value) override;
    // A typed change: a text holding "/" drops the held folder (it is a path of its own).
    void TextEdited() override;

    // The browse button: the open dialog (the save dialog for an output field); a chosen file
    // becomes the text (its folder split off).
    void BrowseClick();
    // The field names a file to be written: browsing must accept a name that does not exist yet,
    // so it asks with the save dialog (it never confirms an overwrite; the export does).
    bool OutputFile = false;

    const String& FilePath() const { return FFilePath; }
    // The folder with "/" added, or empty; the folder line shows it.
    void SetFilePath(const String& Value);
    String FileName() const { return Text(); }
    String FileNameWithPath() const { return FFilePath + Text(); }
    // A name with a folder to write to (held, or in a typed path).
    bool HasFolder() const;
    TFileKind FileKind() const { return FFileKind; }
    void SetFileKind(TFileKind Value);
    const String& DefaultExt() const { return FDefaultExt; }
    const String& FilePathText() const { return FFilePathText; }

private:
    TFileKind FFileKind = fkTxt;
    String FFilePath;
    String FDefaultExt;
    String FFilePathText;
    bool FIsTextSeting = false;
};
