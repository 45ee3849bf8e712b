#pragma once
// The input method's side of a composition, made by hand: each Event is one report of the input
// method (a result, the composition as it stands, its cursor), taken through the same steps the
// editor form takes.

#include "drawing/All_Ime.h"
#include "editing/Edit_Ime.h"
#include "layout/Edit_WinBase.h"
#include "platform/Vcl_Ime.h"

struct ImeSession {
    TWinBase* Win;
    void* Handle;
    explicit ImeSession(TWinBase* W) : Win(W), Handle(W) {}
    ~ImeSession() {
        Vcl_ImeReset();
        ImeEndComposition();
    }
    void Event(const String& Result, const String& Composition, int32_t Cursor = -1) {
        RVclImeReport R;
        R.ResultStr = Result;
        R.CompositionStr = Composition;
        R.CursorPos = Cursor < 0 ? static_cast<int32_t>(Composition.size()) : Cursor;
        const RVclImeSteps Steps = Vcl_ImeTakeReport(R);
        if (Steps.Start) EditImeStart(Win, Handle);
        if (Steps.Composition) EditImeExecute(Win, Handle);
        if (Steps.End) EditImeEnd(Win);
    }
};

// True-inline or system-drawn composition for one scope.
struct InlineMode {
    bool Old = ImeTrueInline;
    explicit InlineMode(bool Inline) { ImeTrueInline = Inline; }
    ~InlineMode() { ImeTrueInline = Old; }
};
