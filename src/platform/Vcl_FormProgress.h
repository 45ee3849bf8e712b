#pragma once
// The progress window of printing, exports and slow file openings, the system file dialogs and
// the printer's settings dialog.
//
// The progress window is the one window built from ordinary toolkit controls instead of parts: a
// frameless box (416 × 258 at 96 DPI, scaled) with a message, a comment and a cancel button,
// centred on its owner. It is application-modal while shown: the messages its refresh routine
// processes bring user input only to its cancel button. One instance for the whole program,
// created on first use and kept.
//
// The long operation receives the refresh routine (ShowProgress) and calls it between its
// steps: it repaints, processes pending messages and reports whether cancel was pressed. A press
// of cancel only sets the cue; the operation decides when to stop.
//
// File dialogs are the toolkit's: the filter "caption|*.txt;*.md|caption|*.*" becomes name
// filters ("*.*" is every file), DefaultExt the suffix added to a typed name without one. Saving
// never asks about overwriting (the callers ask).
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/Vcl_Types.h"

using EProgressRefresh = std::function<void(const String& MesText, const String& CommentText, bool Done, bool& Cancel)>;

class TFormProgressVCL {
public:
    explicit TFormProgressVCL(void* OwnerWindow);
    ~TFormProgressVCL();
    TFormProgressVCL(const TFormProgressVCL&) = delete;
    TFormProgressVCL& operator=(const TFormProgressVCL&) = delete;

    void Execute();
    // The window the progress centres on (null: the active window).
    void SetOwner(void* OwnerWindow);
    void Hide();
    void RefreshProgress(const String& MesText, const String& CommentText, bool Done, bool& Cancel);
    void SpeedButtonCancelClick() { FCancelCue = true; }
    void ReflectLook(const String& FontName, int32_t FrameWidth, TAlphaColor TextColor, TAlphaColor BackColor);

    // For tests and the opening progress.
    void* Handle() const;
    void* CancelButtonHandle() const;
    bool Visible() const;
    bool CancelVisible() const;
    bool CancelCue() const { return FCancelCue; }
    String MesText() const;
    String CommentText() const;
    void SetTexts(const String& MesText, const String& CommentText, bool CancelVisible);

    struct Impl;

private:
    std::unique_ptr<Impl> FImpl;
    bool FCancelCue = false;
};

// The instance, nullptr before the first ShowProgress.
TFormProgressVCL* ProgressForm();
// Shows the window (made on first use) in the given look and returns its refresh routine.
EProgressRefresh ShowProgress(void* OwnerWindow, const String& FontName, int32_t FrameWidth, TAlphaColor TextColor,
                              TAlphaColor BackColor);
// A slow file opening reports: the two texts, the cancel button hidden (an opening cannot be
// cancelled); nothing before the first ShowProgress.
void RefreshProgressOpenFile(int32_t ElapsedTimeSecond, const String& MesText, const String& CommentText);
// Hides the window when it exists.
void HideProgress();

// --- File dialogs ---------------------------------------------------------------------------------

// The name filters of a "caption|patterns|caption|patterns" filter text.
AString Vcl_FileDialogNameFilters(const String& Filter);

class TFileDialogVCL {
public:
    TFileDialogVCL(bool Save, bool MultiSelect);
    String Title;
    String InitialDir;
    String FileName;
    String Filter;
    int32_t FilterIndex = 1;  // 1-based, as the callers count
    String DefaultExt;        // without the dot
    AString Files;            // the chosen files (several with MultiSelect)
    bool IsSave() const { return FSave; }
    bool MultiSelect() const { return FMultiSelect; }
    // True when the user confirmed; FileName, Files and FilterIndex then hold the choice.
    bool Execute(void* OwnerWindow = nullptr);

private:
    bool FSave;
    bool FMultiSelect;
};

// A new open dialog (several files when MultiSelect) and a new save dialog; the caller owns them.
std::unique_ptr<TFileDialogVCL> CreateOpenDialog(bool MultiSelect);
std::unique_ptr<TFileDialogVCL> CreateSaveDialog();
// The folder picker titled "フォルダーの選択" from Path; Path becomes the chosen folder.
bool SelectFolder(String& Path);
// The settings dialog of the printer of that index, owned by Window (null: the active window).
// The printer becomes current; what is confirmed is kept for its later jobs, a cancel changes
// nothing. An index with no printer shows nothing.
void ShowPrinterProperties(void* Window, int32_t PrinterIndex);
