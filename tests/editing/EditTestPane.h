#pragma once
// A laid-out pane whose document keeps the editor's undo history, with the edit engine's
// messages and clipboard caught (a clipboard that can be made to refuse).

#include <functional>
#include <vector>

#include "CaretTestPane.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "layout/Edit_Work.h"

// Strings joined by LF, as EditTestPane::Text shows a document.
inline String JoinedLines(const std::vector<String>& T) {
    String R;
    for (size_t I = 0; I < T.size(); ++I) R += (I ? u"\n" : u"") + T[I];
    return R;
}

struct EditTestPane : CaretTestPane {
    static bool Install() {
        InstallEditUndo();
        return true;
    }
    explicit EditTestPane(const std::vector<String>& Text, const std::function<void(RWorkStyle&)>& Setup = nullptr,
                          const String& Style = u"標準")
        : CaretTestPane((Install(), Style), Text, Setup) {
        CatchMessages();
    }
    // Every pane of the document (after a division) reports its messages here and copies to and
    // pastes from the test's clipboard (a paste reads what the last copy wrote).
    void CatchMessages() {
        for (TWork* W : Panes()) {
            W->Edit->OnMessage = [this](const String& M) { Messages.push_back(M); };
            W->Edit->ClipboardWriter = [this](const String& T) {
                if (ClipboardWorks) Clipboard = T;
                return ClipboardWorks;
            };
            W->Edit->ClipboardReader = [this] { return Clipboard; };
        }
    }
    std::vector<TWork*> Panes() {
        std::vector<TWork*> R;
        for (int32_t P = wpMain; P <= Win.FHighWorkPain; ++P)
            if (TWork* W = Win.GetWork(static_cast<TWorkPain>(P))) R.push_back(W);
        return R;
    }
    TEditWorkEdit& Edit() { return *Work().Edit; }
    TEditWorkSelect& Select() { return *Work().Select; }
    TEditUndo& Undo() { return *dynamic_cast<TEditUndo*>(Doc->Undo()); }
    // The strings joined by LF.
    String Text() {
        String T;
        for (int32_t I = 0; I < Doc->TextList()->Count(); ++I) T += (I ? u"\n" : u"") + (*Doc->TextList())[I];
        return T;
    }
    void At(int32_t Element, int32_t StringNo) {
        Work().Caret->JumpStringPoint(RStringPoint{Element, StringNo}, cdNone, mcNormal);
    }
    void Sel(RStringPoint A, RStringPoint B) { Select().SelectStartEndStringPoint(A, B); }

    std::vector<String> Messages;
    String Clipboard;
    bool ClipboardWorks = true;
};
