// A closed further window is hidden and removed from the list at the close query; when its close
// is complete the manager frees it after the current event (its window first, then the form with
// its timers and parts), so no handler runs on a freed form. A new window takes the active
// window's client rectangle moved right and down by the frame height (outer Height -
// ClientHeight); it has no frame of its own before the desktop shows it, so the active window's
// frame stands for its own until then.
//
// The desktop may activate a window once more on its way out: SetActive ignores a window that is
// neither the main form nor in the list (IsOpenForm), so ActiveForm stays an open window and
// AddForm keeps working.
//
// There is no application window here, so nothing is hidden from the task bar and minimising the
// main form minimises only it. The desktop's shut-down query is not wired (SetWindowsOsClosing is
// there for it).
//
// The editor form's own activation hook ignores such a window too, so the application's current
// window stays an open one.

#include "parts/Form_Sdi.h"

#include <algorithm>

#include "base/All_FileProcess.h"
#include "drawing/All_Screen.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_String.h"

TSdiManager* SdiManager = nullptr;

// --- TFormSdi -------------------------------------------------------------------------------------

TFormSdi::TFormSdi(TForm* AOwner, const String& ClassName) : TFormParts(AOwner, ClassName) {}

TFormSdi::~TFormSdi() {
    if (SdiManager) {
        if (SdiManager->MainForm() == this) SdiManager->SetMainForm(nullptr);
        if (SdiManager->ActiveForm() == this) SdiManager->SetActive(nullptr);
    }
    DestroyWindow();
}

int32_t TFormSdi::SdiFormIndex() const {
    if (!SdiManager || !SdiManager->MainForm() || SdiManager->MainForm() == this) return 0;
    const int32_t place = SdiManager->SubFormPlace(this);
    return place < 0 ? SdiManager->FormCount() : place + 1;
}

void TFormSdi::FormActivate() {
    if (SdiManager) SdiManager->SetActive(this);
    TFormParts::FormActivate();
}

bool TFormSdi::WindowCloseQuery() {
    if (FWindowsOsClosing || All_IsTerminated()) return true;
    return SdiManager ? SdiManager->CloseForm(this) : true;
}

void TFormSdi::WindowClosed() {
    if (SdiManager && SdiManager->MainForm() != this) SdiManager->FormClosed(this);
}

// --- TSdiManager ----------------------------------------------------------------------------------

TSdiManager::TSdiManager(TFormTypeClass SdiFormClass) : FFormClass(std::move(SdiFormClass)) {
    OnTerminate = [] { All_TerminateApplication(); };
    if (!SdiManager) SdiManager = this;
}

TSdiManager::~TSdiManager() {
    // The forms still open go first, while the manager they ask is still there.
    FSubFormList.clear();
    FOwnedForms.clear();
    if (SdiManager == this) SdiManager = nullptr;
}

int32_t TSdiManager::FormCount() const {
    return static_cast<int32_t>(FSubFormList.size()) + (FMainForm && FMainForm->Visible() ? 1 : 0);
}

TFormSdi* TSdiManager::GerSdiForm(int32_t FormIndex) const {
    if (FormIndex < 0 || FormIndex >= FormCount()) return nullptr;
    if (FMainForm && FMainForm->Visible()) {
        if (FormIndex == 0) return FMainForm;
        return FSubFormList[static_cast<size_t>(FormIndex - 1)];
    }
    return FSubFormList[static_cast<size_t>(FormIndex)];
}

int32_t TSdiManager::SubFormPlace(const TFormSdi* Form) const {
    const auto it = std::find(FSubFormList.begin(), FSubFormList.end(), Form);
    return it == FSubFormList.end() ? -1 : static_cast<int32_t>(it - FSubFormList.begin());
}

bool TSdiManager::IsOpenForm(const TFormSdi* Form) const {
    return Form && (Form == FMainForm || SubFormPlace(Form) >= 0);
}

void TSdiManager::SetActive(TFormSdi* Form) {
    if (Form && !IsOpenForm(Form)) return;
    FActiveForm = Form;
    if (!Form) return;
    for (int32_t i = 0; i < FormCount(); ++i)
        if (GerSdiForm(i) == Form) FFormIndex = i;
}

void TSdiManager::AddForm(bool ExecuteShow) {
    if (!FActiveForm) return;
    const TFormSdi* from = FActiveForm;
    // Placed by client rectangles: a window not yet shown has no frame, so outer bounds given to
    // it would become its client size and its client position.
    const TPoint origin = from->ClientToScreen(TPoint{0, 0});
    const int32_t width = from->ClientWidth(), height = from->ClientHeight();
    const int32_t fromFrame = from->Height() - from->ClientHeight();
    std::unique_ptr<TForm> made = FFormClass(nullptr);
    auto* form = dynamic_cast<TFormSdi*>(made.get());
    if (!form) return;
    made.release();
    FOwnedForms.emplace_back(form);
    FSubFormList.push_back(form);
    FActiveForm = form;
    FFormIndex = FormCount() - 1;
    // Right and down by the new window's caption and frame; until the desktop frames it, the
    // active window's frame stands for it (the editor's windows all get the same one).
    const int32_t ownFrame = form->Height() - form->ClientHeight();
    const int32_t offset = ownFrame > 0 ? ownFrame : fromFrame;
    SetFormBounds(form->Handle(), origin.X + offset, origin.Y + offset, width, height);
    MakeFormFullyVisible(form->Handle());
    form->Name = u"Form" + IntToStr(FNextFormNumber++);
    if (ExecuteShow) form->Show();
}

bool TSdiManager::CloseForm(TFormSdi* Form) {
    if (!Form) return true;
    bool result = true;
    if (Form == FMainForm) {
        if (!FSubFormList.empty()) {
            Form->Hide();
            result = false;
        } else {
            OnTerminate();
        }
    } else {
        Form->Hide();
        std::erase(FSubFormList, Form);
        if (FormCount() == 0) OnTerminate();
    }
    FFormIndex = FormCount() - 1;
    if (FFormIndex >= 0) FActiveForm = GerSdiForm(FFormIndex);
    return result;
}

void TSdiManager::FormClosed(TFormSdi* Form) {
    const auto it = std::find_if(FOwnedForms.begin(), FOwnedForms.end(),
                                 [Form](const std::unique_ptr<TFormSdi>& f) { return f.get() == Form; });
    if (it == FOwnedForms.end() || SubFormPlace(Form) >= 0) return;
    if (FActiveForm == Form) FActiveForm = nullptr;
    // After the event that closed it: the window goes first, then the form with its timers.
    Vcl_QueueCall([Form] {
        if (SdiManager) SdiManager->FreeClosedForm(Form);
    });
}

void TSdiManager::FreeClosedForm(TFormSdi* Form) {
    const auto found = std::find_if(FOwnedForms.begin(), FOwnedForms.end(),
                                    [Form](const std::unique_ptr<TFormSdi>& f) { return f.get() == Form; });
    if (found == FOwnedForms.end() || SubFormPlace(Form) >= 0) return;
    (*found)->DestroyWindow();
    FOwnedForms.erase(found);
}

void TSdiManager::ChangeForm(int32_t FormIndex) {
    if (FormIndex < 0 || FormIndex >= FormCount()) return;
    FFormIndex = FormIndex;
    FActiveForm = GerSdiForm(FormIndex);
    FActiveForm->Show();
    // A minimised window comes back: choosing it from the window list is the way back to it.
    FActiveForm->Restore();
    FActiveForm->BringToFront();
}
