#pragma once
// The statistics views: read-only name/value lines of the figures gathered for a document and
// for a script, checked by a writer against a deadline.

#include <cstdint>

#include "base/Unit_TypeInfo.h"
#include "dialogs/Form_DialogValue.h"

class TDialogDocumentInfoView : public TDialogValue {
public:
    explicit TDialogDocumentInfoView(TForm* AOwner);
    static constexpr int32_t LineCount = 43;
    void ExecuteDialogDocumentInfoView(const RDocumentInfo& ADocumentInfo);
    // Sets the record without running (tests read the lines).
    void SetDocumentInfo(const RDocumentInfo& ADocumentInfo) { FDocumentInfo = ADocumentInfo; }
    void GetValueText(int32_t Index, String& Name, String& Value) override;

private:
    RDocumentInfo FDocumentInfo;
};

class TDialogScenarioInfoView : public TDialogValue {
public:
    explicit TDialogScenarioInfoView(TForm* AOwner);
    static constexpr int32_t LineCount = 9;
    void ExecuteDialogScenarioInfoView(const RScenarioInfo& AScenarioInfo);
    void SetScenarioInfo(const RScenarioInfo& AScenarioInfo) { FScenarioInfo = AScenarioInfo; }
    void GetValueText(int32_t Index, String& Name, String& Value) override;
    // The script time as drawn large: everything but the last character, and the last one.
    static void SplitScenarioTime(float ScenarioTime, String& Large, String& Small);

    void FormPaintFront() override;

private:
    RScenarioInfo FScenarioInfo;
};
