// The editor program: one instance per user, its main window, the message loop.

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
