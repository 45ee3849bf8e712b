// The part mirrors the info's caption, frame, colour and weight, percentage and graph flag onto
// the label each time it draws, since the worker's count reaches the info between two paints, and
// after its own refresh, toggle and clear. The colour set is the info's (copied before each of the
// info's operations and in ReflectCust), so the accent colour and the width by kind follow
// SetCust. A press reaches the label only while a pane is bound and the kind is not dikAll.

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
