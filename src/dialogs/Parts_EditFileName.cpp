// The folder the field uses is the folder it shows. A name typed or set without "/" keeps the held
// folder and its "場所：" line, so an output never lands in the current folder; a typed text holding
// "/" is a path of its own (the held folder dropped); a set text holding "/" is split into folder
// and name. The output fields (print, PDF, DOCX, image, the comparison's result) browse with the
// save dialog; a field without a name proposes none.

#include "dialogs/Parts_EditFileName.h"

#include "base/All_File.h"
#include "base/Unit_Str.h"
#include "dialogs/Form_Execute.h"
#include "dialogs/Parts_EditPath.h"
#include "dialogs/Unit_DialogRule.h"
#include "drawing/All_Draw.h"
#include "parts/Form_Base.h"

namespace {
const Char* const FilePathLabel = u"場所： ";
}

TPartsEditFileName::TPartsEditFileName(TFormBase* Form) : TPartsEditDrop(Form) {
    SetButtonVisible(ebkOutRight, true);
    SetButtonIconStr(ebkOutRight, String(1, PartsEditBrowseGlyph));
    SetButtonVisible(ebkInRight, false);
    Caption = u"ファイル名";
    Button(ebkOutRight).OnMouseClick = [this] { BrowseClick(); };
}

void TPartsEditFileName::ReflectCust() {
    FCust.FontName = u"BIZ UDゴシック";
    FCust.HalfLineSpaceRatio = 0.4f;
}

void TPartsEditFileName::SetFilePath(const String& Value) {
    FFilePath = All_IncludePathDelimiter(Value);
    FFilePathText = FFilePath.empty() ? String() : String(FilePathLabel);
}

void TPartsEditFileName::SetText(const String& Value) {
    String Name = Value;
    if (IsUrlText(Value)) {
        SetFilePath(u"");
    } else if (Value.find(u'/') != String::npos) {
        SetFilePath(All_FilePath(Value));
        Name = All_FileNameWithoutPathWithExt(Value);
    } else {
        SetFilePath(FFilePath);
    }
    FIsTextSeting = true;
    TPartsEditDrop::SetText(Name);
    FIsTextSeting = false;
}

void TPartsEditFileName::TextEdited() {
    if (FIsTextSeting) return;
    if (Text().find(u'/') != String::npos) SetFilePath(u"");
}

bool TPartsEditFileName::HasFolder() const {
    return !Text().empty() && All_IsPathWithDelimiter(All_FilePath(FileNameWithPath()));
}

void TPartsEditFileName::SetFileKind(TFileKind Value) {
    if (Value == FFileKind) return;
    FFileKind = Value;
    FDefaultExt = FileKindDefaultExt(Value, FDefaultExt);
}

void TPartsEditFileName::BrowseClick() {
    String Chosen;
    if (OutputFile) {
        // The open dialog takes only files that exist, so a new export could not be named there.
        String Full = FileNameWithPath();
        if (All_FilePath(Full).empty()) Full = All_DocumentPath(true) + Full;
        // A name typed without extension gets the kind's own ("pic" exported as PNG is pic.png).
        Chosen = ExecuteSaveDialog(u"ファイルの選択", Full, FileKindFilter(FFileKind), OutputFileKindExt(FFileKind));
    } else {
        Chosen = ExecuteOpenDialog(u"ファイルの選択", FFilePath, FileKindFilter(FFileKind), FDefaultExt);
    }
    if (!Chosen.empty()) SetText(Chosen);
    ButtonMouseDownHoverClear();
    DoPaintCue();
    if (Form()) Form()->SetFocusForm();
}

void TPartsEditFileName::DrawBody() {
    TPartsEditDrop::DrawBody();
    if (FFilePathText.empty() || !Visible) return;
    const int32_t Y = FAllRect.Bottom + (Active() ? 5 : 4);
    AllDrawTextOut(FFilePathText + FFilePath, EditRect().Left + FCust.HeadSpace, Y, false, u"Arial",
                   FCust.ThreeQuartersFontHeight, FCust.HalfColor, 1.0f);
}

void TPartsEditFileName::GetHintWindowPosition(TPoint P, TPoint Q, RHintInfo& HintInfo) {
    TPartsEditDrop::GetHintWindowPosition(P, Q, HintInfo);
    if (HintInfo.HintText.empty() && ButtonVisible(ebkOutRight) && IncludeButtonRect(P, ebkOutRight)) {
        HintInfo.HintText = u"参照";
        GetHintWindowPositionByRect(ButtonRect(ebkOutRight), Q, HintInfo);
    }
}
