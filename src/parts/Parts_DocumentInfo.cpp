#include "parts/Parts_DocumentInfo.h"

TPartsDocumentInfo::TPartsDocumentInfo(TFormBase* Form) : TPartsLabel(Form) { SyncCust(); }

void TPartsDocumentInfo::RefreshDocumentInfo() {
    SyncCust();
    FInfo.RefreshDocumentInfo();
    ReflectDocumentInfo();
}

void TPartsDocumentInfo::ToggleDocumentInfoKind() {
    SyncCust();
    FInfo.ToggleDocumentInfoKind();
    ReflectDocumentInfo();
}

void TPartsDocumentInfo::ClearLabel() {
    FInfo.ClearLabel();
    ReflectDocumentInfo();
}

int32_t TPartsDocumentInfo::GetPartsWidth() {
    SyncCust();
    return FInfo.GetPartsWidth();
}

void TPartsDocumentInfo::ReflectDocumentInfo() {
    if (Text() != FInfo.Caption) SetText(FInfo.Caption);
    FrameVisible = FInfo.FFrameVisible;
    FrameColor = FInfo.FFrameColor;
    FrameFat = FInfo.FFrameFat;
    GraphPercent = FInfo.FGraphPercent;
    GraphVisible = FInfo.FGraphVisible;
}

void TPartsDocumentInfo::ReflectCust() { SyncCust(); }

void TPartsDocumentInfo::DrawBody() {
    // The worker's count reaches the info on the main thread between two paints.
    ReflectDocumentInfo();
    TPartsLabel::DrawBody();
}

void TPartsDocumentInfo::PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) {
    if (FInfo.PassesMouseDown()) TPartsLabel::PartsMouseDown(Button, Shift, P, Q);
}
