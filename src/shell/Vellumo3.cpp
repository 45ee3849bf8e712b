// The editor program: one instance per user, its main window, the message loop.
//
// - Order: `QT_QPA_PLATFORM=xcb` unless set; `QT_ENABLE_HIGHDPI_SCALING=0` (overwriting); the
//   toolkit's application object; `TEditApp`; `TSdiManager` making `TFormEdit`; then
//   `All_IsAlreadyRunning("TFormVellumo3Main")` under the start-up title ("Vellumo3"); a later
//   start ends there (exit 0, no window). Otherwise the title becomes "Vellumo 3", the main form is
//   made (it listens for later starts in its constructor, `All_ListenForLaterStarts`, and stops in
//   its destructor), registered as the manager's main form and shown; the loop runs. Teardown: main
//   form, manager, application object.
// - Without a display: when the platform is xcb (set or defaulted) and `Vcl_XDisplayReachable`
//   fails (DISPLAY unset or empty, or a display of this machine whose socket, abstract or in
//   /tmp/.X11-unix, does not answer), the program writes one line in Japanese and English to
//   standard error and exits with 1 before the toolkit starts (the toolkit would abort). A display
//   on another host is left to the toolkit.
// - Command line: `StartParamTexts` (all arguments after the program name). Only the exact words
//   "/q" and "/r" (letter case counts: "/Q" is a file name) are switches; every other argument,
//   "/x" and absolute paths included, is a file. A relative file name is made absolute against the
//   start folder (the document then has a full name, as a handed-over one has).
// - What waits until after the first page: main starts reading the document named on the command
//   line on a thread of its own before the toolkit (`All_PreloadStringsFromFile`, see
//   src/base/README.md), and turns on `SetWholeFontMeasuresDeferred` before the main form is made:
//   fonts the first page reads only the leadings of are measured for them alone and measured whole
//   right after the first paint (queued with the rest of the analysis) or at the first input,
//   whichever comes first (see src/layout/README.md).

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "base/All_Clipboard.h"
#include "base/All_FileProcess.h"
#include "layout/Edit_InitFont.h"
#include "parts/Form_Sdi.h"
#include "base/All_File.h"
#include "platform/Vcl_Application.h"
#include "platform/Vcl_File.h"
#include "platform/Vcl_StartPhase.h"
#include "platform/Vcl_String.h"
#include "shell/Edit_App.h"
#include "shell/Form_Edit.h"

int main() {
    Vcl_StartPhasesBegin();
    // Popups that must not take the focus and free window placement need X11 (XWayland on a
    // Wayland desktop); a platform the user names is kept. The program scales its 96-DPI sizes
    // itself, so the toolkit's scaling stays off.
    ::setenv("QT_QPA_PLATFORM", "xcb", 0);
    ::setenv("QT_ENABLE_HIGHDPI_SCALING", "0", 1);
    // Without a display the toolkit would abort: the program says why in one line and ends.
    if (std::string Reason; std::string(std::getenv("QT_QPA_PLATFORM")) == "xcb" && !Vcl_XDisplayReachable(Reason)) {
        std::fprintf(stderr, "Vellumo3: %s\n", Reason.c_str());
        return 1;
    }
    // The documents named on the command line are read while the toolkit starts and the window
    // is made (a switch word is no file; a relative name is the start folder's).
    for (const String& Param : Vcl_CommandLineParameters())
        if (!(Param.size() == 2 && Param[0] == u'/')) All_PreloadStringsFromFile(AbsoluteFileName(Param));
    {
        const TStartPhase Phase(spQt);
        Vcl_EnsureApplication();
    }

    int ExitCode = 0;
    // What lives for the whole process comes first: the application object, then the window
    // manager of the editor windows.
    auto App = std::make_unique<TEditApp>();
    auto Sdi = std::make_unique<TSdiManager>([](TForm* Owner) { return std::unique_ptr<TForm>(new TFormEdit(Owner)); });
    // Under the start-up title: a later start hands its files to the running instance and ends.
    if (!All_IsAlreadyRunning(TFormVellumo3Main::ClassName)) {
        Vcl_SetApplicationTitle(AppTitle);
        Vcl_SetOnUnhandledException(
            [](const String& Message) { RaiseErrorMessage(u"エラー", u"TApplication.Run", Message); });
        // Fonts the first page reads only the leadings of are measured whole after it is shown.
        SetWholeFontMeasuresDeferred(true);
        std::unique_ptr<TFormVellumo3Main> Main;
        {
            const TStartPhase Phase(spWindow);
            Main = std::make_unique<TFormVellumo3Main>(nullptr);
        }
        Sdi->SetMainForm(Main.get());
        // Until the first page is painted the loop's own time is the wait for the window to
        // come on the screen.
        const TStartPhase Showing(spShow);
        Main->Show();
        try {
            ExitCode = Vcl_RunApplication();
        } catch (const std::exception& E) {
            RaiseErrorMessage(u"エラー", u"TApplication.Run", Utf8ToString(E.what()));
        }
        Vcl_SetOnUnhandledException(nullptr);
        // The windows go before the manager, the manager before the application object.
        Main.reset();
    }
    Sdi.reset();
    App.reset();
    return ExitCode;
}
