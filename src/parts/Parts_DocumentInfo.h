#pragma once
// The document-info label as a part of the editor window: a label that shows what its
// TDocumentInfo works out for the bound pane (the text, the frame with its colour and weight, the
// gauge of the deadline kinds) and, at a click, moves on to the next kind.
//
// The label's state and the count live in the document model (TDocumentInfo); this part holds
// one and mirrors its state onto the label each time it draws, so a count that comes back from
// the worker shows at the window's next repaint. The part's colour set is the info's too.
// The window makes the part, shapes it (back shown, rounded) and wires the click to
// ToggleDocumentInfoKind, as for its other labels.

#include <cstdint>

#include "document/Unit_DocumentInfo.h"
#include "parts/Parts_Label.h"

class TPartsDocumentInfo : public TPartsLabel {
public:
    explicit TPartsDocumentInfo(TFormBase* Form);

    TDocumentInfo& Info() { return FInfo; }
    const TDocumentInfo& Info() const { return FInfo; }

    // The info's operations, on the part's colour set, with the label brought up to date.
    void RefreshDocumentInfo();
    void ToggleDocumentInfoKind();
    void ClearLabel();
    int32_t GetPartsWidth();
    // Text, frame and gauge of the label from the info's state.
    void ReflectDocumentInfo();

    void ReflectCust() override;
    void DrawBody() override;
    // A press reaches the label only while a pane is bound and the kind is not dikAll.
    void PartsMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;

private:
    void SyncCust() { FInfo.FCust = FCust; }

    TDocumentInfo FInfo;
};
