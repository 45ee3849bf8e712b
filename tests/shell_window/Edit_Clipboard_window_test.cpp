// The editor's copy and paste over the display's real CLIPBOARD selection, with another program
// (xclip) on the other side. Needs an X display (the xvfb run); skips itself without one.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>

#include "ScreenDiff.h"
#include "base/All_Clipboard.h"
#include "editing/CaretTestPane.h"
#include "editing/Edit_Undo.h"
#include "editing/Edit_WorkEdit.h"
#include "editing/Edit_WorkSelect.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_String.h"

namespace {

bool OnDisplay() {
    return std::getenv("DISPLAY") && std::string(std::getenv("QT_QPA_PLATFORM") ?: "xcb") == "xcb" &&
           std::system("command -v xclip >/dev/null 2>&1") == 0;
}

// Runs a shell command while this program's event loop goes on serving the selection it owns.
std::string RunWhileServing(const std::string& Command) {
    auto Result = std::async(std::launch::async, [Command] { return screen_diff::Output(Command); });
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (Result.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready &&
           std::chrono::steady_clock::now() < Deadline)
        Vcl_ProcessMessages();
    return Result.get();
}

TEST(EditClipboardOnDisplay, CopyHasLineFeedsAndAPastedTextMakesParagraphs) {
    if (!OnDisplay()) GTEST_SKIP() << "no X display or no xclip";
    InstallEditUndo();
    CaretTestPane P(u"標準", {u"吾輩は猫である😀", u"名前はまだ無い"});
    TEditWorkEdit& E = *P.Work().Edit;
    P.Work().Select->SelectAll();
    E.CopyClip();
    EXPECT_EQ(RunWhileServing("xclip -o -selection clipboard"), "吾輩は猫である😀\n名前はまだ無い");

    // Another program's text with LF, CRLF and a lone CR.
    RunWhileServing("printf '一行目\\n二行目\\r\\n三行目\\r四' | xclip -i -selection clipboard >/dev/null 2>&1");
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (All_TextFromClipboard().find(u"一行目") == String::npos && std::chrono::steady_clock::now() < Deadline)
        Vcl_ProcessMessages();
    P.Work().Select->ClearSelect(false);
    P.Work().Caret->JumpStringPoint(RStringPoint{8, 1}, cdNone, mcNormal);
    E.PasteClip();
    std::vector<String> Got;
    for (int32_t I = 0; I < P.Doc->TextList()->Count(); ++I) Got.push_back((*P.Doc->TextList())[I]);
    const std::vector<String> Want = {u"吾輩は猫である😀", u"名前はまだ無い一行目", u"二行目", u"三行目", u"四"};
    EXPECT_EQ(Got, Want);
    for (const String& S : Got) EXPECT_EQ(S.find_first_of(u"\r\n"), String::npos);
}

}  // namespace
