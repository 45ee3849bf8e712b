#pragma once
// Several top-level editor windows at once, each with its own task-bar entry.
//
// TFormSdi is the parts form the editor form derives from. TSdiManager keeps the main form and
// the further windows, opens new ones, closes them (the main form is only hidden while others
// remain; the program ends when the last visible window closes), activates one by index and
// counts them. A closed further window is freed once its close is complete, its window first.
//
// Two numberings: window numbering (GerSdiForm, FormIndex) counts the main form as 0 only while
// it is visible; SdiFormIndex is 0 for the main form and 1 + the place in the list for the
// others, whatever is visible.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Unit_Type.h"
#include "parts/Form_Parts.h"

class TFormSdi : public TFormParts {
public:
    explicit TFormSdi(TForm* AOwner, const String& ClassName = u"TFormSdi");
    ~TFormSdi() override;

    // 0 for the main form (or without one); else 1 + the place in the list, FormCount when absent.
    int32_t SdiFormIndex() const;
    // The desktop session ends: every close is allowed.
    void SetWindowsOsClosing(bool Value) { FWindowsOsClosing = Value; }

    void FormActivate() override;

protected:
    bool WindowCloseQuery() override;
    void WindowClosed() override;

private:
    bool FWindowsOsClosing = false;
};

class TSdiManager {
public:
    explicit TSdiManager(TFormTypeClass SdiFormClass);
    ~TSdiManager();

    // The main form, made by the program start (not owned here).
    TFormSdi* MainForm() const { return FMainForm; }
    void SetMainForm(TFormSdi* Form) { FMainForm = Form; }
    void AddForm(bool ExecuteShow);
    void ChangeForm(int32_t FormIndex);
    // Decides and performs a close; true when the window may close.
    bool CloseForm(TFormSdi* Form);
    TFormSdi* GerSdiForm(int32_t FormIndex) const;
    int32_t FormCount() const;
    TFormSdi* ActiveForm() const { return FActiveForm; }
    int32_t FormIndex() const { return FFormIndex; }
    // The place of a further window in the list; -1 when it is not there.
    int32_t SubFormPlace(const TFormSdi* Form) const;
    // The main form or a further window still in the list (not one whose close went ahead).
    bool IsOpenForm(const TFormSdi* Form) const;
    // Called when a further window's close is complete: it is freed after the current event.
    void FormClosed(TFormSdi* Form);
    void FreeClosedForm(TFormSdi* Form);
    // Form becomes the active window; a window that is no longer open is ignored (its activation
    // can still arrive after its close), so the active window stays one that AddForm can copy.
    void SetActive(TFormSdi* Form);

    // Ends the program; the application's terminate unless a test replaces it.
    std::function<void()> OnTerminate;

private:
    std::vector<TFormSdi*> FSubFormList;
    // The further windows the manager made, until they are freed.
    std::vector<std::unique_ptr<TFormSdi>> FOwnedForms;
    TFormTypeClass FFormClass;
    TFormSdi* FMainForm = nullptr;
    TFormSdi* FActiveForm = nullptr;
    int32_t FFormIndex = -1;
    int32_t FNextFormNumber = 0;
};

// The program's window manager; set while one exists.
extern TSdiManager* SdiManager;
