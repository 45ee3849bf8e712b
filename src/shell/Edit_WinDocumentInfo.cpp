// - Document-information label (`shell/Edit_WinDocumentInfo`, `TWin::DocumentInfoBinding`): the
//   label reads the window and its focused pane through the document model's two small
//   interfaces, implemented here over `TWin` and `TWork`; it is bound again at each
//   `ReflectWinStyleToBars` (a load recounts the whole document) and when another pane is focused
//   (`TWin::ReflectWorkStyle`, which every change of the focused pane runs). A pane announces that it goes
//   (`TWinBase::WorkGone`, from `~TWork`, before its engines are freed) and the label lets go of
//   it; `~TWin` unbinds the label (the form's part, which outlives the window object) before any
//   pane or document goes. A count still coming back from the worker is then dropped by its
//   generation (tests/shell/Edit_WinDocumentInfo_test; `scripts/asan` runs them). Its width
//   (`RWinNow::DocumentInfoWidth`) is taken again when its kind or bound document changes
//   (`TEditParts::ReflectDocumentInfoWidth`), and the bars are laid out again then.

#include "shell/Edit_WinDocumentInfo.h"

#include "document/Edit_TextFile.h"
#include "document/Unit_DocumentInfo.h"
#include "editing/Edit_WorkCaret.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Work.h"
#include "parts/Parts_DocumentInfo.h"
#include "platform/Vcl_StringList.h"
#include "settings/Edit_AppOption.h"
#include "shell/Edit_App.h"
#include "shell/Edit_File.h"
#include "shell/Edit_Win.h"

namespace {

// What the label reads of its window.
class TWinSide : public TDocumentInfoWin {
public:
    explicit TWinSide(TWin* Win) : FWin(Win) {}
    TEditFileOption* FileOption() override {
        TEditTextFile* Doc = FWin->EditFile ? FWin->EditFile->GetTextFile() : nullptr;
        return Doc ? Doc->Option() : nullptr;
    }
    bool Booting() const override { return EditApp && EditApp->Booting(); }
    bool OnlySidebarEditor() const override { return FWin->WinStyle.OnlySidebarEditor; }
    bool ReflectStyleExecuting() const override { return FWin->FReflectStyleExecuting; }
    bool IsBigSizeFile() const override { return FWin->EditFile && FWin->EditFile->IsBigSizeFile(); }
    bool StopDraw() const override { return FWin->StopDraw(); }
    int32_t InputCharCountOneDay() const override { return AppOption().InputCharCountOneDay; }
    bool InputCharCountOneDayEnable() const override { return AppOption().InputCharCountOneDayEnable; }
    void Invalidate() override { FWin->FormPaint(); }
    void ReflectWinStyle() override { FWin->ReflectWinStyle(false, false, false, false, true); }

private:
    TWin* FWin;
};

// What the label reads of the pane it shows.
class TWorkSide : public TDocumentInfoWork {
public:
    explicit TWorkSide(TWork* Work) : FWork(Work) {}
    TWork* Work() const { return FWork; }
    TEditWorkAnalyze* WorkAnalyze() override { return FWork->Analyze.get(); }
    TWorkAnalyzePane* AnalyzePane() override { return FWork; }
    String CaretText() override { return FWork->Caret ? FWork->Caret->Caret().ReadableText(crtkKanji) : String(); }
    bool Selected() override { return FWork->Select && FWork->Select->Selected(); }
    int32_t SelectCharCount() override { return FWork->Select ? FWork->Select->SelectCharCount() : 0; }
    int32_t LineCountInPaper() override { return FWork->Now.LineCountInPaper; }
    bool IsGengko() override { return FWork->Now.IsGengko; }
    bool ShowsGenkoGrid() override { return FWork->Now.GenkoLineVisible; }
    bool IsScenario() override { return FWork->Now.IsScenario; }
    std::unique_ptr<TStringList> ScenarioTexts() override {
        auto Lines = std::make_unique<TStringList>();
        if (FWork->Edit)
            if (const TStringList* Texts = FWork->Edit->GetRestoreTexts(true, true, true, true)) Lines->AddStrings(*Texts);
        return Lines;
    }

private:
    TWork* FWork;
};

}  // namespace

TWinDocumentInfo::TWinDocumentInfo(TWin* Win) : FWin(Win), FWinSide(std::make_unique<TWinSide>(Win)) {}

TWinDocumentInfo::~TWinDocumentInfo() {
    // The label belongs to the form, which outlives the window object.
    if (TPartsDocumentInfo* L = Label()) L->Info().ReflectWin(nullptr);
}

TPartsDocumentInfo* TWinDocumentInfo::Label() const { return dynamic_cast<TPartsDocumentInfo*>(FWin->DocumentInfo); }

const TWork* TWinDocumentInfo::BoundWork() const {
    return FWorkSide ? static_cast<const TWorkSide*>(FWorkSide.get())->Work() : nullptr;
}

void TWinDocumentInfo::ReflectWin() {
    if (TPartsDocumentInfo* L = Label()) L->Info().ReflectWin(FWinSide.get());
}

void TWinDocumentInfo::ReflectWork(TWork* Work, bool RecountAll) {
    TPartsDocumentInfo* L = Label();
    if (!L) return;
    L->Info().ReflectWin(FWinSide.get());
    if (BoundWork() != Work) {
        // The label lets go of the old side before it is replaced.
        L->Info().ReflectWork(nullptr);
        FWorkSide = Work ? std::make_unique<TWorkSide>(Work) : nullptr;
        L->Info().ReflectWork(FWorkSide.get());
    }
    if (!Work) return;
    if (RecountAll && Work->Analyze) Work->Analyze->AllCharCountDone = false;
    L->RefreshDocumentInfo();
}

void TWinDocumentInfo::WorkGone(const TWork* Work) {
    if (!Work || BoundWork() != Work) return;
    if (TPartsDocumentInfo* L = Label()) L->Info().ReflectWork(nullptr);
    FWorkSide.reset();
}
