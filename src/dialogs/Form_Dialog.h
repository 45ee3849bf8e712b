#pragma once
// The base of every dialog of the program and, used directly, the message and confirmation
// dialog: a frameless form of parts, drawn entirely by the program, with a size given in 96-DPI
// pixels and centred on its owner, an optional vertical title, a message, one to three tall
// buttons in the bottom right corner with vertical captions, a close button in the top right
// corner, a short slide-in of the buttons, and the keys Tab, Enter, Shift+Enter and Esc.
//
// A run is modal in a message loop of its own (TForm::ShowModal). The waits of the run (100 ms
// of a pressed button before the result, 200 ms before the slide-in, frames about 16 ms apart)
// are timers of that loop, so a test drives them with the timer test clock. Once a button, a key
// or the close button has chosen a result, further input sets no other one.
//
// Dialogs are made once by the facade (Form_Execute.h), which sets the owner per run: the
// dialog does not depend on the lifetime of the form that first opened it.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/Unit_TypeInfo.h"
#include "dialogs/Form_DialogTypes.h"
#include "parts/Form_Parts.h"

// Written by the settings: the slide-in runs only when enabled, in the chosen kind; the hints of
// a dialog show when DialogHintVisible is on at its run.
extern bool DialogAnimationEnable;
extern TDialogAnimationKind DialogAnimationKind;
extern bool DialogHintVisible;

// The milliseconds a pressed button stays drawn before the result, the pause before the
// slide-in and the time between its frames: the timer's least, so the slide-in goes as fast as
// its frames paint (16 ms apart, a small dialog's buttons crawled for a second and a half, cut
// off by its bottom edge and deaf to clicks meanwhile).
inline constexpr int32_t DialogButtonPressWait = 100;
inline constexpr int32_t DialogAnimationWait = 200;
inline constexpr int32_t DialogAnimationFrame = 1;

class TFormDialog;
// The innermost dialog whose modal run is going on, or null (the test hosts answer it).
TFormDialog* RunningDialog();

class TFormDialog : public TFormParts {
public:
    explicit TFormDialog(TForm* AOwner, const String& ClassName = u"TFormDialog");
    ~TFormDialog() override;

    // --- New operations.
    // Whether button 1 may be used (drawn disabled, no hover, press or Enter when false).
    virtual bool GetButton1Enable() { return true; }
    // Asked when button 1 (or Enter, or a test's accepting answer) would end the run: false keeps
    // the dialog open (the dialog shows why).
    virtual bool AcceptButton1() { return true; }
    // The width of one message line in the dialog font.
    virtual int32_t GetTextWidth(const String& Text);
    // Sets MesX before the dialog is sized and run.
    virtual void ReflectMesPosition();

    // The message with the close button only.
    void ExecuteDialogMes(const String& AMes);
    // The message with the buttons of the kind; the modal result.
    TModalResult ExecuteDialogConfirm(const String& AMes, TDialogButtonKind ADialogButtonKind);

    // --- Properties.
    int32_t DialogWidth96Dpi = 0;
    int32_t DialogHeight96Dpi = 185;
    String BigTitleText;
    TDialogBigTitleKind BigTitleKind = dtkBig;
    String Button1Text;
    String Button2Text;
    String Button3Text;
    bool IsAdjustingFormWidth = false;
    bool AdjustFormHeightMiniLeftTitle = false;
    bool ReturnKeyOkEnable = true;
    bool ButtonHoverEnable = true;

    String Mes;
    int32_t MesX = 0;
    int32_t MesY = 0;
    int32_t TopPartsX = 0;
    int32_t TopPartsY = 0;
    TDialogButtonKind DialogButtonKind = dkClose;
    int32_t ButtonCount = 1;
    int32_t ButtonLeftPosition = 0;
    int32_t ButtonWidth = 0;
    int32_t ButtonHeight = 0;
    int32_t ButtonMarginX = 0;
    int32_t ButtonMarginY = 0;
    int32_t ButtonInterval = 0;
    TRect Button1Rect;
    TRect Button2Rect;
    TRect Button3Rect;
    bool Button1Hover = false;
    bool Button2Hover = false;
    bool Button3Hover = false;
    bool Button1Down = false;
    bool Button2Down = false;
    bool Button3Down = false;
    int32_t Button1AnimationTop = 0;
    int32_t Button2AnimationTop = 0;
    int32_t Button3AnimationTop = 0;
    int32_t Button2CharMargin = 0;
    int32_t Button3OverCharMargin = 0;
    int32_t ButtonFocusRectangleWidth = 0;
    int32_t ButtonBatuSize = 0;
    int32_t ButtonBatuFontHeight = 0;
    TRect ButtonBatuRect;
    bool ButtonBatuHover = false;
    bool ButtonBatuDown = false;

    // The result of the run so far (mrNone while it runs); a result other than mrNone ends it.
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult Value);
    const TRect& TitleRect() const { return FTitleRect; }
    int32_t TitleFontHeight() const { return FTitleFontHeight; }
    int32_t MessageMaxWidth() const { return FMessageMaxWidth; }
    bool Animationing() const { return FAnimationing; }
    bool AnimationDone() const { return FAnimationDone; }
    // True from the moment a button, key or the close button chose a result until the run ends.
    bool ResultPending() const { return FResultPending; }
    // The caption a button shows (its own text, else the kind's default).
    String ButtonCaption(int32_t Index) const;

    // --- Overridden hooks.
    void FormShowingChanging(bool Showing, bool FirstShow) override;
    void FormShowingChanged(bool Showing, bool FirstShow) override;
    bool IsCaptionbarPoint(TPoint P) override;
    bool IsClientAreaPoint(TPoint P) override;
    void FormResize(int32_t Width, int32_t Height) override;
    void FormDpiChanged(int32_t OldDpi) override;
    void FormPaintFront() override;
    void FormMouseMove(TShiftState Shift, TPoint P, TPoint Q) override;
    void FormMouseDown(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void FormMouseUp(TMouseButton Button, TShiftState Shift, TPoint P, TPoint Q) override;
    void FormMouseLeave(TPoint P, TPoint Q) override;
    void FormNonClientMouseUp() override {}
    void FormKeyDown(uint16_t Key, const String& KeyChar, TShiftState Shift) override;
    void ReflectCust() override;
    void GetFormHintInfo(TPoint P, TPoint Q, RHintInfo& HintInfo) override;

protected:
    // The modal run with the part of that index active; the modal result.
    TModalResult ExecuteDialog(int32_t AActivePartsIndex);
    // Title, title kind, message (every "＊＊＊" replaced by ReplaceText when one is given),
    // the first row of parts and the hint id from the info.
    void ReflectDialogInfo(const RDialogInfo& DialogInfo, const String* ReplaceText = nullptr);
    void AdjustFormWidth(const String& Text);
    void CalcFormWidth(const String& Text);
    void AdjustFormHeight(const String& Text);
    void RefreshButtonRect(int32_t W, int32_t H);
    // ButtonWidth and ButtonHeight for the dialog's DPI, font and the captions of its buttons.
    void RefreshButtonSize();
    void RefreshTitleRect(int32_t W, int32_t H);
    void ExecuteButtonAnimation();
    void DrawButton(const TRect& Rect, const String& Caption, int32_t FontHeight, int32_t Index, bool Hover,
                    bool Down, bool Enabled);
    // The button is shown pressed, then the result is set after the waits; nothing when a result
    // is already on its way. FromKey: hover and press are drawn first (the mouse drew them).
    void PressButtonThenResult(int32_t Index, TModalResult Result, bool FromKey);

    bool WindowCloseQuery() override;
    // OK as button 1 gives it; cancel as Esc does.
    bool WindowAnswerModal(bool Accept) override;

    // The colour of the message, title and button frames.
    TAlphaColor FrontDrawColor() const;

private:
    // Runs the steps one after another, each after its wait, on the dialog's own timer.
    void RunSteps(std::vector<std::pair<int32_t, std::function<void()>>> Steps);
    void NextStep();
    void AnimationFrame();
    bool ButtonVisible(int32_t Index) const;
    bool ClickResultShown(int32_t Index) const;
    TModalResult ClickResult(int32_t Index) const;
    bool ShowsCloseButton() const;

    TRect FTitleRect;
    bool FStopResizeForm = false;
    bool FAnimationing = false;
    bool FAnimationDone = false;
    int32_t FMessageMaxWidth = 0;
    int32_t FTitleFontHeight = 0;
    int32_t FAnimationStep = 3;
    TModalResult FModalResult = mrNone;
    bool FResultPending = false;
    std::unique_ptr<TTimer> FStepTimer;
    std::vector<std::pair<int32_t, std::function<void()>>> FSteps;
    size_t FStepIndex = 0;
};
